/*
 * Holds the pointer to the splash-screen service in force and turns each bitmap it is given into
 * plain pixels stored with an entry. The service is not owned: whoever sets it keeps the object
 * alive until the pointer is replaced or cleared. A picture is painted through cairo into a
 * temporary surface and read from there row by row.
 */
#include "platform/ide/SplashScreen.h"

#include <cairo.h>

namespace Ide {

namespace {

TSplashScreenServices*& Installed()
{
    static TSplashScreenServices* Services = nullptr;
    return Services;
}

} // namespace

TSplashScreenServices* SplashScreenServices() { return Installed(); }

void SetSplashScreenServices(TSplashScreenServices* Services) { Installed() = Services; }

void TSplashScreen::AddPluginBitmap(const std::string& Caption, Vcl::HBITMAP Bitmap, bool IsUnregistered,
                                    const std::string& LicenseStatus, const std::string& SKUName)
{
    // With no bitmap, or one that is not an image surface, the entry is still added, with size 0
    // by 0 and no pixels.
    TEntry Entry{Caption, 0, 0, {}, IsUnregistered, LicenseStatus, SKUName};
    // The pixels are copied now: the caller frees its bitmap as soon as this returns. Any
    // picture is painted into one of 32 bits a pixel first, so that every row reads alike.
    if (Bitmap && cairo_surface_get_type(Bitmap) == CAIRO_SURFACE_TYPE_IMAGE) {
        const int Width = cairo_image_surface_get_width(Bitmap);
        const int Height = cairo_image_surface_get_height(Bitmap);
        cairo_surface_t* Copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
        cairo_t* Context = cairo_create(Copy);
        cairo_set_source_surface(Context, Bitmap, 0, 0);
        // SOURCE replaces the destination pixels, alpha included, where the default operator would
        // blend.
        cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
        cairo_paint(Context);
        cairo_destroy(Context);
        cairo_surface_flush(Copy);
        // Null when cairo could not create the surface; the entry then keeps its zero size.
        if (const unsigned char* Data = cairo_image_surface_get_data(Copy)) {
            Entry.Width = Width;
            Entry.Height = Height;
            const int Stride = cairo_image_surface_get_stride(Copy);
            for (int32_t Y = 0; Y < Height; ++Y) {
                // The stride counts bytes and may exceed Width * 4, so the start of a row is found
                // in bytes before the cast to pixels.
                const auto* Row = reinterpret_cast<const uint32_t*>(Data + static_cast<ptrdiff_t>(Y) * Stride);
                Entry.Pixels.insert(Entry.Pixels.end(), Row, Row + Width);
            }
        }
        cairo_surface_destroy(Copy);
    }
    FEntries.push_back(std::move(Entry));
}

} // namespace Ide
