// Path data: whatever text reads is written as text that reads back into the same figures.

#include "fuzz/FuzzSupport.h"

#include "platform/graphics/ZVPathData.h"
#include "platform/rtl/Exceptions.h"

#include <string>

// Reads the input as path text, writes the result and reads that again, comparing the points of
// both paths. Text refused at the first reading ends the run quietly; a refusal at the second is a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    Gfx::TZVPathData Path;
    try {
        Path.SetPathString(std::string(reinterpret_cast<const char*>(Data), Size));
    } catch (const Rtl::EConvertError&) {
        return 0;
    }
    const std::string Written = Path.GetPathString();
    Gfx::TZVPathData Again;
    try {
        Again.SetPathString(Written);
    } catch (const Rtl::EConvertError& E) {
        ZV::Fuzz::Fail("written path data does not read back: " + std::string(E.what()) + "\n" + Written);
    }
    // Compared with no tolerance here, so rounding in the written numbers can count as a
    // difference.
    if (Again.Points() != Path.Points())
        ZV::Fuzz::Fail("written path data reads back into other figures:\n" + Written);
    return 0;
}
