/*
 * Hands Quality to PaintGauge, compiled here against the FMX flavour's names.
 */
#include "FlavourPictures.h"
#include "GaugePicture.h"

std::unique_ptr<Gdip::TZVGPBitmap> FlavourTest::PaintFmxGauge(int32_t Quality) { return PaintGauge(Quality); }
