// The wall clock: hands turned from their rest pose, the colour setters' derived stops, flat
// paint, outlines, light, parts and design, and what it streams.

#include "ClockTestSupport.h"

#include "instruments/ClockPellixSVG.h"
#include "instruments/ZV.Dravik.Clocks.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/RtlMath.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using PixelChecks::Hex;
namespace Ids = ClockPellixSVG;
using TPart = TZVClock::TPart;
using TParts = TZVClock::TParts;

// Drives a TZVClock through its setters and checks what follows in the SVG elements behind it, in
// the pixels it paints and in the form text it writes. The WallClock fixture puts the clock on a
// form at one pixel per drawing unit, so a bearing and a radius around this centre lead to a
// pixel. Tests that count repaints call Settle first, which paints and takes a new baseline, then
// change a property and read NewRepaints. The last two tests need no form and create their clocks
// without an owner.
const Gfx::TPointF DialCentre{215.167695f, 213.248451f};

// The clock at the drawing's own scale: its 416 units high view box fills the 416 pixels.
class WallClock : public ClockOnForm<TZVClock> {
protected:
    // The height sets the scale, and FitToRect places the drawing within the wider 450 pixels, so
    // positions have to go through OnForm rather than be used as pixels directly.
    WallClock() : ClockOnForm(450, 416) {}

    // Where a point of the drawing is painted.
    Gfx::TPointF OnForm(const Gfx::TPointF& P) { return Gfx::ZVTransformPoint(P, Clock->SVG().FitToRect(Clock->GetDrawRect())); }
    // Reads the pixel at a bearing in degrees clockwise from 12 o'clock and a radius in drawing
    // units. Bearing 90 with radius 60 is the drawing point (275.17, 213.25), which OnForm then
    // maps to the form.
    TZVGPColor PixelAt(const Gdip::TZVGPBitmap& Picture, double Angle, double Radius)
    {
        // The sine goes to X and the cosine is subtracted from Y because the bearing starts at the
        // top and Y grows downwards.
        const double A = Angle * std::numbers::pi / 180;
        const Gfx::TPointF P = OnForm({static_cast<float>(DialCentre.X + Radius * std::sin(A)),
                                       static_cast<float>(DialCentre.Y - Radius * std::cos(A))});
        return Picture.Pixel(Rtl::RoundToInt32(P.X), Rtl::RoundToInt32(P.Y));
    }

    // Returns the stop colours in the order of the gradient's items, so tests may index them. A
    // missing gradient throws from E, and an item that is no gradient stop throws std::bad_cast
    // from the reference cast. Stop opacity is a separate value and does not show up here.
    std::vector<TZVGPColor> StopColors(std::string_view Gradient)
    {
        std::vector<TZVGPColor> Colors;
        for (Svg::TSVGElement* Stop : E<Svg::TSVGCustomGradient>(Gradient).Items())
            Colors.push_back(dynamic_cast<Svg::TSVGGradientStop&>(*Stop).GetStopBrush().Color());
        return Colors;
    }

    // Gives the turn within 0 to 360 from the linear part of the matrix alone. A hand turned about
    // the wrong point would pass this, so the pivot needs its own check.
    double TurnOfHand(std::string_view Hand) { return TurnOf(E(Hand).Matrix()); }
};

TEST_F(WallClock, StartsWithEveryPartAtTheCurrentTimeAndTheDrawingsColours)
{
    // Eleven parts with one bit each make 2^11 - 1 = 2047.
    EXPECT_EQ(Clock->Parts().Mask(), 2047u);
    // A TDateTime counts days, so 1.0 / 24 allows one hour between the clock's creation and this
    // check.
    EXPECT_LT(std::abs(Clock->Time() - Rtl::Now()), 1.0 / 24);
    // The three hands move as one group, which is why a new time can leave the rest of the drawing
    // in its cached layers.
    EXPECT_EQ(Clock->ActiveSVGElement(), &E(Ids::ClockHands));
    EXPECT_EQ(Clock->FrameColor(), 0xFFF7F7F7u);
    EXPECT_EQ(Clock->BackfaceColor(), 0xFF266080u);
    EXPECT_EQ(Clock->KnobFillColor(), 0xFFF7F7F7u);
    EXPECT_EQ(Clock->KnobStrokeColor(), 0xFF9C9C9Cu);
    EXPECT_EQ(Clock->LabelsFillColor(), 0xFF000000u);
    EXPECT_EQ(Clock->LabelsStrokeColor(), 0xFF000000u);
    EXPECT_EQ(Clock->SecondHandFillColor(), 0xFF3CA1F6u);
    EXPECT_EQ(Clock->SecondHandStrokeColor(), 0xFF000000u);
    EXPECT_EQ(Clock->MinuteHandFillColor(), 0xFFF5F5F5u);
    EXPECT_EQ(Clock->MinuteHandStrokeColor(), 0xFF000000u);
    EXPECT_EQ(Clock->HourHandFillColor(), 0xFFF5F5F5u);
    EXPECT_EQ(Clock->HourHandStrokeColor(), 0xFF000000u);
    EXPECT_EQ(Clock->DecorationFillColor(), 0xFF000000u);
    EXPECT_EQ(Clock->DecorationStrokeColor(), 0xFF000000u);
}

// The angles are turns away from the pose in which each hand is drawn, not the headings the hands
// end up with. They may be negative, since HeadingError compares them modulo 360.
struct TTurnCase {
    const char* Name;
    Rtl::TDateTime Time;
    double Hour, Minute, Second;
};

// The turn is the wanted heading less the heading the hand is drawn at, which the midnight row
// gives as 225 for the hour hand, 105 for the minute hand and 330 for the second hand. At 15:45:30
// the hour hand heads for 3 * 30 + 45 / 2 = 112.5 and turns by -112.5. The minute hand heads for
// 45 * 6 + 30 / 10 = 273 and turns by 168. The second hand heads for 180 and turns by 210.
TEST_F(WallClock, EachHandTurnsFromItsRestPoseAboutTheKnob)
{
    for (const TTurnCase& C : {
             // The hour hand follows the minutes but not the seconds: 30 seconds would add a
             // quarter of a degree, far beyond the 1e-3 tolerance. The second hand moves in whole
             // seconds, as 900 ms more would otherwise turn it by another 5.4 degrees.
             TTurnCase{"00:00:00", Rtl::EncodeDate(2024, 1, 1), -225, -105, 30},
             TTurnCase{"15:45:30", Rtl::EncodeTime(15, 45, 30, 0), -112.5, 168, 210},
             TTurnCase{"03:30:15", Rtl::EncodeTime(3, 30, 15, 0), -120, 76.5, 120},
             TTurnCase{"noon: no AM or PM", 0.5, -225, -105, 30},
             TTurnCase{"milliseconds ignored", Rtl::EncodeTime(15, 45, 30, 900), -112.5, 168, 210},
         }) {
        SCOPED_TRACE(C.Name);
        Clock->SetTime(C.Time);
        EXPECT_NEAR(HeadingError(TurnOfHand(Ids::HourHand), C.Hour), 0, 1e-3);
        EXPECT_NEAR(HeadingError(TurnOfHand(Ids::MinuteHand), C.Minute), 0, 1e-3);
        EXPECT_NEAR(HeadingError(TurnOfHand(Ids::SecondHand), C.Second), 0, 1e-3);
        for (std::string_view Hand : {Ids::HourHand, Ids::MinuteHand, Ids::SecondHand}) {
            // A turn about the knob leaves the dial centre where it was, so the centre sent
            // through the matrix has to come back unchanged.
            const Gfx::TPointF Pivot = Gfx::ZVTransformPoint(DialCentre, E(Hand).Matrix());
            EXPECT_NEAR(Pivot.X, DialCentre.X, 1e-3) << Hand;
            EXPECT_NEAR(Pivot.Y, DialCentre.Y, 1e-3) << Hand;
        }
    }
}

// The clock starts at the current date and time while EncodeTime yields day zero, so the first
// SetTime is a real change and raises OnChange once. Setting the clock's own time again must raise
// nothing and request no repaint.
TEST_F(WallClock, TheSameTimeAgainChangesNothing)
{
    int Changes = 0;
    Clock->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    Clock->SetTime(Rtl::EncodeTime(10, 10, 30, 0));
    EXPECT_EQ(Changes, 1);
    Settle();
    Clock->SetTime(Clock->Time());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(NewRepaints(), 0);
}

// A refused time must leave no trace, so the stored time, the hand's matrix and the change count
// are all compared after each throw.
TEST_F(WallClock, ATimeThatNamesNoDateIsRefusedAndTheHandsStay)
{
    const Rtl::TDateTime Set = Rtl::EncodeTime(10, 10, 30, 0);
    Clock->SetTime(Set);
    const Gfx::TMatrix Hour = E(Ids::HourHand).Matrix();
    int Changes = 0;
    // The handler is attached only after the valid time was set, so the count expected at the end
    // is zero.
    Clock->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // The two finite values are far outside the range of dates, so testing for NaN and infinity
    // alone would not be enough to refuse them.
    for (double Bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        SCOPED_TRACE(Bad);
        EXPECT_THROW(Clock->SetTime(Bad), Rtl::EConvertError);
        EXPECT_EQ(Clock->Time(), Set);
        EXPECT_EQ(E(Ids::HourHand).Matrix(), Hour);
    }
    EXPECT_EQ(Changes, 0);
}

// The hands are painted over cached layers, so a new time may ask for a repaint but must not make
// the layers stale.
TEST_F(WallClock, ATimeChangeRepaintsOnlyTheHandsWhichPointWhereItSays)
{
    // The whole part of a TDateTime is the date, so adding 1 moves to the next day and leaves the
    // hands at midnight.
    Clock->SetTime(Rtl::EncodeTime(0, 0, 0, 0) + 1);
    Settle();
    const int32_t Rebuilds = Clock->BufferRebuildCount();
    Clock->SetTime(Rtl::EncodeTime(3, 0, 0, 0) + 1);
    EXPECT_FALSE(Clock->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    const auto Picture = Paint();
    // The count is compared after painting because a paint with stale layers is what would rebuild
    // them.
    EXPECT_EQ(Clock->BufferRebuildCount(), Rebuilds);
    EXPECT_TRUE(ColorNear(PixelAt(*Picture, 90, 60), 0xFFF0F0F0, 30)) << "the hour hand at three";
    EXPECT_TRUE(ColorNear(PixelAt(*Picture, 0, 110), 0xFFF0F0F0, 30)) << "the minute hand at twelve";
    // The hour hand covers bearing 90 now, so the same radius on the opposite side has to show the
    // dial. The wide tolerance of 80 demands a colour clearly unlike the hand's.
    EXPECT_FALSE(ColorNear(PixelAt(*Picture, 270, 60), 0xFFF0F0F0, 80)) << "the dial at nine";
}

// Pairs a setter call with one gradient it has to rewrite. A setter that feeds several gradients
// takes several rows.
struct TStopCase {
    const char* Name;
    std::function<void(TZVClock&)> Set;
    std::string_view Gradient;
    std::vector<TZVGPColor> Stops;
};

// The expected stops are worked out channel by channel. A hand's second stop is the fill less
// 0x28, held at zero: 20, 40 and 60 give 00, 18 and 38. The second hand's first stop is one and a
// half times the fill, held at FF: 3C, A1 and F6 give 5A, F2 and FF. The knob's second stop is
// half the fill, with ties going to the even number, so both 2.5 and 1.5 become 2. Alpha is
// carried over to the derived shades, except for the bevel's white stop.
TEST_F(WallClock, ColourSettersWriteTheirDerivedShadesIntoTheStops)
{
    const std::vector<TStopCase> Cases{
        {"frame 808080", [](TZVClock& C) { C.SetFrameColor(0xFF808080); }, Ids::Frame10to3Gradient, {0xFF808080, 0xFF717171}},
        {"frame 808080", [](TZVClock& C) { C.SetFrameColor(0xFF808080); }, Ids::Frame4to9Gradient, {0xFF4D4D4D, 0xFF232323}},
        {"frame 808080", [](TZVClock& C) { C.SetFrameColor(0xFF808080); }, Ids::BevelGradient, {0xFF2B2B2B, 0xFFFFFFFF}},
        {"knob 050505: 2.5 rounds to 2", [](TZVClock& C) { C.SetKnobFillColor(0xFF050505); }, Ids::KnobGradient,
         {0xFF050505, 0xFF020202}},
        {"knob 030303: 1.5 rounds to 2", [](TZVClock& C) { C.SetKnobFillColor(0xFF030303); }, Ids::KnobGradient,
         {0xFF030303, 0xFF020202}},
        {"hour hand 204060", [](TZVClock& C) { C.SetHourHandFillColor(0xFF204060); }, Ids::HourHandGradient,
         {0xFF204060, 0xFF001838}},
        {"minute hand 204060", [](TZVClock& C) { C.SetMinuteHandFillColor(0xFF204060); }, Ids::MinuteHandGradient,
         {0xFF204060, 0xFF001838}},
        {"second hand back to its default",
         [](TZVClock& C) {
             // The clock starts out with 3CA1F6, so going through black first makes the second
             // call a real change and puts computed shades into the stops.
             C.SetSecondHandFillColor(0xFF000000);
             C.SetSecondHandFillColor(0xFF3CA1F6);
         },
         Ids::SecondHandGradient, {0xFF5AF2FF, 0xFF3CA1F6}},
        {"labels white", [](TZVClock& C) { C.SetLabelsFillColor(0xFFFFFFFF); }, Ids::LightLabelsGradient,
         {0xFFD0D0D0, 0xFFFFFFFF}},
        {"labels white", [](TZVClock& C) { C.SetLabelsFillColor(0xFFFFFFFF); }, Ids::DarkLabelsGradient,
         {0xFFFFFFFF, 0xFF616161}},
        {"backface 808080", [](TZVClock& C) { C.SetBackfaceColor(0xFF808080); }, Ids::BackfaceGradient,
         {0xFF404040, 0xFF808080}},
        {"backface 808080 in white light", [](TZVClock& C) { C.SetBackfaceColor(0xFF808080); }, Ids::GlassBottomGradient,
         {0xFFFFFFFF, 0xFF808080}},
        {"alpha 80 kept", [](TZVClock& C) { C.SetFrameColor(0x80808080); }, Ids::Frame4to9Gradient, {0x804D4D4D, 0x80232323}},
        {"alpha 80 kept, the bevel's white is opaque", [](TZVClock& C) { C.SetFrameColor(0x80808080); }, Ids::BevelGradient,
         {0x802B2B2B, 0xFFFFFFFF}},
        {"alpha 80 kept", [](TZVClock& C) { C.SetHourHandFillColor(0x80204060); }, Ids::HourHandGradient,
         {0x80204060, 0x80001838}},
        {"alpha 80 kept", [](TZVClock& C) { C.SetBackfaceColor(0x80808080); }, Ids::GlassBottomGradient,
         {0x80FFFFFF, 0x80808080}},
    };
    // All rows run on one clock and colours stay set from row to row. Each row sets the colour its
    // own gradient depends on, so it does not rely on the one before.
    for (const TStopCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + " in " + std::string(C.Gradient));
        C.Set(*Clock);
        EXPECT_EQ(StopColors(C.Gradient), C.Stops);
    }
}

// Unlike the hands, the frame lies in the cached layers, so its colour has to mark them stale as
// well as request a repaint.
TEST_F(WallClock, AColourRebuildsTheLayersOnceItChanged)
{
    Settle();
    Clock->SetFrameColor(0xFF808080);
    EXPECT_TRUE(Clock->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    EXPECT_TRUE(ColorNear(StopColors(Ids::GlassTopRightGradient)[1], 0xFFFFFFFF, 0)) << "the glass is not touched";
    Settle();
    // Settle has painted with the new colour already, so any request counted here could come only
    // from setting the same colour again.
    Clock->SetFrameColor(0xFF808080);
    EXPECT_EQ(NewRepaints(), 0) << "unchanged";
}

// Turning gradients off replaces the gradient fills with solid ones. Turning them on again points
// the fills back at their gradients, so both directions are checked, along with a colour change
// made in between.
TEST_F(WallClock, FlatPaintGivesEachElementItsColourAndHidesTheShines)
{
    Clock->SetTime(Rtl::EncodeDate(2024, 1, 1));
    // A point of the dial far from the hands, which point up at midnight.
    auto Dial = [&](const Gdip::TZVGPBitmap& P) { return PixelAt(P, 135, 90); };
    // This shows that the gradient and the glass do alter the pixel, without which the match in
    // flat paint below would prove little.
    EXPECT_FALSE(ColorNear(Dial(*Paint()), 0xFF266080, 3)) << "the gradient and the glass";
    Clock->SetEnableGradients(false);
    EXPECT_TRUE(ColorNear(Dial(*Paint()), 0xFF266080, 2)) << Hex(Dial(*Paint()));
    struct TCase {
        std::string_view Element;
        TZVGPColor Flat;
    };
    // The two bevels take fixed white and black in flat paint, while the other elements take the
    // colour of the property they belong to.
    for (const TCase& C : {TCase{Ids::BackfaceCircle, 0xFF266080}, TCase{Ids::Labels4to9, 0xFF000000},
                           TCase{Ids::Labels10to3, 0xFF000000}, TCase{Ids::Knob, 0xFFF7F7F7},
                           TCase{Ids::SecondHandNeedle, 0xFF3CA1F6}, TCase{Ids::MinuteHandNeedle, 0xFFF5F5F5},
                           TCase{Ids::HourHandNeedle, 0xFFF5F5F5}, TCase{Ids::Frame10to3, 0xFFF7F7F7},
                           TCase{Ids::Frame4to9, 0xFFF7F7F7}, TCase{Ids::FrameOuterBevel, 0xFFFFFFFF},
                           TCase{Ids::FrameInnerBevel, 0xFF000000}}) {
        SCOPED_TRACE(C.Element);
        EXPECT_EQ(E(C.Element).Fill().Kind(), Svg::TSVGPaintKind::Solid);
        EXPECT_EQ(E(C.Element).Fill().Color(), C.Flat);
    }
    EXPECT_FALSE(E(Ids::TopRightShine).Visible());
    EXPECT_FALSE(E(Ids::BottomShine).Visible());

    // With gradients off a new frame colour reaches the solid fill of FrameTop at once, but
    // neither the two frame halves nor the gradient stops.
    Clock->SetFrameColor(0xFF4060A0);
    Clock->SetBackfaceColor(0xFF804020);
    EXPECT_EQ(E(Ids::FrameTop).Fill().Color(), 0xFF4060A0u);
    EXPECT_EQ(E(Ids::Frame10to3).Fill().Color(), 0xFFF7F7F7u) << "keeps the flat colour it had";
    EXPECT_EQ(StopColors(Ids::Frame10to3Gradient)[0], 0xFFF7F7F7u) << "the stops wait";
    EXPECT_TRUE(ColorNear(Dial(*Paint()), 0xFF804020, 2));

    Clock->SetEnableGradients(true);
    // A URI on the fill shows that the element refers to its gradient again instead of keeping the
    // solid colour.
    EXPECT_EQ(E(Ids::MinuteHandNeedle).Fill().URI(), Ids::MinuteHandGradient);
    EXPECT_EQ(E(Ids::FrameInnerBevel).Fill().URI(), Ids::BevelGradient);
    EXPECT_TRUE(E(Ids::TopRightShine).Visible());
}

// Only the colour value 0 removes an outline. 0x00FF0000 is fully transparent too, yet it stays a
// solid paint, so the test must be on the whole value and not on the alpha.
TEST_F(WallClock, OutlinesAreNoneForZeroAndSolidForAnyOtherColour)
{
    struct TCase {
        TZVGPColor Color;
        Svg::TSVGPaintKind Kind;
    };
    struct TTarget {
        std::function<void(TZVClock&, TZVGPColor)> Set;
        std::vector<std::string_view> Elements;
    };
    // The labels are two elements behind one property, and setting it still has to request just
    // one repaint.
    const std::vector<TTarget> Targets{
        {[](TZVClock& C, TZVGPColor V) { C.SetHourHandStrokeColor(V); }, {Ids::HourHandNeedle}},
        {[](TZVClock& C, TZVGPColor V) { C.SetMinuteHandStrokeColor(V); }, {Ids::MinuteHandNeedle}},
        {[](TZVClock& C, TZVGPColor V) { C.SetSecondHandStrokeColor(V); }, {Ids::SecondHandNeedle}},
        {[](TZVClock& C, TZVGPColor V) { C.SetKnobStrokeColor(V); }, {Ids::Knob}},
        {[](TZVClock& C, TZVGPColor V) { C.SetLabelsStrokeColor(V); }, {Ids::Labels4to9, Ids::Labels10to3}}};
    // No outline starts at 0 and neighbouring rows differ, so each call is a real change and the
    // single repaint can be demanded every time.
    const TCase Cases[] = {{0, Svg::TSVGPaintKind::None}, {0x00FF0000, Svg::TSVGPaintKind::Solid},
                           {0xFF20A040, Svg::TSVGPaintKind::Solid}};
    for (const TTarget& T : Targets) {
        for (const TCase& C : Cases) {
            Settle();
            T.Set(*Clock, C.Color);
            EXPECT_TRUE(Clock->NeedBuffers());
            EXPECT_EQ(NewRepaints(), 1);
            for (std::string_view Id : T.Elements) {
                SCOPED_TRACE(std::string(Id) + " " + Hex(C.Color));
                EXPECT_EQ(E(Id).Stroke().Kind(), C.Kind);
                // A paint of kind None has no colour worth comparing, so the colour is read for
                // solid outlines only.
                if (C.Kind == Svg::TSVGPaintKind::Solid) {
                    EXPECT_EQ(E(Id).Stroke().Color(), C.Color);
                }
            }
        }
    }
}

// A setter must cope with a drawing that lacks its element. The property keeps the value either
// way, and the setters differ only in whether they still request a repaint.
TEST_F(WallClock, WithoutItsElementANeedleOutlineIsOnlyStoredWhileKnobAndLabelsStillRepaint)
{
    delete &E(Ids::HourHandNeedle);
    delete &E(Ids::Knob);
    // Settling after the deletions keeps any repaint they cause out of the counts below.
    Settle();
    Clock->SetHourHandStrokeColor(0xFFFF0000);
    EXPECT_EQ(Clock->HourHandStrokeColor(), 0xFFFF0000u);
    EXPECT_EQ(NewRepaints(), 0);
    Clock->SetKnobStrokeColor(0xFFFF0000);
    EXPECT_EQ(NewRepaints(), 1);
    Clock->SetKnobFillColor(0xFF00FF00);
    // The count runs on from the last Settle, so 2 means one more request than after the knob's
    // outline.
    EXPECT_EQ(NewRepaints(), 2) << "fill setters repaint whatever is missing";
}

// One light colour feeds two sets of colours: a dark one for the shadows, and the light itself,
// plain or mixed with the backface, for the glass.
TEST_F(WallClock, TheLightGivesTheShadowsItsShadowColourAndTheGlassItsOwn)
{
    Clock->SetLightColor(0xFFFFE0C0);
    // Each channel lies 0xC0 below the light's: FF, E0 and C0 give 3F, 20 and 00.
    const TZVGPColor Shadow = 0xFF3F2000;
    EXPECT_EQ(E(Ids::ClockHands).Fill().Color(), Shadow);
    // The alpha is masked out, so only the shadow's red, green and blue have to match.
    EXPECT_EQ(E(Ids::HourHandShadow).Fill().Color() & 0x00FFFFFF, Shadow & 0x00FFFFFF) << "the shadows follow";
    EXPECT_EQ(StopColors(Ids::FrameShadowGradient), (std::vector<TZVGPColor>{Shadow, Shadow, Shadow}));
    // The stops are opaque in colour and fade through their separate opacity, so recolouring must
    // leave the last stop's opacity at 0.
    EXPECT_FLOAT_EQ(dynamic_cast<Svg::TSVGGradientStop&>(*E<Svg::TSVGCustomGradient>("radialGradientFrameShadow").Items()[2])
                        .StopOpacity(),
                    0) << "the shadow still fades out";
    EXPECT_EQ(StopColors(Ids::GlassTopRightGradient), (std::vector<TZVGPColor>{0xFFFFE0C0, 0xFFFFE0C0, 0xFFFFFFFF}));
    // The first stop is the backface plus half the light in each channel: 26 + 7F = A5, 60 + 70 =
    // D0 and 80 + 60 = E0. The second stop is the backface itself.
    EXPECT_EQ(StopColors(Ids::GlassBottomGradient), (std::vector<TZVGPColor>{0xFFA5D0E0, 0xFF266080}));
}

// Each part is taken out of the full set on its own and put back, so its elements are seen both
// hidden and shown.
TEST_F(WallClock, PartsShowTheirElementsAndTheDesignItsDetail)
{
    struct TCase {
        TPart Part;
        std::vector<std::string_view> Elements;
    };
    for (const TCase& C : {TCase{TPart::cpFrame, {Ids::Frame}}, TCase{TPart::cpFrameDecoration, {Ids::FrameTwoTone}},
                           TCase{TPart::cpBackface, {Ids::Backface}}, TCase{TPart::cpDecoration, {Ids::Decoration}},
                           TCase{TPart::cpLabels, {Ids::Labels}}, TCase{TPart::cpHourHand, {Ids::HourHand}},
                           TCase{TPart::cpMinuteHand, {Ids::MinuteHand}}, TCase{TPart::cpSecondHand, {Ids::SecondHand}},
                           TCase{TPart::cpKnob, {Ids::Knob}},
                           TCase{TPart::cpShadows,
                                 {Ids::FrameShadow, Ids::SecondHandShadow, Ids::MinuteHandShadow, Ids::HourHandShadow}},
                           TCase{TPart::cpGlass, {Ids::Glass}}}) {
        Clock->SetParts(TParts::All() - TParts{C.Part});
        for (std::string_view Id : C.Elements)
            EXPECT_FALSE(E(Id).Visible()) << Id;
        Clock->SetParts(TParts::All());
        for (std::string_view Id : C.Elements)
            EXPECT_TRUE(E(Id).Visible()) << Id;
    }
    Clock->SetParts(TParts::All() - TParts{TPart::cpGlass});
    // The pair encloses no change, yet ending the update is enough to set the visibility of the
    // elements anew.
    Clock->BeginUpdate();
    Clock->EndUpdate();
    EXPECT_TRUE(E(Ids::Glass).Visible()) << "the design, applied after the parts, shows the glass again";

    // The simple design drops the bevels, both frame halves and the glass, which leaves FrameTop
    // to stand for the frame.
    Clock->SetDesign(TSVGDesign::sdSimple);
    for (std::string_view Detail : {Ids::FrameInnerBevel, Ids::FrameOuterBevel, Ids::Frame4to9, Ids::Frame10to3, Ids::Glass})
        EXPECT_FALSE(E(Detail).Visible()) << Detail;
    EXPECT_TRUE(E(Ids::FrameTop).Visible());
    const auto Picture = Paint();
    // Bearing 200 at radius 183 is the drawing point (152.6, 385.2), which lies on the frame near
    // the lower edge.
    EXPECT_TRUE(ColorNear(PixelAt(*Picture, 200, 183), 0xFFB1B1B1, 3)) << "the flat frame of the simple design";
}

// A property is written only when it differs from its default. Reading the text back must give a
// clock that writes the very same text.
TEST(ClockFormText, AnUnchangedClockStoresItsTimeAndAChangedOneReadsBack)
{
    // The reader creates the component from the class name in the text, so the class has to be
    // registered before ReadComponentText runs.
    Rtl::RegisterClass<TZVClock>("TZVClock");
    std::unique_ptr<TZVClock> Written(Rtl::New<TZVClock>(nullptr));
    const Rtl::TPropertyTable& Table = *Written->PublishedProperties();
    EXPECT_EQ(StoredOwnNames(Rtl::WriteComponentText(*Written), Table), (std::vector<std::string>{"Time"}));

    Written->SetTime(Rtl::EncodeDateTime(2024, 5, 4, 10, 10, 30, 0));
    Written->SetParts(TParts::All() - TParts{TPart::cpSecondHand});
    Written->SetBackfaceColor(0xFF5A1E1E);
    // Zero is not the default here, as the outline starts out opaque black, so it has to be stored
    // although it means no outline.
    Written->SetHourHandStrokeColor(0);
    Written->SetDecoration(TDecoration::dcAnchor);
    const std::string Text = Rtl::WriteComponentText(*Written);
    // The names follow the order of publication and not the order of the calls above: Decoration
    // was set last and comes first.
    EXPECT_EQ(StoredOwnNames(Text, Table),
              (std::vector<std::string>{"Decoration", "Parts", "Time", "BackfaceColor", "HourHandStrokeColor"}));
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& Clock = dynamic_cast<TZVClock&>(*Read);
    EXPECT_EQ(Clock.Time(), Written->Time());
    EXPECT_EQ(Clock.Parts(), Written->Parts());
    EXPECT_EQ(Clock.BackfaceColor(), 0xFF5A1E1Eu);
    EXPECT_EQ(Clock.HourHandStrokeColor(), 0u);
    EXPECT_EQ(Rtl::WriteComponentText(Clock), Text);
}

// Form text lists the stored properties in this order, so moving a declaration changes the text
// that is written.
TEST(ClockProperties, ArePublishedInTheClassesDeclarationOrder)
{
    std::unique_ptr<TZVClock> Clock(Rtl::New<TZVClock>(nullptr));
    EXPECT_EQ(OwnPublishedNames(*Clock->PublishedProperties()),
              (std::vector<std::string>{"Buffered", "Decoration", "DecorationPath", "Design", "DecorationFillColor",
                                        "DecorationStrokeColor", "EnableGradients", "LightColor", "Stretch", "Parts",
                                        "Time", "Quality", "FrameColor", "BackfaceColor", "SecondHandFillColor",
                                        "SecondHandStrokeColor", "LabelsFillColor", "LabelsStrokeColor",
                                        "MinuteHandFillColor", "MinuteHandStrokeColor", "HourHandFillColor",
                                        "HourHandStrokeColor", "KnobFillColor", "KnobStrokeColor"}));
}

} // namespace
