#pragma once
// The figure list of TZVPathData written back as path data text.

#include "platform/graphics/ZVPathData.h"

#include <string>
#include <vector>

namespace Gfx {

// Absolute M, L, C and Z commands; each number in the fewest digits that read back as the
// same single (so reading the text gives the same points, whatever they are), invariant
// notation.
std::string FormatPathData(const std::vector<TPathPoint>& Points);

// One coordinate as FormatPathData writes it.
std::string FormatPathNumber(float Value);

} // namespace Gfx
