#include "framework/ZVSVGControl.h"

#include "platform/ide/Palette.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Supports.h"
#include "platform/svg/SVGViewport.h"
#include "platform/vcl/WinControl.h"

#include <typeinfo>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

constexpr int32_t MinQuality = 1;
constexpr int32_t MaxQuality = 8;

// Lowers the document's opacity for one drawing and puts it back however the drawing ends.
class TDocumentOpacityScope {
public:
    TDocumentOpacityScope(Svg::TSVGDocument& Document, float Factor)
        : FDocument(Document), FSaved(Document.GetOpacity())
    {
        FDocument.SetOpacity(FSaved * Factor);
    }
    ~TDocumentOpacityScope() { FDocument.SetOpacity(FSaved); }
    TDocumentOpacityScope(const TDocumentOpacityScope&) = delete;
    TDocumentOpacityScope& operator=(const TDocumentOpacityScope&) = delete;

private:
    Svg::TSVGDocument& FDocument;
    float FSaved;
};

Gfx::TRectF SizeRect(float Width, float Height) { return Gfx::ZVRect(0, 0, Width, Height); }

// A layer of Width by Height pixels, made on first need and reused after, cleared.
Gdip::TZVGPBitmap& PrepareLayer(std::unique_ptr<Gdip::TZVGPBitmap>& Layer, int32_t Width, int32_t Height)
{
    if (!Layer)
        Layer = std::make_unique<Gdip::TZVGPBitmap>();
    Layer->SetSize(Width, Height);
    return *Layer;
}

} // namespace

TZVSVGControl::TZVSVGControl() = default;

TZVSVGControl::~TZVSVGControl()
{
    // The moving element belongs to the document and goes with it.
    FActiveSVGElement = nullptr;
    FSVG.reset();
    FBackground.reset();
    FForeground.reset();
    FTransform.reset();
}

void TZVSVGControl::Create(Rtl::TComponent* AOwner)
{
    Gdip::TZVCustomTransparentGraphicControl::Create(AOwner);
    FTransform = std::make_unique<Gfx::TZVTransform>();
    FTransform->OnChange = [this](Rtl::TObject* Sender) { ObjectChanged(Sender); };
    FTransform->OnGetShapeRect = [this](Rtl::TObject* Sender, Gfx::TRectF& Rect) { GetShapeRect(Sender, Rect); };
    FSVG = std::make_unique<Svg::TSVGDocument>();
    FBuffered = true;
    FNeedBuffers = true;
    FOpacity = 1;
    FQuality = 1;
    SetHeight(50);
    SetWidth(50);
}

void TZVSVGControl::SetBuffered(bool Value)
{
    if (Value == FBuffered)
        return;
    FBuffered = Value;
    FNeedBuffers = Value;
}

void TZVSVGControl::SetStretch(bool Value)
{
    if (Value == FStretch)
        return;
    FStretch = Value;
    FNeedBuffers = true;
    Invalidate();
}

void TZVSVGControl::SetQuality(int32_t Value)
{
    if (Value == FQuality)
        return;
    FQuality = Rtl::EnsureRange(Value, MinQuality, MaxQuality);
    FNeedBuffers = true;
    Invalidate();
}

void TZVSVGControl::SetOpacity(float Value)
{
    if (Value == FOpacity)
        return;
    FOpacity = static_cast<float>(Rtl::EnsureRange(Value, 0.0, 1.0));
    Invalidate();
}

bool TZVSVGControl::IsOpacityStored() const { return FOpacity != 1; }

void TZVSVGControl::SetTransform(const Gfx::TZVTransform& Value) { FTransform->Assign(Value); }

Gfx::TMatrix TZVSVGControl::GetAbsoluteMatrix() const
{
    if (const auto* ParentControl = Rtl::Supports<Gdip::IZVGPControl>(Parent()))
        return Gfx::ZVMatrixMultiply(GetMatrix(), ParentControl->GetAbsoluteMatrix());
    return GetMatrix();
}

Gfx::TMatrix TZVSVGControl::GetMatrix() const { return FTransform->Matrix(); }

float TZVSVGControl::GetOpacity() const { return 1; }

bool TZVSVGControl::IsBuffered() const { return FBuffered || FOpacity < 1; }

const Svg::TSVGDrawingQEvent& TZVSVGControl::GetOnDrawing() const { return FSVG->OnDrawing; }
void TZVSVGControl::SetOnDrawing(const Svg::TSVGDrawingQEvent& Value) { FSVG->OnDrawing = Value; }
const Svg::TSVGDrawingEvent& TZVSVGControl::GetOnDrawn() const { return FSVG->OnDrawn; }
void TZVSVGControl::SetOnDrawn(const Svg::TSVGDrawingEvent& Value) { FSVG->OnDrawn = Value; }

Svg::TSVGScaleMode TZVSVGControl::ScaleMode() const
{
    return FStretch ? Svg::TSVGScaleMode::Stretch : Svg::TSVGScaleMode::Fit;
}

Gfx::TRectF TZVSVGControl::GetDrawRect() const
{
    const Gfx::TRectF Bounds = FSVG->GetBounds();
    const float ControlWidth = static_cast<float>(Width());
    const float ControlHeight = static_cast<float>(Height());
    const Svg::TSVGSize Size =
        Svg::ScaleSize(ControlWidth, ControlHeight, Bounds.Width(), Bounds.Height(), ScaleMode(), 1);
    return Gfx::CenterRect(SizeRect(Size.Width, Size.Height), SizeRect(ControlWidth, ControlHeight));
}

void TZVSVGControl::AlignDrawing()
{
    const Svg::TSVGAlign Align = FStretch ? Svg::TSVGAlign::None : Svg::TSVGAlign::XMidYMid;
    FSVG->AspectRatio().SetAlign(Align);
    FSVG->ViewBoxAspectRatio().SetAlign(Align);
}

Svg::TSVGGraphicElement* TZVSVGControl::ElementAtControlPoint(TMouseCoordinate X, TMouseCoordinate Y)
{
    AlignDrawing();
    const Gfx::TRectF R = GetDrawRect();
    // Over the control's canvas, which outside a paint measures on a scratch surface.
    Gdip::TZVGPCanvas HitCanvas(Canvas()->Handle());
    const Gfx::TMatrix M = FSVG->DrawMatrix(FSVG->FitToRect(R), R);
    return FSVG->ElementAtPoint(M, HitCanvas, Gfx::ZVPoint(static_cast<float>(X), static_cast<float>(Y)), R, false);
}

Gfx::TPointF TZVSVGControl::ControlCentre() const { return Gfx::ZVCenterPoint(ClientRect()); }

void TZVSVGControl::LoadSVGResource(const std::string& Name)
{
    Rtl::TResourceStream Stream(DravikResources(), Name);
    // Loading replaces every element, also when it fails, so the moving element is gone either way.
    FActiveSVGElement = nullptr;
    FNeedBuffers = true;
    FSVG->LoadFromStream(Stream);
}

void TZVSVGControl::EnabledChanged()
{
    FSVG->SetEnabled(Enabled());
    FNeedBuffers = true;
    Invalidate();
}

void TZVSVGControl::GetShapeRect(Rtl::TObject*, Gfx::TRectF& Rect) { Rect = Gfx::ZVRect(ClientRect()); }

void TZVSVGControl::ObjectChanged(Rtl::TObject*) { Invalidate(); }

void TZVSVGControl::UpdateBuffers()
{
    if (!FActiveSVGElement || !FNeedBuffers)
        return;
    // Widened first: a huge control times the quality must not overflow.
    const auto Supersampled = [this](int32_t Side) { return static_cast<float>(int64_t{Side} * FQuality); };
    const Svg::TSVGSize Size = Svg::ScaleSize(Supersampled(Width()), Supersampled(Height()), FSVG->GetWidth(),
                                              FSVG->GetHeight(), ScaleMode(), 1);
    const Gfx::TRectF S = SizeRect(Size.Width, Size.Height);
    const Gfx::TMatrix Fit = FSVG->FitToRect(S);

    Gdip::TZVGPBitmap& Background =
        PrepareLayer(FBackground, Rtl::RoundToInt32(Size.Width), Rtl::RoundToInt32(Size.Height));
    {
        Gdip::TZVGPCanvas Canvas(Background);
        Canvas.Clear(0);
        FSVG->DrawElementsBefore(FActiveSVGElement, Fit, Canvas, S, false);
    }
    Gdip::TZVGPBitmap& Foreground = PrepareLayer(FForeground, Background.Width(), Background.Height());
    {
        Gdip::TZVGPCanvas Canvas(Foreground);
        Canvas.Clear(0);
        FSVG->DrawElementsAfter(FActiveSVGElement, Fit, Canvas, S, false);
    }
    FNeedBuffers = false;
    ++FBufferRebuildCount;
}

void TZVSVGControl::DoPaint()
{
    if (FOpacity == 0)
        return;
    Gdip::TZVGPCanvas Canvas(this->Canvas()->Handle());
    const Gfx::TMatrix M = GetAbsoluteMatrix();
    if (!Gfx::IsIdentityMatrix(M))
        Canvas.SetMatrix(M);
    AlignDrawing();
    const Gfx::TRectF R = GetDrawRect();
    if (FActiveSVGElement && FBuffered)
        PaintBuffered(Canvas, R);
    else
        PaintWhole(Canvas, R);
}

void TZVSVGControl::PaintBuffered(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R)
{
    // Layers that were never built are stale whatever the flag says.
    if (!FBackground || !FForeground)
        FNeedBuffers = true;
    UpdateBuffers();
    const int32_t LayerWidth = FBackground->Width();
    const int32_t LayerHeight = FBackground->Height();
    const Gfx::TRectF S = SizeRect(static_cast<float>(LayerWidth), static_cast<float>(LayerHeight));
    if (FQuality > 1)
        Canvas.SetInterpolationMode(Gdip::TInterpolationMode::HighQualityBicubic);
    Canvas.DrawImage(*FBackground, R, FOpacity);
    if (FOpacity < 1 || FQuality > 1) {
        Gdip::TZVGPBitmap Moving(LayerWidth, LayerHeight);
        {
            Gdip::TZVGPCanvas MovingCanvas(Moving);
            MovingCanvas.Clear(0);
            FSVG->DrawElement(FActiveSVGElement, FSVG->FitToRect(S), MovingCanvas, S);
        }
        Canvas.DrawImage(Moving, R, FOpacity);
    } else {
        FSVG->DrawElement(FActiveSVGElement, FSVG->DrawMatrix(FSVG->FitToRect(R), R), Canvas, R);
    }
    Canvas.DrawImage(*FForeground, R, FOpacity);
}

void TZVSVGControl::PaintWhole(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R)
{
    const Gfx::TMatrix M = FSVG->DrawMatrix(FSVG->FitToRect(R), R);
    if (FOpacity < 1) {
        const TDocumentOpacityScope Faded(*FSVG, FOpacity);
        FSVG->Draw(M, Canvas, R);
    } else {
        FSVG->Draw(M, Canvas, R);
    }
}

void TZVSVGControl::Resize()
{
    Gdip::TZVCustomTransparentGraphicControl::Resize();
    FNeedBuffers = true;
}

void TZVSVGControl::CMEnabledChanged()
{
    EnabledChanged();
    Gdip::TZVCustomTransparentGraphicControl::CMEnabledChanged();
}

void TZVSVGControl::SetActiveSVGElement(Svg::TSVGGraphicElement* E)
{
    if (E == FActiveSVGElement)
        return;
    FActiveSVGElement = E;
    FNeedBuffers = true;
}

void Register()
{
    Rtl::RegisterClass<TZVSVGControl>("TZVSVGControl");
    Ide::RegisterComponents("SVG", {Rtl::FindClassOf(typeid(TZVSVGControl))});
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
