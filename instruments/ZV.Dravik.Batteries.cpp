// The glass battery.

#include "instruments/BatterySVG.h"
#include "instruments/ZV.Dravik.Batteries.h"

#include "framework/ZV.Dravik.Instruments.RangeProperties.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = BatterySVG;
using TBattery = TZVBattery;
using TPart = TBattery::TPart;

// SetMax's pushing rule does not apply to this value, because Create stores it directly as both
// the bound and its default.
constexpr float DefaultRangeMax = 100;
constexpr int32_t DefaultWidth = 100;
// The marker colours reach the markers' own paint: none for 0, solid otherwise, no notice.
constexpr TPaintEdit MarkerPaint{false, true, TNotify::None};

} // namespace

// Three rows share bpGlass, so that one part shows or hides the glass group, its highlights and
// its edge together. The header fixes the array at nine rows, so a new row needs the bound there
// raised as well.
const TZVSVGCustomInstrument::TPartElement<TBattery::TParts> TBattery::PartElements[] = {
    {Ids::Decoration, {TPart::bpDecoration}},
    {Ids::LevelGroup, {TPart::bpLevel}},
    {Ids::TopGroup, {TPart::bpTop}},
    {Ids::Connector, {TPart::bpConnector}},
    {Ids::BottomGroup, {TPart::bpBottom}},
    {Ids::Markers, {TPart::bpMarkers}},
    {Ids::GlassGroup, {TPart::bpGlass}},
    {Ids::GlassHighlightsGroup, {TPart::bpGlass}},
    {Ids::GlassEdge, {TPart::bpGlass}},
};

const std::vector<std::string>& TBattery::PartIdentifiers()
{
    // The order has to follow TPart, since a name is found by its ordinal: bpMarkers is 4 in the
    // enumeration and stands at index 4 here.
    static const std::vector<std::string> Identifiers{"bpTop",     "bpConnector", "bpBottom", "bpDecoration",
                                                      "bpMarkers", "bpLevel",     "bpGlass"};
    return Identifiers;
}

void TBattery::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration's colours through this id.
    FDecorationID = Ids::Decoration;
    TZVSVGCustomInstrument::Create(AOwner);
    // The bounds go straight into their fields, so these lines start no level update. Each default
    // equals its bound, which makes IsMinStored and IsMaxStored false on a new battery.
    FMin = 0;
    FDefaultMin = 0;
    FMax = DefaultRangeMax;
    FDefaultMax = DefaultRangeMax;
    FParts = TParts::All();
    SetDecoration(TDecoration::dcBolt);
    SetWidth(DefaultWidth);
}

std::string TBattery::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TBattery::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    // The geometry must be taken before UpdateLevel gives the group a scaled matrix, because every
    // later matrix is worked out from FLevel. Without the group, this step leaves the active
    // element and FLevel alone.
    if (Svg::TSVGGraphicElement* Level = FindElement(Ids::LevelGroup)) {
        SetActiveSVGElement(Level);
        FLevel = RangeMath::LevelOf(*Level);
    }
}

void TBattery::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    if (SaveGradientColor(Ids::GradientLevel))
        ReadStopColor(Ids::GradientLevel, -1, FFillColor);
    if (SaveGradientColor(Ids::GradientTop))
        ReadStopColor(Ids::GradientTop, 0, FTopColor);
    if (SaveGradientColor(Ids::GradientBottom))
        ReadStopColor(Ids::GradientBottom, 0, FBottomColor);
    // No colour is read here: the connector has no property of its own and shares FTopColor, read
    // from GradientTop above.
    SaveGradientColor(Ids::GradientConnector);
    ReadPaintColor(Ids::Markers, TPaint::Fill, FMarkersFillColor);
    ReadPaintColor(Ids::Markers, TPaint::Stroke, FMarkersStrokeColor);
}

void TBattery::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    UpdateLevel();
}

void TBattery::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TBattery::DoUpdateDesign()
{
    ShowElements({Ids::GlassHighlightsGroup, Ids::TopHighlights, Ids::BottomHighlights, Ids::BatteryTopBumpHighlight,
                  Ids::LevelHighlights},
                 FDesign == TSVGDesign::sdDetailed);
}

void TBattery::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::BatteryTop, Ids::GradientBatteryTop, Enable, FTopColor, true);
    DoEnableGradient(Ids::BatteryTopBump, Ids::GradientConnector, Enable, FTopColor, true);
    DoEnableGradient(Ids::BatteryBottom, Ids::GradientBatteryBottom, Enable, FBottomColor, true);
    const bool Detailed = FDesign == TSVGDesign::sdDetailed;
    // Both conditions are needed: gradients switched on in a design other than sdDetailed still
    // leave these highlights hidden.
    ShowElements({Ids::TopHighlights, Ids::BottomHighlights, Ids::LevelHighlights}, Enable && Detailed);
    ShowElement(Ids::MarkersLevel, Enable);
    DoEnableGradient(Ids::BottomGlowLevel, Ids::GradientLevel, Enable, FFillColor, true);
    ShowElement(Ids::GlassHighlightsGroup, Enable && Detailed);
}

void TBattery::DoUpdateLight()
{
    SetGradientStopColors(Ids::GradientHighlights, FLightColor);
    PaintElement(Ids::BatteryTopBumpHighlight, TPaint::Fill, FLightColor);
    PaintElement(Ids::BatteryBottomToplight, TPaint::Fill, FLightColor);
}

void TBattery::UpdateLevel()
{
    // The matrix comes from the drawn geometry in FLevel, not from the current matrix, so repeated
    // updates do not add up. In a range of 0 to 100, Value 25 lies a quarter of the way. A repaint
    // is asked for only when SetElementMatrix returns true.
    const auto Fraction = static_cast<float>(RangeMath::LevelFraction(FValue, FMin, FMax));
    if (SetElementMatrix(Ids::LevelGroup, RangeMath::LevelMatrix(FLevel, Fraction)))
        Invalidate();
}

void TBattery::SetMin(float Value)
{
    // FMax and FValue are passed along because they may move too: raising Min to 120 over a Max of
    // 100 takes Max to 121. Value can follow without DoOnChange being called here, unlike in
    // SetValue.
    if (RangeMath::PushMin(Value, FMin, FMax, FValue))
        UpdateLevel();
}

void TBattery::SetMax(float Value)
{
    if (RangeMath::PushMax(Value, FMin, FMax, FValue))
        UpdateLevel();
}

void TBattery::SetValue(float Value)
{
    if (!RangeMath::StoreInRange(Value, FValue, FMin, FMax))
        return;
    // The level is updated before the event, so a handler finds it already moved. At Value 100 of
    // 0 to 100, setting 150 leaves 100 stored yet still gets here and raises the event.
    UpdateLevel();
    DoOnChange();
}

void TBattery::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TBattery::SetFillColor(TZVGPColor Value)
{
    // The lambda holds Value by reference, so it has to run before this setter returns. The
    // element listed is the one DoEnableGradients handles with FFillColor.
    SetGradientColorProperty(FFillColor, Value, [&] { RetintGradient(Ids::GradientLevel, Value, false); },
                             {Ids::BottomGlowLevel});
}

void TBattery::SetTopColor(TZVGPColor Value)
{
    SetGradientColorProperty(
        FTopColor, Value,
        [&] {
            RetintGradient(Ids::GradientTop, Value, 2);
            RetintGradient(Ids::GradientConnector, Value, 2);
        },
        {Ids::BatteryTop, Ids::BatteryTopBump});
}

void TBattery::SetBottomColor(TZVGPColor Value)
{
    SetGradientColorProperty(FBottomColor, Value, [&] { RetintGradient(Ids::GradientBottom, Value, 2); },
                             {Ids::BatteryBottom});
}

void TBattery::SetMarkersFillColor(TZVGPColor Value)
{
    SetColorProperty(FMarkersFillColor, Value, Ids::Markers, TPaint::Fill, MarkerPaint);
}

void TBattery::SetMarkersStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FMarkersStrokeColor, Value, Ids::Markers, TPaint::Stroke, MarkerPaint);
}

const Rtl::TPropertyTable* TBattery::PublishedProperties() const
{
    using P = Rtl::TPublished<TBattery>;
    // Built on the first call and kept for the program's life, so the returned pointer stays
    // valid. The colour defaults are literals, while LoadSVGProperties reads the colours from the
    // drawing; a drawing with other colours needs other literals here.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        EnableGradientsProperty(),
        DecorationProperty().Default(TDecoration::dcBolt),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(0xFFFFEF42),
        DecorationStrokeColorProperty(0xFF6B0101),
        LightColorProperty(),
        StretchProperty(),
        P::Color("FillColor", &TBattery::FillColor, &TBattery::SetFillColor).Default(0xFF68BAF4u),
        P::Color("TopColor", &TBattery::TopColor, &TBattery::SetTopColor).Default(0xFF666666u),
        P::Color("BottomColor", &TBattery::BottomColor, &TBattery::SetBottomColor).Default(0xFF666666u),
        P::Color("MarkersFillColor", &TBattery::MarkersFillColor, &TBattery::SetMarkersFillColor)
            .Default(0xFFFFF51Fu),
        P::Color("MarkersStrokeColor", &TBattery::MarkersStrokeColor, &TBattery::SetMarkersStrokeColor)
            .Default(0xFF860101u),
        RangeProperties<TBattery>(),
        PartSetProperty<TBattery>(),
        QualityProperty(),
        FrameworkProperties(DefaultSide, DefaultWidth),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
