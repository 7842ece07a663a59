#include "platform/svg/SVGPaintDetail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace Svg::Paint::Detail {

namespace {

// pixman evaluates a linear gradient that runs neither along nor across the rows pixel by
// pixel through an indirect call, over every pixel of the mask's box, covered or not; a turned
// hand covers a tenth of its box. Here only the covered run of each row is visited, four pixels
// a step, and each pixel gets the colour and the compositing arithmetic of cairo's own drawing.

// Gradient positions and stop offsets in 16.16 fixed point, as the rasteriser holds them.
constexpr int64_t One = 0x10000;

constexpr int Lanes = 4;
using TFloats = float __attribute__((vector_size(16)));
using TInts = int32_t __attribute__((vector_size(16)));
using TWords = uint32_t __attribute__((vector_size(16)));
using TBytes = uint8_t __attribute__((vector_size(16)));
using TBytes8 = uint8_t __attribute__((vector_size(8)));
using TShorts = uint16_t __attribute__((vector_size(16)));
using TDoubles = double __attribute__((vector_size(32)));
using TSignedShorts = int16_t __attribute__((vector_size(16)));

// A stop colour in 0..255 per channel, straight (not premultiplied), as the rasteriser reads
// cairo's 16-bit stop colours: blue, green, red, alpha, the order of a pixel's bytes.
struct TStopColor {
    float Channel[4] = {0, 0, 0, 0};
};

float ChannelOf(double Value) { return static_cast<float>(std::floor(Value * 65535.0 + 0.5) / 257.0); }

struct TStop {
    int64_t X = 0;
    TStopColor Color;
};

// The colours along a gradient, with one stop beyond each end that says what lies past the
// last real one: the end colour for ever (pad), the next period's stop (repeat), or the
// mirror image of the end stop (reflect).
class TRamp {
public:
    // False when the pattern is not one this can follow.
    bool Load(cairo_pattern_t* Pattern)
    {
        FExtend = cairo_pattern_get_extend(Pattern);
        int Count = 0;
        if (FExtend == CAIRO_EXTEND_NONE ||
            cairo_pattern_get_color_stop_count(Pattern, &Count) != CAIRO_STATUS_SUCCESS || Count < 1)
            return false;
        FStops.resize(static_cast<std::size_t>(Count) + 2);
        for (int I = 0; I < Count; ++I) {
            double Offset = 0, R = 0, G = 0, B = 0, A = 0;
            cairo_pattern_get_color_stop_rgba(Pattern, I, &Offset, &R, &G, &B, &A);
            FStops[static_cast<std::size_t>(I) + 1] = {static_cast<int64_t>(std::nearbyint(Offset * One)),
                                                       {{ChannelOf(B), ChannelOf(G), ChannelOf(R), ChannelOf(A)}}};
        }
        const TStop& First = FStops[1];
        const TStop& Last = FStops[FStops.size() - 2];
        switch (FExtend) {
        case CAIRO_EXTEND_REPEAT:
            FStops.front() = {Last.X - One, Last.Color};
            FStops.back() = {First.X + One, First.Color};
            break;
        case CAIRO_EXTEND_REFLECT:
            FStops.front() = {-First.X, First.Color};
            FStops.back() = {2 * One - Last.X, Last.Color};
            break;
        default:
            FStops.front() = {std::numeric_limits<int64_t>::min(), First.Color};
            FStops.back() = {std::numeric_limits<int64_t>::max(), Last.Color};
            break;
        }
        FTwoStopsPadded = Count == 2 && FExtend == CAIRO_EXTEND_PAD && Last.X > First.X;
        if (FTwoStopsPadded) {
            for (int C = 0; C < 4; ++C)
                FTwoStopSpan.Channel[C] = Last.Color.Channel[C] - First.Color.Channel[C];
            FTwoStopScale = 1.0f / static_cast<float>(Last.X - First.X);
            FAfterLast = Mix(Last.Color, TStopColor{}, TFloats{});
        }
        return true;
    }

    // Two stops padded past them, the common ramp: four colours at once without a search.
    bool TwoStopsPadded() const { return FTwoStopsPadded; }

    // The premultiplied pixels at four positions (16.16 units, whole numbers) of a ramp of two
    // padded stops: the blend at the position between them, the end colours past them.
    TWords ColorsBetweenTwoStops(TFloats Positions) const
    {
        const TStop& First = FStops[1];
        const TStop& Last = FStops[2];
        TFloats F = (Positions - static_cast<float>(First.X)) * FTwoStopScale;
        F = F < 0 ? TFloats{} : F;
        const TWords Between = Mix(First.Color, FTwoStopSpan, F);
        return Positions >= static_cast<float>(Last.X) ? FAfterLast : Between;
    }

    // How many levels a channel changes at most per unit of position; infinite where one
    // colour turns into another at once.
    double Steepness() const
    {
        double Steepest = 0;
        for (std::size_t I = 1; I < FStops.size(); ++I) {
            const TStop& L = FStops[I - 1];
            const TStop& R = FStops[I];
            double Change = 0;
            for (int C = 0; C < 4; ++C)
                Change = std::max(Change, static_cast<double>(std::fabs(R.Color.Channel[C] - L.Color.Channel[C])));
            if (Change == 0)
                continue;
            const double Width = static_cast<double>(R.X) - static_cast<double>(L.X);
            Steepest = std::max(Steepest, Width > 0 ? Change * One / Width : std::numeric_limits<double>::infinity());
        }
        return Steepest;
    }

    // The premultiplied pixels at four gradient positions.
    TWords ColorsAt(const std::array<int64_t, Lanes>& Positions)
    {
        int64_t X[Lanes];
        for (int I = 0; I < Lanes; ++I)
            X[I] = Fold(Positions[I]);
        if (!Within(X[0]))
            Enter(X[0]);
        if (Within(X[1]) && Within(X[2]) && Within(X[3]))
            return Blend(TFloats{Offset(X[0]), Offset(X[1]), Offset(X[2]), Offset(X[3])} * FScale);
        // The four straddle a stop: each takes its own pair.
        TWords Pixels{};
        for (int I = 0; I < Lanes; ++I) {
            if (!Within(X[I]))
                Enter(X[I]);
            Pixels[I] = Blend(TFloats{} + Offset(X[I]) * FScale)[0];
        }
        return Pixels;
    }

private:
    bool Within(int64_t X) const { return X >= FLeft && X < FRight; }
    float Offset(int64_t X) const { return static_cast<float>(X - FBase); }

    TWords Blend(TFloats F) const { return Mix(FFrom, FSpan, F); }

    // Straight colours From plus F times Span, then premultiplied and packed. Each channel lies
    // within 0..255 already: the stops' do and a blend stays between them.
    static TWords Mix(const TStopColor& From, const TStopColor& Span, TFloats F)
    {
        const auto Straight = [&](int C) { return From.Channel[C] + Span.Channel[C] * F; };
        const auto Byte = [](TFloats V) {
            return __builtin_convertvector(__builtin_convertvector(V + 0.5f, TInts), TWords);
        };
        const TFloats Alpha = Straight(3);
        const TFloats Factor = Alpha * (1.0f / 255);
        return Byte(Straight(0) * Factor) | Byte(Straight(1) * Factor) << 8 | Byte(Straight(2) * Factor) << 16 |
               Byte(Alpha) << 24;
    }

    // Position within the stops' own 0..1 span; past the ends only under pad.
    int64_t Fold(int64_t Position) const
    {
        if (FExtend == CAIRO_EXTEND_PAD)
            return Position;
        const int64_t Fraction = Position & (One - 1);
        if (FExtend == CAIRO_EXTEND_REFLECT && (Position & One) != 0)
            return One - Fraction;
        return Fraction;
    }

    // Takes the pair of stops around X; past a stop that lies at infinity the colour holds.
    void Enter(int64_t X)
    {
        std::size_t Right = 1;
        while (Right + 1 < FStops.size() && !(X < FStops[Right].X))
            ++Right;
        const TStop& L = FStops[Right - 1];
        const TStop& R = FStops[Right];
        FLeft = L.X;
        FRight = R.X;
        const bool Endless = FExtend == CAIRO_EXTEND_PAD && (Right == 1 || Right + 1 == FStops.size());
        const int64_t Width = Endless ? 0 : R.X - L.X;
        FBase = Width > 0 ? L.X : 0;
        FScale = Width > 0 ? 1.0f / static_cast<float>(Width) : 0;
        for (int C = 0; C < 4; ++C) {
            // Where both sides meet in one colour it is the average of the two.
            FFrom.Channel[C] = Width > 0 ? L.Color.Channel[C] : (L.Color.Channel[C] + R.Color.Channel[C]) / 2;
            FSpan.Channel[C] = Width > 0 ? R.Color.Channel[C] - L.Color.Channel[C] : 0;
        }
    }

    cairo_extend_t FExtend = CAIRO_EXTEND_PAD;
    std::vector<TStop> FStops;
    int64_t FLeft = 0, FRight = 0, FBase = 0;
    float FScale = 0;
    TStopColor FFrom, FSpan;
    bool FTwoStopsPadded = false;
    TStopColor FTwoStopSpan;
    float FTwoStopScale = 0;
    TWords FAfterLast{};
};

// X times the 0..255 factor A, rounded as the compositor does.
TShorts Multiply(TShorts X, TShorts A)
{
    const TShorts T = X * A + 0x80;
    return (T + (T >> 8)) >> 8;
}

// Two pixels' source over their destination through their coverage, each channel in a lane,
// with the compositor's arithmetic. Its shortcuts (a covered opaque source replaces, an empty
// one leaves) come out of the same sums.
[[gnu::always_inline]] inline TShorts Over(TShorts Destination, TShorts Source, TShorts Coverage)
{
    const TShorts Covered = Multiply(Source, Coverage);
    const TShorts Rest = 255 - __builtin_shufflevector(Covered, Covered, 3, 3, 3, 3, 7, 7, 7, 7);
    const TSignedShorts Sum = reinterpret_cast<TSignedShorts>(Multiply(Destination, Rest) + Covered);
    return reinterpret_cast<TShorts>(Sum > 255 ? TSignedShorts{} + 255 : Sum);
}

// The channels of the first two and of the last two of four pixels, and back.
TShorts Low(TBytes Bytes)
{
    return __builtin_convertvector(__builtin_shufflevector(Bytes, Bytes, 0, 1, 2, 3, 4, 5, 6, 7), TShorts);
}
TShorts High(TBytes Bytes)
{
    return __builtin_convertvector(__builtin_shufflevector(Bytes, Bytes, 8, 9, 10, 11, 12, 13, 14, 15), TShorts);
}
TBytes Join(TShorts Low, TShorts High)
{
    const TBytes8 L = __builtin_convertvector(Low, TBytes8);
    const TBytes8 H = __builtin_convertvector(High, TBytes8);
    return __builtin_shufflevector(L, H, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

// Fixed-size copies, which stay in registers.
template <typename T>
T Load(const unsigned char* From)
{
    T Value;
    std::memcpy(&Value, From, sizeof Value);
    return Value;
}

template <typename T>
void Store(unsigned char* To, const T& Value)
{
    std::memcpy(To, &Value, sizeof Value);
}

// The coverages of the first Count of four pixels, the rest none.
uint32_t PartialCoverage(const unsigned char* Cover, int Count)
{
    uint32_t Coverages = 0;
    for (int I = 0; I < Count; ++I)
        Coverages |= uint32_t{Cover[I]} << (8 * I);
    return Coverages;
}

// Four destination pixels composited with four sources through four coverages.
[[gnu::always_inline]] inline TBytes Over(TBytes Destination, TWords Sources, uint32_t Coverages)
{
    TBytes Spread{};
    std::memcpy(&Spread, &Coverages, 4);
    Spread = __builtin_shufflevector(Spread, Spread, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
    const TBytes Source = reinterpret_cast<TBytes>(Sources);
    return Join(Over(Low(Destination), Low(Source), Low(Spread)), Over(High(Destination), High(Source), High(Spread)));
}

// An image target that can be written directly: its pixels, where device space lies on them,
// and the device pixels the writes are kept to.
struct TImageTarget {
    cairo_surface_t* Surface = nullptr;
    unsigned char* Data = nullptr;
    int Stride = 0;
    int OffsetX = 0, OffsetY = 0;
    TDeviceBox Bounds;
};

bool IsWhole(double V) { return std::isfinite(V) && V == std::floor(V) && std::fabs(V) < 1 << 30; }

bool FindImageTarget(cairo_t* Cr, const TDeviceBox& Clip, TImageTarget& Target)
{
    cairo_surface_t* Surface = cairo_get_group_target(Cr);
    if (cairo_surface_get_type(Surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(Surface) != CAIRO_FORMAT_ARGB32)
        return false;
    double ScaleX = 0, ScaleY = 0, OffsetX = 0, OffsetY = 0;
    cairo_surface_get_device_scale(Surface, &ScaleX, &ScaleY);
    cairo_surface_get_device_offset(Surface, &OffsetX, &OffsetY);
    if (ScaleX != 1 || ScaleY != 1 || !IsWhole(OffsetX) || !IsWhole(OffsetY))
        return false;
    cairo_surface_flush(Surface);
    Target.Surface = Surface;
    Target.Data = cairo_image_surface_get_data(Surface);
    Target.Stride = cairo_image_surface_get_stride(Surface);
    Target.OffsetX = static_cast<int>(OffsetX);
    Target.OffsetY = static_cast<int>(OffsetY);
    // The surface's own pixels bound the writes too.
    Target.Bounds = {std::max(Clip.Left, -Target.OffsetX), std::max(Clip.Top, -Target.OffsetY),
                     std::min(Clip.Right, cairo_image_surface_get_width(Surface) - Target.OffsetX),
                     std::min(Clip.Bottom, cairo_image_surface_get_height(Surface) - Target.OffsetY)};
    return Target.Data != nullptr;
}

// The gradient position as an affine function of device coordinates: T0 + TX x + TY y, in
// units of the gradient's length.
struct TLinearPosition {
    double T0 = 0, TX = 0, TY = 0;
    // The gradient vector's length in pattern units.
    double Length = 0;
};

double Fixed(double V) { return std::nearbyint(V * One) / One; }

// Where the rasteriser's fixed-point matrix agrees with the true one, in the target's pixels.
// cairo moves the matrix by whole pixels to keep its translation small, then makes it exact at
// the centre of the composited area, which for a shape is its box within the clip.
void AgreementPoint(const cairo_matrix_t& M, double CentreX, double CentreY, double& X, double& Y)
{
    double TX = M.x0, TY = M.y0;
    double Norm = std::max(std::fabs(TX), std::fabs(TY));
    for (const int I : {-1, 1})
        for (const int J : {-1, 1}) {
            const double Determinant = (M.xx + I) * (M.yy + J) - M.xy * M.yx;
            if (std::fabs(Determinant) < std::numeric_limits<double>::epsilon())
                continue;
            const double Inverse = 1 / Determinant;
            const double CX = (M.y0 * M.xy - M.x0 * (M.yy + J)) * Inverse;
            const double CY = (M.x0 * M.yx - M.y0 * (M.xx + I)) * Inverse;
            if (Norm > std::max(std::fabs(CX), std::fabs(CY))) {
                Norm = std::max(std::fabs(CX), std::fabs(CY));
                TX = CX;
                TY = CY;
            }
        }
    X = CentreX + std::floor(TX);
    Y = CentreY + std::floor(TY);
}

// The positions the rasteriser finds: its matrix holds the linear part in 16.16 fixed point and
// is exact at the agreement point; the ends of the vector are in 16.16 too. Away from that point
// its positions drift from the true ones, by enough to move colours across a large drawing.
bool FindPosition(cairo_t* Cr, cairo_pattern_t* Pattern, const TDeviceBox& MaskBox, const TImageTarget& Target,
                  TLinearPosition& Position)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    cairo_pattern_get_linear_points(Pattern, &X1, &Y1, &X2, &Y2);
    // Beyond this cairo rescales the pattern before handing it on; such gradients are left to it.
    constexpr double MaxCoordinate = 16383;
    if (!(std::max({std::fabs(X1), std::fabs(Y1), std::fabs(X2), std::fabs(Y2)}) < MaxCoordinate))
        return false;
    X1 = Fixed(X1);
    Y1 = Fixed(Y1);
    X2 = Fixed(X2);
    Y2 = Fixed(Y2);
    const double DX = X2 - X1, DY = Y2 - Y1;
    const double Length2 = DX * DX + DY * DY;
    if (!(Length2 > 0) || !std::isfinite(Length2))
        return false;
    // Device to pattern space: back to the user space in which the source was set, then the
    // pattern's own matrix.
    cairo_matrix_t M;
    double X0 = 0, Y0 = 0, XX = 1, YX = 0, XY = 0, YY = 1;
    cairo_device_to_user(Cr, &X0, &Y0);
    cairo_device_to_user_distance(Cr, &XX, &YX);
    cairo_device_to_user_distance(Cr, &XY, &YY);
    cairo_matrix_init(&M, XX, YX, XY, YY, X0, Y0);
    cairo_matrix_t UserToPattern;
    cairo_pattern_get_matrix(Pattern, &UserToPattern);
    cairo_matrix_multiply(&M, &M, &UserToPattern);
    // The same from the target's pixels, which the device offset moves.
    cairo_matrix_t FromPixels = M;
    cairo_matrix_translate(&FromPixels, -Target.OffsetX, -Target.OffsetY);
    double AX = 0, AY = 0;
    AgreementPoint(FromPixels, Target.OffsetX + MaskBox.Left + MaskBox.Width() / 2.0,
                   Target.OffsetY + MaskBox.Top + MaskBox.Height() / 2.0, AX, AY);
    AX -= Target.OffsetX;
    AY -= Target.OffsetY;
    double PX = AX, PY = AY;
    cairo_matrix_transform_point(&M, &PX, &PY);
    const double XXq = Fixed(M.xx), YXq = Fixed(M.yx), XYq = Fixed(M.xy), YYq = Fixed(M.yy);
    // P(x, y) = P(A) + Lq ((x, y) - A); T = (P - P1) . D / |D|^2.
    Position.TX = (XXq * DX + YXq * DY) / Length2;
    Position.TY = (XYq * DX + YYq * DY) / Length2;
    Position.T0 = ((PX - X1) * DX + (PY - Y1) * DY) / Length2 - Position.TX * AX - Position.TY * AY;
    Position.Length = std::sqrt(Length2);
    return std::isfinite(Position.T0) && std::isfinite(Position.TX) && std::isfinite(Position.TY);
}

// Positions far beyond any ramp: past them the fixed-point position would overflow.
constexpr double MaxPosition = 1 << 30;

// What still parts the positions here from the rasteriser's: its translation and the
// products of its matrix round to 1/65536, and so does each position. Where that could move a
// colour by a whole level, the colours written here could differ from cairo's by more than one,
// so such a gradient (a vector a small fraction of a pixel long) is left to cairo.
bool FollowsCairo(const TLinearPosition& Position, const TRamp& Ramp)
{
    constexpr double Unit = 1.0 / One;
    const double Drift = 8 * Unit / Position.Length + 2 * Unit;
    return Drift * Ramp.Steepness() < 1;
}

// The positions of four pixels of a row from Column on, in 16.16 units; lanes past Count take
// the last pixel's.
std::array<int64_t, Lanes> Positions(double RowStart, double Step, int Column, int Count)
{
    std::array<int64_t, Lanes> Result{};
    for (int I = 0; I < Lanes; ++I) {
        const double T = RowStart + Step * (Column + std::min(I, Count - 1));
        Result[static_cast<std::size_t>(I)] = static_cast<int64_t>(std::clamp(T, -MaxPosition, MaxPosition) * One);
    }
    return Result;
}

// The same as whole numbers in floats, for a padded ramp: far past its ends every position
// shows the end colour, so they are held within a range floats keep exact.
TFloats PaddedPositions(double RowStart, double Step, int Column)
{
    constexpr double Limit = 128;
    TDoubles T = RowStart + Step * (Column + TDoubles{0, 1, 2, 3});
    T = T < -Limit ? TDoubles{} - Limit : T;
    T = T > Limit ? TDoubles{} + Limit : T;
    return __builtin_convertvector(__builtin_convertvector(T * One, TInts), TFloats);
}

} // namespace

bool ChangesAtOnce(cairo_pattern_t* Gradient)
{
    TRamp Ramp;
    return !Ramp.Load(Gradient) || std::isinf(Ramp.Steepness());
}

bool PaintLinearGradientThroughMask(cairo_t* Cr, cairo_surface_t* Mask, const TDeviceBox& MaskBox,
                                    const TDeviceBox& Clip)
{
    const int Left = MaskBox.Left, Top = MaskBox.Top;
    cairo_pattern_t* Pattern = cairo_get_source(Cr);
    TRamp Ramp;
    TLinearPosition Position;
    TImageTarget Target;
    if (cairo_pattern_get_type(Pattern) != CAIRO_PATTERN_TYPE_LINEAR || !Ramp.Load(Pattern) ||
        !FindImageTarget(Cr, Clip, Target) || !FindPosition(Cr, Pattern, MaskBox, Target, Position) ||
        !FollowsCairo(Position, Ramp))
        return false;
    cairo_surface_flush(Mask);
    const unsigned char* Coverage = cairo_image_surface_get_data(Mask);
    const int MaskStride = cairo_image_surface_get_stride(Mask);
    const int FirstColumn = std::max(0, Target.Bounds.Left - Left);
    const int EndColumn = std::min(MaskBox.Width(), Target.Bounds.Right - Left);
    const int FirstRow = std::max(0, Target.Bounds.Top - Top);
    const int EndRow = std::min(MaskBox.Height(), Target.Bounds.Bottom - Top);
    for (int Row = FirstRow; Row < EndRow; ++Row) {
        const unsigned char* Cover = Coverage + static_cast<std::ptrdiff_t>(Row) * MaskStride;
        int Start = FirstColumn, End = EndColumn;
        // Eight uncovered pixels a step while they last.
        while (Start + 8 <= End && Load<uint64_t>(Cover + Start) == 0)
            Start += 8;
        while (Start < End && Cover[Start] == 0)
            ++Start;
        while (End - 8 >= Start && Load<uint64_t>(Cover + End - 8) == 0)
            End -= 8;
        while (End > Start && Cover[End - 1] == 0)
            --End;
        const int Y = Top + Row;
        unsigned char* RowPixels = Target.Data + static_cast<std::ptrdiff_t>(Y + Target.OffsetY) * Target.Stride;
        // Sampled at pixel centres.
        const double RowStart = Position.T0 + Position.TY * (Y + 0.5) + Position.TX * (Left + 0.5);
        for (int Column = Start; Column < End; Column += Lanes) {
            // The last step of a row may hold fewer pixels; its other lanes stay uncovered.
            const int Count = std::min(Lanes, End - Column);
            const uint32_t Coverages =
                Count == Lanes ? Load<uint32_t>(Cover + Column) : PartialCoverage(Cover + Column, Count);
            if (Coverages == 0)
                continue;
            unsigned char* At = RowPixels + 4 * static_cast<std::ptrdiff_t>(Target.OffsetX + Left + Column);
            const TWords Sources = Ramp.TwoStopsPadded() ? Ramp.ColorsBetweenTwoStops(PaddedPositions(RowStart, Position.TX, Column))
                                                         : Ramp.ColorsAt(Positions(RowStart, Position.TX, Column, Count));
            if (Count == Lanes) {
                Store(At, Over(Load<TBytes>(At), Sources, Coverages));
                continue;
            }
            TWords Destination{};
            for (int I = 0; I < Count; ++I)
                Destination[I] = Load<uint32_t>(At + 4 * I);
            const auto Result =
                reinterpret_cast<TWords>(Over(reinterpret_cast<TBytes>(Destination), Sources, Coverages));
            for (int I = 0; I < Count; ++I)
                Store(At + 4 * I, static_cast<uint32_t>(Result[I]));
        }
    }
    // In device space: cairo moves the rectangle by the surface's offset itself.
    cairo_surface_mark_dirty_rectangle(Target.Surface, Left + FirstColumn, Top + FirstRow,
                                       std::max(0, EndColumn - FirstColumn), std::max(0, EndRow - FirstRow));
    return true;
}

} // namespace Svg::Paint::Detail
