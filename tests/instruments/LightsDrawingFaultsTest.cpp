// Lights whose drawing lacks an id, holds an element of another kind, or did not load: a
// release or a setter skips what is missing and raises nothing, save the invalid cast.

#include "EditedDrawing.h"

#include "instruments/CubeLightSVG.h"
#include "instruments/TrafficLightSVG.h"
#include "instruments/ZV.Dravik.Lights.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/RtlMath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using TLight = TZVTrafficLight::TLight;
using TLights = TZVTrafficLight::TLights;
namespace Ids = TrafficLightSVG;

// Puts an instrument with an edited drawing on a 400 by 400 form and counts its change events. The
// handler captures this, so the object has to stay where it was built.
template <class TInstrument>
struct TOnForm {
    TOnForm(std::function<std::string(const std::string&)> Edit)
    {
        // Edit and MovingId are static, shared by the edited drawings of one instrument type, and
        // are set before New because no object exists yet to take them. Each new TOnForm
        // overwrites them.
        TEditedDrawing<TInstrument>::Edit = std::move(Edit);
        TEditedDrawing<TInstrument>::MovingId = std::string(Ids::Lights);
        Form->SetBounds(0, 0, 400, 400);
        Instrument = Rtl::New<TEditedDrawing<TInstrument>>(Form.get());
        Instrument->SetParent(Form.get());
        Instrument->SetBounds(0, 0, 400, 400);
        // Attached last, so that Changes starts at 0 whatever the setup above did.
        Instrument->SetOnChange([this](Rtl::TObject*) { ++Changes; });
    }

    // Gives null for an id the drawing lacks, so a test can assert its absence; check the result
    // before reading through it.
    Svg::TSVGGraphicElement* Find(std::string_view Id)
    {
        Svg::TSVGGraphicElement* Found = nullptr;
        Instrument->SVG().IdTable().TryGetValue(Id, Found);
        return Found;
    }

    // A release where the paint shows the middle of a drawing point.
    void ReleaseAt(const Gfx::TPointF& P)
    {
        const Gfx::TRectF R = Instrument->GetDrawRect();
        // Maps the drawing's units to the control's pixels with the same fit a paint would use for
        // the draw rectangle.
        const Gfx::TPointF C = Gfx::ZVTransformPoint(P, Instrument->SVG().FitToRect(R));
        Instrument->MouseUp(Framework::mbLeft, {}, static_cast<TMouseCoordinate>(Rtl::Round(C.X)),
                            static_cast<TMouseCoordinate>(Rtl::Round(C.Y)));
    }

    void Paint()
    {
        Gdip::TZVGPBitmap Bitmap(400, 400);
        Form->PaintToSurface(Bitmap.Surface());
    }

    std::unique_ptr<TFrameworkForm> Form{Rtl::New<TFrameworkForm>(nullptr)};
    TEditedDrawing<TInstrument>* Instrument = nullptr;
    int Changes = 0;
};

// The identity matrix adds no scaling to the bounds, so the centre can go to ReleaseAt as a
// drawing point. E must not be null.
Gfx::TPointF CentreOf(const Svg::TSVGGraphicElement* E)
{
    return Gfx::ZVCenterPoint(E->GetTransformedBounds(Gfx::ZVIdentityMatrix()));
}

// The g element is never closed, so the text is not well-formed XML and the document ends up
// empty. The original text is ignored.
std::string NotADrawing(const std::string&) { return "<svg><g></svg>"; }

TEST(TrafficLightDrawingFaults, ALampWhoseAssemblyHasNoIdIsNoTargetTheOthersStillAre)
{
    // Only the assembly loses its id. The lamp path inside keeps its own, which is how the test
    // still finds where to click.
    TOnForm<TZVTrafficLight> L([](const std::string& Text) { return Replaced(Text, "id=\"AssemblyYellow\"", ""); });
    ASSERT_EQ(L.Find(Ids::AssemblyYellow), nullptr);
    EXPECT_NO_THROW(L.ReleaseAt(CentreOf(L.Find(Ids::YellowLight))));
    // Red is lit from the start, so an unchanged set means the release on yellow was ignored.
    EXPECT_EQ(L.Instrument->Lights(), TLights{TLight::ltRed});
    EXPECT_EQ(L.Changes, 0);
    L.ReleaseAt(CentreOf(L.Find(Ids::GreenLight)));
    // Green replaces red rather than joining it, because MultiSelect has not been turned on.
    EXPECT_EQ(L.Instrument->Lights(), TLights{TLight::ltGreen});
}

TEST(TrafficLightDrawingFaults, ALampWithoutItsPathOrOverlayKeepsItsLookWhileLightsChange)
{
    TOnForm<TZVTrafficLight> L([](const std::string& Text) {
        // Yellow loses the lamp path but keeps its overlay, green loses the overlay but keeps its
        // path, so each half is tested missing on its own.
        return Replaced(Replaced(Text, "id=\"YellowLight\"", ""), "id=\"GreenLightShine\"", "");
    });
    L.Instrument->SetLights({TLight::ltYellow, TLight::ltGreen});
    // Two lamps change in one assignment, which counts as one change.
    EXPECT_EQ(L.Changes, 1);
    EXPECT_EQ(L.Find(Ids::GreenLight)->Fill().Color(), 0xFF00E400u) << "the green lamp still follows";
    // Yellow is in the set now, yet without its path the overlay stays on this gradient.
    EXPECT_EQ(L.Find(Ids::YellowLightShine)->Fill().URI(), Ids::GradientShine);
    EXPECT_EQ(L.Instrument->YellowLightColor(), 0u) << "nothing to read it from";
    EXPECT_NO_THROW(L.Paint());
}

TEST(TrafficLightDrawingFaults, WithoutADrawingReleasesAndSettersChangeNothingDrawnAndRaiseNothing)
{
    TOnForm<TZVTrafficLight> L(NotADrawing);
    ASSERT_EQ(L.Instrument->SVG().Items().Count(), 0);
    EXPECT_EQ(L.Instrument->ActiveSVGElement(), nullptr);
    // The origin, a point inside the control's size and one far outside it: none may raise when
    // there is nothing to hit.
    for (const Gfx::TPointF P : {Gfx::TPointF{0, 0}, Gfx::TPointF{290, 370}, Gfx::TPointF{-5, 1e9f}})
        EXPECT_NO_THROW(L.ReleaseAt(P));
    EXPECT_NO_THROW(L.Instrument->MouseUp(Framework::mbRight, {}, 200, 200));
    EXPECT_EQ(L.Instrument->Lights(), TLights{TLight::ltRed});
    EXPECT_EQ(L.Changes, 0);
    const int32_t Repaints = L.Instrument->InvalidateCount();
    EXPECT_NO_THROW(L.Instrument->SetDomeColor(0xFF800000));
    EXPECT_EQ(L.Instrument->InvalidateCount(), Repaints + 1) << "a missing gradient still repaints";
    EXPECT_NO_THROW(L.Instrument->SetGreenDecoration(TDecoration::dcBolt));
    // The count is still one above the start, all of it from SetDomeColor.
    EXPECT_EQ(L.Instrument->InvalidateCount(), Repaints + 1) << "a missing decoration path skips even the repaint";
    L.Instrument->SetLights({TLight::ltGreen});
    EXPECT_EQ(L.Changes, 1) << "the value still changes";
    EXPECT_NO_THROW(L.Paint());
}

TEST(TrafficLightDrawingFaults, ADecorationIdOnAGroupRaisesInvalidCastOutOfItsSetter)
{
    TOnForm<TZVTrafficLight> L([](const std::string& Text) {
        // The id is still found, but on a group instead of a path, so the setter's cast fails
        // where a missing id would be skipped.
        return Replaced(Text, "<path id=\"DecorationGreen\" d=\"\"/>", "<g id=\"DecorationGreen\"/>");
    });
    EXPECT_THROW(L.Instrument->SetGreenDecoration(TDecoration::dcBolt), Rtl::EInvalidCast);
    EXPECT_EQ(L.Instrument->GreenDecoration(), TDecoration::dcBolt) << "stored before the edit failed";
    // The red decoration still sits on a path, so the fault stays confined to green.
    EXPECT_NO_THROW(L.Instrument->SetRedDecoration(TDecoration::dcBolt));
}

TEST(CubeLightDrawingFaults, WithoutTheLampGroupOnlyTheDecorationToggles)
{
    TOnForm<TZVCubeLight> L([](const std::string& Text) { return Replaced(Text, "id=\"Lights\"", ""); });
    EXPECT_EQ(L.Instrument->ActiveSVGElement(), nullptr);
    L.Instrument->SetDecoration(TDecoration::dcBolt);
    const Gfx::TPointF Lamp = CentreOf(L.Find(CubeLightSVG::RedLight));
    // Thirty units left of and above the lamp's centre, to land on the lamp but clear of the bolt
    // drawn over its middle.
    L.ReleaseAt({Lamp.X - 30, Lamp.Y - 30});
    EXPECT_TRUE(L.Instrument->Checked()) << "the lamp beside the bolt is no target";
    // Takes the point 50,50 of the decoration's own coordinates through that element's matrix;
    // matrices of its ancestors are not applied.
    L.ReleaseAt(Gfx::ZVTransformPoint({50, 50}, L.Find("useDecorationRed")->Matrix()));
    EXPECT_FALSE(L.Instrument->Checked()) << "the bolt is";
    EXPECT_EQ(L.Changes, 1);
    EXPECT_NO_THROW(L.Paint());
}

TEST(CubeLightDrawingFaults, WithoutADrawingReleasesChangeNothingAndCheckedStillChanges)
{
    TOnForm<TZVCubeLight> L(NotADrawing);
    EXPECT_NO_THROW(L.ReleaseAt({118, 111}));
    EXPECT_TRUE(L.Instrument->Checked());
    EXPECT_EQ(L.Changes, 0);
    EXPECT_NO_THROW(L.Instrument->SetFrameColor(0xFF336699));
    // Checked starts out true, so this is a real change and raises the event even with nothing to
    // redraw.
    L.Instrument->SetChecked(false);
    EXPECT_EQ(L.Changes, 1);
    EXPECT_NO_THROW(L.Paint());
}

} // namespace
