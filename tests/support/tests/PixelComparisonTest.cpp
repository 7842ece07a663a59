/*
 * Tests the comparison mostly on small bitmaps whose share can be worked out by hand. Square gives
 * a shape that can be shifted by whole pixels, for shares, reach and the difference map;
 * ShareOfOnePixel reduces the question to two colours. The WriteComparison tests load the saved
 * PNG again and probe single pixels, so they cover the layout of the sheet and the saving
 * together.
 */
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ZV::Dravik::Testing;
using Gdip::TZVGPBitmap;
using Gdip::TZVGPColor;

namespace {

// A 100 by 100 white bitmap with a 50 by 50 blue square whose left edge is at Left.
std::unique_ptr<TZVGPBitmap> Square(int Left)
{
    // The square fills rows 25 to 74 and 2500 of the 10000 pixels, as long as Left is between 0
    // and 50.
    auto B = std::make_unique<TZVGPBitmap>(100, 100);
    for (int Y = 0; Y < 100; ++Y)
        for (int X = 0; X < 100; ++X)
            B->SetPixel(X, Y, X >= Left && X < Left + 50 && Y >= 25 && Y < 75 ? 0xFF0000FF : 0xFFFFFFFF);
    return B;
}

// With a single pixel the share is either 0 or 1, so it answers whether the two colours are alike.
double ShareOfOnePixel(TZVGPColor A, TZVGPColor B, int Tolerance)
{
    TZVGPBitmap PixelA(1, 1), PixelB(1, 1);
    PixelA.SetPixel(0, 0, A);
    PixelB.SetPixel(0, 0, B);
    return ShareWithin(PixelA, PixelB, Tolerance);
}

} // namespace

TEST(ShareWithin, ARenderingSharesEverythingWithItselfAndLessWithAShiftedCopy)
{
    const auto Rendered = RenderReference(TReferenceRenderer::Rsvg, DataFile("red-square.svg"), 100, 100);
    EXPECT_EQ(ShareWithin(*Rendered, *Rendered, 0), 1.0);

    const auto Original = Square(25);
    EXPECT_EQ(ShareWithin(*Original, *Square(25), 0), 1.0);
    // Shifted by 3, three columns of 50 pixels differ on either side.
    EXPECT_DOUBLE_EQ(ShareWithin(*Original, *Square(28), 0), 0.97);
    // Shifted by 10, ten columns of 50 pixels differ on either side: 1000 of 10000. A tolerance of
    // 255 then covers even blue against white.
    EXPECT_DOUBLE_EQ(ShareWithin(*Original, *Square(35), 0), 0.90);
    EXPECT_DOUBLE_EQ(ShareWithin(*Original, *Square(35), 255), 1.0);
}

TEST(ShareWithin, AReachForgivesShiftsUpToItsWidthOnly)
{
    const auto Original = Square(25);
    EXPECT_DOUBLE_EQ(ShareWithin(*Original, *Square(26), 0, 1), 1.0);
    // Shifted by 2 with a reach of 1, columns 25 and 76 fail in all 50 rows. Columns 26 and 75
    // fail in 48, since their top and bottom rows find white diagonally above or below. That makes
    // 196 pixels, a share of 0.9804.
    EXPECT_LT(ShareWithin(*Original, *Square(27), 0, 1), 0.99);
    EXPECT_DOUBLE_EQ(ShareWithin(*Original, *Square(27), 0, 2), 1.0);
}

TEST(ShareWithin, ChannelsAreComparedOverWhiteWithAlphaAsWell)
{
    struct Case {
        TZVGPColor A, B;
        int Tolerance;
        bool Alike;
    };
    // Transparent and white both come to 255, 255, 255 over white; just the alpha, 0 against 255,
    // tells them apart.
    const Case Cases[] = {
        {0xFF102030, 0xFF122030, 2, true},  // a difference of the tolerance is alike
        {0xFF102030, 0xFF132030, 2, false}, // one more is not
        {0xFF102030, 0xFF102033, 2, false}, // blue counts
        {0x00FF0000, 0x0000FF00, 0, true},  // transparent is transparent, whatever its colour
        {0x00000000, 0xFFFFFFFF, 0, false}, // white is not transparent
        {0x80FF0000, 0x80FE0000, 1, true},
        {0x80000000, 0x82000000, 1, false}, // alpha counts
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.A) + " and " + std::to_string(C.B));
        EXPECT_EQ(ShareOfOnePixel(C.A, C.B, C.Tolerance), C.Alike ? 1.0 : 0.0);
    }
}

TEST(ShareWithin, SizesMustMatch)
{
    // A tolerance of 255 makes any two pixels alike, so a share of 0 can come from the sizes
    // alone.
    EXPECT_EQ(ShareWithin(TZVGPBitmap(10, 10), TZVGPBitmap(10, 11), 255), 0.0);
    EXPECT_EQ(ShareWithin(TZVGPBitmap(0, 0), TZVGPBitmap(10, 10), 255), 0.0);
    EXPECT_EQ(ShareWithin(TZVGPBitmap(0, 0), TZVGPBitmap(0, 0), 0), 1.0);
}

TEST(WriteComparison, ShowsBothImagesAndMarksTheDifferencesInRed)
{
    const auto Actual = Square(25);
    const auto Expected = Square(35);
    // The slash and the spaces in the name must turn into underscores, with no subfolder made.
    const std::string File = WriteComparison(*Actual, *Expected, 0, "support/comparison of squares");
    EXPECT_EQ(File, OutputFile("support_comparison_of_squares.png"));

    std::unique_ptr<TZVGPBitmap> Sheet(TZVGPBitmap::LoadFromPNG(File));
    ASSERT_EQ(Sheet->Width(), 3 * 100 + 2 * 4);
    ASSERT_EQ(Sheet->Height(), 100);
    // Column 30 tells the images apart: it is inside the actual square, which starts at 25, and
    // left of the expected one, which starts at 35. The expected image begins at 100 + 4 = 104.
    EXPECT_EQ(Sheet->Pixel(30, 50), 0xFF0000FFu) << "actual on the left";
    EXPECT_EQ(Sheet->Pixel(104 + 30, 50), 0xFFFFFFFFu) << "expected in the middle";
    EXPECT_EQ(Sheet->Pixel(102, 50), 0xFF808080u) << "a grey gap between";
    // Two images of 100 and two gaps of 4 lie before the map. Blue against white differs by 255,
    // which leaves no fade and gives pure red.
    const int Map = 208;
    EXPECT_EQ(Sheet->Pixel(Map + 30, 50), 0xFFFF0000u) << "blue against white is red in the map";
    // Column 50 is blue in both, so the grey is 215 + 255 / 19 = 228.
    const TZVGPColor Alike = Sheet->Pixel(Map + 50, 50);
    EXPECT_EQ(Gdip::RedOf(Alike), Gdip::GreenOf(Alike)) << "alike pixels are grey";
    EXPECT_GT(Gdip::RedOf(Alike), 200);
}

TEST(WriteComparison, SheetCoversImagesOfDifferentSizes)
{
    // Neither size is the other's: the map takes the larger width, and the sheet the larger
    // height.
    TZVGPBitmap Small(10, 5), Large(20, 30), Empty;
    std::unique_ptr<TZVGPBitmap> Sheet(TZVGPBitmap::LoadFromPNG(WriteComparison(Small, Large, 0, "support-sizes")));
    EXPECT_EQ(Sheet->Width(), 10 + 20 + 20 + 8);
    EXPECT_EQ(Sheet->Height(), 30);
    // Two empty images leave just the two gaps, one pixel high.
    std::unique_ptr<TZVGPBitmap> EmptySheet(TZVGPBitmap::LoadFromPNG(WriteComparison(Empty, Empty, 0, "support-empty")));
    EXPECT_EQ(EmptySheet->Width(), 8);
}
