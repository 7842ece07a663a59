#pragma once
// Text elements: text, spans continuing it, and text laid along a path.

#include "platform/svg/SVGGraphicElement.h"
#include "platform/svg/SVGLength.h"

#include <optional>
#include <string>

namespace Svg {

// A run of characters. Its own text comes first, then its children (spans) in order.
class TSVGCustomText : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // The start of the run; nothing continues where the text before it ended.
    std::optional<float> GetX() const { return FX; }
    std::optional<float> GetY() const { return FY; }
    void SetPosition(std::optional<float> X, std::optional<float> Y);
    // How far the run moves from where it would start (dx, dy); what follows keeps the move.
    float GetDX() const { return FDX; }
    float GetDY() const { return FDY; }

    // The boxes of this run and its spans' as laid out within the whole text, from the font's
    // metrics; along a path, the path's box grown by the glyphs' height.
    std::optional<Gfx::TRectF> BoundsUnder(const Gfx::TMatrix& M) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    void CopyFrom(const TSVGElement& Source) override;

private:
    std::string FText;
    std::optional<float> FX, FY;
    float FDX = 0, FDY = 0;
};

class TSVGText : public TSVGCustomText {
public:
    using TSVGCustomText::TSVGCustomText;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
};

class TSVGTextSpan : public TSVGCustomText {
public:
    using TSVGCustomText::TSVGCustomText;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
};

// Text along the path with the id Reference, starting StartOffset along it (unit 9: a
// fraction of the path's length).
class TSVGTextPath : public TSVGCustomText {
public:
    explicit TSVGTextPath(TSVGDocument* Document);

    const std::string& Reference() const { return FReference; }
    void SetReference(const std::string& Value);
    TSVGLength& StartOffset() { return FStartOffset; }
    const TSVGLength& StartOffset() const { return FStartOffset; }

    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    std::string FReference;
    TSVGLength FStartOffset;
};

} // namespace Svg
