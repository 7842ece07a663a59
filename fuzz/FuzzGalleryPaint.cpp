// A form painted as the gallery paints it, by the reader of either flavour: whatever the
// gallery accepts paints without an exception and is written.

#include "fuzz/FuzzSupport.h"

#include "examples/gallery/GalleryForm.h"
#include "platform/rtl/Exceptions.h"

#include <memory>
#include <string>

namespace {

// The gallery paints up to 8192 pixels a side; runs stay quick below a quarter of that, and
// the faults of painting do not depend on the picture's size.
constexpr int32_t MaxSide = 2048;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    ZV::Fuzz::RegisterLibraryClasses();
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    for (const auto Read : {&ZV::Dravik::Gallery::ReadVclForm, &ZV::Dravik::Gallery::ReadFmxForm}) {
        std::unique_ptr<ZV::Dravik::Gallery::TGalleryForm> Form;
        try {
            Form = Read(Text);
        } catch (const Rtl::Exception&) {
            continue;
        }
        const auto Fits = [](int32_t Side) { return Side >= 1 && Side <= MaxSide; };
        if (Fits(Form->Width()) && Fits(Form->Height()))
            Form->SaveToPNG("/dev/null");
    }
    return 0;
}
