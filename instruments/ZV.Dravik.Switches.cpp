// The rotary switch and dial: the switch bar in place of the hands, the click that turns it,
// their presets and published properties.

#include "instruments/ZV.Dravik.Switches.h"

#include "framework/CircularGaugeSVG.h"
#include "framework/ZV.Dravik.Instruments.CircularMath.h"
#include "platform/rtl/RtlMath.h"

#include <cmath>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;
using TPart = TZVCustomCircularGauge::TPart;
using TParts = TZVCustomCircularGauge::TParts;

// The knob turns without the hub over it, and without glass.
const TParts KnobParts = TParts::All() - TParts{TPart::gpKnob, TPart::gpGlass};
// The switch bar's own colour in the drawing.
constexpr TZVGPColor SwitchBarGrey = 0xFFA9A9A9;
constexpr float LabelFontSize = 8;

// The direction of a point Dx, Dy (screen y down) from the centre, in degrees clockwise from
// 12 o'clock, 0 up to under 360.
float PointerAngle(double Dx, double Dy)
{
    // Clockwise from 3 o'clock first, as screen y grows downward.
    const auto FromThree = static_cast<float>(Rtl::RadToDeg(std::atan2(Dy, Dx)));
    return FromThree >= -90 ? FromThree + 90 : FromThree + 450;
}

} // namespace

void TZVCustomRotaryControl::CreateRotary(Rtl::TComponent* AOwner, const TRotaryPresets& Presets)
{
    // Before the base loads the drawing and reads the big hand's colour through it.
    FBigHandId = Ids::KnobSwitch;
    TZVCustomCircularGauge::Create(AOwner);
    InUpdateBracket([&] {
        SetParts(KnobParts);
        PresetHands({});
        SetStartAngle(Presets.StartAngle);
        SetStopAngle(Presets.StopAngle);
        PresetRange(0, Presets.Max);
        SetMajorMarkers(Presets.MajorMarkers);
        SetMinorMarkers(0);
        if (Presets.TextLabels)
            FLabels->SetText(GetDefaultLabels());
        FFont->SetSize(LabelFontSize);
    });
}

void TZVCustomRotaryControl::DoInitializeGauge()
{
    TZVCustomCircularGauge::DoInitializeGauge();
    FreeElements({Ids::LittleHand, Ids::ThinHand, Ids::BigHand});
    ShowElement(Ids::KnobSwitch, true);
}

float TZVCustomRotaryControl::MarkerValue(int32_t Index) const
{
    // The product first, so that whole ranges give whole values.
    return static_cast<float>(static_cast<double>(Index) * (static_cast<double>(FMax) - FMin) / FMajorMarkers + FMin);
}

void TZVCustomRotaryControl::MouseUp(TMouseButton Button, TShiftState Shift, TMouseCoordinate X, TMouseCoordinate Y)
{
    TZVCustomCircularGauge::MouseUp(Button, Shift, X, Y);
    if (!FEnableActions)
        return;
    const Gfx::TPointF Centre = ControlCentre();
    const float Angle = PointerAngle(static_cast<double>(X) - Centre.X, static_cast<double>(Y) - Centre.Y);
    // Without a step between the markers, or a direction of the pointer, there is no nearest
    // marker to turn to.
    if (CircularMath::MajorStep(FStartAngle, FStopAngle, FMajorMarkers) == 0 || !std::isfinite(Angle))
        return;
    int32_t Marker = GetClosestMajorMarker(Angle);
    // Only a full circle answers a number beyond its markers: one that starts past a turn
    // counts them from another turn. The same marker, counted on this one.
    if (Marker < 0 || Marker > FMajorMarkers) {
        Marker = Rtl::Mod(Marker, FMajorMarkers);
        if (Marker < 0)
            Marker += FMajorMarkers;
    }
    // The value the clicked marker is labelled with, so that the knob stays on that marker
    // whatever the range.
    SetValue(MarkerValue(Marker));
}

Rtl::TPropertyTable TZVCustomRotaryControl::KnobProperties()
{
    return Rtl::TPropertyTable{
        PartsProperty().Default(KnobParts.Mask()),
        BigHandColorProperty().Default(SwitchBarGrey),
        ValueProperty(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        EnableGradientsProperty(),
        DecorationColorProperties(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        FontAndColorProperties(),
        QualityProperty(),
        MarkerShapeProperties(),
    };
}

void TZVRotarySwitch::Create(Rtl::TComponent* AOwner) { CreateRotary(AOwner, Presets); }

bool TZVRotarySwitch::GetChecked() const { return FValue == 1.0f; }

void TZVRotarySwitch::SetChecked(bool Value) { SetValue(Value ? 1.0f : 0.0f); }

void TZVRotarySwitch::InitializeNumberLabels() { InitializeLabels(); }

std::string TZVRotarySwitch::GetDefaultLabels() const
{
    // Each line ends in a break, as the label list writes its text, so that labels left as
    // they are compare equal and are not stored.
    return "Off\r\nOn\r\n";
}

const Rtl::TPropertyTable* TZVRotarySwitch::PublishedProperties() const
{
    using P = Rtl::TPublished<TZVRotarySwitch>;
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        P::Boolean("Checked", &TZVRotarySwitch::GetChecked, &TZVRotarySwitch::SetChecked).Default(false),
        StartAngleProperty().Default(Presets.StartAngle),
        StopAngleProperty().Default(Presets.StopAngle),
        MinorMarkersProperty().Default(0),
        KnobProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

void TZVRotaryDial::Create(Rtl::TComponent* AOwner) { CreateRotary(AOwner, Presets); }

int32_t TZVRotaryDial::GetMin() const { return Rtl::RoundToInt32(FMin); }

int32_t TZVRotaryDial::GetMax() const { return Rtl::RoundToInt32(FMax); }

void TZVRotaryDial::SetMin(int32_t Value) { TZVCustomCircularGauge::SetMin(static_cast<float>(Value)); }

void TZVRotaryDial::SetMax(int32_t Value) { TZVCustomCircularGauge::SetMax(static_cast<float>(Value)); }

const Rtl::TPropertyTable* TZVRotaryDial::PublishedProperties() const
{
    using P = Rtl::TPublished<TZVRotaryDial>;
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        // The range before the markers and value that follow it.
        P::Integer("Min", &TZVRotaryDial::GetMin, &TZVRotaryDial::SetMin).Default(0),
        P::Integer("Max", &TZVRotaryDial::GetMax, &TZVRotaryDial::SetMax)
            .Default(static_cast<int32_t>(Presets.Max)),
        MajorMarkersProperty().Default(Presets.MajorMarkers),
        MinorMarkersProperty().Default(0),
        StartAngleProperty().Default(Presets.StartAngle),
        StopAngleProperty().Default(Presets.StopAngle),
        KnobProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
