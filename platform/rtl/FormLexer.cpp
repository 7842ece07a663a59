/*
 * Cuts form text into tokens, one at a time on demand. Peek() scans into a one-token buffer, and
 * Next() hands that token out and marks the buffer empty; Scan() skips blanks and picks a scanner
 * by the first character. The scanners raise EReadError with the current line, Peek() keeps it as
 * an Error token, and Next() raises it again when that token is taken.
 */
#include "platform/rtl/FormLexer.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Identifiers.h"

#include <charconv>
#include <cstdint>

namespace Rtl {

namespace {

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool IsHexDigit(char C)
{
    return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}

// The caller has already ruled out surrogates and values above 0x10FFFF. 0x20AC becomes the bytes
// E2 82 AC.
void AppendUtf8(std::string& Out, uint32_t CodePoint)
{
    if (CodePoint < 0x80) {
        Out += static_cast<char>(CodePoint);
    } else if (CodePoint < 0x800) {
        Out += static_cast<char>(0xC0 | (CodePoint >> 6));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else if (CodePoint < 0x10000) {
        Out += static_cast<char>(0xE0 | (CodePoint >> 12));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (CodePoint >> 18));
        Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    }
}

} // namespace

void ThrowReadError(int Line, const std::string& What)
{
    throw EReadError("Line " + std::to_string(Line) + ": " + What);
}

bool TFormToken::IsKeyword(std::string_view Keyword) const
{
    return Kind == TFormTokenKind::Identifier && SameIdent(Text, Keyword);
}

std::string TFormToken::Describe() const
{
    switch (Kind) {
    case TFormTokenKind::String: return "a string";
    case TFormTokenKind::EndOfText: return "the end of the text";
    default: return "'" + Text + "'";
    }
}

// The reference is to the buffer, which Next() moves from and the next scan overwrites, so read
// the token before moving on.
const TFormToken& TFormLexer::Peek()
{
    if (!FScanned) {
        try {
            FCurrent = Scan();
        } catch (const EReadError& E) {
            FCurrent = TFormToken{TFormTokenKind::Error, E.what(), FLine};
        }
        FScanned = true;
    }
    return FCurrent;
}

TFormToken TFormLexer::Next()
{
    Peek();
    FScanned = false;
    // Text already begins with its line, so ThrowReadError would add a second prefix.
    if (FCurrent.Kind == TFormTokenKind::Error)
        throw EReadError(FCurrent.Text);
    return std::move(FCurrent);
}

// Counting '\n' alone makes CR LF one line. FLine changes nowhere else, since a quoted string may
// not contain a line break.
void TFormLexer::SkipSpace()
{
    while (FPos < FText.size() && (At() == ' ' || At() == '\t' || At() == '\r' || At() == '\n')) {
        if (At() == '\n')
            ++FLine;
        ++FPos;
    }
}

TFormToken TFormLexer::Scan()
{
    SkipSpace();
    // Tested by position because At() returns NUL both past the end and for a raw NUL in the text.
    if (FPos >= FText.size())
        return TFormToken{TFormTokenKind::EndOfText, {}, FLine};
    const char C = At();
    if (IsIdentStart(C)) {
        const size_t Start = FPos;
        while (IsIdentPart(At()))
            ++FPos;
        return TFormToken{TFormTokenKind::Identifier, std::string(FText.substr(Start, FPos - Start)), FLine};
    }
    // Comes before the symbols because '-' is one too: -5 is a single number, while -Inf gives '-'
    // and then an identifier.
    if (IsDigit(C) || C == '$' || (C == '-' && (IsDigit(At(1)) || At(1) == '$')))
        return ScanNumber();
    if (C == '\'' || C == '#')
        return ScanString();
    if (std::string_view("=:.,[]()+-").find(C) != std::string_view::npos) {
        ++FPos;
        return TFormToken{TFormTokenKind::Symbol, std::string(1, C), FLine};
    }
    // By its code when unprintable: a raw NUL would cut the message short.
    const auto Byte = static_cast<unsigned char>(C);
    std::string Message = "unexpected character ";
    if (Byte < 0x20 || Byte >= 0x7F)
        Message.append("#").append(std::to_string(Byte));
    else
        Message.append("'").append(1, C).append("'");
    ThrowReadError(FLine, Message);
}

TFormToken TFormLexer::ScanNumber()
{
    const size_t Start = FPos;
    TFormTokenKind Kind = TFormTokenKind::Integer;
    if (At() == '-')
        ++FPos;
    if (At() == '$') {
        ++FPos;
        if (!IsHexDigit(At()))
            ThrowReadError(FLine, "malformed hexadecimal number");
        while (IsHexDigit(At()))
            ++FPos;
    } else {
        while (IsDigit(At()))
            ++FPos;
        if (At() == '.' && IsDigit(At(1))) {
            Kind = TFormTokenKind::Float;
            ++FPos;
            while (IsDigit(At()))
                ++FPos;
        }
        // An 'e' without digits is an error, not the start of an identifier: 1e+ fails, while 2e5
        // is a Float.
        if (At() == 'e' || At() == 'E') {
            const size_t Sign = (At(1) == '+' || At(1) == '-') ? 1 : 0;
            if (!IsDigit(At(1 + Sign)))
                ThrowReadError(FLine, "malformed number exponent");
            Kind = TFormTokenKind::Float;
            FPos += 1 + Sign;
            while (IsDigit(At()))
                ++FPos;
        }
    }
    // Rejects 12abc or 1.2.3 rather than splitting it into two tokens. The message runs one
    // character further to show the culprit, as in '12a'.
    if (IsIdentPart(At()) || At() == '.')
        ThrowReadError(FLine, "malformed number '" + std::string(FText.substr(Start, FPos + 1 - Start)) + "'");
    return TFormToken{Kind, std::string(FText.substr(Start, FPos - Start)), FLine};
}

// Adjacent parts make one token: 'a'#13'b' is a, a carriage return and b. A blank ends the token,
// which is what separates the items of a string list.
TFormToken TFormLexer::ScanString()
{
    TFormToken Token{TFormTokenKind::String, {}, FLine};
    while (At() == '\'' || At() == '#') {
        if (At() == '\'')
            ScanQuoted(Token.Text);
        else
            ScanCharCode(Token.Text);
    }
    return Token;
}

// For a doubled quote the first is skipped and the second appended, so '' on its own yields
// nothing and '''' yields one quote.
void TFormLexer::ScanQuoted(std::string& Out)
{
    ++FPos;
    for (;;) {
        if (FPos >= FText.size() || At() == '\n' || At() == '\r')
            ThrowReadError(FLine, "unterminated string");
        if (At() == '\'') {
            if (At(1) != '\'') {
                ++FPos;
                return;
            }
            ++FPos;
        }
        Out += At();
        ++FPos;
    }
}

void TFormLexer::ScanCharCode(std::string& Out)
{
    ++FPos;
    const bool Hex = At() == '$';
    if (Hex)
        ++FPos;
    const size_t Start = FPos;
    while (Hex ? IsHexDigit(At()) : IsDigit(At()))
        ++FPos;
    uint32_t CodePoint = 0;
    const auto [End, Error] = std::from_chars(FText.data() + Start, FText.data() + FPos, CodePoint, Hex ? 16 : 10);
    const bool Surrogate = CodePoint >= 0xD800 && CodePoint <= 0xDFFF;
    // An overflowing number leaves CodePoint at 0, so the error code must be tested as well.
    // Surrogates have no valid UTF-8 form.
    if (Start == FPos || Error != std::errc() || CodePoint > 0x10FFFF || Surrogate)
        ThrowReadError(FLine, "malformed character code '#" + std::string(FText.substr(Start, FPos - Start)) + "'");
    AppendUtf8(Out, CodePoint);
}

} // namespace Rtl
