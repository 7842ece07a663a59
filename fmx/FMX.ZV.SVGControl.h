#pragma once
// The FMX control that owns one SVG drawing and paints it into its area inside a scene of its
// canvas, with the two cached layers of its own bitmaps around the moving element. It has no
// transform and no opacity of its own: the framework applies the control's.

#include "framework/ZVSVGHost.h"

#include "platform/fmx/Bitmap.h"
#include "platform/fmx/Canvas.h"

#include <cstdint>

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TZVSVGControl : public TZVSVGHost {
public:
    // An empty document, buffered, layers stale, quality 2; the size is the framework's.
    void Create(Rtl::TComponent* AOwner) override;

    // The centre of the clip rectangle, about which the rotary instruments turn.
    Gfx::TPointF ControlCentre() const;

    // The place is part of the framework's properties here.
    static const Rtl::TPropertyTable& PositionProperties();
    // The FMX control's published properties; Width and Height carry no default.
    static const Rtl::TPropertyTable& FrameworkProperties(int32_t HeightDefault, int32_t WidthDefault);

protected:
    void UpdateBuffers() override;
    void DoPaint() override;
    void Resize() override;
    void EnabledChanged() override;

private:
    // Draws the moving element into a bitmap of the layers' size and that into R.
    void PaintMovingThroughBitmap(Fmx::TCanvas& Canvas, const Gfx::TRectF& S, const Gfx::TRectF& R);
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
