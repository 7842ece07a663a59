#pragma once
// Paint primitives of the SVG renderer. They know nothing of elements: the document
// traversal resolves each element's inherited style into the descriptions below and
// calls these functions with a cairo context whose matrix is the element's user space.

#include "platform/gdiplus/ZVGPColor.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/ZVPathData.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace Svg::Paint {

enum class TGradientKind { Linear, Radial };
enum class TGradientUnits { ObjectBoundingBox, UserSpaceOnUse };
enum class TSpreadMethod { Pad, Reflect, Repeat };

struct TGradientStop {
    // 0..1; out-of-range offsets are clamped and a smaller offset than the one before
    // is raised to it when the gradient is drawn.
    float Offset = 0;
    Gdip::TZVGPColor Color = 0xFF000000;
    // stop-opacity, multiplied into the colour's own alpha.
    float Opacity = 1;
};

struct TGradient {
    TGradientKind Kind = TGradientKind::Linear;
    TGradientUnits Units = TGradientUnits::ObjectBoundingBox;
    // Linear: from (X1, Y1) to (X2, Y2).
    float X1 = 0, Y1 = 0, X2 = 1, Y2 = 0;
    // Radial: from the focal circle (Fx, Fy, Fr) to the circle (Cx, Cy, R).
    float Cx = 0.5f, Cy = 0.5f, R = 0.5f, Fx = 0.5f, Fy = 0.5f, Fr = 0;
    // gradientTransform, applied before the bounding-box mapping.
    Gfx::TMatrix Transform;
    TSpreadMethod Spread = TSpreadMethod::Pad;
    // No stops paints nothing; a single stop paints its colour.
    std::vector<TGradientStop> Stops;
};

enum class TPaintKind { None, Solid, Gradient };

struct TPaint {
    TPaintKind Kind = TPaintKind::None;
    Gdip::TZVGPColor Color = 0xFF000000;
    // fill-opacity or stroke-opacity, 0..1, multiplied into every colour of the paint.
    float Opacity = 1;
    TGradient Gradient;
    // A gradient that cannot span a box without width or height paints Color instead;
    // without a fallback it paints nothing there.
    bool Fallback = false;
};

enum class TLineCap { Butt, Round, Square };
enum class TLineJoin { Miter, Round, Bevel };

struct TStroke {
    // Zero, negative or not finite: the stroke draws nothing.
    float Width = 1;
    TLineCap Cap = TLineCap::Butt;
    TLineJoin Join = TLineJoin::Miter;
    // Values below 1 count as 1.
    float MiterLimit = 4;
    // An odd count repeats once; any negative or non-finite value, or all zero, draws solid,
    // and so does a pattern so fine that the path would hold over a hundred thousand dashes.
    std::vector<float> DashArray;
    float DashOffset = 0;
};

enum class TFillRule { NonZero, EvenOdd };

enum class TFontStyle { Normal, Italic, Oblique };

struct TFontSpec {
    // Tried in order; the generic names (sans-serif, serif, monospace, ...) always resolve.
    // A list of which nothing is installed falls back to sans-serif.
    std::vector<std::string> Families{"sans-serif"};
    // In user units; zero, negative or not finite draws nothing, and so does a size that
    // reaches 32768 pixels on the device.
    float Size = 16;
    // 100..900; 600 and above is bold.
    int Weight = 400;
    TFontStyle Style = TFontStyle::Normal;
};

enum class TTextAnchor { Start, Middle, End };

// The cairo form of a row-vector matrix.
cairo_matrix_t ToCairoMatrix(const Gfx::TMatrix& M);

// Appends the figures of Path to the context's current path; empty data adds nothing, and
// a figure with a point that is not finite is left out.
void AppendPath(cairo_t* Cr, const Gfx::TZVPathData& Path);

// Fill and stroke the context's current path and keep it, so that a stroke can follow a
// fill. An objectBoundingBox gradient spans the path's geometry; when that box has no width
// or no height the paint draws its fallback colour, or nothing.
void FillCurrentPath(cairo_t* Cr, const TPaint& Paint, TFillRule Rule);
void StrokeCurrentPath(cairo_t* Cr, const TPaint& Paint, const TStroke& Stroke);

// A shape as SVG paints it: fill first, then stroke. Leaves the current path empty.
void DrawPath(cairo_t* Cr, const Gfx::TZVPathData& Path, TFillRule Rule, const TPaint& Fill,
              const TPaint& StrokePaint, const TStroke& Stroke);

// Group and element opacity: everything drawn between the two calls is composed first and
// then painted at Opacity (0..1), so overlaps inside the group do not show through.
void PushOpacity(cairo_t* Cr);
void PopOpacity(cairo_t* Cr, float Opacity);
// As PopOpacity, with the group turned to grey by luminance first (alpha kept): the look
// of a disabled drawing.
void PopGreyed(cairo_t* Cr, float Opacity);

// Hit tests in the context's current user space; the current path is left as it was.
bool HitFill(cairo_t* Cr, const Gfx::TZVPathData& Path, TFillRule Rule, double X, double Y);
bool HitStroke(cairo_t* Cr, const Gfx::TZVPathData& Path, const TStroke& Stroke, double X,
               double Y);

} // namespace Svg::Paint
