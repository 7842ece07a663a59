#pragma once
// A text's layout kept with the text: drawing, bounds and hit tests lay it out again only when
// something that places its glyphs differs from what the kept layout was made from. The inputs
// are compared by value, so an edit that announces nothing (path data changed in place, an
// inherited font) still counts.

#include "platform/graphics/ZVPathData.h"
#include "platform/svg/SVGCustomText.h"
#include "platform/svg/SVGShapes.h"
#include "platform/svg/SVGStyle.h"
#include "platform/svg/SVGText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Svg {

// What places the glyphs of one element of a text, and nothing that only paints them.
struct TSVGTextLayoutInput {
    // Where it stands among the text's elements: the index of the one holding it (the text
    // itself, element 0, gives 0), and whether it is a text path.
    size_t Parent = 0;
    bool IsTextPath = false;
    std::string Text;
    TSVGCharacterPositions Positions;
    std::string FontFamily;
    float FontSize = 0;
    int FontWeight = 0;
    Gdip::TZVGPFontStyle FontStyle = Gdip::TZVGPFontStyle::Normal;
    TSVGTextAnchor TextAnchor = TSVGTextAnchor::Start;
    // A text path's start along its path, and the path its reference finds (data and transform).
    float StartOffset = 0;
    TSVGUnit StartOffsetUnit = TSVGUnit::None;
    bool HasPath = false;
    std::vector<Gfx::TPathPoint> PathPoints;
    Gfx::TMatrix PathMatrix;
    friend bool operator==(const TSVGTextLayoutInput&, const TSVGTextLayoutInput&) = default;
};

// E's input when it draws with Style, held by the element with index Parent.
TSVGTextLayoutInput LayoutInputOf(const TSVGCustomText& E, const TSVGStyleValues& Style, size_t Parent);

// The path that E's reference names, or null.
const TSVGPath* FollowedPath(const TSVGTextPath& E);

// A run as laid out, without the style it draws with: the index of its element among the
// text's elements, its glyphs and their box in the text's coordinates.
struct TSVGLaidRun {
    size_t Element = 0;
    std::vector<Paint::TPlacedGlyph> Glyphs;
    std::optional<Gfx::TRectF> Box;
};

// No inputs and no runs: a text without visible elements lays out to nothing.
struct TSVGTextLayoutCache {
    std::vector<TSVGTextLayoutInput> Inputs;
    std::vector<TSVGLaidRun> Runs;
};

} // namespace Svg
