/*
 * Paints a form and the controls on it through cairo and registers the form and panel classes.
 * SaveToPNG makes an image surface of the form's size, has PaintToSurface fill it and then writes
 * the file. The cairo status is checked before and after painting, since cairo records errors in
 * its objects instead of raising them.
 */
#include "platform/vcl/Form.h"

#include "platform/cairo/CairoSupport.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ControlProperties.h"
#include "platform/vcl/Panel.h"

#include <cairo.h>

#include <memory>

namespace Vcl {

void TForm::PaintToSurface(cairo_surface_t* Surface)
{
    if (!Surface)
        throw Rtl::Exception("Form '" + Name() + "' has no surface to paint into");
    Cairo::CheckStatus(cairo_surface_status(Surface), "Form '" + Name() + "' cannot paint into its surface");
    const Cairo::TContextPtr Context(cairo_create(Surface));
    Cairo::CheckStatus(cairo_status(Context.get()), "Form '" + Name() + "' cannot paint into its surface");
    // cairo_paint fills the whole clip, so without this one the background would cover a surface
    // larger than the form.
    cairo_rectangle(Context.get(), 0, 0, Width(), Height());
    cairo_clip(Context.get());
    PaintOn(Context.get());
    cairo_surface_flush(Surface);
    // A control that failed the context leaves the rest of the picture unpainted.
    Cairo::CheckStatus(cairo_status(Context.get()), "Form '" + Name() + "' could not be painted");
}

void TForm::SaveToPNG(const std::string& FileName)
{
    // cairo returns a surface in an error state rather than null, which the status check in
    // PaintToSurface turns into an exception.
    const Cairo::TSurfacePtr Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width(), Height()));
    PaintToSurface(Surface.get());
    Cairo::CheckStatus(cairo_surface_write_to_png(Surface.get(), FileName.c_str()),
                "Form '" + Name() + "' cannot be written to " + FileName);
}

void TForm::PaintBackground(cairo_t* Context)
{
    const Cairo::TSavedContext Saved(Context);
    // SOURCE replaces the pixels instead of blending with what the surface held before.
    cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
    Cairo::SetSourceColor(Context, Color() | 0xFF000000u);
    cairo_paint(Context);
}

const Rtl::TPropertyTable* TForm::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        WidthProperty(),
        HeightProperty(),
        ColorCaptionProperties(),
    };
    return &Table;
}

void RegisterClasses()
{
    Rtl::StartClassGroup<TControl>();
    Rtl::RegisterClass<TForm>("TForm");
    Rtl::RegisterClass<TPanel>("TPanel");
}

} // namespace Vcl
