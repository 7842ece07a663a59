#pragma once
// Path data text read into the normalised figure list of TZVPathData.

#include "platform/graphics/ZVPathData.h"

#include <optional>
#include <string>
#include <vector>

namespace Gfx {

// Reads Text in SVG path syntax. Every figure starts with a MoveTo (a drawing command after a
// close starts one at the closed figure's start); arcs and quadratic curves become cubic
// curves. Malformed text raises Rtl::EConvertError naming the fault and its position (the
// first character is position 1). Empty text gives an empty list.
std::vector<TPathPoint> ParsePathData(const std::string& Text);
// As ParsePathData, but at a fault answers the whole segments read before it and sets Complete
// to false.
std::vector<TPathPoint> ParsePathDataUpToError(const std::string& Text, bool& Complete);

// A number or coordinate of path data as the single it is held in: a value that rounds to the
// largest single becomes it (so "3.4028235e38" reads), a value beyond that is nothing.
std::optional<float> PathSingle(double Value);

} // namespace Gfx
