#include "platform/graphics/ZVPathFormat.h"

#include "platform/graphics/ZVPathParser.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Gfx {

namespace {

void AppendPoint(std::string& Text, const TPointF& P)
{
    Text += FormatPathNumber(P.X);
    Text += ',';
    Text += FormatPathNumber(P.Y);
}

} // namespace

std::string FormatPathNumber(float Value)
{
    if (Value == 0)
        return "0"; // also for -0, which transforms produce
    std::array<char, 64> Buffer{};
    // Plain decimals where they stay short; exponents only for extreme magnitudes.
    const float Magnitude = std::fabs(Value);
    const bool Plain = Magnitude >= 1e-4f && Magnitude < 1e9f;
    const auto Result =
        Plain ? std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value,
                              std::chars_format::fixed)
              : std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value);
    // The parser reads a double and rounds it to a single; for a rare few singles (7.038531e-26)
    // the double nearest their shortest digits rounds to the neighbour, so these are written
    // with the digits of the double that is exactly the single.
    double Read = 0;
    std::from_chars(Buffer.data(), Result.ptr, Read);
    if (PathSingle(Read) == Value)
        return std::string(Buffer.data(), Result.ptr);
    const auto Exact = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), double{Value});
    return std::string(Buffer.data(), Exact.ptr);
}

std::string FormatPathData(const std::vector<TPathPoint>& Points)
{
    std::string Text;
    for (size_t I = 0; I < Points.size(); ++I) {
        if (!Text.empty())
            Text += ' ';
        const TPathPoint& P = Points[I];
        switch (P.Kind) {
        case TPathPointKind::MoveTo:
            Text += 'M';
            AppendPoint(Text, P.Point);
            break;
        case TPathPointKind::LineTo:
            Text += 'L';
            AppendPoint(Text, P.Point);
            break;
        case TPathPointKind::CurveTo:
            // The list holds curves as three consecutive points.
            Text += 'C';
            AppendPoint(Text, P.Point);
            for (int K = 0; K < 2 && I + 1 < Points.size(); ++K) {
                Text += ' ';
                AppendPoint(Text, Points[++I].Point);
            }
            break;
        case TPathPointKind::Close:
            Text += 'Z';
            break;
        }
    }
    return Text;
}

} // namespace Gfx
