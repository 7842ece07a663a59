#pragma once
// Elements that draw: own transform, visibility, fill, stroke, font and style entries.

#include "platform/graphics/ZVPathData.h"
#include "platform/svg/SVGBrush.h"
#include "platform/svg/SVGElement.h"
#include "platform/svg/SVGStyle.h"

#include <optional>

namespace Svg {

class TSVGGraphicElement : public TSVGElement {
public:
    explicit TSVGGraphicElement(TSVGDocument* Document);

    // The own transform: own coordinates to the parent's.
    const Gfx::TMatrix& Matrix() const { return FMatrix; }
    void SetMatrix(const Gfx::TMatrix& Value);

    // The element's own flag: when false, its subtree is not drawn or hit. Descendants keep
    // their own flags.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    TSVGBrush& Fill() { return FFill; }
    const TSVGBrush& Fill() const { return FFill; }
    TSVGPen& Stroke() { return FStroke; }
    const TSVGPen& Stroke() const { return FStroke; }
    // Gives the element Font's family, size, weight and style.
    void SetFont(const Gdip::TZVGPFont& Font);
    // The element's own style entries; they outrank fill, stroke and font set here.
    TSVGStylePropertiesSet& StyleProperties() { return FStyleProperties; }
    const TSVGStylePropertiesSet& StyleProperties() const { return FStyleProperties; }

    Gfx::TRectF GetBounds() const override;
    // The bounds under the own matrix followed by M.
    Gfx::TRectF GetTransformedBounds(const Gfx::TMatrix& M) const;
    // Tight bounds of the own geometry and children under M (own matrix not applied);
    // nothing when there is no geometry.
    virtual std::optional<Gfx::TRectF> BoundsUnder(const Gfx::TMatrix& M) const;

    // The outline the element fills and strokes, in own coordinates; false for elements
    // without one of their own (groups, texts).
    virtual bool GetGeometry(Gfx::TZVPathData& Path) const;

    // Where a viewport puts its children: the transform from their coordinates to its own, and
    // the rectangle (own coordinates) that clips them. Identity and no clip for other elements.
    virtual Gfx::TMatrix ContentMatrix() const;
    virtual std::optional<Gfx::TRectF> ContentClip() const;

    // What the element draws with when its parent draws with Inherited.
    TSVGStyleValues ResolveStyle(const TSVGStyleValues& Inherited) const;
    // What the element draws with in its place in the tree.
    TSVGStyleValues ComputedStyle() const;

    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    void CopyFrom(const TSVGElement& Source) override;
    // Back to a new element's transform, visibility and style.
    void ResetGraphicValues();

private:
    template <class>
    friend class TSVGPaintOf;
    friend class TSVGPen;
    // display is the own visibility flag, not a style value.
    void TakeDisplay(TSVGStyleValues& Values, TSVGPropertySet& Set);
    void RefreshMirrors();

    Gfx::TMatrix FMatrix;
    bool FVisible = true;
    // Presentation attributes and what fill, stroke and font set.
    TSVGStyleValues FAttributes;
    TSVGPropertySet FAttributeSet;
    // Values of the style attribute; FStyleProperties says which of them apply.
    TSVGStyleValues FStyle;
    TSVGStylePropertiesSet FStyleProperties;
    TSVGBrush FFill;
    TSVGPen FStroke;
};

// The union of two optional rectangles.
std::optional<Gfx::TRectF> UnionBounds(const std::optional<Gfx::TRectF>& A, const std::optional<Gfx::TRectF>& B);
// Bounds cut to Clip mapped by M; nothing when they do not meet or there are no bounds.
std::optional<Gfx::TRectF> ClipBounds(const std::optional<Gfx::TRectF>& Bounds, const std::optional<Gfx::TRectF>& Clip,
                                      const Gfx::TMatrix& M);
// Child as a graphic element drawn where it stands; null for others (definitions, and symbols,
// which only uses draw).
const TSVGGraphicElement* DrawnInPlace(const TSVGElement* Child);

} // namespace Svg
