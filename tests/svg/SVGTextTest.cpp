/*
 * Checks the functions that shape, measure and draw a run of text through cairo, at a point or
 * along a path, by the advances they return and the pixels they leave. Small helpers fix the paint
 * to plain black, so that most tests vary only text, font, place and anchor. A drawing call
 * returns where its run ended, and several tests feed that into the next call. Expected places
 * come from MeasureText, PathLength or a second surface drawn in a simpler way. Tests of broken
 * text, sizes or paths also ask for the cairo status, since a context that has failed once ignores
 * later drawing.
 */
#include "platform/svg/SVGText.h"

#include "tests/svg/SVGPaintTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Svg::Paint;
using SVGPaintTesting::TInkBox;
using SVGPaintTesting::TTestSurface;

namespace {

constexpr Gdip::TZVGPColor Black = 0xFF000000;

TPaint Solid(Gdip::TZVGPColor Color)
{
    TPaint Paint;
    Paint.Kind = TPaintKind::Solid;
    Paint.Color = Color;
    return Paint;
}

// Weight and style keep the defaults of TFontSpec, and tests that need others set them on the
// result. The list is taken by value so that it can be moved into the spec.
TFontSpec Font(float Size, std::vector<std::string> Families = {"sans-serif"})
{
    TFontSpec Spec;
    Spec.Families = std::move(Families);
    Spec.Size = Size;
    return Spec;
}

// A default TPaint paints nothing. The stroke-only test relies on this when it passes it as the
// fill.
const TPaint NoPaint;
// Built by a lambda called on the spot, so that the object can be const although its width is set
// after construction.
const TStroke NoStroke = [] {
    TStroke Stroke;
    Stroke.Width = 0;
    return Stroke;
}();

// Returns the x where the run ends, not its width, so the result can serve as X of a following
// run. With Middle or End the shift of the anchor is already included. Text that cannot be drawn
// gives X back unchanged.
double Write(TTestSurface& S, const std::string& Text, double X, double Y, const TFontSpec& F,
             TTextAnchor Anchor = TTextAnchor::Start)
{
    return DrawText(S.Cr(), Text, X, Y, F, Anchor, Solid(Black), NoPaint, NoStroke);
}

// Returns a distance along the path, not an x. On a line that starts at x 10, an end of 100
// therefore means x 110.
double WriteOnPath(TTestSurface& S, const std::string& Text, const Gfx::TZVPathData& Path,
                   double StartOffset, const TFontSpec& F, TTextAnchor Anchor = TTextAnchor::Start)
{
    return DrawTextOnPath(S.Cr(), Text, Path, StartOffset, F, Anchor, Solid(Black), NoPaint,
                          NoStroke);
}

// Two half circles are used because an SVG arc whose end equals its start is dropped. Distance 0
// is 9 o'clock, a quarter of the length is 12 o'clock and half of it is 3 o'clock, which the
// offsets in the tests build on.
void SetCircle(Gfx::TZVPathData& Path, float Cx, float Cy, float R)
{
    // Clockwise on screen from 9 o'clock: over the top first.
    Path.SetPathString("M " + std::to_string(Cx - R) + " " + std::to_string(Cy) + " A " +
                       std::to_string(R) + " " + std::to_string(R) + " 0 0 1 " +
                       std::to_string(Cx + R) + " " + std::to_string(Cy) + " A " +
                       std::to_string(R) + " " + std::to_string(R) + " 0 0 1 " +
                       std::to_string(Cx - R) + " " + std::to_string(Cy) + " Z");
}

void SetLine(Gfx::TZVPathData& Path, float X0, float Y0, float X1, float Y1)
{
    // Clearing first makes the path exactly one segment, even if the object held something before.
    Path.Clear();
    Path.MoveTo({X0, Y0});
    Path.LineTo({X1, Y1});
}

// Direction of the ink's centroid seen from the centre, degrees clockwise from 12 o'clock.
double InkClockAngle(const TTestSurface& S, double Cx, double Cy)
{
    // The sums are not divided by the number of pixels, because atan2 depends only on their ratio.
    double Dx = 0;
    double Dy = 0;
    for (int Y = 0; Y < S.Height(); ++Y) {
        for (int X = 0; X < S.Width(); ++X) {
            if (S.Inked(X, Y)) {
                // Half a pixel is added to measure from the pixel's middle. Without it the angle
                // would lean towards the upper left.
                Dx += X + 0.5 - Cx;
                Dy += Y + 0.5 - Cy;
            }
        }
    }
    // The arguments are swapped and y is negated because the clock starts at the top and y grows
    // downwards. Ink straight above the centre has Dx 0 and a negative Dy, which gives 0 degrees,
    // and ink to the right gives 90.
    const double Degrees = std::atan2(Dx, -Dy) * 180 / M_PI;
    // atan2 answers between -180 and 180, so the left half comes out negative. 9 o'clock turns
    // from -90 into 270.
    return Degrees < 0 ? Degrees + 360 : Degrees;
}

// Distance from the centre to the middle of a pixel, matching the half pixel used in
// InkClockAngle.
double Radius(int X, int Y, double Cx, double Cy) { return std::hypot(X + 0.5 - Cx, Y + 0.5 - Cy); }

} // namespace

// --- Measuring -------------------------------------------------------------------------

TEST(SVGTextMeasure, AdvanceGrowsWithSizeAndText)
{
    // Measuring needs a context but puts down no ink, so a tiny surface will do.
    TTestSurface S(10, 10);
    const TTextMetrics Small = MeasureText(S.Cr(), "Hello", Font(10));
    const TTextMetrics Large = MeasureText(S.Cr(), "Hello", Font(30));
    // The range allows the five letters an average of 3 to 8 units each at size 10, wide enough
    // for different sans-serif fonts.
    EXPECT_GT(Small.Advance, 15);
    EXPECT_LT(Small.Advance, 40);
    // Unhinted metrics scale exactly with the size.
    EXPECT_NEAR(Large.Advance, 3 * Small.Advance, 1e-6 * Large.Advance);
    EXPECT_NEAR(Large.Ascent, 3 * Small.Ascent, 1e-6 * Large.Ascent);
    EXPECT_GT(Small.Ascent, 5);
    EXPECT_GT(Small.Descent, 1);
    EXPECT_LT(Small.Ascent + Small.Descent, 15);
    // The word is cut between its two l's, a pair without kerning, so the parts must add up to the
    // whole. A cut inside a kerned pair would break this.
    const double Parts = MeasureText(S.Cr(), "Hel", Font(10)).Advance +
                         MeasureText(S.Cr(), "lo", Font(10)).Advance;
    EXPECT_NEAR(Parts, Small.Advance, 1e-9);
}

TEST(SVGTextMeasure, DoesNotDependOnTheContextsScale)
{
    TTestSurface S(10, 10);
    const double Plain = MeasureText(S.Cr(), "Gauge 120", Font(12)).Advance;
    // The scale is changed on the same context between the two measurements. Advances rounded to
    // whole device pixels would come out differently at 3.7.
    cairo_scale(S.Cr(), 3.7, 3.7);
    EXPECT_NEAR(MeasureText(S.Cr(), "Gauge 120", Font(12)).Advance, Plain, 1e-6 * Plain);
}

TEST(SVGTextMeasure, EmptyUnusableTextAndFontMeasureZero)
{
    TTestSurface S(10, 10);
    EXPECT_EQ(MeasureText(S.Cr(), "", Font(12)).Advance, 0);
    // The last two bytes can never occur in UTF-8. The whole string then measures zero, not just
    // its broken end.
    EXPECT_EQ(MeasureText(S.Cr(), "ab\xff\xfe", Font(12)).Advance, 0);
    EXPECT_EQ(MeasureText(S.Cr(), "ab", Font(0)).Advance, 0);
    // NaN fails every ordered comparison, so a test for sizes of zero or less would let it
    // through. It needs a case of its own.
    EXPECT_EQ(MeasureText(S.Cr(), "ab", Font(std::numeric_limits<float>::quiet_NaN())).Advance, 0);
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
}

// --- Shaping ---------------------------------------------------------------------------

TEST(SVGTextShaping, KernedPairsStandCloserThanSpansOfTheirLetters)
{
    // Spans are shaped apart, so "A" then "V" as two spans show the advances alone.
    const TFontSpec F = Font(40, {"DejaVu Sans"});
    // At size 40 the kerning of these pairs must be worth more than 2 units, so that it shows
    // clearly in the pixels as well as in the advances.
    for (const std::string Pair : {"AV", "Ty", "LT"}) {
        TTestSurface Kerned(200, 60);
        Write(Kerned, Pair, 10, 45, F);
        TTestSurface Apart(200, 60);
        // The inner call draws the first letter and returns its end, which becomes the x of the
        // second letter. Equal left edges below then show that kerning moved only the second
        // letter.
        Write(Apart, Pair.substr(1), Write(Apart, Pair.substr(0, 1), 10, 45, F), 45, F);
        EXPECT_LE(Kerned.Ink().Right, Apart.Ink().Right - 2) << Pair;
        EXPECT_EQ(Kerned.Ink().Left, Apart.Ink().Left) << Pair;
        EXPECT_LT(ShapeText(Pair, F).Metrics.Advance,
                  ShapeText(Pair.substr(0, 1), F).Metrics.Advance + ShapeText(Pair.substr(1), F).Metrics.Advance - 2)
            << Pair;
    }
}

TEST(SVGTextShaping, LigaturesJoinTheirLetters)
{
    const TFontSpec F = Font(40, {"DejaVu Sans"});
    const TShapedText Joined = ShapeText("fi", F);
    // Two characters become one glyph, and its cluster is the index of the first of them. The size
    // is asserted first because the next line reads element 0.
    ASSERT_EQ(Joined.Glyphs.size(), 1u);
    EXPECT_EQ(Joined.Glyphs[0].Cluster, 0u);
    TTestSurface Ligature(100, 60);
    Write(Ligature, "fi", 10, 45, F);
    TTestSurface Letters(100, 60);
    Write(Letters, "i", Write(Letters, "f", 10, 45, F), 45, F);
    // The ligature's f reaches over where the i's dot would stand, and the dot is gone.
    EXPECT_GT(Ligature.DifferentPixels(Letters), 40);
    // The joined glyph is about as wide as its two letters, so the pixel difference above comes
    // from its shape and not from a changed width.
    EXPECT_NEAR(Joined.Metrics.Advance, ShapeText("f", F).Metrics.Advance + ShapeText("i", F).Metrics.Advance, 1);
}

TEST(SVGTextShaping, MarksSitOnTheirBase)
{
    // A combining circumflex over a capital takes the capital's form, raised above it and
    // centred on it; it shares the capital's character.
    const TFontSpec F = Font(40, {"DejaVu Sans"});
    // The mark gets a glyph of its own but shares cluster 0 with the M. Its advance is 0, so text
    // after it continues where it would after a bare M.
    const TShapedText Marked = ShapeText("M\u0302", F);
    ASSERT_EQ(Marked.Glyphs.size(), 2u);
    EXPECT_EQ(Marked.Glyphs[1].Cluster, 0u);
    EXPECT_EQ(Marked.Glyphs[1].Advance, 0);
    EXPECT_NEAR(Marked.Metrics.Advance, ShapeText("M", F).Metrics.Advance, 1e-9);
    TTestSurface Bare(100, 80);
    Write(Bare, "M", 20, 70, F);
    TTestSurface Capped(100, 80);
    Write(Capped, "M\u0302", 20, 70, F);
    const TInkBox Base = Bare.Ink();
    // Only rows above the top of the bare M count, with one row to spare, so that the letter's own
    // ink is not taken for the mark. If the mark sank into the letter, nothing would be left here
    // and the assertion below would fail.
    const TInkBox Hat = Capped.Ink([&](int, int Y) { return Y < Base.Top - 1; });
    ASSERT_FALSE(Hat.Empty());
    EXPECT_LE(Hat.Bottom, Base.Top - 1);
    EXPECT_NEAR(Hat.CentreX(), Base.CentreX(), 2);
}

TEST(SVGTextShaping, TinySizesScaledUpDrawLikeTheirScaledSize)
{
    // A drawing whose units are far below a pixel still sets its text.
    TTestSurface Small(200, 60);
    // Size 24 / 4000 is 0.006 units and the scale brings it back to 24 pixels, with the start at
    // 10, 45. Rounding such a size to nothing, or to a coarse step, would show against the plain
    // drawing.
    cairo_scale(Small.Cr(), 4000, 4000);
    Write(Small, "Gauge", 10.0 / 4000, 45.0 / 4000, Font(24.0f / 4000));
    TTestSurface Plain(200, 60);
    Write(Plain, "Gauge", 10, 45, Font(24));
    EXPECT_FALSE(Plain.Ink().Empty());
    EXPECT_LE(Small.DifferentPixels(Plain, 8), 4);
}

// --- Fonts -----------------------------------------------------------------------------

TEST(SVGTextFont, FamilyListFallsThroughToWhatIsInstalled)
{
    // Draws the same words in the same place for each list, so that only the chosen font can
    // change the picture.
    auto Render = [](const std::vector<std::string>& Families, int Weight = 400) {
        auto S = std::make_unique<TTestSurface>(160, 40);
        TFontSpec F = Font(20, Families);
        F.Weight = Weight;
        Write(*S, "Wavy 42", 5, 30, F);
        return S;
    };
    const auto Sans = Render({"sans-serif"});
    // Requires a machine where sans-serif leads to DejaVu Sans. The next lines use the same
    // picture to show that an unknown family is skipped and that a list without a usable name,
    // even an empty one, ends at the default.
    EXPECT_EQ(Render({"DejaVu Sans"})->DifferentPixels(*Sans), 0);
    EXPECT_EQ(Render({"No Such Family 7f3a", "DejaVu Sans"})->DifferentPixels(*Sans), 0);
    EXPECT_EQ(Render({"No Such Family 7f3a"})->DifferentPixels(*Sans), 0);
    EXPECT_EQ(Render({})->DifferentPixels(*Sans), 0);
    // Shows that the comparison can tell fonts apart. Without it the equalities above would also
    // hold if the family were ignored.
    EXPECT_GT(Render({"monospace"})->DifferentPixels(*Sans), 50);
    // Bold puts down more ink than regular.
    EXPECT_GT(Render({"sans-serif"}, 700)->Ink().Count, Sans->Ink().Count * 11 / 10);
}

// An l is a plain stem, so the middle of its ink at the top and at the foot shows the slant
// directly. With the baseline at 50, rows above 25 hold the top and rows from 40 down hold the
// foot.
TEST(SVGTextFont, ItalicSlantsTheGlyphs)
{
    TTestSurface Upright(60, 60);
    TTestSurface Slanted(60, 60);
    TFontSpec F = Font(40);
    Write(Upright, "l", 20, 50, F);
    F.Style = TFontStyle::Italic;
    Write(Slanted, "l", 20, 50, F);
    // The top of a slanted stem leans to the right of its foot.
    const TInkBox TopUp = Upright.Ink([](int, int Y) { return Y < 25; });
    const TInkBox TopIt = Slanted.Ink([](int, int Y) { return Y < 25; });
    const TInkBox FootIt = Slanted.Ink([](int, int Y) { return Y >= 40; });
    EXPECT_GT(TopIt.CentreX(), FootIt.CentreX() + 3);
    EXPECT_GT(TopIt.CentreX(), TopUp.CentreX() + 2);
}

// --- Text at a point -------------------------------------------------------------------

struct TAnchorCase {
    TTextAnchor Anchor;
    // The share of the advance that lies left of the given x: none for Start, half for Middle and
    // the whole for End.
    double Shift; // of the text's start, in advances
};

class SVGTextAnchor : public ::testing::TestWithParam<TAnchorCase> {};

TEST_P(SVGTextAnchor, InkLiesInTheBoxTheAnchorGives)
{
    TTestSurface S(240, 60);
    const TFontSpec F = Font(20);
    const TTextMetrics M = MeasureText(S.Cr(), "HIHIH", F);
    // If the advance were 80, Middle would start the text at 120 - 40 = 80 and end it at 160.
    const double Start = 120 - GetParam().Shift * M.Advance;
    const double End = Write(S, "HIHIH", 120, 40, F, GetParam().Anchor);
    // The returned end has to include the shift of the anchor, so for End it is 120 itself.
    EXPECT_NEAR(End, Start + M.Advance, 1e-9);
    const TInkBox Ink = S.Ink();
    ASSERT_FALSE(Ink.Empty());
    // H and I have side bearings of a pixel or two and stand on the baseline.
    EXPECT_GE(Ink.Left, Start);
    EXPECT_LE(Ink.Left, Start + 4);
    EXPECT_LE(Ink.Right, Start + M.Advance);
    EXPECT_GE(Ink.Right, Start + M.Advance - 4);
    // Bottom is the row after the last inked one. Letters standing on a baseline at y 40 fill row
    // 39 last, so it reads exactly 40.
    EXPECT_EQ(Ink.Bottom, 40);
    EXPECT_GE(Ink.Top, 40 - M.Ascent);
    EXPECT_LE(Ink.Top, 40 - 0.6 * 20); // capitals are well over half the size tall
}

INSTANTIATE_TEST_SUITE_P(Anchors, SVGTextAnchor,
                         ::testing::Values(TAnchorCase{TTextAnchor::Start, 0},
                                           TAnchorCase{TTextAnchor::Middle, 0.5},
                                           TAnchorCase{TTextAnchor::End, 1}));

TEST(SVGTextDraw, SpansContinueWhereThePreviousEnded)
{
    const TFontSpec F = Font(18);
    TTestSurface Whole(200, 40);
    Write(Whole, "Altitude", 10, 30, F);
    TTestSurface Spans(200, 40);
    // The word is cut where no kerning or ligature joins the letters, so the two runs must match
    // the single one almost pixel for pixel.
    const double Next = Write(Spans, "Alti", 10, 30, F);
    Write(Spans, "tude", Next, 30, F);
    EXPECT_EQ(Spans.DifferentPixels(Whole, 1), 0);
}

TEST(SVGTextDraw, FollowsTheUserSpace)
{
    TTestSurface S(200, 100);
    // Together the two transforms send x to 100 + 2x and y to 2y. The baseline at 40 lands on row
    // 80 and the size of 10 becomes 20 pixels.
    cairo_translate(S.Cr(), 100, 0);
    cairo_scale(S.Cr(), 2, 2);
    Write(S, "II", 0, 40, Font(10));
    const TInkBox Ink = S.Ink();
    EXPECT_GE(Ink.Left, 100);
    EXPECT_EQ(Ink.Bottom, 80);
    EXPECT_GE(Ink.Top, 80 - 2 * 10);
}

TEST(SVGTextDraw, StrokeOnlyOutlinesTheGlyphs)
{
    TTestSurface Filled(80, 80);
    Write(Filled, "O", 10, 70, Font(70));
    TTestSurface Outlined(80, 80);
    // With no fill and a pen of width 1, only a thin band along the contours of the O takes ink.
    // That is why less than half of the filled letter's pixels are expected, around the same
    // centre.
    TStroke Pen;
    Pen.Width = 1;
    DrawText(Outlined.Cr(), "O", 10, 70, Font(70), TTextAnchor::Start, NoPaint, Solid(Black), Pen);
    const TInkBox Ring = Outlined.Ink();
    ASSERT_FALSE(Ring.Empty());
    EXPECT_LT(Ring.Count, Filled.Ink().Count / 2);
    EXPECT_NEAR(Ring.CentreX(), Filled.Ink().CentreX(), 1);
}

TEST(SVGTextDraw, BoundingBoxGradientSpansTheText)
{
    TTestSurface S(200, 60);
    TPaint Fill;
    Fill.Kind = TPaintKind::Gradient;
    // Only the stops are set and no coordinates, so the gradient has to stretch over the text's
    // own box: red at its left end and blue at its right.
    Fill.Gradient.Stops = {{0, 0xFFFF0000, 1}, {1, 0xFF0000FF, 1}};
    DrawText(S.Cr(), "MMMMMM", 10, 45, Font(30), TTextAnchor::Start, Fill, NoPaint, NoStroke);
    const TInkBox Ink = S.Ink();
    // Returns the first fully opaque pixel in the given columns. Pixels on a glyph's edge are
    // partly transparent and would make the colour unreliable.
    auto Inked = [&S](int X0, int X1) {
        for (int Y = 0; Y < S.Height(); ++Y)
            for (int X = X0; X < X1; ++X)
                if (S.Alpha(X, Y) == 255)
                    return S.Pixel(X, Y);
        // Without an opaque pixel the colour is 0, which has neither red nor blue, so the checks
        // below fail instead of passing by accident.
        return Gdip::TZVGPColor{0};
    };
    const Gdip::TZVGPColor Left = Inked(Ink.Left, Ink.Left + 4);
    const Gdip::TZVGPColor Right = Inked(Ink.Right - 4, Ink.Right);
    EXPECT_GT(Gdip::RedOf(Left), 220);
    EXPECT_GT(Gdip::BlueOf(Right), 220);
}

TEST(SVGTextDraw, UnusableInputDrawsNothingAndKeepsTheContextWorking)
{
    TTestSurface S(100, 40);
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // Nothing is drawn, so the run ends where it began and the x of 10 comes back.
    EXPECT_EQ(Write(S, "ab\xc3", 10, 30, Font(12)), 10); // cut-off UTF-8
    Write(S, "ab", NaN, 30, Font(12));
    Write(S, "ab", 10, 30, Font(-4));
    EXPECT_TRUE(S.Ink().Empty());
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
    // Drawing good text on the same context shows that the three bad calls left it usable.
    Write(S, "ab", 10, 30, Font(12));
    EXPECT_FALSE(S.Ink().Empty());
}

// --- Path length -----------------------------------------------------------------------

TEST(SVGTextPathLength, LinesCurvesAndMoves)
{
    // The expected lengths follow from geometry: 30 across and 40 down make 50. In the gauge
    // circle each arc has a chord of 50 times the root of 2, a quarter turn, so its eight arcs
    // make two turns, 4 * pi * 50, about 628.3.
    const struct {
        const char* Data;
        double Length;
        double Tolerance;
    } Cases[] = {
        {"", 0, 0},
        {"M 10 10", 0, 0},
        {"M 0 0 L 30 40", 50, 1e-9},
        {"M 0 0 H 50 V 50 H 0 Z", 200, 1e-9},         // the close counts
        {"M 0 0 L 10 0 M 100 100 L 100 120", 30, 1e-9}, // the move does not
        {"M 0 0 C 0 0 100 0 100 0", 100, 1e-6},       // a straight curve
        {"M 0 50 A 50 50 0 1 1 100 50 A 50 50 0 1 1 0 50", 2 * M_PI * 50, 0.05},
        // The label circle of the gauge: twice round a circle of radius 50.
        {"m -35.355339,-35.355339 a 50,50 0 0 1 70.710678,0 50,50 0 0 1 0,70.710678 50,50 0 0 1 "
         "-70.710678,0 50,50 0 0 1 0,-70.710678 50,50 0 0 1 70.710678,0 50,50 0 0 1 0,70.710678 "
         "50,50 0 0 1 -70.710678,0 50,50 0 0 1 0,-70.710678 z",
         4 * M_PI * 50, 0.1},
    };
    for (const auto& Case : Cases) {
        Gfx::TZVPathData Path;
        Path.SetPathString(Case.Data);
        EXPECT_NEAR(PathLength(Path), Case.Length, Case.Tolerance) << Case.Data;
    }
}

// --- Text on a path --------------------------------------------------------------------

TEST(SVGTextOnPath, StraightLineMatchesTextAtAPoint)
{
    const TFontSpec F = Font(16);
    TTestSurface Along(200, 40);
    Gfx::TZVPathData Path;
    SetLine(Path, 10, 30, 190, 30);
    // The line starts at x 10 and the offset is 15, so the text begins at x 25, where the plain
    // text below is written.
    const double End = WriteOnPath(Along, "WAVY fit 250", Path, 15, F);
    TTestSurface Plain(200, 40);
    const double PlainEnd = Write(Plain, "WAVY fit 250", 25, 30, F);
    EXPECT_NEAR(End + 10, PlainEnd, 1e-9); // distance along the path against x
    EXPECT_LE(Along.DifferentPixels(Plain, 8), 4);
}

TEST(SVGTextOnPath, InkFollowsTheCircleAndNothingElse)
{
    TTestSurface S(200, 200);
    Gfx::TZVPathData Path;
    SetCircle(Path, 100, 100, 60);
    const TFontSpec F = Font(14);
    const double Length = PathLength(Path);
    WriteOnPath(S, "ABCDEFGHIJKLMNOP", Path, 0, F);
    S.Save("SVGTextOnCircle.png");
    const TTextMetrics M = MeasureText(S.Cr(), "ABCDEFGHIJKLMNOP", F);
    // The check that the lower half is clear only makes sense while the text covers less than half
    // the circle. In a wider font this assertion stops the test before that check can mislead.
    ASSERT_LT(M.Advance, Length / 2);
    // Glyphs stand on the circle, their tops pointing outwards.
    EXPECT_TRUE(S.Ink([](int X, int Y) { return Radius(X, Y, 100, 100) < 57; }).Empty());
    EXPECT_TRUE(
        S.Ink([&](int X, int Y) { return Radius(X, Y, 100, 100) > 60 + M.Ascent + 1; }).Empty());
    EXPECT_FALSE(S.Ink([](int X, int Y) { return Radius(X, Y, 100, 100) > 62; }).Empty());
    // The text starts at 9 o'clock and runs clockwise over the top: the lower half is clear.
    EXPECT_TRUE(S.Ink([](int, int Y) { return Y > 102; }).Empty());
    // Arc length over radius is the angle in radians. An advance of 150 would give 2.5, about 143
    // degrees, and put the middle of the text at 270 + 72 = 342 degrees.
    const double Sweep = M.Advance / 60 * 180 / M_PI;
    EXPECT_NEAR(InkClockAngle(S, 100, 100), std::fmod(270 + Sweep / 2, 360), 5);
    EXPECT_FALSE(S.Ink([](int X, int Y) { return X < 50 && Y < 100; }).Empty());
}

TEST(SVGTextOnPath, StartOffsetShiftsTheTextAlongThePath)
{
    Gfx::TZVPathData Path;
    SetCircle(Path, 100, 100, 60);
    const double Quarter = PathLength(Path) / 4;
    const TFontSpec F = Font(12);
    TTestSurface Top(200, 200);
    // Middle centres the word on the offset, so the centroid of its ink should lie at the offset's
    // own angle whatever the word's width.
    WriteOnPath(Top, "MARK", Path, Quarter, F, TTextAnchor::Middle); // 12 o'clock
    TTestSurface Right(200, 200);
    WriteOnPath(Right, "MARK", Path, 2 * Quarter, F, TTextAnchor::Middle); // 3 o'clock
    // Around 12 o'clock the angle may read 359 or 1. Adding half a turn makes these 179 and 181,
    // which can be compared with 180 without the jump at 360.
    EXPECT_NEAR(std::fmod(InkClockAngle(Top, 100, 100) + 180, 360), 180, 3);
    EXPECT_NEAR(InkClockAngle(Right, 100, 100), 90, 3);
    // Centred on 12 o'clock: the feet of the outer glyphs follow the circle down to where
    // half the text's length takes them.
    const TInkBox TopInk = Top.Ink();
    // Half the advance over the radius gives the angle between the middle of the word and either
    // end. For a half advance of 18 it is 0.3, and the circle there has come down from y 40 to
    // about 42.7.
    const double HalfTurn = MeasureText(Top.Cr(), "MARK", F).Advance / 2 / 60;
    EXPECT_NEAR(TopInk.CentreX(), 100, 2);
    EXPECT_LE(TopInk.Bottom, 100 - 60 * std::cos(HalfTurn) + 2);
    EXPECT_GE(TopInk.Top, 40 - 12);
}

TEST(SVGTextOnPath, FractionOfTheGaugeCircleFindsTwelveOClock)
{
    // The label circle starts 45 degrees before 12 o'clock, so 6.25 % of its two turns is
    // 12 o'clock; a centred label there sits straight above the centre.
    Gfx::TZVPathData Path;
    Path.SetPathString(
        "m -35.355339,-35.355339 a 50,50 0 0 1 70.710678,0 50,50 0 0 1 0,70.710678 50,50 0 0 1 "
        "-70.710678,0 50,50 0 0 1 0,-70.710678 50,50 0 0 1 70.710678,0 50,50 0 0 1 0,70.710678 "
        "50,50 0 0 1 -70.710678,0 50,50 0 0 1 0,-70.710678 z");
    TTestSurface S(300, 360);
    // The path is drawn around the origin, so this puts its centre at 150, 200. At a scale of 2.62
    // the radius of 50 becomes 131 pixels, and 12 o'clock lies at y 69.
    cairo_translate(S.Cr(), 150, 200);
    cairo_scale(S.Cr(), 2.62, 2.62);
    WriteOnPath(S, "120", Path, 0.0625 * PathLength(Path), Font(12), TTextAnchor::Middle);
    S.Save("SVGTextGaugeLabel.png");
    const TInkBox Ink = S.Ink();
    ASSERT_FALSE(Ink.Empty());
    const double HalfTurn = MeasureText(S.Cr(), "120", Font(12)).Advance / 2 / 50;
    EXPECT_NEAR(Ink.CentreX(), 150, 2);
    EXPECT_LE(Ink.Bottom, 200 - 2.62 * 50 * std::cos(HalfTurn) + 2);
    // 62 is the radius of 50 plus the font size of 12: the label must not rise further from the
    // centre than that.
    EXPECT_GE(Ink.Top, 200 - 2.62 * 62);
}

TEST(SVGTextOnPath, GlyphsWhoseMiddleFallsOffThePathAreLeftOut)
{
    // Full blocks ink their whole advance, so the ink shows exactly which glyphs stand.
    const std::string Block = "\u2588";
    std::string Blocks;
    for (int I = 0; I < 30; ++I) {
        Blocks += Block;
    }
    const TFontSpec F = Font(20);
    Gfx::TZVPathData Path;
    SetLine(Path, 50, 40, 150, 40); // 100 long in a 300 wide surface
    TTestSurface Probe(10, 10);
    const double A = MeasureText(Probe.Cr(), Block, F).Advance;
    // At more than 5 units each, thirty blocks are over 150 long and overrun the line of 100 for
    // all three offsets, so the far end is tested too.
    ASSERT_GT(A, 5);
    const double Count = std::floor(100 / A);
    // A glyph stands when its middle lies on the path. With an advance of 15 and offset 0, the
    // seventh middle is at 97.5 and the eighth at 112.5, so seven glyphs stand and the ink runs
    // from 50 to 155. The formula agrees: floor(100 / 15 + 0.5) is 7.
    const struct {
        double StartOffset;
        double InkLeft;  // where the first glyph that stands begins
        double InkRight; // where the last one ends
    } Cases[] = {
        // The first glyph reaches back before the start, its middle just inside: it stands.
        {-0.4 * A, 50 - 0.4 * A, 50 - 0.4 * A + A * std::floor((100 + 0.4 * A) / A + 0.5)},
        // Its middle just before the start: left out, the next one begins inside.
        {-0.6 * A, 50 + 0.4 * A, 50 - 0.6 * A + A * std::floor((100 + 0.6 * A) / A + 0.5)},
        {0, 50, 50 + A * std::floor(100 / A + 0.5)},
    };
    for (const auto& Case : Cases) {
        TTestSurface S(300, 60);
        WriteOnPath(S, Blocks, Path, Case.StartOffset, F);
        // A single row 5 above the baseline crosses all the blocks, so its two ends are the outer
        // edges of the first and last glyph that stand.
        const TInkBox Ink = S.Ink([](int, int Y) { return Y == 35; }, 128);
        ASSERT_FALSE(Ink.Empty());
        EXPECT_NEAR(Ink.Left, Case.InkLeft, 1) << Case.StartOffset;
        EXPECT_NEAR(Ink.Right, Case.InkRight, 1) << Case.StartOffset;
        // Whatever the offset, nothing stands more than half a glyph past either end.
        EXPECT_GE(Ink.Left, 50 - A / 2 - 1);
        EXPECT_LE(Ink.Right, 150 + A / 2 + 1);
        // Guards the other direction: at most about one glyph fewer than the whole number that
        // fits may be standing, so dropping too many fails as well.
        EXPECT_GE(Ink.Right - Ink.Left, (Count - 1) * A - 1);
    }
}

TEST(SVGTextOnPath, PathWithoutLengthDrawsNothing)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    // The first call gets a path without any segment. The second gets one whose only line returns
    // to its own start, so it has a segment but neither length nor direction to set glyphs along.
    WriteOnPath(S, "abc", Path, 0, Font(12));
    Path.MoveTo({50, 50});
    Path.LineTo({50, 50});
    WriteOnPath(S, "abc", Path, 0, Font(12));
    EXPECT_TRUE(S.Ink().Empty());
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
}
