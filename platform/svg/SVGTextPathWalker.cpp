/*
 * Turns a path into straight pieces that each know the distance at which they start, and finds the
 * point and direction at a given distance. The constructor sends lines to AddLine and curves to
 * AddCurve, which halves a curve until it is flat and ends in AddLine too. So pieces are appended
 * and FLength grows in one place, and PlaceAt only reads what they left.
 */
#include "platform/svg/SVGTextDetail.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace Svg::Paint::Detail {

namespace {

constexpr int MaxCurveDepth = 16;
// Flatness of a curve piece relative to the size of its control polygon: far below what a
// glyph's placement or a measured length could show.
constexpr double RelativeTolerance = 1e-4;

double PolygonLength(const double (&P)[8])
{
    return std::hypot(P[2] - P[0], P[3] - P[1]) + std::hypot(P[4] - P[2], P[5] - P[3]) +
           std::hypot(P[6] - P[4], P[7] - P[5]);
}

bool IsFlat(const double (&P)[8], double Tolerance)
{
    // Largest distance of the curve from its chord, bounded through the control points.
    const double Ux = 3 * P[2] - 2 * P[0] - P[6];
    const double Uy = 3 * P[3] - 2 * P[1] - P[7];
    const double Vx = 3 * P[4] - P[0] - 2 * P[6];
    const double Vy = 3 * P[5] - P[1] - 2 * P[7];
    // The distance is at most a quarter of the root of this sum, hence 16 times the squared
    // tolerance. Control points (0,0) (0,4) (4,4) (4,0) give 16 + 144 = 160, a bound of about 3.16
    // for a true distance of 3.
    return std::max(Ux * Ux, Vx * Vx) + std::max(Uy * Uy, Vy * Vy) <= 16 * Tolerance * Tolerance;
}

} // namespace

TPathWalker::TPathWalker(const Gfx::TZVPathData& Path)
{
    const std::vector<Gfx::TPathPoint>& Points = Path.Points();
    double X = 0, Y = 0;
    for (std::size_t I = 0; I < Points.size(); ++I) {
        Gfx::TPointF End = Points[I].Point;
        switch (Points[I].Kind) {
        case Gfx::TPathPointKind::MoveTo:
            // The jump to a new figure adds no piece and so no length.
            break;
        case Gfx::TPathPointKind::LineTo:
        case Gfx::TPathPointKind::Close: // carries the start of its figure
            AddLine(X, Y, End.X, End.Y);
            break;
        case Gfx::TPathPointKind::CurveTo: {
            // A curve takes three points; one cut short ends the walk and keeps the pieces made so
            // far.
            if (I + 2 >= Points.size()) {
                return;
            }
            const Gfx::TPointF& C2 = Points[I + 1].Point;
            End = Points[I + 2].Point;
            const double Curve[8] = {X, Y, Points[I].Point.X, Points[I].Point.Y, C2.X, C2.Y,
                                     End.X, End.Y};
            // A NaN would fail each flatness test and split the curve down to the depth limit. A
            // skipped curve still moves the current point to its end.
            if (std::all_of(std::begin(Curve), std::end(Curve),
                            [](double V) { return std::isfinite(V); })) {
                AddCurve(Curve, RelativeTolerance * PolygonLength(Curve), 0);
            }
            I += 2;
            break;
        }
        }
        X = End.X;
        Y = End.Y;
    }
}

void TPathWalker::AddLine(double X0, double Y0, double X1, double Y1)
{
    const double Length = std::hypot(X1 - X0, Y1 - Y0);
    // PlaceAt divides by a piece's length and takes its direction, so a piece without length must
    // not get in.
    if (!std::isfinite(Length) || !(Length > 0)) {
        return;
    }
    FPieces.push_back({X0, Y0, X1, Y1, FLength, Length});
    FLength += Length;
}

void TPathWalker::AddCurve(const double (&P)[8], double Tolerance, int Depth)
{
    // The tolerance stays that of the whole curve, and the depth limit caps one curve at 65536
    // lines.
    if (Depth >= MaxCurveDepth || IsFlat(P, Tolerance)) {
        AddLine(P[0], P[1], P[6], P[7]);
        return;
    }
    // Halve the curve (de Casteljau) and flatten each half.
    double Left[8];
    double Right[8];
    for (int Axis = 0; Axis < 2; ++Axis) {
        const double A = P[Axis], B = P[2 + Axis], C = P[4 + Axis], D = P[6 + Axis];
        const double AB = (A + B) / 2, BC = (B + C) / 2, CD = (C + D) / 2;
        const double ABC = (AB + BC) / 2, BCD = (BC + CD) / 2;
        const double Mid = (ABC + BCD) / 2;
        Left[Axis] = A;
        Left[2 + Axis] = AB;
        Left[4 + Axis] = ABC;
        Left[6 + Axis] = Mid;
        Right[Axis] = Mid;
        Right[2 + Axis] = BCD;
        Right[4 + Axis] = CD;
        Right[6 + Axis] = D;
    }
    AddCurve(Left, Tolerance, Depth + 1);
    AddCurve(Right, Tolerance, Depth + 1);
}

bool TPathWalker::PlaceAt(double Distance, TPlace& Place) const
{
    // Written as negated comparisons so that a NaN distance is refused too.
    if (FPieces.empty() || !(Distance >= 0) || !(Distance <= FLength)) {
        return false;
    }
    // Finds the first piece starting beyond Distance; the one before it holds the point. With
    // pieces starting at 0 and 10 and a total of 15, distance 12 gives the second piece and T =
    // 0.4.
    auto After = std::upper_bound(FPieces.begin(), FPieces.end(), Distance,
                                  [](double D, const TPiece& Piece) { return D < Piece.Start; });
    const TPiece& Piece = *std::prev(After);
    const double T = std::clamp((Distance - Piece.Start) / Piece.Length, 0.0, 1.0);
    Place.X = Piece.X0 + (Piece.X1 - Piece.X0) * T;
    Place.Y = Piece.Y0 + (Piece.Y1 - Piece.Y0) * T;
    Place.Angle = std::atan2(Piece.Y1 - Piece.Y0, Piece.X1 - Piece.X0);
    return true;
}

} // namespace Svg::Paint::Detail
