#pragma once
// Compares two renderings pixel by pixel and shows a person where they differ.

#include "platform/gdiplus/ZVGPBitmap.h"

#include <string>

namespace ZV::Dravik::Testing {

// The share (0..1) of pixels that look alike: composited over white, each of red, green and
// blue, and alpha as well, differ by at most Tolerance (0..255). Pixels that are fully
// transparent are alike whatever colour they hold. Bitmaps of different sizes share 0; two
// empty ones share 1. With Reach above 0 a pixel is alike when each bitmap's pixel there
// matches one of the other's within Reach pixels, so that shapes placed a fraction of a pixel
// apart still compare alike.
double ShareWithin(const Gdip::TZVGPBitmap& A, const Gdip::TZVGPBitmap& B, int Tolerance, int Reach = 0);

// Writes Actual, Expected and a map of their differences side by side into the test-output
// folder, as Name (made safe for a file name) with ".png"; answers the file's path. In the map,
// pixels alike within Tolerance are faint grey and the others red, the stronger the more they differ.
std::string WriteComparison(const Gdip::TZVGPBitmap& Actual, const Gdip::TZVGPBitmap& Expected, int Tolerance,
                            const std::string& Name);

} // namespace ZV::Dravik::Testing
