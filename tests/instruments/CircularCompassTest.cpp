// The circular compass: its presets on the circular gauge, the part that turns at each Rotate,
// OnChange, and the range that users cannot reach.

#include "CompassTestFixture.h"

#include "framework/CircularGaugeSVG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CompassTest {
namespace {

namespace Ids = ZV::Dravik::CircularGaugeSVG;
using ZV::Dravik::TDecoration;
using TMovable = TCompassMovablePart;
using THand = TZVCircularCompass::THand;

// The dial centre in the layer's coordinates, where everything turns.
const Gfx::TPointF Pivot{200, 852.36224f};

// Opens what a subclass may do: write the range past the setters.
class TCompassUnderTest : public TZVCircularCompass {
public:
    using TZVCircularCompass::MajorMarkers;
    using TZVCircularCompass::Max;
    using TZVCircularCompass::Min;
    using TZVCircularCompass::MinorMarkers;
    using TZVCircularCompass::SetValue;
    using TZVCircularCompass::UpdateHands;

    // Writes the fields directly, so no setter clamps the value or turns a hand. The caller has to
    // update the hands itself, and to put a usable range back before it goes on.
    void ForceRange(float Min, float Max)
    {
        FMin = Min;
        FMax = Max;
    }
};

class CircularCompass : public CompassOnForm<TCompassUnderTest> {
protected:
    // The handler is attached once the compass exists, so changes made while it was being built
    // are not counted.
    CircularCompass()
    {
        Compass->SetOnChange([this](Rtl::TObject*) { ++Changes; });
    }

    // The hand rests pointing to 9 o'clock: pointing at Angle is a turn of Angle + 90.
    Gfx::TMatrix HandAt(double Angle) { return Turn(Pivot, Angle + 90); }

    // Counts from the start of each test; a test that wants the count of a single step sets it
    // back to 0 first.
    int Changes = 0;
};

// Also fixes which part turns at first: the whole dial, with the hand standing still at north.
TEST_F(CircularCompass, PresetsGiveFourDirectionsThreeMarksBetweenThemAndOneRedHandUpright)
{
    EXPECT_EQ(Compass->Labels().ToVector(), (std::vector<std::string>{"N", "E", "S", "W"}));
    EXPECT_EQ(Compass->MajorMarkers(), 4);
    EXPECT_EQ(Compass->MinorMarkers(), 3);
    EXPECT_EQ(Compass->Min(), 0);
    EXPECT_EQ(Compass->Max(), 360);
    EXPECT_EQ(Compass->Hands(), TZVCircularCompass::THands{THand::ghBig});
    EXPECT_EQ(Compass->DefaultHands(), TZVCircularCompass::THands{THand::ghBig});
    EXPECT_EQ(Compass->Decoration(), TDecoration::dcStar);
    EXPECT_EQ(E(Ids::BigHand).Fill().Color(), 0xFFFF0000u);
    EXPECT_TRUE(E(Ids::BigHand).Visible());
    EXPECT_FALSE(E(Ids::LittleHand).Visible());
    EXPECT_FALSE(E(Ids::ThinHand).Visible());
    EXPECT_TRUE(MatrixNear(E(Ids::BigHand).Matrix(), HandAt(0)));
    EXPECT_EQ(Compass->ActiveSVGElement(), &E(Ids::Dial));

    // The directions stand at 0, 90, 180 and 270 degrees on the label circle.
    auto& Labels = E(Ids::MeasurementLabels);
    ASSERT_EQ(Labels.Items().Count(), 4);
    // Fractions of the label path's length. A quarter turn takes 0.125, so the whole path is worth
    // two turns, and the first label lies 0.0625 * 720 = 45 degrees from the path's start.
    const float Offsets[] = {0.0625f, 0.1875f, 0.3125f, 0.4375f};
    for (int I = 0; I < 4; ++I) {
        // The text has to run along a path for its offset to mean anything. The pointer cast lets
        // the assertion report another type before the pointer is used.
        auto* OnPath = dynamic_cast<Svg::TSVGTextPath*>(Labels.Items()[I]->Items()[0]);
        ASSERT_NE(OnPath, nullptr);
        EXPECT_EQ(OnPath->Text(), Compass->Labels()[I]);
        EXPECT_FLOAT_EQ(OnPath->StartOffset().Value(), Offsets[I]);
    }
}

// The same angle is shown in three ways in turn. After each switch the part used before has to be
// upright again, or two turns would add up on the dial.
TEST_F(CircularCompass, AtNinetyEachRotateTurnsItsPartAndLeavesTheOthersAtRest)
{
    Compass->SetAngle(90);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(MatrixNear(E(Ids::Dial).Matrix(), Turn(Pivot, 90))) << "N at 3 o'clock";
    EXPECT_TRUE(MatrixNear(E(Ids::BigHand).Matrix(), HandAt(0))) << "the hand marks north";

    Changes = 0;
    // The part in use is first turned back to 0, then the angle is applied to the new one, so
    // listeners hear of two changes although the angle ends where it was.
    Compass->SetRotate(TMovable::cmpNeedle);
    EXPECT_EQ(Changes, 2) << "for 0, then for 90";
    EXPECT_TRUE(MatrixNear(E(Ids::Dial).Matrix(), Gfx::ZVIdentityMatrix())) << "the dial upright again";
    EXPECT_EQ(Compass->ActiveSVGElement(), &E(Ids::Hands));
    EXPECT_TRUE(MatrixNear(E(Ids::BigHand).Matrix(), HandAt(90))) << "the hand at 3 o'clock";
    // The group is the active element, but the turn sits on the hand inside it. A turn on both
    // would put the hand at twice the angle.
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Ids::Hands).Matrix())) << "only the big hand turns";

    // The markers and labels turn inside the dial, whose own matrix stays at identity.
    Compass->SetRotate(TMovable::cmpFace);
    EXPECT_TRUE(MatrixNear(E(Ids::BigHand).Matrix(), HandAt(0)));
    EXPECT_TRUE(MatrixNear(E(Ids::MarkersAndLabels).Matrix(), Turn(Pivot, 90)));
    EXPECT_TRUE(MatrixNear(E(Ids::Dial).Matrix(), Gfx::ZVIdentityMatrix()));
    EXPECT_EQ(Compass->ActiveSVGElement(), &E(Ids::MarkersAndLabels));
}

// The decoration is compared exactly, since it must not be touched at all, while the turned parts
// are computed and compared with a tolerance.
TEST_F(CircularCompass, TurningTheMarkersLeavesTheDecorationUpright)
{
    Compass->SetRotate(TMovable::cmpFace);
    const Gfx::TMatrix Decoration = E(Ids::DecorationUse).Matrix();
    Compass->SetAngle(45);
    EXPECT_TRUE(MatrixNear(E(Ids::MarkersAndLabels).Matrix(), Turn(Pivot, 45)));
    EXPECT_EQ(E(Ids::DecorationUse).Matrix(), Decoration);
    EXPECT_NE(E(Ids::DecorationUse).Parent(), &E(Ids::MarkersAndLabels)) << "it does not turn with them";
    EXPECT_TRUE(MatrixNear(E(Ids::Dial).Matrix(), Gfx::ZVIdentityMatrix()));
}

// Angles are clamped, not wrapped: 400 becomes 360 and not 40, and -10 becomes 0 and not 350.
TEST_F(CircularCompass, TheAngleIsTheValueClampedToTheCircle)
{
    Compass->SetAngle(400);
    EXPECT_EQ(Compass->Angle(), 360);
    Compass->SetAngle(-10);
    EXPECT_EQ(Compass->Angle(), 0);
    EXPECT_EQ(Changes, 2);
}

// With both ends at 360, the share (Value - Min) / (Max - Min) would be 0 / 0, and a NaN in the
// matrix would spoil the drawing. The pose expected instead is that of angle 0.
TEST_F(CircularCompass, AnEmptyRangeShowsNorthInsteadOfDividingByZero)
{
    for (TMovable Part : {TMovable::cmpNeedle, TMovable::cmpFaceNRose}) {
        Compass->SetRotate(Part);
        Compass->ForceRange(360, 360);
        Compass->SetValue(360);
        // Called outright so that the pose is worked out from the forced range even if SetValue
        // finds the value unchanged, as it may on the second pass.
        Compass->UpdateHands();
        const auto& Turned = E(Part == TMovable::cmpNeedle ? Ids::BigHand : Ids::Dial).Matrix();
        // North differs by part: the hand needs a turn of 90 degrees from its rest at 9 o'clock,
        // while the dial needs none.
        EXPECT_TRUE(MatrixNear(Turned, Part == TMovable::cmpNeedle ? HandAt(0) : Gfx::ZVIdentityMatrix()));
        // Restores the range before the next pass, whose SetRotate works with the value again.
        Compass->ForceRange(0, 360);
    }
}

} // namespace
} // namespace CompassTest
