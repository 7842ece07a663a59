#pragma once
// The element ids of the half-circle speedometer's drawing "SpeedometerSVG", written once for
// the class that edits it and for its contract test.

#include <string_view>

namespace ZV::Dravik::SpeedometerSVG {

inline constexpr std::string_view ResourceName = "SpeedometerSVG";

// Parts, in painting order.
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view Backface = "Backface";
inline constexpr std::string_view DecorationGroup = "DecorationGroup";
inline constexpr std::string_view MarkersMinor = "MarkersMinor";
inline constexpr std::string_view MarkersMajor = "MarkersMajor";
inline constexpr std::string_view Labels = "Labels";
// The moving element, turned as a whole about the knob's centre.
inline constexpr std::string_view NeedleGroup = "NeedleGroup";
inline constexpr std::string_view KnobGroup = "KnobGroup";
inline constexpr std::string_view Glass = "Glass";

// Inside the parts.
inline constexpr std::string_view OuterFrame = "OuterFrame";
inline constexpr std::string_view InnerFrame = "InnerFrame";
inline constexpr std::string_view BackfaceFlat = "BackfaceFlat";
inline constexpr std::string_view BackfaceHighlight = "BackfaceHighlight";
inline constexpr std::string_view Decoration = "Decoration";
inline constexpr std::string_view Needle = "Needle";
inline constexpr std::string_view NeedleHighlight = "NeedleHighlight";
inline constexpr std::string_view NeedleShadow = "NeedleShadow";
inline constexpr std::string_view Knob = "Knob";
inline constexpr std::string_view KnobShadow = "KnobShadow";

// Gradients.
inline constexpr std::string_view linearGradientFrame = "linearGradientFrame";
inline constexpr std::string_view linearGradientBackface = "linearGradientBackface";
inline constexpr std::string_view linearGradientBackfaceHighlight = "linearGradientBackfaceHighlight";
inline constexpr std::string_view GradientKnob = "GradientKnob";
inline constexpr std::string_view radialGradientKnob = "radialGradientKnob";
inline constexpr std::string_view GradientDecoration = "GradientDecoration";
inline constexpr std::string_view linearGradientDecorationFill = "linearGradientDecorationFill";
inline constexpr std::string_view linearGradientDecorationStroke = "linearGradientDecorationStroke";
inline constexpr std::string_view linearGradientShine = "linearGradientShine";

} // namespace ZV::Dravik::SpeedometerSVG
