// The thermometer.

#include "instruments/ThermometerSVG.h"
#include "instruments/ZV.Dravik.Thermometers.h"

#include "framework/ZV.Dravik.Instruments.RangeMath.h"
#include "framework/ZV.Dravik.Instruments.RangeProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/RtlMath.h"
#include "platform/svg/SVGCustomText.h"
#include "platform/svg/SVGShapes.h"

#include <algorithm>
#include <cmath>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = ThermometerSVG;
using TThermometer = TZVThermometer;
using TPart = TThermometer::TPart;

// Create gives this to Max, to the default that IsMaxStored compares with, and to the first upper
// end of the column's range; a fresh thermometer therefore doesn't report its Max as stored.
constexpr float DefaultRangeMax = 120;
// Shared by Create and the published framework properties, so that the width a new thermometer
// gets and the one named there stay the same.
constexpr int32_t DefaultWidth = 75;
// How far the column reaches past the scale, as shares of its span.
constexpr double MarginAbove = 0.1;
constexpr double MarginBelow = 0.0875;

// The labels' fill gives way to the colour set, without a notice; outlines and markers take
// their kind from it too.
constexpr TPaintEdit LabelsFillPaint{true, false, TNotify::None};
constexpr TPaintEdit MarkersPaint{true, true, TNotify::None};
// The flat mercury is painted without a notice.
constexpr TPaintEdit QuietPaint{false, false, TNotify::None};

// The frame colour darkened by 128 in each channel, for the bevel's shaded end.
TZVGPColor BevelShade(TZVGPColor Frame)
{
    // Only the alpha is carried over here; the loop then adds the three colour channels, so
    // 0xFFD3D7CF becomes 0xFF53574F.
    TZVGPColor Shade = Frame & 0xFF000000u;
    for (int Shift : {16, 8, 0}) {
        const int Channel = static_cast<int>((Frame >> Shift) & 0xFF);
        // Held at 0 because a negative difference cast to unsigned would set the bits of the
        // higher channels as well.
        Shade |= static_cast<TZVGPColor>(std::max(Channel - 128, 0)) << Shift;
    }
    return Shade;
}

// Child Index of a scale's text, as a text element.
Svg::TSVGCustomText& Span(Svg::TSVGCustomText& Scale, int32_t Index)
{
    // Index must lie within the scale's child list. The cast is made on a pointer, so a child of
    // another kind gives null and can be reported with its index and the scale's id.
    auto* Text = dynamic_cast<Svg::TSVGCustomText*>(Scale.Items()[Index]);
    if (!Text)
        throw Rtl::EInvalidCast("Child " + std::to_string(Index) + " of '" + Scale.Id() + "' is not a text element");
    return *Text;
}

// A rectangle of the column at Fraction of its drawn height, its bottom edge kept.
void SetColumn(Svg::TSVGRectangle& Column, int32_t Y, int32_t Height, double Fraction)
{
    // Y and Height must be the drawn figures kept by LoadSVGResource, not the rectangle's present
    // ones, or each update would shrink an already shortened column. With a drawn height of 200, a
    // Fraction of 0.25 sets a height of 50.
    Column.SetY(RangeMath::LevelTop(Y, Height, Fraction));
    Column.SetHeight(static_cast<float>(Height * Fraction));
    Column.Changed();
}

} // namespace

// The decoration part has no row: the drawing carries no decoration.
const TZVSVGCustomInstrument::TPartElement<TThermometer::TParts> TThermometer::PartElements[] = {
    {Ids::Frame, {TPart::tpFrame}},
    {Ids::Backface, {TPart::tpBackface}},
    {Ids::FrameBevel, {TPart::tpBackface}},
    {Ids::TextLeft, {TPart::tpLeftLabels}},
    {Ids::TextRight, {TPart::tpRightLabels}},
    {Ids::MarkersLeftMajor, {TPart::tpLeftMarkers}},
    {Ids::MarkersLeftMinor, {TPart::tpLeftMarkers, TPart::tpLeftMinorMarkers}},
    {Ids::MarkersRightMajor, {TPart::tpRightMarkers}},
    {Ids::MarkersRightMinor, {TPart::tpRightMarkers, TPart::tpRightMinorMarkers}},
    {Ids::MercuryGroup, {TPart::tpMercury}},
    {Ids::Glass, {TPart::tpGlass}},
    {Ids::Pipette, {TPart::tpPipette}},
};

const std::vector<std::string>& TThermometer::PartIdentifiers()
{
    // The names stand in the order of TPart's enumerators, because a part's ordinal is its index
    // here; a new part must go in at the same place in both lists.
    static const std::vector<std::string> Identifiers{
        "tpFrame",           "tpBackface",          "tpDecoration", "tpLeftMarkers", "tpRightMarkers", "tpLeftMinorMarkers",
        "tpRightMinorMarkers", "tpLeftLabels",      "tpRightLabels", "tpMercury",    "tpPipette",      "tpGlass"};
    return Identifiers;
}

void TThermometer::Create(Rtl::TComponent* AOwner)
{
    TZVSVGCustomInstrument::Create(AOwner);
    FMin = 0;
    FMax = DefaultRangeMax;
    FDefaultMax = DefaultRangeMax;
    // SetValue limits Value by the column's range, so the upper end needs a figure before
    // UpdateRange has run; UpdateRange then replaces it with one that includes the margin.
    FMaxMercury = DefaultRangeMax;
    FParts = TParts::All();
    FFont = std::make_unique<Svg::TSVGFont>();
    // Both SetFont and direct edits through Font() reach the drawing by this event. The handler
    // holds a plain pointer to the thermometer, which owns the font.
    FFont->OnChange = [this](Rtl::TObject* Sender) { FontChanged(Sender); };
    SetWidth(DefaultWidth);
}

std::string TThermometer::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TThermometer::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    if (Svg::TSVGGraphicElement* Pipette = FindElement(Ids::GlassPipette))
        SetActiveSVGElement(Pipette);
    // Taken straight after loading, while the rectangle still has its full drawn size: SetColumn
    // later overwrites Y and height, and these two fields remain the only record of the full
    // column.
    EditElement<Svg::TSVGRectangle>(Ids::Mercury, [&](const Svg::TSVGRectangle& Column) {
        FMercuryY = Rtl::RoundToInt32(Column.GetY());
        FMercuryHeight = Rtl::RoundToInt32(Column.GetHeight());
    });
    // The highlight keeps figures of its own, since it need not start or end where the column
    // does; UpdateMercury then scales both by the same fraction.
    EditElement<Svg::TSVGRectangle>(Ids::MercuryHighlight, [&](const Svg::TSVGRectangle& Highlight) {
        FMercuryHighlightY = Rtl::RoundToInt32(Highlight.GetY());
        FMercuryHighlightHeight = Rtl::RoundToInt32(Highlight.GetHeight());
    });
}

// The colour fields take their first values from the drawing, not from constants. A gradient is
// represented by its stop 0, and that stop is read only if the preceding gradient call succeeds.
void TThermometer::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    if (SaveGradientColor(Ids::LinearGradientFrame))
        ReadStopColor(Ids::LinearGradientFrame, 0, FFrameColor);
    if (SaveGradientColor(Ids::LinearGradientMercury))
        ReadStopColor(Ids::LinearGradientMercury, 0, FMercuryColor);
    if (FindGradient(Ids::GradientBackface))
        ReadStopColor(Ids::GradientBackface, 0, FBackfaceColor);
    ReadPaintColor(Ids::Labels, TPaint::Fill, FLabelsFillColor);
    ReadPaintColor(Ids::Labels, TPaint::Stroke, FLabelsStrokeColor);
    ReadPaintColor(Ids::Markers, TPaint::Stroke, FMarkersColor);
}

void TThermometer::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    InitializeThermometer();
    // Must come after InitializeThermometer, which computes the range that the column's fraction
    // is taken from.
    UpdateMercury();
}

// Leaves the column where it is, so both callers, DoInitializeGauge and RangeChanged, follow it
// with UpdateMercury.
void TThermometer::InitializeThermometer()
{
    InitializeLabels();
    UpdateRange();
}

void TThermometer::UpdateNumbers()
{
    InitializeLabels();
    MarkStaleAndRepaint();
}

void TThermometer::InitializeLabels()
{
    auto* Left = FindElement<Svg::TSVGCustomText>(Ids::TextLeft);
    auto* Right = FindElement<Svg::TSVGCustomText>(Ids::TextRight);
    // The scales are written together or not at all: if either is missing, the other keeps its
    // text.
    if (!Left || !Right)
        return;
    InDocumentBracket([&] {
        // The left scale's child count sets the step for both. A shorter right scale ends early,
        // above Min, and surplus children of a longer one keep their old text.
        const int32_t Count = Left->Items().Count();
        const int32_t RightCount = Right->Items().Count();
        float V = FMax;
        // Seven labels over 0 .. 120 give a step of 120 / 6 = 20, so the texts run 120, 100, 80
        // and so on down to 0.
        for (int32_t I = 0; I < Count; ++I) {
            const std::string Text = Rtl::FormatFloat(FFormatStr, V);
            Span(*Left, I).SetText(Text);
            if (I < RightCount)
                Span(*Right, I).SetText(Text);
            // A single label shows Max and needs no step.
            if (Count > 1)
                V = static_cast<float>(V - (static_cast<double>(FMax) - FMin) / (Count - 1));
        }
        Left->Changed();
        Right->Changed();
    });
}

void TThermometer::UpdateRange()
{
    // Rounded half to even without passing through an integer, so that no span is too large.
    const double Span = FMax - FMin;
    // For 0 .. 120 the upper margin is 12, giving 132. The lower one is 10.5, which rounds to the
    // even 10, giving -10.
    FMaxMercury = static_cast<float>(FMax + std::nearbyint(Span * MarginAbove));
    FMinMercury = static_cast<float>(FMin - std::nearbyint(Span * MarginBelow));
}

void TThermometer::UpdateMercury()
{
    auto* Mercury = FindElement<Svg::TSVGRectangle>(Ids::Mercury);
    if (!Mercury)
        return;
    // Measured against the widened range, so the column isn't empty at Min: with -10 .. 132, a
    // Value of 0 lies 10 / 142, about 7 percent, of the way up, and 120 lies about 92 percent up.
    const double Fraction = RangeMath::LevelFraction(FValue, FMinMercury, FMaxMercury);
    SetColumn(*Mercury, FMercuryY, FMercuryHeight, Fraction);
    EditElement<Svg::TSVGRectangle>(Ids::MercuryHighlight, [&](Svg::TSVGRectangle& Highlight) {
        SetColumn(Highlight, FMercuryHighlightY, FMercuryHighlightHeight, Fraction);
    });
    // A new level leaves the cached layers valid, so they aren't marked stale here; RangeChanged
    // does that itself because the labels change too.
    Invalidate();
}

void TThermometer::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    // In the table FrameBevel belongs to tpBackface, not to tpFrame, and the rows of the minor
    // markers name the main markers' part besides their own.
    ApplyParts(PartElements, FParts);
}

void TThermometer::DoUpdateDesign()
{
    // Frame, Glass and FrameBevel are also listed in PartElements, so their visibility is set from
    // two places and the order of the two steps matters.
    ShowElements({Ids::Frame, Ids::Glass, Ids::FrameBevel, Ids::MercuryHighlight, Ids::BulbHighlight},
                 FDesign == TSVGDesign::sdDetailed);
}

void TThermometer::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::Backface, Ids::GradientBackface, Enable, FBackfaceColor, true);
    DoEnableGradient(Ids::Mercury, Ids::LinearGradientMercury, Enable, FMercuryColor, true);
    // Column and bulb share one gradient and one colour, so that they look like a single body of
    // mercury; SetMercuryColor likewise names both elements.
    DoEnableGradient(Ids::Bulb, Ids::LinearGradientMercury, Enable, FMercuryColor, true);
    DoEnableGradient(Ids::FrameRect, Ids::LinearGradientFrame, Enable, FFrameColor, true);
    // The bevel has no colour property of its own and is given the shadow colour instead.
    DoEnableGradient(Ids::FrameBevel, Ids::LinearGradientFrameBevel, Enable, GetShadowColor(), true);
    // The design is tested again so that turning gradients on doesn't bring highlights and glass
    // back into a design that isn't detailed.
    ShowElements({Ids::MercuryHighlight, Ids::BulbHighlight, Ids::Glass}, Enable && FDesign == TSVGDesign::sdDetailed);
}

void TThermometer::DoUpdateLight()
{
    SetGradientStopColors(Ids::LinearGradientGlassHighlight, FLightColor);
    SetGradientStopColors(Ids::LinearGradientGlassHighlightLeft, FLightColor);
    // Only stop 1 follows the light. Stop 0 holds the shade that SetFrameColor derives from the
    // frame colour and must survive a change of light.
    SetStopColor(Ids::LinearGradientFrameBevel, 1, FLightColor);
    SetGradientStopColors(Ids::LinearGradientMercuryHighlight, FLightColor);
    SetGradientStopColors(Ids::LinearGradientBulbHighlight, FLightColor);
}

void TThermometer::FontChanged(Rtl::TObject*)
{
    // The labels lie in the cached layers, so these are redrawn, but only when ApplyFont reports
    // success.
    if (ApplyFont(Ids::Labels, *FFont))
        MarkStaleAndRepaint();
}

void TThermometer::RangeChanged()
{
    InitializeThermometer();
    UpdateMercury();
    MarkStaleAndRepaint();
}

void TThermometer::SetMin(float Value)
{
    // Both bounds and Value are handed over together because moving one may move the others;
    // RangeChanged therefore redoes everything that depends on any of them.
    if (RangeMath::PushMin(Value, FMin, FMax, FValue))
        RangeChanged();
}

void TThermometer::SetMax(float Value)
{
    if (RangeMath::PushMax(Value, FMin, FMax, FValue))
        RangeChanged();
}

void TThermometer::SetValue(float Value)
{
    // The limits are those of the column, not Min and Max: with 0 .. 120 they are -10 and 132, so
    // a Value of 125 is kept as it is.
    if (!RangeMath::StoreInRange(Value, FValue, FMinMercury, FMaxMercury))
        return;
    UpdateMercury();
    // Raised last, so that a handler finds both Value and the column already updated.
    DoOnChange();
}

void TThermometer::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

// Assigns into the existing font instead of replacing the object, which keeps the change handler
// from Create and any reference obtained through Font() in use.
void TThermometer::SetFont(const Svg::TSVGFont& Value) { FFont->Assign(Value); }

void TThermometer::SetFrameColor(TZVGPColor Value)
{
    SetGradientColorProperty(
        FFrameColor, Value,
        [&] {
            RetintGradient(Ids::LinearGradientFrame, Value, true);
            // The bevel runs from a darkened frame colour to the light colour, so its first stop
            // has to be derived anew whenever the frame colour changes.
            SetStopColor(Ids::LinearGradientFrameBevel, 0, BevelShade(Value));
            SetStopColor(Ids::LinearGradientFrameBevel, 1, FLightColor);
        },
        {Ids::FrameRect});
}

void TThermometer::SetMercuryColor(TZVGPColor Value)
{
    SetGradientColorProperty(FMercuryColor, Value, [&] { RetintGradient(Ids::LinearGradientMercury, Value, true); },
                             {Ids::Mercury, Ids::Bulb}, QuietPaint);
}

void TThermometer::SetBackfaceColor(TZVGPColor Value)
{
    // The stops are given Value itself, whereas the frame and mercury gradients are retinted.
    SetGradientColorProperty(FBackfaceColor, Value, [&] { SetGradientStopColors(Ids::GradientBackface, Value); },
                             {Ids::Backface});
}

void TThermometer::SetMarkersColor(TZVGPColor Value)
{
    SetColorProperty(FMarkersColor, Value, Ids::Markers, TPaint::Stroke, MarkersPaint);
}

void TThermometer::SetLabelsFillColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsFillColor, Value, Ids::Labels, TPaint::Fill, LabelsFillPaint);
}

void TThermometer::SetLabelsStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsStrokeColor, Value, Ids::Labels, TPaint::Stroke, OwnPaint);
}

const Rtl::TPropertyTable* TThermometer::PublishedProperties() const
{
    using P = Rtl::TPublished<TThermometer>;
    // Built once, at the first call, and shared by all thermometers, which is why the entries
    // refer to member functions and not to an instance. LoadSVGProperties reads the colours from
    // the drawing, so changing them there calls for the same change in the defaults here.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DesignProperty(),
        EnableGradientsProperty(),
        LightColorProperty(),
        FormatStrProperty(),
        StretchProperty(),
        RangeProperties<TThermometer>(),
        PartSetProperty<TThermometer>(),
        P::Object("Font", [](TThermometer& T) -> Rtl::TPersistent& { return T.Font(); }),
        P::Color("FrameColor", &TThermometer::FrameColor, &TThermometer::SetFrameColor).Default(0xFFD3D7CFu),
        P::Color("MercuryColor", &TThermometer::MercuryColor, &TThermometer::SetMercuryColor).Default(0xFFFF0000u),
        P::Color("BackfaceColor", &TThermometer::BackfaceColor, &TThermometer::SetBackfaceColor)
            .Default(0xFFFFF1FFu),
        P::Color("MarkersColor", &TThermometer::MarkersColor, &TThermometer::SetMarkersColor).Default(0xFF000000u),
        P::Color("LabelsFillColor", &TThermometer::LabelsFillColor, &TThermometer::SetLabelsFillColor)
            .Default(0xFF000000u),
        P::Color("LabelsStrokeColor", &TThermometer::LabelsStrokeColor, &TThermometer::SetLabelsStrokeColor)
            .Default(0xFF000000u),
        QualityProperty(),
        FrameworkProperties(DefaultSide, DefaultWidth),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
