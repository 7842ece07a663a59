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
    // The centre of the clip rectangle, about which the rotary instruments turn.
    Gfx::TPointF ControlCentre() const;

    // The place is part of the framework's properties here.
    static const Rtl::TPropertyTable& PositionProperties();
    // The FMX control's published properties; Width and Height carry no default.
    static const Rtl::TPropertyTable& FrameworkProperties(int32_t HeightDefault, int32_t WidthDefault);

protected:
    void DoPaint() override;
    void EnabledChanged() override;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
