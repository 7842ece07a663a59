#include "platform/vcl/Form.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ControlProperties.h"
#include "platform/vcl/PaintSupport.h"
#include "platform/vcl/Panel.h"

#include <cairo.h>

#include <memory>

namespace Vcl {

namespace {

struct TContextRelease {
    void operator()(cairo_t* Context) const { cairo_destroy(Context); }
};
struct TSurfaceRelease {
    void operator()(cairo_surface_t* Surface) const { cairo_surface_destroy(Surface); }
};

void CheckStatus(cairo_status_t Status, const std::string& What)
{
    if (Status != CAIRO_STATUS_SUCCESS)
        throw Rtl::Exception(What + ": " + cairo_status_to_string(Status));
}

} // namespace

void TForm::PaintToSurface(cairo_surface_t* Surface)
{
    if (!Surface)
        throw Rtl::Exception("Form '" + Name() + "' has no surface to paint into");
    CheckStatus(cairo_surface_status(Surface), "Form '" + Name() + "' cannot paint into its surface");
    const std::unique_ptr<cairo_t, TContextRelease> Context(cairo_create(Surface));
    CheckStatus(cairo_status(Context.get()), "Form '" + Name() + "' cannot paint into its surface");
    cairo_rectangle(Context.get(), 0, 0, Width(), Height());
    cairo_clip(Context.get());
    PaintOn(Context.get());
    cairo_surface_flush(Surface);
    // A control that failed the context leaves the rest of the picture unpainted.
    CheckStatus(cairo_status(Context.get()), "Form '" + Name() + "' could not be painted");
}

void TForm::SaveToPNG(const std::string& FileName)
{
    const std::unique_ptr<cairo_surface_t, TSurfaceRelease> Surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width(), Height()));
    PaintToSurface(Surface.get());
    CheckStatus(cairo_surface_write_to_png(Surface.get(), FileName.c_str()),
                "Form '" + Name() + "' cannot be written to " + FileName);
}

void TForm::PaintBackground(cairo_t* Context)
{
    const TSavedContext Saved(Context);
    cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
    SetSourceColor(Context, Color() | 0xFF000000u);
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
