#pragma once
// The element ids of the cube light's drawing "CubeLightSVG": its one lamp carries the ids of
// the traffic light's red lamp.

#include "instruments/TrafficLightSVG.h"

#include <string_view>

namespace ZV::Dravik::CubeLightSVG {

inline constexpr std::string_view ResourceName = "CubeLightSVG";

inline constexpr std::string_view Frame = TrafficLightSVG::Frame;
inline constexpr std::string_view useRedFrontHousing = TrafficLightSVG::useRedFrontHousing;
inline constexpr std::string_view FrontHousing = TrafficLightSVG::FrontHousing;
inline constexpr std::string_view Lights = TrafficLightSVG::Lights;
inline constexpr std::string_view AssemblyRed = TrafficLightSVG::AssemblyRed;
inline constexpr std::string_view RedLight = TrafficLightSVG::RedLight;
inline constexpr std::string_view RedLightShine = TrafficLightSVG::RedLightShine;
inline constexpr std::string_view Decorations = TrafficLightSVG::Decorations;
inline constexpr std::string_view DecorationRed = TrafficLightSVG::DecorationRed;
inline constexpr std::string_view linearGradientFrame = TrafficLightSVG::linearGradientFrame;
inline constexpr std::string_view GradientShine = TrafficLightSVG::GradientShine;
inline constexpr std::string_view GradientDim = TrafficLightSVG::GradientDim;

} // namespace ZV::Dravik::CubeLightSVG
