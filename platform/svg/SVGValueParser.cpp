/*
 * Turns the text of attributes and style declarations into numbers, lengths, colours, paints,
 * transforms and style values. ApplyStyleAttribute cuts a style into declarations and hands each
 * to ApplyDeclaration, which picks a parser by property name and writes the result through Store.
 * The parsers that read token by token share TScanner, whose position moves on only past what it
 * has accepted. Text that does not parse gives an empty optional, or an empty string for
 * references, and numbers are held within SVGMaxCoordinate on both sides of zero.
 */
#include "platform/svg/SVGValueParser.h"

#include "platform/svg/SVGColorNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Svg {

namespace {

bool IsSpace(char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// Folds only A to Z, so the locale has no say. The sizes are compared first because std::equal
// reads as much of B as A is long.
bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; };
               return Lower(X) == Lower(Y);
           });
}

// Reads the tokens of attribute values from left to right.
class TScanner {
public:
    // Keeps a view, so the text must outlive the scanner and the pieces it returns.
    explicit TScanner(std::string_view Text) : FText(Text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    void SkipSpaces()
    {
        while (!AtEnd() && IsSpace(FText[FPos]))
            ++FPos;
    }
    // Spaces with at most one comma among them.
    void SkipSeparator()
    {
        SkipSpaces();
        if (Consume(','))
            SkipSpaces();
    }
    bool Consume(char C)
    {
        if (AtEnd() || FText[FPos] != C)
            return false;
        ++FPos;
        return true;
    }
    std::string_view Identifier()
    {
        const size_t Start = FPos;
        // The cast matters: a negative char passed to isalpha is undefined behaviour.
        while (!AtEnd() && (std::isalpha(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '-'))
            ++FPos;
        return FText.substr(Start, FPos - Start);
    }
    std::string_view Rest() const { return FText.substr(std::min(FPos, FText.size())); }

    // An SVG number ([+-] digits [. digits] [e [+-] digits]); words like "nan" are not numbers.
    std::optional<double> Number()
    {
        // P runs ahead while FPos stays, so a failed call leaves the scanner where it was. A
        // second point or a sign ends the number: "1.5.5" reads as 1.5 and .5, "10-5" as 10 and
        // -5.
        const size_t Start = FPos;
        size_t P = FPos;
        bool Negative = false;
        if (P < FText.size() && (FText[P] == '+' || FText[P] == '-'))
            Negative = FText[P++] == '-';
        // The sign is left out of what from_chars sees, since it refuses a leading plus, and is
        // put back on return.
        const size_t Mantissa = P;
        size_t Digits = 0;
        while (P < FText.size() && IsDigit(FText[P]))
            ++P, ++Digits;
        if (P < FText.size() && FText[P] == '.') {
            ++P;
            while (P < FText.size() && IsDigit(FText[P]))
                ++P, ++Digits;
        }
        if (Digits == 0)
            return std::nullopt;
        bool NegativeExponent = false;
        if (P < FText.size() && (FText[P] == 'e' || FText[P] == 'E')) {
            // An e without digits after it is not an exponent: "2em" reads as 2 and leaves "em"
            // for the unit.
            size_t E = P + 1;
            if (E < FText.size() && (FText[E] == '+' || FText[E] == '-'))
                NegativeExponent = FText[E++] == '-';
            if (E < FText.size() && IsDigit(FText[E])) {
                while (E < FText.size() && IsDigit(FText[E]))
                    ++E;
                P = E;
            }
        }
        double Value = 0;
        const auto Result = std::from_chars(FText.data() + Mantissa, FText.data() + P, Value);
        // from_chars reports too large and too small alike and leaves Value alone, so the sign of
        // the exponent decides: 1e-999 becomes 0 and 1e999 becomes SVGMaxCoordinate.
        if (Result.ec == std::errc::result_out_of_range)
            Value = NegativeExponent ? 0 : SVGMaxCoordinate;
        else if (Result.ec != std::errc() || Result.ptr != FText.data() + P) {
            FPos = Start;
            return std::nullopt;
        }
        FPos = P;
        Value = std::clamp(Value, -SVGMaxCoordinate, SVGMaxCoordinate);
        return Negative ? -Value : Value;
    }

private:
    std::string_view FText;
    size_t FPos = 0;
};

// #rgb, #rgba, #rrggbb and #rrggbbaa.
std::optional<Gdip::TZVGPColor> ParseHexColor(std::string_view Hex)
{
    // At most eight digits get through, so the value always fits in 32 bits.
    if (Hex.size() != 3 && Hex.size() != 4 && Hex.size() != 6 && Hex.size() != 8)
        return std::nullopt;
    uint32_t Value = 0;
    // from_chars stops quietly at the first character that is no hex digit; comparing the end
    // pointer refuses such text.
    const auto Result = std::from_chars(Hex.data(), Hex.data() + Hex.size(), Value, 16);
    if (Result.ec != std::errc() || Result.ptr != Hex.data() + Hex.size())
        return std::nullopt;
    if (Hex.size() <= 4) {
        // One digit a channel: each stands for itself twice.
        uint32_t Wide = 0;
        // Multiplying by 17 doubles a hex digit, as 8 * 17 = 0x88, and each digit's shift grows
        // from 4 bits to 8. So f80 becomes 0xFF8800.
        for (size_t I = 0; I < Hex.size(); ++I)
            Wide |= ((Value >> (4 * (Hex.size() - 1 - I))) & 0xF) * 17 << (8 * (Hex.size() - 1 - I));
        Value = Wide;
    }
    // Alpha comes last in the text and first in a colour.
    if (Hex.size() == 4 || Hex.size() == 8)
        return (Value >> 8) | (Value & 0xFF) << 24;
    return 0xFF000000 | Value;
}

// Clamping comes before the cast, which is undefined for a double outside the integer's range.
uint32_t Channel(double Value) { return static_cast<uint32_t>(std::nearbyint(std::clamp(Value, 0.0, 255.0))); }

// The arguments of a colour function: numbers or percentages separated by commas, or by spaces
// with the alpha after a slash. Percent marks which ones were percentages.
std::optional<std::vector<double>> ColorArguments(std::string_view Arguments, std::vector<bool>& Percent)
{
    // Arguments begins just after the opening parenthesis. The closing one ends the loop, and only
    // spaces may follow it.
    TScanner S(Arguments);
    std::vector<double> Values;
    S.SkipSpaces();
    while (!S.Consume(')')) {
        if (!Values.empty()) {
            S.SkipSpaces();
            // The slash is tried only before the fourth value, and only when no comma stands
            // there.
            if (!S.Consume(',') && Values.size() == 3)
                S.Consume('/');
            S.SkipSpaces();
        }
        const auto N = S.Number();
        // Refuses a fifth value, and also a list without its closing parenthesis, because no
        // number is found at the end of the text.
        if (!N || Values.size() == 4)
            return std::nullopt;
        Values.push_back(*N);
        // Grows in step with Values so that one index serves both; the caller must pass it in
        // empty.
        Percent.push_back(S.Consume('%'));
        // A hue may say its unit.
        if (Values.size() == 1 && !Percent.back()) {
            const std::string_view Unit = S.Identifier();
            if (!Unit.empty() && Unit != "deg")
                return std::nullopt;
        }
        S.SkipSpaces();
    }
    S.SkipSpaces();
    // Callers index the first three values without checking, which this makes valid.
    if (!S.AtEnd() || Values.size() < 3)
        return std::nullopt;
    return Values;
}

uint32_t AlphaOf(const std::vector<double>& Values, const std::vector<bool>& Percent)
{
    if (Values.size() < 4)
        return 255;
    // 0.5 and 50% both come to 127.5, which rounds to 128.
    return Channel(255 * (Percent[3] ? Values[3] / 100 : Values[3]));
}

// rgb(r, g, b[, a]) and rgba(): numbers 0..255 or percentages, alpha 0..1 or a percentage.
std::optional<Gdip::TZVGPColor> ParseRGBFunction(std::string_view Arguments)
{
    std::vector<bool> Percent;
    const auto Values = ColorArguments(Arguments, Percent);
    if (!Values)
        return std::nullopt;
    // Each channel pushes the earlier ones up by 8 bits. For rgb(255, 50%, 0) the channels are
    // 255, 128 and 0, which gives 0xFF8000 before alpha is added.
    uint32_t Rgb = 0;
    for (int I = 0; I < 3; ++I)
        Rgb = Rgb << 8 | Channel(Percent[I] ? (*Values)[I] * 255 / 100 : (*Values)[I]);
    return AlphaOf(*Values, Percent) << 24 | Rgb;
}

// hsl(h, s%, l%[, a]) and hsla(): hue in degrees.
std::optional<Gdip::TZVGPColor> ParseHSLFunction(std::string_view Arguments)
{
    std::vector<bool> Percent;
    const auto Values = ColorArguments(Arguments, Percent);
    // Saturation and lightness must be percentages and the hue must not be one.
    if (!Values || Percent[0] || !Percent[1] || !Percent[2])
        return std::nullopt;
    // The inner fmod may be negative, so 360 is added and the outer one brings the sum back below
    // 360. A hue of -30 becomes 330 and then 5.5, in sixths of the circle.
    const double Hue = std::fmod(std::fmod((*Values)[0], 360) + 360, 360) / 60;
    const double Saturation = std::clamp((*Values)[1] / 100, 0.0, 1.0);
    const double Lightness = std::clamp((*Values)[2] / 100, 0.0, 1.0);
    // For hsl(120, 100%, 25%) Hue is 2, Chroma 0.5, Second 0 and Lift 0. Row 2 of the table then
    // gives 0, 0.5, 0, which ends as 0x008000.
    const double Chroma = (1 - std::fabs(2 * Lightness - 1)) * Saturation;
    const double Second = Chroma * (1 - std::fabs(std::fmod(Hue, 2) - 1));
    const double Rgb[6][3] = {{Chroma, Second, 0}, {Second, Chroma, 0}, {0, Chroma, Second},
                              {0, Second, Chroma}, {Second, 0, Chroma}, {Chroma, 0, Second}};
    // The whole part of Hue picks the row, and the cap keeps the index within the six rows.
    const auto& Sector = Rgb[std::min(static_cast<int>(Hue), 5)];
    const double Lift = Lightness - Chroma / 2;
    uint32_t Color = 0;
    for (double C : Sector)
        Color = Color << 8 | Channel((C + Lift) * 255);
    return AlphaOf(*Values, Percent) << 24 | Color;
}

// Degrees to radians in double, rounded to single.
float Radians(double Degrees) { return static_cast<float>(Degrees * std::numbers::pi / 180); }

std::optional<Gfx::TMatrix> TransformFunction(std::string_view Name, const std::vector<double>& A)
{
    // The number of arguments is part of each match, so a known name with the wrong count falls
    // through to the empty result.
    const size_t N = A.size();
    Gfx::TMatrix M;
    // The arguments fill the matrix row by row, with the translation in the third row.
    if (Name == "matrix" && N == 6) {
        M.m11 = static_cast<float>(A[0]);
        M.m12 = static_cast<float>(A[1]);
        M.m21 = static_cast<float>(A[2]);
        M.m22 = static_cast<float>(A[3]);
        M.m31 = static_cast<float>(A[4]);
        M.m32 = static_cast<float>(A[5]);
        return M;
    }
    if (Name == "translate" && (N == 1 || N == 2))
        return Gfx::CreateTranslateZVMatrix(static_cast<float>(A[0]), N == 2 ? static_cast<float>(A[1]) : 0);
    // A lone factor scales both axes, unlike translate, where a missing second value is 0.
    if (Name == "scale" && (N == 1 || N == 2))
        return Gfx::CreateScaleZVMatrix(static_cast<float>(A[0]), static_cast<float>(N == 2 ? A[1] : A[0]));
    // With three arguments the last two are the centre of the turn, otherwise it is the origin.
    if (Name == "rotate" && (N == 1 || N == 3)) {
        const Gfx::TPointF Centre = N == 3 ? Gfx::ZVPoint(static_cast<float>(A[1]), static_cast<float>(A[2]))
                                           : Gfx::ZVPoint(0, 0);
        return Gfx::CreateRotationZVMatrix(Centre, Radians(A[0]));
    }
    if ((Name == "skewX" || Name == "skewY") && N == 1) {
        // At 90 degrees the tangent in double is huge but finite, about 1.6e16, so it passes the
        // check below and is bounded by ClampCoordinate.
        const double Tan = std::tan(A[0] * std::numbers::pi / 180);
        if (!std::isfinite(Tan))
            return std::nullopt;
        (Name == "skewX" ? M.m21 : M.m12) = ClampCoordinate(Tan);
        return M;
    }
    return std::nullopt;
}

// A length of a stroke: units, em from the element's font and percentages of the diagonal.
std::optional<float> ParseStrokeLength(std::string_view Text, const TSVGLengthBase& Base)
{
    const auto L = ParseLength(Text);
    if (!L)
        return std::nullopt;
    // Base is asked for the diagonal or the font size only when the unit needs it; other units get
    // the fixed 0 and 12.
    const bool FromFont = L->Unit() == TSVGUnit::Em || L->Unit() == TSVGUnit::Ex;
    return ClampCoordinate(L->ToPixels(L->Unit() == TSVGUnit::Percent ? Base.Diagonal() : 0,
                                       FromFont ? Base.FontSize() : 12));
}

// For widths and dashes, where a negative length is an error. A dash offset may be negative and
// goes through ParseStrokeLength directly.
std::optional<float> ParseNonNegativeLength(std::string_view Text, const TSVGLengthBase& Base)
{
    const auto L = ParseStrokeLength(Text, Base);
    if (!L || *L < 0)
        return std::nullopt;
    return L;
}

// Lengths separated by spaces and/or commas.
std::optional<std::vector<float>> ParseDashArray(std::string_view Text, const TSVGLengthBase& Base)
{
    // An empty list is a valid result, which blank text gives as well. One bad item refuses the
    // whole list.
    if (TrimSpaces(Text) == "none")
        return std::vector<float>();
    std::vector<float> Lengths;
    for (const std::string_view Item : ListItems(Text)) {
        const auto L = ParseNonNegativeLength(Item, Base);
        if (!L)
            return std::nullopt;
        Lengths.push_back(*L);
    }
    return Lengths;
}

std::optional<float> ParseFontSize(std::string_view Text, const TSVGLengthBase& Base)
{
    struct TKeyword {
        std::string_view Name;
        float Size;
    };
    static constexpr TKeyword Keywords[] = {{"xx-small", 9},  {"x-small", 10}, {"small", 13},   {"medium", 16},
                                            {"large", 18},    {"x-large", 24}, {"xx-large", 32}};
    // Keywords are looked up first and give fixed sizes that do not depend on the parent.
    const std::string_view Word = TrimSpaces(Text);
    for (const TKeyword& K : Keywords)
        if (Word == K.Name)
            return K.Size;
    const auto L = ParseLength(Word);
    if (!L || L->Value() < 0)
        return std::nullopt;
    // Relative sizes count from the parent's size.
    const bool Relative = L->Unit() == TSVGUnit::Em || L->Unit() == TSVGUnit::Ex || L->Unit() == TSVGUnit::Percent;
    // The parent's size serves as the base for percentages and for em and ex alike, so it is
    // passed twice. The element's own font size cannot be used, as it is what is being worked out
    // here.
    const double Parent = Relative ? Base.ParentFontSize() : 12;
    return ClampCoordinate(L->ToPixels(Parent, Parent));
}

std::optional<int> ParseFontWeight(std::string_view Text)
{
    const std::string_view Word = TrimSpaces(Text);
    if (Word == "normal")
        return 400;
    // The relative words give fixed weights, whatever weight is inherited.
    if (Word == "bold" || Word == "bolder")
        return 700;
    if (Word == "lighter")
        return 300;
    const auto N = ParseNumber(Word);
    // The range is checked before the fraction is cut off: 450.7 gives 450, while 0.5 is refused.
    if (!N || *N < 1 || *N > 1000)
        return std::nullopt;
    return static_cast<int>(*N);
}

template <class T>
struct TKeywordValue {
    std::string_view Name;
    T Value;
};

template <class T, size_t N>
std::optional<T> Keyword(std::string_view Text, const TKeywordValue<T> (&Table)[N])
{
    // Apart from the spaces around it, the word must match exactly, case included.
    const std::string_view Word = TrimSpaces(Text);
    for (const auto& K : Table)
        if (Word == K.Name)
            return K.Value;
    return std::nullopt;
}

std::string FontFamilyList(std::string_view Text)
{
    // Only the quotes go; commas and inner spaces stay, so "Noto Sans", serif becomes Noto Sans,
    // serif.
    std::string Result;
    for (char C : TrimSpaces(Text))
        if (C != '"' && C != '\'')
            Result += C;
    return Result;
}

// Stores Parsed in Field when present.
template <class TField, class TParsed>
bool Store(const std::optional<TParsed>& Parsed, TField& Field)
{
    // Field keeps its earlier value when parsing failed, so a bad value does not undo a good one.
    if (!Parsed)
        return false;
    Field = *Parsed;
    return true;
}

} // namespace

float ClampCoordinate(double Value)
{
    // std::clamp would let a NaN through. Clamping in double before the cast matters too, since a
    // value beyond float's range must not be converted.
    if (std::isnan(Value))
        return 0;
    return static_cast<float>(std::clamp(Value, -SVGMaxCoordinate, SVGMaxCoordinate));
}

std::string_view TrimSpaces(std::string_view Text)
{
    // Only the view shrinks; the result still points into the caller's text.
    while (!Text.empty() && IsSpace(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsSpace(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

std::optional<double> ParseNumber(std::string_view Text)
{
    TScanner S(TrimSpaces(Text));
    const auto N = S.Number();
    // The number must be the whole text, so "12px" is refused here and left to ParseLength.
    if (!N || !S.AtEnd())
        return std::nullopt;
    return N;
}

std::vector<std::string_view> ListItems(std::string_view Text)
{
    std::vector<std::string_view> Items;
    constexpr std::string_view Separators = " ,\t\r\n\f";
    // A run of separators counts as one, so no item is empty: "1,,2" gives two items.
    for (size_t Start = Text.find_first_not_of(Separators); Start != std::string_view::npos;
         Start = Text.find_first_not_of(Separators, Start)) {
        // The last item has no separator after it, and min turns npos into the end of the text.
        // The next search then starts at the end, finds nothing and stops the loop.
        const size_t End = std::min(Text.find_first_of(Separators, Start), Text.size());
        Items.push_back(Text.substr(Start, End - Start));
        Start = End;
    }
    return Items;
}

std::optional<std::vector<float>> ParseNumberList(std::string_view Text)
{
    std::vector<float> Values;
    TScanner S(Text);
    S.SkipSpaces();
    while (!S.AtEnd()) {
        // Separators are optional where a sign or point already starts a new number. After "1," a
        // second comma is no number and refuses the list, while blank text gives an empty one.
        const auto N = S.Number();
        if (!N)
            return std::nullopt;
        Values.push_back(static_cast<float>(*N));
        S.SkipSeparator();
    }
    return Values;
}

std::optional<TSVGLength> ParseLength(std::string_view Text)
{
    struct TUnitName {
        std::string_view Name;
        TSVGUnit Unit;
    };
    static constexpr TUnitName Units[] = {{"px", TSVGUnit::Px}, {"pt", TSVGUnit::Pt}, {"pc", TSVGUnit::Pc},
                                          {"mm", TSVGUnit::Mm}, {"cm", TSVGUnit::Cm}, {"in", TSVGUnit::In},
                                          {"em", TSVGUnit::Em}, {"ex", TSVGUnit::Ex}, {"%", TSVGUnit::Percent}};
    TScanner S(TrimSpaces(Text));
    const auto N = S.Number();
    if (!N)
        return std::nullopt;
    // The unit must follow the number at once and match exactly, so "12 px" and "12PX" are
    // refused.
    const std::string_view Suffix = S.Rest();
    if (Suffix.empty())
        return TSVGLength(static_cast<float>(*N), TSVGUnit::None);
    // Percentages are kept as fractions, 50% as 0.5, and ParseOpacity counts on that.
    for (const TUnitName& U : Units)
        if (Suffix == U.Name)
            return TSVGLength(static_cast<float>(U.Unit == TSVGUnit::Percent ? *N / 100 : *N), U.Unit);
    return std::nullopt;
}

std::optional<Gfx::TRectF> ParseViewBox(std::string_view Text)
{
    const auto Numbers = ParseNumberList(Text);
    // A width or height of zero or less is refused along with a wrong count of numbers.
    if (!Numbers || Numbers->size() != 4 || !((*Numbers)[2] > 0) || !((*Numbers)[3] > 0))
        return std::nullopt;
    const auto& N = *Numbers;
    // ZVRect is given the far corner, not the size: "10 20 100 50" passes 10, 20, 110, 70. The
    // sums are made in double and clamped, since two values within the limit can add up to more
    // than it.
    return Gfx::ZVRect(N[0], N[1], ClampCoordinate(double(N[0]) + N[2]), ClampCoordinate(double(N[1]) + N[3]));
}

std::optional<float> ParseOpacity(std::string_view Text)
{
    const auto L = ParseLength(Text);
    if (!L || (L->Unit() != TSVGUnit::None && L->Unit() != TSVGUnit::Percent))
        return std::nullopt;
    // Values out of range are limited, not refused: 1.5 and 150% both give 1.
    return std::clamp(L->Value(), 0.0f, 1.0f);
}

std::optional<Gdip::TZVGPColor> ParseColor(std::string_view Text)
{
    struct TFunction {
        std::string_view Name;
        std::optional<Gdip::TZVGPColor> (*Parse)(std::string_view);
    };
    // The parenthesis is part of the name, so "rgb(" cannot match the start of "rgba(", and what
    // is left after the name begins with the arguments, as ColorArguments expects.
    static constexpr TFunction Functions[] = {{"rgb(", ParseRGBFunction}, {"rgba(", ParseRGBFunction},
                                              {"hsl(", ParseHSLFunction}, {"hsla(", ParseHSLFunction}};
    const std::string_view T = TrimSpaces(Text);
    if (T.empty())
        return std::nullopt;
    // The hex parser gets the digits without the hash sign.
    if (T.front() == '#')
        return ParseHexColor(T.substr(1));
    for (const TFunction& F : Functions)
        if (T.size() > F.Name.size() && EqualsIgnoreCase(T.substr(0, F.Name.size()), F.Name))
            return F.Parse(T.substr(F.Name.size()));
    if (EqualsIgnoreCase(T, "transparent"))
        return 0x00000000;
    return NamedColor(T);
}

std::optional<TSVGPaintValue> ParsePaint(std::string_view Text)
{
    const std::string_view T = TrimSpaces(Text);
    // A plain colour or currentColor leaves Kind at its default; only none and a reference change
    // it.
    TSVGPaintValue Paint;
    if (T == "none") {
        Paint.Kind = TSVGPaintKind::None;
        return Paint;
    }
    if (EqualsIgnoreCase(T, "currentColor")) {
        Paint.CurrentColor = true;
        return Paint;
    }
    if (T.starts_with("url(")) {
        // The first closing parenthesis ends the reference and the rest is the fallback: "url(#a)
        // red" gives the URI "a" with red to fall back on.
        const size_t Close = T.find(')');
        if (Close == std::string_view::npos)
            return std::nullopt;
        Paint.Kind = TSVGPaintKind::Reference;
        Paint.URI = ParseURLReference(T.substr(0, Close + 1));
        const std::string_view FallbackText = TrimSpaces(T.substr(Close + 1));
        if (FallbackText.empty() || FallbackText == "none")
            return Paint;
        Paint.Fallback = TSVGPaintKind::Solid;
        if (EqualsIgnoreCase(FallbackText, "currentColor")) {
            Paint.CurrentColor = true;
            return Paint;
        }
        // A fallback that is no colour refuses the whole paint, its reference included.
        const auto Fallback = ParseColor(FallbackText);
        if (!Fallback)
            return std::nullopt;
        Paint.Color = *Fallback;
        return Paint;
    }
    const auto Color = ParseColor(T);
    if (!Color)
        return std::nullopt;
    Paint.Color = *Color;
    return Paint;
}

std::optional<Gfx::TMatrix> ParseTransform(std::string_view Text)
{
    Gfx::TMatrix Total;
    TScanner S(Text);
    S.SkipSpaces();
    while (!S.AtEnd()) {
        const std::string_view Name = S.Identifier();
        S.SkipSpaces();
        // One function that cannot be read refuses the whole list, so no partial transform is
        // returned.
        if (Name.empty() || !S.Consume('('))
            return std::nullopt;
        std::vector<double> Arguments;
        S.SkipSpaces();
        // Only the closing parenthesis ends this loop. If the text runs out first, Number finds
        // nothing and the transform is refused.
        while (!S.Consume(')')) {
            const auto N = S.Number();
            if (!N)
                return std::nullopt;
            Arguments.push_back(*N);
            S.SkipSeparator();
        }
        // In "translate(10) scale(2)" the matrix of scale is put before that of translate, so x =
        // 1 becomes 2 and then 12.
        const auto M = TransformFunction(Name, Arguments);
        if (!M)
            return std::nullopt;
        // The rightmost transform of a list applies to the points first.
        Total = Gfx::ZVMatrixMultiply(*M, Total);
        S.SkipSeparator();
    }
    return Total;
}

std::string ParseHref(std::string_view Text)
{
    const std::string_view T = TrimSpaces(Text);
    // Only references of the form #id are taken, and they are returned without the hash sign.
    // Anything else, a lone # included, gives an empty string.
    if (T.size() < 2 || T.front() != '#')
        return {};
    return std::string(T.substr(1));
}

std::string ParseURLReference(std::string_view Text)
{
    const std::string_view T = TrimSpaces(Text);
    if (!T.starts_with("url(") || !T.ends_with(")"))
        return {};
    // 5 counts "url(" and the closing parenthesis. Both tests above passed, so the text is at
    // least that long.
    std::string_view Inner = TrimSpaces(T.substr(4, T.size() - 5));
    // Quotes are dropped only as a matching pair, and the size check keeps a lone quote from
    // counting as both ends.
    if (Inner.size() >= 2 && (Inner.front() == '"' || Inner.front() == '\'') && Inner.back() == Inner.front())
        Inner = TrimSpaces(Inner.substr(1, Inner.size() - 2));
    return ParseHref(Inner);
}

bool ApplyDeclaration(std::string_view Name, std::string_view Value, TSVGStyleValues& V,
                      TSVGPropertySet& Specified, const TSVGLengthBase& Base)
{
    using P = TSVGStyleProperty;
    static constexpr TKeywordValue<TSVGFillRule> FillRules[] = {{"nonzero", TSVGFillRule::NonZero},
                                                                {"evenodd", TSVGFillRule::EvenOdd}};
    static constexpr TKeywordValue<TSVGLineCap> Caps[] = {
        {"butt", TSVGLineCap::Butt}, {"round", TSVGLineCap::Round}, {"square", TSVGLineCap::Square}};
    // Two further join names are accepted and drawn as miter joins.
    static constexpr TKeywordValue<TSVGLineJoin> Joins[] = {{"miter", TSVGLineJoin::Miter},
                                                            {"miter-clip", TSVGLineJoin::Miter},
                                                            {"arcs", TSVGLineJoin::Miter},
                                                            {"round", TSVGLineJoin::Round},
                                                            {"bevel", TSVGLineJoin::Bevel}};
    // For this table collapse means the same as hidden.
    static constexpr TKeywordValue<bool> Visibilities[] = {
        {"visible", true}, {"hidden", false}, {"collapse", false}};
    static constexpr TKeywordValue<Gdip::TZVGPFontStyle> FontStyles[] = {
        {"normal", Gdip::TZVGPFontStyle::Normal},
        {"italic", Gdip::TZVGPFontStyle::Italic},
        {"oblique", Gdip::TZVGPFontStyle::Oblique}};
    static constexpr TKeywordValue<TSVGTextAnchor> Anchors[] = {
        {"start", TSVGTextAnchor::Start}, {"middle", TSVGTextAnchor::Middle}, {"end", TSVGTextAnchor::End}};

    bool Stored = false;
    P Property{};
    // Tests the name and also notes the property, so that the single Include at the end knows
    // which one to mark. An unknown name leaves Stored false, and the initial value of Property is
    // then not used.
    auto Is = [&](std::string_view Known, P Which) {
        if (Name != Known)
            return false;
        Property = Which;
        return true;
    };
    if (Is("fill", P::Fill)) Stored = Store(ParsePaint(Value), V.Fill);
    else if (Is("fill-opacity", P::FillOpacity)) Stored = Store(ParseOpacity(Value), V.FillOpacity);
    else if (Is("fill-rule", P::FillRule)) Stored = Store(Keyword(Value, FillRules), V.FillRule);
    else if (Is("stroke", P::Stroke)) Stored = Store(ParsePaint(Value), V.Stroke);
    else if (Is("stroke-opacity", P::StrokeOpacity)) Stored = Store(ParseOpacity(Value), V.StrokeOpacity);
    else if (Is("stroke-width", P::StrokeWidth)) Stored = Store(ParseNonNegativeLength(Value, Base), V.StrokeWidth);
    else if (Is("stroke-linecap", P::StrokeLinecap)) Stored = Store(Keyword(Value, Caps), V.StrokeLinecap);
    else if (Is("stroke-linejoin", P::StrokeLinejoin)) Stored = Store(Keyword(Value, Joins), V.StrokeLinejoin);
    else if (Is("stroke-miterlimit", P::StrokeMiterlimit)) {
        const auto N = ParseNumber(Value);
        // A limit below 1 is turned into an empty optional, so Store refuses it like any
        // unreadable value.
        Stored = Store(N && *N >= 1 ? std::optional<float>(static_cast<float>(*N)) : std::nullopt, V.StrokeMiterlimit);
    }
    else if (Is("stroke-dasharray", P::StrokeDasharray)) Stored = Store(ParseDashArray(Value, Base), V.StrokeDasharray);
    else if (Is("stroke-dashoffset", P::StrokeDashoffset)) Stored = Store(ParseStrokeLength(Value, Base), V.StrokeDashoffset);
    else if (Is("opacity", P::Opacity)) Stored = Store(ParseOpacity(Value), V.Opacity);
    else if (Is("visibility", P::Visibility)) Stored = Store(Keyword(Value, Visibilities), V.Visible);
    else if (Is("display", P::Display)) {
        // Any word other than none displays the element, so this property is stored whatever its
        // value.
        V.Displayed = TrimSpaces(Value) != "none";
        Stored = true;
    }
    else if (Is("font-family", P::FontFamily)) {
        V.FontFamily = FontFamilyList(Value);
        Stored = !V.FontFamily.empty();
    }
    else if (Is("font-size", P::FontSize)) Stored = Store(ParseFontSize(Value, Base), V.FontSize);
    else if (Is("font-weight", P::FontWeight)) Stored = Store(ParseFontWeight(Value), V.FontWeight);
    else if (Is("font-style", P::FontStyle)) Stored = Store(Keyword(Value, FontStyles), V.FontStyle);
    else if (Is("text-anchor", P::TextAnchor)) Stored = Store(Keyword(Value, Anchors), V.TextAnchor);
    else if (Is("color", P::Color)) Stored = Store(ParseColor(Value), V.Color);
    else if (Is("stop-color", P::StopColor)) {
        const std::string_view Word = TrimSpaces(Value);
        // currentColor matches in any case, inherit only in lower case. Any other word is treated
        // as a colour of the element's own.
        V.StopColorSource = EqualsIgnoreCase(Word, "currentColor") ? TSVGStopColorSource::CurrentColor
                            : Word == "inherit"                   ? TSVGStopColorSource::Inherit
                                                                  : TSVGStopColorSource::Own;
        // The two keywords need no colour, so ParseColor runs only for the remaining case.
        Stored = V.StopColorSource != TSVGStopColorSource::Own || Store(ParseColor(Value), V.StopColor);
    }
    else if (Is("stop-opacity", P::StopOpacity)) Stored = Store(ParseOpacity(Value), V.StopOpacity);
    // Only a value that was accepted marks its property as specified.
    if (Stored)
        Specified.Include(Property);
    return Stored;
}

namespace {

// The text with its CSS comments taken out; an unclosed one runs to the end.
std::string WithoutComments(std::string_view Text)
{
    std::string Result;
    for (size_t Open = Text.find("/*"); Open != std::string_view::npos; Open = Text.find("/*")) {
        Result += Text.substr(0, Open);
        const size_t Close = Text.find("*/", Open + 2);
        Text.remove_prefix(Close == std::string_view::npos ? Text.size() : Close + 2);
    }
    Result += Text;
    return Result;
}

} // namespace

void ApplyStyleAttribute(std::string_view Style, TSVGStyleValues& Values, TSVGPropertySet& Specified,
                         const TSVGLengthBase& Base)
{
    // Comments go first because they may hold semicolons or colons. The string needs a name of its
    // own, as the views below point into it.
    const std::string Uncommented = WithoutComments(Style);
    std::string_view Text = Uncommented;
    while (!Text.empty()) {
        // The last declaration needs no semicolon: min turns npos into the end of the text, and
        // the removal below is capped the same way.
        const size_t End = std::min(Text.find(';'), Text.size());
        const std::string_view Declaration = Text.substr(0, End);
        Text.remove_prefix(std::min(End + 1, Text.size()));
        // The first colon splits name from value and later ones stay in the value. A piece without
        // a colon is skipped and the others still apply.
        const size_t Colon = Declaration.find(':');
        if (Colon == std::string_view::npos)
            continue;
        std::string_view Value = TrimSpaces(Declaration.substr(Colon + 1));
        // The mark is 10 characters long. It is taken off so that the value parses, and gives the
        // declaration no priority.
        if (Value.ends_with("!important"))
            Value = TrimSpaces(Value.substr(0, Value.size() - 10));
        // The result is not used, so a refused declaration does not stop the rest. Declarations
        // apply in order: "fill:red;fill:blue" ends as blue.
        ApplyDeclaration(TrimSpaces(Declaration.substr(0, Colon)), Value, Values, Specified, Base);
    }
}

} // namespace Svg
