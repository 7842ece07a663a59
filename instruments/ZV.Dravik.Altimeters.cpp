// The altimeter: presets, labels by marker number and the three-hand arithmetic.

#include "instruments/ZV.Dravik.Altimeters.h"

#include "framework/CircularGaugeSVG.h"
#include "platform/rtl/RtlMath.h"

#include <cmath>
#include <limits>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;

constexpr int32_t AltimeterMajorMarkers = 10;
// Above this height the little hand stands still at the top.
constexpr double LittleHandCeiling = 1000000;

// Where a hand turning once per Turn feet points at Feet: the whole feet within the turn, as
// the remainder of the truncated height (it keeps the height's sign). The remainder is taken
// of the whole number itself, never of a 64-bit conversion, so every single up to the largest
// finite one shows its own last digits.
float HandAngle(float Feet, double Turn)
{
    const double WithinTurn = Rtl::Mod(std::trunc(static_cast<double>(Feet)), Turn);
    return static_cast<float>(WithinTurn / Turn * 360);
}

} // namespace

void TZVCircularAltimeter::Create(Rtl::TComponent* AOwner)
{
    TZVCustomCircularGauge::Create(AOwner);
    InUpdateBracket([this] {
        PresetCaption("Altimeter");
        PresetDetailText("Feet");
        // The recorded range stays the base's: the altimeter does not publish it.
        SetMin(0);
        SetMax(std::numeric_limits<float>::max());
        SetMajorMarkers(AltimeterMajorMarkers);
    });
}

void TZVCircularAltimeter::InitializeNumberLabels()
{
    GenerateNumberLabels([](int32_t I) { return static_cast<double>(I); });
}

void TZVCircularAltimeter::UpdateHands()
{
    TurnHands([this] {
        DoUpdateElement(Ids::ThinHand, HandAngle(FValue, 1000));
        DoUpdateElement(Ids::BigHand, HandAngle(FValue, 10000));
        DoUpdateElement(Ids::LittleHand, FValue > LittleHandCeiling ? 360 : HandAngle(FValue, 100000));
    });
}

const Rtl::TPropertyTable* TZVCircularAltimeter::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationColorProperties(),
        EnableGradientsProperty(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        MajorMarkersProperty().Default(AltimeterMajorMarkers),
        MinorMarkersProperty(),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        ValueProperty(),
        HandsProperty(),
        PartsProperty(),
        FontAndColorProperties(),
        QualityProperty(),
        BigHandColorProperty(),
        LittleHandColorProperty(),
        ThinHandColorProperty(),
        MarkerShapeProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
