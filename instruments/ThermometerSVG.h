#pragma once
// The element ids of the thermometer's drawing "ThermometerSVG", written once for the class
// and for the drawing's contract test.

#include <string_view>

namespace ZV::Dravik::ThermometerSVG {

inline constexpr std::string_view ResourceName = "ThermometerSVG";

// Frame and backboard, below the pipette.
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view FrameRect = "frameRect";
inline constexpr std::string_view FrameBevel = "FrameBevel";
inline constexpr std::string_view Backface = "Backface";

// The pipette, the moving element, with the mercury column and its bulb.
inline constexpr std::string_view GlassPipette = "GlassPipette";
inline constexpr std::string_view Pipette = "Pipette";
inline constexpr std::string_view MercuryGroup = "MercuryGroup";
inline constexpr std::string_view Mercury = "Mercury";
inline constexpr std::string_view MercuryHighlight = "MercuryHighlight";
inline constexpr std::string_view Bulb = "Bulb";
inline constexpr std::string_view BulbHighlight = "BulbHighlight";

// The two scales and the glass, over the pipette.
inline constexpr std::string_view Markers = "Markers";
inline constexpr std::string_view MarkersRightMajor = "MarkersRightMajor";
inline constexpr std::string_view MarkersRightMinor = "MarkersRightMinor";
inline constexpr std::string_view MarkersLeftMajor = "MarkersLeftMajor";
inline constexpr std::string_view MarkersLeftMinor = "MarkersLeftMinor";
inline constexpr std::string_view Labels = "Labels";
inline constexpr std::string_view TextRight = "textRight";
inline constexpr std::string_view TextLeft = "textLeft";
inline constexpr std::string_view Glass = "Glass";

// Gradients: those the colours re-tint or fill, and those the light colour fills.
inline constexpr std::string_view LinearGradientFrame = "linearGradientFrame";
inline constexpr std::string_view LinearGradientMercury = "linearGradientMercury";
inline constexpr std::string_view GradientBackface = "GradientBackface";
inline constexpr std::string_view LinearGradientFrameBevel = "linearGradientFrameBevel";
inline constexpr std::string_view LinearGradientGlassHighlight = "linearGradientGlassHighlight";
inline constexpr std::string_view LinearGradientGlassHighlightLeft = "linearGradientGlassHighlightLeft";
inline constexpr std::string_view LinearGradientMercuryHighlight = "linearGradientMercuryHighlight";
inline constexpr std::string_view LinearGradientBulbHighlight = "linearGradientBulbHighlight";

} // namespace ZV::Dravik::ThermometerSVG
