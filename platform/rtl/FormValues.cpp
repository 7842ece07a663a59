/*
 * Turns a value as form text spells it into the typed value that one property can hold.
 * ToPropertyValue goes by the property's kind, checks the shape of the value and then lets a
 * helper parse its text or look up its identifiers. A helper either returns a complete result or
 * throws through ThrowReadError with the value's line and the property's name. Nothing is kept
 * between calls.
 */
#include "platform/rtl/FormValues.h"

#include "platform/rtl/FormLexer.h"
#include "platform/rtl/FormSyntax.h"
#include "platform/rtl/Identifiers.h"

#include <charconv>
#include <limits>
#include <optional>

namespace Rtl {

namespace {

using TShape = TFormValue::TShape;

// Sets, lists and strings are named by shape alone; numbers and identifiers are quoted as the text
// spelled them.
std::string Describe(const TFormValue& Value)
{
    switch (Value.Shape) {
    case TShape::String: return "a string";
    case TShape::Set: return "a set";
    case TShape::List: return "a list";
    default: return "'" + Value.Text + "'";
    }
}

std::string Expected(const TPropertyInfo& Info)
{
    switch (Info.Kind()) {
    case TTypeKind::Integer: return "an integer";
    case TTypeKind::Color: return "a colour number";
    case TTypeKind::Single:
    case TTypeKind::Double: return "a number";
    case TTypeKind::String: return "a string";
    case TTypeKind::Boolean: return "True or False";
    case TTypeKind::Enumeration: return "one of its identifiers";
    case TTypeKind::Set: return "a set [...]";
    case TTypeKind::StringList: return "a list of strings ( ... )";
    case TTypeKind::Object: break;
    }
    // Only an object property gets here: it is filled through dotted names, so a value assigned to
    // it directly is refused with this wording.
    return "properties of its own";
}

[[noreturn]] void Mismatch(const TPropertyInfo& Info, const TFormValue& Value, const std::string& Property)
{
    ThrowReadError(Value.Line, Property + " takes " + Expected(Info) + ", not " + Describe(Value));
}

[[noreturn]] void OutOfRange(const TFormValue& Value, const std::string& Property)
{
    ThrowReadError(Value.Line, Value.Text + " is out of range for " + Property);
}

// The integer a literal spells ("-12", "$FF"); nothing when it exceeds 64 bits.
std::optional<int64_t> IntegerOf(const std::string& Text)
{
    // Text must not be empty. A lone "-" is harmless: no digits follow, the parse fails and the
    // result is nothing.
    const bool Negative = Text.front() == '-';
    const size_t Digits = Negative ? 1 : 0;
    const bool Hex = Text[Digits] == '$';
    uint64_t Magnitude = 0;
    const char* First = Text.data() + Digits + (Hex ? 1 : 0);
    const auto [End, Error] = std::from_chars(First, Text.data() + Text.size(), Magnitude, Hex ? 16 : 10);
    // from_chars stops at the first character it cannot use, so the end has to be compared too;
    // otherwise "12x" would pass as 12.
    if (Error != std::errc() || End != Text.data() + Text.size())
        return std::nullopt;
    // The negative side reaches one further than the positive. "-9223372036854775808" has
    // magnitude 2^63, which the unsigned subtraction leaves as 2^63 and the cast turns into the
    // lowest int64_t; the same digits without the minus give nothing.
    const uint64_t Limit = uint64_t{1} << 63;
    if (Negative)
        return Magnitude <= Limit ? std::optional<int64_t>(static_cast<int64_t>(0 - Magnitude)) : std::nullopt;
    return Magnitude < Limit ? std::optional<int64_t>(static_cast<int64_t>(Magnitude)) : std::nullopt;
}

// Both bounds are inclusive. A literal too large for 64 bits and one outside Low to High end in
// the same error.
int64_t IntegerIn(const TFormValue& Value, const std::string& Property, int64_t Low, int64_t High)
{
    const std::optional<int64_t> Number = IntegerOf(Value.Text);
    if (!Number || *Number < Low || *Number > High)
        OutOfRange(Value, Property);
    return *Number;
}

// Parses straight into F, so a Single is rounded once from the decimal text and not a second time
// by way of double.
template <class F>
F FloatOf(const TPropertyInfo& Info, const TFormValue& Value, const std::string& Property)
{
    // Any other identifier falls through and is refused below, because its shape is not decimal.
    if (Value.Shape == TShape::Identifier) {
        if (SameIdent(Value.Text, FormSyntax::NaNText))
            return std::numeric_limits<F>::quiet_NaN();
        if (SameIdent(Value.Text, FormSyntax::InfinityText))
            return std::numeric_limits<F>::infinity();
        if (SameIdent(Value.Text, FormSyntax::NegativeInfinityText))
            return -std::numeric_limits<F>::infinity();
    }
    // A whole number such as "12" is accepted for a float property, but "$FF" is a mismatch:
    // from_chars reads no '$' prefix.
    const bool Decimal = (Value.Shape == TShape::Integer && Value.Text.find('$') == std::string::npos)
                         || Value.Shape == TShape::Float;
    if (!Decimal)
        Mismatch(Info, Value, Property);
    F Number = 0;
    const char* Last = Value.Text.data() + Value.Text.size();
    const auto [End, Error] = std::from_chars(Value.Text.data(), Last, Number);
    // A well-formed number can still fail here, as "1e400" does for a double.
    if (Error != std::errc() || End != Last)
        OutOfRange(Value, Property);
    return Number;
}

// The ordinal is the identifier's position in the property's list, and the first match wins. Line
// is passed separately because the items of a set carry none of their own.
int32_t OrdinalOf(const TPropertyInfo& Info, const std::string& Identifier, int Line, const std::string& Property)
{
    const auto& Names = Info.Identifiers();
    for (size_t I = 0; I < Names.size(); ++I)
        if (SameIdent(Names[I], Identifier))
            return static_cast<int32_t>(I);
    ThrowReadError(Line, "'" + Identifier + "' is not a value of " + Property);
}

} // namespace

// The alternative returned must be the one the kind stands for, since readers such as ValueText
// fetch it with std::get: int32_t for integers and enumerations, uint32_t for colours, uint64_t
// for sets.
TPropertyValue ToPropertyValue(const TPropertyInfo& Info, const TFormValue& Value, const std::string& Property)
{
    switch (Info.Kind()) {
    case TTypeKind::Integer:
        if (Value.Shape != TShape::Integer)
            Mismatch(Info, Value, Property);
        return static_cast<int32_t>(IntegerIn(Value, Property, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
    // The accepted range joins the signed and the unsigned one, so "-1" and "$FFFFFFFF" both give
    // the bits FFFFFFFF.
    case TTypeKind::Color:
        if (Value.Shape != TShape::Integer)
            Mismatch(Info, Value, Property);
        // Colours are written as signed numbers; the bits are what counts.
        return static_cast<uint32_t>(
            IntegerIn(Value, Property, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
    case TTypeKind::Single: return FloatOf<float>(Info, Value, Property);
    case TTypeKind::Double: return FloatOf<double>(Info, Value, Property);
    case TTypeKind::String:
        if (Value.Shape != TShape::String)
            Mismatch(Info, Value, Property);
        return Value.Text;
    case TTypeKind::Boolean:
        if (Value.Shape == TShape::Identifier && SameIdent(Value.Text, FormSyntax::TrueText))
            return true;
        if (Value.Shape == TShape::Identifier && SameIdent(Value.Text, FormSyntax::FalseText))
            return false;
        Mismatch(Info, Value, Property);
    case TTypeKind::Enumeration:
        if (Value.Shape != TShape::Identifier)
            Mismatch(Info, Value, Property);
        return OrdinalOf(Info, Value.Text, Value.Line, Property);
    case TTypeKind::Set: {
        if (Value.Shape != TShape::Set)
            Mismatch(Info, Value, Property);
        uint64_t Mask = 0;
        // Ordinals 1 and 3 give 2 | 8 = 10. A repeated identifier changes nothing, an empty set
        // gives 0, and the shift needs ordinals below 64.
        for (const std::string& Item : Value.Items)
            Mask |= uint64_t{1} << OrdinalOf(Info, Item, Value.Line, Property);
        return Mask;
    }
    case TTypeKind::StringList:
        if (Value.Shape != TShape::List)
            Mismatch(Info, Value, Property);
        return Value.Items;
    case TTypeKind::Object: break;
    }
    Mismatch(Info, Value, Property);
}

} // namespace Rtl
