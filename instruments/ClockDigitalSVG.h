#pragma once
// The element ids of the seven-segment clock's drawing "ClockDigitalSVG", written once for the
// clock and for its contract test.

#include <string_view>

namespace ZV::Dravik::ClockDigitalSVG {

inline constexpr std::string_view ResourceName = "ClockDigitalSVG";

// The display's body, in painting order.
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view Backface = "Backface";
inline constexpr std::string_view BackfaceHighlight = "BackfaceHighlight";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view Decoration = "Decoration";

// The moving group: the digits, hours d1 d2 and minutes d3 d4, and the mark.
inline constexpr std::string_view Digits = "digits";
inline constexpr std::string_view HoursTens = "d1";
inline constexpr std::string_view HoursUnits = "d2";
inline constexpr std::string_view MinutesTens = "d3";
inline constexpr std::string_view MinutesUnits = "d4";
inline constexpr std::string_view TimeOfDay = "AMPM";
inline constexpr std::string_view AM = "AM";
inline constexpr std::string_view PM = "PM";

// Gradients the clock writes, and the paint references it switches elements to.
inline constexpr std::string_view FrameGradient = "linearGradientFrame";
inline constexpr std::string_view FramePaint = "GradientFrame";
inline constexpr std::string_view BackfaceGradient = "linearGradientBackface";
inline constexpr std::string_view BackfacePaint = "GradientBackface";
inline constexpr std::string_view GlassTopGradient = "linearGradientGlassTop";
inline constexpr std::string_view GlassBottomGradient = "linearGradientGlassBottom";

} // namespace ZV::Dravik::ClockDigitalSVG
