#pragma once
// A bitmap with a canvas of its own, as FMX code draws into one.

#include "platform/fmx/Canvas.h"
#include "platform/gdiplus/ZVGPBitmap.h"

#include <cstdint>
#include <memory>

namespace Fmx {

class TBitmap : public Rtl::TObject {
public:
    // Transparent pixels; negative sizes count as 0.
    explicit TBitmap(int32_t Width = 0, int32_t Height = 0);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int32_t Width() const { return FPixels.Width(); }
    int32_t Height() const { return FPixels.Height(); }
    // New transparent pixels, and a new canvas over them.
    void SetSize(int32_t Width, int32_t Height);
    // Fills every pixel with Color.
    void Clear(TAlphaColor Color);

    TCanvas& Canvas();
    const Gdip::TZVGPBitmap& Pixels() const { return FPixels; }

private:
    Gdip::TZVGPBitmap FPixels;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace Fmx
