// A 400 by 400 circular gauge at quality 1: what a value change costs with the cached layers,
// what the same repaint costs with the moving element hidden (the floor: the form fill and the
// two layer composites), what a whole repaint costs without the layers, and what building a
// gauge costs.

#include "bench/Interleaved.h"
#include "framework/ZV.Dravik.Instruments.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Form.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Side = 400;

class TBenchGauge : public ZV::Dravik::TZVCustomCircularGauge {
public:
    using TZVCustomCircularGauge::SetValue;
};

// A form of the gauge's size holding one gauge, painted into one bitmap.
struct TScene {
    std::unique_ptr<Vcl::TForm> Form{Rtl::New<Vcl::TForm>(nullptr)};
    TBenchGauge* Gauge = nullptr;
    Gdip::TZVGPBitmap Bitmap{Side, Side};
    float Value = 0;

    explicit TScene(bool Buffered)
    {
        Form->SetBounds(0, 0, Side, Side);
        Gauge = Rtl::New<TBenchGauge>(Form.get());
        Gauge->SetParent(Form.get());
        Gauge->SetBounds(0, 0, Side, Side);
        Gauge->SetBuffered(Buffered);
        Paint();
    }
    void Paint() { Form->PaintToSurface(Bitmap.Surface()); }
    // A value change and the repaint it asks for; with buffering the layers stay valid throughout.
    void ChangeValue()
    {
        Value = Value >= 12 ? 0 : Value + 0.25f;
        Gauge->SetValue(Value);
        Paint();
    }
};

void ValueChange(benchmark::State& State)
{
    TScene Cached(true);
    TScene LayersOnly(true);
    LayersOnly.Gauge->ActiveSVGElement()->SetVisible(false);
    TScene WithoutLayers(false);
    Bench::MeasureInterleaved(State,
                              {{"WithCachedLayers", [&] { Cached.ChangeValue(); }},
                               {"LayersOnly", [&] { LayersOnly.ChangeValue(); }},
                               {"WithoutLayers", [&] { WithoutLayers.ChangeValue(); }}},
                              {{"WithCachedLayers", "LayersOnly"}, {"WithoutLayers", "WithCachedLayers"}},
                              benchmark::kMicrosecond);
    if (Cached.Gauge->BufferRebuildCount() != 1 || LayersOnly.Gauge->BufferRebuildCount() != 1)
        State.SkipWithError("a value change rebuilt the cached layers");
}

void ConstructionWithFirstInitialisation(benchmark::State& State)
{
    for (auto _ : State) {
        std::unique_ptr<TBenchGauge> Gauge(Rtl::New<TBenchGauge>(nullptr));
        benchmark::DoNotOptimize(Gauge.get());
    }
}

} // namespace

BENCHMARK(ValueChange)->Iterations(Bench::Rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(ConstructionWithFirstInitialisation)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
