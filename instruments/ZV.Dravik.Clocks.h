#pragma once
// The time instruments: a circular clock and a calendar dial on the circular gauge, a wall
// clock and a seven-segment clock with drawings of their own. None of them advances its time:
// an application that wants a running clock sets Time itself.

#include "framework/ZV.Dravik.Instruments.h"

#include <cstdint>
#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// A circular wall clock: hours, minutes and seconds over the Roman numerals "XII" .. "XI".
class TZVCircularClock : public TZVCustomCircularGauge {
public:
    // Published here, protected in the base.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::LittleHandColor;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetLittleHandColor;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetThinHandColor;
    using TZVCustomCircularGauge::SetTime;
    using TZVCustomCircularGauge::ThinHandColor;
    using TZVCustomCircularGauge::Time;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // The labels are the hours' names, never numbers: a new format only lays them out again.
    void InitializeNumberLabels() override;
};

// A one-hand calendar dial labelled "Jan" .. "Dec": the hand stands at the month of Time plus
// the part of that month gone by, and turns once a year. Its minor markers are the days of the
// month Time holds when the markers are built (initialisation, a marker shape or path), shown
// when Parts holds gpMinorMarkers; a new Time alone moves the hand.
class TZVAnalogCalendar : public TZVCustomCircularGauge {
public:
    // The month labels, the big hand alone, no day ticks, and the current date.
    void Create(Rtl::TComponent* AOwner) override;

    // Published here, protected in the base.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetTime;
    using TZVCustomCircularGauge::Time;

    // 1 for 1 January of the year of Time, up to 365 or 366.
    uint16_t GetDayOfYear() const;
    // Midnight of that day of the year of Time; 0 gives 1 January and a day beyond the year its
    // last day. The time of day is dropped.
    void SetDayOfYear(uint16_t Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // The inherited initialisation, then the hour and second hands leave the drawing for good.
    void DoInitializeGauge() override;
    void InitializeNumberLabels() override;
    // Month markers, then one day tick per day of the month of Time.
    void InitializeMarkers() override;
    // The hand to the month and the part of it gone by; the time of day plays no part.
    void UpdateTime() override;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
