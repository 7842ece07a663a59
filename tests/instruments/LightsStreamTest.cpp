// What the lights write into form text, in their published order, and what reading it back
// restores.

#include "FormTextChecks.h"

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
using namespace ZV::Dravik::Testing;
using TLight = TZVTrafficLight::TLight;
using TLights = TZVTrafficLight::TLights;

// The comma expression registers the classes while the program's globals are initialised, before a
// test runs. Reading form text needs this, since the reader makes objects by class name.
const bool Registered = (RegisterDravikClasses(), true);

// Finds a path by id or throws naming it, so a test stops with a clear message instead of reading
// through null.
Svg::TSVGPath& Path(TZVSVGControl& Control, std::string_view Id)
{
    Svg::TSVGPath* Found = nullptr;
    Control.SVG().IdTable().TryGetValue(Id, Found);
    if (!Found)
        throw Rtl::Exception("no path " + std::string(Id));
    return *Found;
}

TEST(LightsStream, AnUnchangedLightStoresItsPlaceOnly)
{
    ASSERT_TRUE(Registered);
    std::unique_ptr<TZVTrafficLight> Traffic(Rtl::New<TZVTrafficLight>(nullptr));
    EXPECT_EQ(Rtl::WriteComponentText(*Traffic), Unchanged("TZVTrafficLight", 200, 200));
    std::unique_ptr<TZVCubeLight> Cube(Rtl::New<TZVCubeLight>(nullptr));
    // Outside the FMX flavour the unchanged text carries no size, so the default of 100 by 100 has
    // to be checked on the control itself.
    EXPECT_EQ(Cube->Width(), 100);
    EXPECT_EQ(Cube->Height(), 100);
    EXPECT_EQ(Rtl::WriteComponentText(*Cube), Unchanged("TZVCubeLight", 100, 100));
}

TEST(LightsStream, AChangedTrafficLightWritesInItsOrderAndReadsBackTheSame)
{
    std::unique_ptr<TZVTrafficLight> Written(Rtl::New<TZVTrafficLight>(nullptr));
    // The setters run in an order unlike the published one: GreenLightColor is set first here and
    // expected last in the text. That shows the order comes from the class and not from the calls.
    Written->SetGreenLightColor(0xFF00C080);
    Written->SetFrameColor(0xFF334455);
    Written->SetOffColor(0xFF101010);
    // Taking one part away makes Parts differ from its default, so it gets written.
    Written->SetParts(TZVTrafficLight::TParts::All() - TZVTrafficLight::TParts{TZVTrafficLight::TPart::tlTopDome});
    Written->SetLights({TLight::ltYellow, TLight::ltGreen});
    Written->SetMultiSelect(true);
    Written->SetEnableActions(false);
    Written->SetGreenDecoration(TDecoration::dcBolt);
    Written->SetRedDecoration(TDecoration::dcStar);
    Written->SetDecorationFillColor(0xFFFFE000);
    const std::string Text = Rtl::WriteComponentText(*Written);
    // Colours appear as signed numbers: 0xFFFFE000 is written as -8192.
    ExpectInOrder(Text, {"RedDecoration = dcStar", "GreenDecoration = dcBolt",
                         "DecorationFillColor = " + Colour(0xFFFFE000), "EnableActions = False", "MultiSelect = True",
                         "Lights = [ltYellow, ltGreen]", "OffColor = " + Colour(0xFF101010),
                         "FrameColor = " + Colour(0xFF334455), "GreenLightColor = " + Colour(0xFF00C080)});
    // Checks only the start of the set; the full value is compared after reading back.
    EXPECT_NE(Text.find("  Parts = [tlFrame, "), std::string::npos) << Text;
    EXPECT_EQ(Text.find("YellowDecoration ="), std::string::npos) << "unchanged";

    const auto Read = ReadBack<TZVTrafficLight>(Text);
    EXPECT_EQ(Read->Lights(), Written->Lights());
    EXPECT_EQ(Read->Parts(), Written->Parts());
    EXPECT_EQ(Read->GreenDecoration(), TDecoration::dcBolt);
    // Compares the drawn path as well as the property, so reading must have applied the decoration
    // to the drawing and not merely stored its value.
    EXPECT_EQ(Path(*Read, TrafficLightSVG::DecorationGreen).Data().GetPathString(),
              Path(*Written, TrafficLightSVG::DecorationGreen).Data().GetPathString());
    EXPECT_TRUE(Read->MultiSelect());
    EXPECT_FALSE(Read->EnableActions());
    EXPECT_EQ(Read->FrameColor(), 0xFF334455u);
    // Writing the copy again gives the same text, which also covers the properties not compared
    // one by one above.
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

TEST(LightsStream, NoLampLitIsStoredAsTheEmptySet)
{
    std::unique_ptr<TZVTrafficLight> Written(Rtl::New<TZVTrafficLight>(nullptr));
    // Red is lit by default, so the empty set differs from the default and must be written. If it
    // were left out, reading the form would light red again.
    Written->SetLights({});
    const std::string Text = Rtl::WriteComponentText(*Written);
    EXPECT_NE(Text.find("  Lights = []\n"), std::string::npos) << Text;
    EXPECT_TRUE(ReadBack<TZVTrafficLight>(Text)->Lights().Empty());
}

TEST(LightsStream, ACubeLightReadsItsCustomDecorationPathFromAStoredForm)
{
    // Written by hand rather than by the writer, so the test also holds for forms stored earlier.
    // The colour line comes out as OnColor = -16711936.
    const std::string Stored = std::string("object Cube: TZVCubeLight\n"
                               "  Checked = False\n"
                               "  Decoration = dcCustom\n"
                               "  DecorationPath = 'M 10,10 L 90,10 L 50,90 Z'\n")
                               + "  OnColor = " + Colour(0xFF00FF00) + "\n"
                               "end\n";
    const auto Cube = ReadBack<TZVCubeLight>(Stored);
    EXPECT_FALSE(Cube->Checked());
    EXPECT_EQ(Cube->Decoration(), TDecoration::dcCustom);
    // Passes the same string through the path class, so the comparison does not depend on how that
    // class spaces or formats the commands.
    Gfx::TZVPathData Expected;
    Expected.SetPathString("M 10,10 L 90,10 L 50,90 Z");
    EXPECT_EQ(Path(*Cube, CubeLightSVG::DecorationRed).Data().GetPathString(), Expected.GetPathString());
    const std::string Text = Rtl::WriteComponentText(*Cube);
    ExpectInOrder(Text, {"Checked = False", "Decoration = dcCustom", "DecorationPath = '" + Expected.GetPathString() + "'",
                         "OnColor = " + Colour(0xFF00FF00)});
    // Starts from the control's own text, not from Stored, whose layout the writer need not
    // repeat: it lacks the control's place, for one.
    EXPECT_EQ(Rtl::WriteComponentText(*ReadBack<TZVCubeLight>(Text)), Text);
}

} // namespace
