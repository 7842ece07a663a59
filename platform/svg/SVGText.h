#pragma once
// Text of the SVG renderer: a line of text at a point, and text laid along a path.
// Metrics are unhinted, so layouts scale with the drawing and do not depend on the target.
// Text that is not valid UTF-8 draws nothing and measures zero. The drawing calls leave the
// current path empty and the context's font as it was.

#include "platform/svg/SVGPaint.h"

#include <string>

namespace Svg::Paint {

struct TTextMetrics {
    double Advance = 0; // pen movement along the baseline
    double Ascent = 0;  // above the baseline, positive
    double Descent = 0; // below the baseline, positive
};

TTextMetrics MeasureText(cairo_t* Cr, const std::string& Utf8, const TFontSpec& Font);

// Draws Utf8 with its baseline at Y, anchored at X. Returns the x where a following span
// continues (the end of this one).
double DrawText(cairo_t* Cr, const std::string& Utf8, double X, double Y, const TFontSpec& Font,
                TTextAnchor Anchor, const TPaint& Fill, const TPaint& StrokePaint,
                const TStroke& Stroke);

// Length of the figures of Path; moves between figures do not count.
double PathLength(const Gfx::TZVPathData& Path);

// Lays Utf8 along Path from StartOffset (user units along the path), anchored there. Each
// glyph stands on the point of the path at its middle, turned to the path's direction
// there; a glyph whose middle falls before the start or past the end is left out.
// Returns the distance along the path where a following span continues.
double DrawTextOnPath(cairo_t* Cr, const std::string& Utf8, const Gfx::TZVPathData& Path,
                      double StartOffset, const TFontSpec& Font, TTextAnchor Anchor,
                      const TPaint& Fill, const TPaint& StrokePaint, const TStroke& Stroke);

} // namespace Svg::Paint
