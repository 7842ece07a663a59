/*
 * Keeps a number with its unit and converts it to pixels on request; assignment goes through
 * SetAsUnit, which checks, clamps and notifies.
 */
#include "platform/svg/SVGLength.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGValueParser.h"

#include <string>

namespace Svg {

TSVGLength& TSVGLength::operator=(const TSVGLength& Other)
{
    // OnChange is not copied: the target keeps its own handler, which runs if the length differs.
    SetAsUnit(Other.FValue, Other.FUnit);
    return *this;
}

void TSVGLength::SetAsUnit(float Value, TSVGUnit Unit)
{
    const auto Ordinal = static_cast<int>(Unit);
    if (Ordinal < 0 || Ordinal > static_cast<int>(TSVGUnit::Percent))
        throw Rtl::EArgumentOutOfRange("Length unit " + std::to_string(Ordinal) + " is out of range");
    const float Safe = ClampCoordinate(Value);
    // Compared after clamping, so a value that clamps to the stored one does not notify.
    if (Safe == FValue && Unit == FUnit)
        return;
    FValue = Safe;
    FUnit = Unit;
    if (OnChange)
        OnChange(this);
}

void TSVGLength::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TSVGLength*>(&Source);
    if (!Other) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    *this = *Other;
}

// An inch is 96 pixels, so 72 pt and 25.4 mm both give 96. A percentage of 0.5 with Reference 200
// gives 100.
double TSVGLength::ToPixels(double Reference, double FontSize) const
{
    const double V = FValue;
    switch (FUnit) {
    case TSVGUnit::None:
    case TSVGUnit::Px: return V;
    case TSVGUnit::Pt: return V * 96 / 72;
    case TSVGUnit::Pc: return V * 16;
    case TSVGUnit::Mm: return V * 96 / 25.4;
    case TSVGUnit::Cm: return V * 96 / 2.54;
    case TSVGUnit::In: return V * 96;
    case TSVGUnit::Em: return V * FontSize;
    case TSVGUnit::Ex: return V * FontSize / 2;
    case TSVGUnit::Percent: return V * Reference;
    }
    return V;
}

} // namespace Svg
