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

void ApplyDashes(cairo_t* Cr, const TStroke& Stroke)
{
    const std::vector<double> Lengths = DashLengths(Stroke.DashArray);
    if (Lengths.empty()) {
        cairo_set_dash(Cr, nullptr, 0, 0);
        return;
    }
    double Period = 0;
    for (const double Length : Lengths) {
        Period += Length;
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
