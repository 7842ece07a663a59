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
// Components nest at most this deep: each level is a level of recursion in both directions,
// and the writer writes nothing the reader would refuse. A tree whose GetChildren loops back
// on itself stops here instead of exhausting the stack.
inline constexpr int MaxNesting = 256;

} // namespace Rtl::FormSyntax
