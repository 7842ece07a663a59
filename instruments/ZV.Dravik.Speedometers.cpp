// The half-circle speedometer: its printed scale's texts, the widened needle range, the needle,
// parts, design, gradients, light and colours.

#include "instruments/SpeedometerSVG.h"
#include "instruments/ZV.Dravik.Speedometers.h"

#include "framework/ZV.Dravik.Instruments.RangeMath.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/RtlMath.h"

#include <cmath>
#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = SpeedometerSVG;
using TPart = TZVSpeedometer::TPart;
using TParts = TZVSpeedometer::TParts;

// Create puts this into both FMax and FDefaultMax, so IsMaxStored answers false until the upper
// bound is changed.
constexpr float DefaultMax = 240;
// The needle reaches this share of the scale beyond each end (about a twenty-fourth).
constexpr double Reach = 0.04167;
// Degrees clockwise from straight up: the needle turns over this span from the needle range's
// lower end, which stands at StartAngle.
constexpr double Sweep = 200.2;
constexpr double StartAngle = -100.05;
// The needle's highlight is its fill at half the brightness.
constexpr double HighlightShade = 0.5;

} // namespace

// In the order they are applied.
const TZVSVGCustomInstrument::TPartElement<TParts> TZVSpeedometer::PartElements[] = {
    {Ids::Decoration, {TPart::spDecoration}},     {Ids::Frame, {TPart::spFrame}},
    {Ids::Backface, {TPart::spBackface}},         {Ids::NeedleGroup, {TPart::spNeedle}},
    {Ids::Labels, {TPart::spLabels}},             {Ids::MarkersMajor, {TPart::spMajorMarkers}},
    {Ids::MarkersMinor, {TPart::spMinorMarkers}}, {Ids::Glass, {TPart::spGlass}},
    {Ids::KnobGroup, {TPart::spKnob}},
};

// The names follow the declaration order of TPart, because the published Parts property is given
// them beside the set's bare mask. A part added to or moved in the enum needs the same change
// here.
const std::vector<std::string>& TZVSpeedometer::PartIdentifiers()
{
    static const std::vector<std::string> Identifiers{"spFrame",        "spBackface", "spDecoration",
                                                      "spMajorMarkers", "spMinorMarkers", "spKnob",
                                                      "spLabels",       "spNeedle",   "spGlass"};
    return Identifiers;
}

// FFont stays null until near the end of this method, while DoInitializeGauge, Font and SetFont
// dereference it, so none of them may run before that.
void TZVSpeedometer::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration colours through this id.
    FDecorationID = Ids::Decoration;
    TZVSVGCustomInstrument::Create(AOwner);
    SetDecoration(TDecoration::dcFuelTank);
    FMin = 0;
    FMax = DefaultMax;
    // The reference value for IsMaxStored; its counterpart FDefaultMin keeps its initial 0, which
    // equals the FMin set above.
    FDefaultMax = DefaultMax;
    FParts = TParts::All();
    FFont = std::make_unique<Svg::TSVGFont>();
    // The handler holds a plain pointer to this object, which stays valid because the object owns
    // the font and the font dies with it.
    FFont->OnChange = [this](Rtl::TObject* Sender) { FontChanged(Sender); };
}

std::string TZVSpeedometer::GetSVGResourceName() { return std::string(Ids::ResourceName); }

// The needle group can be looked up only once the base has loaded the drawing. A drawing without
// that group leaves the active element as the base set it.
void TZVSpeedometer::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    if (Svg::TSVGGraphicElement* Moving = FindElement(Ids::NeedleGroup))
        SetActiveSVGElement(Moving);
}

// The colour fields take their first values from the drawing, so the properties report what is
// really painted before any setter has run. The defaults in PublishedProperties have to agree with
// these colours.
void TZVSpeedometer::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    ReadStopColor(Ids::linearGradientFrame, 0, FFrameColor);
    SaveGradientColor(Ids::linearGradientFrame);
    ReadStopColor(Ids::linearGradientBackface, 0, FBackfaceColor);
    SaveGradientColor(Ids::linearGradientBackface);
    SaveGradientColor(Ids::linearGradientBackfaceHighlight);
    ReadPaintColor(Ids::Needle, TPaint::Fill, FNeedleFillColor);
    ReadPaintColor(Ids::Needle, TPaint::Stroke, FNeedleStrokeColor);
    ReadPaintColor(Ids::Labels, TPaint::Fill, FLabelsFillColor);
    ReadPaintColor(Ids::Labels, TPaint::Stroke, FLabelsStrokeColor);
    // Only the major markers are read. Their colours stand for both groups, since SetMarkersColor
    // paints major and minor markers alike.
    ReadPaintColor(Ids::MarkersMajor, TPaint::Fill, FMarkersFillColor);
    ReadPaintColor(Ids::MarkersMajor, TPaint::Stroke, FMarkersStrokeColor);
    // The knob's colour comes from the first stop of GradientKnob, the gradient SetKnobFillColor
    // re-tints, whereas DoEnableGradients puts radialGradientKnob on the knob. The two ids are not
    // interchangeable.
    ReadStopColor(Ids::GradientKnob, 0, FKnobFillColor);
    SaveGradientColor(Ids::GradientKnob);
    ReadPaintColor(Ids::Knob, TPaint::Stroke, FKnobStrokeColor);
    SaveGradientColor(Ids::GradientDecoration);
    SaveGradientColor(Ids::linearGradientShine);
}

void TZVSpeedometer::DoInitializeGauge()
{
    // Range and needle first: the base's decoration, parts and design come last.
    InitializeSpeedometer();
    // Needs FMinSpeed and FMaxSpeed, which InitializeSpeedometer has just computed; before that
    // both are 0 and the needle would stand at StartAngle for every value.
    UpdateNeedle();
    // Called directly because no change event has to have fired by now: the texts of the drawing
    // must take the owned font even if nobody ever touched it.
    FontChanged(FFont.get());
    TZVSVGCustomInstrument::DoInitializeGauge();
}

// The number of texts in the drawing decides the step, so a drawing with more or fewer of them
// needs no change here. Without a label group nothing happens, and an empty group runs no pass of
// the loop.
void TZVSpeedometer::InitializeLabels()
{
    Svg::TSVGGraphicElement* Labels = FindElement(Ids::Labels);
    if (!Labels)
        return;
    // Both ends are labelled, so there is one step fewer than there are texts: 13 texts over 0 to
    // 240 give 240 / 12 = 20.
    const int32_t Count = Labels->Items().Count();
    // A single text names Min alone: there is no step to divide by.
    const double Step = Count > 1 ? (static_cast<double>(FMax) - FMin) / (Count - 1) : 0;
    float Label = FMin;
    for (int32_t I = 0; I < Count; ++I) {
        // The cast gives null for a child of another kind. The exception then leaves the texts
        // before that child already rewritten and those after it untouched.
        auto* Text = dynamic_cast<Svg::TSVGCustomText*>(Labels->Items()[I]);
        if (!Text)
            throw Rtl::EInvalidCast("Child " + std::to_string(I) + " of '" + std::string(Ids::Labels) +
                                    "' is not a text element");
        Text->SetText(Rtl::FormatFloat(FFormatStr, Label));
        // The sum is rounded to float at each pass, so with a step that is not exact the last text
        // can differ from Max in its final digits; FFormatStr decides whether that shows.
        Label = static_cast<float>(Label + Step);
    }
}

void TZVSpeedometer::InitializeSpeedometer()
{
    InitializeLabels();
    const float Range = FMax - FMin;
    // The widening is a whole number: 240 * 0.04167 = 10.0008 becomes 10, giving -10 to 250. A
    // range of 10 gives 0.4167, which rounds to 0, so on such short scales the needle stops
    // exactly at the printed ends.
    const auto Beyond = static_cast<double>(Rtl::Round(Range * Reach));
    FMaxSpeed = static_cast<float>(FMax + Beyond);
    FMinSpeed = static_cast<float>(FMin - Beyond);
}

// Works from FValue and the needle range alone, so it must run again after either has changed. If
// the needle group or the knob is absent, the needle is left as it is.
void TZVSpeedometer::UpdateNeedle()
{
    const Svg::TSVGGraphicElement* Knob = FindElement(Ids::Knob);
    if (!FindElement(Ids::NeedleGroup) || !Knob)
        return;
    const Gfx::TPointF Centre = Gfx::ZVCenterPoint(Knob->GetTransformedBounds(Gfx::ZVIdentityMatrix()));
    // An empty needle range (bounds so large that the widening is lost) leaves the needle at
    // the range's start instead of dividing by nothing.
    const double Span = static_cast<double>(FMaxSpeed) - FMinSpeed;
    // The subtraction is done in double, so that neighbouring large floats keep their difference
    // and bounds near the float limit do not overflow.
    const double Fraction = Span > 0 ? (static_cast<double>(FValue) - FMinSpeed) / Span : 0;
    // For value 0 on the scale 0 to 240 the fraction is 10 / 260, which gives 7.7 - 100.05 =
    // -92.35 degrees; value 240 gives 192.5 - 100.05 = 92.45. A fraction that is not finite counts
    // as 0.
    const auto Angle = static_cast<float>((std::isfinite(Fraction) ? Fraction : 0) * Sweep + StartAngle);
    // The matrix is built from the full angle each time, not from the last position, so rounding
    // errors do not add up over many moves.
    SetElementMatrix(Ids::NeedleGroup,
                     Gfx::CreateRotationZVMatrix(Centre, static_cast<float>(Rtl::DegToRad(Angle))));
    Invalidate();
}

void TZVSpeedometer::UpdateNumbers()
{
    // The scale texts lie in the cached layers.
    InitializeLabels();
    MarkStaleAndRepaint();
}

// Reached from the font's change event and from DoInitializeGauge. The sender is ignored because
// only FFont is ever applied, and the layers are redrawn only when ApplyFont reports success.
void TZVSpeedometer::FontChanged(Rtl::TObject*)
{
    if (ApplyFont(Ids::Labels, *FFont))
        MarkStaleAndRepaint();
}

void TZVSpeedometer::SetFont(const Svg::TSVGFont& Value) { FFont->Assign(Value); }

void TZVSpeedometer::SetValue(float Value)
{
    // NaN must go before the comparisons below: it is unequal to everything and neither below nor
    // above a bound, so it would pass through the clamp and be stored.
    if (std::isnan(Value))
        Value = FMinSpeed;
    // The comparison uses the value before clamping. With an upper end of 250, giving 300 twice
    // stores 250 both times and raises OnChange both times, while giving 250 afterwards does
    // nothing.
    if (Value == FValue)
        return;
    FValue = Value < FMinSpeed ? FMinSpeed : (Value > FMaxSpeed ? FMaxSpeed : Value);
    // The needle is turned before the event, so a handler finds value and needle in agreement. A
    // handler that sets the same stored value again returns at the check above and does not
    // recurse.
    UpdateNeedle();
    DoOnChange();
}

void TZVSpeedometer::SetMax(float Value)
{
    if (!RangeMath::PushMax(Value, FMin, FMax, FValue))
        return;
    InitializeSpeedometer();
    // The same value stands elsewhere on a new range: 120 is at 0.05 degrees with Max 240, but
    // with Max 480 the needle range is -20 to 500 and it moves to 140 / 520 * 200.2 - 100.05 =
    // -46.15.
    UpdateNeedle();
    MarkStaleAndRepaint();
}

void TZVSpeedometer::SetMin(float Value)
{
    if (!RangeMath::PushMin(Value, FMin, FMax, FValue))
        return;
    // The needle range must be renewed before the needle is turned. Raising Min to 120 under Max
    // 240 widens by 5 to 115 .. 245, and 120 then stands at -92.35 degrees, where 0 stood before.
    InitializeSpeedometer();
    UpdateNeedle();
    MarkStaleAndRepaint();
}

void TZVSpeedometer::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TZVSpeedometer::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TZVSpeedometer::DoUpdateDesign()
{
    ShowElements({Ids::BackfaceHighlight, Ids::InnerFrame, Ids::NeedleHighlight, Ids::Glass, Ids::NeedleShadow},
                 FDesign == TSVGDesign::sdDetailed);
}

void TZVSpeedometer::DoEnableGradients(bool Enable)
{
    // The last argument tells fill from stroke: it is false only for the decoration's stroke. The
    // backface and its highlight share one colour, as they do in SetBackfaceColor.
    DoEnableGradient(Ids::BackfaceFlat, Ids::linearGradientBackface, Enable, FBackfaceColor, true);
    DoEnableGradient(Ids::BackfaceHighlight, Ids::linearGradientBackfaceHighlight, Enable, FBackfaceColor, true);
    DoEnableGradient(Ids::OuterFrame, Ids::linearGradientFrame, Enable, FFrameColor, true);
    DoEnableGradient(Ids::Knob, Ids::radialGradientKnob, Enable, FKnobFillColor, true);
    DoEnableGradient(FDecorationID, Ids::linearGradientDecorationFill, Enable, FDecorationFillColor, true);
    DoEnableGradient(FDecorationID, Ids::linearGradientDecorationStroke, Enable, FDecorationStrokeColor, false);
}

void TZVSpeedometer::DoUpdateLight()
{
    RetintGradient(Ids::linearGradientShine, FLightColor, true);
    PaintElement(Ids::NeedleShadow, TPaint::Fill, GetShadowColor());
}

void TZVSpeedometer::UpdateDecorationFill()
{
    if (FDesign == TSVGDesign::sdSimple) {
        TZVSVGCustomInstrument::UpdateDecorationFill();
        return;
    }
    // A false result means no gradient was re-tinted, so there is nothing to redraw.
    if (!RetintGradient(Ids::GradientDecoration, FDecorationFillColor, true))
        return;
    FSVG->Changed();
    MarkStaleAndRepaint();
}

void TZVSpeedometer::SetBackfaceColor(TZVGPColor Value)
{
    // The function passed in captures by reference, so it may run only during this call and must
    // not be kept.
    SetGradientColorProperty(
        FBackfaceColor, Value,
        [&] {
            RetintGradient(Ids::linearGradientBackfaceHighlight, Value, true);
            RetintGradient(Ids::linearGradientBackface, Value, true);
        },
        {Ids::BackfaceFlat});
}

void TZVSpeedometer::SetFrameColor(TZVGPColor Value)
{
    SetGradientColorProperty(
        FFrameColor, Value, [&] { RetintGradient(Ids::linearGradientFrame, Value, true); }, {Ids::OuterFrame});
}

void TZVSpeedometer::SetKnobFillColor(TZVGPColor Value)
{
    SetGradientColorProperty(
        FKnobFillColor, Value, [&] { RetintGradient(Ids::GradientKnob, Value, true); }, {Ids::Knob});
}

void TZVSpeedometer::SetKnobStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FKnobStrokeColor, Value, Ids::Knob, TPaint::Stroke, OwnPaint);
}

void TZVSpeedometer::SetLabelsFillColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsFillColor, Value, Ids::Labels, TPaint::Fill, OwnPaint);
}

void TZVSpeedometer::SetLabelsStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsStrokeColor, Value, Ids::Labels, TPaint::Stroke, OwnPaint);
}

// Field is the member for the fill or the stroke and has to match Paint, as the two public setters
// ensure. An unchanged colour ends the call before anything is painted, and both groups share a
// single repaint.
void TZVSpeedometer::SetMarkersColor(TZVGPColor& Field, TZVGPColor Value, TPaint Paint)
{
    if (!StoreChanged(Field, Value))
        return;
    for (std::string_view Id : {Ids::MarkersMajor, Ids::MarkersMinor})
        PaintElement(Id, Paint, Value, OwnPaint);
    MarkStaleAndRepaint();
}

void TZVSpeedometer::SetMarkersFillColor(TZVGPColor Value) { SetMarkersColor(FMarkersFillColor, Value, TPaint::Fill); }

void TZVSpeedometer::SetMarkersStrokeColor(TZVGPColor Value)
{
    SetMarkersColor(FMarkersStrokeColor, Value, TPaint::Stroke);
}

void TZVSpeedometer::SetNeedleFillColor(TZVGPColor Value)
{
    if (!StoreChanged(FNeedleFillColor, Value))
        return;
    PaintElement(Ids::Needle, TPaint::Fill, Value);
    if (FDesign == TSVGDesign::sdDetailed)
        PaintElement(Ids::NeedleHighlight, TPaint::Fill, ColorMath::ScaleColor(Value, HighlightShade));
    // Only the moving element changed: the layers stay.
    Invalidate();
}

void TZVSpeedometer::SetNeedleStrokeColor(TZVGPColor Value)
{
    if (!StoreChanged(FNeedleStrokeColor, Value))
        return;
    PaintElement(Ids::Needle, TPaint::Stroke, Value, OwnPaint);
    Invalidate();
}

const Rtl::TPropertyTable* TZVSpeedometer::PublishedProperties() const
{
    using T = TZVSpeedometer;
    using P = Rtl::TPublished<T>;
    // Built at the first call and shared by all instances, so no entry may depend on the state of
    // the object that happened to ask first; the accessors receive their instance as an argument.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty().Default(TDecoration::dcFuelTank),
        DecorationPathProperty(),
        DecorationFillColorProperty(0xFFF06400),
        DecorationStrokeColorProperty(0xFF000000),
        DesignProperty(),
        EnableGradientsProperty(),
        FormatStrProperty(),
        LightColorProperty(),
        // The range before the value, so that a stored value meets the stored range.
        P::Single("Min", &T::Min, &T::SetMin).StoredWhen(&T::IsMinStored),
        P::Single("Max", &T::Max, &T::SetMax).StoredWhen(&T::IsMaxStored),
        P::Single("Value", &T::Value, &T::SetValue).Default(0.0f),
        P::Set(
             "Parts", PartIdentifiers(), [](const T& S) { return S.Parts().Mask(); },
             [](T& S, uint64_t Mask) { S.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        P::Object("Font", [](T& S) -> Rtl::TPersistent& { return S.Font(); }),
        P::Color("FrameColor", &T::FrameColor, &T::SetFrameColor).Default(0xFF888A85u),
        P::Color("BackfaceColor", &T::BackfaceColor, &T::SetBackfaceColor).Default(0xFF555753u),
        P::Color("MarkersFillColor", &T::MarkersFillColor, &T::SetMarkersFillColor).Default(0xFFFFFFFFu),
        P::Color("MarkersStrokeColor", &T::MarkersStrokeColor, &T::SetMarkersStrokeColor).Default(0xFF000000u),
        P::Color("LabelsFillColor", &T::LabelsFillColor, &T::SetLabelsFillColor).Default(0xFFFFFFFFu),
        P::Color("LabelsStrokeColor", &T::LabelsStrokeColor, &T::SetLabelsStrokeColor).Default(0xFF000000u),
        P::Color("KnobFillColor", &T::KnobFillColor, &T::SetKnobFillColor).Default(0xFFFFFFFFu),
        P::Color("KnobStrokeColor", &T::KnobStrokeColor, &T::SetKnobStrokeColor).Default(0xFF000000u),
        P::Color("NeedleFillColor", &T::NeedleFillColor, &T::SetNeedleFillColor).Default(0xFFFFFFFFu),
        P::Color("NeedleStrokeColor", &T::NeedleStrokeColor, &T::SetNeedleStrokeColor).Default(0xFF000000u),
        QualityProperty(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    // The table lives until the program ends; the caller must not free it.
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
