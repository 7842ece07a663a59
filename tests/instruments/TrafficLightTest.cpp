// The traffic light: lamps switched by property and by a release over a lamp, per-lamp
// decorations, parts, gradient colours and what it paints.

#include "CatalogueOnForm.h"
#include "DrawingContract.h"

#include "instruments/TrafficLightSVG.h"
#include "instruments/ZV.Dravik.Lights.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TLight = TZVTrafficLight::TLight;
using TLights = TZVTrafficLight::TLights;
using TPart = TZVTrafficLight::TPart;
using TParts = TZVTrafficLight::TParts;
namespace Ids = TrafficLightSVG;

// Drives a traffic light hosted on a form through its setters and through simulated mouse
// releases, then checks the set of lit lamps, the fills and visibility of the SVG elements behind
// it, and the painted pixels. The fixture finds points in drawing coordinates, and ToControl maps
// them to control pixels before a bitmap or a hit test reads them. Tests of repaint cost call
// Settle first, because the counts they compare are relative to the values it stores. Lamp changes
// are expected to leave the buffered layers usable, while changes to the other shapes mark them
// stale.
constexpr TZVGPColor Black = 0xFF000000;

// Where a release happens.
enum class TTarget { RedLamp, YellowLamp, GreenLamp, GreenDecoration, Dome, Frame, Housing, Shadow, Hood };

// Large enough that every lamp covers a few hundred pixels.
class TrafficLight : public CatalogueOnForm<TZVTrafficLight> {
protected:
    TrafficLight() : CatalogueOnForm(400, 400) {}

    // The result is in drawing coordinates: it can go to ReleaseAt as it is, but needs ToControl
    // before PixelAt.
    Gfx::TPointF LampCentre(std::string_view LampId) { return CentreOf(E(LampId)); }

    // A point of the shape the decoration use shows: (X, Y) in the shape's 100 by 100 box.
    Gfx::TPointF DecorationPoint(std::string_view UseId, float X, float Y)
    {
        // The use element's own matrix carries the shape's box into the drawing, so the point
        // stays on the shape wherever the use places it.
        return Gfx::ZVTransformPoint({X, Y}, E(UseId).Matrix());
    }

    std::vector<TZVGPColor> StopColours(std::string_view GradientId)
    {
        // The qualifier is needed: inside the class this member hides the namespace function of
        // the same name, and an unqualified call would find only the member.
        return Testing::StopColours(E<Svg::TSVGCustomGradient>(GradientId));
    }

    // A point of the drawing where the paint shows the target.
    Gfx::TPointF PointOf(TTarget Target)
    {
        // Most targets are given as offsets from these two centres, in drawing units, so they move
        // along with the lamps.
        const Gfx::TPointF Red = LampCentre(Ids::RedLight);
        const Gfx::TPointF Yellow = LampCentre(Ids::YellowLight);
        switch (Target) {
        case TTarget::RedLamp:
            return Red;
        case TTarget::YellowLamp:
            return Yellow;
        case TTarget::GreenLamp:
            return LampCentre(Ids::GreenLight);
        case TTarget::GreenDecoration:
            // Inside the bolt, off the lamp's centre.
            return DecorationPoint(Ids::useDecorationGreen, 40, 55);
        case TTarget::Dome:
            return {Red.X, CentreOf(E(Ids::TopDome)).Y - 10};
        case TTarget::Frame:
            // Halfway between two neighbouring lamps, where the frame shows between their
            // housings.
            return {Red.X, (Red.Y + Yellow.Y) / 2};
        case TTarget::Housing:
            // The plate's corner, beyond the lamp.
            return {Red.X + 88, Red.Y - 80};
        case TTarget::Shadow:
            // The crescent left of the lamp, beyond its rim.
            return {Red.X - 86, Red.Y};
        case TTarget::Hood:
            // The right hood stands out sideways, far beyond the plate: 180 units from the lamp's
            // centre, against 88 for the plate's corner.
            return {Red.X + 180, Red.Y - 30};
        }
        // Every enumerator returns above, so only a value outside the enumeration gets here, and
        // it yields the origin.
        return {};
    }

    // Paints once, so the layers are fresh, and forgets the repaint requests so far.
    void Settle()
    {
        // Painting comes before the counters are read: a rebuild it causes then belongs to the
        // baseline and not to the step under test.
        Paint();
        Repaints = Instrument->InvalidateCount();
        Rebuilds = Instrument->BufferRebuildCount();
    }
    // Requests since the last Settle. Without a Settle the baseline is 0, so the requests made
    // during construction would count too.
    int32_t NewRepaints() const { return Instrument->InvalidateCount() - Repaints; }

    int32_t Repaints = 0;
    int32_t Rebuilds = 0;
};

// Bright: some channel high; dark: every channel low.
bool Bright(TZVGPColor C) { return ((C >> 16) & 0xFF) > 150 || ((C >> 8) & 0xFF) > 150; }
// Dark needs all three channels below 70, while Bright needs only red or green above 150 and
// ignores blue. A mid grey of 100 is neither, so a half-lit lamp fails both checks.
bool Dark(TZVGPColor C) { return ((C >> 16) & 0xFF) < 70 && ((C >> 8) & 0xFF) < 70 && (C & 0xFF) < 70; }

TEST_F(TrafficLight, AFreshLightShowsRedLitUnderTheShineAndTheOthersDarkUnderTheDim)
{
    EXPECT_EQ(Instrument->Lights(), TLights{TLight::ltRed});
    EXPECT_EQ(Instrument->Parts(), TParts::All());
    EXPECT_TRUE(Instrument->EnableActions());
    EXPECT_FALSE(Instrument->MultiSelect());
    // The group of lamps is the element drawn apart from the buffered layers, which is why later
    // tests expect a lamp change to need no rebuild.
    EXPECT_EQ(Instrument->ActiveSVGElement(), &E(Ids::Lights));
    EXPECT_EQ(Changes, 0);
    struct TLamp {
        std::string_view Lamp, Overlay;
        TZVGPColor Fill;
        std::string_view Gradient;
    };
    // The lit lamp has its own colour under the shine gradient. The two dark ones are filled with
    // the off colour, black here, under the dim gradient.
    for (const TLamp& L : {TLamp{Ids::RedLight, Ids::RedLightShine, 0xFFFF0000, Ids::GradientShine},
                           TLamp{Ids::YellowLight, Ids::YellowLightShine, Black, Ids::GradientDim},
                           TLamp{Ids::GreenLight, Ids::GreenLightShine, Black, Ids::GradientDim}}) {
        SCOPED_TRACE(std::string(L.Lamp));
        EXPECT_EQ(E(L.Lamp).Fill().Color(), L.Fill);
        EXPECT_EQ(E(L.Overlay).Fill().URI(), L.Gradient);
        // The kind is checked beside the URI, since a gradient is painted only while the fill is a
        // reference. With gradients off, other fills of this drawing turn solid.
        EXPECT_EQ(E(L.Overlay).Fill().Kind(), Svg::TSVGPaintKind::Reference);
    }
    for (TLight Light : {TLight::ltRed, TLight::ltYellow, TLight::ltGreen})
        EXPECT_EQ(Instrument->GetDecoration(Light), TDecoration::dcNone);
    // No decoration means an empty path, not a hidden element.
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationRed).Data().Count(), 0);
}

TEST_F(TrafficLight, TheLitLampIsBrightAndTheOthersDark)
{
    // Below and right of the centre, away from the overlay's highlight.
    const auto Probe = [&](std::string_view Lamp) {
        const Gfx::TPointF C = LampCentre(Lamp);
        return ToControl({C.X + 25, C.Y + 30});
    };
    const auto Lit = Paint();
    Lit->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/traffic-light-red.png");
    EXPECT_TRUE(Bright(PixelAt(*Lit, Probe(Ids::RedLight))));
    // The mask drops green and blue, so what the overlay mixes into them cannot fail the
    // comparison. Bright alone would not do here, as it accepts a green lamp too.
    EXPECT_TRUE(ColorNear(PixelAt(*Lit, Probe(Ids::RedLight)) & 0xFFFF0000, 0xFFFF0000, 90)) << "red";
    EXPECT_TRUE(Dark(PixelAt(*Lit, Probe(Ids::YellowLight))));
    EXPECT_TRUE(Dark(PixelAt(*Lit, Probe(Ids::GreenLight))));

    // The setter replaces the whole set, so red goes out without being named.
    Instrument->SetLights({TLight::ltYellow, TLight::ltGreen});
    const auto Two = Paint();
    Two->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/traffic-light-yellow-green.png");
    EXPECT_TRUE(Dark(PixelAt(*Two, Probe(Ids::RedLight))));
    EXPECT_TRUE(Bright(PixelAt(*Two, Probe(Ids::YellowLight))));
    EXPECT_TRUE(Bright(PixelAt(*Two, Probe(Ids::GreenLight))));
    EXPECT_TRUE(ColorNear(PixelAt(*Two, Probe(Ids::GreenLight)) & 0xFF00FF00, 0xFF00FF00, 90)) << "green";
}

TEST_F(TrafficLight, AClickOnThePaintedYellowLampLightsItAndRepaintsOnlyTheLamps)
{
    const Gfx::TPointF Yellow = LampCentre(Ids::YellowLight);
    const Gfx::TPointF Probe = ToControl({Yellow.X + 25, Yellow.Y + 30});
    // Dark beforehand, so that the bright pixel at the end can only come from the release.
    EXPECT_TRUE(Dark(PixelAt(*Paint(), Probe)));
    Settle();
    ReleaseAt(Yellow);
    EXPECT_EQ(Instrument->Lights(), TLights{TLight::ltYellow});
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Instrument->NeedBuffers()) << "the lamps are the moving element";
    EXPECT_EQ(NewRepaints(), 1);
    const auto After = Paint();
    // The paint just above would have rebuilt stale layers. An unchanged count proves that the
    // lamp was drawn over the layers kept from Settle.
    EXPECT_EQ(Instrument->BufferRebuildCount(), Rebuilds);
    EXPECT_TRUE(Bright(PixelAt(*After, Probe)));
    EXPECT_TRUE(ColorNear(PixelAt(*After, Probe), 0xFFD5D600, 80)) << "the yellow lamp's own colour";
}

// One row of the click table: the lamps lit before, the release with its target, button and
// modifiers, and the lamps expected after it. A row whose two sets are equal also expects no
// OnChange.
struct TClickCase {
    const char* Name;
    TLights Before;
    TTarget Target;
    bool MultiSelect;
    TShiftState Shift;
    TMouseButton Button;
    TLights After;
};

class TrafficLightClick : public TrafficLight, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(TrafficLightClick, SwitchesTheLampsAsTheSelectionRuleSays)
{
    const TClickCase& C = GetParam();
    // Gives the GreenDecoration target a shape to be hit. With dcNone the path is empty and the
    // release would fall on whatever lies beneath.
    Instrument->SetGreenDecoration(TDecoration::dcBolt);
    Instrument->SetLights(C.Before);
    Instrument->SetMultiSelect(C.MultiSelect);
    int MouseUps = 0;
    Instrument->OnMouseUp = [&](Rtl::TObject*, TMouseButton, TShiftState, TMouseCoordinate, TMouseCoordinate) {
        ++MouseUps;
        // Runs inside the handler, so it fails if the lamps are switched before OnMouseUp is
        // raised.
        EXPECT_EQ(Instrument->Lights(), C.Before) << "the application hears of the release first";
    };
    // SetLights above raises OnChange when a row starts from something other than the default:
    // {ltRed, ltGreen} leaves a 1 here, {ltRed} leaves 0. Only the release must count.
    Changes = 0;
    ReleaseAt(PointOf(C.Target), C.Shift, C.Button);
    EXPECT_EQ(Instrument->Lights(), C.After);
    EXPECT_EQ(Changes, C.After == C.Before ? 0 : 1);
    // OnMouseUp is expected once for each row, including those whose target switches nothing.
    EXPECT_EQ(MouseUps, 1);
}

const TShiftState None{};
const TShiftState Shift{Framework::ssShift};
const TShiftState Ctrl{Framework::ssCtrl};
const TShiftState Alt{Framework::ssAlt};
constexpr TMouseButton Left = Framework::mbLeft, Right = Framework::mbRight, Middle = Framework::mbMiddle;

// The rows spell out one rule. A plain release on a dark lamp lights it alone, and on a lit lamp
// puts all out: red and green lit, release on red, none left. With MultiSelect and Shift or Ctrl
// held, only the lamp under the pointer toggles: red and green lit, Ctrl on green, red left. Alt,
// or a modifier without MultiSelect, counts as plain, and the mouse button makes no difference.
// The names become test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Lights, TrafficLightClick,
    ::testing::Values(
        TClickCase{"UnlitYellowBecomesTheOnlyOne", {TLight::ltRed}, TTarget::YellowLamp, false, None, Left, {TLight::ltYellow}},
        TClickCase{"LitRedAmongTwoPutsAllOut", {TLight::ltRed, TLight::ltGreen}, TTarget::RedLamp, false, None, Left, {}},
        TClickCase{"LitRedAloneGoesOut", {TLight::ltRed}, TTarget::RedLamp, false, None, Left, {}},
        TClickCase{"DarkLampOfNoneLit", {}, TTarget::GreenLamp, false, None, Left, {TLight::ltGreen}},
        TClickCase{"ShiftWithoutMultiSelectSelectsSingly", {TLight::ltRed}, TTarget::YellowLamp, false, Shift, Left, {TLight::ltYellow}},
        TClickCase{"CtrlOverLitGreenLeavesRed", {TLight::ltRed, TLight::ltGreen}, TTarget::GreenLamp, true, Ctrl, Left, {TLight::ltRed}},
        TClickCase{"ShiftOverUnlitYellowAddsIt", {TLight::ltRed}, TTarget::YellowLamp, true, Shift, Left, {TLight::ltRed, TLight::ltYellow}},
        TClickCase{"ShiftOverLitRedTakesItAlone", {TLight::ltRed, TLight::ltYellow}, TTarget::RedLamp, true, Shift, Left, {TLight::ltYellow}},
        TClickCase{"MultiSelectWithoutModifierSelectsSingly", {TLight::ltRed, TLight::ltGreen}, TTarget::YellowLamp, true, None, Left,
                   {TLight::ltYellow}},
        TClickCase{"MultiSelectWithAltSelectsSingly", {TLight::ltRed}, TTarget::YellowLamp, true, Alt, Left, {TLight::ltYellow}},
        TClickCase{"RightButtonActsAsTheLeft", {TLight::ltRed}, TTarget::YellowLamp, false, None, Right, {TLight::ltYellow}},
        TClickCase{"MiddleButtonActsAsTheLeft", {TLight::ltRed}, TTarget::RedLamp, false, None, Middle, {}},
        TClickCase{"TheDecorationUseActsAsItsLamp", {TLight::ltRed}, TTarget::GreenDecoration, false, None, Left, {TLight::ltGreen}},
        TClickCase{"TheDomeChangesNothing", {TLight::ltRed}, TTarget::Dome, false, None, Left, {TLight::ltRed}},
        TClickCase{"TheFrameChangesNothing", {TLight::ltRed}, TTarget::Frame, false, None, Left, {TLight::ltRed}},
        TClickCase{"AHousingChangesNothing", {TLight::ltRed}, TTarget::Housing, false, None, Left, {TLight::ltRed}},
        TClickCase{"AShadowChangesNothing", {TLight::ltRed}, TTarget::Shadow, true, Shift, Left, {TLight::ltRed}},
        TClickCase{"AHoodChangesNothing", {TLight::ltYellow}, TTarget::Hood, false, None, Right, {TLight::ltYellow}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Backs up the rows that expect no change: they would also pass if their point missed the drawing.
// Here each such point must hit the very element it is named for.
TEST_F(TrafficLight, TheTargetsOfTheClickTableAreWhatThePaintShowsThere)
{
    Instrument->SetGreenDecoration(TDecoration::dcBolt);
    struct TCase {
        TTarget Target;
        std::string_view Id;
    };
    for (const TCase& C : {TCase{TTarget::GreenDecoration, Ids::useDecorationGreen}, TCase{TTarget::Dome, Ids::TopDome},
                           TCase{TTarget::Frame, Ids::Frame}, TCase{TTarget::Housing, Ids::useRedFrontHousing},
                           TCase{TTarget::Shadow, Ids::RedLeftShadow}, TCase{TTarget::Hood, Ids::useRedRightHousing}}) {
        const Gfx::TPointF P = ToControl(PointOf(C.Target));
        // The hit test takes control coordinates, unlike ReleaseAt, so the point is mapped first.
        const Svg::TSVGGraphicElement* Hit = Instrument->ElementAtControlPoint(Coordinate(P.X), Coordinate(P.Y));
        // An assertion rather than an expectation, because the next line dereferences the result.
        ASSERT_NE(Hit, nullptr) << C.Id;
        EXPECT_EQ(Hit->Id(), C.Id);
    }
}

TEST_F(TrafficLight, WithoutActionsAReleaseOnlyRaisesOnMouseUp)
{
    // Switching by mouse is turned off, but the event must still reach the application for either
    // button.
    Instrument->SetEnableActions(false);
    int MouseUps = 0;
    Instrument->OnMouseUp = [&](Rtl::TObject*, TMouseButton, TShiftState, TMouseCoordinate, TMouseCoordinate) {
        ++MouseUps;
    };
    ReleaseAt(LampCentre(Ids::GreenLight));
    ReleaseAt(LampCentre(Ids::RedLight), {}, Framework::mbRight);
    EXPECT_EQ(MouseUps, 2);
    EXPECT_EQ(Instrument->Lights(), TLights{TLight::ltRed});
    EXPECT_EQ(Changes, 0);
    Instrument->SetEnableActions(true);
    ReleaseAt(LampCentre(Ids::GreenLight));
    EXPECT_EQ(Instrument->Lights(), TLights{TLight::ltGreen}) << "read again at the next release";
}

TEST_F(TrafficLight, LampSettersRepaintWithoutStaleLayersAndUnchangedValuesDoNothing)
{
    Settle();
    // These three are the values a fresh light already holds, so each setter has to notice that
    // and leave without asking for a repaint.
    Instrument->SetLights({TLight::ltRed});
    Instrument->SetRedLightColor(0xFFFF0000);
    Instrument->SetOffColor(Black);
    EXPECT_EQ(NewRepaints(), 0);
    EXPECT_EQ(Changes, 0) << "the current set raises no OnChange";

    Instrument->SetYellowLightColor(0xFFFFA000);
    EXPECT_EQ(E(Ids::YellowLight).Fill().Color(), Black) << "a dark lamp shows nothing of its colour";
    Instrument->SetLights({TLight::ltYellow});
    EXPECT_EQ(E(Ids::YellowLight).Fill().Color(), 0xFFFFA000u);
    Instrument->SetOffColor(0xFF202020);
    // Yellow is the only lamp lit by now, so red and green are the ones that must take the new off
    // colour at once.
    EXPECT_EQ(E(Ids::RedLight).Fill().Color(), 0xFF202020u);
    EXPECT_EQ(E(Ids::GreenLight).Fill().Color(), 0xFF202020u);
    // Three requests for three effective setters: the yellow colour asks for one although its lamp
    // was dark at the time. Of the three, only SetLights raises OnChange.
    EXPECT_EQ(NewRepaints(), 3);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Instrument->NeedBuffers());
    Paint();
    EXPECT_EQ(Instrument->BufferRebuildCount(), Rebuilds);
}

TEST_F(TrafficLight, ShapeAndColourSettersOutsideTheLampsMarkTheLayersStale)
{
    struct TCase {
        const char* Name;
        void (*Set)(TZVTrafficLight&);
    };
    // The light is shared by all rows and keeps what earlier rows set, so each row has to change a
    // property that no other row touches. The lambdas capture nothing and so convert to the plain
    // function pointer.
    for (const TCase& C : {TCase{"dome", [](TZVTrafficLight& L) { L.SetDomeColor(0xFF800000); }},
                           TCase{"frame", [](TZVTrafficLight& L) { L.SetFrameColor(0xFF334455); }},
                           TCase{"hood", [](TZVTrafficLight& L) { L.SetHoodColor(0xFF0000FF); }},
                           TCase{"housing", [](TZVTrafficLight& L) { L.SetHousingColor(0xFF404040); }},
                           TCase{"decoration", [](TZVTrafficLight& L) { L.SetYellowDecoration(TDecoration::dcStar); }},
                           TCase{"parts", [](TZVTrafficLight& L) { L.SetParts(TParts::All() - TParts{TPart::tlFrame}); }},
                           TCase{"light colour", [](TZVTrafficLight& L) { L.SetLightColor(0xFFFFE0C0); }}}) {
        SCOPED_TRACE(C.Name);
        Settle();
        C.Set(*Instrument);
        EXPECT_TRUE(Instrument->NeedBuffers());
        EXPECT_EQ(NewRepaints(), 1);
        // The second round repeats the same value on fresh layers: a setter that marks them stale
        // without comparing first is caught here.
        Settle();
        C.Set(*Instrument);
        EXPECT_FALSE(Instrument->NeedBuffers()) << "again: unchanged";
        EXPECT_EQ(NewRepaints(), 0);
    }
}

TEST_F(TrafficLight, TheLightColourChangesNothingThatShows)
{
    const auto Before = Paint();
    Instrument->SetLightColor(0xFF3366FF);
    const auto After = Paint();
    // The predicate is true for a pixel that differs from the earlier bitmap, so finding none
    // means the two paints are identical.
    EXPECT_TRUE(PixelChecks::NoPixel(*After, [&](int32_t X, int32_t Y, TZVGPColor C) { return C != Before->Pixel(X, Y); }));
}

TEST_F(TrafficLight, FrameDomeAndHoodColoursShiftTheirGradientsAboutTheirAnchorStops)
{
    EXPECT_EQ(Instrument->FrameColor(), 0xFF2A2A2Au);
    EXPECT_EQ(Instrument->DomeColor(), 0xFF393939u);
    EXPECT_EQ(Instrument->HoodColor(), 0xFF242424u);
    EXPECT_EQ(Instrument->HousingColor(), 0xFF242424u);
    const std::vector<TZVGPColor> DrawnFrame = StopColours(Ids::linearGradientFrame);
    // The drawn anchor, the fourth stop, is 0xFF292929, one step darker than the default
    // FrameColor of 0xFF2A2A2A. That gap explains the result further down.
    EXPECT_EQ(DrawnFrame, (std::vector<TZVGPColor>{0xFF000000, 0xFF2A2A2A, 0xFF2A2A2A, 0xFF292929, 0xFFB1B1B1}));

    Instrument->SetFrameColor(0xFF336699);
    EXPECT_EQ(StopColours(Ids::linearGradientFrame)[3], 0xFF336699u) << "the anchor takes the colour";
    // Stops must be worked out from the drawn gradient, not from its current state. The colour
    // above raises blue by 0x99 - 0x29 = 0x70, which takes the last stop's 0xB1 past 0xFF.
    // Shifting that cut value back could not give the expected 0xB2.
    Instrument->SetFrameColor(0xFF2A2A2A);
    EXPECT_EQ(StopColours(Ids::linearGradientFrame),
              (std::vector<TZVGPColor>{0xFF010101, 0xFF2B2B2B, 0xFF2B2B2B, 0xFF2A2A2A, 0xFFB2B2B2}))
        << "back at the default, every stop one step lighter than drawn";

    Instrument->SetDomeColor(0xFF800000);
    // The second stop is the anchor. The first lies 0x8D above it in each channel, so red 0x80 +
    // 0x8D is held at 0xFF and the others become 0x8D. The last lies 0x39 below: 0x80 - 0x39 =
    // 0x47, and 0 stays 0.
    EXPECT_EQ(StopColours(Ids::radialGradientDome), (std::vector<TZVGPColor>{0xFFFF8D8D, 0xFF800000, 0xFF470000}));
    Instrument->SetHoodColor(0xFF0000FF);
    // The same arithmetic with offsets of 0x6E up and 0x24 down: blue 0xFF - 0x24 = 0xDB, while
    // red and green cannot fall below 0.
    EXPECT_EQ(StopColours(Ids::linearGradientHousing), (std::vector<TZVGPColor>{0xFF6E6EFF, 0xFF0000FF, 0xFF0000DB}));
    for (std::string_view Hood : {Ids::GradientLeftHousing, Ids::GradientRightHousing}) {
        EXPECT_EQ(E<Svg::TSVGCustomGradient>(Hood).Reference(), Ids::linearGradientHousing)
            << "both hoods take their stops from the housing gradient";
        EXPECT_EQ(E<Svg::TSVGCustomGradient>(Hood).Items().Count(), 0);
    }

    // The housing colour is a plain fill on the three shapes, with no gradient to shift.
    Instrument->SetHousingColor(0xFF102030);
    for (std::string_view Id : {Ids::FrontHousing, Ids::RightHousing, Ids::LeftHousing})
        EXPECT_EQ(E(Id).Fill().Color(), 0xFF102030u) << Id;
}

TEST_F(TrafficLight, WithGradientsOffFrameHoodsAndDomeAreFlatAndTheOverlaysGo)
{
    // Set while gradients are still on, so the flat fill has to come from the stored property and
    // not from a setter called afterwards.
    Instrument->SetFrameColor(0xFF445566);
    Instrument->SetEnableGradients(false);
    struct TFlat {
        std::string_view Id;
        TZVGPColor Colour;
        std::string_view Gradient;
    };
    const TFlat Flats[] = {{Ids::Frame, 0xFF445566, Ids::linearGradientFrame},
                           {Ids::LeftHood, 0xFF242424, Ids::GradientLeftHousing},
                           {Ids::RightHood, 0xFF242424, Ids::GradientRightHousing},
                           {Ids::TopDome, 0xFF393939, Ids::radialGradientDome}};
    for (const TFlat& F : Flats) {
        EXPECT_EQ(E(F.Id).Fill().Kind(), Svg::TSVGPaintKind::Solid) << F.Id;
        EXPECT_EQ(E(F.Id).Fill().Color(), F.Colour) << F.Id;
    }
    for (std::string_view Overlay : {Ids::RedLightShine, Ids::YellowLightShine, Ids::GreenLightShine})
        EXPECT_FALSE(E(Overlay).Visible()) << Overlay;
    const Gfx::TPointF Frame = ToControl({LampCentre(Ids::RedLight).X, (LampCentre(Ids::RedLight).Y + LampCentre(Ids::YellowLight).Y) / 2});
    EXPECT_TRUE(ColorNear(PixelAt(*Paint(), Frame), 0xFF445566, 2)) << "the frame painted flat";

    // These are the stops as tinted by 0xFF445566. The setters below run with gradients off and
    // may touch only the solid fills.
    const std::vector<TZVGPColor> Retinted = StopColours(Ids::linearGradientFrame);
    Instrument->SetFrameColor(0xFF803020);
    Instrument->SetHoodColor(0xFF205080);
    Instrument->SetDomeColor(0xFF608040);
    EXPECT_EQ(E(Ids::Frame).Fill().Color(), 0xFF803020u);
    EXPECT_EQ(E(Ids::LeftHood).Fill().Color(), 0xFF205080u);
    EXPECT_EQ(E(Ids::RightHood).Fill().Color(), 0xFF205080u);
    EXPECT_EQ(E(Ids::TopDome).Fill().Color(), 0xFF608040u);
    EXPECT_EQ(StopColours(Ids::linearGradientFrame), Retinted) << "the gradient waits as last re-tinted";

    // Turning gradients on must restore each element's own gradient reference, which the solid
    // fill had replaced.
    Instrument->SetEnableGradients(true);
    for (const TFlat& F : Flats) {
        EXPECT_EQ(E(F.Id).Fill().Kind(), Svg::TSVGPaintKind::Reference) << F.Id;
        EXPECT_EQ(E(F.Id).Fill().URI(), F.Gradient) << F.Id;
    }
    for (std::string_view Overlay : {Ids::RedLightShine, Ids::YellowLightShine, Ids::GreenLightShine})
        EXPECT_TRUE(E(Overlay).Visible()) << Overlay;
    Instrument->SetDesign(TSVGDesign::sdSimple);
    // Off and on again under the simple design: turning gradients on must not bring back overlays
    // that the design keeps hidden.
    Instrument->SetEnableGradients(false);
    Instrument->SetEnableGradients(true);
    EXPECT_FALSE(E(Ids::RedLightShine).Visible()) << "the overlays need the detailed design too";
}

TEST_F(TrafficLight, EachPartShowsItsElementsAndOnlyThose)
{
    struct TCase {
        TPart Part;
        std::vector<std::string_view> Elements;
    };
    // A left hood hides two elements, the hood and the shadow it casts, while every other part
    // stands for one.
    const TCase Cases[] = {
        {TPart::tlTopDome, {Ids::TopDome}},
        {TPart::tlFrame, {Ids::Frame}},
        {TPart::tlRedLight, {Ids::AssemblyRed}},
        {TPart::tlRedLightHousing, {Ids::useRedFrontHousing}},
        {TPart::tlRedLightLeftHood, {Ids::useRedLeftHousing, Ids::RedLeftShadow}},
        {TPart::tlRedLightRightHood, {Ids::useRedRightHousing}},
        {TPart::tlRedDecoration, {Ids::DecorationRed}},
        {TPart::tlYellowLight, {Ids::AssemblyYellow}},
        {TPart::tlYellowLightHousing, {Ids::useYellowFrontHousing}},
        {TPart::tlYellowLightLeftHood, {Ids::useYellowLeftHousing, Ids::YellowLeftShadow}},
        {TPart::tlYellowLightRightHood, {Ids::useYellowRightHousing}},
        {TPart::tlYellowDecoration, {Ids::DecorationYellow}},
        {TPart::tlGreenLight, {Ids::AssemblyGreen}},
        {TPart::tlGreenLightHousing, {Ids::useGreenFrontHousing}},
        {TPart::tlGreenLightLeftHood, {Ids::useGreenLeftHousing, Ids::GreenLeftShadow}},
        {TPart::tlGreenLightRightHood, {Ids::useGreenRightHousing}},
        {TPart::tlGreenDecoration, {Ids::DecorationGreen}},
    };
    // All elements of all parts, so that each removal is also checked against the elements it must
    // leave alone.
    std::vector<std::string_view> Every;
    for (const TCase& C : Cases)
        Every.insert(Every.end(), C.Elements.begin(), C.Elements.end());
    for (const TCase& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Part));
        // Each round starts from the full set, so the part removed in the round before has to
        // reappear.
        Instrument->SetParts(TParts::All() - TParts{C.Part});
        for (std::string_view Id : Every) {
            const bool OfThePart = std::find(C.Elements.begin(), C.Elements.end(), Id) != C.Elements.end();
            EXPECT_EQ(E(Id).Visible(), !OfThePart) << Id;
        }
    }
    Instrument->SetParts(TParts::All());
    for (std::string_view Id : Every)
        EXPECT_TRUE(E(Id).Visible()) << Id;
}

TEST_F(TrafficLight, EachLampTakesItsOwnDecorationAndCustomShowsNothing)
{
    Instrument->SetGreenDecoration(TDecoration::dcBolt);
    // The expected shape goes through the same path class, so both strings are written by the same
    // formatter and differences of notation in the source text do not matter.
    Gfx::TZVPathData Bolt;
    Bolt.SetPathString(DecorationShape(TDecoration::dcBolt));
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationGreen).Data().GetPathString(), Bolt.GetPathString());
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationRed).Data().Count(), 0);
    EXPECT_EQ(Instrument->GreenDecoration(), TDecoration::dcBolt);
    const Gfx::TPointF InBolt = ToControl(DecorationPoint(Ids::useDecorationGreen, 50, 50));
    // Blue is read because the lamp itself is black and has none to give.
    EXPECT_GT(PixelAt(*Paint(), InBolt) & 0xFF, 0x60u) << "the half-white bolt over the dark lamp";

    Instrument->SetGreenDecoration(TDecoration::dcCustom);
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationGreen).Data().Count(), 0) << "custom empties, as none does";

    Instrument->SetRedDecoration(TDecoration::dcStar);
    Instrument->SetYellowDecoration(TDecoration::dcWifi);
    Instrument->SetGreenDecoration(TDecoration::dcSunny);
    // Someone edits the paths past the setters; the next initialisation re-applies the red
    // one only, from the field, and leaves the others as the document keeps them.
    E<Svg::TSVGPath>(Ids::DecorationRed).Data().Clear();
    E<Svg::TSVGPath>(Ids::DecorationYellow).Data().Clear();
    // An empty update pair is enough to run the initialisation.
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    EXPECT_GT(E<Svg::TSVGPath>(Ids::DecorationRed).Data().Count(), 0);
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationYellow).Data().Count(), 0);
    EXPECT_GT(E<Svg::TSVGPath>(Ids::DecorationGreen).Data().Count(), 0);
}

TEST_F(TrafficLight, ALampOrAShapeOutsideItsEnumerationIsRefusedBeforeAnythingChanges)
{
    Settle();
    // Values just past the last lamp and below the first, so a check of the upper bound alone
    // would not pass.
    EXPECT_THROW(Instrument->SetDecoration(static_cast<TLight>(3), TDecoration::dcBolt), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Instrument->SetDecoration(static_cast<TLight>(-1), TDecoration::dcBolt), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Instrument->GetDecoration(static_cast<TLight>(7)), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Instrument->SetRedDecoration(static_cast<TDecoration>(27)), Rtl::EArgumentOutOfRange);
    // A refused value leaves the property and the repaint count as they were, so the range check
    // has to come before any assignment.
    EXPECT_EQ(Instrument->RedDecoration(), TDecoration::dcNone);
    EXPECT_EQ(NewRepaints(), 0);
}

TEST_F(TrafficLight, TheDecorationColoursRecolourAllThreeDecorations)
{
    EXPECT_EQ(Instrument->DecorationFillColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Instrument->DecorationStrokeColor(), Black);
    Instrument->SetDecorationFillColor(0xFF0080FF);
    // The colour is set on the group and must also be what each of the three uses reports.
    EXPECT_EQ(E(Ids::Decorations).Fill().Color(), 0xFF0080FFu);
    for (std::string_view Use : {Ids::useDecorationRed, Ids::useDecorationYellow, Ids::useDecorationGreen})
        EXPECT_EQ(E(Use).Fill().Color(), 0xFF0080FFu) << Use;
}

} // namespace
