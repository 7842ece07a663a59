/*
 * Holds pixels in a cairo image surface and converts between the straight colours callers use and
 * the premultiplied ones cairo stores. SetSize governs the surface: the constructor and
 * LoadFromPNG both go through it, and an empty bitmap has no surface at all. Code that touches the
 * pixel memory directly flushes the surface first and marks it dirty after writing, so cairo's
 * view and the memory agree.
 */
#include "platform/gdiplus/ZVGPBitmap.h"

#include "platform/rtl/Exceptions.h"

#include <cairo.h>

#include <cstring>

namespace Gdip {

namespace {

// Scales a channel by alpha, rounding to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
// 100. The product is computed as int, so it does not overflow a byte.
uint8_t Premultiply(uint8_t Channel, uint8_t Alpha)
{
    return static_cast<uint8_t>((Channel * Alpha + 127) / 255);
}

// Undoes Premultiply as far as rounding allows: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
// not the 200 it came from. Alpha must not be 0, as it is the divisor. A channel greater than its
// alpha would exceed 255 and is capped.
uint8_t Unpremultiply(uint8_t Channel, uint8_t Alpha)
{
    const int Value = (Channel * 255 + Alpha / 2) / Alpha;
    return static_cast<uint8_t>(Value > 255 ? 255 : Value);
}

uint32_t* PixelAddress(cairo_surface_t* Surface, int32_t X, int32_t Y)
{
    // The stride is in bytes and may include padding, so the row is found on the byte pointer; X
    // then counts whole 32-bit pixels. Callers check the bounds first.
    unsigned char* Row = cairo_image_surface_get_data(Surface) + Y * cairo_image_surface_get_stride(Surface);
    return reinterpret_cast<uint32_t*>(Row) + X;
}

// Returns a surface the caller owns, with its pixels cleared to transparent by cairo.
cairo_surface_t* CreateSurface(int32_t Width, int32_t Height)
{
    if (Width > TZVGPBitmap::MaxSide || Height > TZVGPBitmap::MaxSide)
        throw Rtl::EArgumentOutOfRange("bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                                       " exceeds " + std::to_string(TZVGPBitmap::MaxSide) + " pixels a side");
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    const cairo_status_t Status = cairo_surface_status(Surface);
    if (Status != CAIRO_STATUS_SUCCESS) {
        // Even a surface in an error state is an object to be released.
        cairo_surface_destroy(Surface);
        throw Rtl::Exception("cannot create a bitmap of " + std::to_string(Width) + " x " + std::to_string(Height) +
                             ": " + cairo_status_to_string(Status));
    }
    return Surface;
}

} // namespace

TZVGPBitmap::TZVGPBitmap(int32_t Width, int32_t Height)
{
    SetSize(Width, Height);
}

TZVGPBitmap::~TZVGPBitmap()
{
    if (FSurface)
        cairo_surface_destroy(FSurface);
}

void TZVGPBitmap::SetSize(int32_t Width, int32_t Height)
{
    Width = Width < 0 ? 0 : Width;
    Height = Height < 0 ? 0 : Height;
    // An unchanged size clears the pixels in place and keeps the surface. Any other size replaces
    // it, so a pointer taken from Surface() earlier is no longer valid.
    if (Width == FWidth && Height == FHeight) {
        if (FSurface) {
            cairo_surface_flush(FSurface);
            std::memset(cairo_image_surface_get_data(FSurface), 0,
                        static_cast<size_t>(cairo_image_surface_get_stride(FSurface)) * static_cast<size_t>(Height));
            cairo_surface_mark_dirty(FSurface);
        }
        return;
    }
    // The new pixels are made before the old ones go, so a failure leaves the bitmap as it was.
    cairo_surface_t* Surface = Width > 0 && Height > 0 ? CreateSurface(Width, Height) : nullptr;
    if (FSurface)
        cairo_surface_destroy(FSurface);
    FSurface = Surface;
    // If either side is 0 there is no surface and both sides are stored as 0: SetSize(5, 0) leaves
    // a bitmap of 0 by 0.
    FWidth = Surface ? Width : 0;
    FHeight = Surface ? Height : 0;
}

TZVGPColor TZVGPBitmap::Pixel(int32_t X, int32_t Y) const
{
    if (!FSurface || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return 0;
    cairo_surface_flush(FSurface);
    const uint32_t Value = *PixelAddress(FSurface, X, Y);
    const uint8_t A = AlphaOf(Value);
    // A fully transparent pixel has no colour to recover, and returning here keeps Unpremultiply
    // from dividing by 0.
    if (A == 0)
        return 0;
    return MakeColor(A, Unpremultiply(RedOf(Value), A), Unpremultiply(GreenOf(Value), A),
                     Unpremultiply(BlueOf(Value), A));
}

// Replaces the pixel without blending; outside the bitmap it does nothing. At alpha 0 the colour
// channels are stored as 0 and cannot be read back.
void TZVGPBitmap::SetPixel(int32_t X, int32_t Y, TZVGPColor Color)
{
    if (!FSurface || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return;
    cairo_surface_flush(FSurface);
    const uint8_t A = AlphaOf(Color);
    *PixelAddress(FSurface, X, Y) =
        MakeColor(A, Premultiply(RedOf(Color), A), Premultiply(GreenOf(Color), A), Premultiply(BlueOf(Color), A));
    cairo_surface_mark_dirty_rectangle(FSurface, X, Y, 1, 1);
}

void TZVGPBitmap::SaveToPNG(const std::string& FileName) const
{
    if (!FSurface)
        throw Rtl::Exception("cannot save an empty bitmap to " + FileName);
    const cairo_status_t Status = cairo_surface_write_to_png(FSurface, FileName.c_str());
    if (Status != CAIRO_STATUS_SUCCESS)
        throw Rtl::Exception("cannot write " + FileName + ": " + cairo_status_to_string(Status));
}

// The caller owns the returned bitmap. The file is decoded into a temporary surface, then copied
// into one of the bitmap's own.
TZVGPBitmap* TZVGPBitmap::LoadFromPNG(const std::string& FileName)
{
    cairo_surface_t* Loaded = cairo_image_surface_create_from_png(FileName.c_str());
    const cairo_status_t Status = cairo_surface_status(Loaded);
    if (Status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Loaded);
        throw Rtl::Exception("cannot read " + FileName + " as PNG: " + cairo_status_to_string(Status));
    }
    auto* Bitmap = new TZVGPBitmap;
    try {
        // Throws for an image beyond MaxSide, so both the bitmap and the decoded surface are
        // released before the exception goes on.
        Bitmap->SetSize(cairo_image_surface_get_width(Loaded), cairo_image_surface_get_height(Loaded));
    } catch (...) {
        delete Bitmap;
        cairo_surface_destroy(Loaded);
        throw;
    }
    // PNGs without alpha or in grey load in other formats; painting converts them to ARGB32.
    if (Bitmap->FSurface) {
        cairo_t* Context = cairo_create(Bitmap->FSurface);
        cairo_set_source_surface(Context, Loaded, 0, 0);
        // SOURCE copies colour and alpha as they are, replacing what the new surface held.
        cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
        cairo_paint(Context);
        cairo_destroy(Context);
    }
    cairo_surface_destroy(Loaded);
    return Bitmap;
}

} // namespace Gdip
