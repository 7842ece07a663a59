#pragma once
// Interface queries: whether an object offers an interface, and the interface if so.

#include <type_traits>

namespace Rtl {

// Obj as I, or nullptr when Obj is nullptr or does not implement I.
template <class I, class T>
auto* Supports(T* Obj)
{
    static_assert(std::is_polymorphic_v<T>, "interfaces are queried on polymorphic objects");
    using TResult = std::conditional_t<std::is_const_v<T>, const I, I>;
    return dynamic_cast<TResult*>(Obj);
}

} // namespace Rtl
