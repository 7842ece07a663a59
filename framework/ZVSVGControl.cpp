/*
 * Paints an SVG document through the control's transform and opacity, either in one pass or as
 * cached layers around one moving element. DoPaint sets the matrix and the drawing rectangle, then
 * hands over to PaintBuffered or PaintWhole. Create has to run before the transform is used, since
 * the constructor leaves it unset. Changes to the transform or the opacity only invalidate the
 * control, and the next paint picks up the new values.
 */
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

// Lowers the document's opacity for one drawing and puts it back however the drawing ends.
class TDocumentOpacityScope {
public:
    // The factor multiplies the document's own opacity: 0.8 with a factor of 0.5 draws at 0.4, and
    // the destructor brings back 0.8.
    TDocumentOpacityScope(Svg::TSVGDocument& Document, float Factor)
        : FDocument(Document), FSaved(Document.GetOpacity())
    {
        FDocument.SetOpacity(FSaved * Factor);
    }
    ~TDocumentOpacityScope() { FDocument.SetOpacity(FSaved); }
    // A copy would restore the saved opacity a second time, at the end of its own life.
    TDocumentOpacityScope(const TDocumentOpacityScope&) = delete;
    TDocumentOpacityScope& operator=(const TDocumentOpacityScope&) = delete;

private:
    Svg::TSVGDocument& FDocument;
    float FSaved;
};

} // namespace

void TZVSVGHost::DrawLayer(TLayerBitmap& Layer, const std::function<void(Gdip::TZVGPCanvas&)>& Draw)
{
    Gdip::TZVGPCanvas Canvas(Layer);
    // Wipes the layer first, so pixels of its previous content don't show through where Draw
    // paints nothing.
    Canvas.Clear(0);
    Draw(Canvas);
}

TZVSVGControl::TZVSVGControl() = default;

TZVSVGControl::~TZVSVGControl() = default;

void TZVSVGControl::Create(Rtl::TComponent* AOwner)
{
    TZVSVGHost::Create(AOwner);
    FTransform = std::make_unique<Gfx::TZVTransform>();
    // Both handlers capture this and call virtual methods, so a descendant's override takes effect
    // without being hooked up again.
    FTransform->OnChange = [this](Rtl::TObject* Sender) { ObjectChanged(Sender); };
    FTransform->OnGetShapeRect = [this](Rtl::TObject* Sender, Gfx::TRectF& Rect) { GetShapeRect(Sender, Rect); };
    // The member starts at 0, at which DoPaint draws nothing.
    FOpacity = 1;
    SetHeight(50);
    SetWidth(50);
}

void TZVSVGControl::SetOpacity(float Value)
{
    if (Value == FOpacity)
        return;
    // Clamping follows the comparison: 1.5 set on a control at 1 is stored as 1 and still
    // repaints.
    FOpacity = static_cast<float>(Rtl::EnsureRange(Value, 0.0, 1.0));
    Invalidate();
}

bool TZVSVGControl::IsOpacityStored() const { return FOpacity != 1; }

void TZVSVGControl::SetTransform(const Gfx::TZVTransform& Value) { FTransform->Assign(Value); }

Gfx::TMatrix TZVSVGControl::GetAbsoluteMatrix() const
{
    // Recursion climbs parent by parent and ends at the first one without the interface, whose own
    // offset or matrix is not looked at.
    if (const auto* ParentControl = Rtl::Supports<Gdip::IZVGPControl>(Parent()))
        return Gfx::ZVMatrixMultiply(GetMatrix(), ParentControl->GetAbsoluteMatrix());
    return GetMatrix();
}

Gfx::TMatrix TZVSVGControl::PaintMatrix() const { return GetAbsoluteMatrix(); }

Gfx::TMatrix TZVSVGControl::GetMatrix() const { return FTransform->Matrix(); }

float TZVSVGControl::GetOpacity() const { return 1; }

// Wider than the test in DoPaint: at opacity 0.5 with FBuffered false this answers true, yet
// PaintWhole does the drawing.
bool TZVSVGControl::IsBuffered() const { return FBuffered || FOpacity < 1; }

Gfx::TPointF TZVSVGControl::ControlCentre() const { return Gfx::ZVCenterPoint(ClientRect()); }

void TZVSVGControl::EnabledChanged() { FollowEnabled(); }

void TZVSVGControl::GetShapeRect(Rtl::TObject*, Gfx::TRectF& Rect) { Rect = Gfx::ZVRect(ClientRect()); }

void TZVSVGControl::ObjectChanged(Rtl::TObject*) { Invalidate(); }

void TZVSVGControl::DoPaint()
{
    if (FOpacity == 0)
        return;
    Gdip::TZVGPCanvas Canvas(this->Canvas()->Handle());
    const Gfx::TMatrix M = PaintMatrix();
    if (!Gfx::IsIdentityMatrix(M))
        Canvas.SetMatrix(M);
    AlignDrawing();
    const Gfx::TRectF R = GetDrawRect();
    // Layers need an element to separate them and must fit; otherwise the whole document is drawn
    // on each paint.
    if (FActiveSVGElement && FBuffered && LayersFit())
        PaintBuffered(Canvas, R);
    else
        PaintWhole(Canvas, R);
}

void TZVSVGControl::PaintBuffered(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R)
{
    // Has to precede the drawing, which dereferences the background and foreground bitmaps.
    UpdateBuffers();
    if (FQuality > 1)
        Canvas.SetInterpolationMode(Gdip::TInterpolationMode::HighQualityBicubic);
    Canvas.DrawImage(*FBackground, R, FOpacity);
    // DrawElement takes no opacity, so a faded element goes through a bitmap, as it does at a
    // quality above 1.
    if (FOpacity < 1 || FQuality > 1) {
        Canvas.DrawImage(*DrawMovingLayer(), R, FOpacity);
    } else {
        FSVG->DrawElement(FActiveSVGElement, FSVG->DrawMatrix(FSVG->FitToRect(R), R), Canvas, R);
    }
    Canvas.DrawImage(*FForeground, R, FOpacity);
}

void TZVSVGControl::PaintWhole(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R)
{
    const Gfx::TMatrix M = FSVG->DrawMatrix(FSVG->FitToRect(R), R);
    if (FOpacity < 1) {
        // Needs its name: an unnamed temporary would restore the opacity before Draw runs.
        const TDocumentOpacityScope Faded(*FSVG, FOpacity);
        FSVG->Draw(M, Canvas, R);
    } else {
        FSVG->Draw(M, Canvas, R);
    }
}

void TZVSVGControl::CMEnabledChanged()
{
    EnabledChanged();
    TZVSVGHost::CMEnabledChanged();
}

void Register()
{
    Rtl::RegisterClass<TZVSVGControl>("TZVSVGControl", ZV_HOST_UNIT);
    Ide::RegisterComponents("SVG", {Rtl::FindClassOf(typeid(TZVSVGControl))});
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
