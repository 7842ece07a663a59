#pragma once
// What the design-time packages of both flavours register, written once: the instrument
// classes of the flavour's runtime library in the palette's order, each with the help editor,
// on page "Dravik".

#include "design/TDravikGetHelpEditor.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/ide/ComponentEditors.h"
#include "platform/ide/Palette.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Resources.h"

#include <vector>

namespace ZV::Dravik::Design {

// This package's own resources: its description, the splash picture and the palette bitmaps.
const Rtl::TResourceModule& DesignResources();

inline constexpr const char* PalettePage = "Dravik";

// The registry's entries of the palette's classes, which the runtime library registers.
inline std::vector<const Rtl::TComponentClass*> RegisteredPaletteClasses()
{
    RegisterDravikClasses();
    std::vector<const Rtl::TComponentClass*> Result;
    for (const TLibraryClass& Class : PaletteClasses())
        Result.push_back(Rtl::FindClassOf(*Class.Type));
    return Result;
}

// The classes on the palette page, one call each, then the help editor for each.
inline void RegisterPaletteAndEditors(const std::vector<const Rtl::TComponentClass*>& Classes)
{
    for (const Rtl::TComponentClass* Class : Classes)
        Ide::RegisterComponents(PalettePage, {Class});
    for (const Rtl::TComponentClass* Class : Classes)
        Ide::RegisterComponentEditor<TDravikGetHelpEditor>(Class, "TDravikGetHelpEditor");
}

} // namespace ZV::Dravik::Design
