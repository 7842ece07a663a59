/*
 * Strips a type's run-time name down to its bare class name.
 */
#include "platform/svg/SVGClassName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace Svg {

std::string ClassNameOf(const std::type_info& Type)
{
    int Status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> Demangled(abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status),
                                                     std::free);
    // Falls back to the mangled name on failure.
    std::string Name = Status == 0 && Demangled ? Demangled.get() : Type.name();
    const size_t Scope = Name.rfind("::");
    return Scope == std::string::npos ? Name : Name.substr(Scope + 2);
}

} // namespace Svg
