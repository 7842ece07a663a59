#include "fmx/FMX.ZV.SVGControl.h"

#include "platform/fmx/ControlProperties.h"
#include "platform/rtl/RtlMath.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

Gfx::TRectF SizeRect(float Width, float Height) { return Gfx::ZVRect(0, 0, Width, Height); }

// Clears a layer and draws into it inside a scene of its canvas.
template <class F>
void DrawLayer(Fmx::TBitmap& Layer, F&& Draw)
{
    Fmx::TCanvas& Canvas = Layer.Canvas();
    const Fmx::TScene Scene(Canvas);
    Canvas.Clear(0);
    Draw(Canvas);
}

} // namespace

void TZVSVGControl::Create(Rtl::TComponent* AOwner)
{
    TZVSVGHost::Create(AOwner);
    FSVG = std::make_unique<Svg::TSVGDocument>();
    FBuffered = true;
    FNeedBuffers = true;
    FQuality = DefaultQuality;
}

Gfx::TPointF TZVSVGControl::ControlCentre() const { return Gfx::ZVCenterPoint(GetClipRect()); }

const Rtl::TPropertyTable& TZVSVGControl::PositionProperties()
{
    static const Rtl::TPropertyTable None;
    return None;
}

const Rtl::TPropertyTable& TZVSVGControl::FrameworkProperties(int32_t, int32_t) { return Fmx::ControlProperties(); }

void TZVSVGControl::UpdateBuffers()
{
    if (!FActiveSVGElement || !FNeedBuffers)
        return;
    const Svg::TSVGSize Size = LayerSize();
    const Gfx::TRectF S = SizeRect(Size.Width, Size.Height);
    const Gfx::TMatrix Fit = FSVG->FitToRect(S);
    Fmx::TBitmap& Background =
        PrepareLayer(FBackground, Rtl::RoundToInt32(Size.Width), Rtl::RoundToInt32(Size.Height));
    DrawLayer(Background, [&](Fmx::TCanvas& Canvas) { FSVG->DrawElementsBefore(FActiveSVGElement, Fit, Canvas, S, false); });
    Fmx::TBitmap& Foreground = PrepareLayer(FForeground, Background.Width(), Background.Height());
    DrawLayer(Foreground, [&](Fmx::TCanvas& Canvas) { FSVG->DrawElementsAfter(FActiveSVGElement, Fit, Canvas, S, false); });
    FNeedBuffers = false;
    CountRebuild();
}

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
    // Layers that were never built are stale whatever the flag says.
    if (!FBackground || !FForeground)
        FNeedBuffers = true;
    UpdateBuffers();
    const Gfx::TRectF S = SizeRect(static_cast<float>(FBackground->Width()), static_cast<float>(FBackground->Height()));
    Canvas.DrawBitmap(*FBackground, S, R, 1, false);
    if (FQuality == 1)
        FSVG->DrawElement(FActiveSVGElement, FSVG->DrawMatrix(FSVG->FitToRect(R), R), Canvas, R);
    else
        PaintMovingThroughBitmap(Canvas, S, R);
    Canvas.DrawBitmap(*FForeground, S, R, 1, false);
}

void TZVSVGControl::PaintMovingThroughBitmap(Fmx::TCanvas& Canvas, const Gfx::TRectF& S, const Gfx::TRectF& R)
{
    Fmx::TBitmap Moving(FBackground->Width(), FBackground->Height());
    DrawLayer(Moving, [&](Fmx::TCanvas& MovingCanvas) {
        FSVG->DrawElement(FActiveSVGElement, FSVG->FitToRect(S), MovingCanvas, S);
    });
    Canvas.DrawBitmap(Moving, S, R, 1, false);
}

void TZVSVGControl::Resize()
{
    TZVSVGHost::Resize();
    FNeedBuffers = true;
}

void TZVSVGControl::EnabledChanged()
{
    TZVSVGHost::EnabledChanged();
    FollowEnabled();
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
