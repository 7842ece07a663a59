/*
 * Checks the matrix, rectangle and point helpers against values worked out by hand, and the number
 * format settings that the graphics layer shares with the runtime. Matrices act on row vectors, so
 * in a product the left one applies first, and positive angles turn clockwise because y points
 * down. Results that pass through sines, cosines or an inverse are compared within a tolerance;
 * values that floats hold exactly are compared for equality. The last test changes process-wide
 * settings and puts them back.
 */
#include "platform/graphics/Geometry.h"
#include "platform/graphics/USFormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

using namespace Gfx;

// The conversion runs in double and is narrowed once at the end, so the angle carries a single
// float rounding.
float Radians(double Degrees)
{
    return static_cast<float>(Degrees * std::numbers::pi / 180);
}

// The tolerance is absolute and applies to each coordinate separately. It is needed because the
// cosine of a quarter turn held in a float is not exactly 0.
void ExpectNear(const TPointF& Actual, const TPointF& Expected, float Tolerance = 1e-4f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
}

TEST(Matrix, MultiplyAppliesTheFirstMatrixFirst)
{
    const TMatrix Shift = CreateTranslateZVMatrix(10, 0);
    const TMatrix Double = CreateScaleZVMatrix(2, 2);
    // Shifted then scaled: (1,1) -> (11,1) -> (22,2); scaled then shifted: (2,2) -> (12,2).
    EXPECT_EQ(ZVTransformPoint({1, 1}, ZVMatrixMultiply(Shift, Double)), (TPointF{22, 2}));
    EXPECT_EQ(ZVTransformPoint({1, 1}, ZVMatrixMultiply(Double, Shift)), (TPointF{12, 2}));
}

TEST(Matrix, MultiplyMatchesApplyingOneAfterTheOther)
{
    // The rotation has an off-origin centre and the scale is uneven and mirrored, so swapping the
    // factors or dropping an offset would change the result.
    const TMatrix A = CreateRotationZVMatrix({3, 4}, 0.7f);
    const TMatrix B = ZVMatrixMultiply(CreateScaleZVMatrix(1.5f, -2), CreateTranslateZVMatrix(-7, 9));
    const TPointF P{12.5f, -3.25f};
    ExpectNear(ZVTransformPoint(P, ZVMatrixMultiply(A, B)),
               ZVTransformPoint(ZVTransformPoint(P, A), B));
}

struct TRotationCase {
    TPointF Point;
    TPointF Center;
    double Degrees;
    TPointF Expected;
};

class Rotation : public testing::TestWithParam<TRotationCase> {};

// For (50, 0) about (50, 50) the offset from the centre is (0, -50). A quarter turn makes it (50,
// 0), and adding the centre back gives (100, 50). A point on its own centre must not move at any
// angle.
TEST_P(Rotation, TurnsClockwiseOnScreen)
{
    const TRotationCase& C = GetParam();
    ExpectNear(ZVTransformPoint(C.Point, CreateRotationZVMatrix(C.Center, Radians(C.Degrees))),
               C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, Rotation,
    testing::Values(TRotationCase{{10, 0}, {0, 0}, 90, {0, 10}},
                    TRotationCase{{0, 10}, {0, 0}, 90, {-10, 0}},
                    TRotationCase{{10, 0}, {0, 0}, -90, {0, -10}},
                    // 12 o'clock of a 100 by 100 box to 3, 6 and 9 o'clock.
                    TRotationCase{{50, 0}, {50, 50}, 90, {100, 50}},
                    TRotationCase{{50, 0}, {50, 50}, 180, {50, 100}},
                    TRotationCase{{50, 0}, {50, 50}, 270, {0, 50}},
                    TRotationCase{{50, 0}, {50, 50}, 30,
                                  {static_cast<float>(50 + 50 * std::sin(std::numbers::pi / 6)),
                                   static_cast<float>(50 - 50 * std::cos(std::numbers::pi / 6))}},
                    TRotationCase{{50, 50}, {50, 50}, 123, {50, 50}}),
    [](const testing::TestParamInfo<TRotationCase>& Info) {
        // gtest accepts only letters, digits and underscores in these names and wants them unique,
        // so the index is used rather than the values.
        return "Case" + std::to_string(Info.index);
    });

TEST(Matrix, RotationByZeroIsTheIdentity)
{
    EXPECT_TRUE(IsIdentityMatrix(CreateRotationZVMatrix({0, 0}, 0)));
    EXPECT_TRUE(IsIdentityMatrix(ZVIdentityMatrix()));
    // An offset of a millionth already counts as a difference, so the identity check must not
    // round small values away.
    EXPECT_FALSE(IsIdentityMatrix(CreateTranslateZVMatrix(0, 1e-6f)));
    EXPECT_FALSE(IsIdentityMatrix(CreateScaleZVMatrix(1, -1)));
}

TEST(Matrix, InverseUndoesTheMatrix)
{
    // Turn, then scale, then move. The inverse has to undo these in the opposite order, which a
    // matrix with a single effect would not reveal.
    const TMatrix M = ZVMatrixMultiply(
        ZVMatrixMultiply(CreateRotationZVMatrix({20, -5}, 1.1f), CreateScaleZVMatrix(3, 0.5f)),
        CreateTranslateZVMatrix(-40, 17));
    const TMatrix Inverse = ZVMatrixInverse(M);
    for (const TPointF P : {TPointF{0, 0}, TPointF{100, 0}, TPointF{-33.5f, 72.25f}})
        ExpectNear(ZVTransformPoint(ZVTransformPoint(P, M), Inverse), P, 1e-3f);
    const TMatrix Product = ZVMatrixMultiply(M, Inverse);
    EXPECT_NEAR(Product.m11, 1, 1e-5);
    EXPECT_NEAR(Product.m12, 0, 1e-5);
    EXPECT_NEAR(Product.m21, 0, 1e-5);
    EXPECT_NEAR(Product.m22, 1, 1e-5);
    // The offsets get a wider tolerance than the other entries because they are sums of products
    // with values as large as 40, where float rounding is coarser.
    EXPECT_NEAR(Product.m31, 0, 1e-4);
    EXPECT_NEAR(Product.m32, 0, 1e-4);
}

TEST(Matrix, SingularOrNonFiniteMatrixInvertsToTheIdentity)
{
    EXPECT_TRUE(IsIdentityMatrix(ZVMatrixInverse(CreateScaleZVMatrix(0, 2))));
    // No entry of the upper two by two block is zero here, yet its determinant is 1 * 4 - 2 * 2 =
    // 0, so looking for zero scales is not enough. The offsets 5 and 6 must be dropped as well.
    EXPECT_TRUE(IsIdentityMatrix(ZVMatrixInverse(TMatrix{1, 2, 0, 2, 4, 0, 5, 6, 1})));
    const float Inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(IsIdentityMatrix(ZVMatrixInverse(CreateScaleZVMatrix(Inf, 1))));
    // So small that its inverse leaves the single range.
    EXPECT_TRUE(IsIdentityMatrix(ZVMatrixInverse(CreateScaleZVMatrix(1e-39f, 1))));
}

TEST(Matrix, TransformRectBoundsTheTurnedCorners)
{
    const TRectF R = ZVTransformRect({0, 0, 10, 10}, CreateRotationZVMatrix({5, 5}, Radians(45)));
    // The corners of the 10 by 10 box lie 5 * 1.414, about 7.07, from its centre, so after an
    // eighth of a turn the bounds run from about -2.07 to 12.07 both ways.
    const float HalfDiagonal = static_cast<float>(5 * std::sqrt(2.0));
    EXPECT_NEAR(R.Left, 5 - HalfDiagonal, 1e-4);
    EXPECT_NEAR(R.Top, 5 - HalfDiagonal, 1e-4);
    EXPECT_NEAR(R.Right, 5 + HalfDiagonal, 1e-4);
    EXPECT_NEAR(R.Bottom, 5 + HalfDiagonal, 1e-4);
    // A mirror swaps the corners; the result is still ordered.
    EXPECT_EQ(ZVTransformRect({1, 2, 3, 5}, CreateScaleZVMatrix(-1, -1)), (TRectF{-3, -5, -1, -2}));
}

struct TCenterRectCase {
    TRectF R;
    TRectF Bounds;
    TRectF Expected;
};

class CenterRectCases : public testing::TestWithParam<TCenterRectCase> {};

// The new left edge is the centre of the bounds minus half the width: a 10 by 20 box in 100 by 100
// gets 50 - 5 = 45 and 50 - 10 = 40. Where R started has no influence.
TEST_P(CenterRectCases, MovesTheCentreAndKeepsTheSize)
{
    const TCenterRectCase& C = GetParam();
    const TRectF Result = CenterRect(C.R, C.Bounds);
    EXPECT_EQ(Result, C.Expected);
    EXPECT_EQ(Result.Width(), C.R.Width());
    EXPECT_EQ(Result.Height(), C.R.Height());
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CenterRectCases,
    testing::Values(TCenterRectCase{{0, 0, 10, 20}, {0, 0, 100, 100}, {45, 40, 55, 60}},
                    // Larger than the bounds: it overhangs on both sides alike.
                    TCenterRectCase{{5, 5, 205, 55}, {0, 0, 100, 100}, {-50, 25, 150, 75}},
                    TCenterRectCase{{-30, -30, -10, -20}, {10, 20, 30, 40}, {10, 25, 30, 35}},
                    TCenterRectCase{{0, 0, 0, 0}, {-4, -4, 4, 4}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<TCenterRectCase>& Info) {
        return "Case" + std::to_string(Info.index);
    });

TEST(Rectangles, FromIntegersAndTheirCentre)
{
    EXPECT_EQ(ZVRect(TRect{-3, 4, 17, 250}), (TRectF{-3, 4, 17, 250}));
    EXPECT_EQ(ZVRect(1.5f, 2.5f, 3.5f, 4.5f), (TRectF{1.5f, 2.5f, 3.5f, 4.5f}));
    // The width of 5 is odd, so the half must survive: integer division would give 2 instead of
    // 2.5.
    EXPECT_EQ(ZVCenterPoint(TRect{0, 0, 5, 10}), (TPointF{2.5f, 5}));
    EXPECT_EQ(ZVCenterPoint(TRectF{-10, 2, 30, 4}), (TPointF{10, 3}));
    EXPECT_EQ(ZVPoint(7, -8), (TPointF{7, -8}));
    // The sum of the coordinates overflows an int32; the centre must not.
    const int32_t Max = std::numeric_limits<int32_t>::max();
    // The expected centre, 2147483646, has no exact float and rounds to 2147483648. The test
    // therefore narrows the same way and compares for equality.
    EXPECT_EQ(ZVCenterPoint(TRect{Max - 2, Max - 2, Max, Max}),
              (TPointF{static_cast<float>(Max - 1.0), static_cast<float>(Max - 1.0)}));
}

TEST(FormatSettingsOfTheGraphicsLayer, AreTheRuntimesUSSettingsWhateverTheProcessUses)
{
    Rtl::TFormatSettings& Current = Rtl::FormatSettings();
    // Current is a reference to the process-wide settings while Saved is a copy, so the changes
    // below leave Saved intact for restoring.
    const Rtl::TFormatSettings Saved = Current;
    Current.DecimalSeparator = ",";
    Current.ThousandSeparator = ".";
    // Comparing addresses shows that both layers hand out one object, which equal contents would
    // not prove.
    EXPECT_EQ(&USFormatSettings(), &Rtl::USFormatSettings());
    EXPECT_EQ(USFormatSettings().DecimalSeparator, ".");
    // EXPECT failures do not leave the function, so this line still runs after one and later tests
    // see the original separators.
    Current = Saved;
}

} // namespace
