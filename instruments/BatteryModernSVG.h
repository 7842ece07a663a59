#pragma once
// The element ids of the modern battery's drawing "BatteryModernSVG", written once for the
// class and for the drawing's contract test.

#include <string_view>

namespace ZV::Dravik::BatteryModernSVG {

inline constexpr std::string_view ResourceName = "BatteryModernSVG";

// Shadow, caps and body, below the level.
inline constexpr std::string_view Shadow = "Shadow";
inline constexpr std::string_view BatteryTopGroup = "BatteryTopGroup";
inline constexpr std::string_view BatteryConnector = "BatteryConnector";
inline constexpr std::string_view BatteryTop = "BatteryTop";
inline constexpr std::string_view BatteryBottom = "BatteryBottom";
inline constexpr std::string_view Backface = "Backface";
inline constexpr std::string_view BackfaceShine = "BackfaceShine";

// The level, the moving element: the liquid that scales, and the surface strip on its top.
inline constexpr std::string_view LevelGroup = "LevelGroup";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view LevelColor = "LevelColor";
inline constexpr std::string_view LevelHighlight = "LevelHighlight";
inline constexpr std::string_view LevelTop = "LevelTop";

// Rim, decoration and glass, over the level.
inline constexpr std::string_view InnerRim = "InnerRim";
inline constexpr std::string_view Decoration = "Decoration";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view LeftHighlight = "LeftHighlight";
inline constexpr std::string_view ThinLeftHighlight = "ThinLeftHighlight";
inline constexpr std::string_view RightShadow = "RightShadow";

// Gradients: those the colours re-tint, those that take their stops from them, and those
// the light and shadow colours fill.
inline constexpr std::string_view GradientLevel = "GradientLevel";
inline constexpr std::string_view LinearGradientLevel = "linearGradientLevel";
inline constexpr std::string_view LinearGradientLevelTop = "linearGradientLevelTop";
inline constexpr std::string_view GradientTop = "GradientTop";
inline constexpr std::string_view LinearGradientTop = "linearGradientTop";
inline constexpr std::string_view LinearGradientConn = "linearGradientConn";
inline constexpr std::string_view GradientBottom = "GradientBottom";
inline constexpr std::string_view LinearGradientBottom = "linearGradientBottom";
inline constexpr std::string_view GradientBackface = "GradientBackface";
inline constexpr std::string_view GradientLeftHighlight = "GradientLeftHighlight";
inline constexpr std::string_view GradientThinHighlight = "GradientThinHighlight";
inline constexpr std::string_view GradientRightHighlight = "GradientRightHighlight";
inline constexpr std::string_view GradientShadow = "GradientShadow";

} // namespace ZV::Dravik::BatteryModernSVG
