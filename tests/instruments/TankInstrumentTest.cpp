// The sample tank: a class made of the base's helpers, its parts table and its property list
// behaves like an instrument in every respect the base offers.

#include "TankInstrument.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Form.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TTank::TPart;

constexpr TZVGPColor FormColor = 0xFFF0F0F0;
constexpr TZVGPColor LevelBlue = 0xFF2080FF;

// One drawing unit is one pixel: the tank is 100 by 200 on a form of that size.
class Tank : public ::testing::Test {
protected:
    Tank()
    {
        Form->SetBounds(0, 0, 100, 200);
        Form->SetColor(FormColor);
        // The form is passed as owner, so the fixture keeps a plain pointer and does not delete
        // the tank itself.
        Instrument = Rtl::New<TTank>(Form.get());
        Instrument->SetParent(Form.get());
    }

    // Each call paints the whole form into a new bitmap, so it also brings the instrument's
    // buffers up to date. Tests rely on that effect as well as on the colour.
    TZVGPColor PixelAt(int32_t X, int32_t Y)
    {
        Gdip::TZVGPBitmap Bitmap(Form->Width(), Form->Height());
        Form->PaintToSurface(Bitmap.Surface());
        return Bitmap.Pixel(X, Y);
    }

    Svg::TSVGGraphicElement& E(const std::string& Id)
    {
        Svg::TSVGGraphicElement* Found = nullptr;
        Instrument->SVG().IdTable().TryGetValue(Id, Found);
        // Throwing ends the test with the missing id in the message, where a null reference would
        // be undefined behaviour.
        if (!Found)
            throw std::logic_error("the tank has no " + Id);
        return *Found;
    }

    std::unique_ptr<ZV::Dravik::TFrameworkForm> Form{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
    TTank* Instrument = nullptr;
};

TEST_F(Tank, TheValueFillsTheLevelFromTheBottomAndRepaintsOnlyIt)
{
    EXPECT_FALSE(ColorNear(PixelAt(50, 170), LevelBlue, 40)) << "empty at 0";
    // The colour is ignored here; the paint makes sure the buffers are built before the rebuild
    // count is taken.
    PixelAt(0, 0);
    const int32_t Rebuilds = Instrument->BufferRebuildCount();
    Instrument->SetValue(50);
    // This has to come before the next PixelAt, because a paint could rebuild the buffers and hide
    // the request.
    EXPECT_FALSE(Instrument->NeedBuffers()) << "the level is the moving element";
    EXPECT_TRUE(ColorNear(PixelAt(50, 170), LevelBlue, 40)) << "the lower half";
    EXPECT_FALSE(ColorNear(PixelAt(50, 60), LevelBlue, 40)) << "not the upper half";
    EXPECT_EQ(Instrument->BufferRebuildCount(), Rebuilds);
    Instrument->SetValue(250);
    EXPECT_EQ(Instrument->Value(), 100);
    EXPECT_TRUE(ColorNear(PixelAt(50, 30), LevelBlue, 40)) << "full";
}

TEST_F(Tank, ThePartsTableShowsExactlyTheElementsOfThePartsThatAreOn)
{
    Instrument->SetValue(100);
    Instrument->SetParts({TPart::tpLevel});
    for (const char* Hidden : {"Frame", "Glass", "Decoration"})
        EXPECT_FALSE(E(Hidden).Visible()) << Hidden;
    EXPECT_TRUE(E("LevelGroup").Visible());
    // Pixel (15, 100) lies on the frame, so with the frame hidden the form's own colour shows
    // through.
    EXPECT_TRUE(ColorNear(PixelAt(15, 100), FormColor, 2)) << "no frame";
    Instrument->SetParts(TTank::TParts::All());
    EXPECT_FALSE(ColorNear(PixelAt(15, 100), FormColor, 10)) << "the frame again";
}

TEST_F(Tank, FrameColourReTintsItsGradientAboutTheMiddleStopOrPaintsFlat)
{
    Instrument->SetFrameColor(0xFF8080FF);
    Svg::TSVGCustomGradient* Gradient = nullptr;
    ASSERT_TRUE(Instrument->SVG().IdTable().TryGetValue("GradientFrame", Gradient));
    std::vector<TZVGPColor> Stops;
    for (Svg::TSVGElement* Stop : Gradient->Items())
        Stops.push_back(dynamic_cast<Svg::TSVGGradientStop&>(*Stop).GetStopBrush().Color());
    // The middle stop takes the new colour exactly. The first is 0x40 higher in each channel and
    // the last 0x40 lower: 0x80 gives 0xC0 and 0x40, while blue stays at 0xFF in the first and
    // drops to 0xBF in the last.
    EXPECT_EQ(Stops, (std::vector<TZVGPColor>{0xFFC0C0FF, 0xFF8080FF, 0xFF4040BF}));
    Instrument->SetEnableGradients(false);
    EXPECT_TRUE(ColorNear(PixelAt(15, 100), 0xFF8080FF, 2)) << "flat in the frame colour";
}

TEST_F(Tank, WithGradientsOffTheFrameColourPaintsFlatAndLeavesTheGradientAlone)
{
    Instrument->SetEnableGradients(false);
    Instrument->SetFrameColor(0xFF20A040);
    EXPECT_EQ(E("Frame").Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E("Frame").Fill().Color(), 0xFF20A040u);
    EXPECT_TRUE(ColorNear(PixelAt(15, 100), 0xFF20A040, 2));
    Svg::TSVGCustomGradient* Gradient = nullptr;
    ASSERT_TRUE(Instrument->SVG().IdTable().TryGetValue("GradientFrame", Gradient));
    // Index 1 is the stop the frame colour is read from. It keeps the drawn grey because the
    // colour was set while gradients were off.
    EXPECT_EQ(dynamic_cast<Svg::TSVGGradientStop&>(*Gradient->Items()[1]).GetStopBrush().Color(), 0xFF808080u)
        << "the drawing's own middle stop";
}

TEST(TankFormText, AnUnchangedTankStoresItsPlaceOnlyAndAChangedOneReadsBack)
{
    // The reader must find the class by the name in the text, so it is registered before anything
    // is read back.
    Rtl::RegisterClass<TTank>("TTank");
    std::unique_ptr<TTank> Written(Rtl::New<TTank>(nullptr));
#if ZV_FMX
    // The framework's place and size, without defaults there.
    EXPECT_EQ(Rtl::WriteComponentText(*Written),
              "object TTank\n  Height = 200\n  Position.X = 0\n  Position.Y = 0\n  Width = 100\nend\n");
#else
    // Nothing but the position appears, which shows that the other published values equal their
    // defaults, Width included.
    EXPECT_EQ(Rtl::WriteComponentText(*Written), "object TTank\n  Left = 0\n  Top = 0\nend\n");
#endif

    Written->SetValue(40);
    Written->SetLevelColor(0xFF00C000);
    Written->SetParts({TPart::tpFrame, TPart::tpLevel});
    Written->SetDecoration(TDecoration::dcNone);
    const std::string Text = Rtl::WriteComponentText(*Written);
    size_t Previous = 0;
    // LevelColor is matched without its value, which is checked after reading back. Each line must
    // be found further on than the one before, so reordering the property table breaks this loop.
    for (const char* Line : {"Decoration = dcNone", "LevelColor = ", "Value = 40", "Parts = [tpFrame, tpLevel]"}) {
        const size_t At = Text.find(Line);
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << "in the order of the class's list: " << Line;
        Previous = At;
    }
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& Tank = dynamic_cast<TTank&>(*Read);
    EXPECT_EQ(Tank.Value(), 40);
    EXPECT_EQ(Tank.LevelColor(), 0xFF00C000u);
    EXPECT_EQ(Tank.Parts(), Written->Parts());
    EXPECT_EQ(Tank.Decoration(), TDecoration::dcNone);
    // Outside the ZV_FMX build an unchanged width is left out of the text, so the 100 comes from
    // Create.
    EXPECT_EQ(Tank.Width(), 100);
    // Writing the copy again must give the same text, which also covers properties not compared
    // one by one above.
    EXPECT_EQ(Rtl::WriteComponentText(Tank), Text);
}

} // namespace
