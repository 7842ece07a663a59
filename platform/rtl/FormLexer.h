#pragma once
// Tokens of form text, each with the line it starts on.

#include <string>
#include <string_view>

namespace Rtl {

[[noreturn]] void ThrowReadError(int Line, const std::string& What);

// Error stands for malformed text; its Text is the whole message.
enum class TFormTokenKind { Identifier, Integer, Float, String, Symbol, EndOfText, Error };

struct TFormToken {
    TFormTokenKind Kind = TFormTokenKind::EndOfText;
    // Identifier, number as written (with its sign), decoded string, or the symbol's character.
    std::string Text;
    int Line = 1;

    bool IsSymbol(char C) const { return Kind == TFormTokenKind::Symbol && Text.size() == 1 && Text[0] == C; }
    bool IsKeyword(std::string_view Keyword) const;
    // How the token is named in error messages.
    std::string Describe() const;
};

// Tokens are scanned only when asked for, and malformed text raises its error only when its
// token is taken, so that a look past a value cannot fail before the value is applied.
class TFormLexer {
public:
    explicit TFormLexer(std::string_view Text) : FText(Text) {}

    // Never raises: malformed text shows as an Error token.
    const TFormToken& Peek();
    // Raises EReadError for an Error token.
    TFormToken Next();

private:
    TFormToken Scan();
    void SkipSpace();
    TFormToken ScanNumber();
    TFormToken ScanString();
    void ScanQuoted(std::string& Out);
    void ScanCharCode(std::string& Out);
    char At(size_t Offset = 0) const { return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0'; }

    std::string_view FText;
    size_t FPos = 0;
    int FLine = 1;
    TFormToken FCurrent;
    bool FScanned = false;
};

} // namespace Rtl
