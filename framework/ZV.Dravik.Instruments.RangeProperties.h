#pragma once
// Published-property entries of the instruments that show a value in a range and a set of
// parts, for any class T that offers them under the names below.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/rtl/TypInfo.h"

#include <cstdint>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// Min and Max, stored by the class's IsMinStored and IsMaxStored, and Value, stored when not 0;
// in this order, so that reading a form applies the range before the value.
template <class T>
Rtl::TPropertyTable RangeProperties()
{
    using P = Rtl::TPublished<T>;
    return {
        P::Single("Min", &T::Min, &T::SetMin).StoredWhen(&T::IsMinStored),
        P::Single("Max", &T::Max, &T::SetMax).StoredWhen(&T::IsMaxStored),
        P::Single("Value", &T::Value, &T::SetValue).Default(0.0f),
    };
}

// Parts as the set T::TParts named by T::PartIdentifiers(), stored when not every part is on.
template <class T>
Rtl::TPropertyDecl<T, uint64_t> PartSetProperty()
{
    return Rtl::TPublished<T>::Set(
               "Parts", T::PartIdentifiers(), [](const T& I) { return I.Parts().Mask(); },
               [](T& I, uint64_t Mask) { I.SetParts(T::TParts::FromMask(Mask)); })
        .Default(T::TParts::AllMask);
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
