#pragma once
// The element ids of the circular gauges' drawing "CircularGaugeSVG", written once for the
// classes that edit it and for its contract test.

#include <string_view>

namespace ZV::Dravik::CircularGaugeSVG {

inline constexpr std::string_view ResourceName = "CircularGaugeSVG";

// The layer and its groups, in painting order.
inline constexpr std::string_view GaugeLayer = "GaugeLayer";
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view Bolts = "Bolts";
inline constexpr std::string_view Backface = "Backface";
inline constexpr std::string_view Dial = "Dial";
inline constexpr std::string_view Hands = "Hands";
inline constexpr std::string_view Knob = "Knob";
inline constexpr std::string_view GlassGroup = "GlassGroup";

// Frame and bolts.
inline constexpr std::string_view FrameColor = "FrameColor";
inline constexpr std::string_view FrameBevelUpper = "FrameBevelUpper";
inline constexpr std::string_view FrameBevelLower = "FrameBevelLower";
inline constexpr std::string_view FrameBackfaceShadow = "FrameBackfaceShadow";
inline constexpr std::string_view Bolt = "Bolt";
inline constexpr std::string_view BoltShadow = "BoltShadow";
inline constexpr std::string_view AttachmentFaceHighlight = "AttachmentFaceHighlight";
inline constexpr std::string_view BackfaceBevelUpper = "BackfaceBevelUpper";
inline constexpr std::string_view BackfaceBevelLower = "BackfaceBevelLower";

// The dial with its markers, labels and texts.
inline constexpr std::string_view DialColor = "DialColor";
inline constexpr std::string_view DecorationUse = "DecorationUse";
inline constexpr std::string_view DialLight = "DialLight";
inline constexpr std::string_view MarkersAndLabels = "MarkersAndLabels";
inline constexpr std::string_view Markers = "Markers";
inline constexpr std::string_view BigMarkers = "BigMarkers";
inline constexpr std::string_view SmallMarkers = "SmallMarkers";
inline constexpr std::string_view Labels = "Labels";
inline constexpr std::string_view MeasurementLabels = "MeasurementLabels";
inline constexpr std::string_view TextCircle = "TextCircle";
inline constexpr std::string_view GaugeLabels = "GaugeLabels";
inline constexpr std::string_view GaugeText = "GaugeText";
inline constexpr std::string_view GaugeDetailText = "GaugeDetailText";

// Hands and knob.
inline constexpr std::string_view BigHand = "BigHand";
inline constexpr std::string_view LittleHand = "LittleHand";
inline constexpr std::string_view ThinHand = "ThinHand";
inline constexpr std::string_view KnobSwitch = "KnobSwitch";
inline constexpr std::string_view KnobHighlight = "KnobHighlight";

// The decoration shape, kept among the definitions and shown through DecorationUse.
inline constexpr std::string_view Decoration = "Decoration";

// Gradients: the light and shadow sources, and the bevels' own gradients.
inline constexpr std::string_view GradientDarken = "GradientDarken";
inline constexpr std::string_view GradientLighten = "GradientLighten";
inline constexpr std::string_view FrameBevelUpperGradient = "linearGradient7738";
inline constexpr std::string_view FrameBevelLowerGradient = "linearGradient5799";
inline constexpr std::string_view BackfaceBevelUpperGradient = "linearGradient4348";
inline constexpr std::string_view BackfaceBevelLowerGradient = "linearGradient4575";

} // namespace ZV::Dravik::CircularGaugeSVG
