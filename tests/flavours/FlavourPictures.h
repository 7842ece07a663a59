#pragma once
// The same circular gauge made and painted by each flavour's runtime library, from code
// compiled for that flavour alone.

#include "platform/gdiplus/ZVGPBitmap.h"

#include <cstdint>
#include <memory>

namespace FlavourTest {

// A 300 by 300 gauge at value 7 with a caption and a decoration, at Quality, on a form of its
// size, painted twice (the second paint from the cached layers).
std::unique_ptr<Gdip::TZVGPBitmap> PaintVclGauge(int32_t Quality);
std::unique_ptr<Gdip::TZVGPBitmap> PaintFmxGauge(int32_t Quality);

} // namespace FlavourTest
