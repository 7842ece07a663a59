/*
 * Computes how a drawing's box is scaled and moved into a target rectangle, and what size a
 * drawing takes in a target. Parse or SetAlign chooses the alignment, which FitMatrix then turns
 * into a scale and a translation. ScaleSize works on plain sizes and uses none of that state.
 */
#include "platform/svg/SVGViewport.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Svg {

namespace {

// False for NaN and infinity as well as for zero and negative sizes, so the divisions guarded by
// it never divide by zero.
bool Usable(double V) { return std::isfinite(V) && V > 0; }

} // namespace

void TSVGPreserveAspectRatio::SetAlign(TSVGAlign Value)
{
    const auto Ordinal = static_cast<int32_t>(Value);
    if (Ordinal < 0 || Ordinal > static_cast<int32_t>(TSVGAlign::XMaxYMax))
        throw Rtl::EArgumentOutOfRange("Align " + std::to_string(Ordinal) + " is out of range");
    FAlign = Value;
}

bool TSVGPreserveAspectRatio::Parse(std::string_view Text)
{
    // The index found here is cast straight to TSVGAlign, so the order must match the enumeration.
    static constexpr std::string_view Names[] = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                                 "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
    std::string_view T = TrimSpaces(Text);
    const size_t Space = T.find(' ');
    const std::string_view AlignWord = T.substr(0, Space);
    const std::string_view Rest = Space == std::string_view::npos ? std::string_view() : TrimSpaces(T.substr(Space));
    const auto Found = std::find(std::begin(Names), std::end(Names), AlignWord);
    if (Found == std::end(Names) || (!Rest.empty() && Rest != "meet" && Rest != "slice"))
        return false;
    FAlign = static_cast<TSVGAlign>(Found - std::begin(Names));
    FSlice = Rest == "slice";
    return true;
}

Gfx::TMatrix TSVGPreserveAspectRatio::FitMatrix(const Gfx::TRectF& Box, const Gfx::TRectF& Target) const
{
    const double BW = Box.Width(), BH = Box.Height();
    if (!Usable(BW) || !Usable(BH))
        return Gfx::CreateTranslateZVMatrix(Target.Left - Box.Left, Target.Top - Box.Top);
    double SX = Target.Width() / BW, SY = Target.Height() / BH;
    double TX = Target.Left, TY = Target.Top;
    if (FAlign != TSVGAlign::None) {
        SX = SY = FSlice ? std::max(SX, SY) : std::min(SX, SY);
        // XMidYMid gives position 4, thus column 1 and row 1. With meet, a 100 by 50 box in a 200
        // by 200 target is scaled by min(2, 4) = 2 and moved down by (200 - 100) * 1 / 2 = 50.
        const int Position = static_cast<int>(FAlign) - static_cast<int>(TSVGAlign::XMinYMin);
        const int Column = Position % 3, Row = Position / 3;
        TX += (Target.Width() - BW * SX) * Column / 2;
        TY += (Target.Height() - BH * SY) * Row / 2;
    }
    Gfx::TMatrix M;
    M.m11 = static_cast<float>(SX);
    M.m22 = static_cast<float>(SY);
    // The scale also moves the box's own origin, so its scaled position is subtracted to make the
    // box's corner land on TX and TY.
    M.m31 = static_cast<float>(TX - Box.Left * SX);
    M.m32 = static_cast<float>(TY - Box.Top * SY);
    return M;
}

TSVGSize ScaleSize(float TargetWidth, float TargetHeight, float DrawingWidth, float DrawingHeight, TSVGScaleMode Mode,
                   float Factor)
{
    const double TW = TargetWidth, TH = TargetHeight, DW = DrawingWidth, DH = DrawingHeight;
    if (!Usable(DW) || !Usable(DH) || !std::isfinite(Factor) || Factor <= 0)
        return {};
    double W = DW, H = DH;
    if (Mode == TSVGScaleMode::Fit || Mode == TSVGScaleMode::Stretch) {
        if (!Usable(TW) || !Usable(TH))
            return {};
        if (Mode == TSVGScaleMode::Stretch) {
            W = TW;
            H = TH;
        } else {
            const double Scale = std::min(TW / DW, TH / DH);
            W = DW * Scale;
            H = DH * Scale;
        }
    }
    return {ClampCoordinate(W * Factor), ClampCoordinate(H * Factor)};
}

} // namespace Svg
