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

namespace {

struct TWalkState {
    int Depth = 0;
    size_t Instances = 0;
};

thread_local TWalkState WalkState;

size_t InstanceCount(const TSVGElement& E)
{
    size_t Count = 1;
    for (const TSVGElement* Child : E.Items())
        Count += InstanceCount(*Child);
    return Count;
}

// Takes the content's elements from the walk's budget; false when they do not fit.
bool Spend(const TSVGGraphicElement* Content)
{
    if (!Content)
        return true;
    const size_t Count = InstanceCount(*Content);
    if (Count > TSVGUse::MaxInstancesPerWalk - WalkState.Instances)
        return false;
    WalkState.Instances += Count;
    return true;
}

} // namespace

TSVGUse::TWalk::TWalk()
{
    if (WalkState.Depth++ == 0)
        WalkState.Instances = 0;
}

TSVGUse::TWalk::~TWalk() { --WalkState.Depth; }

TSVGUse::TExpansion::TExpansion(const TSVGUse& Use)
    : FUse(Use), FEntered(!Use.FExpanding && Spend(Use.Referenced()))
{
    if (FEntered)
        FUse.FExpanding = true;
}

TSVGUse::TExpansion::~TExpansion()
{
    if (FEntered)
        FUse.FExpanding = false;
}

} // namespace Svg
