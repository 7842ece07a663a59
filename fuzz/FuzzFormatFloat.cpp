// FormatFloat: any format either formats any number or is refused, and the text stays in
// proportion to the format.

#include "fuzz/FuzzSupport.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"

#include <cstring>
#include <string>

namespace {

// The input is the value's eight bytes, one byte choosing the settings, then the format.
constexpr size_t HeaderSize = 9;

// Digits of the largest double, its thousands separators, the exponent: far below this.
constexpr size_t NumberAllowance = 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < HeaderSize)
        return 0;
    double Value = 0;
    std::memcpy(&Value, Data, sizeof Value);
    const Rtl::TFormatSettings Settings =
        Data[8] % 2 ? Rtl::TFormatSettings{",", "\xC2\xA0"} : Rtl::USFormatSettings();
    const std::string Format(reinterpret_cast<const char*>(Data + HeaderSize), Size - HeaderSize);
    std::string Text;
    try {
        Text = Rtl::FormatFloat(Format, Value, Settings);
    } catch (const Rtl::EConvertError&) {
        return 0;
    }
    if (Text.size() > 4 * Format.size() + NumberAllowance)
        ZV::Fuzz::Fail("a format of " + std::to_string(Format.size()) + " bytes wrote " +
                       std::to_string(Text.size()));
    return 0;
}
