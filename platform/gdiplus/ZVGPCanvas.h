#pragma once
// A drawing surface over a cairo context: world transform, image interpolation, images with
// opacity and clearing. It never owns what it draws on.

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/graphics/Geometry.h"

typedef struct _cairo cairo_t;

namespace Gdip {

// How images are filtered when drawn scaled: the high-quality bicubic mode with a bicubic
// filter, nearest neighbour without any, every other mode bilinearly.
enum class TInterpolationMode : int32_t {
    Default,
    LowQuality,
    HighQuality,
    Bilinear,
    Bicubic,
    NearestNeighbor,
    HighQualityBilinear,
    HighQualityBicubic
};

class TZVGPCanvas : public Rtl::TObject {
public:
    // Draws through Context, whose state it saves now and restores when freed.
    explicit TZVGPCanvas(cairo_t* Context);
    // Draws into Bitmap (which must outlive the canvas); a later SetSize gives the bitmap new
    // pixels, which only a new canvas reaches.
    explicit TZVGPCanvas(TZVGPBitmap& Bitmap);
    ~TZVGPCanvas() override;
    TZVGPCanvas(const TZVGPCanvas&) = delete;
    TZVGPCanvas& operator=(const TZVGPCanvas&) = delete;

    // Replaces the world transform that everything drawn afterwards passes through.
    void SetMatrix(const Gfx::TMatrix& M);
    Gfx::TMatrix Matrix() const { return FMatrix; }
    void SetInterpolationMode(TInterpolationMode Mode);
    TInterpolationMode InterpolationMode() const { return FInterpolationMode; }

    // Draws all of Image scaled into Dest (world coordinates) with Opacity 0..1.
    void DrawImage(const TZVGPBitmap& Image, const Gfx::TRectF& Dest, float Opacity = 1);
    // Fills the whole target with Color, replacing what was there (world transform ignored).
    void Clear(TZVGPColor Color);

    // The context to draw on, with the world transform applied. A transform that cannot be
    // inverted clips everything away until the next SetMatrix.
    cairo_t* Context() const { return FContext; }

private:
    // The six coefficients of a cairo matrix (xx, yx, xy, yy, x0, y0).
    struct TDeviceMatrix {
        double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
    };
    void HideEverything();
    void ShowAgain();

    cairo_t* FContext = nullptr;
    bool FOwnsContext = false;
    Gfx::TMatrix FMatrix;
    TInterpolationMode FInterpolationMode = TInterpolationMode::Default;
    // The context's own matrix when the canvas was made; the world transform goes on top of it.
    TDeviceMatrix FBaseMatrix;
    bool FHidden = false;
};

} // namespace Gdip
