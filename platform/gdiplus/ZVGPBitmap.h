#pragma once
// A 32-bit ARGB bitmap over a cairo image surface (premultiplied in memory).

#include "platform/gdiplus/ZVGPColor.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Gdip {

class TZVGPBitmap : public Rtl::TObject {
public:
    // Cairo keeps image coordinates in 16 bits; a larger side raises EArgumentOutOfRange.
    static constexpr int32_t MaxSide = 32767;

    TZVGPBitmap(int32_t Width = 0, int32_t Height = 0);
    ~TZVGPBitmap() override;
    TZVGPBitmap(const TZVGPBitmap&) = delete;
    TZVGPBitmap& operator=(const TZVGPBitmap&) = delete;

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    // Resizes the pixels (contents become transparent); the object stays the same.
    // Negative sizes count as 0.
    void SetSize(int32_t Width, int32_t Height);

    // Unpremultiplied colour of a pixel; 0 outside the bitmap.
    TZVGPColor Pixel(int32_t X, int32_t Y) const;
    void SetPixel(int32_t X, int32_t Y, TZVGPColor Color);

    // Raises Rtl::Exception when the file cannot be written.
    void SaveToPNG(const std::string& FileName) const;
    // Raises Rtl::Exception when the file cannot be read as PNG.
    static TZVGPBitmap* LoadFromPNG(const std::string& FileName);

    // The image surface; null while the size is 0 by 0.
    cairo_surface_t* Surface() const { return FSurface; }

private:
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    cairo_surface_t* FSurface = nullptr;
};

} // namespace Gdip
