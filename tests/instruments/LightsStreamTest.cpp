// What the lights write into form text, in their published order, and what reading it back
// restores.

#include "instruments/CubeLightSVG.h"
#include "instruments/TrafficLightSVG.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "instruments/ZV.Dravik.Lights.h"
#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace ZV::Dravik;
using TLight = TZVTrafficLight::TLight;
using TLights = TZVTrafficLight::TLights;

const bool Registered = (RegisterDravikClasses(), true);

template <class T>
std::unique_ptr<T> ReadBack(const std::string& Text)
{
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* Typed = dynamic_cast<T*>(Read.get());
    EXPECT_NE(Typed, nullptr);
    Read.release();
    return std::unique_ptr<T>(Typed);
}

// A colour as form text writes it: its 32 bits as a signed integer.
std::string Colour(uint32_t Value) { return std::to_string(static_cast<int32_t>(Value)); }

// The lines appear in this order.
void ExpectInOrder(const std::string& Text, std::initializer_list<std::string> Lines)
{
    size_t Previous = 0;
    for (const std::string& Line : Lines) {
        const size_t At = Text.find(std::string("\n  ") + Line + "\n");
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << "in the published order: " << Line;
        Previous = At;
    }
}

Svg::TSVGPath& Path(TZVSVGControl& Control, std::string_view Id)
{
    Svg::TSVGPath* Found = nullptr;
    Control.SVG().IdTable().TryGetValue(Id, Found);
    if (!Found)
        throw Rtl::Exception("no path " + std::string(Id));
    return *Found;
}

// What an unchanged instrument of that size writes: its place, and in the FMX flavour its
// size, which has no default there.
std::string Unchanged(const std::string& ClassName, [[maybe_unused]] int Side)
{
#if ZV_FMX
    const std::string S = std::to_string(Side);
    return "object " + ClassName + "\n  Height = " + S + "\n  Position.X = 0\n  Position.Y = 0\n  Width = " + S + "\nend\n";
#else
    return "object " + ClassName + "\n  Left = 0\n  Top = 0\nend\n";
#endif
}

TEST(LightsStream, AnUnchangedLightStoresItsPlaceOnly)
{
    ASSERT_TRUE(Registered);
    std::unique_ptr<TZVTrafficLight> Traffic(Rtl::New<TZVTrafficLight>(nullptr));
    EXPECT_EQ(Rtl::WriteComponentText(*Traffic), Unchanged("TZVTrafficLight", 200));
    std::unique_ptr<TZVCubeLight> Cube(Rtl::New<TZVCubeLight>(nullptr));
    EXPECT_EQ(Cube->Width(), 100);
    EXPECT_EQ(Cube->Height(), 100);
    EXPECT_EQ(Rtl::WriteComponentText(*Cube), Unchanged("TZVCubeLight", 100));
}

TEST(LightsStream, AChangedTrafficLightWritesInItsOrderAndReadsBackTheSame)
{
    std::unique_ptr<TZVTrafficLight> Written(Rtl::New<TZVTrafficLight>(nullptr));
    Written->SetGreenLightColor(0xFF00C080);
    Written->SetFrameColor(0xFF334455);
    Written->SetOffColor(0xFF101010);
    Written->SetParts(TZVTrafficLight::TParts::All() - TZVTrafficLight::TParts{TZVTrafficLight::TPart::tlTopDome});
    Written->SetLights({TLight::ltYellow, TLight::ltGreen});
    Written->SetMultiSelect(true);
    Written->SetEnableActions(false);
    Written->SetGreenDecoration(TDecoration::dcBolt);
    Written->SetRedDecoration(TDecoration::dcStar);
    Written->SetDecorationFillColor(0xFFFFE000);
    const std::string Text = Rtl::WriteComponentText(*Written);
    ExpectInOrder(Text, {"RedDecoration = dcStar", "GreenDecoration = dcBolt",
                         "DecorationFillColor = " + Colour(0xFFFFE000), "EnableActions = False", "MultiSelect = True",
                         "Lights = [ltYellow, ltGreen]", "OffColor = " + Colour(0xFF101010),
                         "FrameColor = " + Colour(0xFF334455), "GreenLightColor = " + Colour(0xFF00C080)});
    EXPECT_NE(Text.find("  Parts = [tlFrame, "), std::string::npos) << Text;
    EXPECT_EQ(Text.find("YellowDecoration ="), std::string::npos) << "unchanged";

    const auto Read = ReadBack<TZVTrafficLight>(Text);
    EXPECT_EQ(Read->Lights(), Written->Lights());
    EXPECT_EQ(Read->Parts(), Written->Parts());
    EXPECT_EQ(Read->GreenDecoration(), TDecoration::dcBolt);
    EXPECT_EQ(Path(*Read, TrafficLightSVG::DecorationGreen).Data().GetPathString(),
              Path(*Written, TrafficLightSVG::DecorationGreen).Data().GetPathString());
    EXPECT_TRUE(Read->MultiSelect());
    EXPECT_FALSE(Read->EnableActions());
    EXPECT_EQ(Read->FrameColor(), 0xFF334455u);
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

TEST(LightsStream, NoLampLitIsStoredAsTheEmptySet)
{
    std::unique_ptr<TZVTrafficLight> Written(Rtl::New<TZVTrafficLight>(nullptr));
    Written->SetLights({});
    const std::string Text = Rtl::WriteComponentText(*Written);
    EXPECT_NE(Text.find("  Lights = []\n"), std::string::npos) << Text;
    EXPECT_TRUE(ReadBack<TZVTrafficLight>(Text)->Lights().Empty());
}

TEST(LightsStream, ACubeLightReadsItsCustomDecorationPathFromAStoredForm)
{
    const std::string Stored = std::string("object Cube: TZVCubeLight\n"
                               "  Checked = False\n"
                               "  Decoration = dcCustom\n"
                               "  DecorationPath = 'M 10,10 L 90,10 L 50,90 Z'\n")
                               + "  OnColor = " + Colour(0xFF00FF00) + "\n"
                               "end\n";
    const auto Cube = ReadBack<TZVCubeLight>(Stored);
    EXPECT_FALSE(Cube->Checked());
    EXPECT_EQ(Cube->Decoration(), TDecoration::dcCustom);
    Gfx::TZVPathData Expected;
    Expected.SetPathString("M 10,10 L 90,10 L 50,90 Z");
    EXPECT_EQ(Path(*Cube, CubeLightSVG::DecorationRed).Data().GetPathString(), Expected.GetPathString());
    const std::string Text = Rtl::WriteComponentText(*Cube);
    ExpectInOrder(Text, {"Checked = False", "Decoration = dcCustom", "DecorationPath = '" + Expected.GetPathString() + "'",
                         "OnColor = " + Colour(0xFF00FF00)});
    EXPECT_EQ(Rtl::WriteComponentText(*ReadBack<TZVCubeLight>(Text)), Text);
}

} // namespace
