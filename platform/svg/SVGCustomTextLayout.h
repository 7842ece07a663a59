#pragma once
// Where the runs of a text element go: one run per element with characters, placed one after
// the other as the spans continue each other. Drawing, bounds and hit tests share it.

#include "platform/graphics/ZVPathData.h"
#include "platform/svg/SVGPaint.h"
#include "platform/svg/SVGStyle.h"
#include "platform/svg/SVGText.h"

#include <memory>
#include <optional>
#include <vector>

namespace Svg {

class TSVGCustomText;

struct TSVGTextRun {
    const TSVGCustomText* Element = nullptr;
    TSVGStyleValues Style;
    // Plain runs: the start of the baseline, anchor already applied.
    double X = 0, Y = 0;
    Paint::TTextMetrics Metrics;
    // Runs along a path: the path in the text's coordinates and the start distance on it.
    bool OnPath = false;
    std::shared_ptr<const Gfx::TZVPathData> Path;
    double StartOffset = 0;
};

// The runs of Text and its visible spans, in order, for a text whose parent draws with Inherited.
std::vector<TSVGTextRun> LayoutText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited, cairo_t* Cr);

// The box of a run in the text's coordinates mapped by M; nothing for an empty run.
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
