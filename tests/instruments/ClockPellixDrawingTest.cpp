// What the wall clock's code relies on in its drawing: ids with their kinds and places, the
// painting order around the moving hands, the stops the setters write, the colours read as
// defaults, the pivot and the hands' rest pose.

#include "ClockTestSupport.h"
#include "DrawingContractSupport.h"

#include "instruments/ClockPellixSVG.h"
#include "platform/rtl/RtlMath.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
namespace Ids = ZV::Dravik::ClockPellixSVG;
using ZV::Dravik::Testing::TContractId;
using ZV::Dravik::Testing::TElementKind;
using ZV::Dravik::Testing::TShapeKind;

// The centre of the decoration's square, where the dial, the knob and the hands' pivot lie.
const Gfx::TPointF DialCentre{215.167695f, 213.248451f};

// Loads the wall clock's drawing by its resource name and adds a way to measure where a hand
// points, which the rest pose is checked by.
class ClockPellixDrawing : public OwnDrawing {
protected:
    ClockPellixDrawing() : OwnDrawing(Ids::ResourceName) {}

    // The point of a hand's needle farthest from the pivot: its tip.
    Gfx::TPointF Tip(std::string_view Needle)
    {
        // Starts at the pivot, at distance zero, so the first point away from it takes over; a
        // path without points would give the pivot itself. Among equally distant points the first
        // one stays.
        Gfx::TPointF Far = DialCentre;
        auto Distance = [](const Gfx::TPointF& P) { return std::hypot(P.X - DialCentre.X, P.Y - DialCentre.Y); };
        // The path's points are taken as they are written, with no transform applied. That gives
        // the place in the drawing only while the hand's group has an identity matrix, which the
        // rest pose test requires.
        for (const Gfx::TPathPoint& P : E<Svg::TSVGPath>(Needle).Data().Points())
            if (Distance(P.Point) > Distance(Far))
                Far = P.Point;
        return Far;
    }
};

// The ids the clock looks up, with the kind it looks each up as.
const TContractId CodeLookups[] = {
    {Ids::Frame, TElementKind::Graphic},          {Ids::FrameShadow, TElementKind::Graphic},
    {Ids::FrameOuterBevel, TElementKind::Graphic}, {Ids::FrameTwoTone, TElementKind::Graphic},
    {Ids::FrameTop, TElementKind::Graphic},        {Ids::Frame4to9, TElementKind::Graphic},
    {Ids::Frame10to3, TElementKind::Graphic},      {Ids::FrameInnerBevel, TElementKind::Graphic},
    {Ids::Labels, TElementKind::Graphic},          {Ids::Labels10to3, TElementKind::Graphic},
    {Ids::Labels4to9, TElementKind::Graphic},      {Ids::Backface, TElementKind::Graphic},
    {Ids::BackfaceCircle, TElementKind::Graphic},  {Ids::Decoration, TElementKind::Path},
    {Ids::Glass, TElementKind::Graphic},           {Ids::BottomShine, TElementKind::Graphic},
    {Ids::TopRightShine, TElementKind::Graphic},   {Ids::ClockHands, TElementKind::Graphic},
    {Ids::SecondHand, TElementKind::Graphic},      {Ids::SecondHandShadow, TElementKind::Graphic},
    {Ids::SecondHandNeedle, TElementKind::Graphic}, {Ids::MinuteHand, TElementKind::Graphic},
    {Ids::MinuteHandShadow, TElementKind::Graphic}, {Ids::MinuteHandNeedle, TElementKind::Graphic},
    {Ids::HourHand, TElementKind::Graphic},        {Ids::HourHandShadow, TElementKind::Graphic},
    {Ids::HourHandNeedle, TElementKind::Graphic},  {Ids::Knob, TElementKind::Graphic},
    {Ids::FrameShadowGradient, TElementKind::Gradient}, {Ids::BevelGradient, TElementKind::Gradient},
    {Ids::Frame4to9Gradient, TElementKind::Gradient}, {Ids::Frame10to3Gradient, TElementKind::Gradient},
    {Ids::DarkLabelsGradient, TElementKind::Gradient}, {Ids::LightLabelsGradient, TElementKind::Gradient},
    {Ids::BackfaceGradient, TElementKind::Gradient}, {Ids::GlassBottomGradient, TElementKind::Gradient},
    {Ids::GlassTopRightGradient, TElementKind::Gradient}, {Ids::SecondHandGradient, TElementKind::Gradient},
    {Ids::MinuteHandGradient, TElementKind::Gradient}, {Ids::HourHandGradient, TElementKind::Gradient},
    {Ids::KnobGradient, TElementKind::Gradient},
};

// The kind matters as well as the id: the decoration must be a path, not just any graphic element,
// while gradients may be linear or radial here. The next test pins the exact class.
TEST_F(ClockPellixDrawing, EveryIdTheClockLooksUpIsThereWithItsKind)
{
    ZV::Dravik::Testing::ExpectContractIds(D.IdTable(), CodeLookups);
}

// The parent given is the direct one. The decoration has an empty entry although it lies inside
// the backface, because a group without an id stands between the two; the decoration box test
// checks that group.
TEST_F(ClockPellixDrawing, EveryElementIsOfItsClassInItsPlace)
{
    ExpectShapes({
        {Ids::Frame, TShapeKind::Group, ""},
        {Ids::FrameShadow, TShapeKind::Path, Ids::Frame},
        {Ids::FrameOuterBevel, TShapeKind::Path, Ids::Frame},
        {Ids::FrameTwoTone, TShapeKind::Group, Ids::Frame},
        {Ids::FrameTop, TShapeKind::Path, Ids::FrameTwoTone},
        {Ids::Frame4to9, TShapeKind::Path, Ids::FrameTwoTone},
        {Ids::Frame10to3, TShapeKind::Path, Ids::FrameTwoTone},
        {Ids::FrameInnerBevel, TShapeKind::Path, Ids::Frame},
        {Ids::Labels, TShapeKind::Group, Ids::Frame},
        {Ids::Labels10to3, TShapeKind::Path, Ids::Labels},
        {Ids::Labels4to9, TShapeKind::Path, Ids::Labels},
        {Ids::Backface, TShapeKind::Group, ""},
        {Ids::BackfaceCircle, TShapeKind::Path, Ids::Backface},
        {Ids::Decoration, TShapeKind::Path, ""},
        {Ids::Glass, TShapeKind::Group, Ids::Backface},
        {Ids::BottomShine, TShapeKind::Path, Ids::Glass},
        {Ids::TopRightShine, TShapeKind::Path, Ids::Glass},
        {Ids::ClockHands, TShapeKind::Group, ""},
        {Ids::SecondHand, TShapeKind::Group, Ids::ClockHands},
        {Ids::SecondHandShadow, TShapeKind::Path, Ids::SecondHand},
        {Ids::SecondHandNeedle, TShapeKind::Path, Ids::SecondHand},
        {Ids::MinuteHand, TShapeKind::Group, Ids::ClockHands},
        {Ids::MinuteHandShadow, TShapeKind::Path, Ids::MinuteHand},
        {Ids::MinuteHandNeedle, TShapeKind::Path, Ids::MinuteHand},
        {Ids::HourHand, TShapeKind::Group, Ids::ClockHands},
        {Ids::HourHandShadow, TShapeKind::Path, Ids::HourHand},
        {Ids::HourHandNeedle, TShapeKind::Path, Ids::HourHand},
        {Ids::Knob, TShapeKind::Path, ""},
        {Ids::BevelGradient, TShapeKind::LinearGradient, ""},
        {Ids::Frame10to3Gradient, TShapeKind::LinearGradient, ""},
        {Ids::DarkLabelsGradient, TShapeKind::LinearGradient, ""},
        {Ids::LightLabelsGradient, TShapeKind::LinearGradient, ""},
        {Ids::SecondHandGradient, TShapeKind::LinearGradient, ""},
        {Ids::MinuteHandGradient, TShapeKind::LinearGradient, ""},
        {Ids::HourHandGradient, TShapeKind::LinearGradient, ""},
        {Ids::FrameShadowGradient, TShapeKind::RadialGradient, ""},
        {Ids::Frame4to9Gradient, TShapeKind::RadialGradient, ""},
        {Ids::BackfaceGradient, TShapeKind::RadialGradient, ""},
        {Ids::GlassBottomGradient, TShapeKind::RadialGradient, ""},
        {Ids::GlassTopRightGradient, TShapeKind::RadialGradient, ""},
        {Ids::KnobGradient, TShapeKind::RadialGradient, ""},
    });
}

TEST_F(ClockPellixDrawing, SizeViewBoxAndAlignment)
{
    EXPECT_FLOAT_EQ(D.GetWidth(), 696);
    EXPECT_FLOAT_EQ(D.GetHeight(), 644);
    // Centred alignment is what places the view box in the middle of a control with other
    // proportions, instead of against one of its edges.
    EXPECT_EQ(D.ViewBoxAspectRatio().Align(), Svg::TSVGAlign::XMidYMid);
    // The 410 by 416 view box, widened about its middle to the wider viewport.
    const Gfx::TRectF B = D.GetBounds();
    // The height decides the scale: 644 / 416 = 1.548 is less than 696 / 410 = 1.698. The width
    // then spans 696 / 1.548 = 449.6 units, from about -19.8 to 429.8 around 205, while the height
    // stays at exactly 416.
    EXPECT_NEAR(B.Top, 0, 1e-3);
    EXPECT_NEAR(B.Bottom, 416, 1e-3);
    EXPECT_NEAR((B.Left + B.Right) / 2, 205, 1e-3);
}

TEST_F(ClockPellixDrawing, ElementsStandInTheOrderThatPutsTheHandsBetweenTheLayers)
{
    // Later children are painted over earlier ones, so the knob covers the place where the hands
    // meet. What precedes the hands and what follows them can be painted apart from them.
    EXPECT_EQ(DrawnChildren(D), (std::vector<std::string>{"Frame", "Backface", "ClockHands", "Knob"}));
    EXPECT_EQ(DrawnChildren(E(Ids::Frame)), (std::vector<std::string>{"FrameShadow", "FrameOuterBevel", "FrameTwoTone",
                                                                       "FrameInnerBevel", "Labels"}));
    EXPECT_EQ(DrawnChildren(E(Ids::FrameTwoTone)), (std::vector<std::string>{"FrameTop", "Frame4to9", "Frame10to3"}));
    EXPECT_EQ(DrawnChildren(E(Ids::Labels)), (std::vector<std::string>{"Labels10to3", "Labels4to9"}));
    // The nameless child is the group that holds the decoration. It stands above the dial's circle
    // and below the glass, so the shine falls on the decoration too.
    EXPECT_EQ(DrawnChildren(E(Ids::Backface)), (std::vector<std::string>{"BackfaceCircle", "", "Glass"}));
    EXPECT_EQ(DrawnChildren(E(Ids::Glass)), (std::vector<std::string>{"BottomShine", "TopRightShine"}));
    // The second hand is the lowest of the three and the hour hand the topmost, contrary to what
    // one may expect of a clock.
    EXPECT_EQ(DrawnChildren(E(Ids::ClockHands)), (std::vector<std::string>{"SecondHand", "MinuteHand", "HourHand"}));
    // In each hand the shadow comes first, so that the needle is painted over it.
    for (const char* Hand : {"SecondHand", "MinuteHand", "HourHand"})
        EXPECT_EQ(DrawnChildren(E(Hand)),
                  (std::vector<std::string>{std::string(Hand) + "Shadow", std::string(Hand) + "Needle"}));
}

TEST_F(ClockPellixDrawing, TheDecorationBoxMapsOntoTheDialCentre)
{
    auto& Holder = dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Decoration).Parent());
    // The decoration's parent is a group without an id that carries the placing matrix; the path
    // itself can be replaced while its box stays where it is.
    EXPECT_EQ(Holder.Parent(), &E(Ids::Backface));
    const Gfx::TMatrix& M = Holder.Matrix();
    EXPECT_FLOAT_EQ(M.m11, 2.8732526f);
    EXPECT_FLOAT_EQ(M.m22, 2.8732526f);
    EXPECT_FLOAT_EQ(M.m31, 71.505065f);
    EXPECT_FLOAT_EQ(M.m32, 69.585821f);
    // The middle of the 100 unit box: 50 * 2.8732526 + 71.505065 = 215.1677 across and 50 *
    // 2.8732526 + 69.585821 = 213.2485 down, the same point that the hands turn about.
    const Gfx::TPointF Middle = Gfx::ZVTransformPoint({50, 50}, M);
    EXPECT_NEAR(Middle.X, DialCentre.X, 1e-3);
    EXPECT_NEAR(Middle.Y, DialCentre.Y, 1e-3);
}

// Each stop is a colour with its opacity. Whole lists are compared, so the number and order of the
// stops are fixed along with their values. A stop with opacity 0 keeps its colour, which matters
// to code that writes one of the two and leaves the other.
TEST_F(ClockPellixDrawing, StopsOfEveryGradientTheClockWritesOrReads)
{
    constexpr Gdip::TZVGPColor White = 0xFFFFFFFF, Black = 0xFF000000;
    struct TCase {
        std::string_view Gradient;
        std::vector<TStop> Stops;
    };
    for (const TCase& C : {
             TCase{Ids::Frame10to3Gradient, {{0xFFF7F7F7, 1}, {0xFFE1E1E1, 1}}},
             TCase{Ids::Frame4to9Gradient, {{0xFF9B9B9B, 1}, {0xFF454545, 1}}},
             TCase{Ids::BevelGradient, {{0xFF565656, 1}, {White, 1}}},
             TCase{Ids::BackfaceGradient, {{0xFF266080, 1}, {0xFF112D3C, 1}}},
             TCase{Ids::GlassBottomGradient, {{0xFF30A9EC, 1}, {0xFF0A4C71, 0}}},
             TCase{Ids::GlassTopRightGradient, {{White, 1}, {White, 0.565f}, {White, 0}}},
             TCase{Ids::FrameShadowGradient, {{Black, 1}, {Black, 1}, {Black, 0}}},
             TCase{Ids::KnobGradient, {{0xFFF7F7F7, 1}, {0xFFC2C2C2, 1}}},
             TCase{Ids::LightLabelsGradient, {{0xFFD0D0D0, 1}, {White, 1}}},
             TCase{Ids::DarkLabelsGradient, {{Black, 1}, {0xFF616161, 1}}},
             TCase{Ids::SecondHandGradient, {{0xFF3CA1F6, 1}, {0xFF207DCC, 1}}},
             TCase{Ids::MinuteHandGradient, {{0xFFF5F5F5, 1}, {0xFFE5E5E5, 1}}},
             TCase{Ids::HourHandGradient, {{0xFFF5F5F5, 1}, {0xFFE5E5E5, 1}}},
         })
        EXPECT_EQ(Stops(C.Gradient), C.Stops) << C.Gradient;
}

// An element is filled either directly by the gradient with the stops or by a positioned one that
// refers to it. Both bevels refer to the same gradient, so new stops there change the outer and
// the inner bevel together.
TEST_F(ClockPellixDrawing, ElementsPaintTheGradientsTheClockSwitchesThemTo)
{
    struct TCase {
        std::string_view Element;
        std::string_view Gradient;
        // Filled in the drawing by a gradient of its own that takes the stops of Gradient.
        bool Positioned;
    };
    for (const TCase& C : {TCase{Ids::BackfaceCircle, Ids::BackfaceGradient, false},
                           TCase{Ids::Labels4to9, Ids::LightLabelsGradient, false},
                           TCase{Ids::Labels10to3, Ids::DarkLabelsGradient, false},
                           TCase{Ids::Knob, Ids::KnobGradient, false},
                           TCase{Ids::SecondHandNeedle, Ids::SecondHandGradient, false},
                           TCase{Ids::MinuteHandNeedle, Ids::MinuteHandGradient, true},
                           TCase{Ids::HourHandNeedle, Ids::HourHandGradient, true},
                           TCase{Ids::Frame10to3, Ids::Frame10to3Gradient, false},
                           TCase{Ids::Frame4to9, Ids::Frame4to9Gradient, false},
                           TCase{Ids::FrameOuterBevel, Ids::BevelGradient, true},
                           TCase{Ids::FrameInnerBevel, Ids::BevelGradient, true},
                           TCase{Ids::FrameShadow, Ids::FrameShadowGradient, false},
                           TCase{Ids::BottomShine, Ids::GlassBottomGradient, false},
                           TCase{Ids::TopRightShine, Ids::GlassTopRightGradient, false}}) {
        SCOPED_TRACE(std::string(C.Element));
        const Svg::TSVGBrush& Fill = E(C.Element).Fill();
        EXPECT_EQ(Fill.Kind(), Svg::TSVGPaintKind::Reference);
        // A positioned fill takes one more step: its own gradient is looked up by the fill's name,
        // and the reference of that gradient must be the one listed. Comparing the fill's name
        // directly would fail for the bevels and for the minute and hour needles.
        if (C.Positioned)
            EXPECT_EQ(E<Svg::TSVGCustomGradient>(Fill.URI()).Reference(), C.Gradient);
        else
            EXPECT_EQ(Fill.URI(), C.Gradient);
    }
    // The exception among the frame's parts: its top is filled with one plain colour and has no
    // gradient behind it.
    EXPECT_EQ(E(Ids::FrameTop).Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::FrameTop).Fill().Color(), 0xFFB1B1B1u) << "the flat frame";
}

TEST_F(ClockPellixDrawing, ColoursTheClockReadsAsItsDefaults)
{
    // Stroke colours are read from the elements after loading, so an edit to the drawing that
    // changes one of them changes a default of the clock too.
    EXPECT_EQ(E(Ids::Knob).Stroke().Color(), 0xFF9C9C9Cu);
    EXPECT_EQ(E(Ids::Knob).Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    for (std::string_view Black : {Ids::Labels10to3, Ids::SecondHandNeedle, Ids::MinuteHandNeedle, Ids::HourHandNeedle})
        EXPECT_EQ(E(Black).Stroke().Color(), 0xFF000000u) << Black;
    EXPECT_EQ(E(Ids::Decoration).Fill().Color(), 0xFF000000u);
    EXPECT_EQ(E(Ids::Decoration).Stroke().Color(), 0xFF000000u);
    // The hands' group paints nothing by itself; its fill serves as the colour that the three
    // shadows inherit.
    EXPECT_EQ(E(Ids::ClockHands).Fill().Color(), 0xFF000000u) << "the shadow colour of the white light";
}

TEST_F(ClockPellixDrawing, HandShadowsTakeTheFillOfTheHandsGroup)
{
    // Red differs from the black in the drawing, so a shadow that had a fill colour of its own
    // would show up below.
    E(Ids::ClockHands).Fill().SetColor(0xFFFF0000);
    for (std::string_view Shadow : {Ids::SecondHandShadow, Ids::MinuteHandShadow, Ids::HourHandShadow}) {
        SCOPED_TRACE(std::string(Shadow));
        const Gdip::TZVGPColor Fill = E(Shadow).Fill().Color();
        // The colour carries the opacity in its top byte, so the two are checked apart: the low
        // three bytes must be the group's red, and the top byte the shadow's own opacity, 0.166 *
        // 255 = 42.3, cut to 42.
        EXPECT_EQ(Fill & 0x00FFFFFF, 0x00FF0000u) << "no colour of their own";
        EXPECT_EQ(Fill >> 24, 42u) << "fill opacity 0.166";
    }
}

TEST_F(ClockPellixDrawing, TheKnobCentresOnTheDialAndTheHandsRestInTheirPose)
{
    // With an identity matrix the knob's own coordinates are those of the dial, so the centre of
    // its bounds can serve as the pivot.
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Ids::Knob).Matrix()));
    const Gfx::TPointF Pivot = Gfx::ZVCenterPoint(E(Ids::Knob).GetTransformedBounds(Gfx::ZVIdentityMatrix()));
    EXPECT_NEAR(Pivot.X, DialCentre.X, 1e-3);
    EXPECT_NEAR(Pivot.Y, DialCentre.Y, 1e-3);
    struct TCase {
        std::string_view Hand, Needle;
        double Rest;
    };
    // Degrees clockwise from 12 o'clock. The pose is no time of day: the hour hand at 225 stands
    // at half past seven, while the minute hand at 105 stands at 17.5 minutes. A turn has to start
    // from these angles: to point the hour hand to 90, it must be turned by 90 - 225 = -135
    // degrees.
    for (const TCase& C : {TCase{Ids::HourHand, Ids::HourHandNeedle, 225}, TCase{Ids::MinuteHand, Ids::MinuteHandNeedle, 105},
                           TCase{Ids::SecondHand, Ids::SecondHandNeedle, 330}}) {
        SCOPED_TRACE(std::string(C.Hand));
        EXPECT_TRUE(Gfx::IsIdentityMatrix(E(C.Hand).Matrix())) << "a turn replaces the group's transform";
        // The qualified call is needed because the new variable hides the fixture's method of the
        // same name within its own initialiser.
        const Gfx::TPointF Tip = this->Tip(C.Needle);
        EXPECT_NEAR(HeadingError(Heading(DialCentre, Tip), C.Rest), 0, 0.5);
        // Bounds the length of each needle as well as its direction; the layer test further down
        // looks for empty space 170 units out on the strength of it.
        EXPECT_LT(std::hypot(Tip.X - DialCentre.X, Tip.Y - DialCentre.Y), 144) << "within the dial";
    }
}

// Paints the drawing in three parts, split at the hands' group, each on its own bitmap. Single
// pixels then show which part painted what: an alpha of 0 means that the part left the place
// untouched.
TEST_F(ClockPellixDrawing, TheHandsAreDrawnAloneBetweenTheTwoCachedLayers)
{
    // The target has the size of the view box, so a unit of the drawing comes out as one pixel and
    // the distances below can be read as pixels.
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, 410, 416);
    const Gfx::TMatrix Fit = D.FitToRect(R);
    // Each call paints on a new bitmap, so nothing of one part can show in another. The bitmap
    // lives on the heap and is returned by pointer, so it still exists when the canvas is
    // destroyed at the end of the lambda.
    auto Render = [&](const std::function<void(Gdip::TZVGPCanvas&)>& Paint) {
        auto B = std::make_unique<Gdip::TZVGPBitmap>(410, 416);
        Gdip::TZVGPCanvas C(*B);
        Paint(C);
        return B;
    };
    // The point is taken by value because it is moved from the drawing's units to pixels in place,
    // by the same matrix the parts were painted with.
    auto PixelOf = [&](const Gdip::TZVGPBitmap& B, Gfx::TPointF P) {
        P = Gfx::ZVTransformPoint(P, Fit);
        return B.Pixel(Rtl::RoundToInt32(P.X), Rtl::RoundToInt32(P.Y));
    };
    Svg::TSVGGraphicElement& Hands = E(Ids::ClockHands);
    // All three calls get the same element, matrix and rectangle; with different ones the parts
    // would not fit together when laid over one another.
    const auto Before = Render([&](auto& C) { D.DrawElementsBefore(&Hands, Fit, C, R); });
    const auto Live = Render([&](auto& C) { D.DrawElement(&Hands, Fit, C, R); });
    const auto After = Render([&](auto& C) { D.DrawElementsAfter(&Hands, Fit, C, R); });
    // Along the hour hand at rest, 60 units out to the lower left.
    const Gfx::TPointF OnHand{DialCentre.X - 60 * std::sqrt(0.5f), DialCentre.Y + 60 * std::sqrt(0.5f)};
    // The same point is looked up in all three parts. It lies 42.4 units left of the pivot and
    // 42.4 below it, which is 225 degrees, the hour hand's rest angle; here the hand's light grey
    // must be absent.
    EXPECT_FALSE(ColorNear(PixelOf(*Before, OnHand), 0xFFF5F5F5, 60)) << "the blue dial under the hand";
    EXPECT_TRUE(ColorNear(PixelOf(*Live, OnHand), 0xFFF0F0F0, 30)) << "the hour hand";
    // Due left of the pivot and 170 units out, farther than the needles reach, so any paint here
    // would come from the dial or the frame.
    EXPECT_EQ(PixelOf(*Live, {DialCentre.X - 170, DialCentre.Y}) >> 24, 0u) << "nothing but hands in the live layer";
    // The dark half of the frame, between 8 and 9 o'clock near its rim.
    EXPECT_TRUE(ColorNear(PixelOf(*Before, {DialCentre.X - 172, DialCentre.Y + 62.6f}), 0xFF505050, 30)) << "the frame";
    // The knob is small enough to leave this point free, so the part after the hands must not hide
    // them here.
    EXPECT_EQ(PixelOf(*After, OnHand) >> 24, 0u);
    EXPECT_TRUE(ColorNear(PixelOf(*After, DialCentre), 0xFFE0E0E0, 40)) << "the knob covers the hub";
}

TEST_F(ClockPellixDrawing, LooksAsTheReferenceRendererDrawsIt)
{
    // Half of the drawing's own 696 by 644, so the proportions are kept and no margin enters the
    // comparison.
    EXPECT_GE(ShareAlikeWithReference(348, 322), 0.99);
}

} // namespace
