#include "platform/svg/SVGPaintDetail.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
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

// Where the paint shows, in device space: the current path's box within the clip.
struct TPaintedArea {
    double X = 0, Y = 0;
    // Half the diagonal.
    double Radius = 0;
};

TPaintedArea PaintedArea(cairo_t* Cr)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, ClipX1 = 0, ClipY1 = 0, ClipX2 = 0, ClipY2 = 0;
    cairo_path_extents(Cr, &X1, &Y1, &X2, &Y2);
    cairo_clip_extents(Cr, &ClipX1, &ClipY1, &ClipX2, &ClipY2);
    X1 = std::clamp(X1, ClipX1, ClipX2);
    X2 = std::clamp(X2, ClipX1, ClipX2);
    Y1 = std::clamp(Y1, ClipY1, ClipY2);
    Y2 = std::clamp(Y2, ClipY1, ClipY2);
    double Left = HUGE_VAL, Top = HUGE_VAL, Right = -HUGE_VAL, Bottom = -HUGE_VAL;
    for (double X : {X1, X2}) {
        for (double Y : {Y1, Y2}) {
            double DX = X, DY = Y;
            cairo_user_to_device(Cr, &DX, &DY);
            Left = std::min(Left, DX);
            Right = std::max(Right, DX);
            Top = std::min(Top, DY);
            Bottom = std::max(Bottom, DY);
        }
    }
    return {(Left + Right) / 2, (Top + Bottom) / 2, std::hypot(Right - Left, Bottom - Top) / 2};
}

// The rasteriser holds the gradient's place in 16.16 fixed point after fitting the
// gradient's own points into that range; pattern coordinates where the paint shows that lie
// far beyond those points (a gradientTransform of translate(1e9)) overflow it, and the
// failure is the surface's for good.
constexpr double MaxPatternOffset = 4096;

bool IsFarFromTheArea(const TGradient& Gradient, double PatternX, double PatternY)
{
    const double Offset = std::max(std::fabs(PatternX), std::fabs(PatternY));
    double Extent = 0;
    for (double V : {Gradient.X1, Gradient.Y1, Gradient.X2, Gradient.Y2, Gradient.Cx, Gradient.Cy, Gradient.R,
                     Gradient.Fx, Gradient.Fy, Gradient.Fr}) {
        Extent = std::max(Extent, std::fabs(V));
    }
    return Offset > std::max(MaxPatternOffset, Extent);
}

// An offset along the gradient as its spread method maps it into 0..1.
double SpreadOffset(double T, TSpreadMethod Spread)
{
    switch (Spread) {
    case TSpreadMethod::Repeat:
        return T - std::floor(T);
    case TSpreadMethod::Reflect: {
        const double M = T - 2 * std::floor(T / 2);
        return M <= 1 ? M : 2 - M;
    }
    case TSpreadMethod::Pad:
        break;
    }
    return UnitValue(T);
}

TColorStop ColorAt(const std::vector<TColorStop>& Stops, double T)
{
    size_t Next = 0;
    while (Next < Stops.size() && Stops[Next].Offset < T) {
        ++Next;
    }
    if (Next == 0 || Next == Stops.size()) {
        return Next == 0 ? Stops.front() : Stops.back();
    }
    const TColorStop& A = Stops[Next - 1];
    const TColorStop& B = Stops[Next];
    const double F = (T - A.Offset) / (B.Offset - A.Offset);
    const auto Mix = [F](double From, double To) { return From + (To - From) * F; };
    return {T, Mix(A.Red, B.Red), Mix(A.Green, B.Green), Mix(A.Blue, B.Blue), Mix(A.Alpha, B.Alpha)};
}

// The largest t at which the circles from the focal one to the outer one pass through (X, Y),
// in pattern space.
double RadialOffsetAt(const TGradient& Gradient, double X, double Y)
{
    double Fx = 0, Fy = 0;
    FocusInside(Gradient, Fx, Fy);
    const double Fr = std::clamp(double(Gradient.Fr), 0.0, double(Gradient.R));
    const double Cdx = Gradient.Cx - Fx, Cdy = Gradient.Cy - Fy, Dr = Gradient.R - Fr;
    const double Pdx = X - Fx, Pdy = Y - Fy;
    const double A = Cdx * Cdx + Cdy * Cdy - Dr * Dr;
    const double B = Pdx * Cdx + Pdy * Cdy + Fr * Dr;
    const double C = Pdx * Pdx + Pdy * Pdy - Fr * Fr;
    return (B - std::sqrt(std::max(0.0, B * B - A * C))) / A;
}

// A linear gradient far from its pattern origin, rebuilt along its own axis in device pixels
// about the painted area, where the numbers stay small; a ramp that cannot show across the
// area paints the colour it has there.
bool SetFarLinearSource(cairo_t* Cr, const TGradient& Gradient, const std::vector<TColorStop>& Stops,
                        const cairo_matrix_t& DeviceToPattern, const TPaintedArea& Area)
{
    const double Ax = double{Gradient.X2} - Gradient.X1, Ay = double{Gradient.Y2} - Gradient.Y1;
    const double Length2 = Ax * Ax + Ay * Ay;
    double Px = Area.X, Py = Area.Y;
    cairo_matrix_transform_point(&DeviceToPattern, &Px, &Py);
    // t along the gradient at the area's centre, and how fast it changes per device pixel.
    double T = ((Px - Gradient.X1) * Ax + (Py - Gradient.Y1) * Ay) / Length2;
    const double Gx = (DeviceToPattern.xx * Ax + DeviceToPattern.yx * Ay) / Length2;
    const double Gy = (DeviceToPattern.xy * Ax + DeviceToPattern.yy * Ay) / Length2;
    const double Slope = std::hypot(Gx, Gy);
    const double Spread = Slope * Area.Radius;
    constexpr double NoVisibleChange = 1.0 / 1024;
    const bool PadBeyondAnEnd = Gradient.Spread == TSpreadMethod::Pad && (T + Spread <= 0 || T - Spread >= 1);
    if (!std::isfinite(T) || !std::isfinite(Slope) || Spread < NoVisibleChange || PadBeyondAnEnd) {
        return SetSolidSource(Cr, ColorAt(Stops, SpreadOffset(T, Gradient.Spread)));
    }
    if (Gradient.Spread != TSpreadMethod::Pad) {
        const double Period = Gradient.Spread == TSpreadMethod::Repeat ? 1 : 2;
        T -= Period * std::floor(T / Period);
    }
    // Device space turned onto the gradient's axis, centred on the area: u runs along it.
    const double Ux = Gx / Slope, Uy = Gy / Slope;
    cairo_matrix_t DeviceToAxis;
    cairo_matrix_init(&DeviceToAxis, Ux, -Uy, Uy, Ux, -(Ux * Area.X + Uy * Area.Y), Uy * Area.X - Ux * Area.Y);
    cairo_matrix_t UserToAxis;
    cairo_get_matrix(Cr, &UserToAxis);
    cairo_matrix_multiply(&UserToAxis, &UserToAxis, &DeviceToAxis);
    cairo_pattern_t* Pattern = cairo_pattern_create_linear(-T / Slope, 0, (1 - T) / Slope, 0);
    for (const TColorStop& Stop : Stops) {
        cairo_pattern_add_color_stop_rgba(Pattern, Stop.Offset, Stop.Red, Stop.Green, Stop.Blue, Stop.Alpha);
    }
    cairo_pattern_set_extend(Pattern, ToCairo(Gradient.Spread));
    cairo_pattern_set_matrix(Pattern, &UserToAxis);
    cairo_set_source(Cr, Pattern);
    cairo_pattern_destroy(Pattern);
    return true;
}

// A gradient far from where it paints: whether it paints; nothing when it fits the
// rasteriser as it is.
std::optional<bool> SetFarSource(cairo_t* Cr, const TGradient& Gradient, const std::vector<TColorStop>& Stops,
                                 const cairo_matrix_t& UserToPattern)
{
    cairo_matrix_t DeviceToPattern;
    cairo_get_matrix(Cr, &DeviceToPattern);
    if (cairo_matrix_invert(&DeviceToPattern) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    cairo_matrix_multiply(&DeviceToPattern, &DeviceToPattern, &UserToPattern);
    const TPaintedArea Area = PaintedArea(Cr);
    double Px = Area.X, Py = Area.Y;
    cairo_matrix_transform_point(&DeviceToPattern, &Px, &Py);
    if (!IsFarFromTheArea(Gradient, Px, Py)) {
        return std::nullopt;
    }
    if (Gradient.Kind == TGradientKind::Linear) {
        return SetFarLinearSource(Cr, Gradient, Stops, DeviceToPattern, Area);
    }
    // A radial ramp seen from far beyond its circles paints one colour there.
    return SetSolidSource(Cr, ColorAt(Stops, SpreadOffset(RadialOffsetAt(Gradient, Px, Py), Gradient.Spread)));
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
    if (const std::optional<bool> Far = SetFarSource(Cr, Gradient, Stops, UserToPattern)) {
        return *Far;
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
