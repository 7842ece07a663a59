#pragma once
// Form text: a component, its published properties and the components nested in it, as
//
//   object Gallery: TTestForm
//     Caption = 'It''s'#13#10'here'
//     Width = 400
//     Labels.Strings = (
//       '0'
//       '10')
//     Font.Size = 14
//     object Gauge1: TTestGauge
//       Value = 42
//     end
//   end
//
// Values: integers in decimal or $hex; colours as signed 32-bit integers; floats in invariant
// notation with the fewest digits that read back to the same Single or Double (NaN, Inf, -Inf
// spelled out); strings in single quotes with '' for a quote, #n (or #$h) for the code point
// n, parts joined without space or by '+'; True and False; identifiers for enumerations;
// [a, b] for sets; ( 'a' 'b' ) for string lists, written as Name.Strings; Object.Property for
// the properties of sub-objects. Names, identifiers and keywords ignore case; an unnamed
// component is written as "object TClass".
//
// A property is written only when its stored test allows it and it differs from its default;
// reading calls the setters in the order of the text and nothing else.

#include "platform/rtl/Classes.h"

#include <string>
#include <string_view>

namespace Rtl {

// How floats are written: with the fewest digits that read back to the same value, or the way
// one widget framework writes them, with 18 decimals ("10.000000000000000000") wherever those
// read back to it. Reading takes any number.
enum class TFloatSpelling { Shortest, FixedDecimals };

// Root, its properties and, nested, the children its GetChildren reports (with Root as the
// root), recursively. Every component written needs a registered class.
std::string WriteComponentText(TComponent& Root, TFloatSpelling Spelling = TFloatSpelling::Shortest);

// Reads Text into the existing Root: sets its name and properties and creates the nested
// components through the class registry, owned by Root, calling SetParentComponent with the
// enclosing one. A nested component whose name Root already owns, of the same class, is read
// into rather than created. Faults raise EReadError naming the line: the properties set
// before the fault stay set and the components created by this read are freed.
void ReadComponentText(std::string_view Text, TComponent& Root);

// As above, but creates the root of the class the text names, owned by Owner; the root is
// freed when the read fails. Without an owner the caller frees the result.
TComponent* ReadComponentText(std::string_view Text, TComponent* Owner);

} // namespace Rtl
