#pragma once
// US English number settings, as the graphics layer offers them to its users.

#include "platform/rtl/FormatSettings.h"

namespace Gfx {

inline const Rtl::TFormatSettings& USFormatSettings()
{
    return Rtl::USFormatSettings();
}

} // namespace Gfx
