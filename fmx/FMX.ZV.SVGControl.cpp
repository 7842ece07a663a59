/*
 * Paints the control either as one whole drawing or as three layers: cached background, moving
 * element, cached foreground. DoPaint chooses the path, and DrawLayer fills a single layer bitmap
 * through the callback it is given.
 */
#include "fmx/FMX.ZV.SVGControl.h"

#include "platform/fmx/ControlProperties.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

void TZVSVGHost::DrawLayer(TLayerBitmap& Layer, const std::function<void(Gdip::TZVGPCanvas&)>& Draw)
{
    Fmx::TCanvas& Canvas = Layer.Canvas();
    const Fmx::TScene Scene(Canvas);
    // Layers are stacked on each other, so what Draw leaves untouched must be transparent.
    Canvas.Clear(0);
    Draw(Canvas);
}

Gfx::TPointF TZVSVGControl::ControlCentre() const { return Gfx::ZVCenterPoint(GetClipRect()); }

const Rtl::TPropertyTable& TZVSVGControl::PositionProperties()
{
    // Static, so the returned reference stays valid after the call.
    static const Rtl::TPropertyTable None;
    return None;
}

const Rtl::TPropertyTable& TZVSVGControl::FrameworkProperties(int32_t, int32_t) { return Fmx::ControlProperties(); }

void TZVSVGControl::DoPaint()
{
    AlignDrawing();
    const Gfx::TRectF R = GetDrawRect();
    Fmx::TCanvas& Canvas = this->Canvas();
    const Fmx::TScene Scene(Canvas);
    if (!FActiveSVGElement || !FBuffered || !LayersFit()) {
        FSVG->Draw(FSVG->DrawMatrix(FSVG->FitToRect(R), R), Canvas, R);
        return;
    }
    // Has to precede LayerRect and the composites, which dereference the layer bitmaps.
    UpdateBuffers();
    const Gfx::TRectF S = LayerRect(*FBackground);
    Canvas.DrawBitmap(*FBackground, S, R, 1, false);
    // At quality 1 the element is drawn straight onto the canvas; any other quality goes through a
    // layer bitmap, scaled from S to R. Either way it lands between background and foreground.
    if (FQuality == 1)
        FSVG->DrawElement(FActiveSVGElement, FSVG->DrawMatrix(FSVG->FitToRect(R), R), Canvas, R);
    else
        Canvas.DrawBitmap(*DrawMovingLayer(), S, R, 1, false);
    Canvas.DrawBitmap(*FForeground, S, R, 1, false);
}

void TZVSVGControl::EnabledChanged()
{
    TZVSVGHost::EnabledChanged();
    FollowEnabled();
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
