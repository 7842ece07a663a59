#include "platform/gdiplus/ZVGPCanvas.h"

#include "platform/rtl/Exceptions.h"

#include <cairo.h>

#include <cmath>

namespace Gdip {

namespace {

cairo_matrix_t ToCairo(const Gfx::TMatrix& M)
{
    cairo_matrix_t Result;
    cairo_matrix_init(&Result, M.m11, M.m12, M.m21, M.m22, M.m31, M.m32);
    return Result;
}

// Cairo puts a context into a lasting error state when it is handed a matrix it cannot invert,
// and it lets non-finite offsets through; both are kept away from it.
bool IsUsable(const cairo_matrix_t& M)
{
    for (double C : {M.xx, M.yx, M.xy, M.yy, M.x0, M.y0})
        if (!std::isfinite(C))
            return false;
    const double Determinant = M.xx * M.yy - M.yx * M.xy;
    return std::isfinite(Determinant) && Determinant != 0;
}

bool IsFinite(const Gfx::TRectF& R)
{
    return std::isfinite(R.Left) && std::isfinite(R.Top) && std::isfinite(R.Right) && std::isfinite(R.Bottom);
}

// Unit scale without turning, and a shift within a hundredth of a pixel of whole pixels.
bool IsPixelForPixel(const cairo_matrix_t& M)
{
    constexpr double Epsilon = 1e-2;
    auto Whole = [](double V) { return std::abs(V - std::round(V)) < Epsilon; };
    return std::abs(M.xx - 1) < 1e-6 && std::abs(M.yy - 1) < 1e-6 && M.xy == 0 && M.yx == 0 && Whole(M.x0) &&
           Whole(M.y0);
}

cairo_filter_t FilterFor(TInterpolationMode InterpolationMode)
{
    switch (InterpolationMode) {
    case TInterpolationMode::HighQualityBicubic:
        return CAIRO_FILTER_BEST;
    case TInterpolationMode::NearestNeighbor:
        return CAIRO_FILTER_NEAREST;
    default:
        return CAIRO_FILTER_GOOD;
    }
}

} // namespace

TZVGPCanvas::TZVGPCanvas(cairo_t* Context) : FContext(Context)
{
    if (!Context)
        throw Rtl::Exception("a canvas needs a cairo context to draw through");
    cairo_save(FContext);
    cairo_matrix_t Base;
    cairo_get_matrix(FContext, &Base);
    FBaseMatrix = {Base.xx, Base.yx, Base.xy, Base.yy, Base.x0, Base.y0};
}

TZVGPCanvas::TZVGPCanvas(TZVGPBitmap& Bitmap) : FOwnsContext(true)
{
    // An empty bitmap gets a context over an empty surface, so that drawing into it does nothing.
    cairo_surface_t* Empty = Bitmap.Surface() ? nullptr : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    FContext = cairo_create(Empty ? Empty : Bitmap.Surface());
    if (Empty)
        cairo_surface_destroy(Empty);
}

TZVGPCanvas::~TZVGPCanvas()
{
    ShowAgain();
    if (FOwnsContext)
        cairo_destroy(FContext);
    else
        cairo_restore(FContext);
}

void TZVGPCanvas::SetMatrix(const Gfx::TMatrix& M)
{
    FMatrix = M;
    ShowAgain();
    cairo_matrix_t Base;
    cairo_matrix_init(&Base, FBaseMatrix.xx, FBaseMatrix.yx, FBaseMatrix.xy, FBaseMatrix.yy, FBaseMatrix.x0,
                      FBaseMatrix.y0);
    const cairo_matrix_t World = ToCairo(M);
    cairo_matrix_t Combined;
    cairo_matrix_multiply(&Combined, &World, &Base);
    if (IsUsable(Combined)) {
        cairo_set_matrix(FContext, &Combined);
        return;
    }
    // A singular transform flattens everything onto a line: nothing is visible.
    cairo_set_matrix(FContext, &Base);
    HideEverything();
}

void TZVGPCanvas::SetInterpolationMode(TInterpolationMode Mode)
{
    FInterpolationMode = Mode;
}

void TZVGPCanvas::DrawImage(const TZVGPBitmap& Image, const Gfx::TRectF& Dest, float Opacity)
{
    if (!Image.Surface() || !(Opacity > 0) || !IsFinite(Dest) || Dest.IsEmpty())
        return;
    const double Alpha = Opacity < 1 ? Opacity : 1.0;
    cairo_matrix_t Placement;
    cairo_matrix_init(&Placement, (double(Dest.Right) - Dest.Left) / Image.Width(), 0, 0,
                      (double(Dest.Bottom) - Dest.Top) / Image.Height(), Dest.Left, Dest.Top);
    cairo_matrix_t World;
    cairo_get_matrix(FContext, &World);
    cairo_matrix_t Combined;
    cairo_matrix_multiply(&Combined, &Placement, &World);
    if (!IsUsable(Combined))
        return;

    // An image drawn at its own size onto whole pixels needs no filtering: a plain copy is many
    // times faster, and the cached layers of every repaint are drawn that way.
    const bool PixelForPixel = IsPixelForPixel(Combined);
    if (PixelForPixel) {
        Combined.x0 = std::round(Combined.x0);
        Combined.y0 = std::round(Combined.y0);
    }

    cairo_save(FContext);
    cairo_set_matrix(FContext, &Combined);
    cairo_set_source_surface(FContext, Image.Surface(), 0, 0);
    cairo_pattern_t* Source = cairo_get_source(FContext);
    cairo_pattern_set_filter(Source, PixelForPixel ? CAIRO_FILTER_NEAREST : FilterFor(FInterpolationMode));
    // Padding keeps the filter from fading the edges; the clip keeps the image inside Dest.
    cairo_pattern_set_extend(Source, PixelForPixel ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD);
    cairo_new_path(FContext);
    cairo_rectangle(FContext, 0, 0, Image.Width(), Image.Height());
    cairo_clip(FContext);
    cairo_paint_with_alpha(FContext, Alpha);
    cairo_restore(FContext);
}

void TZVGPCanvas::Clear(TZVGPColor Color)
{
    const bool WasHidden = FHidden;
    ShowAgain();
    cairo_save(FContext);
    cairo_set_operator(FContext, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(FContext, RedOf(Color) / 255.0, GreenOf(Color) / 255.0, BlueOf(Color) / 255.0,
                          AlphaOf(Color) / 255.0);
    cairo_paint(FContext);
    cairo_restore(FContext);
    if (WasHidden)
        HideEverything();
}

void TZVGPCanvas::HideEverything()
{
    cairo_save(FContext);
    cairo_new_path(FContext);
    cairo_rectangle(FContext, 0, 0, 0, 0);
    cairo_clip(FContext);
    FHidden = true;
}

void TZVGPCanvas::ShowAgain()
{
    if (!FHidden)
        return;
    cairo_restore(FContext);
    FHidden = false;
}

} // namespace Gdip
