#include "platform/rtl/Identifiers.h"

#include <algorithm>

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
    return !Text.empty() && IsIdentStart(Text.front())
           && std::all_of(Text.begin() + 1, Text.end(), IsIdentPart);
}

bool SameIdent(std::string_view A, std::string_view B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char X, char Y) { return LowerAscii(X) == LowerAscii(Y); });
}

} // namespace Rtl
