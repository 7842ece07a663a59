#pragma once
// The instrument base of the framework and what it builds on.

#include <cstdint>
#include <string>
#include <vector>

namespace ZV::Dravik {

// The emblem on an instrument's face: none, the user's own path, or a built-in shape.
enum class TDecoration : int32_t {
    dcNone,
    dcCustom,
    dcStar,
    dcModern,
    dcDragon,
    dcAnchor,
    dcWheel,
    dcPlane,
    dcPlaneTop,
    dcJet,
    dcCar,
    dcSimpleBoat,
    dcGlobe,
    dcFuelTank,
    dcBolt,
    dcBiohazard,
    dcWifi,
    dcCloudy,
    dcSunny,
    dcStormy,
    dcRainy,
    dcSnowy,
    dcPartlyCloudy,
    dcWinter,
    dcSpring,
    dcSummer,
    dcAutumn
};

// The identifiers of TDecoration by ordinal, as form streaming writes and reads them.
const std::vector<std::string>& DecorationIdentifiers();
// "dcStar" for dcStar; nullptr for a value outside the enumeration.
const char* DecorationName(TDecoration Value);

// The built-in shape in path syntax, drawn in the box 0..100 (y down) for the element's fill
// rule; nullptr for dcNone, dcCustom and values outside the enumeration.
const char* DecorationShape(TDecoration Value);
// The larger shape the circular dials draw instead of the table's for dcStar, dcModern and
// dcGlobe, reaching beyond the box; nullptr for every other value.
const char* DialDecorationShape(TDecoration Value);

} // namespace ZV::Dravik
