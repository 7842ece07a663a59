/*
 * Keeps the palette as one process-wide list of pages, each a name with its class pointers in the
 * order they came. Registration goes through the whole class list for faults first, then finds or
 * makes the page and appends what it does not hold yet. Queries return copies, so a list handed
 * out does not change with later registrations. Page names are compared exactly, case included.
 */
#include "platform/ide/Palette.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace Ide {

namespace {

struct TPalettePage {
    std::string Name;
    std::vector<const Rtl::TComponentClass*> Classes;
};

std::vector<TPalettePage>& Pages()
{
    static std::vector<TPalettePage> Palette;
    return Palette;
}

// The pointer leads into the vector's own storage, so it holds only until a page is added or the
// palette is cleared.
TPalettePage* FindPage(std::string_view Name)
{
    auto& Palette = Pages();
    auto It = std::find_if(Palette.begin(), Palette.end(), [&](const TPalettePage& P) { return P.Name == Name; });
    return It == Palette.end() ? nullptr : &*It;
}

const TPalettePage* PageHolding(const Rtl::TComponentClass* Class)
{
    for (const TPalettePage& Page : Pages())
        if (std::find(Page.Classes.begin(), Page.Classes.end(), Class) != Page.Classes.end())
            return &Page;
    return nullptr;
}

} // namespace

void RegisterComponents(const std::string& Page, std::initializer_list<const Rtl::TComponentClass*> Classes)
{
    if (Page.empty())
        throw Rtl::Exception("Components are registered on a palette page with a name");
    // Checked in full first, so that a faulty call leaves the palette as it was.
    for (const Rtl::TComponentClass* Class : Classes) {
        if (!Class)
            throw Rtl::Exception("A class registered on palette page " + Page + " is not in the class registry");
        const TPalettePage* Holder = PageHolding(Class);
        // A class held by this same page passes here and is skipped by the loop below, so
        // repeating a registration changes nothing.
        if (Holder && Holder->Name != Page)
            throw Rtl::Exception("Class " + Class->Name + " is on palette page " + Holder->Name
                                 + " already, not on " + Page);
    }
    TPalettePage* Target = FindPage(Page);
    if (!Target)
        Target = &Pages().emplace_back(TPalettePage{Page, {}});
    // Target is searched as it grows, so a class listed twice in one call, as in {A, A}, is added
    // once.
    for (const Rtl::TComponentClass* Class : Classes)
        if (std::find(Target->Classes.begin(), Target->Classes.end(), Class) == Target->Classes.end())
            Target->Classes.push_back(Class);
}

std::vector<std::string> PalettePages()
{
    std::vector<std::string> Names;
    for (const TPalettePage& Page : Pages())
        Names.push_back(Page.Name);
    return Names;
}

std::vector<const Rtl::TComponentClass*> PaletteClasses(std::string_view Page)
{
    const TPalettePage* Found = FindPage(Page);
    return Found ? Found->Classes : std::vector<const Rtl::TComponentClass*>{};
}

void ClearPalette() { Pages().clear(); }

} // namespace Ide
