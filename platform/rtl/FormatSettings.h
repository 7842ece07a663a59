#pragma once
// Number format settings: the process-wide current ones and a fixed US English set.

#include <string>

namespace Rtl {

struct TFormatSettings {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
};

// The settings that number texts follow unless given others; the application may change them.
TFormatSettings& FormatSettings();

// US English settings, independent of the process's settings.
const TFormatSettings& USFormatSettings();

} // namespace Rtl
