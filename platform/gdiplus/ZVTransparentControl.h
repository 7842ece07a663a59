#pragma once
// A graphic control without a background of its own: what lies beneath shows wherever it
// draws nothing. It paints in three overridable steps, announced by OnPainting before and
// OnPaint after the drawing.

#include "platform/rtl/System.h"
#include "platform/vcl/GraphicControl.h"

namespace Gdip {

class TZVCustomTransparentGraphicControl : public Vcl::TGraphicControl {
public:
    Rtl::TNotifyEvent OnPainting;
    Rtl::TNotifyEvent OnPaint;

protected:
    // DoPainting, DoPaint, DoPainted, once each.
    void Paint() override;

    // Raises OnPainting.
    virtual void DoPainting();
    // The drawing itself; nothing here.
    virtual void DoPaint();
    // Raises OnPaint.
    virtual void DoPainted();
};

} // namespace Gdip
