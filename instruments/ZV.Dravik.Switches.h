#pragma once
// The rotary controls: a two-position switch and an eleven-position dial, each a knob on the
// circular gauge that a click turns to the nearest major marker.

#include "framework/ZV.Dravik.Instruments.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// What the switch and the dial share: the drawing's switch bar turns as the big hand in place
// of the three hands, and every released mouse button turns it to the major marker nearest to
// the pointer. The position is Value; each change raises OnChange.
class TZVCustomRotaryControl : public TZVCustomCircularGauge {
public:
    // The application's OnMouseUp first; then the knob turns to the marker nearest to the
    // pointer, about the control's centre. An arc without a step between its markers, or a
    // pointer without a direction (a coordinate that is not a number), leaves the position.
    void MouseUp(TMouseButton Button, TShiftState Shift, TMouseCoordinate X, TMouseCoordinate Y) override;

    // Published by both controls.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkers;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkers;
    using TZVCustomCircularGauge::SetStartAngle;
    using TZVCustomCircularGauge::SetStopAngle;
    using TZVCustomCircularGauge::SetValue;
    using TZVCustomCircularGauge::StartAngle;
    using TZVCustomCircularGauge::StopAngle;
    using TZVCustomCircularGauge::Value;

protected:
    struct TRotaryPresets {
        int32_t StartAngle;
        int32_t StopAngle;
        float Max;
        int32_t MajorMarkers;
        // Loads GetDefaultLabels into Labels, for a control whose labels are no numbers.
        bool TextLabels;
    };

    // The switch bar as the big hand, then the base's construction, then in one update
    // bracket: knob and glass hidden, no hands, the arc, the range from 0, the markers without
    // minor ones, and small labels.
    void CreateRotary(Rtl::TComponent* AOwner, const TRotaryPresets& Presets);
    // The base's initialisation; then the three hands go from the drawing for good and the
    // switch bar is shown.
    void DoInitializeGauge() override;

    // The value major marker Index is labelled with on the current range.
    float MarkerValue(int32_t Index) const;

    // What both controls publish after their own arc and range: Parts, BigHandColor and Value
    // with the knob's defaults, then the appearance the circular classes share.
    static Rtl::TPropertyTable KnobProperties();
};

// A two-position switch, "Off" at 9 o'clock and "On" at 12 o'clock.
class TZVRotarySwitch : public TZVCustomRotaryControl {
public:
    void Create(Rtl::TComponent* AOwner) override;

    // True exactly when Value is 1.
    bool GetChecked() const;
    // Value 1 or 0.
    void SetChecked(bool Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    static constexpr TRotaryPresets Presets{270, 360, 1, 1, true};

    // Lays "Off" and "On" out again; the switch never numbers its positions.
    void InitializeNumberLabels() override;
    // "Off", "On".
    std::string GetDefaultLabels() const override;
};

// A knob with the positions 0 to 10 on a 270-degree arc from half past seven round to half
// past four; its range is whole numbers.
class TZVRotaryDial : public TZVCustomRotaryControl {
public:
    void Create(Rtl::TComponent* AOwner) override;

    // The range rounded to whole numbers, halves to even.
    int32_t GetMin() const;
    int32_t GetMax() const;
    // A bound that meets or crosses the other pushes it one further, as the gauge's do.
    void SetMin(int32_t Value);
    void SetMax(int32_t Value);

    // Published by the dial besides what both controls publish.
    using TZVCustomCircularGauge::MajorMarkers;
    using TZVCustomCircularGauge::SetMajorMarkers;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    static constexpr TRotaryPresets Presets{225, 495, 10, 10, false};
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
