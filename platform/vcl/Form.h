#pragma once
// The top-level window: an opaque client area that paints everything placed on it into a
// surface or a PNG file. Registered as "TForm".

#include "platform/vcl/WinControl.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Vcl {

class TForm : public TWinControl {
public:
    // Paints the client area at the surface's origin: cleared to Color made opaque, then
    // every visible control in z-order, those inside nested controls too. Rtl::Exception
    // when Surface is null or cannot be drawn on, or when painting fails the context.
    void PaintToSurface(cairo_surface_t* Surface);
    // Paints the client area into a PNG file; Rtl::Exception when it cannot be written.
    void SaveToPNG(const std::string& FileName);

    // Left, Top, Width, Height, Color, Caption.
    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    void PaintBackground(cairo_t* Context) override;
};

// Starts the class group of the VCL controls and registers the form and the panel; calling it
// again does nothing more.
void RegisterClasses();

} // namespace Vcl
