/*
 * Hands out two sets of number format settings, each a function-local static built on first use.
 */
#include "platform/rtl/FormatSettings.h"

namespace Rtl {

TFormatSettings& FormatSettings()
{
    static TFormatSettings Current;
    return Current;
}

const TFormatSettings& USFormatSettings()
{
    static const TFormatSettings US;
    return US;
}

} // namespace Rtl
