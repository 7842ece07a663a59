/*
 * Formats doubles as text, either through a pattern or in a general form. FormatFloat parses the
 * pattern into sections of tokens, chooses one by the sign of the value, rounds the magnitude to
 * the digits that section can show, and only then decides whether the result counts as zero.
 * TSectionWriter walks the tokens of the final section and fills in the digits. Both forms share
 * TDecimal, so rounding and output work on decimal digits and never go back to the binary value.
 */
#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace Rtl {

namespace {

// A magnitude as 0.Digits x 10^Point; Digits has no trailing zeros and is empty for zero.
struct TDecimal {
    std::string Digits;
    // 1234.5 is Digits "12345" with Point 4; 0.05 is Digits "5" with Point -1.
    int Point = 0;

    bool IsZero() const { return Digits.empty(); }

    // The digit at Index counted from the first significant one; zeros beyond both ends.
    char At(int Index) const
    {
        if (Index < 0 || Index >= static_cast<int>(Digits.size()))
            return '0';
        return Digits[static_cast<size_t>(Index)];
    }

    // Point can stay as it is, because it counts from the front of Digits. Digits that are all
    // zeros end up empty, which is what IsZero tests.
    void StripTrailingZeros()
    {
        while (!Digits.empty() && Digits.back() == '0')
            Digits.pop_back();
    }
};

// The 15 significant digits that a double is written with; rounding then works on these
// decimal digits, not on the binary value, so 1.005 counts as lying on a half.
TDecimal DecimalDigits(double Magnitude)
{
    TDecimal Decimal;
    // Returning early keeps Point at 0 for zero; the parse below would set it to 1.
    if (Magnitude == 0)
        return Decimal;
    char Buffer[40];
    // One digit before the point and 14 after it make the 15. Magnitude has to be finite and not
    // negative, since a sign would be copied into Digits and an infinity has no exponent mark.
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Magnitude,
                                      std::chars_format::scientific, 14);
    const std::string_view Text(Buffer, static_cast<size_t>(Result.ptr - Buffer));
    const size_t ExponentMark = Text.find('e');
    for (const char C : Text.substr(0, ExponentMark))
        if (C != '.')
            Decimal.Digits += C;
    int Exponent = 0;
    std::string_view ExponentText = Text.substr(ExponentMark + 1);
    // from_chars accepts a minus but not a plus.
    if (ExponentText.front() == '+')
        ExponentText.remove_prefix(1);
    std::from_chars(ExponentText.data(), ExponentText.data() + ExponentText.size(), Exponent);
    // Scientific text has one digit before its point and TDecimal has none, so 1.2345e+03 gives
    // Point 4.
    Decimal.Point = Exponent + 1;
    Decimal.StripTrailingZeros();
    return Decimal;
}

// Keeps the first Count digits, rounding half away from zero.
void RoundToDigits(TDecimal& Decimal, int Count)
{
    if (Count >= static_cast<int>(Decimal.Digits.size()))
        return;
    // A negative Count means that the value is below a tenth of the last kept place and cannot
    // round up to it. With two decimals, 0.0005 has Point -3 and Count -1 and becomes zero.
    if (Count < 0) {
        Decimal = TDecimal{};
        return;
    }
    // The first dropped digit alone decides, as halves go up. Count may be 0 here: 0.005 at two
    // decimals drops its only digit, 5, and becomes 0.01 through the carry below.
    const bool Up = Decimal.Digits[static_cast<size_t>(Count)] >= '5';
    Decimal.Digits.resize(static_cast<size_t>(Count));
    if (Up) {
        // Nines that carry become trailing zeros and go.
        while (!Decimal.Digits.empty() && Decimal.Digits.back() == '9')
            Decimal.Digits.pop_back();
        // The carry ran through all the kept digits. 9.99 cut to one digit leaves "9", which is
        // popped and replaced by "1" with Point raised from 1 to 2, that is 10.
        if (Decimal.Digits.empty()) {
            Decimal.Digits.assign(1, '1');
            ++Decimal.Point;
        } else {
            // The last digit is below 9 here, so adding one keeps it a digit.
            ++Decimal.Digits.back();
        }
    }
    // Rounding down can expose zeros too: "1004" cut to three digits is "100" and has to become
    // "1".
    Decimal.StripTrailingZeros();
}

enum class TTokenKind { Text, IntegerDigit, DecimalPoint, FractionDigit, Exponent };

struct TToken {
    TTokenKind Kind;
    std::string Text;        // the text, or the exponent's letter
    bool AlwaysSign = false; // exponent: E+ rather than E-
    int ExponentDigits = 1;  // exponent: least number of digits
};

// One parsed section. The tokens keep the order of output, while the counts let the rounding and
// the digit layout be settled before anything is written.
struct TSection {
    std::vector<TToken> Tokens;
    // Any character clears this, even a pair of quotes with nothing between them. Such a section
    // is used and writes nothing, whereas an empty one is passed over.
    bool IsEmpty = true;
    bool HasPoint = false;
    bool Scientific = false;
    bool Grouping = false;
    int IntegerPlaceholders = 0;
    // In "#0#" this is 2, as the placeholder after the 0 is forced as well.
    int ForcedIntegerDigits = 0; // placeholders from the first integer 0 on
    int FractionPlaceholders = 0;
    // In "0.0#0#" this is 3: a later 0 also forces the fraction places before it.
    int ForcedFractionDigits = 0; // placeholders up to the last fraction 0

    void AddText(std::string_view Text)
    {
        if (!Tokens.empty() && Tokens.back().Kind == TTokenKind::Text)
            Tokens.back().Text += Text;
        else
            Tokens.push_back({TTokenKind::Text, std::string(Text)});
    }

    // Whether the point has been seen decides which side the placeholder belongs to, so HasPoint
    // must be set before the fraction is parsed.
    void AddPlaceholder(bool Forced)
    {
        if (HasPoint) {
            Tokens.push_back({TTokenKind::FractionDigit, {}});
            ++FractionPlaceholders;
            if (Forced)
                ForcedFractionDigits = FractionPlaceholders;
        } else {
            Tokens.push_back({TTokenKind::IntegerDigit, {}});
            ++IntegerPlaceholders;
            if (Forced || ForcedIntegerDigits > 0)
                ++ForcedIntegerDigits;
        }
    }
};

constexpr size_t MaxSections = 3;
constexpr int MaxExponentDigits = 4;

// Holds a reference to the format, which must outlive the parser. FPos is not reset, so a parser
// is good for one Parse.
class TFormatParser {
public:
    explicit TFormatParser(const std::string& Format) : FFormat(Format) {}

    std::vector<TSection> Parse()
    {
        // Every text made with a format costs in proportion to it, and labels are made by the
        // thousand; the format itself is left out of this message.
        if (FFormat.size() > MaxFormatLength)
            throw EConvertError("Invalid number format of " + std::to_string(FFormat.size()) +
                                " characters: a format has at most " + std::to_string(MaxFormatLength));
        // Starting with one section means that Sections[0] exists even for an empty format.
        std::vector<TSection> Sections(1);
        while (FPos < FFormat.size()) {
            const char C = FFormat[FPos];
            // Semicolons inside quotes do not get here, because ParseQuoted steps over the whole
            // quotation.
            if (C == ';') {
                if (Sections.size() == MaxSections)
                    Fail("more than three sections");
                Sections.emplace_back();
                ++FPos;
                continue;
            }
            // Taken anew in every round, since adding a section can move the vector's elements.
            TSection& Section = Sections.back();
            Section.IsEmpty = false;
            if (C == '\'' || C == '"')
                ParseQuoted(Section, C);
            else if (C == '0' || C == '#')
                ParsePlaceholder(Section, C == '0');
            else if (C == '.' && !Section.HasPoint && !Section.Scientific) {
                // A second point, or one after the exponent, fails the test above and ends in the
                // last branch as text.
                Section.HasPoint = true;
                Section.Tokens.push_back({TTokenKind::DecimalPoint, {}});
                ++FPos;
            } else if (C == ',' && !Section.Scientific) {
                // A comma after the point is swallowed without effect but does not cancel grouping
                // already asked for. After an exponent, commas are text.
                Section.Grouping = Section.Grouping || !Section.HasPoint;
                ++FPos;
            } else if (IsExponentStart())
                ParseExponent(Section);
            else {
                Section.AddText(std::string_view(&FFormat[FPos], 1));
                ++FPos;
            }
        }
        return Sections;
    }

private:
    const std::string& FFormat;
    size_t FPos = 0;

    [[noreturn]] void Fail(const std::string& Fault) const
    {
        throw EConvertError("Invalid number format '" + FFormat + "': " + Fault);
    }

    void ParseQuoted(TSection& Section, char Quote)
    {
        // There is no escape for the closing quote. The other kind of quote is plain text inside,
        // so "it's" in double quotes works.
        const size_t Close = FFormat.find(Quote, FPos + 1);
        if (Close == std::string::npos)
            Fail(std::string("unterminated quote ") + Quote);
        Section.AddText(std::string_view(FFormat).substr(FPos + 1, Close - FPos - 1));
        FPos = Close + 1;
    }

    void ParsePlaceholder(TSection& Section, bool Forced)
    {
        if (Section.Scientific)
            Fail("digit placeholder after the exponent");
        Section.AddPlaceholder(Forced);
        ++FPos;
    }

    // An E without a sign right after it is ordinary text.
    bool IsExponentStart() const
    {
        const char C = FFormat[FPos];
        return (C == 'E' || C == 'e') && FPos + 1 < FFormat.size()
               && (FFormat[FPos + 1] == '+' || FFormat[FPos + 1] == '-');
    }

    void ParseExponent(TSection& Section)
    {
        if (Section.Scientific)
            Fail("second exponent");
        if (Section.IntegerPlaceholders + Section.FractionPlaceholders == 0)
            Fail("exponent without a digit placeholder before it");
        TToken Exponent{TTokenKind::Exponent, std::string(1, FFormat[FPos])};
        Exponent.AlwaysSign = FFormat[FPos + 1] == '+';
        FPos += 2;
        int Zeros = 0;
        // Stops after four zeros. A fifth is left for Parse, which takes it for a placeholder and
        // rejects it.
        while (Zeros < MaxExponentDigits && FPos < FFormat.size() && FFormat[FPos] == '0') {
            ++Zeros;
            ++FPos;
        }
        // With no zeros after the sign the exponent still gets one digit.
        Exponent.ExponentDigits = std::max(Zeros, 1);
        Section.Tokens.push_back(std::move(Exponent));
        Section.Scientific = true;
    }
};

// The magnitude rounded to the digits the section writes.
TDecimal RoundForSection(const TSection& Section, double Magnitude)
{
    TDecimal Decimal = DecimalDigits(Magnitude);
    // In fixed notation the digits before the point are kept as well. For "0.00", 1.005 has Point
    // 1, so 1 + 2 = 3 digits of "1005" remain and the dropped 5 makes it "101", or 1.01. A
    // scientific section shows as many digits as it has placeholders, whatever the size of the
    // value.
    RoundToDigits(Decimal, Section.Scientific
                               ? Section.IntegerPlaceholders + Section.FractionPlaceholders
                               : Decimal.Point + Section.FractionPlaceholders);
    return Decimal;
}

// Writes an already rounded magnitude through the section's tokens.
class TSectionWriter {
public:
    // The section, the decimal and the settings are kept by reference and must live until Write
    // returns. The constructor settles how many digits go on each side of the point; Write only
    // places them.
    TSectionWriter(const TSection& Section, const TDecimal& Decimal, bool Minus,
                   const TFormatSettings& Settings)
        : FSection(Section), FDecimal(Decimal), FMinus(Minus), FSettings(Settings)
    {
        // Scientific sections fill every integer placeholder; fixed ones put the point
        // where the value has it.
        FFirstFraction = Section.Scientific ? Section.IntegerPlaceholders : Decimal.Point;
        // Zero gets no digits of its own. Otherwise a scientific section would fill its optional
        // integer placeholders with zeros.
        if (!Decimal.IsZero())
            for (int I = 0; I < FFirstFraction; ++I)
                FIntegerDigits += Decimal.At(I);
        const auto Forced = static_cast<size_t>(Section.ForcedIntegerDigits);
        // Padding goes on the left: 7 under "000" becomes "007".
        if (FIntegerDigits.size() < Forced)
            FIntegerDigits.insert(0, Forced - FIntegerDigits.size(), '0');
        // Counts the digits to the right of the point and can be negative, as for 1200, held as
        // "12" with Point 4. For 1.5 under "0.00#" it is 1, and the two forced places raise the
        // length to 2, giving "1.50".
        const int Significant = static_cast<int>(Decimal.Digits.size()) - FFirstFraction;
        FFractionLength = std::max(Section.ForcedFractionDigits,
                                   std::clamp(Significant, 0, Section.FractionPlaceholders));
    }

    std::string Write()
    {
        int IntegerPlaceholder = 0;
        int FractionPlaceholder = 0;
        for (const TToken& Token : FSection.Tokens) {
            switch (Token.Kind) {
            case TTokenKind::Text:
                FText += Token.Text;
                break;
            case TTokenKind::IntegerDigit: {
                StartNumber();
                // Placeholders are matched to digits from the right. Under "#,##0", 42 gives the
                // indexes -2, -1, 0 and 1, and the first two write nothing.
                const int Index =
                    IntegerCount() - FSection.IntegerPlaceholders + IntegerPlaceholder++;
                if (Index >= 0)
                    WriteIntegerDigit(Index);
                break;
            }
            case TTokenKind::DecimalPoint:
                // With no integer placeholder, as in ".00", the whole integer part is written
                // here: 12.5 gives "12.50".
                StartNumber();
                if (FFractionLength > 0)
                    FText += FSettings.DecimalSeparator;
                break;
            case TTokenKind::FractionDigit:
                // FFirstFraction is negative for small values, and At supplies the zeros in
                // between: 0.05 has Point -1, so the places read '0' and then '5'.
                if (FractionPlaceholder < FFractionLength)
                    FText += FDecimal.At(FFirstFraction + FractionPlaceholder);
                ++FractionPlaceholder;
                break;
            case TTokenKind::Exponent:
                WriteExponent(Token);
                break;
            }
        }
        return FText;
    }

private:
    const TSection& FSection;
    const TDecimal& FDecimal;
    const bool FMinus;
    const TFormatSettings& FSettings;
    std::string FIntegerDigits;
    int FFirstFraction = 0;
    int FFractionLength = 0;
    bool FNumberStarted = false;
    std::string FText;

    int IntegerCount() const { return static_cast<int>(FIntegerDigits.size()); }

    // The sign and the digits that no placeholder holds go before the first placeholder.
    void StartNumber()
    {
        if (FNumberStarted)
            return;
        FNumberStarted = true;
        if (FMinus)
            FText += '-';
        // 12345 under "00-00" has one digit too many; the 1 goes out here and the placeholders
        // write 23-45, so the text is "123-45".
        for (int Index = 0; Index < IntegerCount() - FSection.IntegerPlaceholders; ++Index)
            WriteIntegerDigit(Index);
    }

    void WriteIntegerDigit(int Index)
    {
        FText += FIntegerDigits[static_cast<size_t>(Index)];
        // Counting the digits still to come keeps the groups right even when some digits precede
        // the first placeholder. 1234567 gets separators with 6 and with 3 digits left.
        const int Following = IntegerCount() - Index - 1;
        if (FSection.Grouping && Following > 0 && Following % 3 == 0)
            FText += FSettings.ThousandSeparator;
    }

    void WriteExponent(const TToken& Token)
    {
        // The point moves from the front of the digits to behind the integer placeholders. 12345
        // under "0.00E+00" has Point 5 and one integer placeholder, so the exponent is 4 and the
        // text "1.23E+04".
        const int Exponent = FDecimal.IsZero() ? 0 : FDecimal.Point - FSection.IntegerPlaceholders;
        FText += Token.Text;
        if (Exponent < 0)
            FText += '-';
        else if (Token.AlwaysSign)
            FText += '+';
        // The sign is already written, so only the absolute value is padded to the least number of
        // digits.
        const std::string Digits = std::to_string(std::abs(Exponent));
        if (static_cast<int>(Digits.size()) < Token.ExponentDigits)
            FText.append(static_cast<size_t>(Token.ExponentDigits) - Digits.size(), '0');
        FText += Digits;
    }
};

constexpr int GeneralPrecision = 15;
constexpr int GeneralLowestFixedExponent = -4;

} // namespace

std::string FloatToStr(double Value) { return FloatToStr(Value, FormatSettings()); }

std::string FloatToStr(double Value, const TFormatSettings& Settings)
{
    // NaN and the infinities must leave before DecimalDigits, which relies on an exponent in the
    // text.
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value > 0 ? "INF" : "-INF";
    const TDecimal Decimal = DecimalDigits(std::fabs(Value));
    // Negative zero ends here too and loses its sign.
    if (Decimal.IsZero())
        return "0";
    std::string Text = Value < 0 ? "-" : "";
    const int Exponent = Decimal.Point - 1;
    const auto& Digits = Decimal.Digits;
    // 0.0001 has exponent -4 and stays fixed; 0.00001 has -5 and becomes "1E-5".
    if (Exponent < GeneralLowestFixedExponent || Exponent >= GeneralPrecision) {
        Text += Digits[0];
        if (Digits.size() > 1)
            Text += Settings.DecimalSeparator + Digits.substr(1);
        return Text + "E" + std::to_string(Exponent);
    }
    // No digit lies before the point, so a 0 is put there. 0.05 has Point -1, which adds one zero
    // ahead of the 5.
    if (Decimal.Point <= 0)
        return Text + "0" + Settings.DecimalSeparator
               + std::string(static_cast<size_t>(-Decimal.Point), '0') + Digits;
    const auto Point = static_cast<size_t>(Decimal.Point);
    // Restores the zeros that TDecimal drops: "12" with Point 4 gives "1200", without a separator.
    if (Digits.size() <= Point)
        return Text + Digits + std::string(Point - Digits.size(), '0');
    return Text + Digits.substr(0, Point) + Settings.DecimalSeparator + Digits.substr(Point);
}

std::string FormatFloat(const std::string& Format, double Value)
{
    return FormatFloat(Format, Value, FormatSettings());
}

std::string FormatFloat(const std::string& Format, double Value, const TFormatSettings& Settings)
{
    // Parsing comes first, so a malformed format throws even for NaN or an infinity.
    const std::vector<TSection> Sections = TFormatParser(Format).Parse();
    if (!std::isfinite(Value) || Format.empty())
        return FloatToStr(Value, Settings);

    const bool Negative = Value < 0;
    // A section meant for negative values brings its own marking, such as parentheses, so the
    // writer is then told to leave out the minus.
    const bool OwnNegative = Negative && Sections.size() > 1 && !Sections[1].IsEmpty;
    const TSection& Chosen = OwnNegative ? Sections[1] : Sections[0];
    if (Chosen.IsEmpty)
        return FloatToStr(Value, Settings);

    // Zero is judged after rounding: -0.001 under "0.00" loses all its digits and is written below
    // as "0.00", without a sign.
    const TDecimal Rounded = RoundForSection(Chosen, std::fabs(Value));
    if (!Rounded.IsZero())
        return TSectionWriter(Chosen, Rounded, Negative && !OwnNegative, Settings).Write();

    const TSection& Zero =
        Sections.size() == MaxSections && !Sections[2].IsEmpty ? Sections[2] : Sections[0];
    // Possible when the negative section was chosen and the first is empty: -0.2 under ";(0)"
    // rounds to zero and gives "0".
    if (Zero.IsEmpty)
        return FloatToStr(0.0, Settings);
    // The temporary TDecimal lives until the end of this statement, long enough for the writer's
    // reference to it.
    return TSectionWriter(Zero, TDecimal{}, false, Settings).Write();
}

} // namespace Rtl
