#pragma once
// Rounding, truncation, remainders and range limits with defined results for every input.
// Every float that becomes an integer in this library goes through one of these, so that
// NaN, infinities and out-of-range values never reach a C++ conversion.

#include <concepts>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace Rtl {

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
// NaN gives 0; values beyond the int64 range give its nearer end.
int64_t Round(double Value);

// The integer part, toward zero; NaN and out-of-range values as for Round.
int64_t Trunc(double Value);

// Round and Trunc limited to the int32 range: NaN gives 0, +inf and values above give
// INT32_MAX, -inf and values below give INT32_MIN.
int32_t RoundToInt32(double Value);
int32_t ClampToInt32(double Value);

// Remainder of the division truncated toward zero: the result has the sign of A
// (Mod(-30, 360) is -30). A zero divisor gives NaN.
double Mod(double A, double B);

// The same for whole numbers; a zero divisor raises EArgumentOutOfRange.
int64_t ModInt64(int64_t A, int64_t B);

template <std::signed_integral A, std::signed_integral B>
std::common_type_t<A, B> Mod(A Dividend, B Divisor)
{
    // The remainder is smaller than the divisor and carries the dividend's sign, so it
    // fits the common type of the two.
    return static_cast<std::common_type_t<A, B>>(ModInt64(Dividend, Divisor));
}

constexpr double DegToRad(double Degrees) { return Degrees * (std::numbers::pi / 180.0); }
constexpr double RadToDeg(double Radians) { return Radians * (180.0 / std::numbers::pi); }

// Value limited to Low .. High; the low bound wins when Low > High. NaN gives Low.
double EnsureRange(double Value, double Low, double High);

template <std::signed_integral V, std::signed_integral L, std::signed_integral H>
std::common_type_t<V, L, H> EnsureRange(V Value, L Low, H High)
{
    using Result = std::common_type_t<V, L, H>;
    // Compared in the widest type, so an int64 value is not cut to int32 before it is limited.
    Result Limited = Value;
    if (Limited > static_cast<Result>(High))
        Limited = High;
    if (Limited < static_cast<Result>(Low))
        Limited = Low;
    return Limited;
}

} // namespace Rtl
