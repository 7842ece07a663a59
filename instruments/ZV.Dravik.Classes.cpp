/*
 * Keeps one constant table with a row for each component class and serves both form streaming and
 * the design-time palette from it. Entry turns a type into a row that holds its names, its
 * registration function and its type_info, so code that walks the table needs no templates. The
 * two accessors return views of the table, which lives as long as the program, and
 * RegisterDravikClasses calls the function in each row. Row order matters, because the palette is
 * cut out of the table by position.
 */
#include "instruments/ZV.Dravik.Classes.h"

#include "framework/ZV.Dravik.Instruments.h"
#include "instruments/ZV.Dravik.Altimeters.h"
#include "instruments/ZV.Dravik.Barometers.h"
#include "instruments/ZV.Dravik.Batteries.h"
#include "instruments/ZV.Dravik.Clocks.h"
#include "instruments/ZV.Dravik.Compass.h"
#include "instruments/ZV.Dravik.FuelGauges.h"
#include "instruments/ZV.Dravik.Lights.h"
#include "instruments/ZV.Dravik.Speedometers.h"
#include "instruments/ZV.Dravik.Switches.h"
#include "instruments/ZV.Dravik.Thermometers.h"
#include "platform/rtl/Classes.h"

#include <iterator>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

// The names are not derived from T, so the type and the three strings of a row have to be kept in
// step by hand.
template <class T>
constexpr TLibraryClass Entry(std::string_view ClassName, std::string_view UnitName, std::string_view DrawingName)
{
    return {ClassName, UnitName, DrawingName, &Rtl::RegisterClass<T>, &typeid(T)};
}

constexpr TLibraryClass Classes[] = {
    Entry<TZVSVGControl>("TZVSVGControl", ZV_HOST_UNIT, ""),
    Entry<TZVCustomCircularGauge>("TZVCustomCircularGauge", ZV_UNIT("ZV.Dravik.Instruments"), "CircularGaugeSVG"),
    Entry<TZVCircularAltimeter>("TZVCircularAltimeter", ZV_UNIT("ZV.Dravik.Altimeters"), "CircularGaugeSVG"),
    Entry<TZVCircularBarometer>("TZVCircularBarometer", ZV_UNIT("ZV.Dravik.Barometers"), "CircularGaugeSVG"),
    Entry<TZVCircularCompass>("TZVCircularCompass", ZV_UNIT("ZV.Dravik.Compass"), "CircularGaugeSVG"),
    Entry<TZVCircularClock>("TZVCircularClock", ZV_UNIT("ZV.Dravik.Clocks"), "CircularGaugeSVG"),
    Entry<TZVCircularFuelGauge>("TZVCircularFuelGauge", ZV_UNIT("ZV.Dravik.FuelGauges"), "CircularGaugeSVG"),
    Entry<TZVCircularSpeedometer>("TZVCircularSpeedometer", ZV_UNIT("ZV.Dravik.Speedometers"), "CircularGaugeSVG"),
    Entry<TZVAnalogCalendar>("TZVAnalogCalendar", ZV_UNIT("ZV.Dravik.Clocks"), "CircularGaugeSVG"),
    Entry<TZVCompass>("TZVCompass", ZV_UNIT("ZV.Dravik.Compass"), "CompassMetallicSVG"),
    Entry<TZVClock>("TZVClock", ZV_UNIT("ZV.Dravik.Clocks"), "ClockPellixSVG"),
    Entry<TZVDigitalClock>("TZVDigitalClock", ZV_UNIT("ZV.Dravik.Clocks"), "ClockDigitalSVG"),
    Entry<TZVSpeedometer>("TZVSpeedometer", ZV_UNIT("ZV.Dravik.Speedometers"), "SpeedometerSVG"),
    Entry<TZVCubeLight>("TZVCubeLight", ZV_UNIT("ZV.Dravik.Lights"), "CubeLightSVG"),
    Entry<TZVTrafficLight>("TZVTrafficLight", ZV_UNIT("ZV.Dravik.Lights"), "TrafficLightSVG"),
    Entry<TZVBattery>("TZVBattery", ZV_UNIT("ZV.Dravik.Batteries"), "BatterySVG"),
    Entry<TZVBatteryModern>("TZVBatteryModern", ZV_UNIT("ZV.Dravik.Batteries"), "BatteryModernSVG"),
    Entry<TZVThermometer>("TZVThermometer", ZV_UNIT("ZV.Dravik.Thermometers"), "ThermometerSVG"),
    Entry<TZVRotaryDial>("TZVRotaryDial", ZV_UNIT("ZV.Dravik.Switches"), "CircularGaugeSVG"),
    Entry<TZVRotarySwitch>("TZVRotarySwitch", ZV_UNIT("ZV.Dravik.Switches"), "CircularGaugeSVG"),
};

} // namespace

std::span<const TLibraryClass> LibraryClasses() { return Classes; }

// Skips the host control and the circular gauge base by position: of 20 rows, 18 remain, starting
// with TZVCircularAltimeter. Those two must therefore stay in front, and a new instrument belongs
// after them.
std::span<const TLibraryClass> PaletteClasses() { return std::span(Classes).subspan(2); }

void RegisterDravikClasses()
{
    // The framework's own classes, and the class group that keeps this flavour's apart.
    Framework::RegisterClasses();
    // Register takes std::string references, so each view is copied into a temporary that lasts
    // only for the call.
    for (const TLibraryClass& Class : Classes)
        Class.Register(std::string(Class.ClassName), std::string(Class.UnitName));
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
