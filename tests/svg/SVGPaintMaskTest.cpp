// A non-solid paint is composited through a coverage mask, and a linear gradient on an image
// with a rectangular clip is written into its pixels directly; what either paints must match
// cairo's own fill and stroke of the same shape with the same source, to within one level,
// whatever the context around it: matrices, groups, clips, what is already on the surface.

#include "platform/svg/SVGPaint.h"
#include "platform/svg/SVGPaintDetail.h"

#include "tests/svg/SVGPaintTestSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Svg::Paint;
using SVGPaintTesting::TTestSurface;

namespace {

constexpr int Side = 120;

struct TMaskCase {
    std::string Name;
    // Runs before the shape on both surfaces: matrix, clip, background, an open group.
    std::function<void(cairo_t*)> Prepare;
    // Runs after it: closes what Prepare opened.
    std::function<void(cairo_t*)> Finish;
    void (*Shape)(Gfx::TZVPathData&);
    TGradient Paint;
    bool Stroked = false;
    TStroke Pen;
    TFillRule Rule = TFillRule::NonZero;
};

void PrintTo(const TMaskCase& Case, std::ostream* Out) { *Out << Case.Name; }

// A hand: long, thin and pointed, the shape a value change turns.
void Hand(Gfx::TZVPathData& Path)
{
    Path.MoveTo({60, 56});
    Path.LineTo({110, 59});
    Path.LineTo({112, 60});
    Path.LineTo({110, 61});
    Path.LineTo({60, 64});
    Path.LineTo({20, 60});
    Path.ClosePath();
}

// A square with a square hole of the same direction: the hole shows only under even-odd.
void SquareWithHole(Gfx::TZVPathData& Path)
{
    for (const float Inset : {10.5f, 40.25f}) {
        Path.MoveTo({Inset, Inset});
        Path.LineTo({Side - Inset, Inset});
        Path.LineTo({Side - Inset, Side - Inset});
        Path.LineTo({Inset, Side - Inset});
        Path.ClosePath();
    }
}

// Units of about six hundred pixels, the scale under which the next two draw: its inverse lies
// halfway between two values of 16.16 fixed point, as far from both as it can.
constexpr double LargeScale = 65536 / 109.5;

// Nearly the whole surface in units of LargeScale.
void TinySquare(Gfx::TZVPathData& Path)
{
    Path.MoveTo({0.01f, 0.01f});
    Path.LineTo({0.19f, 0.02f});
    Path.LineTo({0.18f, 0.19f});
    Path.LineTo({0.02f, 0.18f});
    Path.ClosePath();
}

void Arc(Gfx::TZVPathData& Path)
{
    Path.MoveTo({15, 90});
    Path.CurveTo({15, 20}, {105, 20}, {105, 90});
}

void Rotate(cairo_t* Cr, double Degrees)
{
    cairo_translate(Cr, Side / 2.0, Side / 2.0);
    cairo_rotate(Cr, Degrees * M_PI / 180);
    cairo_translate(Cr, -Side / 2.0, -Side / 2.0);
}

void PaintBackground(cairo_t* Cr)
{
    cairo_save(Cr);
    cairo_set_source_rgba(Cr, 0.2, 0.6, 0.3, 0.7);
    cairo_rectangle(Cr, 0, 0, Side, Side / 2.0);
    cairo_fill(Cr);
    cairo_restore(Cr);
}

void Nothing(cairo_t*) {}

void CloseGroup(cairo_t* Cr)
{
    cairo_pop_group_to_source(Cr);
    cairo_paint_with_alpha(Cr, 0.8);
}

TStroke DashedPen()
{
    TStroke Pen;
    Pen.Width = 7;
    Pen.Cap = TLineCap::Round;
    Pen.Join = TLineJoin::Round;
    Pen.DashArray = {12, 5};
    Pen.DashOffset = 3;
    return Pen;
}

// Three stops, the middle one translucent, padded past both ends.
TGradient Ramp()
{
    TGradient G;
    G.Units = TGradientUnits::UserSpaceOnUse;
    G.X1 = 20;
    G.Y1 = 50;
    G.X2 = 100;
    G.Y2 = 70;
    G.Stops = {{0, 0xFFFF2000, 1}, {0.5f, 0xFF20C0FF, 0.6f}, {1, 0xFF0000A0, 1}};
    return G;
}

// A short vector whose stops leave room at both ends, so that a period runs from the last stop
// across into the next period's first.
TGradient Periodic(TSpreadMethod Spread)
{
    TGradient G = Ramp();
    G.X2 = 37;
    G.Y2 = 58;
    G.Spread = Spread;
    G.Stops = {{0.2f, 0xFFFFE000, 1}, {0.7f, 0x80008040, 1}};
    return G;
}

// A vector under a tenth of a unit long under LargeScale: the fixed-point matrix cairo hands the
// rasteriser moves its colours across the surface by several levels.
TGradient ShortRamp(TSpreadMethod Spread)
{
    TGradient G = Ramp();
    // Its space lies far from user space, as a drawing's often does, so that cairo moves the
    // matrix by whole pixels before it hands it on, and the point where it is exact with it.
    constexpr float Away = 700;
    G.X1 = 0.06f - Away;
    G.Y1 = 0.06f;
    G.X2 = 0.139f - Away;
    G.Y2 = 0.072f;
    G.Transform.m31 = Away;
    G.Spread = Spread;
    return G;
}

// Two stops inside the vector, padded past both: the hands' kind of ramp.
TGradient TwoStops()
{
    TGradient G = Ramp();
    G.Stops = {{0.2f, 0xFF000000, 0.9f}, {0.8f, 0xFF000000, 0}};
    return G;
}

// Red turns to blue at once halfway.
TGradient HardStop()
{
    TGradient G = Ramp();
    G.Stops = {{0, 0xFFFF0000, 1}, {0.5f, 0xFFFF0000, 1}, {0.5f, 0xFF0000FF, 1}, {1, 0xFF0000FF, 0.5f}};
    return G;
}

TGradient Radial()
{
    TGradient G = Ramp();
    G.Kind = TGradientKind::Radial;
    G.Cx = G.Fx = 60;
    G.Cy = G.Fy = 55;
    G.R = 45;
    return G;
}

// The focus away from the centre, the ramp reflected in rings six units apart.
TGradient FocalRings()
{
    TGradient G = Radial();
    G.Fx = 57;
    G.Fy = 57;
    G.R = 6;
    G.Spread = TSpreadMethod::Reflect;
    return G;
}

cairo_extend_t ExtendOf(TSpreadMethod Spread)
{
    const std::pair<TSpreadMethod, cairo_extend_t> Extends[] = {
        {TSpreadMethod::Pad, CAIRO_EXTEND_PAD}, {TSpreadMethod::Reflect, CAIRO_EXTEND_REFLECT},
        {TSpreadMethod::Repeat, CAIRO_EXTEND_REPEAT}};
    return std::find_if(std::begin(Extends), std::end(Extends), [Spread](const auto& E) { return E.first == Spread; })
        ->second;
}

// cairo's own drawing of the case, with the source made from the same numbers.
void DrawPlain(cairo_t* Cr, const TMaskCase& Case)
{
    const TGradient& G = Case.Paint;
    cairo_pattern_t* Pattern = G.Kind == TGradientKind::Linear
                                   ? cairo_pattern_create_linear(G.X1, G.Y1, G.X2, G.Y2)
                                   : cairo_pattern_create_radial(G.Fx, G.Fy, 0, G.Cx, G.Cy, G.R);
    for (const TGradientStop& Stop : G.Stops)
        cairo_pattern_add_color_stop_rgba(Pattern, Stop.Offset, Gdip::RedOf(Stop.Color) / 255.0,
                                          Gdip::GreenOf(Stop.Color) / 255.0, Gdip::BlueOf(Stop.Color) / 255.0,
                                          Gdip::AlphaOf(Stop.Color) / 255.0 * Stop.Opacity);
    cairo_pattern_set_extend(Pattern, ExtendOf(G.Spread));
    cairo_matrix_t UserToGradient = ToCairoMatrix(G.Transform);
    cairo_matrix_invert(&UserToGradient);
    cairo_pattern_set_matrix(Pattern, &UserToGradient);
    cairo_save(Cr);
    cairo_set_source(Cr, Pattern);
    cairo_pattern_destroy(Pattern);
    Gfx::TZVPathData Shape;
    Case.Shape(Shape);
    AppendPath(Cr, Shape);
    if (Case.Stroked) {
        const std::vector<double> Dashes(Case.Pen.DashArray.begin(), Case.Pen.DashArray.end());
        cairo_set_line_width(Cr, Case.Pen.Width);
        cairo_set_line_cap(Cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(Cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_dash(Cr, Dashes.data(), static_cast<int>(Dashes.size()), Case.Pen.DashOffset);
        cairo_stroke(Cr);
    } else {
        cairo_set_fill_rule(Cr, Case.Rule == TFillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill(Cr);
    }
    cairo_restore(Cr);
}

void DrawOurs(cairo_t* Cr, const TMaskCase& Case)
{
    TPaint Paint;
    Paint.Kind = TPaintKind::Gradient;
    Paint.Gradient = Case.Paint;
    const TPaint None;
    TStroke NoPen;
    NoPen.Width = 0;
    Gfx::TZVPathData Shape;
    Case.Shape(Shape);
    if (Case.Stroked)
        DrawPath(Cr, Shape, Case.Rule, None, Paint, Case.Pen);
    else
        DrawPath(Cr, Shape, Case.Rule, Paint, None, NoPen);
}

TMaskCase FillCase(std::string Name, std::function<void(cairo_t*)> Prepare, void (*Shape)(Gfx::TZVPathData&),
                   TGradient Paint = Ramp())
{
    return {std::move(Name), std::move(Prepare), Nothing, Shape, std::move(Paint), false, {}, TFillRule::NonZero};
}

std::vector<TMaskCase> Cases()
{
    std::vector<TMaskCase> All;
    All.push_back(FillCase("TurnedHandOverWhatIsThere", [](cairo_t* Cr) {
        PaintBackground(Cr);
        Rotate(Cr, 37);
    }, Hand));
    All.push_back(FillCase("RadialUnderScaleAndFractionalShift", [](cairo_t* Cr) {
        cairo_translate(Cr, 3.37, -2.61);
        cairo_scale(Cr, 0.93, 1.07);
    }, SquareWithHole, Radial()));
    TMaskCase EvenOdd = FillCase("EvenOddLeavesTheHole", Nothing, SquareWithHole);
    EvenOdd.Rule = TFillRule::EvenOdd;
    All.push_back(EvenOdd);
    TMaskCase InGroup = FillCase("InsideAnOpacityGroupAwayFromTheOrigin", [](cairo_t* Cr) {
        PaintBackground(Cr);
        cairo_rectangle(Cr, 17, 23, 80, 70);
        cairo_clip(Cr);
        cairo_push_group(Cr);
        Rotate(Cr, -58);
    }, Hand);
    InGroup.Finish = CloseGroup;
    All.push_back(InGroup);
    All.push_back(FillCase("CutByAClipOnWholePixels", [](cairo_t* Cr) {
        cairo_rectangle(Cr, 30, 0, 50, Side);
        cairo_clip(Cr);
        Rotate(Cr, 12);
    }, Hand));
    All.push_back(FillCase("ReachingPastTheSurface", [](cairo_t* Cr) {
        cairo_translate(Cr, -50, 30);
        Rotate(Cr, 10);
    }, Hand, Radial()));
    TMaskCase Dashed{"DashedRoundStrokeTurnedAndStretched", [](cairo_t* Cr) {
        PaintBackground(Cr);
        Rotate(Cr, 21);
        cairo_scale(Cr, 1.1, 0.8);
    }, Nothing, Arc, Radial(), true, DashedPen(), TFillRule::NonZero};
    All.push_back(Dashed);
    TMaskCase LinearDashed = Dashed;
    LinearDashed.Name = "LinearGradientOnADashedStroke";
    LinearDashed.Paint = Ramp();
    All.push_back(LinearDashed);
    All.push_back(FillCase("RepeatedAcrossATurnedSquare", [](cairo_t* Cr) { Rotate(Cr, 29); }, SquareWithHole,
                           Periodic(TSpreadMethod::Repeat)));
    All.push_back(FillCase("ReflectedOverWhatIsThere", [](cairo_t* Cr) {
        PaintBackground(Cr);
        Rotate(Cr, -71);
    }, SquareWithHole, Periodic(TSpreadMethod::Reflect)));
    All.push_back(FillCase("FocalRingsOverWhatIsThere", [](cairo_t* Cr) {
        PaintBackground(Cr);
        Rotate(Cr, 17);
    }, SquareWithHole, FocalRings()));
    const auto Large = [](cairo_t* Cr) { cairo_scale(Cr, LargeScale, LargeScale); };
    All.push_back(FillCase("ShortVectorUnderALargeScale", Large, TinySquare, ShortRamp(TSpreadMethod::Pad)));
    // Its ends differ, so the colour changes at once where each period starts.
    All.push_back(FillCase("ShortRepeatUnderALargeScale", Large, TinySquare, ShortRamp(TSpreadMethod::Repeat)));
    All.push_back(FillCase("TwoPaddedStopsOverATurnedHand", [](cairo_t* Cr) {
        PaintBackground(Cr);
        Rotate(Cr, 143);
    }, Hand, TwoStops()));
    All.push_back(FillCase("HardStopAcrossATurnedHand", [](cairo_t* Cr) { Rotate(Cr, 101); }, Hand, HardStop()));
    All.push_back(FillCase("ClipOffWholePixels", [](cairo_t* Cr) {
        cairo_rectangle(Cr, 30.5, 10.25, 50, 90);
        cairo_clip(Cr);
        Rotate(Cr, 45);
    }, SquareWithHole));
    return All;
}

// Each case once on an image as it comes, where a linear gradient is written into the pixels
// directly, and once inside a group without alpha, where it goes through cairo's own
// compositing as every other non-solid paint does.
class SVGPaintMask : public ::testing::TestWithParam<std::tuple<TMaskCase, bool>> {};

TEST_P(SVGPaintMask, PaintsWhatCairoPaintsWithinOneLevel)
{
    const auto& [Case, InOpaqueGroup] = GetParam();
    TTestSurface Ours(Side, Side), Plain(Side, Side);
    for (auto [Surface, Draw] : {std::pair{&Ours, &DrawOurs}, {&Plain, &DrawPlain}}) {
        cairo_save(Surface->Cr());
        if (InOpaqueGroup)
            cairo_push_group_with_content(Surface->Cr(), CAIRO_CONTENT_COLOR);
        Case.Prepare(Surface->Cr());
        Draw(Surface->Cr(), Case);
        Case.Finish(Surface->Cr());
        if (InOpaqueGroup) {
            cairo_pop_group_to_source(Surface->Cr());
            cairo_paint(Surface->Cr());
        }
        cairo_restore(Surface->Cr());
        ASSERT_EQ(cairo_status(Surface->Cr()), CAIRO_STATUS_SUCCESS);
    }
    EXPECT_GT(Plain.Ink().Count, 100) << "the case must draw something to compare";
    EXPECT_EQ(Ours.DifferentPixels(Plain, 1), 0);
    if (HasFailure()) {
        const std::string Name = "mask-" + Case.Name + (InOpaqueGroup ? "-in-opaque-group" : "");
        Ours.Save(Name + "-ours.png");
        Plain.Save(Name + "-plain.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SVGPaintMask, ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<TMaskCase, bool>>& Info) {
                             return std::get<0>(Info.param).Name + (std::get<1>(Info.param) ? "InOpaqueGroup" : "");
                         });

} // namespace

namespace {

struct TSuddenCase {
    std::string Name;
    cairo_extend_t Extend;
    std::vector<std::pair<double, uint32_t>> Stops; // offset, 0xRRGGBB
    bool AtOnce;
};

void PrintTo(const TSuddenCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SVGPaintSuddenChange : public ::testing::TestWithParam<TSuddenCase> {};

// A pixel on an edge where one colour turns into another may take either; cairo's own fill
// decides it, so such gradients keep it.
TEST_P(SVGPaintSuddenChange, IsFoundInTheStopsAndAtTheWrap)
{
    const TSuddenCase& Case = GetParam();
    cairo_pattern_t* Pattern = cairo_pattern_create_linear(0, 0, 10, 0);
    for (const auto& [Offset, Rgb] : Case.Stops)
        cairo_pattern_add_color_stop_rgb(Pattern, Offset, (Rgb >> 16) / 255.0, ((Rgb >> 8) & 0xFF) / 255.0,
                                         (Rgb & 0xFF) / 255.0);
    cairo_pattern_set_extend(Pattern, Case.Extend);
    EXPECT_EQ(Svg::Paint::Detail::ChangesAtOnce(Pattern), Case.AtOnce);
    cairo_pattern_destroy(Pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Gradients, SVGPaintSuddenChange,
    ::testing::Values(TSuddenCase{"SmoothRamp", CAIRO_EXTEND_PAD, {{0, 0xFF0000}, {1, 0x0000FF}}, false},
                      TSuddenCase{"TwoStopsAtOneOffset", CAIRO_EXTEND_PAD,
                                  {{0, 0xFF0000}, {0.5, 0xFF0000}, {0.5, 0x0000FF}, {1, 0x0000FF}}, true},
                      TSuddenCase{"TwoStopsAtOneOffsetInOneColour", CAIRO_EXTEND_PAD,
                                  {{0, 0xFF0000}, {0.5, 0x00FF00}, {0.5, 0x00FF00}, {1, 0x0000FF}}, false},
                      TSuddenCase{"RepeatWhoseEndsDiffer", CAIRO_EXTEND_REPEAT, {{0, 0xFF0000}, {1, 0x0000FF}}, true},
                      TSuddenCase{"RepeatWhoseEndsMeet", CAIRO_EXTEND_REPEAT,
                                  {{0, 0xFF0000}, {0.5, 0x0000FF}, {1, 0xFF0000}}, false},
                      TSuddenCase{"RepeatThatBlendsAcrossTheWrap", CAIRO_EXTEND_REPEAT,
                                  {{0.2, 0xFF0000}, {0.7, 0x0000FF}}, false},
                      TSuddenCase{"Reflect", CAIRO_EXTEND_REFLECT, {{0, 0xFF0000}, {1, 0x0000FF}}, false}),
    [](const ::testing::TestParamInfo<TSuddenCase>& Info) { return Info.param.Name; });

} // namespace
