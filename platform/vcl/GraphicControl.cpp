#include "platform/vcl/GraphicControl.h"

namespace Vcl {

void TGraphicControl::Paint() {}

void TGraphicControl::PaintOn(cairo_t* Context)
{
    // The context belongs to the painter, so the canvas must not keep it past this paint.
    struct TLend {
        TCanvas& Canvas;
        ~TLend() { Canvas.SetHandle(nullptr); }
    } Lend{FCanvas};
    FCanvas.SetHandle(Context);
    Paint();
}

} // namespace Vcl
