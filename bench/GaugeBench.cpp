// A 400 by 400 circular gauge at quality 1: what a value change costs with the cached layers,
// what a whole repaint costs without them, and what building a gauge costs.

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
};

// A value change and the repaint it asks for; with buffering the layers stay valid throughout.
void ValueChange(benchmark::State& State, bool Buffered)
{
    TScene Scene(Buffered);
    float Value = 0;
    for (auto _ : State) {
        Value = Value >= 12 ? 0 : Value + 0.25f;
        Scene.Gauge->SetValue(Value);
        Scene.Paint();
    }
    State.counters["layer rebuilds"] = Scene.Gauge->BufferRebuildCount();
}

void ConstructionWithFirstInitialisation(benchmark::State& State)
{
    for (auto _ : State) {
        std::unique_ptr<TBenchGauge> Gauge(Rtl::New<TBenchGauge>(nullptr));
        benchmark::DoNotOptimize(Gauge.get());
    }
}

} // namespace

BENCHMARK_CAPTURE(ValueChange, WithCachedLayers, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ValueChange, WithoutLayers, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(ConstructionWithFirstInitialisation)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
