/*
 * Does the arithmetic of points, rectangles and 3 by 3 matrices that act on row vectors.
 * Coordinates come in and go out as float or int32, while sums and products are worked out in
 * double and narrowed at the end, which keeps rounding small. Matrices from the Create functions
 * are chained by ZVMatrixMultiply, undone by ZVMatrixInverse and applied by ZVTransformPoint,
 * which ZVTransformRect uses for its corners.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace Gfx {

namespace {

using TDoubleMatrix = std::array<std::array<double, 3>, 3>;

TDoubleMatrix ToDouble(const TMatrix& M)
{
    return {{{M.m11, M.m12, M.m13}, {M.m21, M.m22, M.m23}, {M.m31, M.m32, M.m33}}};
}

TMatrix ToSingle(const TDoubleMatrix& D)
{
    auto S = [&](int Row, int Col) { return static_cast<float>(D[Row][Col]); };
    return {S(0, 0), S(0, 1), S(0, 2), S(1, 0), S(1, 1), S(1, 2), S(2, 0), S(2, 1), S(2, 2)};
}

// Asked before narrowing, because converting a double beyond the range of float is undefined; NaN
// and infinities fail too.
bool FitsSingle(double Value)
{
    return std::isfinite(Value) && std::fabs(Value) <= FLT_MAX;
}

} // namespace

TPointF ZVPoint(float X, float Y)
{
    return {X, Y};
}

TRectF ZVRect(float Left, float Top, float Right, float Bottom)
{
    return {Left, Top, Right, Bottom};
}

TRectF ZVRect(const TRect& R)
{
    return {static_cast<float>(R.Left), static_cast<float>(R.Top), static_cast<float>(R.Right),
            static_cast<float>(R.Bottom)};
}

TPointF ZVCenterPoint(const TRect& R)
{
    // In double: the sum of two int32 coordinates may not fit an int32.
    return {static_cast<float>((double(R.Left) + R.Right) / 2),
            static_cast<float>((double(R.Top) + R.Bottom) / 2)};
}

TPointF ZVCenterPoint(const TRectF& R)
{
    return {static_cast<float>((double(R.Left) + R.Right) / 2),
            static_cast<float>((double(R.Top) + R.Bottom) / 2)};
}

TRectF CenterRect(const TRectF& R, const TRectF& Bounds)
{
    // The shift is the distance between the centres: R (0, 0, 10, 10) in Bounds (0, 0, 100, 50)
    // moves by 45 and 20 to (45, 20, 55, 30). An R larger than Bounds sticks out equally on both
    // sides.
    const double DeltaX = (double(Bounds.Left) + Bounds.Right) / 2 - (double(R.Left) + R.Right) / 2;
    const double DeltaY = (double(Bounds.Top) + Bounds.Bottom) / 2 - (double(R.Top) + R.Bottom) / 2;
    return {static_cast<float>(R.Left + DeltaX), static_cast<float>(R.Top + DeltaY),
            static_cast<float>(R.Right + DeltaX), static_cast<float>(R.Bottom + DeltaY)};
}

TMatrix ZVIdentityMatrix()
{
    return TMatrix{};
}

bool IsIdentityMatrix(const TMatrix& M)
{
    // Exact comparison of all nine elements: a matrix that differs only by rounding is not taken
    // for the identity.
    return M == ZVIdentityMatrix();
}

TMatrix ZVMatrixMultiply(const TMatrix& A, const TMatrix& B)
{
    // Row vectors: p A B applies A first, so the product is A times B.
    const TDoubleMatrix L = ToDouble(A);
    const TDoubleMatrix R = ToDouble(B);
    TDoubleMatrix P{};
    // Order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, while the other order
    // gives 26.
    for (int Row = 0; Row < 3; ++Row)
        for (int Col = 0; Col < 3; ++Col)
            P[Row][Col] = L[Row][0] * R[0][Col] + L[Row][1] * R[1][Col] + L[Row][2] * R[2][Col];
    return ToSingle(P);
}

TMatrix CreateRotationZVMatrix(const TPointF& Center, float Angle)
{
    // With y pointing down, x' = x cos - y sin, y' = x sin + y cos turns clockwise on screen.
    const double Cos = std::cos(double(Angle));
    const double Sin = std::sin(double(Angle));
    const double CX = Center.X;
    const double CY = Center.Y;
    TMatrix M;
    M.m11 = static_cast<float>(Cos);
    M.m12 = static_cast<float>(Sin);
    M.m21 = static_cast<float>(-Sin);
    M.m22 = static_cast<float>(Cos);
    // The offset is Center minus its rotated position, which keeps Center in place. For Center
    // (10, 0) and a quarter turn it is (10, -10): the point turns to (0, 10) and is moved back to
    // (10, 0).
    M.m31 = static_cast<float>(CX - CX * Cos + CY * Sin);
    M.m32 = static_cast<float>(CY - CX * Sin - CY * Cos);
    return M;
}

TMatrix CreateTranslateZVMatrix(float DeltaX, float DeltaY)
{
    TMatrix M;
    M.m31 = DeltaX;
    M.m32 = DeltaY;
    return M;
}

TMatrix CreateScaleZVMatrix(float ScaleX, float ScaleY)
{
    TMatrix M;
    M.m11 = ScaleX;
    M.m22 = ScaleY;
    return M;
}

TMatrix ZVMatrixInverse(const TMatrix& M)
{
    const TDoubleMatrix A = ToDouble(M);
    auto Minor = [&](int R0, int R1, int C0, int C1) {
        return A[R0][C0] * A[R1][C1] - A[R0][C1] * A[R1][C0];
    };
    const double Det = A[0][0] * Minor(1, 2, 1, 2) - A[0][1] * Minor(1, 2, 0, 2)
                       + A[0][2] * Minor(1, 2, 0, 1);
    // NaN does not equal 0, so it needs the second test. A caller cannot tell this fallback from
    // the true inverse of an identity matrix.
    if (Det == 0 || !std::isfinite(Det))
        return ZVIdentityMatrix();
    // The adjugate over the determinant.
    const TDoubleMatrix Adjugate = {{{Minor(1, 2, 1, 2), -Minor(0, 2, 1, 2), Minor(0, 1, 1, 2)},
                                     {-Minor(1, 2, 0, 2), Minor(0, 2, 0, 2), -Minor(0, 1, 0, 2)},
                                     {Minor(1, 2, 0, 1), -Minor(0, 2, 0, 1), Minor(0, 1, 0, 1)}}};
    TDoubleMatrix Inverse{};
    for (int Row = 0; Row < 3; ++Row)
        for (int Col = 0; Col < 3; ++Col) {
            Inverse[Row][Col] = Adjugate[Row][Col] / Det;
            // One element too large for float discards the whole inverse: a scale of 1e-39 would
            // need 1e39.
            if (!FitsSingle(Inverse[Row][Col]))
                return ZVIdentityMatrix();
        }
    return ToSingle(Inverse);
}

TPointF ZVTransformPoint(const TPointF& P, const TMatrix& M)
{
    const double X = P.X;
    const double Y = P.Y;
    // The third column is not read and nothing is divided by w, so this holds for affine matrices
    // only.
    return {static_cast<float>(X * M.m11 + Y * M.m21 + M.m31),
            static_cast<float>(X * M.m12 + Y * M.m22 + M.m32)};
}

TRectF ZVTransformRect(const TRectF& R, const TMatrix& M)
{
    const std::array<TPointF, 4> Corners = {
        ZVTransformPoint({R.Left, R.Top}, M), ZVTransformPoint({R.Right, R.Top}, M),
        ZVTransformPoint({R.Right, R.Bottom}, M), ZVTransformPoint({R.Left, R.Bottom}, M)};
    // Starts from a real corner, since starting from zeros would pull the origin into the result.
    // A quarter turn takes (0, 0, 2, 1) to corners between (-1, 0) and (0, 2), so any corner may
    // supply an edge.
    TRectF Result{Corners[0].X, Corners[0].Y, Corners[0].X, Corners[0].Y};
    for (const TPointF& C : Corners) {
        Result.Left = std::min(Result.Left, C.X);
        Result.Top = std::min(Result.Top, C.Y);
        Result.Right = std::max(Result.Right, C.X);
        Result.Bottom = std::max(Result.Bottom, C.Y);
    }
    return Result;
}

} // namespace Gfx
