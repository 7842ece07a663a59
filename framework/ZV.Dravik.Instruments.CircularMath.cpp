#include "framework/ZV.Dravik.Instruments.CircularMath.h"

#include "platform/rtl/RtlMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ZV::Dravik::inline ZV_FLAVOUR::CircularMath {

namespace {

// Angle differences of two int32 angles overflow int32; doubles hold them exactly.
double Span(int32_t StartAngle, int32_t StopAngle)
{
    return static_cast<double>(StopAngle) - static_cast<double>(StartAngle);
}

constexpr int64_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();

int32_t ClampCount(int64_t Count)
{
    return static_cast<int32_t>(Rtl::EnsureRange(Count, int64_t{0}, int64_t{MaxGeneratedMarks}));
}

// The intervals a ring is drawn with: beyond the cap it is thinned evenly, the cap's worth of
// intervals spread over the whole arc, so that it never ends short of its stop angle.
int64_t DrawnIntervals(int64_t Intervals) { return std::min<int64_t>(Intervals, MaxGeneratedMarks); }

double StepOver(int32_t StartAngle, int32_t StopAngle, int64_t Intervals)
{
    return Intervals == 0 ? 0 : Span(StartAngle, StopAngle) / static_cast<double>(Intervals);
}

// Minor intervals on the whole arc; int64 so that large marker counts do not overflow.
int64_t MinorIntervals(int32_t MajorMarkers, int32_t MinorMarkers)
{
    return (static_cast<int64_t>(MinorMarkers) + 1) * MajorMarkers;
}

} // namespace

bool IsFullCircle(int32_t StartAngle, int32_t StopAngle)
{
    return Rtl::Mod(StartAngle, 360) == Rtl::Mod(StopAngle, 360);
}

double MajorStep(int32_t StartAngle, int32_t StopAngle, int32_t MajorMarkers)
{
    return StepOver(StartAngle, StopAngle, DrawnIntervals(MajorMarkers));
}

double MinorStep(int32_t StartAngle, int32_t StopAngle, int32_t MajorMarkers, int32_t MinorMarkers)
{
    return StepOver(StartAngle, StopAngle, DrawnIntervals(MinorIntervals(MajorMarkers, MinorMarkers)));
}

int32_t MajorCopies(bool FullCircle, int32_t MajorMarkers)
{
    const int64_t N = DrawnIntervals(MajorMarkers);
    return ClampCount(FullCircle ? N - 1 : N);
}

int32_t MinorCopies(bool FullCircle, int32_t MajorMarkers, int32_t MinorMarkers)
{
    const int64_t N = DrawnIntervals(MinorIntervals(MajorMarkers, MinorMarkers));
    return ClampCount(FullCircle ? N - 1 : N);
}

int32_t LastMajorIndex(bool FullCircle, int32_t MajorMarkers)
{
    return MajorCopies(FullCircle, MajorMarkers);
}

double NumberLabelValue(int32_t Index, int32_t MajorMarkers, float Min, float Max)
{
    const int64_t N = DrawnIntervals(MajorMarkers);
    if (N == 0)
        return Min;
    return static_cast<double>(Index) / static_cast<double>(N) * (static_cast<double>(Max) - Min) + Min;
}

float LabelStartOffset(float Angle)
{
    if (!std::isfinite(Angle))
        return 0.0625f;
    const double A = Angle;
    const float Within = static_cast<float>(A - 360 * std::trunc(A / 360));
    return static_cast<float>(static_cast<double>(Within) / 360 * 0.5 + 0.0625);
}

float AngleDistance(float A, float B)
{
    const float D = std::abs(A - B);
    return D > 180 ? std::abs(360 - D) : D;
}

int32_t ClosestMajorMarker(float P, int32_t StartAngle, int32_t StopAngle, int32_t MajorMarkers)
{
    const auto StopM = static_cast<float>(Rtl::Mod(StopAngle, 360));
    const auto StartM = static_cast<float>(Rtl::Mod(StartAngle, 360));
    // The exact positions, not those of a thinned ring.
    const auto Step = static_cast<float>(StepOver(StartAngle, StopAngle, MajorMarkers));
    if (Step == 0 || !std::isfinite(P))
        return 0;
    const float A = (StartAngle > P && StopM > P) ? P + 360 : P;
    // 64 bits, so that an index far beyond the arc is not clamped into it before the gap test.
    const int64_t R = Rtl::Round((static_cast<double>(A) - StartAngle) / Step);
    if (StartM != StopM && (R < 0 || R > MajorMarkers))
        return AngleDistance(StartM, P) > AngleDistance(StopM, P) ? MajorMarkers : 0;
    return static_cast<int32_t>(Rtl::EnsureRange(R, int64_t{IntMin}, int64_t{IntMax}));
}

float ValueAngle(float Value, float Min, float Max, int32_t StartAngle, int32_t StopAngle)
{
    const double Range = static_cast<double>(Max) - Min;
    if (Range == 0 || !std::isfinite(Range))
        return static_cast<float>(StartAngle);
    const double A = StartAngle + Span(StartAngle, StopAngle) * ((static_cast<double>(Value) - Min) / Range);
    if (!(std::abs(A) <= std::numeric_limits<float>::max()))
        return static_cast<float>(StartAngle);
    return static_cast<float>(A);
}

TClockAngles TimeAngles(uint16_t Hour, uint16_t Minute, uint16_t Second)
{
    const auto HourSum = static_cast<float>(Hour % 12 + Minute / 60.0);
    const auto MinuteSum = static_cast<float>(Minute + Second / 60.0);
    const auto Seconds = static_cast<float>(Second);
    return {static_cast<float>(static_cast<double>(HourSum) / 12 * 360),
            static_cast<float>(static_cast<double>(MinuteSum) / 60 * 360),
            static_cast<float>(static_cast<double>(Seconds) / 60 * 360)};
}

Gfx::TMatrix HandMatrix(const Gfx::TPointF& Pivot, float Angle)
{
    // The drawing's hands point to 9 o'clock: a quarter turn more points them at Angle.
    const auto Turn = static_cast<float>(static_cast<double>(Angle) + 90);
    return Gfx::CreateRotationZVMatrix(Pivot, static_cast<float>(Rtl::DegToRad(Turn)));
}

Gfx::TMatrix MarkerBoxRotation(float Angle)
{
    return Gfx::CreateRotationZVMatrix(Gfx::ZVPoint(50, 50), static_cast<float>(Rtl::DegToRad(Angle)));
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR::CircularMath
