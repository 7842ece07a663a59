#pragma once
// The altimeter: height in feet on the circular gauge, three hands turning once per 1,000,
// 10,000 and 100,000 feet over a dial numbered 0 to 9.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TZVCircularAltimeter : public TZVCustomCircularGauge {
public:
    // Caption "Altimeter", detail "Feet", a range from 0 to the largest single and ten
    // major markers, preset in one update bracket.
    void Create(Rtl::TComponent* AOwner) override;

    // Published by this class.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::LittleHandColor;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MajorMarkers;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkers;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetLittleHandColor;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMajorMarkers;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkers;
    using TZVCustomCircularGauge::SetThinHandColor;
    using TZVCustomCircularGauge::SetValue;
    using TZVCustomCircularGauge::ThinHandColor;
    using TZVCustomCircularGauge::Value;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // The marker numbers 0, 1 .. under FormatStr, whatever the range.
    void InitializeNumberLabels() override;
    // The thin, big and little hands show the feet within 1,000, 10,000 and 100,000; beyond
    // 1,000,000 feet the little hand stays at the top.
    void UpdateHands() override;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
