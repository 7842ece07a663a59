// Rendering the gauge composite at 400 by 400: our SVG layer against librsvg, interleaved in one
// run. The second reference renderer of the tests, resvg, is reached only as a Node addon and
// cannot be driven from this program.

#include "bench/Interleaved.h"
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

// A file that cannot be opened reads as no bytes, just like an empty one, so the one check covers
// both. ZV_BENCH_DRAWING has to be a string literal, since the message joins it to its neighbour.
std::vector<uint8_t> ReadDrawing()
{
    std::ifstream In(ZV_BENCH_DRAWING, std::ios::binary);
    std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (Bytes.empty())
        throw std::runtime_error("cannot read " ZV_BENCH_DRAWING);
    return Bytes;
}

// Loading is outside the timed loop for both: what is measured is drawing a loaded document.
class TOurLayer {
public:
    TOurLayer()
    {
        const std::vector<uint8_t> Bytes = ReadDrawing();
        FDocument.LoadFromData(Bytes.data(), Bytes.size());
    }
    void Render()
    {
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, Side, Side);
        Gdip::TZVGPCanvas Canvas(FBitmap);
        // The bitmap is kept between iterations, so without the clear each drawing would blend
        // over the one before.
        Canvas.Clear(0);
        FDocument.Draw(FDocument.FitToRect(R), Canvas, R);
        benchmark::DoNotOptimize(FBitmap.Surface());
    }

private:
    Svg::TSVGDocument FDocument;
    Gdip::TZVGPBitmap FBitmap{Side, Side};
};

// Draws the same file with librsvg into a Cairo surface of the same size. Errors are kept as text
// instead of thrown, and the caller asks Failure() before and after measuring.
class TLibrsvg {
public:
    TLibrsvg()
    {
        // GLib requires the error pointer to be null before the call that may set it.
        GError* Error = nullptr;
        FHandle = rsvg_handle_new_from_file(ZV_BENCH_DRAWING, &Error);
        if (!FHandle)
            Fail(Error, "librsvg cannot load the drawing");
    }
    ~TLibrsvg()
    {
        cairo_surface_destroy(FSurface);
        if (FHandle)
            g_object_unref(FHandle);
    }
    // The destructor releases the surface and the handle, so a copy would release both a second
    // time.
    TLibrsvg(const TLibrsvg&) = delete;
    TLibrsvg& operator=(const TLibrsvg&) = delete;

    void Render()
    {
        if (!FHandle)
            return;
        cairo_t* Cr = cairo_create(FSurface);
        // CLEAR wipes the surface to transparent whatever the source is. OVER must be back before
        // the drawing is rendered, or its shapes would erase instead of paint.
        cairo_set_operator(Cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(Cr);
        cairo_set_operator(Cr, CAIRO_OPERATOR_OVER);
        const RsvgRectangle Viewport{0, 0, Side, Side};
        GError* Error = nullptr;
        if (!rsvg_handle_render_document(FHandle, Cr, &Viewport, &Error))
            Fail(Error, "librsvg cannot render the drawing");
        cairo_destroy(Cr);
        benchmark::DoNotOptimize(FSurface);
    }
    // Empty while every load and render succeeded.
    const std::string& Failure() const { return FFailure; }

private:
    // Takes over Error and frees it. Only the first failure is kept, so the same error in 400
    // rounds reports once; the message is copied before the error that holds it is freed.
    void Fail(GError* Error, const char* Fallback)
    {
        if (FFailure.empty())
            FFailure = Error ? Error->message : Fallback;
        if (Error)
            g_error_free(Error);
    }

    RsvgHandle* FHandle = nullptr;
    // Created before the constructor's body runs, so the destructor has a surface to destroy even
    // when loading failed.
    cairo_surface_t* FSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
    std::string FFailure;
};

// A drawing librsvg cannot load skips the benchmark before any round. A failure while rendering
// does not stop the rounds, so it is looked for again after them.
void GaugeComposite400(benchmark::State& State)
{
    TOurLayer Ours;
    TLibrsvg Librsvg;
    if (!Librsvg.Failure().empty()) {
        State.SkipWithError(Librsvg.Failure().c_str());
        return;
    }
    Bench::MeasureInterleaved(State, {{"ZVSvg", [&] { Ours.Render(); }}, {"librsvg", [&] { Librsvg.Render(); }}},
                              {{"ZVSvg", "librsvg"}}, benchmark::kMillisecond);
    if (!Librsvg.Failure().empty())
        State.SkipWithError(Librsvg.Failure().c_str());
}

} // namespace

// The fixed iteration count is the number of rounds, and so the number of samples behind each
// median.
BENCHMARK(GaugeComposite400)->Iterations(Bench::Rounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
