// The rules of a value between two bounds, and of the level that shows it.

#include "framework/ZV.Dravik.Instruments.RangeMath.h"
#include "platform/svg/SVGDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace ZV::Dravik::RangeMath;

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Big = 16777216.0f * 4; // 2^26: one unit is lost to rounding

struct TBounds {
    float Min, Max, Value;
    // The comparison is member by member with float equality, so an expected NaN could not match;
    // the NaN cases below expect ordinary numbers.
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// Lets gtest print a mismatch as named numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& Out, const TBounds& B)
{
    return Out << "Min " << B.Min << " Max " << B.Max << " Value " << B.Value;
}

// Setting Max to -5 over 0..100 pushes Min to -5 - 1 = -6, and the value 30 is clamped down to -5.
// Meeting counts as crossing: Max set to 0 moves Min to -1. Setting a bound to what it already is
// answers false.
TEST(RangeMath, ABoundSetToMeetOrCrossTheOtherPushesItOneUnitPast)
{
    struct TCase {
        bool SetMin;
        float V;
        TBounds Before, After;
        bool Changed;
    };
    const TCase Cases[] = {
        {false, -5, {0, 100, 30}, {-6, -5, -5}, true},
        {false, 0, {0, 100, 30}, {-1, 0, 0}, true},
        {false, 50, {0, 100, 30}, {0, 50, 30}, true},
        {false, 100, {0, 100, 30}, {0, 100, 30}, false},
        {true, 100, {0, 100, 30}, {100, 101, 100}, true},
        {true, 101, {0, 100, 30}, {101, 102, 101}, true},
        {true, 20, {0, 100, 30}, {20, 100, 30}, true},
        {true, 40, {0, 100, 30}, {40, 100, 40}, true},
        {true, 0, {0, 100, 30}, {0, 100, 30}, false},
        // A bound that is no number is refused, so that the value always has bounds to keep to.
        {true, NaN, {0, 100, 30}, {0, 100, 30}, false},
        {false, NaN, {0, 100, 30}, {0, 100, 30}, false},
        // Beyond 2^24 the push may round back onto the bound just set.
        {true, Big, {0, 100, 30}, {Big, Big, Big}, true},
        {false, -Big, {0, 100, 30}, {-Big, -Big, -Big}, true},
        {false, Inf, {0, 100, 30}, {0, Inf, 30}, true},
    };
    // Each case works on a copy, because PushMin and PushMax change both bounds and the value
    // through references. At Big, the neighbouring floats above are 8 apart, so Big + 1 rounds
    // back to Big and the two bounds coincide.
    for (const TCase& C : Cases) {
        TBounds B = C.Before;
        const bool Changed = C.SetMin ? PushMin(C.V, B.Min, B.Max, B.Value) : PushMax(C.V, B.Min, B.Max, B.Value);
        EXPECT_EQ(Changed, C.Changed) << (C.SetMin ? "Min := " : "Max := ") << C.V;
        EXPECT_EQ(B, C.After) << (C.SetMin ? "Min := " : "Max := ") << C.V;
    }
}

TEST(RangeMath, AValueIsClampedIntoItsBoundsAndNaNTakesTheLowerOne)
{
    struct TCase {
        float V, Expected;
    };
    // The infinities go to the nearer end like any other number outside; NaN compares false with
    // everything, so its result has to be pinned separately.
    for (const TCase& C : {TCase{50, 50}, TCase{150, 100}, TCase{-3, 0}, TCase{NaN, 0}, TCase{Inf, 100}, TCase{-Inf, 0}})
        EXPECT_EQ(ClampToRange(C.V, 0, 100), C.Expected) << C.V;
}

TEST(RangeMath, AValueSetterComparesBeforeClampingSoAnOutOfRangeValueIsTakenEachTime)
{
    float Value = 0;
    // The new value 150 is compared with the stored 0, then clamped to 100. The repeat compares
    // 150 with 100 and again answers true, although the stored value stays the same.
    EXPECT_TRUE(StoreInRange(150, Value, 0, 100));
    EXPECT_EQ(Value, 100);
    EXPECT_TRUE(StoreInRange(150, Value, 0, 100)) << "150 is not the stored 100";
    EXPECT_FALSE(StoreInRange(100, Value, 0, 100));
    EXPECT_TRUE(StoreInRange(NaN, Value, 0, 100));
    EXPECT_EQ(Value, 0);
}

TEST(RangeMath, TheFractionStaysWithinZeroAndOneAndAnEmptyRangeShowsNothing)
{
    struct TCase {
        double Value, Low, High, Fraction;
    };
    // The fraction is the distance from Low over the width: 0 in -10..132 gives 10 / 142. Infinite
    // values or bounds would lead to quotients such as infinity over infinity, so they are
    // expected to give 0.
    const TCase Cases[] = {
        {0, 0, 100, 0},
        {50, 0, 100, 0.5},
        {100, 0, 100, 1},
        {0, -10, 132, 10.0 / 142},
        // Outside its range the level stops at its ends instead of leaving the instrument.
        {-20, -10, 132, 0},
        {140, -10, 132, 1},
        // No width, no number: empty, never a division by zero.
        {Big, Big, Big, 0},
        {5, 5, 5, 0},
        {NaN, 0, 100, 0},
        {0, 0, Inf, 0},
        {Inf, 0, Inf, 0},
        {0, -Inf, Inf, 0},
        {1, 0, NaN, 0},
    };
    for (const TCase& C : Cases)
        EXPECT_DOUBLE_EQ(LevelFraction(C.Value, C.Low, C.High), C.Fraction)
            << C.Value << " in " << C.Low << ".." << C.High;
}

TEST(RangeMath, TheLevelMatrixScalesAboutTheBottomEdgeBeforeTheDrawingsOwn)
{
    const Gfx::TMatrix Own = Gfx::CreateTranslateZVMatrix(14, 44);
    EXPECT_EQ(LevelMatrix(1, 154, Own), Own) << "full: as drawn";
    // The scaling has to come before the translation. With F = 0.5 the top edge goes from 0 to 77
    // and then to 121, which is 198 - 77; the bottom goes from 154 to 154 + 44 = 198.
    for (float F : {0.0f, 0.25f, 0.5f}) {
        SCOPED_TRACE(F);
        const Gfx::TMatrix M = LevelMatrix(F, 154, Own);
        const Gfx::TPointF Bottom = Gfx::ZVTransformPoint({10, 154}, M);
        const Gfx::TPointF Top = Gfx::ZVTransformPoint({10, 0}, M);
        EXPECT_FLOAT_EQ(Bottom.X, 24) << "x is never scaled";
        EXPECT_FLOAT_EQ(Bottom.Y, 198) << "the bottom edge stays";
        EXPECT_FLOAT_EQ(Top.Y, 198 - 154 * F);
    }
}

// The rectangles span 10..152 and 0..150, so their union is 0..152. The group's own translation by
// 46 shows up in Matrix alone and must not be added to Y as well.
TEST(RangeMath, ALevelIsReadAsItsOwnBoundsAndMatrix)
{
    const std::string Text =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g id="L" transform="translate(12,46)">)svg"
        R"svg(<rect x="0" y="10" width="80" height="142"/><rect x="5" y="0" width="4" height="150"/></g></svg>)svg";
    Svg::TSVGDocument Document;
    Document.LoadFromData(reinterpret_cast<const uint8_t*>(Text.data()), Text.size());
    Svg::TSVGGraphicElement* Group = nullptr;
    ASSERT_TRUE(Document.IdTable().TryGetValue("L", Group));
    const TLevel Level = LevelOf(*Group);
    EXPECT_FLOAT_EQ(Level.Y, 0) << "in its own coordinates, every child's bounds";
    EXPECT_FLOAT_EQ(Level.Height, 152);
    EXPECT_FLOAT_EQ(Level.Bottom(), 152);
    EXPECT_EQ(Level.Matrix, Gfx::CreateTranslateZVMatrix(12, 46));
    EXPECT_EQ(LevelMatrix(Level, 0.5f), LevelMatrix(0.5f, 152, Level.Matrix));
}

// The top is Y plus the unfilled share of the height: a quarter full gives 72 + 184.5 = 256.5, and
// an empty level puts it on the bottom edge, 72 + 246 = 318.
TEST(RangeMath, TheTopOfALevelFollowsItsFraction)
{
    EXPECT_FLOAT_EQ(LevelTop(72, 246, 1), 72);
    EXPECT_FLOAT_EQ(LevelTop(72, 246, 0.25), 72 + 0.75f * 246);
    EXPECT_FLOAT_EQ(LevelTop(72, 246, 0), 318);
    EXPECT_NEAR(LevelTop(36, 725, 10.0 / 142), 709.94, 0.005);
}

} // namespace
