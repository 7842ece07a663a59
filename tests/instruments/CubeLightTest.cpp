// The cube light: the lamp flipped by Checked and by a release over it or its decoration, its
// overlays, decoration, parts, frame gradient and what it paints.

#include "CatalogueOnForm.h"
#include "DrawingContract.h"

#include "instruments/CubeLightSVG.h"
#include "instruments/ZV.Dravik.Lights.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TZVCubeLight::TPart;
using TParts = TZVCubeLight::TParts;
namespace Ids = CubeLightSVG;

// A light of 200 by 200 is worked both through its setters and through mouse releases, and the
// result is read from the lamp's fill, the overlay's gradient, the count of change events and
// painted pixels. Changes keeps counting through a test, so the expected numbers are running
// totals. Releases are given in drawing units, while pixels and hit tests need control
// coordinates, which ToControl supplies.
constexpr TZVGPColor Black = 0xFF000000;
constexpr TZVGPColor Red = 0xFFFF0000;

class CubeLight : public CatalogueOnForm<TZVCubeLight> {
protected:
    CubeLight() : CatalogueOnForm(200, 200) {}

    // Lamp and InDecoration answer in drawing units, ready for ReleaseAt. Probe has already been
    // converted and goes straight to PixelAt; converting it twice would read another spot.
    Gfx::TPointF Lamp() { return CentreOf(E(Ids::RedLight)); }
    // Below and right of the lamp's centre, away from the overlay's highlight.
    Gfx::TPointF Probe() { return ToControl({Lamp().X + 25, Lamp().Y + 30}); }
    // X and Y are in the decoration shape's own space; the matrix of the use element carries them
    // to where the shape lies in the drawing.
    Gfx::TPointF InDecoration(float X, float Y) { return Gfx::ZVTransformPoint({X, Y}, E("useDecorationRed").Matrix()); }

    // The lamp shows Colour under the overlay Gradient.
    ::testing::AssertionResult Shows(TZVGPColor Colour, std::string_view Gradient)
    {
        // Colour is tested before overlay, and the first mismatch is the one reported. The overlay
        // is judged by its gradient id alone, so a hidden overlay still passes here.
        if (E(Ids::RedLight).Fill().Color() != Colour)
            return ::testing::AssertionFailure() << "the lamp is " << PixelChecks::Hex(E(Ids::RedLight).Fill().Color());
        if (E(Ids::RedLightShine).Fill().URI() != Gradient)
            return ::testing::AssertionFailure() << "the overlay is " << E(Ids::RedLightShine).Fill().URI();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(CubeLight, AFreshLightIsAHundredSquareAndShowsTheDrawingsLitLamp)
{
    // It has no owner, so the smart pointer frees it. It also has no parent, so the size of 100 is
    // its own and not the fixture's 200.
    std::unique_ptr<TZVCubeLight> Fresh(Rtl::New<TZVCubeLight>(nullptr));
    EXPECT_EQ(Fresh->Width(), 100);
    EXPECT_EQ(Fresh->Height(), 100);
    EXPECT_TRUE(Fresh->Checked());
    EXPECT_TRUE(Fresh->EnableActions());
    EXPECT_EQ(Fresh->Parts(), TParts::All());
    EXPECT_EQ(Fresh->OnColor(), Red);
    EXPECT_EQ(Fresh->OffColor(), Black);
    EXPECT_EQ(Fresh->FrameColor(), 0xFF2A2A2Au);
    EXPECT_EQ(Fresh->HousingColor(), 0xFF242424u);
    EXPECT_EQ(Fresh->DecorationFillColor(), Black) << "read from the decoration path, which has no paint";
    EXPECT_EQ(Fresh->DecorationStrokeColor(), Black);
    EXPECT_EQ(Fresh->Decoration(), TDecoration::dcNone);
    // From here the fixture's light is examined, as the element lookups go to its drawing and not
    // to that of Fresh.
    EXPECT_TRUE(Shows(Red, Ids::GradientShine));
    EXPECT_EQ(Instrument->ActiveSVGElement(), &E(Ids::Lights));
    EXPECT_EQ(Changes, 0);
}

TEST_F(CubeLight, AReleaseOverTheLampFlipsItAndRebuildsTheLayers)
{
    const auto Lit = Paint();
    Lit->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/cube-light-on.png");
    // The mask keeps alpha and red, so green and blue from the shine do not count. A tolerance of
    // 90 asks for a red of about 165 or more.
    EXPECT_TRUE(ColorNear(PixelAt(*Lit, Probe()) & 0xFFFF0000, Red, 90)) << "lit red";
    // Taken after the first paint, so that the one rebuild caused by the flip can be counted
    // exactly.
    const int32_t Rebuilds = Instrument->BufferRebuildCount();

    ReleaseAt(Lamp());
    EXPECT_FALSE(Instrument->Checked());
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Shows(Black, Ids::GradientDim));
    // This has to be asked before the next paint, which rebuilds the layers.
    EXPECT_TRUE(Instrument->NeedBuffers()) << "the lamp's state marks the layers stale";
    const auto Dark = Paint();
    Dark->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/cube-light-off.png");
    EXPECT_EQ(Instrument->BufferRebuildCount(), Rebuilds + 1);
    const TZVGPColor Off = PixelAt(*Dark, Probe());
    EXPECT_LT((Off >> 16) & 0xFF, 60u);

    // The lamp is dark now, so the same release, this time with the right button, must light it
    // again.
    ReleaseAt(Lamp(), {}, Framework::mbRight);
    EXPECT_TRUE(Instrument->Checked());
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(Shows(Red, Ids::GradientShine));
}

TEST_F(CubeLight, TheDecorationTogglesTooTheFrameAndTheHousingDoNot)
{
    Instrument->SetDecoration(TDecoration::dcBolt);
    const Gfx::TPointF Bolt = InDecoration(40, 55);
    const Gfx::TPointF P = ToControl(Bolt);
    // The hit test proves that the point lies on the bolt itself. If it fell through to the lamp
    // beneath, the release would flip the light anyway and show nothing about the decoration.
    ASSERT_EQ(Instrument->ElementAtControlPoint(Coordinate(P.X), Coordinate(P.Y)), &E("useDecorationRed"));
    ReleaseAt(Bolt);
    EXPECT_FALSE(Instrument->Checked());
    struct TCase {
        const char* Name;
        Gfx::TPointF At;
        std::string_view Hit;
    };
    // Both points are first shown to hit the element meant, since a release over nothing would
    // leave the light unflipped too.
    for (const TCase& C : {TCase{"frame", {8, 60}, Ids::Frame}, TCase{"housing", {Lamp().X + 88, Lamp().Y - 80}, Ids::useRedFrontHousing}}) {
        SCOPED_TRACE(C.Name);
        const Gfx::TPointF Q = ToControl(C.At);
        const Svg::TSVGGraphicElement* Hit = Instrument->ElementAtControlPoint(Coordinate(Q.X), Coordinate(Q.Y));
        ASSERT_NE(Hit, nullptr);
        EXPECT_EQ(Hit->Id(), C.Hit);
        ReleaseAt(C.At, {Framework::ssShift, Framework::ssCtrl});
        EXPECT_FALSE(Instrument->Checked());
    }
    // The one change is the bolt's; the releases on frame and housing added none.
    EXPECT_EQ(Changes, 1);
}

TEST_F(CubeLight, AnyButtonAndModifierToggleAndWithoutActionsOnlyOnMouseUpIsRaised)
{
    int MouseUps = 0;
    // On release n the handler must find n - 1 changes: at the first, MouseUps is 1 and Changes
    // still 0. That pins the order, with the event before the flip.
    Instrument->OnMouseUp = [&](Rtl::TObject*, TMouseButton, TShiftState, TMouseCoordinate, TMouseCoordinate) {
        ++MouseUps;
        EXPECT_EQ(Changes, MouseUps - 1) << "the application hears of the release first";
    };
    // Three buttons by three shift states make nine releases. An odd number of flips from a lit
    // start ends dark.
    for (TMouseButton Button : {Framework::mbLeft, Framework::mbRight, Framework::mbMiddle})
        for (const TShiftState Shift : {TShiftState{}, TShiftState{Framework::ssShift}, TShiftState{Framework::ssCtrl}})
            ReleaseAt(Lamp(), Shift, Button);
    EXPECT_EQ(Changes, 9);
    EXPECT_FALSE(Instrument->Checked()) << "nine flips";
    // With actions off the tenth release still reaches the handler, whose check holds as well:
    // nine changes, 10 - 1.
    Instrument->SetEnableActions(false);
    ReleaseAt(Lamp());
    EXPECT_EQ(MouseUps, 10);
    EXPECT_EQ(Changes, 9);
}

TEST_F(CubeLight, CheckedRaisesOnChangeOnlyWhenItChangesAndColoursShowInTheirState)
{
    // The light starts checked, so this is no change and raises nothing.
    Instrument->SetChecked(true);
    EXPECT_EQ(Changes, 0);
    Instrument->SetChecked(false);
    Instrument->SetOnColor(0xFF00FF00);
    EXPECT_TRUE(Shows(Black, Ids::GradientDim)) << "the on colour waits for the lamp to be lit";
    // The lamp is dark at this point, so the off colour shows at once, while the on colour set
    // before it was merely stored.
    Instrument->SetOffColor(0xFF300000);
    EXPECT_TRUE(Shows(0xFF300000, Ids::GradientDim));
    Instrument->SetChecked(true);
    EXPECT_TRUE(Shows(0xFF00FF00, Ids::GradientShine));
    // Dark and lit again make two; setting the colours raised no change.
    EXPECT_EQ(Changes, 2);
    // A later initialisation keeps the lamp as the setters left it.
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    EXPECT_TRUE(Shows(0xFF00FF00, Ids::GradientShine));
}

TEST_F(CubeLight, TheDecorationIsTheBasesOnTheLampsPath)
{
    Instrument->SetDecoration(TDecoration::dcWifi);
    Gfx::TZVPathData Wifi;
    // Both sides are parsed and written out by the same class, so differences in the spelling of
    // the source path do not matter.
    Wifi.SetPathString(DecorationShape(TDecoration::dcWifi));
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationRed).Data().GetPathString(), Wifi.GetPathString());
    Instrument->SetDecoration(TDecoration::dcCustom);
    // Changing to custom has to clear the wifi shape and not leave it standing.
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationRed).Data().Count(), 0) << "custom at run time starts empty";
    Instrument->SetDecorationFillColor(0xFFFFFFFF);
    EXPECT_EQ(E(Ids::DecorationRed).Fill().Color(), 0xFFFFFFFFu);
}

TEST_F(CubeLight, FrameColourShiftsItsGradientAboutStopThreeAndComesBackOneStepLighter)
{
    // A new light already reports 0xFF2A2A2A, so another colour goes first to make the second call
    // a real change.
    Instrument->SetFrameColor(0xFF805020);
    Instrument->SetFrameColor(0xFF2A2A2A);
    // Counted from zero, stop three is drawn as 29 and must become 2A, so every stop rises by 1:
    // 00 to 01, 2A to 2B, B1 to B2. The shift starts from the drawn stops: 0xFF805020 would have
    // held the first stop's blue at 0 (20 - 29 is below zero), and going on from there would give
    // 0A, not 01.
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientFrame)), (std::vector<TZVGPColor>{0xFF010101, 0xFF2B2B2B, 0xFF2B2B2B, 0xFF2A2A2A, 0xFFB2B2B2}));
    Instrument->SetHousingColor(0xFF4A2A0A);
    // The colour goes to the housing shape itself, which the use element in front refers to.
    EXPECT_EQ(E(Ids::FrontHousing).Fill().Color(), 0xFF4A2A0Au);
}

TEST_F(CubeLight, WithGradientsOffTheFrameIsFlatAndTheOverlayGoesWhateverTheState)
{
    Instrument->SetEnableGradients(false);
    EXPECT_EQ(E(Ids::Frame).Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::Frame).Fill().Color(), 0xFF2A2A2Au);
    EXPECT_FALSE(E(Ids::RedLightShine).Visible());
    // A change of state must not bring the overlay back while gradients are off. The lamp's own
    // fill still follows the state.
    Instrument->SetChecked(false);
    EXPECT_FALSE(E(Ids::RedLightShine).Visible());
    EXPECT_EQ(E(Ids::RedLight).Fill().Color(), Black);
    Instrument->SetFrameColor(0xFF506070);
    EXPECT_TRUE(ColorNear(PixelAt(*Paint(), ToControl({8, 60})), 0xFF506070, 2)) << "the flat frame";
    // The light is still dark here, so the overlay's return depends on the gradients and not on
    // the lamp being lit.
    Instrument->SetEnableGradients(true);
    EXPECT_EQ(E(Ids::Frame).Fill().URI(), Ids::linearGradientFrame);
    EXPECT_TRUE(E(Ids::RedLightShine).Visible());
}

TEST_F(CubeLight, EachPartShowsItsElement)
{
    struct TCase {
        TPart Part;
        std::string_view Element;
    };
    // The light part is the whole assembly, so its group is hidden with lamp and overlay inside.
    // The housing goes by its use element, not by the shape referred to.
    const TCase Cases[] = {{TPart::clFrame, Ids::Frame},
                           {TPart::clLight, Ids::AssemblyRed},
                           {TPart::clLightHousing, Ids::useRedFrontHousing},
                           {TPart::clDecoration, Ids::DecorationRed}};
    for (const TCase& C : Cases) {
        // With one part missing, the elements of all four are checked, so a part that hides
        // another's element is caught.
        Instrument->SetParts(TParts::All() - TParts{C.Part});
        for (const TCase& Other : Cases)
            EXPECT_EQ(E(Other.Element).Visible(), Other.Part != C.Part) << Other.Element;
    }
    Instrument->SetParts({});
    // With no parts left, the pixel at the lamp's centre must be the form's colour. Alpha is
    // forced to full before comparing, because the painted pixel is opaque.
    EXPECT_TRUE(ColorNear(PixelAt(*Paint(), ToControl(Lamp())), Form->Color() | 0xFF000000, 2)) << "nothing but the form";
}

} // namespace
