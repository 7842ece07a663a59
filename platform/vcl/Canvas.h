#pragma once
// The drawing surface of a control: a cairo context whose origin is the control's top-left
// corner.

#include "platform/cairo/CairoSupport.h"
#include "platform/rtl/System.h"

namespace Vcl {

class TCanvas : public Rtl::TObject {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // While a paint runs, the painting context, clipped to the control. Otherwise a context
    // with the same coordinates over a scratch surface, for measuring and hit tests: what is
    // drawn on it is seen nowhere.
    cairo_t* Handle();
    // Borrows Context for drawing; nullptr returns to the scratch context.
    void SetHandle(cairo_t* Context) { FHandle = Context; }

private:
    cairo_t* FHandle = nullptr;
    Cairo::TContextPtr FScratch;
};

} // namespace Vcl
