#pragma once
// Renders an SVG file with an outside renderer, as the reference our own drawing is compared with.

#include "platform/gdiplus/ZVGPBitmap.h"

#include <memory>
#include <string>

namespace ZV::Dravik::Testing {

enum class TReferenceRenderer {
    // rsvg-convert; draws no text on a path.
    Rsvg,
    // resvg through node, installed into the build folder on first need; draws text on paths.
    // It scales uniformly, so the size asked for must have the document's aspect ratio.
    Resvg,
    // resvg lays the document out, text on paths included, and writes it with every glyph as an
    // outline; rsvg-convert rasterises that. It compares our layout with resvg's without the
    // differences of two rasterisers.
    ResvgLayout,
};

const char* RendererName(TReferenceRenderer Renderer);

// The document scaled to Width by Height pixels. Raises Rtl::Exception, with the renderer's
// own message, when it fails or is not available.
std::unique_ptr<Gdip::TZVGPBitmap> RenderReference(TReferenceRenderer Renderer, const std::string& SvgFile,
                                                   int Width, int Height);

// Whether resvg can run, installing it when it is missing; Why tells what stands in the way.
bool ResvgAvailable(std::string& Why);

} // namespace ZV::Dravik::Testing
