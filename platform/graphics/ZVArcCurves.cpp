#include "platform/graphics/ZVArcCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gfx {

namespace {

constexpr double Pi = std::numbers::pi;

// Maps a point of the unit circle onto the arc's ellipse.
struct TEllipseFrame {
    TDoublePoint Center;
    double RadiusX;
    double RadiusY;
    double Cos;
    double Sin;

    TDoublePoint Map(double UnitX, double UnitY) const
    {
        const double X = RadiusX * UnitX;
        const double Y = RadiusY * UnitY;
        return {Center.X + Cos * X - Sin * Y, Center.Y + Sin * X + Cos * Y};
    }
};

} // namespace

std::vector<TCubicSegment> ArcToCubicSegments(const TEndpointArc& Arc)
{
    const double Phi = Arc.RotationDegrees * Pi / 180;
    const double Cos = std::cos(Phi);
    const double Sin = std::sin(Phi);
    double RX = std::fabs(Arc.RadiusX);
    double RY = std::fabs(Arc.RadiusY);

    // The endpoints' half difference in the ellipse's own axes.
    const double HalfDX = (Arc.From.X - Arc.To.X) / 2;
    const double HalfDY = (Arc.From.Y - Arc.To.Y) / 2;
    const double X1 = Cos * HalfDX + Sin * HalfDY;
    const double Y1 = -Sin * HalfDX + Cos * HalfDY;

    const double Lambda = (X1 * X1) / (RX * RX) + (Y1 * Y1) / (RY * RY);
    if (Lambda > 1) {
        RX *= std::sqrt(Lambda);
        RY *= std::sqrt(Lambda);
    }

    const double RX2 = RX * RX;
    const double RY2 = RY * RY;
    const double Denominator = RX2 * Y1 * Y1 + RY2 * X1 * X1;
    const double Numerator = RX2 * RY2 - Denominator;
    // Rounding can leave the numerator slightly negative for radii that were just scaled up.
    double Coefficient = std::sqrt(std::max(0.0, Numerator / Denominator));
    if (Arc.LargeArc == Arc.Sweep)
        Coefficient = -Coefficient;
    const double CX1 = Coefficient * RX * Y1 / RY;
    const double CY1 = -Coefficient * RY * X1 / RX;

    const TEllipseFrame Frame{{Cos * CX1 - Sin * CY1 + (Arc.From.X + Arc.To.X) / 2,
                               Sin * CX1 + Cos * CY1 + (Arc.From.Y + Arc.To.Y) / 2},
                              RX, RY, Cos, Sin};

    const double StartAngle = std::atan2((Y1 - CY1) / RY, (X1 - CX1) / RX);
    const double EndAngle = std::atan2((-Y1 - CY1) / RY, (-X1 - CX1) / RX);
    double Sweep = EndAngle - StartAngle;
    if (Arc.Sweep && Sweep < 0)
        Sweep += 2 * Pi;
    else if (!Arc.Sweep && Sweep > 0)
        Sweep -= 2 * Pi;

    // The small allowance keeps an exact quarter turn in one segment despite rounding; the
    // sweep lies within a full turn, so at most four segments (NaN must not reach the cast).
    const double Quarters = std::ceil(std::fabs(Sweep) / (Pi / 2) - 1e-9);
    const int Count = Quarters >= 1 && Quarters <= 4 ? static_cast<int>(Quarters) : 1;
    const double Step = Sweep / Count;
    const double Handle = 4.0 / 3.0 * std::tan(Step / 4);

    std::vector<TCubicSegment> Segments;
    Segments.reserve(static_cast<size_t>(Count));
    double Angle = StartAngle;
    for (int I = 0; I < Count; ++I) {
        const double Next = Angle + Step;
        const double CosA = std::cos(Angle);
        const double SinA = std::sin(Angle);
        const double CosB = std::cos(Next);
        const double SinB = std::sin(Next);
        TCubicSegment S;
        S.Control1 = Frame.Map(CosA - Handle * SinA, SinA + Handle * CosA);
        S.Control2 = Frame.Map(CosB + Handle * SinB, SinB - Handle * CosB);
        S.End = I + 1 == Count ? Arc.To : Frame.Map(CosB, SinB);
        Segments.push_back(S);
        Angle = Next;
    }
    return Segments;
}

} // namespace Gfx
