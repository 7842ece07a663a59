#pragma once
// The component palette of the host IDE: pages of component classes, each page and each
// class in the order of registration.

#include "platform/rtl/Classes.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Ide {

// Adds Classes to the palette page Page, which is made on first use. A class already on
// that page stays where it is. Rtl::Exception for an empty page name, a null class (one
// the class registry does not know) or a class already on another page.
void RegisterComponents(const std::string& Page, std::initializer_list<const Rtl::TComponentClass*> Classes);

// The pages in the order they were made.
std::vector<std::string> PalettePages();
// The classes on Page, in registration order; none for an unknown page.
std::vector<const Rtl::TComponentClass*> PaletteClasses(std::string_view Page);

// Empties the palette, so that each test starts from nothing.
void ClearPalette();

} // namespace Ide
