#pragma once
// Builds a document's element tree from SVG text.

#include <cstddef>

namespace Svg {

class TSVGDocument;

// Fills the empty Document from Data. Raises ESVGLoadError for malformed XML (with the
// parser's description and offset) or a document that is not SVG.
void ParseSVG(TSVGDocument& Document, const char* Data, size_t Size);

} // namespace Svg
