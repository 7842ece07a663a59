#pragma once
// The one list of the library's component classes: what form streaming can make by name, and
// what the design-time packages put on the palette.

#include "framework/ZV.Dravik.Flavour.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ZV::Dravik::inline ZV_FLAVOUR {

struct TLibraryClass {
    std::string_view ClassName;
    // The unit that declares the class in this flavour, as help topics name it.
    std::string_view UnitName;
    // The drawing resource the class shows; empty for the host control.
    std::string_view DrawingName;
    void (*Register)(const std::string& ClassName, const std::string& UnitName);
    const std::type_info* Type;
};

// Every class of the library, the host control first.
std::span<const TLibraryClass> LibraryClasses();
// The instruments a designer places, in the palette's order: every class but the host control
// and the circular gauge base.
std::span<const TLibraryClass> PaletteClasses();

// Registers every class of LibraryClasses for form streaming, with the framework's own (the
// form among them) in the class group of this flavour's framework; calling it again does
// nothing more. A program that links the library calls it once before it reads a form.
void RegisterDravikClasses();

} // namespace ZV::Dravik::inline ZV_FLAVOUR
