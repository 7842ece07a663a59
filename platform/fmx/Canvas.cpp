/*
 * Counts nested scenes and draws parts of bitmaps. The count is purely a guard: DrawBitmap raises
 * unless a scene is open, and EndScene raises when none is left to close.
 */
#include "platform/fmx/Canvas.h"

#include "platform/fmx/Bitmap.h"
#include "platform/rtl/Exceptions.h"

#include <cairo.h>

#include <algorithm>
#include <string>

namespace Fmx {

bool TCanvas::BeginScene()
{
    ++FScenes;
    return true;
}

void TCanvas::EndScene()
{
    if (FScenes == 0)
        throw Rtl::Exception("EndScene without an open scene");
    --FScenes;
}

void TCanvas::RequireScene(const char* What) const
{
    if (FScenes == 0)
        throw Rtl::Exception(std::string(What) + " outside a scene of the canvas");
}

void TCanvas::DrawBitmap(const TBitmap& Bitmap, const Gfx::TRectF& Source, const Gfx::TRectF& Dest, float Opacity,
                         bool HighSpeed)
{
    RequireScene("DrawBitmap");
    // Turns an empty source away before its width and height serve as divisors.
    if (Bitmap.Width() == 0 || Bitmap.Height() == 0 || Source.Width() <= 0 || Source.Height() <= 0)
        return;
    SetInterpolationMode(HighSpeed ? Gdip::TInterpolationMode::NearestNeighbor
                                   : Gdip::TInterpolationMode::HighQualityBicubic);
    // The source part is scaled so that it, not the whole bitmap, fills the destination.
    const float ScaleX = Dest.Width() / Source.Width();
    const float ScaleY = Dest.Height() / Source.Height();
    // Source 10 .. 30 of a bitmap 100 wide, drawn into 0 .. 40, gives a scale of 2 and puts the
    // whole bitmap at -20 .. 180; the clip below then leaves just the wanted part.
    const Gfx::TRectF Whole{Dest.Left - Source.Left * ScaleX, Dest.Top - Source.Top * ScaleY,
                            Dest.Left + (Bitmap.Width() - Source.Left) * ScaleX,
                            Dest.Top + (Bitmap.Height() - Source.Top) * ScaleY};
    cairo_t* Context = this->Context();
    cairo_save(Context);
    cairo_rectangle(Context, Dest.Left, Dest.Top, Dest.Width(), Dest.Height());
    cairo_clip(Context);
    DrawImage(Bitmap.Pixels(), Whole, std::clamp(Opacity, 0.0f, 1.0f));
    cairo_restore(Context);
}

} // namespace Fmx
