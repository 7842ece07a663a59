/*
 * Holds an SVG document and caches everything around one moving element as two bitmaps, so a paint
 * need not redraw the static parts. Changes of size, settings, content or moving element set
 * FNeedBuffers; the redraw waits until UpdateBuffers finds that flag together with a moving
 * element. Hit testing takes the opposite path, from a control point back through the paint matrix
 * into the document. Create must come before any call that reaches the document, since FSVG is
 * null until then.
 */
#include "framework/ZVSVGHost.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/RtlMath.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

constexpr int32_t MinQuality = 1;
constexpr int32_t MaxQuality = 8;

using P = Rtl::TPublished<TZVSVGHost>;

} // namespace

TZVSVGHost::TZVSVGHost() = default;

TZVSVGHost::~TZVSVGHost()
{
    // The moving element belongs to the document and goes with it.
    FActiveSVGElement = nullptr;
    // Without these resets the members would go in reverse order of declaration, the layers before
    // the document.
    FSVG.reset();
    FBackground.reset();
    FForeground.reset();
}

void TZVSVGHost::Create(Rtl::TComponent* AOwner)
{
    // The base runs while FSVG is still null; the Resize override touches just a flag, so it works
    // even at that stage.
    THostBase::Create(AOwner);
    FSVG = std::make_unique<Svg::TSVGDocument>();
    FBuffered = true;
    FNeedBuffers = true;
    FQuality = DefaultQuality;
}

void TZVSVGHost::Resize()
{
    THostBase::Resize();
    FNeedBuffers = true;
}

void TZVSVGHost::SetBuffered(bool Value)
{
    if (Value == FBuffered)
        return;
    FBuffered = Value;
    // The bitmaps stay allocated when buffering goes off; PrepareLayer resizes them if it comes on
    // again.
    FNeedBuffers = Value;
}

void TZVSVGHost::SetStretch(bool Value)
{
    if (Value == FStretch)
        return;
    FStretch = Value;
    FNeedBuffers = true;
    Invalidate();
}

void TZVSVGHost::SetQuality(int32_t Value)
{
    if (Value == FQuality)
        return;
    // Out of range values are clamped, not refused: 0 is stored as 1 and 20 as 8.
    FQuality = Rtl::EnsureRange(Value, MinQuality, MaxQuality);
    FNeedBuffers = true;
    Invalidate();
}

const Svg::TSVGDrawingQEvent& TZVSVGHost::GetOnDrawing() const { return FSVG->OnDrawing; }
void TZVSVGHost::SetOnDrawing(const Svg::TSVGDrawingQEvent& Value) { FSVG->OnDrawing = Value; }
const Svg::TSVGDrawingEvent& TZVSVGHost::GetOnDrawn() const { return FSVG->OnDrawn; }
void TZVSVGHost::SetOnDrawn(const Svg::TSVGDrawingEvent& Value) { FSVG->OnDrawn = Value; }

Svg::TSVGScaleMode TZVSVGHost::ScaleMode() const
{
    return FStretch ? Svg::TSVGScaleMode::Stretch : Svg::TSVGScaleMode::Fit;
}

Gfx::TRectF TZVSVGHost::GetDrawRect() const
{
    const Gfx::TRectF Bounds = FSVG->GetBounds();
    const auto ControlWidth = static_cast<float>(Width());
    const auto ControlHeight = static_cast<float>(Height());
    const Svg::TSVGSize Size = Svg::ScaleSize(ControlWidth, ControlHeight, Bounds.Width(), Bounds.Height(), ScaleMode(), 1);
    // Centring shares the spare room: a 400 by 400 drawing fitted into a 300 by 200 control
    // becomes 200 by 200 and starts at x = 50.
    return Gfx::CenterRect(Gfx::ZVRect(0, 0, Size.Width, Size.Height), Gfx::ZVRect(0, 0, ControlWidth, ControlHeight));
}

Svg::TSVGSize TZVSVGHost::LayerSize() const
{
    // In doubles first: a huge control times the quality must not overflow.
    const auto Supersampled = [this](double Side) { return static_cast<float>(Side * FQuality); };
    return Svg::ScaleSize(Supersampled(Width()), Supersampled(Height()), FSVG->GetWidth(), FSVG->GetHeight(),
                          ScaleMode(), 1);
}

bool TZVSVGHost::LayersFit() const
{
    const Svg::TSVGSize Size = LayerSize();
    // Held in 64 bits because the product of two 32-bit sides can exceed 32 bits.
    const int64_t LayerWidth = Rtl::RoundToInt32(Size.Width), LayerHeight = Rtl::RoundToInt32(Size.Height);
    return LayerWidth <= Gdip::TZVGPBitmap::MaxSide && LayerHeight <= Gdip::TZVGPBitmap::MaxSide &&
           LayerWidth * LayerHeight <= MaxLayerPixels;
}

TLayerBitmap& TZVSVGHost::PrepareLayer(std::unique_ptr<TLayerBitmap>& Layer, int32_t Width, int32_t Height)
{
    if (!Layer)
        Layer = std::make_unique<TLayerBitmap>();
    Layer->SetSize(Width, Height);
    return *Layer;
}

Gfx::TRectF TZVSVGHost::LayerRect(const TLayerBitmap& Layer)
{
    return Gfx::ZVRect(0, 0, static_cast<float>(Layer.Width()), static_cast<float>(Layer.Height()));
}

void TZVSVGHost::UpdateBuffers()
{
    if (!FBackground || !FForeground)
        FNeedBuffers = true;
    // With no moving element the flag stays set, so the layers are built once there is one.
    if (!FActiveSVGElement || !FNeedBuffers)
        return;
    const Svg::TSVGSize Size = LayerSize();
    TLayerBitmap& Background =
        PrepareLayer(FBackground, Rtl::RoundToInt32(Size.Width), Rtl::RoundToInt32(Size.Height));
    // Sized from the background so that both layers match pixel for pixel.
    TLayerBitmap& Foreground = PrepareLayer(FForeground, Background.Width(), Background.Height());
    // Fitted to the unrounded size, as a paint without layers fits the drawing.
    const Gfx::TRectF S = Gfx::ZVRect(0, 0, Size.Width, Size.Height);
    const Gfx::TMatrix Fit = FSVG->FitToRect(S);
    DrawLayer(Background, [&](Gdip::TZVGPCanvas& Canvas) {
        FSVG->DrawElementsBefore(FActiveSVGElement, Fit, Canvas, S, false);
    });
    DrawLayer(Foreground, [&](Gdip::TZVGPCanvas& Canvas) {
        FSVG->DrawElementsAfter(FActiveSVGElement, Fit, Canvas, S, false);
    });
    // Cleared last: if drawing a layer throws, the layers still count as stale and the next call
    // tries again.
    FNeedBuffers = false;
    CountRebuild();
}

std::unique_ptr<TLayerBitmap> TZVSVGHost::DrawMovingLayer()
{
    // Reads the background's size, so UpdateBuffers must have built the layers first.
    auto Moving = std::make_unique<TLayerBitmap>(FBackground->Width(), FBackground->Height());
    const Gfx::TRectF S = LayerRect(*Moving);
    DrawLayer(*Moving, [&](Gdip::TZVGPCanvas& Canvas) {
        FSVG->DrawElement(FActiveSVGElement, FSVG->FitToRect(S), Canvas, S);
    });
    return Moving;
}

void TZVSVGHost::AlignDrawing()
{
    // None lets width and height scale independently; XMidYMid keeps the proportions and centres
    // the drawing. This replaces whatever alignment the document held.
    const Svg::TSVGAlign Align = FStretch ? Svg::TSVGAlign::None : Svg::TSVGAlign::XMidYMid;
    FSVG->AspectRatio().SetAlign(Align);
    FSVG->ViewBoxAspectRatio().SetAlign(Align);
}

// An override must return the very matrix its paint uses, or hits land beside what is seen.
Gfx::TMatrix TZVSVGHost::PaintMatrix() const { return Gfx::ZVIdentityMatrix(); }

Svg::TSVGGraphicElement* TZVSVGHost::ElementAtControlPoint(TMouseCoordinate X, TMouseCoordinate Y)
{
    // The point goes back through the matrix the paint draws with. One that flattens the
    // drawing leaves nothing to hit.
    const Gfx::TMatrix Paint = PaintMatrix();
    const Gfx::TMatrix Inverse = Gfx::ZVMatrixInverse(Paint);
    // An identity inverse of a matrix that is not itself the identity means that no inverse
    // exists.
    if (Gfx::IsIdentityMatrix(Inverse) && !Gfx::IsIdentityMatrix(Paint))
        return nullptr;
    const Gfx::TPointF P =
        Gfx::ZVTransformPoint(Gfx::ZVPoint(static_cast<float>(X), static_cast<float>(Y)), Inverse);
    // Stretch may have changed since the last paint, so the alignment is renewed before the matrix
    // is computed.
    AlignDrawing();
    const Gfx::TRectF R = GetDrawRect();
    const Gfx::TMatrix M = FSVG->DrawMatrix(FSVG->FitToRect(R), R);
#if ZV_FMX
    return FSVG->ElementAtPoint(M, Canvas(), P, R, false);
#else
    // Over the control's canvas, which outside a paint measures on a scratch surface.
    Gdip::TZVGPCanvas HitCanvas(Canvas()->Handle());
    return FSVG->ElementAtPoint(M, HitCanvas, P, R, false);
#endif
}

void TZVSVGHost::LoadSVGResource(const std::string& Name)
{
    // Opened before any state changes, so an exception here leaves the current drawing and moving
    // element in place.
    Rtl::TResourceStream Stream(DravikResources(), Name);
    // Loading replaces every element, also when it fails, so the moving element is gone either way.
    FActiveSVGElement = nullptr;
    FNeedBuffers = true;
    FSVG->LoadFromStream(Stream);
}

void TZVSVGHost::FollowEnabled()
{
    FSVG->SetEnabled(Enabled());
    FNeedBuffers = true;
    Invalidate();
}

void TZVSVGHost::SetActiveSVGElement(Svg::TSVGGraphicElement* E)
{
    if (E == FActiveSVGElement)
        return;
    // Not owned, and no repaint is requested here; that is left to the caller.
    FActiveSVGElement = E;
    FNeedBuffers = true;
}

Rtl::TPropertyDecl<TZVSVGHost, bool> TZVSVGHost::BufferedProperty()
{
    // The defaults of these three entries equal what a host holds after Create; change them
    // together.
    return P::Boolean("Buffered", &TZVSVGHost::Buffered, &TZVSVGHost::SetBuffered).Default(true);
}

Rtl::TPropertyDecl<TZVSVGHost, bool> TZVSVGHost::StretchProperty()
{
    return P::Boolean("Stretch", &TZVSVGHost::Stretch, &TZVSVGHost::SetStretch).Default(false);
}

Rtl::TPropertyDecl<TZVSVGHost, int32_t> TZVSVGHost::QualityProperty()
{
    return P::Integer("Quality", &TZVSVGHost::Quality, &TZVSVGHost::SetQuality).Default(DefaultQuality);
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
