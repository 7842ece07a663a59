/*
 * Paints small shapes with DrawPath onto a test surface and reads back single pixels, alpha values
 * or the box of inked pixels; the hit tests ask HitFill and HitStroke instead. The helpers at the
 * top build paths, paints and pens, and Fill and Stroke each switch the other half of DrawPath
 * off, so that a test sees one effect at a time. Several tests also check cairo's status, because
 * an error in a cairo context stays and silently stops all later drawing.
 */
#include "platform/svg/SVGPaint.h"

#include "tests/svg/SVGPaintTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Svg::Paint;
using SVGPaintTesting::ColorNear;
using SVGPaintTesting::TTestSurface;

namespace {

// Colours are 0xAARRGGBB with straight alpha: half-transparent red is 0x80FF0000, not 0x80800000.
constexpr Gdip::TZVGPColor Red = 0xFFFF0000;
constexpr Gdip::TZVGPColor Blue = 0xFF0000FF;
constexpr Gdip::TZVGPColor White = 0xFFFFFFFF;
constexpr Gdip::TZVGPColor Black = 0xFF000000;

// Appends a closed figure and leaves earlier ones in place, which lets a test build a path of
// several figures. With Left < Right and Top < Bottom the corners run in the same direction on
// each call, so nested rectangles add up their winding.
void AddRectangle(Gfx::TZVPathData& Path, float Left, float Top, float Right, float Bottom)
{
    Path.MoveTo({Left, Top});
    Path.LineTo({Right, Top});
    Path.LineTo({Right, Bottom});
    Path.LineTo({Left, Bottom});
    Path.ClosePath();
}

void SetRectangle(Gfx::TZVPathData& Path, float Left, float Top, float Right, float Bottom)
{
    Path.Clear();
    AddRectangle(Path, Left, Top, Right, Bottom);
}

// The figure stays open, so both ends get caps. It encloses no area, and when Y0 equals Y1 its
// bounding box has no height.
void SetLine(Gfx::TZVPathData& Path, float X0, float Y0, float X1, float Y1)
{
    Path.Clear();
    Path.MoveTo({X0, Y0});
    Path.LineTo({X1, Y1});
}

TPaint Solid(Gdip::TZVGPColor Color, float Opacity = 1)
{
    TPaint Paint;
    Paint.Kind = TPaintKind::Solid;
    Paint.Color = Color;
    Paint.Opacity = Opacity;
    return Paint;
}

TPaint WithGradient(const TGradient& Gradient)
{
    TPaint Paint;
    Paint.Kind = TPaintKind::Gradient;
    Paint.Gradient = Gradient;
    return Paint;
}

// Sets nothing but the stops. The tests rely on the defaults for the rest: a linear gradient in
// bounding-box units that runs from left to right across the shape and is padded past its ends,
// or, once Kind is Radial, a circle around the middle of the box.
TGradient TwoStops(Gdip::TZVGPColor From, Gdip::TZVGPColor To)
{
    TGradient Gradient;
    Gradient.Stops = {{0, From, 1}, {1, To, 1}};
    return Gradient;
}

TStroke Pen(float Width, TLineCap Cap = TLineCap::Butt)
{
    TStroke Stroke;
    Stroke.Width = Width;
    Stroke.Cap = Cap;
    return Stroke;
}

// A default TPaint paints nothing. Fill and Stroke depend on that, and
// NoPaintAndEmptyPathDrawNothing checks it.
const TPaint NoPaint;
const TStroke NoStroke = Pen(0);

void Fill(TTestSurface& S, const Gfx::TZVPathData& Path, const TPaint& Paint,
          TFillRule Rule = TFillRule::NonZero)
{
    DrawPath(S.Cr(), Path, Rule, Paint, NoPaint, NoStroke);
}

void Stroke(TTestSurface& S, const Gfx::TZVPathData& Path, const TPaint& Paint,
            const TStroke& Pen)
{
    DrawPath(S.Cr(), Path, TFillRule::NonZero, NoPaint, Paint, Pen);
}

} // namespace

// --- Paths and solid fills -------------------------------------------------------------

TEST(SVGPaintFill, SolidRectangleCoversExactlyItsPixels)
{
    TTestSurface S(40, 40);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 10, 10, 30, 20);
    Fill(S, Path, Solid(0xFF20A040));
    // The far edges are exclusive: 10..30 by 10..20 covers pixels 10..29 and 10..19, that is 20 *
    // 10 = 200, and edges on whole numbers leave no pixel partly covered.
    EXPECT_EQ(S.Pixel(10, 10), 0xFF20A040u);
    EXPECT_EQ(S.Pixel(29, 19), 0xFF20A040u);
    EXPECT_EQ(S.Pixel(9, 15), 0u);
    EXPECT_EQ(S.Pixel(30, 15), 0u);
    EXPECT_EQ(S.Pixel(20, 20), 0u);
    const SVGPaintTesting::TInkBox Ink = S.Ink();
    EXPECT_EQ(Ink.Count, 200);
}

TEST(SVGPaintFill, ColourAlphaAndPaintOpacityMultiply)
{
    TTestSurface S(10, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 10, 10);
    Fill(S, Path, Solid(0x80FF0000, 0.5f));
    EXPECT_TRUE(ColorNear(S.Pixel(5, 5), 0x40FF0000, 2));
}

TEST(SVGPaintFill, OpacityOutOfRangeIsClampedAndNotANumberIsOpaque)
{
    // Clamping by comparisons alone does not settle NaN, which compares false with every number,
    // so its result, opaque, has a case of its own.
    const struct {
        float Opacity;
        uint8_t Alpha;
    } Cases[] = {{2.0f, 255}, {-1.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 255}};
    for (const auto& Case : Cases) {
        TTestSurface S(10, 10);
        Gfx::TZVPathData Path;
        SetRectangle(Path, 0, 0, 10, 10);
        Fill(S, Path, Solid(Red, Case.Opacity));
        EXPECT_EQ(S.Alpha(5, 5), Case.Alpha) << Case.Opacity;
    }
}

TEST(SVGPaintFill, NoPaintAndEmptyPathDrawNothing)
{
    TTestSurface S(20, 20);
    Gfx::TZVPathData Path;
    Fill(S, Path, Solid(Red));
    SetRectangle(Path, 0, 0, 20, 20);
    Fill(S, Path, NoPaint);
    EXPECT_TRUE(S.Ink().Empty());
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
}

TEST(SVGPaintFill, FigureWithPointThatIsNotFiniteIsLeftOutAndTheOthersDrawn)
{
    TTestSurface S(40, 20);
    Gfx::TZVPathData Path;
    AddRectangle(Path, 0, 0, 10, 10);
    // With a finite right edge past 25 this figure would cover pixel 25, so that pixel shows that
    // it is gone, and pixel 35 that the figure after it survived.
    AddRectangle(Path, 20, 0, std::numeric_limits<float>::infinity(), 10);
    AddRectangle(Path, 30, 0, 40, 10);
    Fill(S, Path, Solid(Red));
    EXPECT_TRUE(S.Inked(5, 5));
    EXPECT_FALSE(S.Inked(25, 5));
    EXPECT_TRUE(S.Inked(35, 5));
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
}

TEST(SVGPaintFill, CurvesFollowTheCircleTheyDescribe)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    Path.SetPathString("M 10 50 A 40 40 0 1 1 90 50 A 40 40 0 1 1 10 50 Z");
    Fill(S, Path, Solid(Red));
    EXPECT_TRUE(S.Inked(50, 50));
    EXPECT_TRUE(S.Inked(50, 12));  // just inside the top
    EXPECT_FALSE(S.Inked(15, 15)); // corner of the box, outside the circle
    const SVGPaintTesting::TInkBox Ink = S.Ink([](int, int) { return true; }, 128);
    EXPECT_NEAR(Ink.Count, M_PI * 40 * 40, 25);
}

struct TFillRuleCase {
    TFillRule Rule;
    bool CentreFilled;
};

class SVGPaintFillRule : public ::testing::TestWithParam<TFillRuleCase> {};

TEST_P(SVGPaintFillRule, NestedSquaresOfOneDirection)
{
    TTestSurface S(60, 60);
    Gfx::TZVPathData Path;
    // Both squares run the same way, so the centre is wound twice: non-zero fills it, even-odd
    // leaves it out. The hit test has to agree with the painting.
    AddRectangle(Path, 10, 10, 50, 50);
    AddRectangle(Path, 20, 20, 40, 40);
    Fill(S, Path, Solid(Blue), GetParam().Rule);
    EXPECT_TRUE(S.Inked(15, 30)); // the ring
    EXPECT_EQ(S.Inked(30, 30), GetParam().CentreFilled);
    EXPECT_EQ(HitFill(S.Cr(), Path, GetParam().Rule, 30, 30), GetParam().CentreFilled);
}

INSTANTIATE_TEST_SUITE_P(Rules, SVGPaintFillRule,
                         ::testing::Values(TFillRuleCase{TFillRule::NonZero, true},
                                           TFillRuleCase{TFillRule::EvenOdd, false}));

// --- Strokes ---------------------------------------------------------------------------

struct TCapCase {
    TLineCap Cap;
    bool PastEnd;   // on the line's axis, just beyond its end
    bool PastCorner; // beyond the end, near the edge of the stroke
};

class SVGPaintStrokeCap : public ::testing::TestWithParam<TCapCase> {};

TEST_P(SVGPaintStrokeCap, ReachesPastTheEndAsTheCapShapes)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    SetLine(Path, 20, 50, 80, 50);
    // The pen reaches 5 units from the line, which ends at x 80. A round cap covers (83, 50) but
    // not (84, 54), which is more than 5 from the end. A square cap covers x up to 85 and y
    // 45..55, so it takes in both pixels.
    Stroke(S, Path, Solid(Black), Pen(10, GetParam().Cap));
    EXPECT_TRUE(S.Inked(50, 46));
    EXPECT_FALSE(S.Inked(50, 56));
    EXPECT_EQ(S.Inked(83, 50), GetParam().PastEnd);
    EXPECT_EQ(S.Inked(84, 54), GetParam().PastCorner);
}

INSTANTIATE_TEST_SUITE_P(Caps, SVGPaintStrokeCap,
                         ::testing::Values(TCapCase{TLineCap::Butt, false, false},
                                           TCapCase{TLineCap::Round, true, false},
                                           TCapCase{TLineCap::Square, true, true}));

TEST(SVGPaintStroke, WidthIsCentredOnThePath)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    SetLine(Path, 10, 50, 90, 50);
    Stroke(S, Path, Solid(Black), Pen(8));
    const SVGPaintTesting::TInkBox Ink = S.Ink();
    // A width of 8 around y 50 gives 46..54, with Bottom and Right exclusive. The butt ends add
    // nothing to x 10..90.
    EXPECT_EQ(Ink.Top, 46);
    EXPECT_EQ(Ink.Bottom, 54);
    EXPECT_EQ(Ink.Left, 10);
    EXPECT_EQ(Ink.Right, 90);
}

TEST(SVGPaintStroke, JoinsShapeTheCorner)
{
    // A right angle at (50, 20): the miter fills the outer corner square, bevel cuts it.
    const struct {
        TLineJoin Join;
        float MiterLimit;
        bool CornerInked;
    } Cases[] = {{TLineJoin::Miter, 4, true},
                 {TLineJoin::Bevel, 4, false},
                 {TLineJoin::Round, 4, false},
                 {TLineJoin::Miter, 1, false}}; // the limit turns the miter into a bevel
    for (const auto& Case : Cases) {
        TTestSurface S(100, 100);
        Gfx::TZVPathData Path;
        Path.MoveTo({10, 20});
        Path.LineTo({50, 20});
        Path.LineTo({50, 80});
        // With half a width of 10 the outer corner square is x 50..60, y 10..20. Pixel (58, 12)
        // lies beyond the bevel's diagonal and more than 10 from the corner, so bevel and round
        // both miss it. At a right angle the miter is about 1.41 times the width, which is within
        // a limit of 4 but over a limit of 1.
        TStroke P = Pen(20);
        P.Join = Case.Join;
        P.MiterLimit = Case.MiterLimit;
        Stroke(S, Path, Solid(Black), P);
        EXPECT_EQ(S.Inked(58, 12), Case.CornerInked) << static_cast<int>(Case.Join);
        EXPECT_TRUE(S.Inked(50, 20));
    }
}

TEST(SVGPaintStroke, WidthThatIsNotPositiveDrawsNothing)
{
    // NaN passes a check like Width <= 0 unnoticed and infinity is greater than zero, so refusing
    // small widths alone catches neither.
    for (const float Width : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()}) {
        TTestSurface S(50, 50);
        Gfx::TZVPathData Path;
        SetLine(Path, 5, 25, 45, 25);
        Stroke(S, Path, Solid(Black), Pen(Width));
        EXPECT_TRUE(S.Ink().Empty()) << Width;
        EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
    }
}

struct TDashCase {
    std::vector<float> Dashes;
    // Moves the start into the pattern: with {10, 10} and 5 the line begins halfway through a
    // dash, so ink covers 0..5 and 15..25. An offset of 25 gives the same, being one period of 20
    // more, and -5 begins with a gap up to x 5.
    float Offset;
    std::vector<int> Inked; // x positions that must carry ink
    std::vector<int> Gaps;  // x positions that must not
};

class SVGPaintDash : public ::testing::TestWithParam<TDashCase> {};

TEST_P(SVGPaintDash, LeavesGapsWhereThePatternSays)
{
    TTestSurface S(100, 20);
    Gfx::TZVPathData Path;
    SetLine(Path, 0, 10, 100, 10);
    TStroke P = Pen(4);
    P.DashArray = GetParam().Dashes;
    P.DashOffset = GetParam().Offset;
    Stroke(S, Path, Solid(Black), P);
    for (const int X : GetParam().Inked) {
        EXPECT_TRUE(S.Inked(X, 10)) << "x " << X;
    }
    for (const int X : GetParam().Gaps) {
        EXPECT_FALSE(S.Inked(X, 10)) << "x " << X;
    }
}

const float NaN = std::numeric_limits<float>::quiet_NaN();

// An odd list is repeated to make it even: 10 5 5 becomes dash 10, gap 5, dash 5, gap 10, dash 5,
// gap 5, so ink covers 0..10, 15..20 and 30..35 and the pattern starts over at 40. cairo puts a
// context into an error state for negative or all-zero dashes, so such lists must not reach it.
INSTANTIATE_TEST_SUITE_P(
    Patterns, SVGPaintDash,
    ::testing::Values(
        TDashCase{{10, 10}, 0, {5, 25, 45}, {15, 35, 55}},
        TDashCase{{10}, 0, {5, 25, 45}, {15, 35, 55}},                 // odd: 10 10
        TDashCase{{10, 5, 5}, 0, {5, 17, 32, 47}, {12, 25, 37, 52}},  // odd: 10 5 5 10 5 5
        TDashCase{{10, 10}, 5, {2, 20}, {10, 30}},                     // pattern shifted back
        TDashCase{{10, 10}, -5, {7, 25}, {2, 15}},                     // shifted forward
        TDashCase{{10, 10}, 25, {2, 20}, {10, 30}},                    // wraps round
        TDashCase{{0, 0}, 0, {5, 15, 25, 95}, {}},                     // all zero: solid
        TDashCase{{10, -1}, 0, {5, 15, 25, 95}, {}},                   // negative: solid
        TDashCase{{10, NaN}, 0, {5, 15, 25, 95}, {}}));                // unreadable: solid

// --- Gradients -------------------------------------------------------------------------

struct TSpreadCase {
    TSpreadMethod Spread;
    int X;        // a pixel outside the gradient vector (25 .. 75)
    int SameAsX;  // the pixel inside it that must show the same colour
};

class SVGPaintSpread : public ::testing::TestWithParam<TSpreadCase> {};

TEST_P(SVGPaintSpread, LinearGradientOutsideItsVector)
{
    TTestSurface S(100, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 10);
    TGradient G = TwoStops(Red, Blue);
    G.Units = TGradientUnits::UserSpaceOnUse;
    G.X1 = 25;
    G.X2 = 75;
    G.Spread = GetParam().Spread;
    Fill(S, Path, WithGradient(G));
    EXPECT_TRUE(ColorNear(S.Pixel(25, 5), Red, 4));
    EXPECT_TRUE(ColorNear(S.Pixel(50, 5), 0xFF7F0080, 4));
    EXPECT_TRUE(ColorNear(S.Pixel(74, 5), Blue, 6));
    EXPECT_TRUE(ColorNear(S.Pixel(GetParam().X, 5), S.Pixel(GetParam().SameAsX, 5), 6))
        << GetParam().X << " against " << GetParam().SameAsX;
}

// The vector covers 25..75, so a period is 50 long. Pixel 10 lies 15 before the start: reflected,
// it shows the colour 15 after the start, at 40; repeated, the colour one period on, at 60. In the
// same way pixel 90 matches 60 when reflected and 40 when repeated.
INSTANTIATE_TEST_SUITE_P(Spreads, SVGPaintSpread,
                         ::testing::Values(TSpreadCase{TSpreadMethod::Pad, 5, 25},
                                           TSpreadCase{TSpreadMethod::Pad, 95, 74},
                                           TSpreadCase{TSpreadMethod::Reflect, 10, 40},
                                           TSpreadCase{TSpreadMethod::Reflect, 90, 60},
                                           TSpreadCase{TSpreadMethod::Repeat, 10, 60},
                                           TSpreadCase{TSpreadMethod::Repeat, 90, 40}));

TEST(SVGPaintGradient, BoundingBoxUnitsSpanTheShapeAndUserUnitsDoNot)
{
    Gfx::TZVPathData Path;
    SetRectangle(Path, 50, 0, 90, 10);
    TGradient G = TwoStops(Red, Blue); // 0 .. 1 across

    // The unit vector is stretched over the shape's own 50..90, so the halfway colour falls on 70
    // and not on the surface's middle at 50.
    TTestSurface Box(100, 10);
    Fill(Box, Path, WithGradient(G));
    EXPECT_TRUE(ColorNear(Box.Pixel(50, 5), Red, 8));
    EXPECT_TRUE(ColorNear(Box.Pixel(70, 5), 0xFF7F0080, 8));
    EXPECT_TRUE(ColorNear(Box.Pixel(89, 5), Blue, 8));

    G.Units = TGradientUnits::UserSpaceOnUse; // 0 .. 1 in user units: all past the end
    TTestSurface User(100, 10);
    Fill(User, Path, WithGradient(G));
    EXPECT_TRUE(ColorNear(User.Pixel(50, 5), Blue, 0));
    EXPECT_TRUE(ColorNear(User.Pixel(89, 5), Blue, 0));
}

TEST(SVGPaintGradient, TransformActsInsideTheBoundingBox)
{
    // Swapping the axes turns the horizontal run into a vertical one over the whole box,
    // however long and flat the box is.
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 10, 40, 90, 60);
    TGradient G = TwoStops(Red, Blue);
    // In row-vector form this maps (x, y) to (y, x). It acts before the stretch to the 80 by 20
    // box, so the run is 20 high and ends at y 60. Applied after the stretch it would be 80 high,
    // and row 59 would be far from blue.
    G.Transform = {0, 1, 0, 1, 0, 0, 0, 0, 1};
    Fill(S, Path, WithGradient(G));
    EXPECT_TRUE(ColorNear(S.Pixel(12, 40), Red, 16));
    EXPECT_TRUE(ColorNear(S.Pixel(88, 40), Red, 16));
    EXPECT_TRUE(ColorNear(S.Pixel(12, 59), Blue, 16));
    EXPECT_TRUE(ColorNear(S.Pixel(50, 50), 0xFF7F0080, 16));
}

TEST(SVGPaintGradient, TransformInUserSpaceMovesTheVector)
{
    TTestSurface S(100, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 10);
    TGradient G = TwoStops(Red, Blue);
    G.Units = TGradientUnits::UserSpaceOnUse;
    G.X2 = 40;
    G.Transform.m31 = 50; // the run now covers 50 .. 90
    Fill(S, Path, WithGradient(G));
    // Pixels outside 50..90 are padded and must match the end stops exactly. Had the vector stayed
    // at 0..40, pixel 30 would be mostly blue.
    EXPECT_TRUE(ColorNear(S.Pixel(30, 5), Red, 0));
    EXPECT_TRUE(ColorNear(S.Pixel(70, 5), 0xFF7F0080, 8));
    EXPECT_TRUE(ColorNear(S.Pixel(95, 5), Blue, 0));
}

TEST(SVGPaintGradient, BoundingBoxWithoutHeightPaintsNothing)
{
    Gfx::TZVPathData Path;
    SetLine(Path, 10, 10, 90, 10);
    TGradient G = TwoStops(Red, Blue);
    TTestSurface Box(100, 20);
    // The box comes from the path and not from the 6 units of ink: a level line has no height, so
    // the gradient has no box to be stretched over and nothing is painted. User-space units need
    // no box, so the same stroke shows below.
    Stroke(Box, Path, WithGradient(G), Pen(6));
    EXPECT_TRUE(Box.Ink().Empty());

    G.Units = TGradientUnits::UserSpaceOnUse;
    TTestSurface User(100, 20);
    Stroke(User, Path, WithGradient(G), Pen(6));
    EXPECT_TRUE(User.Inked(50, 10));
}

TEST(SVGPaintGradient, RadialIsFirstStopAtTheCentreAndLastAtTheRim)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 100);
    TGradient G = TwoStops(White, Black);
    G.Kind = TGradientKind::Radial;
    Fill(S, Path, WithGradient(G));
    // The default circle has its centre at 50 and a radius of 50 here, so pixel 75 is halfway, and
    // the corner pixel (2, 2), about 67 from the centre, is past the rim.
    EXPECT_TRUE(ColorNear(S.Pixel(50, 50), White, 8));
    EXPECT_TRUE(ColorNear(S.Pixel(75, 50), 0xFF808080, 8));
    EXPECT_TRUE(ColorNear(S.Pixel(99, 50), Black, 8));
    EXPECT_TRUE(ColorNear(S.Pixel(2, 2), Black, 0)); // padded past the rim
    // Symmetric about the centre.
    EXPECT_TRUE(ColorNear(S.Pixel(50, 24), S.Pixel(75, 50), 2));
}

TEST(SVGPaintGradient, RadialFocusTakesTheFirstStop)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 100);
    TGradient G = TwoStops(White, Black);
    G.Kind = TGradientKind::Radial;
    G.Fx = 0.3f;
    Fill(S, Path, WithGradient(G));
    EXPECT_TRUE(ColorNear(S.Pixel(30, 50), White, 8));
    // From the focus at x 30 to the rim at 100 there are 70 units. The centre is 20 along, about
    // 29 percent of the way to black, which gives a level near 180.
    EXPECT_LT(Gdip::GreenOf(S.Pixel(50, 50)), 200); // the centre is no longer the brightest
}

TEST(SVGPaintGradient, FocusOutsideTheCircleIsPulledOntoItsRim)
{
    TTestSurface S(100, 100);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 100);
    TGradient G = TwoStops(White, Black);
    G.Kind = TGradientKind::Radial;
    // Three box widths put the focus at x 300. It is moved to the rim at x 100, where the ramp
    // then starts: white at pixel 98, almost black at the opposite side.
    G.Fx = 3;
    Fill(S, Path, WithGradient(G));
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(ColorNear(S.Pixel(98, 50), White, 24));
    EXPECT_TRUE(ColorNear(S.Pixel(3, 50), Black, 24));
    EXPECT_EQ(S.Ink().Count, 100 * 100); // the whole box painted, no uncovered cone
}

TEST(SVGPaintGradient, StopOpacityFadesFromOpaqueToTransparent)
{
    TTestSurface S(100, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 10);
    TGradient G;
    G.Stops = {{0, Red, 1}, {1, Red, 0}};
    Fill(S, Path, WithGradient(G));
    EXPECT_GE(S.Alpha(0, 5), 252);
    EXPECT_NEAR(S.Alpha(50, 5), 128, 4);
    EXPECT_LE(S.Alpha(99, 5), 3);
    EXPECT_TRUE(ColorNear(S.Pixel(50, 5) | 0xFF000000, Red, 2)); // colour kept, only alpha fades
    for (int X = 1; X < 100; ++X) {
        EXPECT_LE(S.Alpha(X, 5), S.Alpha(X - 1, 5)) << X;
    }
}

TEST(SVGPaintGradient, PaintOpacityScalesEveryStop)
{
    TTestSurface S(100, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 100, 10);
    TPaint Paint = WithGradient(TwoStops(Red, 0x80FF0000));
    Paint.Opacity = 0.5f;
    Fill(S, Path, Paint);
    EXPECT_NEAR(S.Alpha(0, 5), 128, 3);
    EXPECT_NEAR(S.Alpha(99, 5), 64, 3);
}

TEST(SVGPaintGradient, OffsetsAreClampedAndNeverRunBackwards)
{
    // Offsets are clamped to 0..1 and raised to the one before when smaller, so 0.4 after 0.6
    // makes a sudden change at 0.6. The NaN offset must not push the later ones up, or the change
    // at 0.3 would move. The sampled pixels stay clear of the change itself.
    const struct {
        std::vector<TGradientStop> Stops;
        int RedUpTo;  // last x that must be red
        int BlueFrom; // first x that must be blue
    } Cases[] = {
        {{{0.6f, Red, 1}, {0.4f, Blue, 1}}, 58, 62}, // the second stop is raised to 0.6
        {{{-1, Red, 1}, {0.5f, Red, 1}, {0.5f, Blue, 1}, {2, Blue, 1}}, 48, 52},
        {{{NaN, Red, 1}, {0.3f, Red, 1}, {0.3f, Blue, 1}}, 28, 32},
    };
    for (const auto& Case : Cases) {
        TTestSurface S(100, 10);
        Gfx::TZVPathData Path;
        SetRectangle(Path, 0, 0, 100, 10);
        TGradient G;
        G.Stops = Case.Stops;
        Fill(S, Path, WithGradient(G));
        EXPECT_TRUE(ColorNear(S.Pixel(Case.RedUpTo, 5), Red, 0)) << Case.RedUpTo;
        EXPECT_TRUE(ColorNear(S.Pixel(Case.BlueFrom, 5), Blue, 0)) << Case.BlueFrom;
    }
}

TEST(SVGPaintGradient, OneStopPaintsItsColourAndNoStopsPaintNothing)
{
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 20, 20);
    TGradient G;
    // With a single stop the offset does not matter: pixel 3 lies before 0.5 and still has the
    // colour, with the stop's opacity as alpha 0x80.
    G.Stops = {{0.5f, Blue, 0.5f}};
    TTestSurface One(20, 20);
    Fill(One, Path, WithGradient(G));
    EXPECT_TRUE(ColorNear(One.Pixel(3, 17), 0x800000FF, 1));

    G.Stops.clear();
    TTestSurface None(20, 20);
    Fill(None, Path, WithGradient(G));
    EXPECT_TRUE(None.Ink().Empty());
}

TEST(SVGPaintGradient, VectorOfNoLengthPaintsTheLastStop)
{
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 20, 20);
    TGradient Linear = TwoStops(Red, Blue);
    Linear.X2 = Linear.X1;
    TGradient Radial = TwoStops(Red, Blue);
    Radial.Kind = TGradientKind::Radial;
    Radial.R = 0;
    for (const TGradient& G : {Linear, Radial}) {
        TTestSurface S(20, 20);
        Fill(S, Path, WithGradient(G));
        EXPECT_TRUE(ColorNear(S.Pixel(2, 2), Blue, 0));
        EXPECT_TRUE(ColorNear(S.Pixel(18, 18), Blue, 0));
    }
}

TEST(SVGPaintGradient, UnusableGeometryPaintsNothingAndKeepsTheContextWorking)
{
    TGradient Singular = TwoStops(Red, Blue);
    // Zero in both m11 and m22 leaves a matrix without an inverse, and a cairo pattern needs one
    // that can be inverted.
    Singular.Transform.m11 = 0;
    Singular.Transform.m22 = 0;
    TGradient NotFinite = TwoStops(Red, Blue);
    NotFinite.X2 = std::numeric_limits<float>::infinity();
    TGradient NegativeRadius = TwoStops(Red, Blue);
    NegativeRadius.Kind = TGradientKind::Radial;
    NegativeRadius.R = -1;
    for (const TGradient& G : {Singular, NotFinite, NegativeRadius}) {
        TTestSurface S(20, 20);
        Gfx::TZVPathData Path;
        SetRectangle(Path, 0, 0, 20, 20);
        Fill(S, Path, WithGradient(G));
        EXPECT_TRUE(S.Ink().Empty());
        Fill(S, Path, Solid(Red)); // the context still draws
        EXPECT_TRUE(S.Inked(10, 10));
    }
}

// --- Opacity groups --------------------------------------------------------------------

namespace {

// Red square at 10..50, blue square at 30..70 over it; overlap 30..50.
void OverlappingSquares(TTestSurface& S, float EachOpacity)
{
    Gfx::TZVPathData Path;
    SetRectangle(Path, 10, 10, 50, 50);
    Fill(S, Path, Solid(Red, EachOpacity));
    SetRectangle(Path, 30, 30, 70, 70);
    Fill(S, Path, Solid(Blue, EachOpacity));
}

} // namespace

TEST(SVGPaintOpacity, GroupOpacityShowsOnlyTheTopShapeInTheOverlap)
{
    TTestSurface S(80, 80);
    // Inside the group the shapes are opaque, so blue replaces red where they overlap; the 0.5 is
    // applied once, to the finished picture, when the group closes. PushOpacity and PopOpacity
    // have to come in pairs.
    PushOpacity(S.Cr());
    OverlappingSquares(S, 1);
    PopOpacity(S.Cr(), 0.5f);
    EXPECT_TRUE(ColorNear(S.Pixel(40, 40), 0x800000FF, 2)); // overlap: blue alone
    EXPECT_TRUE(ColorNear(S.Pixel(60, 60), 0x800000FF, 2)); // same as blue alone
    EXPECT_TRUE(ColorNear(S.Pixel(20, 20), 0x80FF0000, 2));
    EXPECT_EQ(S.Pixel(75, 5), 0u);
}

TEST(SVGPaintOpacity, ElementOpacityLetsTheLowerShapeShowThrough)
{
    TTestSurface S(80, 80);
    OverlappingSquares(S, 0.5f);
    const Gdip::TZVGPColor Overlap = S.Pixel(40, 40);
    // Half over half gives 0.5 + 0.5 * 0.5 = 0.75, an alpha of 191. Red's share of that is a
    // third, about 85.
    EXPECT_NEAR(Gdip::AlphaOf(Overlap), 191, 2);
    EXPECT_GT(Gdip::RedOf(Overlap), 60); // red shows through
    EXPECT_FALSE(ColorNear(Overlap, S.Pixel(60, 60), 10));
}

TEST(SVGPaintOpacity, GroupsNestAndMultiply)
{
    TTestSurface S(20, 20);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 20, 20);
    PushOpacity(S.Cr());
    PushOpacity(S.Cr());
    Fill(S, Path, Solid(Red));
    // The inner group closes first and lands in the outer one at half alpha, which is then halved
    // again: 255 * 0.25 is about 64.
    PopOpacity(S.Cr(), 0.5f);
    PopOpacity(S.Cr(), 0.5f);
    EXPECT_NEAR(S.Alpha(10, 10), 64, 2);
    EXPECT_EQ(cairo_status(S.Cr()), CAIRO_STATUS_SUCCESS);
}

TEST(SVGPaintOpacity, GreyedGroupTurnsColourToLuminanceAndKeepsAlpha)
{
    TTestSurface S(60, 20);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 40, 0, 60, 20);
    Fill(S, Path, Solid(Blue)); // drawn before the group: keeps its colour
    PushOpacity(S.Cr());
    SetRectangle(Path, 0, 0, 20, 20);
    Fill(S, Path, Solid(Red));
    SetRectangle(Path, 20, 0, 40, 20);
    Fill(S, Path, Solid(0x8000FF00));
    PopGreyed(S.Cr(), 1);
    // The weights act on the colour without its alpha: 0.2126 * 255 is about 54, or 0x36. The
    // half-transparent green keeps 0x80 as its alpha and is not darkened by it.
    EXPECT_TRUE(ColorNear(S.Pixel(10, 10), 0xFF363636, 1));  // 0.2126 of full red
    EXPECT_TRUE(ColorNear(S.Pixel(30, 10), 0x80B7B7B7, 2));  // 0.7152 of green, half alpha
    EXPECT_TRUE(ColorNear(S.Pixel(50, 10), Blue, 0));
}

TEST(SVGPaintOpacity, GreyedGroupTakesItsOpacityToo)
{
    TTestSurface S(20, 20);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 20, 20);
    PushOpacity(S.Cr());
    Fill(S, Path, Solid(White));
    PopGreyed(S.Cr(), 0.25f);
    EXPECT_TRUE(ColorNear(S.Pixel(10, 10), 0x40FFFFFF, 3));
}

// --- Hit tests -------------------------------------------------------------------------

TEST(SVGPaintHit, FillStrokeAndOutside)
{
    // The path lies wholly outside the 10 by 10 surface, so a hit has to be worked out from the
    // geometry and not from pixels.
    TTestSurface S(10, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 10, 10, 50, 50);
    // A width of 4 puts the stroke at 8..12 around the left edge at 10, so x 11 is in both fill
    // and stroke and x 9 in the stroke only.
    const TStroke P = Pen(4);
    const struct {
        double X, Y;
        bool InFill, OnStroke;
    } Cases[] = {
        {30, 30, true, false},  // inside, far from the edge
        {11, 30, true, true},   // inside, on the stroke
        {9, 30, false, true},   // outside, still on the stroke
        {5, 30, false, false},  // outside both
        {60, 60, false, false},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(HitFill(S.Cr(), Path, TFillRule::NonZero, Case.X, Case.Y), Case.InFill)
            << Case.X << ", " << Case.Y;
        EXPECT_EQ(HitStroke(S.Cr(), Path, P, Case.X, Case.Y), Case.OnStroke)
            << Case.X << ", " << Case.Y;
    }
    EXPECT_FALSE(HitStroke(S.Cr(), Path, Pen(0), 10, 30));
}

TEST(SVGPaintHit, WorksInTheCurrentUserSpaceAndKeepsTheCurrentPath)
{
    TTestSurface S(10, 10);
    Gfx::TZVPathData Path;
    SetRectangle(Path, 0, 0, 10, 10);
    cairo_translate(S.Cr(), 100, 0);
    cairo_scale(S.Cr(), 2, 2);
    // The caller's own pending path. The hit tests use the same context and must leave this path
    // as it was, or the extents below would no longer be 1..3.
    cairo_rectangle(S.Cr(), 1, 1, 2, 2);
    // Points are given in user coordinates: (5, 5) is device (110, 10). Read as a device point it
    // would miss the path, which starts at device x 100.
    EXPECT_TRUE(HitFill(S.Cr(), Path, TFillRule::NonZero, 5, 5));
    EXPECT_FALSE(HitFill(S.Cr(), Path, TFillRule::NonZero, 15, 5));
    EXPECT_TRUE(HitStroke(S.Cr(), Path, Pen(1), 10.2, 5));
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    cairo_path_extents(S.Cr(), &X1, &Y1, &X2, &Y2);
    EXPECT_DOUBLE_EQ(X1, 1);
    EXPECT_DOUBLE_EQ(X2, 3);
}

TEST(SVGPaintHit, DashGapsAreNotHit)
{
    TTestSurface S(10, 10);
    Gfx::TZVPathData Path;
    SetLine(Path, 0, 10, 100, 10);
    TStroke P = Pen(4);
    P.DashArray = {10, 10};
    EXPECT_TRUE(HitStroke(S.Cr(), Path, P, 5, 10));
    EXPECT_FALSE(HitStroke(S.Cr(), Path, P, 15, 10));
}

TEST(SVGPaintMatrix, RowVectorMatrixMapsPointsAsCairoDoes)
{
    const Gfx::TMatrix M{2, 0.5f, 0, -1, 3, 0, 10, 20, 1};
    // A point is multiplied from the left, so x becomes 4 * m11 + 5 * m21 + m31 = 13 and y becomes
    // 4 * m12 + 5 * m22 + m32 = 37. m12 and m21 differ, so a conversion that swapped them would
    // show.
    const cairo_matrix_t C = ToCairoMatrix(M);
    double X = 4;
    double Y = 5;
    cairo_matrix_transform_point(&C, &X, &Y);
    EXPECT_DOUBLE_EQ(X, 4 * 2 + 5 * -1 + 10);
    EXPECT_DOUBLE_EQ(Y, 4 * 0.5 + 5 * 3 + 20);
}
