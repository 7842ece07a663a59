/*
 * Decodes and checks one character per call, and validates a text by walking it to its end. Pos
 * and Character are written only after the last check, so a walk that stops short of the end has
 * met a bad sequence.
 */
#include "platform/svg/SVGUtf8.h"

namespace Svg {

bool NextCharacter(std::string_view Text, size_t& Pos, char32_t& Character)
{
    if (Pos >= Text.size())
        return false;
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    size_t Length = 0;
    char32_t Value = 0, Least = 0;
    if (Lead < 0x80) {
        Length = 1;
        Value = Lead;
    } else if ((Lead & 0xE0) == 0xC0) {
        Length = 2;
        Value = Lead & 0x1F;
        Least = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        Length = 3;
        Value = Lead & 0x0F;
        Least = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        Length = 4;
        Value = Lead & 0x07;
        Least = 0x10000;
    } else {
        return false;
    }
    // Pos is below the size here, so the subtraction cannot wrap.
    if (Length > Text.size() - Pos)
        return false;
    for (size_t I = 1; I < Length; ++I) {
        const auto Next = static_cast<unsigned char>(Text[Pos + I]);
        if ((Next & 0xC0) != 0x80)
            return false;
        Value = Value << 6 | (Next & 0x3F);
    }
    // Least is the smallest value that needs this many bytes: C0 AF decodes to 0x2F, below 0x80,
    // and is refused.
    if (Value < Least || Value > 0x10FFFF || (Value >= 0xD800 && Value <= 0xDFFF))
        return false;
    Pos += Length;
    Character = Value;
    return true;
}

bool IsValidUtf8(std::string_view Text)
{
    size_t Pos = 0;
    char32_t Ignored = 0;
    while (NextCharacter(Text, Pos, Ignored)) {
    }
    return Pos == Text.size();
}

} // namespace Svg
