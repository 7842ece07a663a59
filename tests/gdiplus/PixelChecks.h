/*
 * Compares 32-bit colours one 8-bit channel at a time and scans whole bitmaps, giving back gtest
 * results so that a failing test prints the colours involved. ColorNear judges a single colour by
 * the worst of its channel differences, while NoPixel walks a bitmap row by row and asks a
 * caller's predicate about each pixel. Both write colours through Hex, which pads to eight digits
 * so that a zero alpha stays visible.
 */
#pragma once
// Pixel assertions shared by the canvas and bitmap tests.

#include "platform/gdiplus/ZVGPBitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iomanip>
#include <sstream>

namespace PixelChecks {

inline std::string Hex(Gdip::TZVGPColor C)
{
    std::ostringstream Out;
    Out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << C;
    return Out.str();
}

// Largest difference of the four channels.
inline int ChannelDistance(Gdip::TZVGPColor A, Gdip::TZVGPColor B)
{
    int Worst = 0;
    for (int Shift : {24, 16, 8, 0}) {
        // Each channel is widened to int before subtracting, so the difference can go negative and
        // no channel borrows from its neighbour: 0xFF000000 against 0xFE000000 gives 1.
        const int D = std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF));
        Worst = D > Worst ? D : Worst;
    }
    return Worst;
}

inline ::testing::AssertionResult ColorNear(Gdip::TZVGPColor Actual, Gdip::TZVGPColor Expected, int Tolerance)
{
    if (ChannelDistance(Actual, Expected) <= Tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Hex(Actual) << " is not within " << Tolerance << " of " << Hex(Expected);
}

inline void Fill(Gdip::TZVGPBitmap& B, Gdip::TZVGPColor C)
{
    for (int32_t Y = 0; Y < B.Height(); ++Y)
        for (int32_t X = 0; X < B.Width(); ++X)
            B.SetPixel(X, Y, C);
}

// Pixels of B for which Wrong answers true, with the first one named.
inline ::testing::AssertionResult NoPixel(const Gdip::TZVGPBitmap& B,
                                          const std::function<bool(int32_t, int32_t, Gdip::TZVGPColor)>& Wrong)
{
    // Count rises only after Wrong has answered true, so First holds the first wrong pixel in row
    // order while the total still covers the rest. An empty bitmap succeeds.
    int Count = 0;
    std::ostringstream First;
    for (int32_t Y = 0; Y < B.Height(); ++Y)
        for (int32_t X = 0; X < B.Width(); ++X)
            if (Wrong(X, Y, B.Pixel(X, Y)) && Count++ == 0)
                First << "(" << X << ", " << Y << ") = " << Hex(B.Pixel(X, Y));
    if (Count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Count << " wrong pixels, first " << First.str();
}

} // namespace PixelChecks
