#include "platform/svg/SVGIdTable.h"

#include "platform/svg/SVGElement.h"

namespace Svg {

TSVGElement* TSVGIdTable::Get(const std::string& Id) const
{
    const auto Found = FTable.find(Id);
    return Found == FTable.end() ? nullptr : Found->second;
}

void TSVGIdTable::Add(const std::string& Id, TSVGElement* Element) { FTable.emplace(Id, Element); }

void TSVGIdTable::Remove(const std::string& Id, const TSVGElement* Element)
{
    const auto Found = FTable.find(Id);
    if (Found != FTable.end() && Found->second == Element)
        FTable.erase(Found);
}

void TSVGIdTable::RaiseInvalidCast(const std::string& Id, const TSVGElement& Found, const std::string& Asked)
{
    throw Rtl::EInvalidCast("Element \"" + Id + "\" is a " + ClassNameOf(typeid(Found)) + ", not a " + Asked);
}

} // namespace Svg
