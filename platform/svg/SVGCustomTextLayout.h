#pragma once
// Where the glyphs of a text element go: its characters, its spans' included, shaped run by run
// and placed in chunks (each absolute x or y starts one, and its anchor aligns it as a whole),
// or along a path. Drawing, bounds and hit tests share it.

#include "platform/svg/SVGPaint.h"
#include "platform/svg/SVGStyle.h"
#include "platform/svg/SVGText.h"

#include <optional>
#include <vector>

namespace Svg {

class TSVGCustomText;

// The characters of one element that one chunk holds, in one style.
struct TSVGTextRun {
    const TSVGCustomText* Element = nullptr;
    TSVGStyleValues Style;
    // In the text's coordinates.
    std::vector<Paint::TPlacedGlyph> Glyphs;
    // Each glyph's advance by the font's ascent and descent, turned with the glyph.
    std::optional<Gfx::TRectF> Box;
};

// The runs of Text and its visible spans, in order, for a text whose parent draws with
// Inherited; runs without glyphs are left out. The glyphs are kept with Text and laid out again
// only when what places them has changed.
std::vector<TSVGTextRun> LayoutText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited);

// The box of a run in the text's coordinates mapped by M; nothing for a run without glyphs.
std::optional<Gfx::TRectF> RunBounds(const TSVGTextRun& Run, const Gfx::TMatrix& M);

// A context over a one-pixel surface, for measuring and hit testing outside any drawing.
class TSVGScratchContext {
public:
    TSVGScratchContext();
    ~TSVGScratchContext();
    TSVGScratchContext(const TSVGScratchContext&) = delete;
    TSVGScratchContext& operator=(const TSVGScratchContext&) = delete;
    cairo_t* Context() const { return FContext; }

private:
    cairo_surface_t* FSurface;
    cairo_t* FContext;
};

} // namespace Svg
