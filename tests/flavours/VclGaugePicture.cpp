/*
 * Hands Quality to PaintGauge, compiled here against the VCL flavour's names.
 */
#include "FlavourPictures.h"
#include "GaugePicture.h"

std::unique_ptr<Gdip::TZVGPBitmap> FlavourTest::PaintVclGauge(int32_t Quality) { return PaintGauge(Quality); }
