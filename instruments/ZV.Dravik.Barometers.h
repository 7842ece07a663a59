#pragma once
// The barometer: air pressure in hPa on the circular gauge, one hand from 950 to 1050.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TZVCircularBarometer : public TZVCustomCircularGauge {
public:
    // Caption "Barometer", detail "hPa", the big hand alone on the arc 225 .. 495 over
    // 950 .. 1050 with ten major markers and small labels, preset in one update bracket.
    void Create(Rtl::TComponent* AOwner) override;

    // Published by this class.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MajorMarkers;
    using TZVCustomCircularGauge::Max;
    using TZVCustomCircularGauge::Min;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkers;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMajorMarkers;
    using TZVCustomCircularGauge::SetMax;
    using TZVCustomCircularGauge::SetMin;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkers;
    using TZVCustomCircularGauge::SetStartAngle;
    using TZVCustomCircularGauge::SetStopAngle;
    using TZVCustomCircularGauge::SetValue;
    using TZVCustomCircularGauge::StartAngle;
    using TZVCustomCircularGauge::StopAngle;
    using TZVCustomCircularGauge::Value;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // The base's initialisation, then the little and thin hands go from the drawing for good.
    void DoInitializeGauge() override;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
