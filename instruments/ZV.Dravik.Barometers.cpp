// The barometer: presets, the hands it does without, and its published properties.

#include "instruments/ZV.Dravik.Barometers.h"

#include "framework/CircularGaugeSVG.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;
using THand = TZVCustomCircularGauge::THand;

constexpr int32_t BarometerStartAngle = 225;
constexpr int32_t BarometerStopAngle = 495;
constexpr float LowestPressure = 950;
constexpr float HighestPressure = 1050;
constexpr int32_t BarometerMajorMarkers = 10;
constexpr float LabelFontSize = 8;

} // namespace

void TZVCircularBarometer::Create(Rtl::TComponent* AOwner)
{
    TZVCustomCircularGauge::Create(AOwner);
    InUpdateBracket([this] {
        PresetCaption("Barometer");
        PresetDetailText("hPa");
        PresetHands({THand::ghBig});
        SetStartAngle(BarometerStartAngle);
        SetStopAngle(BarometerStopAngle);
        // The new Min pushes Max, still 12, to 951 and Value to 950 before Max moves on.
        PresetRange(LowestPressure, HighestPressure);
        SetValue(LowestPressure);
        FDefaultValue = FValue;
        SetMajorMarkers(BarometerMajorMarkers);
        FFont->SetSize(LabelFontSize);
    });
}

void TZVCircularBarometer::DoInitializeGauge()
{
    TZVCustomCircularGauge::DoInitializeGauge();
    FreeElements({Ids::LittleHand, Ids::ThinHand});
}

const Rtl::TPropertyTable* TZVCircularBarometer::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        EnableGradientsProperty(),
        DecorationColorProperties(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        MajorMarkersProperty().Default(BarometerMajorMarkers),
        MinorMarkersProperty(),
        StartAngleProperty().Default(BarometerStartAngle),
        StopAngleProperty().Default(BarometerStopAngle),
        // The range before the labels it numbers and the value it bounds, so that reading a
        // stored range neither renumbers stored labels nor clamps a stored value.
        MinProperty(),
        MaxProperty(),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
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
