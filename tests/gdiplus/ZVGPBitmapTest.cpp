/*
 * Checks the bitmap's size handling, its pixel access and its PNG reading and writing, partly
 * through its own methods and partly by looking at the cairo surface beneath. Colours go in and
 * come out unpremultiplied, while the memory holds them premultiplied, so RawPixel is used where
 * the stored value itself matters. Files are written to the test output folder, and bitmaps
 * returned by LoadFromPNG belong to the caller, who must delete them.
 */
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Exceptions.h"

#include "tests/gdiplus/PixelChecks.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace Gdip;
using PixelChecks::ColorNear;

namespace {

std::string OutputFile(const std::string& Name)
{
    return std::string(ZV_TEST_OUTPUT_DIR) + "/" + Name;
}

// Reads the stored premultiplied value straight from memory. Nothing is checked here: the bitmap
// must have a surface and X and Y must lie inside it. The flush comes first so that pending cairo
// drawing has reached the memory, and the row offset uses the stride because it counts bytes and
// rows may be padded.
uint32_t RawPixel(const TZVGPBitmap& B, int X, int Y)
{
    cairo_surface_flush(B.Surface());
    const unsigned char* Row = cairo_image_surface_get_data(B.Surface()) + Y * cairo_image_surface_get_stride(B.Surface());
    return reinterpret_cast<const uint32_t*>(Row)[X];
}

} // namespace

TEST(ZVGPBitmap, ZeroSizeHasNoSurfaceAndIgnoresEverything)
{
    for (auto [W, H] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, -4}}) {
        TZVGPBitmap B(W, H);
        EXPECT_EQ(B.Surface(), nullptr);
        EXPECT_EQ(B.Width(), 0);
        EXPECT_EQ(B.Height(), 0);
        B.SetPixel(0, 0, 0xFFFF0000);
        EXPECT_EQ(B.Pixel(0, 0), 0u);

        // A canvas over a bitmap without a surface must still own a context in good state, so
        // callers can draw without first testing the size.
        TZVGPCanvas Canvas(B);
        Canvas.Clear(0xFF00FF00);
        TZVGPBitmap Image(2, 2);
        PixelChecks::Fill(Image, 0xFF0000FF);
        Canvas.DrawImage(Image, Gfx::TRectF{0, 0, 10, 10});
        EXPECT_EQ(cairo_status(Canvas.Context()), CAIRO_STATUS_SUCCESS);
        EXPECT_THROW(B.SaveToPNG(OutputFile("empty.png")), Rtl::Exception);
    }
}

TEST(ZVGPBitmap, SetSizeKeepsTheObjectAndClearsThePixels)
{
    TZVGPBitmap B(4, 3);
    PixelChecks::Fill(B, 0xFF123456);
    B.SetSize(7, 5);
    EXPECT_EQ(B.Width(), 7);
    EXPECT_EQ(B.Height(), 5);
    EXPECT_EQ(cairo_image_surface_get_width(B.Surface()), 7);
    EXPECT_TRUE(PixelChecks::NoPixel(B, [](int32_t, int32_t, TZVGPColor C) { return C != 0; }));

    PixelChecks::Fill(B, 0xFF123456);
    // Only the address can show that the pixels were reused, since clearing makes a fresh surface
    // and an old one look the same.
    cairo_surface_t* Before = B.Surface();
    B.SetSize(7, 5);
    EXPECT_EQ(B.Surface(), Before) << "the same size reuses the pixels";
    EXPECT_TRUE(PixelChecks::NoPixel(B, [](int32_t, int32_t, TZVGPColor C) { return C != 0; }));

    // One zero side is enough to drop the surface, and the same object must be able to get a new
    // one afterwards.
    B.SetSize(0, 9);
    EXPECT_EQ(B.Surface(), nullptr);
    B.SetSize(2, 2);
    EXPECT_EQ(B.Width(), 2);
    EXPECT_EQ(B.Pixel(1, 1), 0u);
}

TEST(ZVGPBitmap, OversizeRaisesAndLeavesTheBitmapAsItWas)
{
    TZVGPBitmap B(3, 3);
    B.SetPixel(1, 1, 0xFFABCDEF);
    // The size has to be rejected before the old surface is given up, or the marked pixel below
    // would be lost.
    EXPECT_THROW(B.SetSize(40000, 10), Rtl::EArgumentOutOfRange);
    EXPECT_EQ(B.Width(), 3);
    EXPECT_EQ(B.Pixel(1, 1), 0xFFABCDEFu);
}

TEST(ZVGPBitmap, PixelsAreUnpremultipliedOutsideAndPremultipliedInMemory)
{
    // Raw is each colour channel times alpha over 255, rounded. For 0x40206080 alpha is 64, so 32,
    // 96 and 128 become 8, 24 and 32, which is 0x40081820. Going back multiplies by about 4, and
    // so does any rounding error.
    struct Case {
        TZVGPColor Set;
        int Tolerance;
        uint32_t Raw;
    };
    // Premultiplying to 8 bits loses precision at low alpha, so the tolerance grows there.
    const Case Cases[] = {
        {0xFFFF0000, 0, 0xFFFF0000}, {0xFF102030, 0, 0xFF102030}, {0x80FF0000, 1, 0x80800000},
        {0x80FFFFFF, 1, 0x80808080}, {0x40206080, 4, 0x40081820}, {0x00FFFFFF, 0, 0x00000000},
    };
    TZVGPBitmap B(6, 1);
    for (int I = 0; I < 6; ++I)
        B.SetPixel(I, 0, Cases[I].Set);
    for (int I = 0; I < 6; ++I) {
        SCOPED_TRACE(PixelChecks::Hex(Cases[I].Set));
        EXPECT_EQ(RawPixel(B, I, 0), Cases[I].Raw);
        // With alpha 0 every stored channel is 0, so the colour cannot be recovered and the pixel
        // reads back as plain 0.
        const TZVGPColor Expected = AlphaOf(Cases[I].Set) == 0 ? 0 : Cases[I].Set;
        EXPECT_TRUE(ColorNear(B.Pixel(I, 0), Expected, Cases[I].Tolerance));
    }
}

TEST(ZVGPBitmap, OutsidePixelsReadZeroAndIgnoreWrites)
{
    TZVGPBitmap B(2, 2);
    PixelChecks::Fill(B, 0xFF00FF00);
    // Each point lies one step past a different edge. Without a check on X, a write to (2, 0)
    // would land on (0, 1), because a row of two pixels takes exactly 8 bytes; the scan after the
    // loop would show it.
    for (auto [X, Y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 2}}) {
        B.SetPixel(X, Y, 0xFFFF0000);
        EXPECT_EQ(B.Pixel(X, Y), 0u);
    }
    EXPECT_TRUE(PixelChecks::NoPixel(B, [](int32_t, int32_t, TZVGPColor C) { return C != 0xFF00FF00; }));
}

TEST(ZVGPBitmap, PngRoundTripKeepsEveryPixel)
{
    TZVGPBitmap B(5, 4);
    // The first argument falls from 255 to 95 across the columns and the others peak at 200, 180
    // and 100, so all of them fit a byte.
    for (int32_t Y = 0; Y < 4; ++Y)
        for (int32_t X = 0; X < 5; ++X)
            B.SetPixel(X, Y, MakeColor(static_cast<uint8_t>(255 - 40 * X), static_cast<uint8_t>(50 * X),
                                       static_cast<uint8_t>(60 * Y), static_cast<uint8_t>(10 * X + 20 * Y)));
    const std::string File = OutputFile("bitmap-round-trip.png");
    B.SaveToPNG(File);
    std::unique_ptr<TZVGPBitmap> Loaded(TZVGPBitmap::LoadFromPNG(File));
    // The sizes are asserted rather than expected, because RawPixel below would read outside the
    // surface if the loaded bitmap were smaller.
    ASSERT_EQ(Loaded->Width(), 5);
    ASSERT_EQ(Loaded->Height(), 4);
    for (int32_t Y = 0; Y < 4; ++Y)
        for (int32_t X = 0; X < 5; ++X) {
            SCOPED_TRACE(std::to_string(X) + ", " + std::to_string(Y));
            EXPECT_EQ(RawPixel(*Loaded, X, Y), RawPixel(B, X, Y));
        }
}

TEST(ZVGPBitmap, LoadingAnOpaquePngGivesOpaquePixels)
{
    // An RGB24 surface is written as a PNG without an alpha channel, so the loader has to supply
    // full alpha and still deliver ARGB32.
    cairo_surface_t* Rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2);
    cairo_t* Context = cairo_create(Rgb);
    cairo_set_source_rgb(Context, 0, 0, 1);
    cairo_paint(Context);
    cairo_destroy(Context);
    const std::string File = OutputFile("bitmap-rgb.png");
    ASSERT_EQ(cairo_surface_write_to_png(Rgb, File.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(Rgb);

    std::unique_ptr<TZVGPBitmap> Loaded(TZVGPBitmap::LoadFromPNG(File));
    EXPECT_EQ(cairo_image_surface_get_format(Loaded->Surface()), CAIRO_FORMAT_ARGB32);
    EXPECT_TRUE(PixelChecks::NoPixel(*Loaded, [](int32_t, int32_t, TZVGPColor C) { return C != 0xFF0000FF; }));
}

TEST(ZVGPBitmap, FileFailuresRaiseWithTheFileName)
{
    const std::string Missing = OutputFile("no-such-file.png");
    const std::string NotPng = OutputFile("not-a-png.png");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the file is loaded.
    std::ofstream(NotPng) << "plain text";
    const std::string NoFolder = OutputFile("no-such-folder/out.png");
    TZVGPBitmap B(2, 2);

    // Turns the outcome into text. If nothing is thrown, the fallback text does not contain the
    // path, so the search for it fails the test.
    auto Message = [](const std::function<void()>& Action) -> std::string {
        try {
            Action();
        } catch (const Rtl::Exception& E) {
            return E.what();
        }
        return "no exception";
    };
    EXPECT_NE(Message([&] { delete TZVGPBitmap::LoadFromPNG(Missing); }).find(Missing), std::string::npos);
    EXPECT_NE(Message([&] { delete TZVGPBitmap::LoadFromPNG(NotPng); }).find(NotPng), std::string::npos);
    EXPECT_NE(Message([&] { B.SaveToPNG(NoFolder); }).find(NoFolder), std::string::npos);
}
