#pragma once
// Class names for messages, as the user writes them ("TSVGPath").

#include <string>
#include <typeinfo>

namespace Svg {

// The unqualified, demangled name of a type.
std::string ClassNameOf(const std::type_info& Type);

} // namespace Svg
