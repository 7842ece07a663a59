#pragma once
// Identifiers of the component model: component, class, property and enumeration names.
// They are ASCII and, as everywhere in form text, compared without regard to case.

#include <string_view>

namespace Rtl {

bool IsIdentStart(char C);
bool IsIdentPart(char C);

// A letter or underscore, then letters, digits or underscores.
bool IsValidIdent(std::string_view Text);

// Equal when they differ only in the case of ASCII letters.
bool SameIdent(std::string_view A, std::string_view B);

} // namespace Rtl
