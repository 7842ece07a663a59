// The FMX host control: quality 2, the moving element through a temporary bitmap above quality
// 1 and straight onto the canvas at 1, no opacity of its own, and scenes closed on failure.

#include "fmx/FMX.ZV.SVGControl.h"
#include "platform/fmx/Form.h"
#include "platform/rtl/Exceptions.h"
#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PixelChecks::ColorNear;

constexpr Gdip::TZVGPColor White = 0xFFFFFFFF;
constexpr Gdip::TZVGPColor Face = 0xFF2A4A6A;

class TFmxTestHost : public ZV::Dravik::TZVSVGControl {
public:
    void LoadFixture(const std::string& MovingId)
    {
        std::ifstream In(ZV::Dravik::Testing::DataFile("HostLayers.svg"), std::ios::binary);
        std::ostringstream Text;
        Text << In.rdbuf();
        FSVG->LoadFromText(Text.str());
        Svg::TSVGGraphicElement* Moving = nullptr;
        FSVG->IdTable().TryGetValue(MovingId, Moving);
        SetActiveSVGElement(Moving);
    }
    Fmx::TBitmap* Background() const { return FBackground.get(); }
    Fmx::TBitmap* Foreground() const { return FForeground.get(); }
};

// The host, 200 by 120 (twice the drawing), on a white form of its size.
class FmxHost : public ::testing::Test {
protected:
    FmxHost()
    {
        Form->SetBounds(0, 0, 200, 120);
        Form->SetColor(White);
        Host = Rtl::New<TFmxTestHost>(Form.get());
        Host->SetParent(Form.get());
        Host->SetBounds(0, 0, 200, 120);
        Host->LoadFixture("Dial");
        Host->SetOnDrawing([this](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF& Rect,
                                  bool&) { Drawn.push_back(Rect); });
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        Drawn.clear();
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(200, 120);
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    std::unique_ptr<Fmx::TForm> Form{Rtl::New<Fmx::TForm>(nullptr)};
    TFmxTestHost* Host = nullptr;
    // The rectangle of every drawing call of the document, in order.
    std::vector<Gfx::TRectF> Drawn;
};

TEST(FmxHostConstruction, StartsEmptyBufferedStaleAtQualityTwoWithoutASizeOfItsOwn)
{
    std::unique_ptr<ZV::Dravik::TZVSVGControl> Host(Rtl::New<ZV::Dravik::TZVSVGControl>(nullptr));
    EXPECT_EQ(Host->Quality(), 2);
    EXPECT_TRUE(Host->Buffered());
    EXPECT_TRUE(Host->NeedBuffers());
    EXPECT_EQ(Host->SVG().Items().Count(), 0);
    EXPECT_EQ(Host->Width(), 0);
    EXPECT_EQ(Host->Height(), 0);
    EXPECT_EQ(Host->ControlCentre(), (Gfx::TPointF{0, 0}));
}

TEST_F(FmxHost, AtQualityTwoTheMovingElementGoesThroughABitmapOfTheLayersSize)
{
    Paint();
    // The two layers at twice the control's size, then the moving element into a bitmap of it.
    const Gfx::TRectF Layer{0, 0, 400, 240};
    ASSERT_EQ(Drawn.size(), 3u);
    EXPECT_EQ(Drawn[0], Layer);
    EXPECT_EQ(Drawn[1], Layer);
    EXPECT_EQ(Drawn[2], Layer);
    Paint();
    EXPECT_EQ(Drawn, (std::vector<Gfx::TRectF>{Layer})) << "every later paint renders the moving element alone";
    EXPECT_EQ(Host->Background()->Width(), 400);
}

TEST_F(FmxHost, AtQualityOneTheMovingElementIsDrawnStraightOntoTheCanvas)
{
    Host->SetQuality(1);
    Paint();
    Paint();
    EXPECT_EQ(Drawn, (std::vector<Gfx::TRectF>{Host->GetDrawRect()}));
    EXPECT_EQ(Host->GetDrawRect(), (Gfx::TRectF{0, 0, 200, 120}));
}

TEST_F(FmxHost, ItsOwnPaintingCarriesNoOpacityTheFrameworkFadesTheControlOnce)
{
    const auto Opaque = Paint();
    ASSERT_TRUE(ColorNear(Opaque->Pixel(10, 10), Face, 2));
    Host->SetOpacity(0.5f);
    const auto Faded = Paint();
    // Face over white at one half: each layer faded on its own would let more white through
    // where they overlap, a second fade of the host's would give a quarter.
    EXPECT_TRUE(ColorNear(Faded->Pixel(10, 10), 0xFF95A5B5, 2));
    EXPECT_EQ(Host->BufferRebuildCount(), 1) << "opacity keeps the layers";
}

TEST_F(FmxHost, AFailingPaintClosesTheScenesItOpenedAndTheNextOneWorks)
{
    struct TCase {
        const char* Name;
        // Which drawing call of a paint fails.
        size_t Failing;
        bool RebuildFirst;
    };
    for (const TCase C : {TCase{"background layer", 0, true}, {"foreground layer", 1, true}, {"moving element", 0, false}}) {
        SCOPED_TRACE(C.Name);
        // Stale layers make a paint rebuild them first; fresh ones leave the moving element alone.
        Host->SetStretch(!Host->Stretch());
        if (!C.RebuildFirst)
            Paint();
        size_t Calls = 0;
        Host->SetOnDrawing([&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&, bool&) {
            if (Calls++ == C.Failing)
                throw std::runtime_error("drawing fails");
        });
        EXPECT_THROW(Paint(), std::runtime_error);
        ASSERT_NE(Host->Background(), nullptr);
        EXPECT_EQ(Host->Background()->Canvas().BeginSceneCount(), 0);
        if (Host->Foreground()) {
            EXPECT_EQ(Host->Foreground()->Canvas().BeginSceneCount(), 0);
        }
        Host->SetOnDrawing({});
        const auto Again = Paint();
        EXPECT_TRUE(ColorNear(Again->Pixel(10, 10), Face, 2)) << "painted in full again";
    }
}

} // namespace
