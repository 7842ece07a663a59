#include "platform/vcl/Canvas.h"

#include "platform/rtl/Exceptions.h"

#include <cairo.h>

#include <string>

namespace Vcl {

TCanvas::~TCanvas()
{
    if (FScratch)
        cairo_destroy(FScratch);
}

cairo_t* TCanvas::Handle()
{
    if (FHandle)
        return FHandle;
    if (!FScratch) {
        cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* Context = cairo_create(Surface);
        // The context keeps its own reference to the surface.
        cairo_surface_destroy(Surface);
        if (cairo_status(Context) != CAIRO_STATUS_SUCCESS) {
            const std::string Reason = cairo_status_to_string(cairo_status(Context));
            cairo_destroy(Context);
            throw Rtl::Exception("Cannot make a canvas context: " + Reason);
        }
        FScratch = Context;
    }
    return FScratch;
}

} // namespace Vcl
