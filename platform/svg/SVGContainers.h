#pragma once
// Elements that hold others: groups, definitions and use references.

#include "platform/svg/SVGGraphicElement.h"
#include "platform/svg/SVGViewport.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Svg {

class TSVGGroup : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
};

// Where a nested svg or a use puts its viewport: x, y, and a width and height that are 100 % of
// the drawing's viewport when missing.
struct TSVGViewportPlacement {
    float X = 0, Y = 0;
    std::optional<float> Width, Height;
    // Reads x, y, width or height; false for other attributes.
    bool Read(const TSVGElement& Element, std::string_view Name, std::string_view Value);
    // The viewport moved to X, Y (Moved) or at the origin.
    Gfx::TRectF Viewport(const TSVGDocument* Document, bool Moved) const;
};

// What nested svg elements and symbols share: a viewBox fitted into their viewport as
// preserveAspectRatio says.
class TSVGViewportContainer : public TSVGGroup {
public:
    using TSVGGroup::TSVGGroup;

    const std::optional<Gfx::TRectF>& ViewBox() const { return FViewBox; }
    const TSVGPreserveAspectRatio& AspectRatio() const { return FAspectRatio; }
    // Content coordinates to those of Viewport: the viewBox fitted into it, or without one a
    // move to its corner.
    Gfx::TMatrix ViewportMatrix(const Gfx::TRectF& Viewport) const;

    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    void CopyFrom(const TSVGElement& Source) override;

private:
    std::optional<Gfx::TRectF> FViewBox;
    TSVGPreserveAspectRatio FAspectRatio;
};

// An svg inside the drawing: a new viewport at x, y of width by height (100 % when missing),
// which clips its content.
class TSVGNestedSVG : public TSVGViewportContainer {
public:
    using TSVGViewportContainer::TSVGViewportContainer;

    // In the element's own coordinates.
    Gfx::TRectF Viewport() const;
    Gfx::TMatrix ContentMatrix() const override;
    std::optional<Gfx::TRectF> ContentClip() const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    TSVGViewportPlacement FPlacement;
};

// Content drawn only through a use, which gives it its viewport.
class TSVGSymbol : public TSVGViewportContainer {
public:
    using TSVGViewportContainer::TSVGViewportContainer;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
};

// Definitions: kept for references, never drawn themselves.
class TSVGDefs : public TSVGElement {
public:
    using TSVGElement::TSVGElement;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
};

// Draws the element it refers to (by id in the same document), moved by X and Y, with its
// own style as the one the referenced content inherits. A symbol is drawn into the viewport of
// the use's width and height (100 % when missing), which clips it.
class TSVGUse : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;

    // The plain id of the referenced element.
    const std::string& Reference() const { return FReference; }
    void SetReference(const std::string& Value);
    float GetX() const { return FPlacement.X; }
    float GetY() const { return FPlacement.Y; }
    void SetPosition(float X, float Y);

    // The referenced graphic element, or null when it is missing, not graphic, or contains
    // this use (a reference cycle).
    TSVGGraphicElement* Referenced() const;
    // The transform from the referenced element's parent space to this use's own space.
    Gfx::TMatrix InstanceMatrix() const;
    // The viewport of a referenced symbol in this use's own space; nothing for other content.
    std::optional<Gfx::TRectF> InstanceClip() const;

    std::optional<Gfx::TRectF> BoundsUnder(const Gfx::TMatrix& M) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

    // One drawing, hit test or bounds walk. Content reached through uses counts its elements
    // against a budget shared by the whole walk: uses of groups of uses multiply, and past
    // the budget further uses show nothing rather than hang the caller. Chains of uses of
    // groups holding uses nest the walk ever deeper, so a use whose content would lie deeper
    // than MaxWalkDepth elements shows nothing either, rather than overflow the stack. Walks
    // opened inside one share its budget.
    class TWalk {
    public:
        TWalk();
        ~TWalk();
        TWalk(const TWalk&) = delete;
        TWalk& operator=(const TWalk&) = delete;
    };
    // Elements one walk may reach through uses.
    static constexpr size_t MaxInstancesPerWalk = 50000;
    // How deep, in elements from the document down, a walk may go through uses.
    static constexpr int MaxWalkDepth = 512;

    // Set while the referenced content is being walked, so that a cycle through other uses
    // ends here instead of recursing forever; also refused once the walk's budget is spent or
    // when the content would lie too deep.
    class TExpansion {
    public:
        explicit TExpansion(const TSVGUse& Use);
        ~TExpansion();
        TExpansion(const TExpansion&) = delete;
        TExpansion& operator=(const TExpansion&) = delete;
        // False when the use was already being expanded: the content must be skipped.
        bool Entered() const { return FEntered; }

    private:
        // Opened first, so that a use expanded outside any walk starts one.
        TWalk FWalk;
        const TSVGUse& FUse;
        bool FEntered = false;
        // Whether content is walked through this use, and what the enclosing use walked.
        bool FExpanded = false;
        const TSVGElement* FOuterContent = nullptr;
        int FOuterDepth = 0;
    };

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    std::string FReference;
    TSVGViewportPlacement FPlacement;
    mutable bool FExpanding = false;
};

} // namespace Svg
