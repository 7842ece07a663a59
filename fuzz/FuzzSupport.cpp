#include "fuzz/FuzzSupport.h"

#include "examples/gallery/GalleryForm.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace ZV::Fuzz {

void RegisterLibraryClasses()
{
    // The gallery's registration: every class of the library, in both flavours.
    static const bool Registered = (ZV::Dravik::Gallery::RegisterGalleryClasses(), true);
    (void)Registered;
}

uint64_t InputHash(const uint8_t* Data, size_t Size)
{
    // FNV-1a.
    uint64_t Hash = 14695981039346656037ull;
    for (size_t I = 0; I < Size; ++I)
        Hash = (Hash ^ Data[I]) * 1099511628211ull;
    return Hash;
}

} // namespace ZV::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Cairo and the font matcher keep their caches for the life of the process; released at
    // exit, after everything drawn is gone, they leave the leak checker our own memory.
    std::atexit([] {
        cairo_debug_reset_static_data();
        FcFini();
    });
    return 0;
}
