// The form reader: whatever form text reads, with the classes of either widget framework, is
// written as text that reads again, and writing what was read from it gives the same text.

#include "fuzz/FuzzSupport.h"

#include "platform/fmx/Control.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Control.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<Rtl::TComponent> Read(std::string_view Text)
{
    return std::unique_ptr<Rtl::TComponent>(Rtl::ReadComponentText(Text, nullptr));
}

void CheckRoundTrip(std::string_view Text)
{
    std::unique_ptr<Rtl::TComponent> First;
    try {
        First = Read(Text);
    } catch (const Rtl::Exception&) {
        return;
    }
    const std::string Written = Rtl::WriteComponentText(*First);
    std::unique_ptr<Rtl::TComponent> Second;
    try {
        Second = Read(Written);
    } catch (const Rtl::Exception& E) {
        ZV::Fuzz::Fail("a written form does not read back: " + std::string(E.what()) + "\n" + Written);
    }
    const std::string Rewritten = Rtl::WriteComponentText(*Second);
    if (Rewritten != Written)
        ZV::Fuzz::Fail("a form written again differs:\n" + Written + "\n-- became --\n" + Rewritten);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    ZV::Fuzz::RegisterLibraryClasses();
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    // The same class names mean each framework's classes in turn.
    Rtl::ActivateClassGroup<Vcl::TControl>();
    CheckRoundTrip(Text);
    Rtl::ActivateClassGroup<Fmx::TControl>();
    CheckRoundTrip(Text);
    return 0;
}
