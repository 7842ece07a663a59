// A turned traffic light is switched where its lamps show. The transform is the VCL host's:
// the FMX flavour has none.

#include "framework/ZV.Dravik.Flavour.h"

#if !ZV_FMX

#include "CatalogueOnForm.h"

#include "instruments/TrafficLightSVG.h"
#include "instruments/ZV.Dravik.Lights.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TLight = TZVTrafficLight::TLight;
using TLights = TZVTrafficLight::TLights;
namespace Ids = TrafficLightSVG;

class TurnedTrafficLight : public CatalogueOnForm<TZVTrafficLight> {
protected:
    TurnedTrafficLight() : CatalogueOnForm(400, 400)
    {
        // A quarter turn clockwise about the control's centre: the lamps lie in a row, red on
        // the right.
        Instrument->Transform().SetMatrix(Gfx::CreateRotationZVMatrix({200, 200}, std::numbers::pi_v<float> / 2));
    }

    // Where the lamp would show without the transform.
    Gfx::TPointF Untransformed(const Gfx::TPointF& P)
    {
        const Gfx::TRectF R = Instrument->GetDrawRect();
        return Gfx::ZVTransformPoint(P, Instrument->SVG().FitToRect(R));
    }
};

TEST_F(TurnedTrafficLight, AReleaseSwitchesTheLampPaintedUnderThePointer)
{
    const Gfx::TPointF Green = CentreOf(E(Ids::GreenLight));
    const Gfx::TPointF GreenShown = ToControl(Green);
    EXPECT_LT(GreenShown.X, 150) << "green went left of the centre";
    EXPECT_NEAR(GreenShown.Y, 200, 2);

    const Gfx::TPointF Before = Untransformed(Green);
    Instrument->MouseUp(Framework::mbLeft, {}, Coordinate(Before.X), Coordinate(Before.Y));
    EXPECT_EQ(Instrument->Lights(), TLights{TLight::ltRed}) << "nothing of a lamp shows where green stood unturned";
    EXPECT_EQ(Changes, 0);

    const Gfx::TPointF Probe = ToControl({Green.X + 25, Green.Y + 30});
    EXPECT_LT(PixelAt(*Paint(), Probe) >> 8 & 0xFF, 70u) << "dark before";
    ReleaseAt(Green);
    EXPECT_EQ(Instrument->Lights(), TLights{TLight::ltGreen});
    EXPECT_EQ(Changes, 1);
    const auto After = Paint();
    After->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/traffic-light-turned-green.png");
    EXPECT_TRUE(ColorNear(PixelAt(*After, Probe), 0xFF00E400, 80)) << "lit where the pointer was";
    EXPECT_LT(PixelAt(*After, ToControl(CentreOf(E(Ids::RedLight)))) >> 16 & 0xFF, 70u) << "red went out";
}

} // namespace

#endif
