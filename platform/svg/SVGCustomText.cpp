/*
 * Holds the text, character positions and path reference of text elements and answers their bounds
 * queries. Positions stay as plain lists here; LayoutText later spreads them over the characters
 * of an element and its spans. SetText, SetPosition and SetReference report through Changed, while
 * attribute reading writes the lists and the reference directly. Bounds need a layout of the whole
 * outermost text, because where a span starts depends on what stands before it.
 */
#include "platform/svg/SVGCustomText.h"

#include "platform/svg/SVGCustomTextLayout.h"
#include "platform/svg/SVGTextLayoutCache.h"
#include "platform/svg/SVGValueParser.h"

namespace Svg {

TSVGCustomText::TSVGCustomText(TSVGDocument* Document) : TSVGGraphicElement(Document) {}

// Defined here because the header only declares TSVGTextLayoutCache, and the unique_ptr needs the
// complete type to delete it.
TSVGCustomText::~TSVGCustomText() = default;

void TSVGCustomText::SetText(const std::string& Value)
{
    FText = Value;
    Changed();
}

// A missing coordinate becomes an empty list, not 0: with X = 5 and no Y, the text starts at x 5
// on the line where the pen already is. Longer lists read earlier are replaced.
void TSVGCustomText::SetPosition(std::optional<float> X, std::optional<float> Y)
{
    FPositions.X = X ? std::vector<float>{ClampCoordinate(*X)} : std::vector<float>{};
    FPositions.Y = Y ? std::vector<float>{ClampCoordinate(*Y)} : std::vector<float>{};
    Changed();
}

std::optional<float> TSVGCustomText::First(const std::vector<float>& Values)
{
    return Values.empty() ? std::nullopt : std::optional<float>(Values.front());
}

std::optional<std::vector<float>> TSVGCustomText::CoordinateList(std::string_view Value, TSVGAxis Axis) const
{
    std::vector<float> Values;
    for (const std::string_view Item : ListItems(Value)) {
        const auto Length = LengthAttribute(Item, Axis);
        if (!Length)
            return std::nullopt;
        Values.push_back(*Length);
    }
    return Values;
}

// Runs of other elements in the same text are laid out too but skipped. Without a graphic parent
// the layout starts from default style values.
std::optional<Gfx::TRectF> TSVGCustomText::BoundsUnder(const Gfx::TMatrix& M) const
{
    const TSVGCustomText* Outermost = this;
    while (const auto* Up = dynamic_cast<const TSVGCustomText*>(Outermost->Parent()))
        Outermost = Up;
    const auto* Above = dynamic_cast<const TSVGGraphicElement*>(Outermost->Parent());
    std::optional<Gfx::TRectF> Bounds;
    for (const TSVGTextRun& Run : LayoutText(*Outermost, Above ? Above->ComputedStyle() : TSVGStyleValues{}))
        if (Run.Element == this || Run.Element->HasAncestor(this))
            Bounds = UnionBounds(Bounds, RunBounds(Run, M));
    return Bounds;
}

bool TSVGCustomText::ReadAttribute(std::string_view Name, std::string_view Value)
{
    struct TList {
        std::string_view Name;
        std::vector<float> TSVGCharacterPositions::*Values;
        TSVGAxis Axis;
    };
    static constexpr TList Lists[] = {{"x", &TSVGCharacterPositions::X, TSVGAxis::Horizontal},
                                      {"y", &TSVGCharacterPositions::Y, TSVGAxis::Vertical},
                                      {"dx", &TSVGCharacterPositions::DX, TSVGAxis::Horizontal},
                                      {"dy", &TSVGCharacterPositions::DY, TSVGAxis::Vertical},
                                      {"rotate", &TSVGCharacterPositions::Rotate, TSVGAxis::Horizontal}};
    for (const TList& List : Lists) {
        if (Name != List.Name)
            continue;
        // A malformed list is left out, as a malformed attribute is.
        FPositions.*List.Values = CoordinateList(Value, List.Axis).value_or(std::vector<float>{});
        // A malformed list still counts as read, so the base is not asked about it, and it empties
        // a list set before.
        return true;
    }
    return TSVGGraphicElement::ReadAttribute(Name, Value);
}

void TSVGCustomText::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGCustomText&>(Source);
    FText = S.FText;
    FPositions = S.FPositions;
}

TSVGElement* TSVGText::NewInstance(TSVGDocument* Document) const { return new TSVGText(Document); }

TSVGElement* TSVGTextSpan::NewInstance(TSVGDocument* Document) const { return new TSVGTextSpan(Document); }

TSVGTextPath::TSVGTextPath(TSVGDocument* Document) : TSVGCustomText(Document)
{
    // StartOffset() hands out a mutable length, so edits made through it reach the document only
    // by this handler.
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
        // A malformed offset leaves the earlier one in place.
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
    // Just the value and unit are carried over, so this element's OnChange keeps calling its own
    // Changed.
    FStartOffset.SetAsUnit(S.FStartOffset.Value(), S.FStartOffset.Unit());
}

} // namespace Svg
