/*
 * Finds a resource by name in a module's entry list and opens a read stream over its bytes. The
 * stream only points at the entry's data, so that data must outlive it.
 */
#include "platform/rtl/Resources.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Identifiers.h"

#include <algorithm>

namespace Rtl {

TResourceModule::TResourceModule(std::string Name, std::vector<TResourceEntry> Entries)
    : FName(std::move(Name)), FEntries(std::move(Entries))
{
}

const TResourceEntry* TResourceModule::Find(std::string_view ResourceName) const
{
    // Linear scan that ignores ASCII case; among entries with equal names the first wins.
    const auto Found = std::find_if(FEntries.begin(), FEntries.end(), [&](const TResourceEntry& Entry) {
        return SameIdent(Entry.Name, ResourceName);
    });
    return Found == FEntries.end() ? nullptr : &*Found;
}

TResourceStream::TResourceStream(const TResourceModule& Module, const std::string& Name)
{
    const TResourceEntry* Entry = Module.Find(Name);
    if (!Entry)
        throw EResNotFound("Resource " + Name + " not found in module " + Module.Name());
    SetPointer(Entry->Data, Entry->Size);
}

} // namespace Rtl
