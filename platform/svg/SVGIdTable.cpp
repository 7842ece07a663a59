/*
 * Finds, adds and removes the id index's entries, giving null for an unknown id.
 */
#include "platform/svg/SVGIdTable.h"

#include "platform/svg/SVGElement.h"

namespace Svg {

TSVGElement* TSVGIdTable::Get(std::string_view Id) const
{
    const auto Found = FTable.find(Id);
    return Found == FTable.end() ? nullptr : Found->second;
}

// emplace leaves an existing entry untouched, so a duplicate id does not displace its holder.
void TSVGIdTable::Add(const std::string& Id, TSVGElement* Element) { FTable.emplace(Id, Element); }

void TSVGIdTable::Remove(const std::string& Id, const TSVGElement* Element)
{
    const auto Found = FTable.find(Id);
    // An element whose duplicate id was never entered must not erase the holder's entry.
    if (Found != FTable.end() && Found->second == Element)
        FTable.erase(Found);
}

void TSVGIdTable::RaiseInvalidCast(std::string_view Id, const TSVGElement& Found, const std::string& Asked)
{
    throw Rtl::EInvalidCast("Element \"" + std::string(Id) + "\" is a " + ClassNameOf(typeid(Found)) + ", not a " + Asked);
}

} // namespace Svg
