#pragma once
// A control without controls of its own that draws itself on its parent's surface.

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Control.h"

namespace Vcl {

class TGraphicControl : public TControl {
public:
    // Origin at the control's top-left corner; see TCanvas for its context outside painting.
    TCanvas* Canvas() { return &FCanvas; }

protected:
    // Draws the control on Canvas(); nothing here.
    virtual void Paint();

    // Lends Context to the canvas for the length of Paint.
    void PaintOn(cairo_t* Context) override;

private:
    TCanvas FCanvas;
};

} // namespace Vcl
