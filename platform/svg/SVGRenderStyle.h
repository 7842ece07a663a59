#pragma once
// An element's resolved style in the terms of the paint primitives.

#include "platform/svg/SVGPaint.h"
#include "platform/svg/SVGStyle.h"

namespace Svg {

class TSVGDocument;

// A fill or stroke; a reference that names no gradient of Document falls back as written.
Paint::TPaint ToPaint(const TSVGDocument& Document, const TSVGPaintValue& Value, float Opacity);
Paint::TPaint FillPaint(const TSVGDocument& Document, const TSVGStyleValues& Style);
Paint::TPaint StrokePaint(const TSVGDocument& Document, const TSVGStyleValues& Style);
Paint::TStroke StrokeOf(const TSVGStyleValues& Style);
Paint::TFillRule FillRuleOf(const TSVGStyleValues& Style);
Paint::TFontSpec FontOf(const TSVGStyleValues& Style);
Paint::TTextAnchor AnchorOf(const TSVGStyleValues& Style);

} // namespace Svg
