#pragma once
// Identifiers of the component model: component, class, property and enumeration names.
// They are ASCII and, as everywhere in form text, compared without regard to case.

#include <cstddef>
#include <string_view>

namespace Rtl {

bool IsIdentStart(char C);
bool IsIdentPart(char C);

// A letter or underscore, then letters, digits or underscores.
bool IsValidIdent(std::string_view Text);

// Equal when they differ only in the case of ASCII letters.
bool SameIdent(std::string_view A, std::string_view B);

// Hash and equality for indexes of identifiers that find a name whatever its case; both
// take string views, so a lookup copies nothing.
struct TIdentHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const;
};

struct TIdentEqual {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const { return SameIdent(A, B); }
};

} // namespace Rtl
