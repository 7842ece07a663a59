// What the compasses paint: the needle or hand where the angle puts it, the face's "N" where
// the turned face puts it, and an unchanged compass exactly as its colour properties say.

#include "CompassTestFixture.h"

#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/PixelComparison.h"

#include <gtest/gtest.h>

#include <string>

namespace CompassTest {
namespace {

using PixelChecks::ColorNear;
using TMovable = TCompassMovablePart;

// The dial centre of both drawings in the control's pixels.
const Gfx::TPointF Centre{200, 200};

// Wants a strong red with little green and blue. The needle's 0xCC0000 passes with 204, 0, 0; its
// blue half fails on red 52, and a light grey such as 0xD3D7CF fails on green 215.
bool Reddish(TZVGPColor C)
{
    return ((C >> 16) & 0xFF) > 150 && ((C >> 8) & 0xFF) < 110 && (C & 0xFF) < 110;
}

// Green isn't looked at, since the tail's blue 0x3465A4 has a fair amount of it (101). Low red is
// what keeps the light face out: 0xF2F2F2 has enough blue but a red of 242.
bool Bluish(TZVGPColor C) { return (C & 0xFF) > 120 && ((C >> 16) & 0xFF) < 110; }

// A point R out at Angle, moved a little clockwise off the radius.
Gfx::TPointF BesideRadius(double Angle, double R, double Aside)
{
    // For Angle 0, R 110 and Aside 1 the point on the radius is (200, 90) and the step across is
    // (1, 0), giving (201, 90).
    const Gfx::TPointF On = AtAngle(Centre, Angle, R);
    const Gfx::TPointF Across = AtAngle({0, 0}, Angle + 90, Aside);
    return {On.X + Across.X, On.Y + Across.Y};
}

using CompassPixels = CompassOnForm<TZVCompass>;

TEST_F(CompassPixels, TheNeedlesRedTipPointsAtTheAngleAndItsBlueTailAway)
{
    // A new compass turns its face, so the needle has to be chosen before the angle can move it.
    Compass->SetRotate(TMovable::cmpNeedle);
    // The probes run past a full circle, 250 + 180 = 430, and below zero, 0 - 45 = -45, so AtAngle
    // has to accept any angle.
    for (float Angle : {0.0f, 30.0f, 135.0f, 250.0f}) {
        SCOPED_TRACE(Angle);
        Compass->SetAngle(Angle);
        const auto B = Paint();
        EXPECT_TRUE(Reddish(PixelAt(*B, BesideRadius(Angle, 110, 1))));
        // The step aside is negative because the direction is reversed as well. At angle 0 the
        // tail is probed at (201, 310), on the same side of the needle's axis as the tip at (201,
        // 90).
        EXPECT_TRUE(Bluish(PixelAt(*B, BesideRadius(Angle + 180, 110, -1))));
        // These two keep the test from passing on a dial that is red all over, or on a needle also
        // painted somewhere else.
        EXPECT_FALSE(Reddish(PixelAt(*B, BesideRadius(Angle + 90, 110, 1))));
        EXPECT_FALSE(Reddish(PixelAt(*B, BesideRadius(Angle - 45, 110, 1))));
    }
}

TEST_F(CompassPixels, TheTurnedFaceCarriesItsNorthToTheAngleUnderTheUprightNeedle)
{
    for (TMovable Part : {TMovable::cmpFace, TMovable::cmpFaceNRose}) {
        SCOPED_TRACE(static_cast<int>(Part));
        // Both rounds use the same compass, so the angle goes back to 0 before the part changes.
        // Otherwise the second round would begin with the 60 degrees of the first.
        Compass->SetAngle(0);
        Compass->SetRotate(Part);
        Compass->SetAngle(60);
        const auto B = Paint();
        B->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/compass-face-" + std::to_string(static_cast<int>(Part)) + ".png");
        EXPECT_GT(InkNear(*B, AtAngle(Centre, 60, 95), 3, 70), 5) << "the N";
        // 82.5 is 60 + 22.5, half of a 45 degree step past the N, so a face turned by a wrong
        // amount is likely to put ink here.
        EXPECT_EQ(InkNear(*B, AtAngle(Centre, 82.5, 95), 3, 70), 0) << "between the labels";
        EXPECT_TRUE(Reddish(PixelAt(*B, BesideRadius(0, 110, 1)))) << "the needle stays on north";
        // The rose's east point stays with the face only when the rose turns too.
        const TZVGPColor RoseEast = PixelAt(*B, BesideRadius(90, 40, 1.5));
        // Compares two truth values, so it fails both ways: with cmpFace the rose's colour must
        // still be found at 90 degrees, and with cmpFaceNRose it must have moved away.
        EXPECT_EQ(ColorNear(RoseEast, 0xFFAFC6C5, 25), Part == TMovable::cmpFace) << PixelChecks::Hex(RoseEast);
    }
}

TEST_F(CompassPixels, AnUnchangedCompassLooksAsItsColourPropertiesSay)
{
    const auto Drawn = Paint();
    // Walks the published list instead of naming colours, so a colour property added later is
    // covered without touching this test.
    for (const Rtl::TPropertyInfo& Info : *Compass->PublishedProperties()) {
        if (Info.Kind() != Rtl::TTypeKind::Color)
            continue;
        SCOPED_TRACE(Info.Name());
        const Rtl::TPropertyValue Default = *Info.Default();
        // Another colour goes in first, so that writing the default is a real change and
        // everything derived from it has to be worked out again.
        Info.Set(*Compass, Rtl::TPropertyValue(0xFF3366AAu));
        Info.Set(*Compass, Default);
        const auto Again = Paint();
        // Tolerance 0 and a share of 1.0 demand that every pixel is equal. Each round compares
        // with the first picture, so anything a previous property left behind shows up as well.
        EXPECT_EQ(ZV::Dravik::Testing::ShareWithin(*Again, *Drawn, 0), 1.0)
            << "see " << ZV::Dravik::Testing::WriteComparison(*Again, *Drawn, 0, "compass-default-" + Info.Name());
    }
    Compass->SetEnableGradients(false);
    Compass->SetEnableGradients(true);
    Compass->SetDesign(ZV::Dravik::TSVGDesign::sdSimple);
    Compass->SetDesign(ZV::Dravik::TSVGDesign::sdDetailed);
    EXPECT_EQ(ZV::Dravik::Testing::ShareWithin(*Paint(), *Drawn, 0), 1.0) << "gradients and design back on";
}

using CircularCompassPixels = CompassOnForm<TZVCircularCompass>;

TEST_F(CircularCompassPixels, TheRedHandOrTheDialsNorthLiesWhereTheAngleSays)
{
    // No part is chosen here: by default the angle turns the dial and the hand stays.
    Compass->SetAngle(90);
    auto B = Paint();
    EXPECT_GT(InkNear(*B, AtAngle(Centre, 90, 142), 4, 200, true), 5) << "the N at 3 o'clock";
    // Halfway between two of the four direction labels, which stand 90 degrees apart.
    EXPECT_EQ(InkNear(*B, AtAngle(Centre, 45, 142), 4, 200, true), 0);
    EXPECT_TRUE(Reddish(PixelAt(*B, AtAngle(Centre, 0, 100)))) << "the hand marks north";

    // The angle isn't set again. Changing the part alone must bring the dial back to 0 and hand
    // the 90 degrees to the hand.
    Compass->SetRotate(TMovable::cmpNeedle);
    B = Paint();
    EXPECT_TRUE(Reddish(PixelAt(*B, AtAngle(Centre, 90, 100)))) << "the hand at 3 o'clock";
    EXPECT_FALSE(Reddish(PixelAt(*B, AtAngle(Centre, 0, 100))));
    EXPECT_FALSE(Reddish(PixelAt(*B, AtAngle(Centre, 270, 100))));
    EXPECT_GT(InkNear(*B, AtAngle(Centre, 0, 142), 4, 200, true), 5) << "the N back at 12 o'clock";
}

} // namespace
} // namespace CompassTest
