#pragma once
// Walks a document in painting order: all of it, or the parts before, at or after one element.
// The document's drawing and hit-test operations are built on it.

#include "platform/graphics/Geometry.h"
#include "platform/svg/SVGStyle.h"

#include <cairo.h>

namespace Svg {

class TSVGDocument;
class TSVGElement;
class TSVGGraphicElement;

enum class TSVGDrawPart : int { All, Before, Element, After };

// Multiplies M onto the context's matrix; false (nothing changed) when M, or the product,
// cannot be inverted, which would otherwise break the context for good.
bool ApplyMatrix(cairo_t* Cr, const Gfx::TMatrix& M);

// Draws Part of Document on Cr, whose matrix maps drawing coordinates. Target names the element
// of Before, Element and After; Inclusive adds the target itself to Before and After.
void RenderDocument(const TSVGDocument& Document, cairo_t* Cr, TSVGDrawPart Part, const TSVGElement* Target,
                    bool Inclusive);

// The topmost element painted at device point (X, Y) of Cr, or null: the fill and stroke
// areas of shapes and the boxes of text runs; inside a use's content, the use answers.
// Hidden elements are skipped unless IncludeHidden.
const TSVGGraphicElement* HitTestDocument(const TSVGDocument& Document, cairo_t* Cr, double X, double Y,
                                          bool IncludeHidden);

} // namespace Svg
