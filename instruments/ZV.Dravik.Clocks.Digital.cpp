// The seven-segment clock on its own drawing: digits shown or hidden segment by segment from a
// table of masks, the 12-hour display and its mark.

#include "instruments/ClockDigitalSVG.h"
#include "instruments/ZV.Dravik.Clocks.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = ClockDigitalSVG;
using TPart = TZVDigitalClock::TPart;

// Defaults of the decoration's fill and stroke in PublishedProperties. The green is not the
// default of LabelsFillColor, 0xFF06FF06, so the two must not be merged.
constexpr TZVGPColor DrawingGreen = 0xFF07FF07;
constexpr TZVGPColor DrawingBlack = 0xFF000000;
// A colour alone: neither the paint kind nor the style changes, and no change notice.
constexpr TPaintEdit ColourOnly{false, false, TNotify::None};

// Bit d of mask i: segment i lights for digit d. The segments in the digit groups' order:
// bottom-left, bottom-right, top-left, top-right, top, middle, bottom.
constexpr uint16_t SegmentMasks[] = {0x145, 0x3FB, 0x371, 0x39F, 0x3ED, 0x37C, 0x36D};
// Must equal the number of masks above: SetDigit uses the same index for the mask and for the
// child of the digit group.
constexpr int32_t Segments = 7;

// The guard keeps the shift within the 16 bits of a mask. Values 10 to 15 pass it but find no bit
// set, which is how BlankDigit turns every segment off. Digit 1 finds its bit only in masks 1 and
// 3, the two right-hand segments.
bool IsLit(int32_t Segment, uint8_t Digit) { return Digit <= 15 && ((SegmentMasks[Segment] >> Digit) & 1) != 0; }

} // namespace

// Each row carries its own part, so the rows need not follow the enumeration, unlike the names in
// PartIdentifiers.
const TZVSVGCustomInstrument::TPartElement<TZVDigitalClock::TParts> TZVDigitalClock::PartElements[] = {
    {Ids::Decoration, {TPart::dpDecoration}}, {Ids::Frame, {TPart::dpFrame}},
    {Ids::Backface, {TPart::dpBackface}},     {Ids::Digits, {TPart::dpLabels}},
    {Ids::TimeOfDay, {TPart::dpTimeOfDay}},   {Ids::Glass, {TPart::dpGlass}},
};

const std::vector<std::string>& TZVDigitalClock::PartIdentifiers()
{
    // The position of a name is the ordinal of its part and so its bit in the Parts mask.
    // Reordering the names without the enumeration would make stored sets select other parts.
    static const std::vector<std::string> Identifiers{"dpFrame",  "dpBackface",  "dpDecoration",
                                                      "dpLabels", "dpTimeOfDay", "dpGlass"};
    return Identifiers;
}

void TZVDigitalClock::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration's colours through it.
    FDecorationID = Ids::Decoration;
    TZVSVGCustomInstrument::Create(AOwner);
    // After the inherited constructor, so that this height is the one that stays.
    SetHeight(DefaultHeight);
    FParts = TParts::All();
}

std::string TZVDigitalClock::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TZVDigitalClock::LoadSVGResource(const std::string& Name)
{
    TZVSVGControl::LoadSVGResource(Name);
    // A drawing without this element keeps whatever moving element the inherited loading chose.
    if (Svg::TSVGGraphicElement* Digits = FindElement(Ids::Digits))
        SetActiveSVGElement(Digits);
}

void TZVDigitalClock::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    // Both ways, so that the mark and FIsPM agree whatever the drawing shows.
    SetIsPM(true);
    // SetIsPM returns early on an unchanged value, so this call alone would do nothing while FIsPM
    // is still false. After the call with true it is sure to write both marks.
    SetIsPM(false);
    // The colours go straight into the fields, not through the setters, so the drawing is read and
    // not repainted. Stop 0 is the one SetFrameColor writes.
    ReadStopColor(Ids::FrameGradient, 0, FFrameColor);
    ReadPaintColor(Ids::Backface, TPaint::Fill, FBackfaceColor);
    ReadPaintColor(Ids::Digits, TPaint::Fill, FLabelsFillColor);
    ReadPaintColor(Ids::Digits, TPaint::Stroke, FLabelsStrokeColor);
}

void TZVDigitalClock::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TZVDigitalClock::DoUpdateDesign()
{
    ShowElements({Ids::Glass, Ids::BackfaceHighlight}, FDesign == TSVGDesign::sdDetailed);
}

void TZVDigitalClock::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::Frame, Ids::FramePaint, Enable, FFrameColor, true);
    DoEnableGradient(Ids::BackfaceHighlight, Ids::BackfacePaint, Enable, FBackfaceColor, true);
    // The glass needs both conditions: turning gradients on under a plainer design leaves it
    // hidden.
    ShowElement(Ids::Glass, Enable && FDesign == TSVGDesign::sdDetailed);
}

void TZVDigitalClock::DoUpdateLight()
{
    // Stop 0 of this gradient holds the frame colour and stop 1 the light, so either can change
    // without touching the other.
    SetStopColor(Ids::FrameGradient, 1, FLightColor);
    SetGradientStopColors(Ids::GlassTopGradient, FLightColor);
    SetGradientStopColors(Ids::GlassBottomGradient, FLightColor);
}

void TZVDigitalClock::SetDigit(Svg::TSVGGroup& Group, uint8_t Digit)
{
    // Children beyond the seventh are left as they are. Each one is checked just before it is set,
    // so an exception leaves the earlier segments already showing the new digit.
    for (int32_t I = 0; I < Segments; ++I) {
        auto* Segment = dynamic_cast<Svg::TSVGGraphicElement*>(Group.Items()[I]);
        if (!Segment)
            throw Rtl::EInvalidCast("Child " + std::to_string(I) + " of digit '" + Group.Id() + "' does not draw");
        // Written for lit and dark segments alike, so the result does not depend on the digit
        // shown before.
        Segment->SetVisible(IsLit(I, Digit));
    }
}

void TZVDigitalClock::ShowDigit(std::string_view GroupId, uint8_t Digit)
{
    // A group absent from the drawing is skipped silently, while one with unsuitable children
    // raises in SetDigit.
    if (Svg::TSVGGroup* Group = FindElement<Svg::TSVGGroup>(GroupId))
        SetDigit(*Group, Digit);
}

void TZVDigitalClock::SetIsPM(bool Value)
{
    // Besides saving work, this spares the layers: a clock set minute by minute gets past it only
    // at noon and at midnight.
    if (Value == FIsPM)
        return;
    FIsPM = Value;
    ShowElement(Ids::AM, !Value);
    ShowElement(Ids::PM, Value);
    // The mark lies in the moving element, yet the layers are rebuilt once at the next paint.
    FNeedBuffers = true;
}

void TZVDigitalClock::UpdateTime()
{
    uint16_t Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
    // Seconds are decoded but not shown, and nothing is rounded: 10:59:59 reads 10:59.
    Rtl::DecodeTime(FTime, Hour, Minute, Second, MilliSecond);
    InDocumentBracket([&] {
        ShowDigit(Ids::MinutesUnits, static_cast<uint8_t>(Minute % 10));
        ShowDigit(Ids::MinutesTens, static_cast<uint8_t>(Minute / 10));
        // Noon to one o'clock is afternoon: 12:30 PM.
        SetIsPM(Hour >= 12);
        // The hour after midnight and after noon shows as 12.
        const auto Twelve = static_cast<uint8_t>(Hour % 12);
        // Hours 1 to 9 have no leading zero, unlike the minutes: 15:07 gives Twelve = 3 and shows
        // a blank, 3, 07 and PM.
        ShowDigit(Ids::HoursTens, Twelve == 0 || Twelve >= 10 ? 1 : BlankDigit);
        // At 00:30 Twelve is 0, so the tens show 1 and the units 2: 12:30 AM. At 23:00 it is 11,
        // and both digits are 1.
        ShowDigit(Ids::HoursUnits, Twelve == 0 ? 2 : Twelve % 10);
    });
    Invalidate();
}

void TZVDigitalClock::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TZVDigitalClock::SetTime(Rtl::TDateTime Value)
{
    if (!StoreChangedTime(FTime, Value))
        return;
    // The digits are brought up to date before the change notice, so a handler finds the clock
    // already showing the new time.
    UpdateTime();
    DoOnChange();
}

void TZVDigitalClock::SetBackfaceColor(TZVGPColor Value)
{
    SetColorProperty(FBackfaceColor, Value, Ids::Backface, TPaint::Fill, ColourOnly);
}

void TZVDigitalClock::SetFrameColor(TZVGPColor Value)
{
    if (!StoreChanged(FFrameColor, Value))
        return;
    // With gradients the colour lives in a stop, and a flat fill would take the gradient's place
    // on the frame.
    if (FEnableGradients) {
        if (SetStopColor(Ids::FrameGradient, 0, Value))
            FSVG->Changed();
    } else {
        PaintElement(Ids::Frame, TPaint::Fill, Value, ColourOnly);
    }
    // The frame lies outside the moving digits, so a repaint from the existing layers would still
    // show the old colour.
    MarkStaleAndRepaint();
}

void TZVDigitalClock::SetLabelsFillColor(TZVGPColor Value)
{
    if (!StoreChanged(FLabelsFillColor, Value))
        return;
    PaintElement(Ids::Digits, TPaint::Fill, Value, ColourOnly);
    // The band's glow lies in the background layer; with flat paint only the moving group changed.
    if (FEnableGradients) {
        if (SetStopColor(Ids::BackfaceGradient, 1, Value))
            FSVG->Changed();
        FNeedBuffers = true;
    }
    Invalidate();
}

void TZVDigitalClock::SetLabelsStrokeColor(TZVGPColor Value)
{
    if (!StoreChanged(FLabelsStrokeColor, Value))
        return;
    // Painted without ColourOnly, so this edit is not limited to the colour as the fill setters
    // are.
    PaintElement(Ids::Digits, TPaint::Stroke, Value);
    Invalidate();
}

const Rtl::TPropertyTable* TZVDigitalClock::PublishedProperties() const
{
    using P = Rtl::TPublished<TZVDigitalClock>;
    // The colour defaults are constants here, while LoadSVGProperties takes the fields from the
    // drawing. When the drawing's colours change, these must follow, or untouched colours would
    // count as edited.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(DrawingGreen),
        DecorationStrokeColorProperty(DrawingBlack),
        EnableGradientsProperty(),
        LightColorProperty(),
        StretchProperty(),
        P::Set(
             "Parts", PartIdentifiers(), [](const TZVDigitalClock& C) { return C.Parts().Mask(); },
             [](TZVDigitalClock& C, uint64_t Mask) { C.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        P::Double("Time", &TZVDigitalClock::Time, &TZVDigitalClock::SetTime).Default(0.0),
        QualityProperty(),
        P::Color("FrameColor", &TZVDigitalClock::FrameColor, &TZVDigitalClock::SetFrameColor).Default(0xFF042B00u),
        P::Color("BackfaceColor", &TZVDigitalClock::BackfaceColor, &TZVDigitalClock::SetBackfaceColor)
            .Default(0xFF010000u),
        P::Color("LabelsFillColor", &TZVDigitalClock::LabelsFillColor, &TZVDigitalClock::SetLabelsFillColor)
            .Default(0xFF06FF06u),
        P::Color("LabelsStrokeColor", &TZVDigitalClock::LabelsStrokeColor, &TZVDigitalClock::SetLabelsStrokeColor)
            .Default(0xFF007B00u),
        FrameworkProperties(DefaultHeight, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
