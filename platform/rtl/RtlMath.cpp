#include "platform/rtl/RtlMath.h"

#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <limits>
#include <string>

namespace Rtl {

namespace {

// An already integral double limited to the range of Int before it is converted.
template <typename Int>
Int ClampIntegral(double Integral)
{
    if (std::isnan(Integral))
        return 0;
    // Both ends are powers of two and so exact doubles; the upper one is just out of range.
    constexpr double Below = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double Above = -Below;
    if (Integral >= Above)
        return std::numeric_limits<Int>::max();
    if (Integral <= Below)
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(Integral);
}

} // namespace

int64_t Round(double Value) { return ClampIntegral<int64_t>(std::nearbyint(Value)); }

int64_t Trunc(double Value) { return ClampIntegral<int64_t>(std::trunc(Value)); }

int32_t RoundToInt32(double Value) { return ClampIntegral<int32_t>(std::nearbyint(Value)); }

int32_t ClampToInt32(double Value) { return ClampIntegral<int32_t>(std::trunc(Value)); }

double Mod(double A, double B) { return std::fmod(A, B); }

int64_t ModInt64(int64_t A, int64_t B)
{
    if (B == 0)
        throw EArgumentOutOfRange("Remainder of " + std::to_string(A) + " by zero");
    // INT64_MIN % -1 overflows in C++ although the remainder is 0.
    if (B == -1)
        return 0;
    return A % B;
}

double EnsureRange(double Value, double Low, double High)
{
    if (std::isnan(Value))
        return Low;
    if (Value > High)
        Value = High;
    if (Value < Low)
        Value = Low;
    return Value;
}

} // namespace Rtl
