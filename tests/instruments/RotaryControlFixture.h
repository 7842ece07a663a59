#pragma once
// A rotary control of 400 by 400 on its form, clicked at angles about its centre, with the
// protected parts its tests reach opened.

#include "CircularInstrumentFixture.h"

#include "instruments/ZV.Dravik.Switches.h"

#include <cmath>
#include <numbers>
#include <type_traits>

namespace ZV::Dravik::Testing {

template <class TControl>
class TOpenedRotary : public TControl {
public:
    using TControl::GetClosestMajorMarker;
    void SetEnableActions(bool Value) { this->FEnableActions = Value; }
    // The gauge's own range, past the dial's whole-number faces.
    float GaugeMin() const { return TZVCustomCircularGauge::Min(); }
    void SetGaugeMin(float Value) { TZVCustomCircularGauge::SetMin(Value); }
};

template <class TControl>
class RotaryOnForm : public CircularInstrumentOnForm<TOpenedRotary<TControl>> {
protected:
    // Releases Button R pixels from the control's centre at Angle, degrees clockwise from
    // 12 o'clock.
    void ClickAt(double Angle, double R = 150, TMouseButton Button = TMouseButton::mbLeft)
    {
        const double A = Angle * std::numbers::pi / 180;
        ClickAtOffset(R * std::sin(A), -R * std::cos(A), Button);
    }

    void ClickAtOffset(double Dx, double Dy, TMouseButton Button = TMouseButton::mbLeft)
    {
        const Gfx::TPointF Centre = this->Instrument->ControlCentre();
        this->Instrument->MouseUp(Button, TShiftState{}, Coordinate(Centre.X + Dx), Coordinate(Centre.Y + Dy));
    }

    static TMouseCoordinate Coordinate(double Value)
    {
        if constexpr (std::is_integral_v<TMouseCoordinate>)
            return static_cast<TMouseCoordinate>(std::lround(Value));
        else
            return static_cast<TMouseCoordinate>(Value);
    }
};

} // namespace ZV::Dravik::Testing
