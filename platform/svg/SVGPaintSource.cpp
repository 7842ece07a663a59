#include "platform/svg/SVGPaintDetail.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace Svg::Paint::Detail {

namespace {

struct TColorStop {
    double Offset;
    double Red, Green, Blue, Alpha;
};

double UnitValue(double Value) { return std::clamp(Value, 0.0, 1.0); }

TColorStop MakeStop(double Offset, Gdip::TZVGPColor Color, double Opacity)
{
    return {Offset, Gdip::RedOf(Color) / 255.0, Gdip::GreenOf(Color) / 255.0,
            Gdip::BlueOf(Color) / 255.0, Gdip::AlphaOf(Color) / 255.0 * Opacity};
}

// Offsets clamped to 0..1 and never below the one before; opacities folded into alpha.
std::vector<TColorStop> ColorStops(const TGradient& Gradient, double PaintOpacity)
{
    std::vector<TColorStop> Stops;
    double Floor = 0;
    for (const TGradientStop& Stop : Gradient.Stops) {
        const double Offset = std::isfinite(Stop.Offset) ? UnitValue(Stop.Offset) : Floor;
        Floor = std::max(Floor, Offset);
        Stops.push_back(MakeStop(Floor, Stop.Color, UnitOpacity(Stop.Opacity) * PaintOpacity));
    }
    return Stops;
}

bool SetSolidSource(cairo_t* Cr, const TColorStop& Color)
{
    if (!(Color.Alpha > 0)) {
        return false;
    }
    cairo_set_source_rgba(Cr, Color.Red, Color.Green, Color.Blue, Color.Alpha);
    return true;
}

bool AllFinite(std::initializer_list<double> Values)
{
    return std::all_of(Values.begin(), Values.end(), [](double V) { return std::isfinite(V); });
}

bool IsFiniteMatrix(const Gfx::TMatrix& M)
{
    return AllFinite({M.m11, M.m12, M.m21, M.m22, M.m31, M.m32});
}

// The radial focus must lie inside the circle; one on or past the rim moves onto a point
// just inside it, on the line from the centre.
void FocusInside(const TGradient& Gradient, double& Fx, double& Fy)
{
    const double Dx = Gradient.Fx - Gradient.Cx;
    const double Dy = Gradient.Fy - Gradient.Cy;
    const double Distance = std::hypot(Dx, Dy);
    const double Limit = Gradient.R * 0.999;
    Fx = Gradient.Fx;
    Fy = Gradient.Fy;
    if (Distance > Limit) {
        Fx = Gradient.Cx + Dx * Limit / Distance;
        Fy = Gradient.Cy + Dy * Limit / Distance;
    }
}

cairo_pattern_t* CreatePattern(const TGradient& Gradient)
{
    if (Gradient.Kind == TGradientKind::Linear) {
        return cairo_pattern_create_linear(Gradient.X1, Gradient.Y1, Gradient.X2, Gradient.Y2);
    }
    double Fx = 0;
    double Fy = 0;
    FocusInside(Gradient, Fx, Fy);
    return cairo_pattern_create_radial(Fx, Fy, std::clamp(double(Gradient.Fr), 0.0, double(Gradient.R)), Gradient.Cx,
                                       Gradient.Cy, Gradient.R);
}

cairo_extend_t ToCairo(TSpreadMethod Spread)
{
    switch (Spread) {
    case TSpreadMethod::Reflect:
        return CAIRO_EXTEND_REFLECT;
    case TSpreadMethod::Repeat:
        return CAIRO_EXTEND_REPEAT;
    case TSpreadMethod::Pad:
        break;
    }
    return CAIRO_EXTEND_PAD;
}

// The box of the current path's own points in user space. cairo_path_extents measures in
// device space and maps that box back, which widens it under a rotation or a skew.
bool UserPathExtents(cairo_t* Cr, double& X1, double& Y1, double& X2, double& Y2)
{
    cairo_path_t* Path = cairo_copy_path_flat(Cr);
    bool Any = false;
    if (Path->status == CAIRO_STATUS_SUCCESS) {
        for (int I = 0; I < Path->num_data; I += Path->data[I].header.length) {
            const cairo_path_data_t& Header = Path->data[I];
            if (Header.header.type != CAIRO_PATH_MOVE_TO && Header.header.type != CAIRO_PATH_LINE_TO) {
                continue;
            }
            const double X = Path->data[I + 1].point.x, Y = Path->data[I + 1].point.y;
            X1 = Any ? std::min(X1, X) : X;
            Y1 = Any ? std::min(Y1, Y) : Y;
            X2 = Any ? std::max(X2, X) : X;
            Y2 = Any ? std::max(Y2, Y) : Y;
            Any = true;
        }
    }
    cairo_path_destroy(Path);
    return Any;
}

// The bounding box an objectBoundingBox gradient spans, as a mapping of the unit square; false
// when the current path's box has no width or no height.
bool BoundingBoxMatrix(cairo_t* Cr, cairo_matrix_t& Box)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    if (!UserPathExtents(Cr, X1, Y1, X2, Y2) || !(X2 - X1 > 0) || !(Y2 - Y1 > 0)) {
        return false;
    }
    cairo_matrix_init(&Box, X2 - X1, 0, 0, Y2 - Y1, X1, Y1);
    return true;
}

// Gradient space to user space: gradientTransform first, then Box (the bounding-box mapping,
// or none for user space). False when the matrix cannot be inverted.
bool PatternMatrix(const TGradient& Gradient, const cairo_matrix_t* Box, cairo_matrix_t& UserToPattern)
{
    cairo_matrix_t ToUser = ToCairoMatrix(Gradient.Transform);
    if (Box != nullptr) {
        cairo_matrix_multiply(&ToUser, &ToUser, Box);
    }
    UserToPattern = ToUser;
    return cairo_matrix_invert(&UserToPattern) == CAIRO_STATUS_SUCCESS;
}

// The rasteriser holds the device-to-gradient matrix in 16.16 fixed point; a gradient that
// shrinks to a tiny fraction of a pixel overflows it and fails the whole context, which
// then drops everything drawn after it. Such a ramp cannot show anyway.
constexpr double MaxDeviceToGradientScale = 16384;

bool IsFinerThanTheDevice(cairo_t* Cr, const cairo_matrix_t& UserToPattern)
{
    cairo_matrix_t DeviceToPattern;
    cairo_get_matrix(Cr, &DeviceToPattern);
    if (cairo_matrix_invert(&DeviceToPattern) != CAIRO_STATUS_SUCCESS) {
        return true;
    }
    cairo_matrix_multiply(&DeviceToPattern, &DeviceToPattern, &UserToPattern);
    const double Scales[] = {DeviceToPattern.xx, DeviceToPattern.yx, DeviceToPattern.xy, DeviceToPattern.yy};
    return std::any_of(std::begin(Scales), std::end(Scales),
                       [](double V) { return !(std::fabs(V) < MaxDeviceToGradientScale); });
}

bool IsDegenerate(cairo_t* Cr, const TGradient& Gradient, const cairo_matrix_t& UserToPattern)
{
    if (IsFinerThanTheDevice(Cr, UserToPattern)) {
        return true;
    }
    if (Gradient.Kind == TGradientKind::Linear) {
        return Gradient.X1 == Gradient.X2 && Gradient.Y1 == Gradient.Y2;
    }
    return Gradient.R == 0;
}

bool SetGradientSource(cairo_t* Cr, const TPaint& Paint, double Opacity)
{
    const TGradient& Gradient = Paint.Gradient;
    cairo_matrix_t Box;
    const bool OnBox = Gradient.Units == TGradientUnits::ObjectBoundingBox;
    if (OnBox && !BoundingBoxMatrix(Cr, Box)) {
        return Paint.Fallback && SetSolidSource(Cr, MakeStop(0, Paint.Color, Opacity));
    }
    const std::vector<TColorStop> Stops = ColorStops(Gradient, Opacity);
    const bool GeometryOk =
        AllFinite({Gradient.X1, Gradient.Y1, Gradient.X2, Gradient.Y2, Gradient.Cx, Gradient.Cy,
                   Gradient.R, Gradient.Fx, Gradient.Fy, Gradient.Fr}) &&
        IsFiniteMatrix(Gradient.Transform) && !(Gradient.R < 0);
    cairo_matrix_t UserToPattern;
    if (Stops.empty() || !GeometryOk || !PatternMatrix(Gradient, OnBox ? &Box : nullptr, UserToPattern)) {
        return false;
    }
    // A gradient with nowhere to run shows its last colour.
    if (Stops.size() == 1 || IsDegenerate(Cr, Gradient, UserToPattern)) {
        return SetSolidSource(Cr, Stops.back());
    }
    cairo_pattern_t* Pattern = CreatePattern(Gradient);
    for (const TColorStop& Stop : Stops) {
        cairo_pattern_add_color_stop_rgba(Pattern, Stop.Offset, Stop.Red, Stop.Green, Stop.Blue,
                                          Stop.Alpha);
    }
    cairo_pattern_set_extend(Pattern, ToCairo(Gradient.Spread));
    cairo_pattern_set_matrix(Pattern, &UserToPattern);
    cairo_set_source(Cr, Pattern);
    cairo_pattern_destroy(Pattern);
    return true;
}

} // namespace

double UnitOpacity(float Opacity)
{
    return std::isnan(Opacity) ? 1.0 : UnitValue(Opacity);
}

bool SetPaintSource(cairo_t* Cr, const TPaint& Paint)
{
    const double Opacity = UnitOpacity(Paint.Opacity);
    switch (Paint.Kind) {
    case TPaintKind::Solid:
        return SetSolidSource(Cr, MakeStop(0, Paint.Color, Opacity));
    case TPaintKind::Gradient:
        return SetGradientSource(Cr, Paint, Opacity);
    case TPaintKind::None:
        break;
    }
    return false;
}

} // namespace Svg::Paint::Detail
