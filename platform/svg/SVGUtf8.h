#pragma once
// Walking UTF-8 text one character (code point) at a time.

#include <cstddef>
#include <string_view>

namespace Svg {

// Reads the character at Pos and moves Pos past it; false (Pos unchanged) at the end of the
// text or at a byte sequence that is not well-formed UTF-8 (overlong forms, surrogates and
// values past U+10FFFF included).
bool NextCharacter(std::string_view Text, size_t& Pos, char32_t& Character);

// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view Text);

} // namespace Svg
