/*
 * Writes a component tree as form text, by recursion from the root. TFormWriter emits a header
 * line for each component, then its stored properties, then its children, then the closing
 * keyword, all appended to one string. The free functions above it turn single values into text
 * that ToPropertyValue can take back, which is why floats are checked by reading them again and
 * ordinals without an identifier are refused. Any exception abandons the whole text.
 */
#include "platform/rtl/FormStream.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormSyntax.h"
#include "platform/rtl/TypInfo.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace Rtl {

namespace {

// The fewest digits that read back to the same value, or 18 decimals where those read back
// to it (so that a value too small for them keeps its digits).
template <class F>
std::string FloatText(F Value, TFloatSpelling Spelling)
{
    // NaN and the infinities are handled first, so that they get the spellings FloatOf recognises
    // and not those of to_chars.
    if (std::isnan(Value))
        return std::string(FormSyntax::NaNText);
    if (std::isinf(Value))
        return std::string(Value < 0 ? FormSyntax::NegativeInfinityText : FormSyntax::InfinityText);
    // The largest finite double takes 309 digits before the point.
    char Buffer[400];
    if (Spelling == TFloatSpelling::FixedDecimals) {
        // At most a sign, 309 digits, a point and 18 decimals are needed, which fits the buffer.
        // The text is kept only if it reads back equal: 0.5 becomes 0.500000000000000000, while
        // 1e-20 would read back as 0 and goes on to the shortest form. The sign is compared apart
        // because -0.0 equals 0.0.
        const auto Fixed = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed, 18);
        F Back = 0;
        if (Fixed.ec == std::errc() && std::from_chars(Buffer, Fixed.ptr, Back).ec == std::errc() && Back == Value
            && std::signbit(Back) == std::signbit(Value))
            return std::string(Buffer, Fixed.ptr);
    }
    // Without a precision to_chars gives the shortest text that restores the value in type F. A
    // float 0.1 thus stays "0.1"; widened to double it would show its extra digits.
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}

// Printable text inside quotes, control characters as #n between them; bytes of UTF-8
// sequences stay as they are.
std::string StringText(const std::string& Value)
{
    // The loop would produce nothing at all for an empty string and leave the property without a
    // value.
    if (Value.empty())
        return "''";
    std::string Text;
    bool Quoted = false;
    for (const char C : Value) {
        // Where char is signed, the bytes of UTF-8 sequences are negative and would count as
        // control characters without this cast.
        const auto Byte = static_cast<unsigned char>(C);
        const bool Control = Byte < 0x20 || Byte == 0x7F;
        // A quote is due exactly when the state is wrong for the next character: inside quotes
        // before a control character, or outside before a printable one. The letters a and b with
        // a line feed between them become 'a'#10'b'.
        if (Control == Quoted) {
            Text += '\'';
            Quoted = !Quoted;
        }
        if (Control)
            Text.append("#").append(std::to_string(Byte));
        else
            Text += C == '\'' ? std::string("''") : std::string(1, C);
    }
    if (Quoted)
        Text += '\'';
    return Text;
}

// The sign is tested before the cast, which would turn a negative ordinal into a huge index.
const std::string& IdentifierOf(const TPropertyInfo& Info, int32_t Ordinal)
{
    if (Ordinal < 0 || static_cast<size_t>(Ordinal) >= Info.Identifiers().size())
        throw EConvertError(Info.Name() + " holds ordinal " + std::to_string(Ordinal) + ", which has no identifier");
    return Info.Identifiers()[static_cast<size_t>(Ordinal)];
}

// Bits are visited from the lowest up, so identifiers come out in declared order: mask 10 writes
// those of ordinals 1 and 3. A set bit without an identifier throws, and an empty mask gives "[]".
std::string SetText(const TPropertyInfo& Info, uint64_t Mask)
{
    std::string Text = "[";
    for (int32_t Bit = 0; Bit < 64; ++Bit) {
        if (!(Mask & (uint64_t{1} << Bit)))
            continue;
        if (Text.size() > 1)
            Text += ", ";
        Text += IdentifierOf(Info, Bit);
    }
    return Text + "]";
}

// The text of every value but a string list's, which takes lines of its own.
std::string ValueText(const TPropertyInfo& Info, const TPropertyValue& Value, TFloatSpelling Spelling)
{
    switch (Info.Kind()) {
    case TTypeKind::Integer: return std::to_string(std::get<int32_t>(Value));
    // Colour bits FFFFFFFF are written as -1, which ToPropertyValue turns back into the same bits.
    case TTypeKind::Color: return std::to_string(std::bit_cast<int32_t>(std::get<uint32_t>(Value)));
    case TTypeKind::Single: return FloatText(std::get<float>(Value), Spelling);
    case TTypeKind::Double: return FloatText(std::get<double>(Value), Spelling);
    case TTypeKind::String: return StringText(std::get<std::string>(Value));
    case TTypeKind::Boolean: return std::string(std::get<bool>(Value) ? FormSyntax::TrueText : FormSyntax::FalseText);
    case TTypeKind::Enumeration: return IdentifierOf(Info, std::get<int32_t>(Value));
    case TTypeKind::Set: return SetText(Info, std::get<uint64_t>(Value));
    case TTypeKind::StringList:
    case TTypeKind::Object: break;
    }
    throw EConvertError(Info.Name() + " has no one-line text");
}

class TFormWriter {
public:
    explicit TFormWriter(TFloatSpelling Spelling) : FSpelling(Spelling) {}

    std::string Write(TComponent& Root)
    {
        WriteComponent(Root, Root, 0);
        // A member is not moved by a plain return, hence the explicit move. It leaves FText spent,
        // so a writer serves for one tree.
        return std::move(FText);
    }

private:
    void Line(int Indent, const std::string& Text)
    {
        FText.append(static_cast<size_t>(Indent) * 2, ' ');
        FText += Text;
        FText += '\n';
    }

    void WriteComponent(TComponent& Component, TComponent& Root, int Indent)
    {
        // Indent doubles as the nesting depth, as each child adds one to it. The root is at 0,
        // depth 256 is still written and 257 throws before its header line.
        if (Indent > FormSyntax::MaxNesting)
            throw Exception("Components nest more than " + std::to_string(FormSyntax::MaxNesting)
                            + " deep; does a GetChildren report an ancestor?");
        // typeid of the reference yields the component's dynamic class, so a derived class is
        // looked up as itself and not as its base.
        const TComponentClass* Class = FindClassOf(typeid(Component));
        if (!Class)
            throw Exception("The class of component '" + Component.Name() + "' is not registered");
        const std::string Header = std::string(FormSyntax::ObjectKeyword) + " ";
        // A component without a name gets only its class after the keyword, with no colon.
        Line(Indent, Header + (Component.Name().empty() ? "" : Component.Name() + ": ") + Class->Name);
        WriteProperties(Component, "", Indent + 1);
        Component.GetChildren([&](TComponent* Child) { WriteComponent(*Child, Root, Indent + 1); }, &Root);
        Line(Indent, std::string(FormSyntax::EndKeyword));
    }

    // Properties of a sub-object go on the same indent as their owner's, told apart by the dotted
    // prefix that grows with each level.
    void WriteProperties(TPersistent& Instance, const std::string& Prefix, int Indent)
    {
        const TPropertyTable* Table = Instance.PublishedProperties();
        if (!Table)
            return;
        for (const TPropertyInfo& Info : *Table) {
            // Tested before the value is fetched; for an object property it also skips everything
            // below it.
            if (!Info.ShouldStore(Instance))
                continue;
            const std::string Name = Prefix + Info.Name();
            if (Info.Kind() == TTypeKind::Object) {
                // A null sub-object writes no line.
                if (TPersistent* Sub = Info.GetObject(Instance))
                    WriteProperties(*Sub, Name + ".", Indent);
            } else if (Info.Kind() == TTypeKind::StringList) {
                WriteLines(Name + "." + std::string(FormSyntax::StringsName), std::get<TStringListValue>(Info.Get(Instance)), Indent);
            } else {
                Line(Indent, Name + " = " + ValueText(Info, Info.Get(Instance), FSpelling));
            }
        }
    }

    void WriteLines(const std::string& Name, const TStringListValue& Lines, int Indent)
    {
        // The closing parenthesis normally shares the line of the last string, so a list without
        // strings has to write both here.
        if (Lines.empty()) {
            Line(Indent, Name + " = ()");
            return;
        }
        Line(Indent, Name + " = (");
        for (size_t I = 0; I < Lines.size(); ++I)
            Line(Indent + 1, StringText(Lines[I]) + (I + 1 == Lines.size() ? ")" : ""));
    }

    TFloatSpelling FSpelling;
    std::string FText;
};

} // namespace

std::string WriteComponentText(TComponent& Root, TFloatSpelling Spelling)
{
    return TFormWriter(Spelling).Write(Root);
}

} // namespace Rtl
