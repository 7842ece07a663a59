#include "platform/svg/SVGCustomText.h"

#include "platform/svg/SVGCustomTextLayout.h"
#include "platform/svg/SVGValueParser.h"

namespace Svg {

namespace {

// The first value of a coordinate list (x="10 20 30" places only the first character here).
std::optional<float> FirstCoordinate(const TSVGElement& E, std::string_view Value, TSVGAxis Axis)
{
    const std::string_view T = TrimSpaces(Value);
    return E.LengthAttribute(T.substr(0, T.find_first_of(" ,\t\r\n")), Axis);
}

} // namespace

void TSVGCustomText::SetText(const std::string& Value)
{
    FText = Value;
    Changed();
}

void TSVGCustomText::SetPosition(std::optional<float> X, std::optional<float> Y)
{
    FX = X ? std::optional<float>(ClampCoordinate(*X)) : std::nullopt;
    FY = Y ? std::optional<float>(ClampCoordinate(*Y)) : std::nullopt;
    Changed();
}

std::optional<Gfx::TRectF> TSVGCustomText::BoundsUnder(const Gfx::TMatrix& M) const
{
    const TSVGCustomText* Outermost = this;
    while (const auto* Up = dynamic_cast<const TSVGCustomText*>(Outermost->Parent()))
        Outermost = Up;
    const auto* Above = dynamic_cast<const TSVGGraphicElement*>(Outermost->Parent());
    const TSVGScratchContext Scratch;
    std::optional<Gfx::TRectF> Bounds;
    for (const TSVGTextRun& Run :
         LayoutText(*Outermost, Above ? Above->ComputedStyle() : TSVGStyleValues{}, Scratch.Context()))
        if (Run.Element == this || Run.Element->HasAncestor(this))
            Bounds = UnionBounds(Bounds, RunBounds(Run, M));
    return Bounds;
}

bool TSVGCustomText::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "x")
        FX = FirstCoordinate(*this, Value, TSVGAxis::Horizontal);
    else if (Name == "y")
        FY = FirstCoordinate(*this, Value, TSVGAxis::Vertical);
    else if (Name == "dx")
        FDX = FirstCoordinate(*this, Value, TSVGAxis::Horizontal).value_or(0);
    else if (Name == "dy")
        FDY = FirstCoordinate(*this, Value, TSVGAxis::Vertical).value_or(0);
    else
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    return true;
}

void TSVGCustomText::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGCustomText&>(Source);
    FText = S.FText;
    FX = S.FX;
    FY = S.FY;
    FDX = S.FDX;
    FDY = S.FDY;
}

TSVGElement* TSVGText::NewInstance(TSVGDocument* Document) const { return new TSVGText(Document); }

TSVGElement* TSVGTextSpan::NewInstance(TSVGDocument* Document) const { return new TSVGTextSpan(Document); }

TSVGTextPath::TSVGTextPath(TSVGDocument* Document) : TSVGCustomText(Document)
{
    FStartOffset.OnChange = [this](Rtl::TObject*) { Changed(); };
}

void TSVGTextPath::SetReference(const std::string& Value)
{
    FReference = Value;
    Changed();
}

bool TSVGTextPath::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "href" || Name == "xlink:href") {
        FReference = ParseHref(Value);
    } else if (Name == "startOffset") {
        if (const auto L = ParseLength(Value))
            FStartOffset.SetAsUnit(L->Value(), L->Unit());
    } else {
        return TSVGCustomText::ReadAttribute(Name, Value);
    }
    return true;
}

TSVGElement* TSVGTextPath::NewInstance(TSVGDocument* Document) const { return new TSVGTextPath(Document); }

void TSVGTextPath::CopyFrom(const TSVGElement& Source)
{
    TSVGCustomText::CopyFrom(Source);
    const auto& S = static_cast<const TSVGTextPath&>(Source);
    FReference = S.FReference;
    FStartOffset.SetAsUnit(S.FStartOffset.Value(), S.FStartOffset.Unit());
}

} // namespace Svg
