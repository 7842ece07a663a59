#pragma once
// Points, rectangles and the 3 by 3 matrix of the graphics layer.

#include <cstdint>

namespace Gfx {

struct TPointF {
    float X = 0;
    float Y = 0;
    friend bool operator==(const TPointF&, const TPointF&) = default;
};

struct TRectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    bool IsEmpty() const { return !(Right > Left) || !(Bottom > Top); }
    friend bool operator==(const TRectF&, const TRectF&) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A point p maps to p times M as a row vector (x, y, 1):
// x' = x m11 + y m21 + m31, y' = x m12 + y m22 + m32.
struct TMatrix {
    float m11 = 1, m12 = 0, m13 = 0;
    float m21 = 0, m22 = 1, m23 = 0;
    float m31 = 0, m32 = 0, m33 = 1;
    friend bool operator==(const TMatrix&, const TMatrix&) = default;
};

TPointF ZVPoint(float X, float Y);
TRectF ZVRect(float Left, float Top, float Right, float Bottom);
TRectF ZVRect(const TRect& R);
TPointF ZVCenterPoint(const TRect& R);
TPointF ZVCenterPoint(const TRectF& R);
// R moved so that its centre is the centre of Bounds; its size is kept.
TRectF CenterRect(const TRectF& R, const TRectF& Bounds);

TMatrix ZVIdentityMatrix();
bool IsIdentityMatrix(const TMatrix& M);
// Applies A first, then B.
TMatrix ZVMatrixMultiply(const TMatrix& A, const TMatrix& B);
// Rotation about Center; Angle in radians, positive turning clockwise on screen (y down).
TMatrix CreateRotationZVMatrix(const TPointF& Center, float Angle);
TMatrix CreateTranslateZVMatrix(float DeltaX, float DeltaY);
TMatrix CreateScaleZVMatrix(float ScaleX, float ScaleY);
// The inverse of an affine M; the identity when M cannot be inverted.
TMatrix ZVMatrixInverse(const TMatrix& M);
TPointF ZVTransformPoint(const TPointF& P, const TMatrix& M);
// The smallest rectangle holding the four transformed corners of R.
TRectF ZVTransformRect(const TRectF& R, const TMatrix& M);

} // namespace Gfx
