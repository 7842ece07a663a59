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
    TEntry Entry{Caption, 0, 0, {}, IsUnregistered, LicenseStatus, SKUName};
    // The pixels are copied now: the caller frees its bitmap as soon as this returns.
    if (Bitmap && cairo_surface_get_type(Bitmap) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_surface_flush(Bitmap);
        Entry.Width = cairo_image_surface_get_width(Bitmap);
        Entry.Height = cairo_image_surface_get_height(Bitmap);
        const unsigned char* Data = cairo_image_surface_get_data(Bitmap);
        const int Stride = cairo_image_surface_get_stride(Bitmap);
        for (int32_t Y = 0; Y < Entry.Height; ++Y) {
            const auto* Row = reinterpret_cast<const uint32_t*>(Data + static_cast<ptrdiff_t>(Y) * Stride);
            Entry.Pixels.insert(Entry.Pixels.end(), Row, Row + Entry.Width);
        }
    }
    FEntries.push_back(std::move(Entry));
}

} // namespace Ide
