/*
 * Carries an instrument from construction through every change of its shared appearance settings.
 * Create loads the drawing and fills the fields directly, and AfterConstruction runs the first
 * initialisation. After that a setter ignores an equal value, stores a new one and calls an update
 * method. The design, gradient and light updates run an overridable worker inside the document
 * bracket, then mark the buffers stale and ask for a repaint, so a worker only has to edit
 * elements.
 */
#include "framework/ZV.Dravik.Instruments.h"

#include "platform/graphics/USFormatSettings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

// Shows at most one decimal: 2.5 gives 2.5 and 2 gives 2. Create and IsFormatStrStored share it,
// so changing it also changes which forms store the property.
const std::string DefaultFormatStr = "0.#";
constexpr TZVGPColor DefaultLightColor = 0xFFFFFFFF;
// Has digits on both sides of the decimal point, so the trial formats a whole part and a fraction.
constexpr double FormatTrialSample = 123.45;

// A template, so that one body serves both the fill and the stroke of an element. Color matters
// only when the gradient is switched off.
template <class TPaint>
void ApplyGradientSwitch(TPaint& Paint, std::string_view GradientURI, bool Enable, TZVGPColor Color)
{
    if (Enable) {
        Paint.SetURI(std::string(GradientURI));
        Paint.SetKind(Svg::TSVGPaintKind::Reference);
    } else {
        Paint.SetURI("");
        Paint.SetKind(Svg::TSVGPaintKind::Solid);
        Paint.SetColor(Color);
    }
}

} // namespace

const std::vector<std::string>& SVGDesignIdentifiers()
{
    // The order must match the ordinals of TSVGDesign: sdDetailed is 0 and sdSimple is 1.
    static const std::vector<std::string> Identifiers{"sdDetailed", "sdSimple"};
    return Identifiers;
}

void TZVSVGCustomInstrument::Create(Rtl::TComponent* AOwner)
{
    TZVSVGControl::Create(AOwner);
    // The drawing must be loaded before LoadSVGProperties, which reads the decoration colours out
    // of it.
    LoadSVGResource(GetSVGResourceName());
    LoadSVGProperties();
    // The fields directly: nothing may reach the drawing before the first initialisation.
    FFormatStr = DefaultFormatStr;
    FDesign = TSVGDesign::sdDetailed;
    FLightColor = DefaultLightColor;
    FEnableGradients = true;
    SetHeight(DefaultSide);
    SetWidth(DefaultSide);
}

void TZVSVGCustomInstrument::AfterConstruction()
{
    TZVSVGControl::AfterConstruction();
    InitializeGauge();
}

bool TZVSVGCustomInstrument::StoreChangedTime(Rtl::TDateTime& Field, Rtl::TDateTime Value)
{
    // NaN equals nothing, not even itself, so it gets past this comparison and is refused by the
    // check below.
    if (Value == Field)
        return false;
    Rtl::CheckDateTime(Value);
    Field = Value;
    return true;
}

void TZVSVGCustomInstrument::MarkStaleAndRepaint()
{
    // Both steps are needed: the flag has the buffered layers drawn anew, and Invalidate brings
    // about the paint that does so.
    FNeedBuffers = true;
    Invalidate();
}

void TZVSVGCustomInstrument::InitializeGauge()
{
    // The skipped run is made up for when the outermost bracket closes, which calls this method
    // again.
    if (IsUpdating())
        return;
    InDocumentBracket([this] { DoInitializeGauge(); });
}

void TZVSVGCustomInstrument::DoInitializeGauge()
{
    UpdateDecoration();
    DoUpdateParts();
    // Runs last, so where parts and design both set the same element, the design decides.
    DoUpdateDesign();
}

void TZVSVGCustomInstrument::DoEnableGradients(bool) {}
void TZVSVGCustomInstrument::DoUpdateDesign() {}
void TZVSVGCustomInstrument::DoUpdateLight() {}
void TZVSVGCustomInstrument::DoUpdateParts() {}
void TZVSVGCustomInstrument::UpdateNumbers() {}

void TZVSVGCustomInstrument::UpdateDesign()
{
    InDocumentBracket([this] { DoUpdateDesign(); });
    MarkStaleAndRepaint();
}

void TZVSVGCustomInstrument::UpdateGradients()
{
    InDocumentBracket([this] { DoEnableGradients(FEnableGradients); });
    MarkStaleAndRepaint();
}

void TZVSVGCustomInstrument::UpdateLight()
{
    InDocumentBracket([this] {
        DoUpdateLight();
        // Edits of gradient stops send no change notice of their own, so the document has to send
        // one.
        FSVG->Changed();
    });
    MarkStaleAndRepaint();
}

void TZVSVGCustomInstrument::UpdateParts()
{
    if (FSVG->Items().Count() == 0)
        return;
    InDocumentBracket([this] { DoUpdateParts(); });
    MarkStaleAndRepaint();
}

void TZVSVGCustomInstrument::LoadSVGProperties()
{
    // A drawing without the decoration element leaves the field at its earlier value, 0 after
    // construction.
    ReadPaintColor(FDecorationID, TPaint::Fill, FDecorationFillColor);
    ReadPaintColor(FDecorationID, TPaint::Stroke, FDecorationStrokeColor);
}

void TZVSVGCustomInstrument::UpdateDecorationFill()
{
    // OwnPaint makes the colour win over the element's style entry. When the drawing lacks the
    // element, nothing has changed and no repaint is asked.
    if (PaintElement(FDecorationID, TPaint::Fill, FDecorationFillColor, OwnPaint))
        MarkStaleAndRepaint();
}

void TZVSVGCustomInstrument::UpdateDecorationStroke()
{
    if (PaintElement(FDecorationID, TPaint::Stroke, FDecorationStrokeColor, OwnPaint))
        MarkStaleAndRepaint();
}

void TZVSVGCustomInstrument::DoEnableGradient(std::string_view ElementId, std::string_view GradientURI, bool Enable,
                                              TZVGPColor Color, bool IsFill)
{
    Svg::TSVGGraphicElement* Element = FindElement(ElementId);
    if (!Element)
        return;
    if (IsFill)
        ApplyGradientSwitch(Element->Fill(), GradientURI, Enable, Color);
    else
        ApplyGradientSwitch(Element->Stroke(), GradientURI, Enable, Color);
    Element->Changed();
}

void TZVSVGCustomInstrument::DoOnChange()
{
    if (FOnChange)
        FOnChange(this);
}

std::string TZVSVGCustomInstrument::GetSVGResourceName() { return {}; }

TZVGPColor TZVSVGCustomInstrument::GetShadowColor() const { return ColorMath::ShadowColorOf(FLightColor); }

void TZVSVGCustomInstrument::SetDesign(TSVGDesign Value)
{
    if (Value == FDesign)
        return;
    // Checked before storing, because SVGDesignIdentifiers has names for these two ordinals only
    // and a form could not write any other.
    if (Value != TSVGDesign::sdDetailed && Value != TSVGDesign::sdSimple)
        throw Rtl::EArgumentOutOfRange("Design " + std::to_string(static_cast<int32_t>(Value)) +
                                       " is not one of the designs");
    FDesign = Value;
    UpdateDesign();
}

void TZVSVGCustomInstrument::SetEnableGradients(bool Value)
{
    if (Value == FEnableGradients)
        return;
    FEnableGradients = Value;
    UpdateGradients();
}

void TZVSVGCustomInstrument::SetLightColor(TZVGPColor Value)
{
    if (Value == FLightColor)
        return;
    FLightColor = Value;
    UpdateLight();
}

void TZVSVGCustomInstrument::SetDecorationFillColor(TZVGPColor Value)
{
    if (Value == FDecorationFillColor)
        return;
    FDecorationFillColor = Value;
    UpdateDecorationFill();
}

void TZVSVGCustomInstrument::SetDecorationStrokeColor(TZVGPColor Value)
{
    if (Value == FDecorationStrokeColor)
        return;
    FDecorationStrokeColor = Value;
    UpdateDecorationStroke();
}

void TZVSVGCustomInstrument::SetFormatStr(const std::string& Value)
{
    if (Value == FFormatStr)
        return;
    // Only proves the format usable; a rejection reaches the caller before anything changed.
    Rtl::FormatFloat(Value, FormatTrialSample, Gfx::USFormatSettings());
    // Stored before UpdateNumbers, whose overrides format with the new string.
    FFormatStr = Value;
    UpdateNumbers();
}

bool TZVSVGCustomInstrument::IsFormatStrStored() const { return FFormatStr != DefaultFormatStr; }

} // namespace ZV::Dravik::inline ZV_FLAVOUR
