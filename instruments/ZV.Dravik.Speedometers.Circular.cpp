// The circular speedometer: presets and its published properties.

#include "instruments/ZV.Dravik.Speedometers.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using THand = TZVCustomCircularGauge::THand;

constexpr int32_t SpeedStartAngle = 240;
constexpr int32_t SpeedStopAngle = 470;
constexpr float TopSpeed = 120;
constexpr int32_t SpeedMajorMarkers = 10;

} // namespace

void TZVCircularSpeedometer::Create(Rtl::TComponent* AOwner)
{
    TZVCustomCircularGauge::Create(AOwner);
    // Outside the bracket, so that the shape is drawn at once.
    SetDecoration(TDecoration::dcFuelTank);
    InUpdateBracket([this] {
        PresetHands({THand::ghBig});
        SetStartAngle(SpeedStartAngle);
        SetStopAngle(SpeedStopAngle);
        PresetRange(0, TopSpeed);
        SetMajorMarkers(SpeedMajorMarkers);
    });
}

const Rtl::TPropertyTable* TZVCircularSpeedometer::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BigHandColorProperty(),
        BufferedProperty(),
        DecorationProperty().Default(TDecoration::dcFuelTank),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationColorProperties(),
        EnableGradientsProperty(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        MajorMarkersProperty().Default(SpeedMajorMarkers),
        MinorMarkersProperty(),
        StartAngleProperty().Default(SpeedStartAngle),
        StopAngleProperty().Default(SpeedStopAngle),
        // The range before the labels it numbers and the value it bounds, so that reading a
        // stored range neither renumbers stored labels nor clamps a stored value.
        MinProperty(),
        MaxProperty(),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        ValueProperty(),
        HandsProperty(),
        PartsProperty(),
        FontAndColorProperties(),
        QualityProperty(),
        MarkerShapeProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
