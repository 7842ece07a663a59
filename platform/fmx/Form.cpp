/*
 * Paints a form and its controls through cairo and connects the form to streaming. SaveToPNG makes
 * an image surface and hands it to PaintToSurface, which checks it, shifts the origin and runs
 * PaintTo; Paint lays the background. Changes to the caption or the fill colour ask for a repaint.
 * RegisterClasses makes the form known by name to the streaming code.
 */
#include "platform/fmx/Form.h"

#include "platform/cairo/CairoSupport.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/TypInfo.h"

#include <cairo.h>

#include <memory>

namespace Fmx {

void TFormFill::SetColor(TAlphaColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    if (OnChange)
        OnChange(this);
}

void TFormFill::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TFormFill*>(&Source);
    if (!Other) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    // Going through SetColor means that copying an equal colour raises no event.
    SetColor(Other->FColor);
}

const Rtl::TPropertyTable* TFormFill::PublishedProperties() const
{
    using P = Rtl::TPublished<TFormFill>;
    static const Rtl::TPropertyTable Table{
        P::Color("Color", &TFormFill::Color, &TFormFill::SetColor).Default(0xFFFFFFFFu),
    };
    return &Table;
}

// Hooks the fill to the form, so a colour change made directly on Fill() repaints too. Capturing
// this is sound because the fill is a member and ends with the form. Replacing OnChange elsewhere
// would cut that link.
void TForm::Create(Rtl::TComponent* AOwner)
{
    TControl::Create(AOwner);
    FFill.OnChange = [this](Rtl::TObject*) { Repaint(); };
}

void TForm::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Repaint();
}

int32_t TForm::ClientWidth() const { return Rtl::RoundToInt32(Width()); }

int32_t TForm::ClientHeight() const { return Rtl::RoundToInt32(Height()); }

void TForm::Paint()
{
    cairo_t* Context = Canvas().Context();
    // Restores the context on leaving, so the SOURCE operator does not carry over to what is
    // painted next.
    const Cairo::TSavedContext Saved(Context);
    cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
    // SOURCE replaces the pixels instead of blending, and the alpha is forced to full: a fill of
    // 0x00FF0000 paints as 0xFFFF0000. The stored colour keeps its own alpha.
    Cairo::SetSourceColor(Context, FFill.Color() | 0xFF000000u);
    cairo_paint(Context);
}

void TForm::PaintToSurface(cairo_surface_t* Surface)
{
    if (!Surface)
        throw Rtl::Exception("Form '" + Name() + "' has no surface to paint into");
    // Cairo reports failure through a status on the object rather than a null pointer, so the
    // surface and the new context are each checked before use.
    Cairo::CheckStatus(cairo_surface_status(Surface), "Form '" + Name() + "' cannot paint into its surface");
    const Cairo::TContextPtr Context(cairo_create(Surface));
    Cairo::CheckStatus(cairo_status(Context.get()), "Form '" + Name() + "' cannot paint into its surface");
    // The form is the root: it stands at the surface's origin wherever its position says.
    cairo_translate(Context.get(), -Position().X(), -Position().Y());
    PaintTo(Context.get());
    cairo_surface_flush(Surface);
    // A cairo context keeps its first error and ignores later drawing, so one check here covers
    // all the painting done on it.
    Cairo::CheckStatus(cairo_status(Context.get()), "Form '" + Name() + "' could not be painted");
}

void TForm::SaveToPNG(const std::string& FileName)
{
    // A failed creation still returns a surface, in an error state, which PaintToSurface turns
    // into an exception.
    const Cairo::TSurfacePtr Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ClientWidth(), ClientHeight()));
    PaintToSurface(Surface.get());
    Cairo::CheckStatus(cairo_surface_write_to_png(Surface.get(), FileName.c_str()),
                "Form '" + Name() + "' cannot be written to " + FileName);
}

const Rtl::TPropertyTable* TForm::PublishedProperties() const
{
    using P = Rtl::TPublished<TForm>;
    static const Rtl::TPropertyTable Table{
        P::String("Caption", &TForm::Caption, &TForm::SetCaption).Default(std::string()),
        P::Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight),
        P::Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth),
        P::Object("Fill", [](TForm& F) -> Rtl::TPersistent& { return F.Fill(); }),
    };
    return &Table;
}

void RegisterClasses()
{
    // The group is started first so that the form is registered within it.
    Rtl::StartClassGroup<TControl>();
    Rtl::RegisterClass<TForm>("TForm");
}

std::string WriteFormText(Rtl::TComponent& Root)
{
    return Rtl::WriteComponentText(Root, Rtl::TFloatSpelling::FixedDecimals);
}

} // namespace Fmx
