/*
 * Draws through a canvas onto small bitmaps and compares the resulting pixels with rectangles and
 * colours worked out by hand. The fixture supplies a white target and a red image, and its SetUp
 * is called again inside tests that need a fresh background. An image's rectangle passes through
 * the canvas's world matrix and then, for a borrowed context, through the matrix that context
 * already had. Many tests also read the cairo status, since bad input must draw nothing without
 * putting the context into an error state.
 */
#include "platform/gdiplus/ZVGPCanvas.h"

#include "platform/rtl/Exceptions.h"
#include "tests/gdiplus/PixelChecks.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace Gdip;
using PixelChecks::ColorNear;
using PixelChecks::NoPixel;

namespace {

// Offsets sit in the third row because points are row vectors multiplied from the left. Only these
// two fields are set, so the helper depends on a default TMatrix being the identity.
Gfx::TMatrix Translation(float DX, float DY)
{
    Gfx::TMatrix M;
    M.m31 = DX;
    M.m32 = DY;
    return M;
}

Gfx::TMatrix Scale(float SX, float SY)
{
    Gfx::TMatrix M;
    M.m11 = SX;
    M.m22 = SY;
    return M;
}

// Right and bottom are excluded, matching how a filled rectangle covers pixels: 10 to 33 means
// columns 10 through 32.
bool Inside(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return X >= Left && X < Right && Y >= Top && Y < Bottom;
}

// A white target and a solid image to draw into it.
class ZVGPCanvasOverWhite : public ::testing::Test {
protected:
    // Repaints both bitmaps completely, so a test can call it between cases to wipe what the
    // previous case drew.
    void SetUp() override
    {
        PixelChecks::Fill(Target, 0xFFFFFFFF);
        PixelChecks::Fill(Red, 0xFFFF0000);
    }

    TZVGPBitmap Target{40, 30};
    TZVGPBitmap Red{4, 4};
};

} // namespace

TEST(ZVGPCanvas, ClearReplacesEveryPixelWhateverTheTransform)
{
    for (TZVGPColor Color : {0xFF00FF00u, 0xFF123456u, 0x80FF0000u, 0x00000000u}) {
        SCOPED_TRACE(PixelChecks::Hex(Color));
        TZVGPBitmap B(9, 7);
        PixelChecks::Fill(B, 0xFF0000FF);
        TZVGPCanvas Canvas(B);
        // If Clear followed this scale, it would reach only about 2 by 2 pixels of the 9 by 7
        // bitmap and the rest would stay blue.
        Canvas.SetMatrix(Scale(0.25f, 0.25f));
        Canvas.Clear(Color);
        EXPECT_TRUE(NoPixel(B, [&](int32_t, int32_t, TZVGPColor C) { return !ColorNear(C, Color, 1); }));
    }
}

TEST_F(ZVGPCanvasOverWhite, HalfOpacityBlendsWithWhatIsUnderneath)
{
    // The share of white left is 1 minus alpha times opacity. For 0x80FF0000 at 0.5 the coverage
    // is about 0.25, so green and blue keep 255 * 0.75, about 191 or 0xBF, while red stays at 255.
    struct Case {
        TZVGPColor Image;
        float Opacity;
        TZVGPColor Expected;
    };
    const Case Cases[] = {
        {0xFFFF0000, 0.5f, 0xFFFF8080},  // half red over white
        {0xFF0000FF, 0.25f, 0xFFBFBFFF}, // a quarter of blue
        {0x80FF0000, 0.5f, 0xFFFFBFBF},  // the image's own alpha multiplies with the opacity
        {0xFF000000, 1.0f, 0xFF000000},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(PixelChecks::Hex(C.Image) + " at " + std::to_string(C.Opacity));
        // Without a fresh white target each case would blend over the result of the one before.
        SetUp();
        PixelChecks::Fill(Red, C.Image);
        TZVGPCanvas Canvas(Target);
        Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 40, 30}, C.Opacity);
        EXPECT_TRUE(NoPixel(Target, [&](int32_t, int32_t, TZVGPColor P) { return !ColorNear(P, C.Expected, 2); }));
    }
}

TEST_F(ZVGPCanvasOverWhite, OpacityIsClampedAndZeroOrInvalidDrawsNothing)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with everything, so a check for values at or below zero does not catch it
    // by itself.
    for (float Opacity : {0.0f, -0.5f, NaN}) {
        TZVGPCanvas Canvas(Target);
        Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 40, 30}, Opacity);
    }
    EXPECT_TRUE(NoPixel(Target, [](int32_t, int32_t, TZVGPColor P) { return P != 0xFFFFFFFF; }));

    PixelChecks::Fill(Red, 0x80FF0000);
    TZVGPCanvas Canvas(Target);
    // 7.5 has to count as 1, leaving the image's own alpha of 128 in charge: white keeps 127 of
    // 255, hence 0x7F in green and blue. An unclamped factor would give solid red.
    Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 40, 30}, 7.5f);
    EXPECT_TRUE(NoPixel(Target, [](int32_t, int32_t, TZVGPColor P) { return !ColorNear(P, 0xFFFF7F7F, 2); }));
}

TEST_F(ZVGPCanvasOverWhite, EmptyImagesAndDegenerateRectanglesDrawNothing)
{
    const float Inf = std::numeric_limits<float>::infinity();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    TZVGPBitmap Empty;
    TZVGPCanvas Canvas(Target);
    Canvas.DrawImage(Empty, Gfx::TRectF{0, 0, 40, 30});
    // In order: no width, no height, left and right swapped, an infinite edge, a NaN edge, and a
    // rectangle that is ordered and finite but so small that mapping it back to the image needs an
    // enormous scale.
    for (const Gfx::TRectF& R : {Gfx::TRectF{5, 5, 5, 20}, Gfx::TRectF{5, 5, 20, 5}, Gfx::TRectF{20, 5, 5, 20},
                                 Gfx::TRectF{0, 0, Inf, 10}, Gfx::TRectF{NaN, 0, 10, 10},
                                 Gfx::TRectF{0, 0, 1e-30f, 1e-30f}})
        Canvas.DrawImage(Red, R);
    // A cairo error sticks to its context and silences later drawing, so one look after the loop
    // covers all the calls above.
    EXPECT_EQ(cairo_status(Canvas.Context()), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(NoPixel(Target, [](int32_t, int32_t, TZVGPColor P) { return P != 0xFFFFFFFF; }));
}

TEST_F(ZVGPCanvasOverWhite, ScaledImageFillsExactlyItsRectangleInEveryMode)
{
    for (TInterpolationMode Mode : {TInterpolationMode::Default, TInterpolationMode::NearestNeighbor,
                                    TInterpolationMode::HighQualityBicubic}) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(Mode)));
        SetUp();
        TZVGPCanvas Canvas(Target);
        Canvas.SetInterpolationMode(Mode);
        // The 4 by 4 image is stretched by 5.75 across and 5 down. The comparison is exact, so a
        // smoothing filter must not mix the border pixels with transparency from beyond the image,
        // nor spill past the rectangle.
        Canvas.DrawImage(Red, Gfx::TRectF{10, 5, 33, 25});
        EXPECT_TRUE(NoPixel(Target, [](int32_t X, int32_t Y, TZVGPColor P) {
            return P != (Inside(X, Y, 10, 5, 33, 25) ? 0xFFFF0000 : 0xFFFFFFFF);
        }));
    }
}

TEST_F(ZVGPCanvasOverWhite, AnImageAtItsOwnSizeOnWholePixelsIsCopiedExactly)
{
    TZVGPBitmap Pattern(4, 4);
    for (int32_t Y = 0; Y < 4; ++Y)
        for (int32_t X = 0; X < 4; ++X)
            Pattern.SetPixel(X, Y, (X + Y) % 2 ? 0xFF102030 : 0x80FF8000);
    for (TInterpolationMode Mode : {TInterpolationMode::Default, TInterpolationMode::HighQualityBicubic}) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(Mode)));
        SetUp();
        TZVGPCanvas Canvas(Target);
        Canvas.SetInterpolationMode(Mode);
        Canvas.SetMatrix(Translation(3, 2));
        // A shift a hair off whole pixels still lands on them: no filter smears the checks.
        Canvas.DrawImage(Pattern, Gfx::TRectF{7.009f, 5, 11.009f, 9});
        // The rectangle starts at 7.009 + 3 = 10.009 and 5 + 2 = 7, so the copy begins at column
        // 10, row 7. The half-transparent orange over white gives green 64 + 127 = 191 and blue
        // 127, which is 0xFFFFBF7F.
        for (int32_t Y = 0; Y < 4; ++Y)
            for (int32_t X = 0; X < 4; ++X)
                EXPECT_EQ(Target.Pixel(10 + X, 7 + Y), (X + Y) % 2 ? 0xFF102030u : 0xFFFFBF7Fu) << X << "," << Y;
        // The columns just left and right of the copy must stay white, which shows that the small
        // shift did not bleed sideways.
        EXPECT_EQ(Target.Pixel(9, 7), 0xFFFFFFFFu);
        EXPECT_EQ(Target.Pixel(14, 7), 0xFFFFFFFFu);
    }
}

TEST_F(ZVGPCanvasOverWhite, WorldTransformMovesAndScalesTheImage)
{
    TZVGPCanvas Canvas(Target);
    Canvas.SetMatrix(Translation(100, 100));
    Canvas.SetMatrix(Translation(6, 3)); // replaces, does not add up
    EXPECT_EQ(Canvas.Matrix(), Translation(6, 3));
    Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 10, 10});
    EXPECT_TRUE(NoPixel(Target, [](int32_t X, int32_t Y, TZVGPColor P) {
        return P != (Inside(X, Y, 6, 3, 16, 13) ? 0xFFFF0000 : 0xFFFFFFFF);
    }));

    // The canvas stays open while the target is repainted by SetPixel, so its next drawing has to
    // land on the new pixels.
    SetUp();
    Gfx::TMatrix ScaleThenMove = Scale(2, 3);
    ScaleThenMove.m31 = 4;
    ScaleThenMove.m32 = 1;
    Canvas.SetMatrix(ScaleThenMove);
    // Scaling comes before the move: x runs from 1 * 2 + 4 = 6 to 5 * 2 + 4 = 14, and y from 1 * 3
    // + 1 = 4 to 5 * 3 + 1 = 16.
    Canvas.DrawImage(Red, Gfx::TRectF{1, 1, 5, 5});
    EXPECT_TRUE(NoPixel(Target, [](int32_t X, int32_t Y, TZVGPColor P) {
        return P != (Inside(X, Y, 6, 4, 14, 16) ? 0xFFFF0000 : 0xFFFFFFFF);
    }));
}

TEST_F(ZVGPCanvasOverWhite, RowVectorMatrixRotatesClockwiseOnScreen)
{
    // A quarter turn clockwise (y down) about the origin: x' = -y, y' = x, then moved right by 30.
    Gfx::TMatrix Turn;
    Turn.m11 = 0;
    Turn.m12 = 1;
    Turn.m21 = -1;
    Turn.m22 = 0;
    Turn.m31 = 30;
    TZVGPCanvas Canvas(Target);
    Canvas.SetMatrix(Turn);
    // The wide rectangle comes out tall: y from 0 to 10 becomes x from 30 down to 20, and x from 0
    // to 20 becomes y. With the matrix transposed it would turn the other way and leave the
    // target.
    Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 20, 10});
    EXPECT_TRUE(NoPixel(Target, [](int32_t X, int32_t Y, TZVGPColor P) {
        return P != (Inside(X, Y, 20, 0, 30, 20) ? 0xFFFF0000 : 0xFFFFFFFF);
    }));
}

TEST_F(ZVGPCanvasOverWhite, SingularTransformHidesDrawingUntilTheNextOne)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    TZVGPCanvas Canvas(Target);
    // The first matrix has a zero determinant. The last has a good determinant of 1 and only a bad
    // offset, so testing the determinant alone would let it through.
    for (const Gfx::TMatrix& M : {Scale(0, 1), Scale(1, NaN), Translation(NaN, 0)}) {
        Canvas.SetMatrix(M);
        Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 40, 30});
        // This paint bypasses DrawImage, so a flag inside the canvas could not stop it. The hiding
        // has to be in force on the context itself.
        cairo_set_source_rgb(Canvas.Context(), 0, 0, 0);
        cairo_paint(Canvas.Context());
    }
    EXPECT_EQ(cairo_status(Canvas.Context()), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(NoPixel(Target, [](int32_t, int32_t, TZVGPColor P) { return P != 0xFFFFFFFF; }));

    Canvas.Clear(0xFF00FF00); // clearing ignores the transform, even this one
    EXPECT_EQ(Target.Pixel(20, 15), 0xFF00FF00u);

    // A usable matrix must lift the hiding again, even when it is the identity.
    Canvas.SetMatrix(Translation(0, 0));
    Canvas.DrawImage(Red, Gfx::TRectF{0, 0, 40, 30});
    EXPECT_EQ(Target.Pixel(20, 15), 0xFFFF0000u);
}

TEST(ZVGPCanvas, InterpolationModeChoosesTheFilter)
{
    // A black and a white pixel stretched to 40 pixels: nearest neighbour keeps two colours,
    // the smooth filters make greys between them.
    TZVGPBitmap Image(2, 1);
    Image.SetPixel(0, 0, 0xFF000000);
    Image.SetPixel(1, 0, 0xFFFFFFFF);
    struct Case {
        TInterpolationMode Mode;
        bool Smooth;
    };
    // The mode cast from -1 must be handed back unchanged by the getter and still filter smoothly.
    for (const Case& C : {Case{TInterpolationMode::NearestNeighbor, false},
                          Case{TInterpolationMode::HighQualityBicubic, true}, Case{TInterpolationMode::Default, true},
                          Case{TInterpolationMode::Bilinear, true}, Case{static_cast<TInterpolationMode>(-1), true}}) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(C.Mode)));
        TZVGPBitmap Target(40, 1);
        TZVGPCanvas Canvas(Target);
        Canvas.SetInterpolationMode(C.Mode);
        EXPECT_EQ(Canvas.InterpolationMode(), C.Mode);
        Canvas.DrawImage(Image, Gfx::TRectF{0, 0, 40, 1});
        std::set<TZVGPColor> Colors;
        for (int32_t X = 0; X < 40; ++X)
            Colors.insert(Target.Pixel(X, 0));
        EXPECT_EQ(Colors.size() > 2, C.Smooth);
        // The first target pixel's centre maps to 0.5 / 20 = 0.025 in the image, left of the first
        // image pixel's centre at 0.5. It stays pure black only if the edge pixel is extended
        // outwards; the last pixel mirrors this.
        EXPECT_EQ(Target.Pixel(0, 0), 0xFF000000u);
        EXPECT_EQ(Target.Pixel(39, 0), 0xFFFFFFFFu);
    }
}

TEST(ZVGPCanvas, BorrowedContextKeepsItsMatrixUnderTheWorldTransformAndGetsItsStateBack)
{
    TZVGPBitmap Target(40, 40);
    TZVGPBitmap Blue(1, 1);
    Blue.SetPixel(0, 0, 0xFF0000FF);
    cairo_t* Context = cairo_create(Target.Surface());
    cairo_translate(Context, 10, 0);
    cairo_scale(Context, 2, 2);
    cairo_set_line_width(Context, 7);
    {
        // The inner scope matters: the context's state comes back when the canvas is destroyed, so
        // that must happen before the matrix and line width are read.
        TZVGPCanvas Canvas(Context);
        // The world transform applies first, then the context's own scale and offset.
        Canvas.SetMatrix(Translation(0, 10));
        // The square first moves to y 10 to 12.5, then doubles and shifts by 10 in x, covering x
        // 10 to 15 and y 20 to 25. In the opposite order it would start at y 10.
        Canvas.DrawImage(Blue, Gfx::TRectF{0, 0, 2.5f, 2.5f});
        // Changes something other than the matrix, to show that the whole graphics state is
        // restored and not just the transform.
        cairo_set_line_width(Canvas.Context(), 1);
        Canvas.SetMatrix(Scale(0, 0)); // leaves a hiding clip behind, which freeing removes
    }
    cairo_matrix_t After;
    cairo_get_matrix(Context, &After);
    EXPECT_EQ(After.xx, 2);
    EXPECT_EQ(After.x0, 10);
    EXPECT_EQ(After.y0, 0);
    EXPECT_EQ(cairo_get_line_width(Context), 7);
    cairo_set_source_rgb(Context, 0, 1, 0);
    // Drawn under the restored matrix, this unit square lands at 10 * 2 + 10 = 30 and 15 * 2 = 30
    // and is two pixels wide. A clip left behind would swallow it.
    cairo_rectangle(Context, 10, 15, 1, 1);
    cairo_fill(Context);
    EXPECT_EQ(cairo_status(Context), CAIRO_STATUS_SUCCESS);
    cairo_destroy(Context);

    EXPECT_TRUE(NoPixel(Target, [](int32_t X, int32_t Y, TZVGPColor P) {
        const TZVGPColor Expected =
            Inside(X, Y, 10, 20, 15, 25) ? 0xFF0000FF : Inside(X, Y, 30, 30, 32, 32) ? 0xFF00FF00 : 0;
        return P != Expected;
    }));
}

TEST(ZVGPCanvas, BitmapCanvasDrawsIntoTheBitmap)
{
    TZVGPBitmap Target(8, 8);
    {
        TZVGPCanvas Canvas(Target);
        // Drawing straight on the context must reach the bitmap's own pixels, so Pixel sees it
        // with no copying back.
        cairo_set_source_rgb(Canvas.Context(), 1, 1, 0);
        cairo_rectangle(Canvas.Context(), 2, 2, 4, 4);
        cairo_fill(Canvas.Context());
    }
    EXPECT_TRUE(NoPixel(Target, [](int32_t X, int32_t Y, TZVGPColor P) {
        return P != (Inside(X, Y, 2, 2, 6, 6) ? 0xFFFFFF00 : 0);
    }));
}

TEST(ZVGPCanvas, NullContextIsRefused)
{
    // The refusal comes from the constructor, so no canvas object ever exists without a context.
    EXPECT_THROW(TZVGPCanvas(static_cast<cairo_t*>(nullptr)), Rtl::Exception);
}
