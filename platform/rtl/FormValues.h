#pragma once
// A property value as form text spells it, and its conversion to the kind a property takes.

#include "platform/rtl/TypInfo.h"

#include <string>
#include <vector>

namespace Rtl {

struct TFormValue {
    enum class TShape { Integer, Float, String, Identifier, Set, List };
    TShape Shape = TShape::Integer;
    // The number as written, the decoded string or the identifier.
    std::string Text;
    // The identifiers of a set or the strings of a list.
    std::vector<std::string> Items;
    int Line = 1;
};

// EReadError on Value's line when the value does not fit the property; Property is the
// (dotted) name the text used.
TPropertyValue ToPropertyValue(const TPropertyInfo& Info, const TFormValue& Value, const std::string& Property);

} // namespace Rtl
