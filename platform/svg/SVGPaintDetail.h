#pragma once
// Helpers shared by the paint and text sources; not part of the layer's interface.

#include "platform/svg/SVGPaint.h"

namespace Svg::Paint::Detail {

// An opacity as a factor 0..1; a value that is not a number counts as fully opaque,
// as an unreadable opacity leaves the initial value in place.
double UnitOpacity(float Opacity);

// Makes Paint the context's source for the current path; false when it paints nothing.
bool SetPaintSource(cairo_t* Cr, const TPaint& Paint);

// Sets width, caps, joins and dashes; false when the stroke draws nothing.
bool ApplyStroke(cairo_t* Cr, const TStroke& Stroke);

enum class TCoverage { Fill, Stroke };

// Fills or strokes the current path with the context's source and settings and keeps the path.
void PaintCurrentPath(cairo_t* Cr, TCoverage Coverage);

} // namespace Svg::Paint::Detail
