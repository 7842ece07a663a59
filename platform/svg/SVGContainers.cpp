#include "platform/svg/SVGContainers.h"

#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

namespace Svg {

TSVGElement* TSVGGroup::NewInstance(TSVGDocument* Document) const { return new TSVGGroup(Document); }

TSVGElement* TSVGDefs::NewInstance(TSVGDocument* Document) const { return new TSVGDefs(Document); }

void TSVGUse::SetReference(const std::string& Value)
{
    FReference = Value;
    Changed();
}

void TSVGUse::SetPosition(float X, float Y)
{
    FX = ClampCoordinate(X);
    FY = ClampCoordinate(Y);
    Changed();
}

TSVGGraphicElement* TSVGUse::Referenced() const
{
    if (!FDocument || FReference.empty())
        return nullptr;
    auto* Target = dynamic_cast<TSVGGraphicElement*>(FDocument->IdTable().Get(FReference));
    if (!Target || Target == this || HasAncestor(Target) || Target == FDocument)
        return nullptr;
    return Target;
}

Gfx::TMatrix TSVGUse::InstanceMatrix() const { return Gfx::CreateTranslateZVMatrix(FX, FY); }

std::optional<Gfx::TRectF> TSVGUse::BoundsUnder(const Gfx::TMatrix& M) const
{
    const TExpansion Expansion(*this);
    const TSVGGraphicElement* Target = Referenced();
    if (!Expansion.Entered() || !Target)
        return std::nullopt;
    return Target->BoundsUnder(Gfx::ZVMatrixMultiply(Target->Matrix(), Gfx::ZVMatrixMultiply(InstanceMatrix(), M)));
}

bool TSVGUse::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "href" || Name == "xlink:href")
        FReference = ParseHref(Value);
    else if (Name == "x")
        FX = LengthAttribute(Value, TSVGAxis::Horizontal).value_or(FX);
    else if (Name == "y")
        FY = LengthAttribute(Value, TSVGAxis::Vertical).value_or(FY);
    else
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    return true;
}

TSVGElement* TSVGUse::NewInstance(TSVGDocument* Document) const { return new TSVGUse(Document); }

void TSVGUse::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGUse&>(Source);
    FReference = S.FReference;
    FX = S.FX;
    FY = S.FY;
}

TSVGUse::TExpansion::TExpansion(const TSVGUse& Use) : FUse(Use), FEntered(!Use.FExpanding)
{
    FUse.FExpanding = true;
}

TSVGUse::TExpansion::~TExpansion()
{
    if (FEntered)
        FUse.FExpanding = false;
}

} // namespace Svg
