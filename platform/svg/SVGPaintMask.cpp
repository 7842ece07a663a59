#include "platform/svg/SVGPaintDetail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Svg::Paint::Detail {

namespace {

// cairo's image backend composites a non-solid source onto a surface one scanline at a time,
// each with its own setup. Rasterising the shape into an alpha mask over its device box and
// compositing the source through that mask in one call gives the same pixels, to within a
// level, far cheaper.

// A mask above this many pixels is not worth its memory; such shapes take the plain path.
constexpr int64_t MaxMaskPixels = int64_t{4096} * 4096;

void Paint(cairo_t* Cr, TCoverage Coverage)
{
    if (Coverage == TCoverage::Fill)
        cairo_fill_preserve(Cr);
    else
        cairo_stroke_preserve(Cr);
}

// The box of what the path covers in device space, before the clip.
void CoveredExtents(cairo_t* Cr, TCoverage Coverage, double& X1, double& Y1, double& X2, double& Y2)
{
    if (Coverage == TCoverage::Fill) {
        // Under the identity the extents come out in device space, without widening under a
        // rotation. The box of the path's points holds its fill and costs no tessellation.
        cairo_save(Cr);
        cairo_identity_matrix(Cr);
        cairo_path_extents(Cr, &X1, &Y1, &X2, &Y2);
        cairo_restore(Cr);
        return;
    }
    // The pen is sized in user space, so the stroke is measured there and its box mapped out.
    double UX1 = 0, UY1 = 0, UX2 = 0, UY2 = 0;
    cairo_stroke_extents(Cr, &UX1, &UY1, &UX2, &UY2);
    bool First = true;
    for (const auto& [X, Y] : {std::pair{UX1, UY1}, {UX2, UY1}, {UX1, UY2}, {UX2, UY2}}) {
        double DX = X, DY = Y;
        cairo_user_to_device(Cr, &DX, &DY);
        X1 = First ? DX : std::min(X1, DX);
        Y1 = First ? DY : std::min(Y1, DY);
        X2 = First ? DX : std::max(X2, DX);
        Y2 = First ? DY : std::max(Y2, DY);
        First = false;
    }
}

bool IsWhole(double V) { return std::isfinite(V) && V == std::floor(V) && std::fabs(V) < INT32_MAX / 2; }

// The one rectangle on whole device pixels that the clip leaves, as cairo holds it on an image
// with nothing else clipping it: the image's bounds. False for any other clip: cairo fills
// the shape through it otherwise than through a mask, and where it cuts the shape only its own
// fill gives its pixels.
bool RectangleClip(cairo_t* Cr, TDeviceBox& Clip)
{
    cairo_save(Cr);
    cairo_identity_matrix(Cr);
    cairo_rectangle_list_t* List = cairo_copy_clip_rectangle_list(Cr);
    cairo_restore(Cr);
    bool One = List->status == CAIRO_STATUS_SUCCESS && List->num_rectangles == 1;
    if (One) {
        const cairo_rectangle_t& R = List->rectangles[0];
        One = IsWhole(R.x) && IsWhole(R.y) && IsWhole(R.width) && IsWhole(R.height);
        Clip = {static_cast<int>(R.x), static_cast<int>(R.y), static_cast<int>(R.x + R.width),
                static_cast<int>(R.y + R.height)};
    }
    cairo_rectangle_list_destroy(List);
    return One;
}

enum class TMaskFit { NothingShows, TooLarge, Fits };

TMaskFit MaskBox(cairo_t* Cr, TCoverage Coverage, const TDeviceBox& Clip, TDeviceBox& Box)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    CoveredExtents(Cr, Coverage, X1, Y1, X2, Y2);
    X1 = std::floor(std::max<double>(X1, Clip.Left));
    Y1 = std::floor(std::max<double>(Y1, Clip.Top));
    X2 = std::ceil(std::min<double>(X2, Clip.Right));
    Y2 = std::ceil(std::min<double>(Y2, Clip.Bottom));
    if (!(X2 > X1 && Y2 > Y1))
        return TMaskFit::NothingShows;
    if (!((X2 - X1) * (Y2 - Y1) <= static_cast<double>(MaxMaskPixels)) || !(std::fabs(X1) < INT32_MAX / 2) ||
        !(std::fabs(Y1) < INT32_MAX / 2))
        return TMaskFit::TooLarge;
    Box = {static_cast<int>(X1), static_cast<int>(Y1), static_cast<int>(X2), static_cast<int>(Y2)};
    return TMaskFit::Fits;
}

void CopyCoverageSettings(cairo_t* From, cairo_t* To)
{
    cairo_set_antialias(To, cairo_get_antialias(From));
    cairo_set_tolerance(To, cairo_get_tolerance(From));
    cairo_set_fill_rule(To, cairo_get_fill_rule(From));
    cairo_set_line_width(To, cairo_get_line_width(From));
    cairo_set_line_cap(To, cairo_get_line_cap(From));
    cairo_set_line_join(To, cairo_get_line_join(From));
    cairo_set_miter_limit(To, cairo_get_miter_limit(From));
    const int DashCount = cairo_get_dash_count(From);
    if (DashCount > 0) {
        std::vector<double> Dashes(static_cast<size_t>(DashCount));
        double Offset = 0;
        cairo_get_dash(From, Dashes.data(), &Offset);
        cairo_set_dash(To, Dashes.data(), DashCount, Offset);
    }
}

// The coverage of Cr's current path, rasterised as Cr would, over Box; null when it cannot be made.
cairo_surface_t* RasteriseCoverage(cairo_t* Cr, TCoverage Coverage, const TDeviceBox& Box)
{
    cairo_surface_t* Mask = cairo_image_surface_create(CAIRO_FORMAT_A8, Box.Width(), Box.Height());
    if (cairo_surface_status(Mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Mask);
        return nullptr;
    }
    // The mask's device space is Cr's, so the path moves across in device coordinates, exactly.
    cairo_surface_set_device_offset(Mask, -Box.Left, -Box.Top);
    cairo_t* M = cairo_create(Mask);
    CopyCoverageSettings(Cr, M);
    cairo_matrix_t UserToDevice;
    cairo_get_matrix(Cr, &UserToDevice);
    cairo_save(Cr);
    cairo_identity_matrix(Cr);
    cairo_path_t* Path = cairo_copy_path(Cr);
    cairo_restore(Cr);
    cairo_append_path(M, Path);
    cairo_path_destroy(Path);
    // The pen and the dashes are measured in user space.
    cairo_set_matrix(M, &UserToDevice);
    Paint(M, Coverage);
    const bool Made = cairo_status(M) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(M);
    if (!Made) {
        cairo_surface_destroy(Mask);
        return nullptr;
    }
    return Mask;
}

// Composites Cr's source through Mask, which lies in device space. The source stays where it
// is: cairo holds it in the user space in which it was set.
void CompositeThrough(cairo_t* Cr, cairo_surface_t* Mask)
{
    cairo_save(Cr);
    cairo_identity_matrix(Cr);
    cairo_mask_surface(Cr, Mask, 0, 0);
    cairo_restore(Cr);
}

} // namespace

void PaintCurrentPath(cairo_t* Cr, TCoverage Coverage)
{
    // A solid source already fills whole spans at once; other operators may reach past the
    // shape; where a colour changes at once, a pixel on the edge may come out either way.
    cairo_pattern_t* Source = cairo_get_source(Cr);
    if (cairo_pattern_get_type(Source) == CAIRO_PATTERN_TYPE_SOLID || cairo_get_operator(Cr) != CAIRO_OPERATOR_OVER ||
        ChangesAtOnce(Source)) {
        Paint(Cr, Coverage);
        return;
    }
    TDeviceBox Clip;
    if (!RectangleClip(Cr, Clip)) {
        Paint(Cr, Coverage);
        return;
    }
    TDeviceBox Box;
    const TMaskFit Fit = MaskBox(Cr, Coverage, Clip, Box);
    if (Fit == TMaskFit::NothingShows)
        return;
    cairo_surface_t* Mask = Fit == TMaskFit::Fits ? RasteriseCoverage(Cr, Coverage, Box) : nullptr;
    if (!Mask) {
        Paint(Cr, Coverage);
        return;
    }
    if (!PaintLinearGradientThroughMask(Cr, Mask, Box, Clip))
        CompositeThrough(Cr, Mask);
    cairo_surface_destroy(Mask);
}

} // namespace Svg::Paint::Detail
