#pragma once
// The fuel gauge: one hand from E to F on the circular gauge, under a fuel-tank emblem.

#include "framework/ZV.Dravik.Instruments.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TZVCircularFuelGauge : public TZVCustomCircularGauge {
public:
    // The fuel-tank decoration at once; then, in one update bracket, the big hand alone on the
    // arc 260 .. 460 over 0 .. 100, four major markers, the caption "Fuel" and the labels
    // "E" .. "F".
    void Create(Rtl::TComponent* AOwner) override;

    // Published by this class; Hands is public only.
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
    // Lays the current label texts out again: the range, the format and the arc move them but
    // never turn them into numbers.
    void InitializeNumberLabels() override;
    // "E", three empty lines, "F".
    std::string GetDefaultLabels() const override;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
