/*
 * Grows a rectangle by single points and by cubic curves. A curve adds its end, then, for x and
 * for y in turn, the places where that coordinate turns back, found as roots of its derivative.
 * The start is left to the caller, and control points enter the arithmetic without being added
 * themselves.
 */
#include "platform/graphics/ZVCurveBounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Gfx {

namespace {

double CubicAt(double T, double A, double B, double C, double D)
{
    const double U = 1 - T;
    return U * U * U * A + 3 * U * U * T * B + 3 * U * T * T * C + T * T * T * D;
}

// The curve parameters inside (0, 1) where one coordinate turns: roots of the derivative
// 3 ((1-t)^2 (B-A) + 2 (1-t) t (C-B) + t^2 (D-C)).
int TurningPoints(double A, double B, double C, double D, std::array<double, 2>& Roots)
{
    const double E = B - A;
    const double F = C - B;
    const double G = D - C;
    const double Qa = E - 2 * F + G;
    const double Qb = 2 * (F - E);
    const double Qc = E;
    int Count = 0;
    auto Keep = [&](double T) {
        if (T > 0 && T < 1)
            Roots[static_cast<size_t>(Count++)] = T;
    };
    // The coefficients' own size sets the yardstick, so tiny and huge curves are judged alike;
    // zero means the coordinate stays constant.
    const double Scale = std::max({std::fabs(Qa), std::fabs(Qb), std::fabs(Qc)});
    if (Scale == 0)
        return 0;
    // With almost no square term, dividing by it would blow up, so the linear rest is solved.
    // Values 0, 1, 1, 0 give Qa 0, Qb -2, Qc 1 and the single root 0.5.
    if (std::fabs(Qa) <= 1e-12 * Scale) {
        if (Qb != 0)
            Keep(-Qc / Qb);
        return Count;
    }
    const double Discriminant = Qb * Qb - 4 * Qa * Qc;
    if (Discriminant < 0)
        return 0;
    const double Root = std::sqrt(Discriminant);
    Keep((-Qb + Root) / (2 * Qa));
    Keep((-Qb - Root) / (2 * Qa));
    return Count;
}

} // namespace

void IncludePoint(TRectF& Bounds, const TPointF& P)
{
    Bounds.Left = std::min(Bounds.Left, P.X);
    Bounds.Top = std::min(Bounds.Top, P.Y);
    Bounds.Right = std::max(Bounds.Right, P.X);
    Bounds.Bottom = std::max(Bounds.Bottom, P.Y);
}

void IncludeCubic(TRectF& Bounds, const TPointF& P0, const TPointF& P1, const TPointF& P2,
                  const TPointF& P3)
{
    IncludePoint(Bounds, P3);
    std::array<double, 2> Roots{};
    for (const bool AlongX : {true, false}) {
        auto Pick = [AlongX](const TPointF& P) { return double(AlongX ? P.X : P.Y); };
        const int Count = TurningPoints(Pick(P0), Pick(P1), Pick(P2), Pick(P3), Roots);
        for (int I = 0; I < Count; ++I) {
            const double T = Roots[static_cast<size_t>(I)];
            // One coordinate turns here; the other is simply where the curve is at T, so adding
            // both cannot overshoot.
            const TPointF At{static_cast<float>(CubicAt(T, P0.X, P1.X, P2.X, P3.X)),
                             static_cast<float>(CubicAt(T, P0.Y, P1.Y, P2.Y, P3.Y))};
            IncludePoint(Bounds, At);
        }
    }
}

} // namespace Gfx
