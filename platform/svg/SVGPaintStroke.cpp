#include "platform/svg/SVGPaintDetail.h"

#include <cmath>
#include <vector>

namespace Svg::Paint::Detail {

namespace {

cairo_line_cap_t ToCairo(TLineCap Cap)
{
    switch (Cap) {
    case TLineCap::Round:
        return CAIRO_LINE_CAP_ROUND;
    case TLineCap::Square:
        return CAIRO_LINE_CAP_SQUARE;
    case TLineCap::Butt:
        break;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t ToCairo(TLineJoin Join)
{
    switch (Join) {
    case TLineJoin::Round:
        return CAIRO_LINE_JOIN_ROUND;
    case TLineJoin::Bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    case TLineJoin::Miter:
        break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

// The dash lengths cairo is given: an odd list is walked twice; an empty result draws solid.
std::vector<double> DashLengths(const std::vector<float>& DashArray)
{
    std::vector<double> Lengths;
    double Total = 0;
    for (const float Length : DashArray) {
        if (!std::isfinite(Length) || Length < 0) {
            return {};
        }
        Lengths.push_back(Length);
        Total += Length;
    }
    if (!(Total > 0) || !std::isfinite(Total)) {
        return {};
    }
    if (Lengths.size() % 2 != 0) {
        Lengths.insert(Lengths.end(), Lengths.begin(), Lengths.end());
    }
    return Lengths;
}

// At least the length of the current path in user units: a curve counts its control polygon.
double CurrentPathLength(cairo_t* Cr)
{
    cairo_path_t* Path = cairo_copy_path(Cr);
    double Length = 0;
    double X = 0, Y = 0, StartX = 0, StartY = 0;
    for (int I = 0; Path->status == CAIRO_STATUS_SUCCESS && I < Path->num_data; I += Path->data[I].header.length) {
        const cairo_path_data_t* Data = &Path->data[I];
        switch (Data->header.type) {
        case CAIRO_PATH_MOVE_TO:
            X = StartX = Data[1].point.x;
            Y = StartY = Data[1].point.y;
            break;
        case CAIRO_PATH_LINE_TO:
        case CAIRO_PATH_CURVE_TO:
            for (int P = 1; P < Data->header.length; ++P) {
                Length += std::hypot(Data[P].point.x - X, Data[P].point.y - Y);
                X = Data[P].point.x;
                Y = Data[P].point.y;
            }
            break;
        case CAIRO_PATH_CLOSE_PATH:
            Length += std::hypot(StartX - X, StartY - Y);
            X = StartX;
            Y = StartY;
            break;
        }
    }
    cairo_path_destroy(Path);
    return Length;
}

// Dashes beyond this many along one path cost time without showing: they are far finer than
// any pixel the path covers, so the stroke draws solid instead.
constexpr double MaxDashesPerPath = 100000;

void ApplyDashes(cairo_t* Cr, const TStroke& Stroke)
{
    const std::vector<double> Lengths = DashLengths(Stroke.DashArray);
    double Period = 0;
    for (const double Length : Lengths) {
        Period += Length;
    }
    if (Lengths.empty() || !(CurrentPathLength(Cr) / Period * static_cast<double>(Lengths.size()) <= MaxDashesPerPath)) {
        cairo_set_dash(Cr, nullptr, 0, 0);
        return;
    }
    // A negative offset starts that far before the path, which is the same point of the
    // pattern as its positive remainder.
    double Offset = std::isfinite(Stroke.DashOffset) ? std::fmod(Stroke.DashOffset, Period) : 0;
    if (Offset < 0) {
        Offset += Period;
    }
    cairo_set_dash(Cr, Lengths.data(), static_cast<int>(Lengths.size()), Offset);
}

} // namespace

bool ApplyStroke(cairo_t* Cr, const TStroke& Stroke)
{
    if (!std::isfinite(Stroke.Width) || !(Stroke.Width > 0)) {
        return false;
    }
    cairo_set_line_width(Cr, Stroke.Width);
    cairo_set_line_cap(Cr, ToCairo(Stroke.Cap));
    cairo_set_line_join(Cr, ToCairo(Stroke.Join));
    const double Limit = std::isfinite(Stroke.MiterLimit) ? Stroke.MiterLimit : 4.0;
    cairo_set_miter_limit(Cr, Limit < 1 ? 1.0 : Limit);
    ApplyDashes(Cr, Stroke);
    return true;
}

} // namespace Svg::Paint::Detail
