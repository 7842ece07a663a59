/*
 * Refuses by default an assignment that a derived class does not handle, naming both runtime
 * types.
 */
#include "platform/rtl/System.h"

#include "platform/rtl/Exceptions.h"

#include <typeinfo>

namespace Rtl {

void TPersistent::Assign(const TPersistent& Source)
{
    throw EConvertError(std::string("Cannot assign a ") + typeid(Source).name() + " to a "
                        + typeid(*this).name());
}

} // namespace Rtl
