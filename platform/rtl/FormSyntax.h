#pragma once
// Spellings shared by the form writer and the form reader.

#include <string>
#include <string_view>

namespace Rtl::FormSyntax {

inline constexpr std::string_view ObjectKeyword = "object";
inline constexpr std::string_view EndKeyword = "end";
inline constexpr std::string_view TrueText = "True";
inline constexpr std::string_view FalseText = "False";
inline constexpr std::string_view NaNText = "NaN";
inline constexpr std::string_view InfinityText = "Inf";
inline constexpr std::string_view NegativeInfinityText = "-Inf";
// The lines of a string list are written as its sub-property Strings.
inline constexpr std::string_view StringsName = "Strings";

} // namespace Rtl::FormSyntax
