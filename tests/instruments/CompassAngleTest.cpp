// What both compasses share: the angle, its clamps, its degrees, minutes and seconds, and the
// change of the turning part with the moving element it brings.

#include "CompassTestFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

namespace CompassTest {
namespace {

using TMovable = TCompassMovablePart;

// Runs one set of angle tests on both TZVCompass and TZVCircularCompass. TTraits holds what
// differs between them: the ids of the elements that turn, and whether a new angle raises
// OnChange. The CompassAngle fixture looks up the moving element through these traits and counts
// the OnChange calls, while the tests set angles and turning parts and compare matrices, repaints
// and that count. The general template is only declared, so a further compass type does not
// compile until it has traits of its own.
template <class TCompass>
struct TTraits;

template <>
struct TTraits<TZVCompass> {
    // The moving element for each part, in the order of the enumeration.
    static constexpr std::string_view Moving[] = {"Needle", "BackfaceDetail", "Backface"};
    // The compass keeps OnChange silent: its angle is no value that changes by itself.
    static constexpr bool RaisesOnChange = false;
};

// This compass reports each change of its angle, so the expected counts of OnChange come from here
// and not from the tests.
template <>
struct TTraits<TZVCircularCompass> {
    // The number of the part is the index, so the order has to match the enumeration: cmpFaceNRose
    // is 2 and picks Dial.
    static constexpr std::string_view Moving[] = {"Hands", "MarkersAndLabels", "Dial"};
    static constexpr bool RaisesOnChange = true;
};

// The base class depends on the template parameter, so its members are found only when written
// with this-> in front.
template <class TCompass>
class CompassAngle : public CompassOnForm<TCompass> {
protected:
    using Traits = TTraits<TCompass>;

    // The handler is attached before the test body runs, so Changes also counts the angles a test
    // sets as preparation. Tests that care reset it themselves.
    CompassAngle()
    {
        this->Compass->SetOnChange([this](Rtl::TObject*) { ++Changes; });
    }

    // The index is not checked, so only the three real parts may be passed.
    Svg::TSVGGraphicElement& Moving(TMovable Part) { return this->E(Traits::Moving[static_cast<int>(Part)]); }

    int Changes = 0;
};

using Compasses = ::testing::Types<TZVCompass, TZVCircularCompass>;
TYPED_TEST_SUITE(CompassAngle, Compasses);

// The expected element comes from the traits, so the same check holds for either drawing.
TYPED_TEST(CompassAngle, StartsAtNorthWithTheWholeFaceTurning)
{
    EXPECT_EQ(this->Compass->Angle(), 0);
    EXPECT_EQ(this->Compass->Rotate(), TMovable::cmpFaceNRose);
    EXPECT_EQ(this->Compass->ActiveSVGElement(), &this->Moving(TMovable::cmpFaceNRose));
}

// The first table uses fractions that a float holds exactly, so the parts can be compared without
// tolerance: 0.25 of a degree is 15 minutes and 0 seconds.
TYPED_TEST(CompassAngle, AnglesSplitIntoDegreesMinutesAndSecondsAndComposeBack)
{
    struct TCase {
        float Angle;
        int32_t Degrees, Minutes;
        float Seconds;
    };
    for (const TCase& C : {TCase{10.5f, 10, 30, 0}, TCase{123.25f, 123, 15, 0}, TCase{359.75f, 359, 45, 0},
                           TCase{0, 0, 0, 0}}) {
        SCOPED_TRACE(C.Angle);
        this->Compass->SetAngle(C.Angle);
        EXPECT_EQ(this->Compass->Degrees(), C.Degrees);
        EXPECT_EQ(this->Compass->Minutes(), C.Minutes);
        EXPECT_EQ(this->Compass->Seconds(), C.Seconds);
    }
    // These angles have no exact binary form, yet splitting and composing has to return the very
    // same float. 123.26, for one, splits into 123 degrees, 15 minutes and about 36 seconds.
    for (float Angle : {0.01f, 17.3f, 123.26f, 200.123f, 359.999f}) {
        this->Compass->SetAngle(Angle);
        this->Compass->SetAngle(this->Compass->Degrees(), this->Compass->Minutes(), this->Compass->Seconds());
        EXPECT_EQ(this->Compass->Angle(), Angle) << "the parts of " << Angle;
    }
}

// Each step starts from the angle the one before left behind, so the order of the calls matters.
TYPED_TEST(CompassAngle, SettingOnePartKeepsTheOthers)
{
    this->Compass->SetAngle(10.5f);
    this->Compass->SetMinutes(30);
    EXPECT_EQ(this->Compass->Angle(), 10.5f);
    // 15 minutes are 0.25 and 36 seconds are 36 / 3600 = 0.01 of a degree, which makes 123.26.
    this->Compass->SetAngle(123, 15, 36);
    EXPECT_FLOAT_EQ(this->Compass->Angle(), 123.26f);
    this->Compass->SetAngle(0, 90, 0);
    EXPECT_EQ(this->Compass->Angle(), 1.5f) << "minutes beyond an hour carry into degrees";
    this->Compass->SetDegrees(200);
    EXPECT_EQ(this->Compass->Angle(), 200.5f) << "the fraction stays";
    // 200.5 has 30 minutes and 0 seconds, so 36 seconds add 0.01.
    this->Compass->SetSeconds(36);
    EXPECT_FLOAT_EQ(this->Compass->Angle(), 200.51f);
}

// Angles are clamped and not wrapped: 400 becomes 360 and not 40, and 360 itself is kept rather
// than turned into 0. NaN ends up at 0.
TYPED_TEST(CompassAngle, AnglesOutsideTheCircleAndNonFiniteOnesAreHeldWithinIt)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    struct TCase {
        float Given, Stored;
    };
    for (const TCase& C : {TCase{400, 360}, TCase{-1, 0}, TCase{Infinity, 360}, TCase{-Infinity, 0},
                           TCase{std::numeric_limits<float>::quiet_NaN(), 0}, TCase{360, 360}}) {
        // Going back to 45 first makes sure that the stored 0 or 360 comes from this row and is
        // not left over from the last one.
        this->Compass->SetAngle(45);
        this->Compass->SetAngle(C.Given);
        EXPECT_EQ(this->Compass->Angle(), C.Stored) << C.Given;
    }
    // Parts of a huge angle land on the clamp too, with no conversion out of range.
    this->Compass->SetAngle(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), Infinity);
    EXPECT_EQ(this->Compass->Angle(), 360);
    // The angle stands at 360 here, so the lowest integer has to pull it all the way to the other
    // end.
    this->Compass->SetDegrees(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(this->Compass->Angle(), 0);
}

// 0 and 360 are stored as different angles but must look alike, so the matrices are compared with
// a tolerance.
TYPED_TEST(CompassAngle, AFullTurnShowsTheSamePoseAsNorth)
{
    for (TMovable Part : {TMovable::cmpNeedle, TMovable::cmpFace, TMovable::cmpFaceNRose}) {
        // Only the element of the current part turns, so the part is chosen before its matrix is
        // read.
        this->Compass->SetRotate(Part);
        this->Compass->SetAngle(0);
        const Gfx::TMatrix AtNorth = this->Moving(Part).Matrix();
        this->Compass->SetAngle(360);
        EXPECT_TRUE(MatrixNear(this->Moving(Part).Matrix(), AtNorth)) << static_cast<int>(Part);
    }
}

// A new angle must not make the cached layers stale. The rebuild count is read after a paint, when
// stale layers would have been built anew.
TYPED_TEST(CompassAngle, AnAngleRepaintsOnlyTheMovingPart)
{
    this->Settle();
    const int32_t Rebuilds = this->Compass->BufferRebuildCount();
    const Gfx::TMatrix Before = this->Moving(TMovable::cmpFaceNRose).Matrix();
    this->Compass->SetAngle(30);
    EXPECT_FALSE(this->Compass->NeedBuffers());
    EXPECT_GE(this->NewRepaints(), 1);
    EXPECT_FALSE(MatrixNear(this->Moving(TMovable::cmpFaceNRose).Matrix(), Before));
    this->Paint();
    EXPECT_EQ(this->Compass->BufferRebuildCount(), Rebuilds);
    EXPECT_EQ(this->Changes, TTraits<TypeParam>::RaisesOnChange ? 1 : 0);

    this->Settle();
    this->Compass->SetAngle(30);
    EXPECT_EQ(this->NewRepaints(), 0) << "an unchanged angle does nothing";
}

// At angle 0 no element is turned, so a change of part has nothing to bring home. Every element
// keeps its pose and OnChange stays silent on both compasses.
TYPED_TEST(CompassAngle, ChangingTheTurningPartAtNorthOnlyChangesTheMovingElement)
{
    std::vector<Gfx::TMatrix> Poses;
    for (std::string_view Id : TTraits<TypeParam>::Moving)
        Poses.push_back(this->E(Id).Matrix());
    // The compass starts with cmpFaceNRose, so this order makes each SetRotate a real change, the
    // last one included.
    for (TMovable Part : {TMovable::cmpNeedle, TMovable::cmpFace, TMovable::cmpFaceNRose}) {
        SCOPED_TRACE(static_cast<int>(Part));
        this->Settle();
        this->Compass->SetRotate(Part);
        EXPECT_EQ(this->Compass->Rotate(), Part);
        EXPECT_EQ(this->Compass->ActiveSVGElement(), &this->Moving(Part));
        EXPECT_TRUE(this->Compass->NeedBuffers()) << "the layers are cut around another element";
        EXPECT_GE(this->NewRepaints(), 1);
        for (size_t I = 0; I < Poses.size(); ++I)
            EXPECT_TRUE(MatrixNear(this->E(TTraits<TypeParam>::Moving[I]).Matrix(), Poses[I])) << TTraits<TypeParam>::Moving[I];
    }
    EXPECT_EQ(this->Changes, 0);
}

// The old element is turned back by setting the angle to 0, then the part changes and the angle is
// set again for the new element. A compass that raises OnChange therefore does so twice, although
// the angle ends where it was.
TYPED_TEST(CompassAngle, ChangingTheTurningPartBringsTheOldOneHomeAndTurnsTheNewOne)
{
    this->Compass->SetAngle(45);
    const Gfx::TMatrix FaceAt45 = this->Moving(TMovable::cmpFaceNRose).Matrix();
    this->Changes = 0;
    this->Compass->SetRotate(TMovable::cmpNeedle);
    EXPECT_EQ(this->Compass->Angle(), 45);
    EXPECT_EQ(this->Changes, TTraits<TypeParam>::RaisesOnChange ? 2 : 0) << "to 0 and back to 45";
    EXPECT_TRUE(MatrixNear(this->Moving(TMovable::cmpFaceNRose).Matrix(), Gfx::ZVIdentityMatrix()))
        << "the face unturned";
    // Switching back has to rebuild the pose from the stored angle, since the face was left
    // unturned in the meantime.
    this->Compass->SetRotate(TMovable::cmpFaceNRose);
    EXPECT_TRUE(MatrixNear(this->Moving(TMovable::cmpFaceNRose).Matrix(), FaceAt45));

    this->Settle();
    this->Changes = 0;
    this->Compass->SetRotate(TMovable::cmpFaceNRose);
    EXPECT_EQ(this->NewRepaints(), 0) << "an unchanged part does nothing";
    EXPECT_EQ(this->Changes, 0);
}

// 3 and -1 lie just outside the three parts on either side. The check has to come before the angle
// is taken to 0, or a refused call would leave the compass at north.
TYPED_TEST(CompassAngle, APartOutsideTheEnumerationIsRefusedBeforeAnythingChanges)
{
    this->Compass->SetAngle(45);
    this->Settle();
    EXPECT_THROW(this->Compass->SetRotate(static_cast<TMovable>(3)), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(this->Compass->SetRotate(static_cast<TMovable>(-1)), Rtl::EArgumentOutOfRange);
    EXPECT_EQ(this->Compass->Rotate(), TMovable::cmpFaceNRose);
    EXPECT_EQ(this->Compass->Angle(), 45);
    EXPECT_EQ(this->NewRepaints(), 0);
}

TYPED_TEST(CompassAngle, WithoutItsMovingElementThePartStillChangesAndTheWholeDrawingPaints)
{
    // Another element under the id would be a drawing fault; a missing one leaves no cache.
    delete &this->E(TTraits<TypeParam>::Moving[static_cast<int>(TMovable::cmpFace)]);
    // The part is still cmpFaceNRose here, so this turns an element that exists. The missing one
    // matters only once SetRotate makes it the moving element.
    this->Compass->SetAngle(20);
    this->Compass->SetRotate(TMovable::cmpFace);
    EXPECT_EQ(this->Compass->Rotate(), TMovable::cmpFace);
    EXPECT_EQ(this->Compass->ActiveSVGElement(), nullptr);
    // The angle still goes to 0 and back during the change, and it has to survive even with no
    // element to turn.
    EXPECT_EQ(this->Compass->Angle(), 20);
    EXPECT_NO_THROW(this->Paint());
}

} // namespace
} // namespace CompassTest
