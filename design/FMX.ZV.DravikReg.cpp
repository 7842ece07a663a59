// The FMX design-time package: the instruments of the FMX runtime library on the palette with
// the help editor; no splash entry, no class grouping.

#include "design/DravikRegistration.h"

extern "C" __attribute__((visibility("default"))) void Register()
{
    using namespace ZV::Dravik::Design;
    RegisterPaletteAndEditors(RegisteredPaletteClasses());
}
