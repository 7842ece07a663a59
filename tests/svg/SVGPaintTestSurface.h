/*
 * Wraps a Cairo image surface and its drawing context so that a test can draw through the context
 * and then check the resulting pixels. Reads of single pixels go through one private accessor,
 * which flushes pending drawing and returns the raw premultiplied word; the alpha checks, the ink
 * box, the surface comparison and the straight colour are built on it. The free functions at the
 * end compare two straight colours channel by channel and print both in hexadecimal when they
 * differ.
 */
#pragma once
// A cairo image surface to draw into and read back, for the paint and text tests.

#include "platform/gdiplus/ZVGPColor.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace SVGPaintTesting {

// The box of pixels whose alpha passes a threshold; Empty when there are none.
struct TInkBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive
    int Count = 0;
    bool Empty() const { return Count == 0; }
    // Halfway between the outer edges, not between pixel indices: one pixel at X = 10 has Left 10
    // and Right 11, so its centre is 10.5. An empty box answers 0, so check Empty() first.
    double CentreX() const { return (Left + Right) / 2.0; }
};

class TTestSurface {
public:
    TTestSurface(int Width, int Height)
        : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height)),
          FCr(cairo_create(FSurface))
    {
    }
    ~TTestSurface()
    {
        cairo_destroy(FCr);
        cairo_surface_destroy(FSurface);
    }
    // The destructor releases both handles, so a copy would release them a second time.
    TTestSurface(const TTestSurface&) = delete;
    TTestSurface& operator=(const TTestSurface&) = delete;

    cairo_t* Cr() const { return FCr; }
    int Width() const { return cairo_image_surface_get_width(FSurface); }
    int Height() const { return cairo_image_surface_get_height(FSurface); }

    // Straight (not premultiplied) 0xAARRGGBB of the pixel at (X, Y).
    Gdip::TZVGPColor Pixel(int X, int Y) const
    {
        const uint32_t Stored = StoredPixel(X, Y);
        const uint32_t A = Stored >> 24;
        // With no alpha the colour cannot be recovered, and the division below would be by zero.
        if (A == 0) {
            return 0;
        }
        // Adding A / 2 rounds to nearest: with A = 64, a stored 32 becomes (8160 + 32) / 64 = 128.
        // At that alpha one stored step is about four straight levels, so faint pixels need a
        // wider tolerance.
        auto Straight = [A](uint32_t C) { return static_cast<uint8_t>((C * 255 + A / 2) / A); };
        return Gdip::MakeColor(static_cast<uint8_t>(A), Straight((Stored >> 16) & 0xFF),
                               Straight((Stored >> 8) & 0xFF), Straight(Stored & 0xFF));
    }
    uint8_t Alpha(int X, int Y) const { return static_cast<uint8_t>(StoredPixel(X, Y) >> 24); }
    bool Inked(int X, int Y) const { return Alpha(X, Y) > 127; }

    // Where(X, Y) limits the search to a region; alpha equal to Threshold still counts as ink.
    template <typename TWhere>
    TInkBox Ink(TWhere Where, uint8_t Threshold = 64) const
    {
        TInkBox Box;
        for (int Y = 0; Y < Height(); ++Y) {
            for (int X = 0; X < Width(); ++X) {
                if (Alpha(X, Y) < Threshold || !Where(X, Y)) {
                    continue;
                }
                if (Box.Count++ == 0) {
                    // The first hit replaces the whole box, count included; otherwise the initial
                    // zeros would hold Left and Top at 0.
                    Box = {X, Y, X + 1, Y + 1, 1};
                    continue;
                }
                Box.Left = std::min(Box.Left, X);
                Box.Top = std::min(Box.Top, Y);
                Box.Right = std::max(Box.Right, X + 1);
                Box.Bottom = std::max(Box.Bottom, Y + 1);
            }
        }
        return Box;
    }
    TInkBox Ink() const
    {
        return Ink([](int, int) { return true; });
    }

    // Pixels that differ between two surfaces of the same size by more than Tolerance.
    int DifferentPixels(const TTestSurface& Other, int Tolerance = 0) const
    {
        int Count = 0;
        for (int Y = 0; Y < Height(); ++Y) {
            for (int X = 0; X < Width(); ++X) {
                const uint32_t A = StoredPixel(X, Y);
                const uint32_t B = Other.StoredPixel(X, Y);
                for (int Shift : {24, 16, 8, 0}) {
                    const int D = static_cast<int>((A >> Shift) & 0xFF) -
                                  static_cast<int>((B >> Shift) & 0xFF);
                    if (std::abs(D) > Tolerance) {
                        ++Count;
                        // One differing channel settles it, and stopping here counts the pixel
                        // once.
                        break;
                    }
                }
            }
        }
        return Count;
    }

    // Written over white, for a person to look at when a test fails.
    void Save(const std::string& Name) const
    {
        cairo_surface_t* Sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width(), Height());
        cairo_t* Cr = cairo_create(Sheet);
        cairo_set_source_rgb(Cr, 1, 1, 1);
        cairo_paint(Cr);
        // Cairo's default operator blends over what is there, so translucent pixels show mixed
        // with the white.
        cairo_set_source_surface(Cr, FSurface, 0, 0);
        cairo_paint(Cr);
        cairo_destroy(Cr);
        cairo_surface_write_to_png(Sheet, (std::string(ZV_TEST_OUTPUT_DIR) + "/" + Name).c_str());
        cairo_surface_destroy(Sheet);
    }

private:
    uint32_t StoredPixel(int X, int Y) const
    {
        // Cairo may hold back drawing until a flush, so the data must not be read before it. X and
        // Y must lie inside the surface, as nothing here checks them.
        cairo_surface_flush(FSurface);
        const unsigned char* Row = cairo_image_surface_get_data(FSurface) +
                                   static_cast<std::ptrdiff_t>(Y) * cairo_image_surface_get_stride(FSurface);
        uint32_t Value = 0;
        std::memcpy(&Value, Row + 4 * X, 4);
        return Value;
    }

    // Declared before FCr because members are initialised in this order and the context is created
    // from the surface.
    cairo_surface_t* FSurface;
    cairo_t* FCr;
};

inline std::string Hex(Gdip::TZVGPColor C)
{
    std::ostringstream Out;
    // The width applies only to the next output, so it comes after the prefix and pads the colour
    // alone.
    Out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << C;
    return Out.str();
}

inline ::testing::AssertionResult ColorNear(Gdip::TZVGPColor Actual, Gdip::TZVGPColor Expected,
                                            int Tolerance)
{
    for (int Shift : {24, 16, 8, 0}) {
        const int D = static_cast<int>((Actual >> Shift) & 0xFF) -
                      static_cast<int>((Expected >> Shift) & 0xFF);
        if (std::abs(D) > Tolerance) {
            return ::testing::AssertionFailure()
                   << Hex(Actual) << " is not within " << Tolerance << " of " << Hex(Expected);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace SVGPaintTesting
