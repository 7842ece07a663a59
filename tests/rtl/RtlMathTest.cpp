/*
 * Pins down the results of the numeric helpers at the edges where plain C++ conversions and
 * operators are undefined or easily go wrong. Most tests run a table of inputs with exact expected
 * results and print the failing input. The static_asserts fix result types at compile time, so a
 * changed overload or promotion rule breaks the build rather than a run.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");
constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
// 2^63 is one more than Int64Max and exact as a double, whereas Int64Max itself is not, so this is
// the smallest positive double that does not fit.
constexpr double TwoTo63 = 9223372036854775808.0;

// One input with the expected result of both Round and Trunc.
struct TRoundCase {
    double Value;
    int64_t Rounded;
    int64_t Truncated;
};

TEST(RtlMath, RoundGoesHalfToEvenAndTruncGoesTowardZero)
{
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. The last two rows catch rounding
    // done by adding 0.5: 0.49999999999999994 would become 1, and 4503599627370497, which is 2^52
    // + 1, would move to the next even number.
    const std::vector<TRoundCase> Cases = {
        {0.5, 0, 0},       {1.5, 2, 1},      {2.5, 2, 2},        {10.5, 10, 10},
        {17.5, 18, 17},    {-0.5, 0, 0},     {-1.5, -2, -1},     {-2.5, -2, -2},
        {127.5, 128, 127}, {212.5, 212, 212}, {2.4, 2, 2},       {2.6, 3, 2},
        {-2.6, -3, -2},    {-2.4, -2, -2},   {0.49999999999999994, 0, 0},
        {4503599627370497.0, 4503599627370497, 4503599627370497},
    };
    for (const TRoundCase& Case : Cases) {
        EXPECT_EQ(Rtl::Round(Case.Value), Case.Rounded) << Case.Value;
        EXPECT_EQ(Rtl::Trunc(Case.Value), Case.Truncated) << Case.Value;
    }
}

TEST(RtlMath, RoundAndTruncClampWhatInt64CannotHold)
{
    // NaN becomes 0 and values out of range stop at the nearer limit. -2^63 is exactly Int64Min
    // and so fits, and 2^62 in the last row must pass through unchanged.
    const std::vector<TRoundCase> Cases = {
        {NaN, 0, 0},
        {Inf, Int64Max, Int64Max},
        {-Inf, Int64Min, Int64Min},
        {1e19, Int64Max, Int64Max},
        {-1e19, Int64Min, Int64Min},
        {TwoTo63, Int64Max, Int64Max},
        {-TwoTo63, Int64Min, Int64Min},
        {4611686018427387904.0, 4611686018427387904, 4611686018427387904},
    };
    for (const TRoundCase& Case : Cases) {
        EXPECT_EQ(Rtl::Round(Case.Value), Case.Rounded) << Case.Value;
        EXPECT_EQ(Rtl::Trunc(Case.Value), Case.Truncated) << Case.Value;
    }
}

// RoundToInt32 rounds half to even, while ClampToInt32 drops the fraction; both stop at the int32
// limits.
struct TInt32Case {
    double Value;
    int32_t Rounded;
    int32_t Clamped;
};

TEST(RtlMath, Int32ConversionsAreDefinedForEveryDouble)
{
    // The rows near 2147483647 matter most: 2147483647.5 rounds to 2147483648, which no longer
    // fits, so the limit has to hold for the rounded value too.
    const std::vector<TInt32Case> Cases = {
        {3.5, 4, 3},
        {-3.5, -4, -3},
        {2.5, 2, 2},
        {3.9, 4, 3},
        {-3.9, -4, -3},
        {2147483647.4, Int32Max, Int32Max},
        {2147483647.5, Int32Max, Int32Max},
        {2147483647.9, Int32Max, Int32Max},
        {2147483648.0, Int32Max, Int32Max},
        {-2147483648.0, Int32Min, Int32Min},
        {-2147483648.5, Int32Min, Int32Min},
        {-2147483649.0, Int32Min, Int32Min},
        {1e10, Int32Max, Int32Max},
        {-1e10, Int32Min, Int32Min},
        {NaN, 0, 0},
        {Inf, Int32Max, Int32Max},
        {-Inf, Int32Min, Int32Min},
    };
    for (const TInt32Case& Case : Cases) {
        EXPECT_EQ(Rtl::RoundToInt32(Case.Value), Case.Rounded) << Case.Value;
        EXPECT_EQ(Rtl::ClampToInt32(Case.Value), Case.Clamped) << Case.Value;
    }
}

// The remainder takes the sign of the first argument: -725 is -2 * 360 - 5, giving -5 and not 355.
// Callers that need an angle from 0 to 360 must add the turn themselves.
TEST(RtlMath, ModTruncatesTowardZero)
{
    struct TCase {
        double A, B, Remainder;
    };
    for (const TCase& Case : std::vector<TCase>{{-30, 360, -30},
                                                {495, 360, 135},
                                                {720, 360, 0},
                                                {-725, 360, -5},
                                                {5.5, 2, 1.5},
                                                {-5.5, 2, -1.5},
                                                {5.5, -2, 1.5}})
        EXPECT_EQ(Rtl::Mod(Case.A, Case.B), Case.Remainder) << Case.A << " mod " << Case.B;
    // A zero divisor gives NaN for doubles but throws for integers, which have no NaN.
    EXPECT_TRUE(std::isnan(Rtl::Mod(5.0, 0.0)));

    EXPECT_EQ(Rtl::Mod(-7, 3), -1);
    EXPECT_EQ(Rtl::Mod(7, -3), 1);
    EXPECT_EQ(Rtl::Mod(-720, 360), 0);
    // The quotient 2^63 does not fit in int64_t, so the plain % operator is undefined here; the
    // remainder is still 0.
    EXPECT_EQ(Rtl::Mod(Int64Min, int64_t{-1}), 0);
    // Int64Min is -9223372036854775808, hence the last digit with its sign.
    EXPECT_EQ(Rtl::Mod(Int64Min, int64_t{10}), -8);
    EXPECT_THROW(Rtl::Mod(5, 0), Rtl::EArgumentOutOfRange);
}

// Two integers give their common integer type. A floating argument on either side gives double,
// even when both are float.
TEST(RtlMath, ModPicksTheArithmeticOfItsArguments)
{
    static_assert(std::is_same_v<decltype(Rtl::Mod(1, 2)), int>);
    static_assert(std::is_same_v<decltype(Rtl::Mod(int64_t{1}, 2)), int64_t>);
    static_assert(std::is_same_v<decltype(Rtl::Mod(1.5f, 360)), double>);
    static_assert(std::is_same_v<decltype(Rtl::Mod(1.5f, 360.0f)), double>);
    // A float angle keeps its fraction rather than being cut to an integer.
    EXPECT_EQ(Rtl::Mod(370.5f, 360), 10.5);
}

TEST(RtlMath, DegreesAndRadians)
{
    // These compare within a few units in the last place, because the conversions go through an
    // inexact pi.
    EXPECT_DOUBLE_EQ(Rtl::DegToRad(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Rtl::DegToRad(-90), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Rtl::RadToDeg(std::numbers::pi / 2), 90);
    EXPECT_DOUBLE_EQ(Rtl::RadToDeg(Rtl::DegToRad(37.25)), 37.25);
    static_assert(Rtl::DegToRad(0) == 0);
}

TEST(RtlMath, EnsureRangeOfDoubles)
{
    struct TCase {
        double Value, Expected;
    };
    // The bounds themselves are allowed values, infinities go to the nearer bound, and NaN gives
    // the low bound instead of passing through.
    for (const TCase& Case : std::vector<TCase>{
             {5, 5}, {-1, 0}, {11, 10}, {0, 0}, {10, 10}, {NaN, 0}, {Inf, 10}, {-Inf, 0}})
        EXPECT_EQ(Rtl::EnsureRange(Case.Value, 0.0, 10.0), Case.Expected) << Case.Value;
    // Crossed bounds: the low one wins.
    EXPECT_EQ(Rtl::EnsureRange(5.0, 8.0, 2.0), 8.0);
}

TEST(RtlMath, EnsureRangeOfIntegersLimitsBeforeItNarrows)
{
    EXPECT_EQ(Rtl::EnsureRange(300, 0, 255), 255);
    EXPECT_EQ(Rtl::EnsureRange(-5, 0, 255), 0);
    EXPECT_EQ(Rtl::EnsureRange(128, 0, 255), 128);
    // 2^32 + 10 would read as 10 if it were cut to 32 bits first.
    EXPECT_EQ(Rtl::EnsureRange(int64_t{4294967306}, 0, 255), 255);
    // Two limits in a row: Round first stops at Int64Min, then EnsureRange raises that to 0.
    EXPECT_EQ(Rtl::EnsureRange(Rtl::Round(-1e300), 0, 255), 0);
    // Crossed bounds resolve to the low one, as for doubles.
    EXPECT_EQ(Rtl::EnsureRange(5, 8, 2), 8);
    // The result keeps the wider type of the value even though the bounds are int, so narrowing is
    // left to the caller after limiting.
    static_assert(std::is_same_v<decltype(Rtl::EnsureRange(int64_t{1}, 0, 255)), int64_t>);
    static_assert(std::is_same_v<decltype(Rtl::EnsureRange(1, 0, 255)), int>);
    static_assert(std::is_same_v<decltype(Rtl::EnsureRange(1.5f, 0, 255)), double>);
}

} // namespace
