#pragma once
// An FMX form: the root of form text, which paints its fill and every control it holds into a
// surface or a PNG file. Its client size is whole pixels.

#include "platform/fmx/Control.h"

#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Fmx {

// The form's background.
class TFormFill : public Rtl::TPersistent {
public:
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor Value);
    void Assign(const Rtl::TPersistent& Source) override;
    // Color, default white.
    const Rtl::TPropertyTable* PublishedProperties() const override;

    Rtl::TNotifyEvent OnChange;

private:
    TAlphaColor FColor = 0xFFFFFFFF;
};

class TForm : public TControl {
public:
    void Create(Rtl::TComponent* AOwner) override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    int32_t ClientWidth() const;
    void SetClientWidth(int32_t Value) { SetWidth(static_cast<float>(Value)); }
    int32_t ClientHeight() const;
    void SetClientHeight(int32_t Value) { SetHeight(static_cast<float>(Value)); }
    TFormFill& Fill() { return FFill; }
    // The fill's colour, as VCL code spells a form's colour.
    TAlphaColor Color() const { return FFill.Color(); }
    void SetColor(TAlphaColor Value) { FFill.SetColor(Value); }

    // Paints the client area at the surface's origin: the fill made opaque, then every visible
    // control in z-order. Rtl::Exception when Surface is null, cannot be drawn on, or the
    // painting fails it.
    void PaintToSurface(cairo_surface_t* Surface);
    // Paints the client area into a PNG file; Rtl::Exception when it cannot be written.
    void SaveToPNG(const std::string& FileName);

    // Caption, ClientHeight, ClientWidth, Fill.
    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    void Paint() override;

private:
    std::string FCaption;
    TFormFill FFill;
};

// Starts the class group of the FMX controls and registers the form; calling it again does
// nothing more.
void RegisterClasses();

// Form text of Root with floats written the FMX way: with 18 decimals ("10.000000000000000000")
// wherever that reads back to the same value.
std::string WriteFormText(Rtl::TComponent& Root);

} // namespace Fmx
