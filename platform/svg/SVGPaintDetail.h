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
// The source must have been set under the context's current matrix.
void PaintCurrentPath(cairo_t* Cr, TCoverage Coverage);

// Whole device pixels, Right and Bottom exclusive.
struct TDeviceBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// Whether one colour of Gradient turns into another at once: two stops at one offset, or the
// wrap of a repeating ramp whose ends differ. A pixel on that edge may take either colour, and
// anything but cairo's own fill may give it the other one.
bool ChangesAtOnce(cairo_pattern_t* Gradient);

// When Cr's source is a linear gradient set under its current matrix and its target an ARGB32
// image, paints the source through Mask (A8 coverage of the pixels of MaskBox) by writing the
// target's pixels inside Clip, the one rectangle Cr's clip leaves, with the colours and the
// arithmetic of cairo's own compositing. False, with nothing drawn, otherwise.
bool PaintLinearGradientThroughMask(cairo_t* Cr, cairo_surface_t* Mask, const TDeviceBox& MaskBox,
                                    const TDeviceBox& Clip);

} // namespace Svg::Paint::Detail
