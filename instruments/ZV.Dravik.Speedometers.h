#pragma once
// The speedometers of the catalogue.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

// The circular speedometer: one hand from 0 to 120 on the circular gauge, under a fuel-tank
// emblem.
class TZVCircularSpeedometer : public TZVCustomCircularGauge {
public:
    // The fuel-tank decoration at once; then, in one update bracket, the big hand alone on the
    // arc 240 .. 470 over 0 .. 120 with ten major markers.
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
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
