/*
 * Pins the colour arithmetic with worked colours in 0xAARRGGBB order: burn and dodge,
 * premultiplying, scaling, the shadow of a light and the shift of gradient stops. The tests call
 * free functions and share no state, so their order does not matter. The expected values fix the
 * rounding, the clamping at 0 and 255 and which alpha survives.
 */
#include "framework/ZV.Dravik.Instruments.Colors.h"

#include <gtest/gtest.h>


namespace {

using namespace ZV::Dravik;
using ColorMath::PremultiplyColor;

// One pair of colours with the expected result of both blends. A Src of 0 leaves Dest as it is.
struct TBlendCase {
    TZVGPColor Dest, Src, Burn, Dodge;
};

TEST(ColorMath, BurnAndDodgeOnTheWorkedColours)
{
    const TBlendCase Cases[] = {
        {0xFFA9A9A9, 0xFF808080, 0xFF545454, 0xFFFFFFFF},
        {0xFF336699, 0xFF808080, 0xFF000034, 0xFF66CDFF},
        {0xFFA9A9A9, 0x00000000, 0xFFA9A9A9, 0xFFA9A9A9},
        {0x80202020, 0xFF808080, 0xFF000000, 0xFF202020},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(BurnColor(C.Dest, C.Src), C.Burn) << std::hex << C.Dest << " " << C.Src;
        EXPECT_EQ(DodgeColor(C.Dest, C.Src), C.Dodge) << std::hex << C.Dest << " " << C.Src;
    }
    EXPECT_EQ(BurnColor(0xFFA9A9A9, 0xFF000000), 0xFF000000u);
    EXPECT_EQ(DodgeColor(0xFFA9A9A9, 0xFFFFFFFF), 0xFFFFFFFFu);
}

// Under alpha 0 the colour bits of Dest do not count, so all three give the same opaque black.
TEST(ColorMath, BlendsOverATransparentDestGiveAColourInsteadOfDividingByZero)
{
    for (TZVGPColor Dest : {0x00000000u, 0x00A9A9A9u, 0x00FFFFFFu}) {
        EXPECT_EQ(BurnColor(Dest, 0xFF808080), 0xFF000000u) << std::hex << Dest;
        EXPECT_EQ(DodgeColor(Dest, 0xFF808080), 0xFF000000u) << std::hex << Dest;
    }
}

TEST(ColorMath, PremultiplyKeepsChannelsWithinAlpha)
{
    // 169 * 128 / 255 is 84.8, which rounds to 0x55.
    EXPECT_EQ(PremultiplyColor(0x80A9A9A9), 0x80555555u);
    EXPECT_EQ(PremultiplyColor(0x80202020), 0x80101010u);
    EXPECT_EQ(PremultiplyColor(0x00FFFFFF), 0u);
    EXPECT_EQ(PremultiplyColor(0xFF123456), 0xFF123456u);
}

TEST(ColorMath, ScaledShadesRoundHalvesToEvenAndStayWithinTheChannelsKeepingAlpha)
{
    struct TCase {
        TZVGPColor Color;
        double Factor;
        TZVGPColor Scaled;
    };
    const TCase Cases[] = {
        {0xFF808080, 2, 0xFFFFFFFF},   // 256 held at 255
        {0xFF808080, 0.5, 0xFF404040},
        {0x80818385, 0.5, 0x80404242}, // 64.5 and 66.5 round to even
        {0xFF808080, 1.2, 0xFF9A9A9A}, // 153.6
        {0xFF808080, 0.3, 0xFF262626}, // 38.4
        {0x00CC0000, 1.2, 0x00F50000}, // 244.8, alpha 0 kept
        {0xFF3465A4, 0.3, 0xFF101E31},
        {0xFF123456, -1, 0xFF000000},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ColorMath::ScaleColor(C.Color, C.Factor), C.Scaled) << std::hex << C.Color << " x " << C.Factor;
}

// The smallest channel is taken from all three: 0x406080 less 0x40 each gives 0x002040, and alpha
// stays 0x80.
TEST(ColorMath, ShadowIsTheLightWithoutItsGreyShare)
{
    EXPECT_EQ(ColorMath::ShadowColorOf(0xFFFFFFFF), 0xFF000000u);
    EXPECT_EQ(ColorMath::ShadowColorOf(0xFFFFE0C0), 0xFF3F2000u);
    EXPECT_EQ(ColorMath::ShadowColorOf(0xFF336699), 0xFF003366u);
    EXPECT_EQ(ColorMath::ShadowColorOf(0x80406080), 0x80002040u);
}

TEST(ColorMath, AdditiveShiftSteps)
{
    const TZVGPColor Stops[] = {0xFF3366CC, 0xFF6699FF, 0x80FFFFFF};
    const TZVGPColor ByIndex1[] = {0xFF007722, 0xFF00AA55, 0x8099FF55};
    const TZVGPColor ByIndex0[] = {0xFF102030, 0xFF435363, 0x80DCB963};
    // Each channel moves as far as the base stop's does: 0x33 + 0x00 - 0x66 is held at 0, and 0x66
    // + 0xAA - 0x99 gives 0x77. Alpha comes from the stop, not from the new colour.
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(ColorMath::AdditiveShiftStep(Stops[I], Stops[1], 0xFF00AA55), ByIndex1[I]) << I;
        EXPECT_EQ(ColorMath::AdditiveShiftStep(Stops[I], Stops[0], 0x80102030), ByIndex0[I]) << I;
    }
}

} // namespace
