/*
 * Classifies, compares and hashes ASCII identifiers byte by byte, independent of the C locale.
 * Equality and hash fold case through the same helper, so names that compare equal also hash
 * equal, which a hashed index needs.
 */
#include "platform/rtl/Identifiers.h"

#include <algorithm>
#include <cstdint>

namespace Rtl {

namespace {

char LowerAscii(char C)
{
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

} // namespace

bool IsIdentStart(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}

bool IsIdentPart(char C)
{
    return IsIdentStart(C) || (C >= '0' && C <= '9');
}

bool IsValidIdent(std::string_view Text)
{
    // The empty test must come first, since front() and begin() + 1 need at least one character.
    return !Text.empty() && IsIdentStart(Text.front())
           && std::all_of(Text.begin() + 1, Text.end(), IsIdentPart);
}

bool SameIdent(std::string_view A, std::string_view B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char X, char Y) { return LowerAscii(X) == LowerAscii(Y); });
}

size_t TIdentHash::operator()(std::string_view Text) const
{
    // FNV-1a over the lower-cased bytes.
    uint64_t Hash = 14695981039346656037u;
    for (const char C : Text)
        Hash = (Hash ^ static_cast<unsigned char>(LowerAscii(C))) * 1099511628211u;
    return static_cast<size_t>(Hash);
}

} // namespace Rtl
