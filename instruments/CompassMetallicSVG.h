#pragma once
// The element ids of the compass's drawing "CompassMetallicSVG", written once for the class
// that edits it and for its contract test.

#include <string_view>

namespace ZV::Dravik::CompassMetallicSVG {

inline constexpr std::string_view ResourceName = "CompassMetallicSVG";

// The frame: the plate, its ornaments, the face's disc and the reflections on the bezel.
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view FrameRect = "frameRect";
inline constexpr std::string_view FrameOrnamentation = "FrameOrnamentation";
inline constexpr std::string_view BackfaceCircle = "BackfaceCircle";
inline constexpr std::string_view ReflectionLow = "ReflectionLow";
inline constexpr std::string_view ReflectionHigh = "ReflectionHigh";

// The fixed ring of markers.
inline constexpr std::string_view Markers = "Markers";

// The face: the rose, then the details that turn without it.
inline constexpr std::string_view Backface = "Backface";
inline constexpr std::string_view Rose = "Rose";
inline constexpr std::string_view BackfaceDetail = "BackfaceDetail";
inline constexpr std::string_view Numbers = "Numbers";
inline constexpr std::string_view InnerCircle = "InnerCircle";
inline constexpr std::string_view BackfaceLines = "BackfaceLines";
inline constexpr std::string_view Labels = "Labels";
inline constexpr std::string_view BackfaceShadow = "BackfaceShadow";

// The needle and the knob over it.
inline constexpr std::string_view Needle = "Needle";
inline constexpr std::string_view NeedleShadow = "NeedleShadow";
inline constexpr std::string_view NeedleHigh = "NeedleHigh";
inline constexpr std::string_view NeedleLow = "NeedleLow";
inline constexpr std::string_view NeedleHighShadow = "NeedleHighShadow";
inline constexpr std::string_view NeedleLowShadow = "NeedleLowShadow";
inline constexpr std::string_view NeedleHighHighlight = "NeedleHighHighlight";
inline constexpr std::string_view NeedleLowHighlight = "NeedleLowHighlight";
inline constexpr std::string_view Knob = "Knob";
inline constexpr std::string_view KnobFrame = "KnobFrame";
inline constexpr std::string_view KnobHead = "KnobHead";
inline constexpr std::string_view ScrewDriveUp = "ScrewDriveUp";
inline constexpr std::string_view ScrewDriveAcross = "ScrewDriveAcross";

// Gradients.
inline constexpr std::string_view GradientBackface = "linearGradientBackface";
inline constexpr std::string_view GradientFrame = "linearGradientFrame";
inline constexpr std::string_view GradientReflectionLow = "linearGradientReflectionLow";
inline constexpr std::string_view GradientReflectionHigh = "linearGradientReflectionHigh";
inline constexpr std::string_view GradientKnobHead = "linearGradientKnobHead";
inline constexpr std::string_view GradientKnobDriveUp = "linearGradientKnobDriveUp";
inline constexpr std::string_view GradientKnobDriveAcross = "linearGradientKnobDriveAcross";
inline constexpr std::string_view GradientKnobFrame = "linearGradientKnobFrame";
inline constexpr std::string_view GradientNeedleHighShadow = "linearGradientNeedleHighShadow";
inline constexpr std::string_view GradientNeedleLowShadow = "linearGradientNeedleLowShadow";

} // namespace ZV::Dravik::CompassMetallicSVG
