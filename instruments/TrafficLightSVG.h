#pragma once
// The element ids of the traffic light's drawing "TrafficLightSVG", written once for the class
// that edits it and for its contract test.

#include <string_view>

namespace ZV::Dravik::TrafficLightSVG {

inline constexpr std::string_view ResourceName = "TrafficLightSVG";

// Painted before the lamps, in the background layer.
inline constexpr std::string_view TopDome = "TopDome";
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view useRedFrontHousing = "useRedFrontHousing";
inline constexpr std::string_view useRedLeftHousing = "useRedLeftHousing";
inline constexpr std::string_view useRedRightHousing = "useRedRightHousing";
inline constexpr std::string_view useYellowFrontHousing = "useYellowFrontHousing";
inline constexpr std::string_view useYellowLeftHousing = "useYellowLeftHousing";
inline constexpr std::string_view useYellowRightHousing = "useYellowRightHousing";
inline constexpr std::string_view useGreenFrontHousing = "useGreenFrontHousing";
inline constexpr std::string_view useGreenLeftHousing = "useGreenLeftHousing";
inline constexpr std::string_view useGreenRightHousing = "useGreenRightHousing";

// The moving element: one assembly per lamp, each holding its lamp path and overlay.
inline constexpr std::string_view Lights = "Lights";
inline constexpr std::string_view AssemblyRed = "AssemblyRed";
inline constexpr std::string_view AssemblyYellow = "AssemblyYellow";
inline constexpr std::string_view AssemblyGreen = "AssemblyGreen";
inline constexpr std::string_view RedLight = "RedLight";
inline constexpr std::string_view YellowLight = "YellowLight";
inline constexpr std::string_view GreenLight = "GreenLight";
inline constexpr std::string_view RedLightShine = "RedLightShine";
inline constexpr std::string_view YellowLightShine = "YellowLightShine";
inline constexpr std::string_view GreenLightShine = "GreenLightShine";

// Painted after the lamps, in the foreground layer.
inline constexpr std::string_view Decorations = "Decorations";
inline constexpr std::string_view useDecorationRed = "useDecorationRed";
inline constexpr std::string_view useDecorationYellow = "useDecorationYellow";
inline constexpr std::string_view useDecorationGreen = "useDecorationGreen";
inline constexpr std::string_view RedLeftShadow = "RedLeftShadow";
inline constexpr std::string_view YellowLeftShadow = "YellowLeftShadow";
inline constexpr std::string_view GreenLeftShadow = "GreenLeftShadow";

// Definitions, drawn through the uses above; one edit reaches every lamp.
inline constexpr std::string_view FrontHousing = "FrontHousing";
inline constexpr std::string_view LeftHousing = "LeftHousing";
inline constexpr std::string_view RightHousing = "RightHousing";
inline constexpr std::string_view LeftHood = "LeftHood";
inline constexpr std::string_view RightHood = "RightHood";
inline constexpr std::string_view DecorationRed = "DecorationRed";
inline constexpr std::string_view DecorationYellow = "DecorationYellow";
inline constexpr std::string_view DecorationGreen = "DecorationGreen";

// Gradients.
inline constexpr std::string_view radialGradientDome = "radialGradientDome";
inline constexpr std::string_view linearGradientFrame = "linearGradientFrame";
inline constexpr std::string_view linearGradientHousing = "linearGradientHousing";
inline constexpr std::string_view GradientLeftHousing = "GradientLeftHousing";
inline constexpr std::string_view GradientRightHousing = "GradientRightHousing";
// The overlays: the lit look and the unlit look.
inline constexpr std::string_view GradientShine = "GradientShine";
inline constexpr std::string_view GradientDim = "GradientDim";

} // namespace ZV::Dravik::TrafficLightSVG
