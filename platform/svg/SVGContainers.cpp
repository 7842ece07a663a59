/*
 * Containers that set up a viewport, and the use element that shows another element in its place.
 * A viewport comes from the placement attributes and is turned into a matrix by the view box and
 * aspect ratio; the use adds its own shift and, for symbols, a clip. Expanding a use is guarded by
 * TExpansion, which stops cycles and limits depth and element count through per-thread state. Only
 * the outermost TWalk resets that state, so the limits count from there.
 */
#include "platform/svg/SVGContainers.h"

#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>

namespace Svg {

TSVGElement* TSVGGroup::NewInstance(TSVGDocument* Document) const { return new TSVGGroup(Document); }

TSVGElement* TSVGDefs::NewInstance(TSVGDocument* Document) const { return new TSVGDefs(Document); }

Gfx::TMatrix TSVGViewportContainer::ViewportMatrix(const Gfx::TRectF& Viewport) const
{
    // Without a view box the content is not scaled, only moved to the viewport's corner.
    if (!FViewBox)
        return Gfx::CreateTranslateZVMatrix(Viewport.Left, Viewport.Top);
    return FAspectRatio.FitMatrix(*FViewBox, Viewport);
}

bool TSVGViewportContainer::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "viewBox")
        FViewBox = ParseViewBox(Value);
    else if (Name == "preserveAspectRatio")
        FAspectRatio.Parse(Value);
    else
        return TSVGGroup::ReadAttribute(Name, Value);
    return true;
}

void TSVGViewportContainer::CopyFrom(const TSVGElement& Source)
{
    TSVGGroup::CopyFrom(Source);
    // The cast is unchecked, so Source must be of this class or derived from it.
    const auto& S = static_cast<const TSVGViewportContainer&>(Source);
    FViewBox = S.FViewBox;
    FAspectRatio.SetAlign(S.FAspectRatio.Align());
    FAspectRatio.SetSlice(S.FAspectRatio.Slice());
}

// Answers whether the name was a placement attribute, so callers can pass others on. An unreadable
// x or y keeps the former value, while an unreadable width or height becomes unset and falls back
// to the default size.
bool TSVGViewportPlacement::Read(const TSVGElement& Element, std::string_view Name, std::string_view Value)
{
    if (Name == "x")
        X = Element.LengthAttribute(Value, TSVGAxis::Horizontal).value_or(X);
    else if (Name == "y")
        Y = Element.LengthAttribute(Value, TSVGAxis::Vertical).value_or(Y);
    else if (Name == "width")
        Width = Element.LengthAttribute(Value, TSVGAxis::Horizontal);
    else if (Name == "height")
        Height = Element.LengthAttribute(Value, TSVGAxis::Vertical);
    else
        return false;
    return true;
}

Gfx::TRectF TSVGViewportPlacement::Viewport(const TSVGDocument* Document, bool Moved) const
{
    // A given side is used with negatives raised to 0; a missing one takes the document's full
    // percentage reference, or 0 without a document.
    const auto Side = [&](const std::optional<float>& Given, TSVGAxis Axis) {
        if (Given)
            return std::max(*Given, 0.0f);
        return Document ? ClampCoordinate(Document->PercentReference(Axis)) : 0.0f;
    };
    const float Left = Moved ? X : 0, Top = Moved ? Y : 0;
    return Gfx::ZVRect(Left, Top, Left + Side(Width, TSVGAxis::Horizontal), Top + Side(Height, TSVGAxis::Vertical));
}

Gfx::TRectF TSVGNestedSVG::Viewport() const { return FPlacement.Viewport(FDocument, true); }

Gfx::TMatrix TSVGNestedSVG::ContentMatrix() const { return ViewportMatrix(Viewport()); }

std::optional<Gfx::TRectF> TSVGNestedSVG::ContentClip() const { return Viewport(); }

bool TSVGNestedSVG::ReadAttribute(std::string_view Name, std::string_view Value)
{
    return FPlacement.Read(*this, Name, Value) || TSVGViewportContainer::ReadAttribute(Name, Value);
}

TSVGElement* TSVGNestedSVG::NewInstance(TSVGDocument* Document) const { return new TSVGNestedSVG(Document); }

void TSVGNestedSVG::CopyFrom(const TSVGElement& Source)
{
    TSVGViewportContainer::CopyFrom(Source);
    FPlacement = static_cast<const TSVGNestedSVG&>(Source).FPlacement;
}

TSVGElement* TSVGSymbol::NewInstance(TSVGDocument* Document) const { return new TSVGSymbol(Document); }

void TSVGUse::SetReference(const std::string& Value)
{
    FReference = Value;
    Changed();
}

void TSVGUse::SetPosition(float X, float Y)
{
    FPlacement.X = ClampCoordinate(X);
    FPlacement.Y = ClampCoordinate(Y);
    Changed();
}

TSVGGraphicElement* TSVGUse::Referenced() const
{
    if (!FDocument || FReference.empty())
        return nullptr;
    // Looked up afresh on each call, so no pointer to the target is held that could outlive it.
    auto* Target = dynamic_cast<TSVGGraphicElement*>(FDocument->IdTable().Get(FReference));
    // The use itself, its ancestors and the document are refused, as each would contain the use
    // again. Longer cycles through other uses are left to TExpansion.
    if (!Target || Target == this || HasAncestor(Target) || Target == FDocument)
        return nullptr;
    return Target;
}

Gfx::TMatrix TSVGUse::InstanceMatrix() const
{
    const Gfx::TMatrix Move = Gfx::CreateTranslateZVMatrix(FPlacement.X, FPlacement.Y);
    const auto* Symbol = dynamic_cast<const TSVGSymbol*>(Referenced());
    // The viewport is taken at the origin because Move adds the position afterwards. With x = 10
    // and no view box the content shifts by 10; a moved viewport would make it 20.
    return Symbol ? Gfx::ZVMatrixMultiply(Symbol->ViewportMatrix(FPlacement.Viewport(FDocument, false)), Move) : Move;
}

std::optional<Gfx::TRectF> TSVGUse::InstanceClip() const
{
    if (!dynamic_cast<const TSVGSymbol*>(Referenced()))
        return std::nullopt;
    // The clip applies outside the instance matrix, so here the position is included: x = 10 and
    // width 50 clip from 10 to 60.
    return FPlacement.Viewport(FDocument, true);
}

std::optional<Gfx::TRectF> TSVGUse::BoundsUnder(const Gfx::TMatrix& M) const
{
    // Must live until the target's bounds are done, so that meeting this use again further down
    // ends the recursion.
    const TExpansion Expansion(*this);
    const TSVGGraphicElement* Target = Referenced();
    if (!Expansion.Entered() || !Target)
        return std::nullopt;
    return ClipBounds(
        Target->BoundsUnder(Gfx::ZVMatrixMultiply(Target->Matrix(), Gfx::ZVMatrixMultiply(InstanceMatrix(), M))),
        InstanceClip(), M);
}

bool TSVGUse::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "href" || Name == "xlink:href")
        FReference = ParseHref(Value);
    else if (!FPlacement.Read(*this, Name, Value))
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    return true;
}

TSVGElement* TSVGUse::NewInstance(TSVGDocument* Document) const { return new TSVGUse(Document); }

void TSVGUse::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGUse&>(Source);
    FReference = S.FReference;
    FPlacement = S.FPlacement;
}

namespace {

struct TWalkState {
    int Depth = 0;
    size_t Instances = 0;
    // The content walked through the innermost use being expanded, and its depth below the
    // document; none outside uses.
    const TSVGElement* Content = nullptr;
    int ContentDepth = 0;
};

// One per thread, so walks on different threads do not share depth or budget.
thread_local TWalkState WalkState;

struct TContentSize {
    size_t Elements = 0;
    // Levels below the content's root.
    int Height = 0;
};

// Counts the element and its descendants: a group with two paths gives 3 elements and height 1.
// Targets of uses inside are not followed; they are charged when those uses are expanded.
TContentSize SizeOf(const TSVGElement& E)
{
    TContentSize Size{1, 0};
    for (const TSVGElement* Child : E.Items()) {
        const TContentSize Below = SizeOf(*Child);
        Size.Elements += Below.Elements;
        Size.Height = std::max(Size.Height, Below.Height + 1);
    }
    return Size;
}

// The depth of Use below the document in the walk: below the content it lies in when it is
// reached through another use, else in its own document.
int DepthInWalk(const TSVGUse& Use)
{
    // A use directly below content at depth 5 takes one step and is at 6. If the content is not
    // met, the loop also counts the root, hence the minus one.
    int Steps = 0;
    const TSVGElement* E = &Use;
    for (; E && E != WalkState.Content; E = E->Parent())
        ++Steps;
    return E ? WalkState.ContentDepth + Steps : Steps - 1;
}

} // namespace

TSVGUse::TWalk::TWalk()
{
    // Nested walks share the outer walk's budget; only the outermost starts afresh.
    if (WalkState.Depth++ == 0) {
        WalkState.Instances = 0;
        WalkState.Content = nullptr;
        WalkState.ContentDepth = 0;
    }
}

TSVGUse::TWalk::~TWalk() { --WalkState.Depth; }

TSVGUse::TExpansion::TExpansion(const TSVGUse& Use) : FUse(Use)
{
    // Already being expanded further up: refusing here breaks the cycle.
    if (Use.FExpanding)
        return;
    const TSVGGraphicElement* Content = Use.Referenced();
    if (!Content) {
        // A use without a target counts as entered but not as expanded, so the destructor has
        // nothing to undo.
        FEntered = true;
        return;
    }
    const int ContentDepth = DepthInWalk(Use) + 1;
    const TContentSize Size = SizeOf(*Content);
    // Subtracting cannot wrap, since the count grows only after passing this test. Content at
    // depth 7 with height 1 needs a limit of at least 8.
    if (ContentDepth + Size.Height > MaxWalkDepth || Size.Elements > MaxInstancesPerWalk - WalkState.Instances)
        return;
    // Not given back by the destructor: the budget covers the whole walk, so repeated uses of the
    // same content add up.
    WalkState.Instances += Size.Elements;
    FOuterContent = WalkState.Content;
    FOuterDepth = WalkState.ContentDepth;
    WalkState.Content = Content;
    WalkState.ContentDepth = ContentDepth;
    FUse.FExpanding = true;
    FEntered = true;
    FExpanded = true;
}

TSVGUse::TExpansion::~TExpansion()
{
    if (!FExpanded)
        return;
    // Puts back the state of the enclosing expansion, which requires expansions to end in the
    // reverse order of their start.
    FUse.FExpanding = false;
    WalkState.Content = FOuterContent;
    WalkState.ContentDepth = FOuterDepth;
}

} // namespace Svg
