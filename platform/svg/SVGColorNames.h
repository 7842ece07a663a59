#pragma once
// The CSS colour keywords.

#include "platform/gdiplus/ZVGPColor.h"

#include <optional>
#include <string_view>

namespace Svg {

// The opaque colour of a keyword (ASCII case ignored), or nothing for an unknown word.
std::optional<Gdip::TZVGPColor> NamedColor(std::string_view Name);

} // namespace Svg
