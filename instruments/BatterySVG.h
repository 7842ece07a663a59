#pragma once
// The element ids of the glass battery's drawing "BatterySVG", written once for the class
// and for the drawing's contract test.

#include <string_view>

namespace ZV::Dravik::BatterySVG {

inline constexpr std::string_view ResourceName = "BatterySVG";

// The level, the moving element, painted first.
inline constexpr std::string_view LevelGroup = "LevelGroup";
inline constexpr std::string_view BottomGlowLevel = "BottomGlowLevel";
inline constexpr std::string_view LevelHighlights = "LevelHighlights";
inline constexpr std::string_view MarkersLevel = "MarkersLevel";

// The top cap with its terminal bump.
inline constexpr std::string_view TopGroup = "TopGroup";
inline constexpr std::string_view Connector = "Connector";
inline constexpr std::string_view BatteryTopBump = "BatteryTopBump";
inline constexpr std::string_view BatteryTopBumpHighlight = "BatteryTopBumpHighlight";
inline constexpr std::string_view BatteryTop = "BatteryTop";
inline constexpr std::string_view TopHighlights = "TopHighlights";

// The glass with its markers and the decoration between them.
inline constexpr std::string_view GlassGroup = "GlassGroup";
inline constexpr std::string_view Markers = "Markers";
inline constexpr std::string_view Decoration = "Decoration";
inline constexpr std::string_view GlassHighlightsGroup = "GlassHighlightsGroup";
inline constexpr std::string_view GlassEdge = "GlassEdge";

// The bottom cap.
inline constexpr std::string_view BottomGroup = "BottomGroup";
inline constexpr std::string_view BatteryBottom = "BatteryBottom";
inline constexpr std::string_view BottomHighlights = "BottomHighlights";
inline constexpr std::string_view BatteryBottomToplight = "BatteryBottomToplight";

// Gradients: those the colours re-tint, the two the caps paint with (they take their stops
// from GradientTop and GradientBottom), and the one every highlight takes its stops from.
inline constexpr std::string_view GradientLevel = "GradientLevel";
inline constexpr std::string_view GradientTop = "GradientTop";
inline constexpr std::string_view GradientBottom = "GradientBottom";
inline constexpr std::string_view GradientConnector = "GradientConnector";
inline constexpr std::string_view GradientBatteryTop = "GradientBatteryTop";
inline constexpr std::string_view GradientBatteryBottom = "GradientBatteryBottom";
inline constexpr std::string_view GradientHighlights = "GradientHighlights";

} // namespace ZV::Dravik::BatterySVG
