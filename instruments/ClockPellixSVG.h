#pragma once
// The element ids of the wall clock's drawing "ClockPellixSVG", written once for the clock and
// for its contract test.

#include <string_view>

namespace ZV::Dravik::ClockPellixSVG {

inline constexpr std::string_view ResourceName = "ClockPellixSVG";

// The frame: its shadow, bevels, two-tone ring and the numerals on it.
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view FrameShadow = "FrameShadow";
inline constexpr std::string_view FrameOuterBevel = "FrameOuterBevel";
inline constexpr std::string_view FrameTwoTone = "FrameTwoTone";
inline constexpr std::string_view FrameTop = "FrameTop";
inline constexpr std::string_view Frame4to9 = "Frame4to9";
inline constexpr std::string_view Frame10to3 = "Frame10to3";
inline constexpr std::string_view FrameInnerBevel = "FrameInnerBevel";
inline constexpr std::string_view Labels = "Labels";
inline constexpr std::string_view Labels10to3 = "Labels10to3";
inline constexpr std::string_view Labels4to9 = "Labels4to9";

// The dial with its decoration and glass.
inline constexpr std::string_view Backface = "Backface";
inline constexpr std::string_view BackfaceCircle = "BackfaceCircle";
inline constexpr std::string_view Decoration = "Decoration";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view BottomShine = "BottomShine";
inline constexpr std::string_view TopRightShine = "TopRightShine";

// The hands, the moving element, and the knob over them.
inline constexpr std::string_view ClockHands = "ClockHands";
inline constexpr std::string_view SecondHand = "SecondHand";
inline constexpr std::string_view SecondHandShadow = "SecondHandShadow";
inline constexpr std::string_view SecondHandNeedle = "SecondHandNeedle";
inline constexpr std::string_view MinuteHand = "MinuteHand";
inline constexpr std::string_view MinuteHandShadow = "MinuteHandShadow";
inline constexpr std::string_view MinuteHandNeedle = "MinuteHandNeedle";
inline constexpr std::string_view HourHand = "HourHand";
inline constexpr std::string_view HourHandShadow = "HourHandShadow";
inline constexpr std::string_view HourHandNeedle = "HourHandNeedle";
inline constexpr std::string_view Knob = "Knob";

// Gradients whose stops the clock writes or that it switches elements to.
inline constexpr std::string_view FrameShadowGradient = "radialGradientFrameShadow";
inline constexpr std::string_view BevelGradient = "linearGradientBevel";
inline constexpr std::string_view Frame4to9Gradient = "radialGradientFrame4to9";
inline constexpr std::string_view Frame10to3Gradient = "linearGradientFrame10to3";
inline constexpr std::string_view DarkLabelsGradient = "linearGradientDarkLabels";
inline constexpr std::string_view LightLabelsGradient = "linearGradientLightLabels";
inline constexpr std::string_view BackfaceGradient = "radialGradientBackface";
inline constexpr std::string_view GlassBottomGradient = "radialGradientGlassBottom";
inline constexpr std::string_view GlassTopRightGradient = "radialGradientGlassTopRight";
inline constexpr std::string_view SecondHandGradient = "linearGradientSecondHand";
inline constexpr std::string_view MinuteHandGradient = "linearGradientMinuteHand";
inline constexpr std::string_view HourHandGradient = "linearGradientHourHand";
inline constexpr std::string_view KnobGradient = "radialGradientKnob";

} // namespace ZV::Dravik::ClockPellixSVG
