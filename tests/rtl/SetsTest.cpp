/*
 * Exercises the enum set as a bit mask in which each member's bit is its ordinal. TParts is a
 * partly used mask of 13 values and TWideSet fills all 64 bits, so between them they cover both
 * the range checks and the full-width case. Equality, Mask and iteration are checked against each
 * other, so a set must look the same whichever way it is read.
 */
#include "platform/rtl/Sets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A fixed underlying type makes ordinals beyond the enumerators valid values to test with.
enum TPart : int { gpFrame, gpBackface, gpHands, gpDecoration, gpMajorMarkers, gpMinorMarkers,
                   gpLabels, gpMeasurementLabels, gpMainLabel, gpDetailLabel, gpKnob, gpGlass, gpBolts };
using TParts = Rtl::TSet<TPart, gpBolts>;

// Ordinal 63 is the highest that a 64-bit mask can hold. The ordinals without an enumerator still
// count as values of the set.
enum class TWide : uint8_t { First = 0, Middle = 31, Last = 63 };
using TWideSet = Rtl::TSet<TWide, TWide::Last>;

// Copies the members in iteration order; a vector, unlike another set, would reveal a wrong order
// or a repeat.
std::vector<TPart> Members(TParts Set)
{
    return {Set.begin(), Set.end()};
}

TEST(Sets, MembershipFollowsIncludeAndExclude)
{
    TParts Parts{gpFrame, gpKnob};
    EXPECT_TRUE(Parts.Contains(gpFrame));
    EXPECT_TRUE(Parts.Contains(gpKnob));
    EXPECT_FALSE(Parts.Contains(gpGlass));

    Parts.Include(gpGlass);
    // Including a present member changes nothing, and neither does excluding the absent gpBolts
    // below.
    Parts.Include(gpGlass);
    Parts.Exclude(gpFrame);
    Parts.Exclude(gpBolts);
    EXPECT_EQ(Parts, (TParts{gpKnob, gpGlass}));
    EXPECT_EQ(Parts.Count(), 2);
    EXPECT_FALSE(Parts.Empty());

    Parts.Exclude(gpKnob);
    Parts.Exclude(gpGlass);
    EXPECT_TRUE(Parts.Empty());
    EXPECT_EQ(Parts, TParts{});
}

TEST(Sets, UnionIntersectionAndDifference)
{
    const TParts A{gpFrame, gpHands, gpLabels};
    const TParts B{gpHands, gpLabels, gpBolts};
    EXPECT_EQ(A | B, (TParts{gpFrame, gpHands, gpLabels, gpBolts}));
    EXPECT_EQ(A & B, (TParts{gpHands, gpLabels}));
    EXPECT_EQ(A - B, TParts{gpFrame});
    EXPECT_EQ(B - A, TParts{gpBolts});
    EXPECT_TRUE((A - A).Empty());

    // Step by step: adding gpGlass and removing gpFrame leaves gpHands, gpLabels and gpGlass; the
    // intersection then drops gpLabels, and gpKnob was never in C.
    TParts C = A;
    C |= TParts{gpGlass};
    C -= TParts{gpFrame};
    C &= TParts{gpGlass, gpHands, gpKnob};
    EXPECT_EQ(C, (TParts{gpHands, gpGlass}));
}

TEST(Sets, MaskBitsAreTheOrdinals)
{
    EXPECT_EQ(TParts{}.Mask(), 0u);
    EXPECT_EQ(TParts{gpFrame}.Mask(), 0x1u);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((TParts{gpHands, gpBolts}.Mask()), (1u << 2) | (1u << 12));
    // gpBolts has ordinal 12, so the full set is bits 0 to 12, or 2^13 - 1.
    EXPECT_EQ(TParts::All().Mask(), 0x1FFFu);
    EXPECT_EQ(TParts::All().Count(), 13);
}

TEST(Sets, MaskRoundTripsForEverySubsetOfASmallSet)
{
    // Covers all 8192 masks, rebuilding each set through iteration and Include so that both must
    // agree with FromMask.
    for (uint64_t Mask = 0; Mask <= TParts::AllMask; ++Mask) {
        const TParts Set = TParts::FromMask(Mask);
        ASSERT_EQ(Set.Mask(), Mask);
        TParts Rebuilt;
        for (TPart Part : Set)
            Rebuilt.Include(Part);
        ASSERT_EQ(Rebuilt, Set) << "mask " << Mask;
    }
}

TEST(Sets, SixtyFourValuesUseEveryBit)
{
    const TWideSet Set{TWide::First, TWide::Middle, TWide::Last};
    // The 1 must be 64 bits wide, since shifting a 32-bit value by 63 is undefined.
    EXPECT_EQ(Set.Mask(), (uint64_t{1} << 63) | (uint64_t{1} << 31) | 1u);
    EXPECT_EQ(TWideSet::FromMask(Set.Mask()), Set);
    // A full mask of 64 values cannot be made as (1 << 64) - 1, because a shift by the whole width
    // is undefined.
    EXPECT_EQ(TWideSet::All().Mask(), ~uint64_t{0});
    EXPECT_EQ(TWideSet::All().Count(), 64);
    EXPECT_TRUE(TWideSet::All().Contains(TWide::Last));
}

TEST(Sets, MasksAndOrdinalsOutsideTheTypeAreRejected)
{
    // 0x2000 is bit 13, the first one above gpBolts.
    EXPECT_THROW(TParts::FromMask(0x2000), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(TParts::FromMask(uint64_t{1} << 63), Rtl::EArgumentOutOfRange);

    TParts Parts{gpFrame};
    // Ordinals 13, -1 and 64 lie just above the range, below it, and beyond the mask's width. Even
    // the query throws instead of answering false.
    EXPECT_THROW(Parts.Include(static_cast<TPart>(13)), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Parts.Include(static_cast<TPart>(-1)), Rtl::EArgumentOutOfRange);
    EXPECT_THROW((void)Parts.Contains(static_cast<TPart>(64)), Rtl::EArgumentOutOfRange);
    // The rejected calls left the set as it was.
    EXPECT_EQ(Parts, TParts{gpFrame});
}

TEST(Sets, IterationWalksMembersInAscendingOrder)
{
    EXPECT_TRUE(Members(TParts{}).empty());
    // Order follows the ordinals, not the order in the braces.
    EXPECT_EQ(Members(TParts{gpBolts, gpFrame, gpLabels}), (std::vector<TPart>{gpFrame, gpLabels, gpBolts}));
    std::vector<TWide> Wide;
    for (TWide Value : TWideSet{TWide::Last, TWide::First})
        Wide.push_back(Value);
    EXPECT_EQ(Wide, (std::vector<TWide>{TWide::First, TWide::Last}));
}

TEST(Sets, WorkInConstantExpressions)
{
    // Evaluated at compile time, so the operators, All and Contains must all stay constexpr.
    constexpr TParts Glass{gpGlass};
    static_assert((Glass | TParts{gpBolts}).Mask() == ((1u << 11) | (1u << 12)));
    static_assert(TParts::All().Contains(gpBolts));
    static_assert(!Glass.Contains(gpFrame));
}

} // namespace
