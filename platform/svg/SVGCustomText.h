#pragma once
// Text elements: text, spans continuing it, and text laid along a path.

#include "platform/svg/SVGGraphicElement.h"
#include "platform/svg/SVGLength.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Svg {

struct TSVGTextLayoutCache;
struct TSVGTextRun;

// Where the characters of a text element go, one value per character: the n-th value is for
// the n-th character of the element, its spans' characters included (a span's own values win
// for its characters). X and Y place a character, and it starts a new chunk of text that its
// anchor aligns; DX and DY move it and everything after it; Rotate turns it about its origin
// (degrees, clockwise), and its last value goes on for the characters after.
struct TSVGCharacterPositions {
    std::vector<float> X, Y, DX, DY, Rotate;
    friend bool operator==(const TSVGCharacterPositions&, const TSVGCharacterPositions&) = default;
};

// A run of characters. Its own text comes first, then its children (spans) in order.
class TSVGCustomText : public TSVGGraphicElement {
public:
    explicit TSVGCustomText(TSVGDocument* Document);
    ~TSVGCustomText() override;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    // The start of the run (the first x and y); nothing continues where the text before it ended.
    std::optional<float> GetX() const { return First(FPositions.X); }
    std::optional<float> GetY() const { return First(FPositions.Y); }
    // Places the first character; the other characters then follow it.
    void SetPosition(std::optional<float> X, std::optional<float> Y);
    // How far the run moves from where it would start (the first dx, dy); what follows keeps the move.
    float GetDX() const { return First(FPositions.DX).value_or(0); }
    float GetDY() const { return First(FPositions.DY).value_or(0); }
    const TSVGCharacterPositions& CharacterPositions() const { return FPositions; }

    // The boxes of this run's and its spans' glyphs as laid out within the whole text: each
    // glyph's advance by the font's ascent and descent, turned with the glyph.
    std::optional<Gfx::TRectF> BoundsUnder(const Gfx::TMatrix& M) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    void CopyFrom(const TSVGElement& Source) override;

private:
    friend std::vector<TSVGTextRun> LayoutText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited);

    static std::optional<float> First(const std::vector<float>& Values);
    // A list of lengths; nothing when an item is malformed.
    std::optional<std::vector<float>> CoordinateList(std::string_view Value, TSVGAxis Axis) const;

    std::string FText;
    TSVGCharacterPositions FPositions;
    // The layout of an outermost text as last made, and what it was made from; copies start
    // without one.
    mutable std::unique_ptr<TSVGTextLayoutCache> FLayoutCache;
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
