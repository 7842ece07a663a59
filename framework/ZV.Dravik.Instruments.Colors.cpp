/*
 * Works out new colours purely from its arguments, with no state kept between calls. The two
 * blends share one template that premultiplies both colours and hands the channels one by one to a
 * lambda. The gradient steps see a single stop at a time, so the caller has to carry the
 * neighbouring and reference colours from stop to stop. Fractional results are rounded and clamped
 * to a byte before they are packed.
 */
#include "framework/ZV.Dravik.Instruments.Colors.h"

#include "platform/rtl/RtlMath.h"

#include <algorithm>
#include <cstdlib>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using Gdip::AlphaOf;
using Gdip::BlueOf;
using Gdip::GreenOf;
using Gdip::MakeColor;
using Gdip::RedOf;

uint8_t Clamp(double Value) { return static_cast<uint8_t>(Rtl::EnsureRange(Rtl::Round(Value), 0, 255)); }

uint8_t Channel(TZVGPColor C, int Index)
{
    return Index == 0 ? RedOf(C) : Index == 1 ? GreenOf(C) : BlueOf(C);
}

bool SameRGB(TZVGPColor A, TZVGPColor B) { return (A & 0x00FFFFFF) == (B & 0x00FFFFFF); }

template <class ChannelBlend>
TZVGPColor Blend(TZVGPColor Dest, TZVGPColor Src, ChannelBlend Mix)
{
    const TZVGPColor S = ColorMath::PremultiplyColor(Src);
    const TZVGPColor D = ColorMath::PremultiplyColor(Dest);
    const double Sa = AlphaOf(Src);
    const double Da = AlphaOf(Dest);
    // KS is the share of the destination that remains beside the source, and KD the reverse: a
    // source alpha of 51 gives KS = 0.8, an opaque source gives 0.
    const double KS = static_cast<float>(1 - Sa / 255);
    const double KD = static_cast<float>(1 - Da / 255);
    uint8_t Out[3];
    for (int I = 0; I < 3; ++I)
        Out[I] = Mix(Sa, Da, double(Channel(S, I)), double(Channel(D, I)), KS, KD);
    // The alphas combine as a union: 128 over 128 gives 128 + 128 - 64.25, rounded to 192.
    return MakeColor(Clamp(Sa + Da - Sa * Da / 255), Out[0], Out[1], Out[2]);
}

} // namespace

TZVGPColor BurnColor(TZVGPColor Dest, TZVGPColor Src)
{
    return Blend(Dest, Src, [](double Sa, double Da, double S, double D, double KS, double) {
        // S is the divisor of the last formula, so zero is settled first. With both colours
        // opaque, a destination channel of 255 stays 255 and a lower one becomes 0.
        if (S == 0)
            return D == Da ? Clamp(Sa * Da / 255 + D * KS) : Clamp(D * KS);
        if (Da == 0)
            return uint8_t(0);
        return Clamp(Sa * Da / 255 - Sa * Da * std::min(1.0, ((1 - D / 255) / Da) * Sa / S));
    });
}

TZVGPColor DodgeColor(TZVGPColor Dest, TZVGPColor Src)
{
    return Blend(Dest, Src, [](double Sa, double Da, double S, double D, double KS, double KD) {
        // Sa - S is the divisor below, so a source channel at full strength is settled first. With
        // both colours opaque, a destination channel of 0 stays 0 and any other becomes 255.
        if (S == Sa)
            return D == 0 ? Clamp(S * KD) : Clamp(Sa * Da / 255 + S * KD + D * KS);
        if (Da == 0)
            return uint8_t(0);
        // With both colours opaque, S = 128 and D = 100 give 255 * 100 / 127, rounded to 201. The
        // minimum stops the result at the product of the two alphas.
        return Clamp(Sa * Da / 255 * std::min(1.0, (D / Da) * Sa / (Sa - S)));
    });
}

namespace ColorMath {

TZVGPColor PremultiplyColor(TZVGPColor C)
{
    const uint8_t A = AlphaOf(C);
    if (A == 0)
        return 0;
    return ScaleColor(C, static_cast<float>(A / 255.0f));
}

TZVGPColor ScaleColor(TZVGPColor C, double Factor)
{
    return MakeColor(AlphaOf(C), Clamp(RedOf(C) * Factor), Clamp(GreenOf(C) * Factor), Clamp(BlueOf(C) * Factor));
}

TZVGPColor ShadowColorOf(TZVGPColor Light)
{
    // The smallest channel is the grey share, so no subtraction can go below zero: (255, 200, 180)
    // becomes (75, 20, 0), and a pure grey becomes black.
    const uint8_t M = std::min({RedOf(Light), GreenOf(Light), BlueOf(Light)});
    return MakeColor(AlphaOf(Light), uint8_t(RedOf(Light) - M), uint8_t(GreenOf(Light) - M),
                     uint8_t(BlueOf(Light) - M));
}

TZVGPColor RatioWalkStep(TZVGPColor Cur, TZVGPColor Old, TZVGPColor Prev, TZVGPColor First,
                         TZVGPColor Color)
{
    // A stop that matches the anchor takes the new colour exactly, keeping its own alpha, so
    // rounding and clamping from earlier steps do not carry past it.
    if (SameRGB(Old, First))
        return (Color & 0x00FFFFFF) | (Old & 0xFF000000);
    const int DR = RedOf(Old) - RedOf(Prev);
    const int DG = GreenOf(Old) - GreenOf(Prev);
    const int DB = BlueOf(Old) - BlueOf(Prev);
    int Chosen;
    // The channel that changed most between the two old colours sets the factor for all three. On
    // a tie the later channel wins, in the order red, green, blue. If it went from 100 to 150, the
    // factor is 1.5 and a channel of 80 in Cur becomes 120.
    if (std::abs(DR) > std::abs(DG))
        Chosen = std::abs(DR) > std::abs(DB) ? 0 : 2;
    else
        Chosen = std::abs(DG) > std::abs(DB) ? 1 : 2;
    const int D = Chosen == 0 ? DR : Chosen == 1 ? DG : DB;
    const int P = Channel(Prev, Chosen);
    // A zero channel has no ratio: the walk saturates instead of dividing by zero.
    const double Factor = P == 0 ? 2147483648.0
                                 : static_cast<float>((D < 0 ? -1.0 : 1.0) * (std::abs(D) / double(P)) + 1);
    return MakeColor(AlphaOf(Old), Clamp(RedOf(Cur) * Factor), Clamp(GreenOf(Cur) * Factor),
                     Clamp(BlueOf(Cur) * Factor));
}

TZVGPColor AdditiveShiftStep(TZVGPColor Old, TZVGPColor Ref, TZVGPColor Color)
{
    if (SameRGB(Old, Ref))
        return (Color & 0x00FFFFFF) | (Old & 0xFF000000);
    // The sum is formed in double and clamped afterwards, so it cannot wrap: Color 200, Old 90 and
    // Ref 100 give 190, while Old 180 would give 280 and is held at 255.
    auto Shift = [&](int I) { return Clamp(double(Channel(Color, I)) + Channel(Old, I) - Channel(Ref, I)); };
    return MakeColor(AlphaOf(Old), Shift(0), Shift(1), Shift(2));
}

} // namespace ColorMath

} // namespace ZV::Dravik::inline ZV_FLAVOUR
