/*
 * Packs four 8-bit channels into one 32-bit colour and unpacks them by shifting, all usable in
 * constant expressions.
 */
#pragma once

#include <cstdint>

namespace Gdip {

// 0xAARRGGBB, alpha in the top byte; 0 is fully transparent.
using TZVGPColor = uint32_t;

constexpr uint8_t AlphaOf(TZVGPColor C) { return static_cast<uint8_t>(C >> 24); }
constexpr uint8_t RedOf(TZVGPColor C) { return static_cast<uint8_t>(C >> 16); }
constexpr uint8_t GreenOf(TZVGPColor C) { return static_cast<uint8_t>(C >> 8); }
constexpr uint8_t BlueOf(TZVGPColor C) { return static_cast<uint8_t>(C); }
constexpr TZVGPColor MakeColor(uint8_t A, uint8_t R, uint8_t G, uint8_t B)
{
    // Each channel is widened before its shift; left as promoted int, an alpha of 0x80 or more
    // would reach the sign bit.
    return (TZVGPColor(A) << 24) | (TZVGPColor(R) << 16) | (TZVGPColor(G) << 8) | TZVGPColor(B);
}

} // namespace Gdip
