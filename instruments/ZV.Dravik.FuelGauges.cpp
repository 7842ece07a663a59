// The fuel gauge: presets, its text labels and its published properties.

#include "instruments/ZV.Dravik.FuelGauges.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using THand = TZVCustomCircularGauge::THand;

constexpr int32_t FuelStartAngle = 260;
constexpr int32_t FuelStopAngle = 460;
constexpr float FullTank = 100;
constexpr int32_t FuelMajorMarkers = 4;
constexpr int32_t FuelMinorMarkers = 0;
constexpr float LabelFontSize = 12;

} // namespace

void TZVCircularFuelGauge::Create(Rtl::TComponent* AOwner)
{
    TZVCustomCircularGauge::Create(AOwner);
    // Outside the bracket, so that the shape is drawn at once.
    SetDecoration(TDecoration::dcFuelTank);
    InUpdateBracket([this] {
        PresetHands({THand::ghBig});
        SetStartAngle(FuelStartAngle);
        SetStopAngle(FuelStopAngle);
        PresetRange(0, FullTank);
        SetMajorMarkers(FuelMajorMarkers);
        SetMinorMarkers(FuelMinorMarkers);
        PresetCaption("Fuel");
        FLabels->SetText(GetDefaultLabels());
        FFont->SetSize(LabelFontSize);
    });
}

void TZVCircularFuelGauge::InitializeNumberLabels() { InitializeLabels(); }

std::string TZVCircularFuelGauge::GetDefaultLabels() const
{
    // Each line ends in a break, as the label list writes its text, so that labels left as
    // they are compare equal and are not stored.
    return "E\r\n\r\n\r\n\r\nF\r\n";
}

const Rtl::TPropertyTable* TZVCircularFuelGauge::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty().Default(TDecoration::dcFuelTank),
        DecorationPathProperty(),
        DesignProperty(),
        EnableGradientsProperty(),
        DecorationColorProperties(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        MajorMarkersProperty().Default(FuelMajorMarkers),
        MinorMarkersProperty().Default(FuelMinorMarkers),
        StartAngleProperty().Default(FuelStartAngle),
        StopAngleProperty().Default(FuelStopAngle),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        MinProperty(),
        MaxProperty(),
        ValueProperty(),
        PartsProperty(),
        FontAndColorProperties(),
        QualityProperty(),
        BigHandColorProperty(),
        MarkerShapeProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
