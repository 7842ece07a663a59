// Rendering the gauge composite at 400 by 400: our SVG layer against librsvg, in one run.

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/svg/SVGDocument.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Side = 400;

std::vector<uint8_t> ReadDrawing()
{
    std::ifstream In(ZV_BENCH_DRAWING, std::ios::binary);
    std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (Bytes.empty())
        throw std::runtime_error("cannot read " ZV_BENCH_DRAWING);
    return Bytes;
}

// Loading is outside the timed loop for both: what is measured is drawing a loaded document.
void OurLayer(benchmark::State& State)
{
    const std::vector<uint8_t> Bytes = ReadDrawing();
    Svg::TSVGDocument Document;
    Document.LoadFromData(Bytes.data(), Bytes.size());
    Gdip::TZVGPBitmap Bitmap(Side, Side);
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, Side, Side);
    for (auto _ : State) {
        Gdip::TZVGPCanvas Canvas(Bitmap);
        Canvas.Clear(0);
        Document.Draw(Document.FitToRect(R), Canvas, R);
        benchmark::DoNotOptimize(Bitmap.Surface());
    }
}

void Librsvg(benchmark::State& State)
{
    GError* Error = nullptr;
    RsvgHandle* Handle = rsvg_handle_new_from_file(ZV_BENCH_DRAWING, &Error);
    if (!Handle) {
        State.SkipWithError(Error ? Error->message : "librsvg cannot load the drawing");
        if (Error)
            g_error_free(Error);
        return;
    }
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
    const RsvgRectangle Viewport{0, 0, Side, Side};
    for (auto _ : State) {
        cairo_t* Cr = cairo_create(Surface);
        cairo_set_operator(Cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(Cr);
        cairo_set_operator(Cr, CAIRO_OPERATOR_OVER);
        if (!rsvg_handle_render_document(Handle, Cr, &Viewport, &Error)) {
            State.SkipWithError(Error ? Error->message : "librsvg cannot render the drawing");
            if (Error)
                g_error_free(Error);
            cairo_destroy(Cr);
            break;
        }
        cairo_destroy(Cr);
        benchmark::DoNotOptimize(Surface);
    }
    cairo_surface_destroy(Surface);
    g_object_unref(Handle);
}

} // namespace

BENCHMARK(OurLayer)->Name("GaugeComposite400/ZVSvg")->Unit(benchmark::kMillisecond);
BENCHMARK(Librsvg)->Name("GaugeComposite400/librsvg")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
