/*
 * Pairs a pixel buffer with a canvas that is made at first use and kept until the size changes.
 */
#include "platform/fmx/Bitmap.h"

namespace Fmx {

TBitmap::TBitmap(int32_t Width, int32_t Height) : FPixels(Width, Height) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int32_t Width, int32_t Height)
{
    // The canvas refers to the old pixels, so it goes before they are replaced.
    FCanvas.reset();
    FPixels.SetSize(Width, Height);
}

void TBitmap::Clear(TAlphaColor Color) { Canvas().Clear(Color); }

TCanvas& TBitmap::Canvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(FPixels);
    return *FCanvas;
}

} // namespace Fmx
