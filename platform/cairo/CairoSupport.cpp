/*
 * Wraps a few cairo calls so that failures surface as Rtl::Exception and colours travel as one
 * 32-bit number.
 */
#include "platform/cairo/CairoSupport.h"

#include "platform/rtl/Exceptions.h"

namespace Cairo {

void CheckStatus(cairo_status_t Status, const std::string& What)
{
    if (Status != CAIRO_STATUS_SUCCESS)
        throw Rtl::Exception(What + ": " + cairo_status_to_string(Status));
}

TContextPtr MakeScratchContext()
{
    const TSurfacePtr Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    // The context keeps its own reference to the surface.
    TContextPtr Context(cairo_create(Surface.get()));
    // cairo_create reports failure through the context's status, not by a null pointer; a surface
    // that could not be made shows up here too.
    CheckStatus(cairo_status(Context.get()), "Cannot make a canvas context");
    return Context;
}

void SetSourceColor(cairo_t* Context, uint32_t Color)
{
    const auto Channel = [Color](int Shift) { return ((Color >> Shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(Context, Channel(16), Channel(8), Channel(0), Channel(24));
}

} // namespace Cairo
