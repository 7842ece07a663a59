/*
 * Offers the single help verb and opens the product help at a topic built from the unit and class
 * names in the class registry.
 */
#include "design/TDravikGetHelpEditor.h"

#include "platform/graphics/HelpWindow.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace ZV::Dravik::Design {

void TDravikGetHelpEditor::ExecuteVerb(int32_t Index)
{
    if (Index != FHelpVerb)
        return;
    Gfx::DisplayHelpWindow("\\Software\\Quorvel", "\\help\\ZVSVG.chm", "InstallDir", HelpTopic(),
                           Gfx::TRegistryRoot::HKEY_CURRENT_USER);
}

std::string TDravikGetHelpEditor::GetVerb(int32_t Index) { return Index == FHelpVerb ? "Help..." : ""; }

// One verb means the host's only index is 0, which matches FHelpVerb as long as SetHelpVerb has
// not changed it.
int32_t TDravikGetHelpEditor::GetVerbCount() { return 1; }

std::string TDravikGetHelpEditor::HelpTopic() const
{
    // typeid of the reference yields the component's actual class, not the base class it is
    // reached through.
    const Rtl::TComponentClass* Class = Rtl::FindClassOf(typeid(Component()));
    if (!Class)
        throw Rtl::Exception("Component '" + Component().Name() + "' has no help topic: its class is not registered");
    std::string Unit = Class->UnitName;
    std::replace(Unit.begin(), Unit.end(), '.', '_');
    return Unit + "_" + Class->Name;
}

} // namespace ZV::Dravik::Design
