/*
 * Turns an element's attributes into a transform, a visibility flag and two layers of style, and
 * answers style and bounds queries over the tree from them. ReadAttribute fills the layers;
 * ResolveStyle lays them over what the parent draws with, and ComputedStyle chains that from the
 * outermost graphic ancestor down. Bounds are gathered the other way: BoundsUnder maps the own
 * outline by the matrix it is given, recurses into the children and unites the results.
 * ReadAttribute, CopyFrom and ResetGraphicValues refresh the fill and stroke objects after writing
 * the attribute layer.
 */
#include "platform/svg/SVGGraphicElement.h"

#include "platform/svg/SVGContainers.h"
#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>

namespace Svg {

namespace {

// Relative lengths read on an element count from its font, its parent's and the viewport.
class TElementLengthBase : public TSVGLengthBase {
public:
    explicit TElementLengthBase(const TSVGGraphicElement& Element) : FElement(Element) {}
    double FontSize() const override { return FElement.ComputedStyle().FontSize; }
    double ParentFontSize() const override
    {
        // Ancestors that are not graphic elements are skipped; with no graphic ancestor the
        // default style's size counts.
        for (const TSVGElement* P = FElement.Parent(); P; P = P->Parent())
            if (const auto* Graphic = dynamic_cast<const TSVGGraphicElement*>(P))
                return Graphic->ComputedStyle().FontSize;
        return TSVGStyleValues().FontSize;
    }
    double Diagonal() const override
    {
        const TSVGDocument* D = FElement.GetDocument();
        return D ? D->PercentReference(TSVGAxis::Diagonal) : 0;
    }

private:
    const TSVGGraphicElement& FElement;
};

} // namespace

TSVGGraphicElement::TSVGGraphicElement(TSVGDocument* Document)
    : TSVGElement(Document), FFill(*this), FStroke(*this)
{
    // A caller of StyleProperties() holds only the set, so this handler is what carries its edits
    // to the element.
    FStyleProperties.OnChange = [this](Rtl::TObject*) { Changed(); };
}

void TSVGGraphicElement::SetMatrix(const Gfx::TMatrix& Value)
{
    FMatrix = Value;
    Changed();
}

void TSVGGraphicElement::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed();
}

void TSVGGraphicElement::SetFont(const Gdip::TZVGPFont& Font)
{
    FAttributes.FontFamily = Font.Family();
    FAttributes.FontSize = Font.Size();
    FAttributes.FontWeight = Font.Weight();
    FAttributes.FontStyle = Font.Style();
    // The values go to the attribute layer, so style entries for the same properties still win in
    // ResolveStyle.
    FAttributeSet = FAttributeSet + SVGFontStyleProperties;
    Changed();
}

Gfx::TRectF TSVGGraphicElement::GetBounds() const
{
    // Named so that it lives until the whole traversal in the return statement is done; a
    // temporary would end before it.
    const TSVGUse::TWalk Walk;
    return BoundsUnder(Gfx::ZVIdentityMatrix()).value_or(Gfx::TRectF{});
}

Gfx::TRectF TSVGGraphicElement::GetTransformedBounds(const Gfx::TMatrix& M) const
{
    const TSVGUse::TWalk Walk;
    return BoundsUnder(Gfx::ZVMatrixMultiply(FMatrix, M)).value_or(Gfx::TRectF{});
}

// Matrices apply left to right: a child's point goes through its own matrix, then ContentMatrix,
// then M. With a child moved by 10 inside content scaled by 2 and M the identity, x = 1 becomes 11
// and then 22.
std::optional<Gfx::TRectF> TSVGGraphicElement::BoundsUnder(const Gfx::TMatrix& M) const
{
    std::optional<Gfx::TRectF> Bounds;
    Gfx::TZVPathData Geometry;
    if (GetGeometry(Geometry) && !Geometry.IsEmpty()) {
        // The outline is mapped before it is measured, which keeps the box tight: a circle of
        // radius 1 turned by 45 degrees still measures about 2 across, while turning its box would
        // give about 2.83.
        Geometry.ApplyMatrix(M);
        Bounds = Geometry.GetBounds();
    }
    std::optional<Gfx::TRectF> Content;
    const Gfx::TMatrix Inner = Gfx::ZVMatrixMultiply(ContentMatrix(), M);
    for (const TSVGElement* Child : Items())
        if (const auto* Graphic = DrawnInPlace(Child))
            Content = UnionBounds(Content, Graphic->BoundsUnder(Gfx::ZVMatrixMultiply(Graphic->Matrix(), Inner)));
    // The clip is in own coordinates, so it is mapped by M and not by Inner. It cuts only the
    // children's bounds, not the own outline's.
    return UnionBounds(Bounds, ClipBounds(Content, ContentClip(), M));
}

bool TSVGGraphicElement::GetGeometry(Gfx::TZVPathData&) const { return false; }

Gfx::TMatrix TSVGGraphicElement::ContentMatrix() const { return Gfx::ZVIdentityMatrix(); }

std::optional<Gfx::TRectF> TSVGGraphicElement::ContentClip() const { return std::nullopt; }

// Later copies win: with an inherited red fill, a blue fill attribute and a green style entry, the
// result is green. The currentColor step has to come last, because either layer may change Color.
TSVGStyleValues TSVGGraphicElement::ResolveStyle(const TSVGStyleValues& Inherited) const
{
    TSVGStyleValues Values = InheritedStyle(Inherited);
    CopyProperties(FAttributes, FAttributeSet, Values);
    CopyProperties(FStyle, FStyleProperties.Value(), Values);
    // currentColor is inherited as itself and stands for the color of each element drawing with it.
    for (TSVGPaintValue* Paint : {&Values.Fill, &Values.Stroke})
        if (Paint->CurrentColor)
            Paint->Color = Values.Color;
    return Values;
}

// Nothing is cached: each call recurses through the nearest graphic ancestor up to the top, so its
// cost grows with the depth of the tree.
TSVGStyleValues TSVGGraphicElement::ComputedStyle() const
{
    for (const TSVGElement* P = Parent(); P; P = P->Parent())
        if (const auto* Graphic = dynamic_cast<const TSVGGraphicElement*>(P))
            return ResolveStyle(Graphic->ComputedStyle());
    return ResolveStyle(TSVGStyleValues{});
}

bool TSVGGraphicElement::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "transform") {
        // A transform that does not parse leaves the former matrix in place, yet the attribute
        // counts as handled.
        if (const auto M = ParseTransform(Value))
            FMatrix = *M;
        return true;
    }
    if (Name == "style") {
        // The set is edited as a copy and stored last, so whatever SetValue notifies finds FStyle
        // already filled and display already taken out.
        TSVGPropertySet Set = FStyleProperties.Value();
        ApplyStyleAttribute(Value, FStyle, Set, TElementLengthBase(*this));
        TakeDisplay(FStyle, Set);
        FStyleProperties.SetValue(Set);
        return true;
    }
    if (ApplyDeclaration(Name, Value, FAttributes, FAttributeSet, TElementLengthBase(*this))) {
        TakeDisplay(FAttributes, FAttributeSet);
        RefreshMirrors();
        return true;
    }
    return TSVGElement::ReadAttribute(Name, Value);
}

// Moves display out of the layer into FVisible. Once it is excluded from the set, ResolveStyle no
// longer copies it from this layer.
void TSVGGraphicElement::TakeDisplay(TSVGStyleValues& Values, TSVGPropertySet& Set)
{
    if (!Set.Contains(TSVGStyleProperty::Display))
        return;
    FVisible = Values.Displayed;
    Set.Exclude(TSVGStyleProperty::Display);
}

void TSVGGraphicElement::CopyFrom(const TSVGElement& Source)
{
    TSVGElement::CopyFrom(Source);
    // The cast is unchecked, so Source must be a graphic element.
    const auto& S = static_cast<const TSVGGraphicElement&>(Source);
    FMatrix = S.FMatrix;
    FVisible = S.FVisible;
    FAttributes = S.FAttributes;
    FAttributeSet = S.FAttributeSet;
    FStyle = S.FStyle;
    // Stored after FStyle, so that the set never names values that have not been copied yet.
    FStyleProperties.SetValue(S.FStyleProperties.Value());
    RefreshMirrors();
}

void TSVGGraphicElement::ResetGraphicValues()
{
    FMatrix = Gfx::TMatrix{};
    FVisible = true;
    FAttributes = TSVGStyleValues{};
    FAttributeSet = TSVGPropertySet{};
    FStyle = TSVGStyleValues{};
    FStyleProperties.SetValue(TSVGPropertySet{});
    RefreshMirrors();
}

void TSVGGraphicElement::RefreshMirrors()
{
    FFill.RefreshMirror();
    FStroke.RefreshMirror();
}

std::optional<Gfx::TRectF> ClipBounds(const std::optional<Gfx::TRectF>& Bounds, const std::optional<Gfx::TRectF>& Clip,
                                      const Gfx::TMatrix& M)
{
    if (!Bounds || !Clip)
        return Bounds;
    const Gfx::TRectF C = Gfx::ZVTransformRect(*Clip, M);
    const Gfx::TRectF Cut = Gfx::ZVRect(std::max(Bounds->Left, C.Left), std::max(Bounds->Top, C.Top),
                                        std::min(Bounds->Right, C.Right), std::min(Bounds->Bottom, C.Bottom));
    // Rectangles that only touch still give a result: 0..10 cut to 10..20 is the zero-width
    // 10..10. Only a real gap gives nothing.
    if (Cut.Left > Cut.Right || Cut.Top > Cut.Bottom)
        return std::nullopt;
    return Cut;
}

const TSVGGraphicElement* DrawnInPlace(const TSVGElement* Child)
{
    // A null Child gives null, since both casts pass null through.
    return dynamic_cast<const TSVGSymbol*>(Child) ? nullptr : dynamic_cast<const TSVGGraphicElement*>(Child);
}

std::optional<Gfx::TRectF> UnionBounds(const std::optional<Gfx::TRectF>& A, const std::optional<Gfx::TRectF>& B)
{
    // A missing rectangle must not be replaced by an empty one: 50..60 united with nothing stays
    // 50..60, but with a zero rectangle it would become 0..60.
    if (!A)
        return B;
    if (!B)
        return A;
    return Gfx::ZVRect(std::min(A->Left, B->Left), std::min(A->Top, B->Top), std::max(A->Right, B->Right),
                       std::max(A->Bottom, B->Bottom));
}

} // namespace Svg
