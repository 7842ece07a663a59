// The design-time plug-ins, loaded as the IDE loads them: what their Register puts on the
// palette, which editor each class gets, the splash entry and the class groups, and the help
// verb of the editor.

#include "platform/fmx/Control.h"
#include "platform/graphics/HelpWindow.h"
#include "platform/ide/ComponentEditors.h"
#include "platform/ide/Palette.h"
#include "platform/ide/SplashScreen.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Control.h"
#include "tests/support/TestPaths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> PaletteOrder{
    "TZVCircularAltimeter", "TZVCircularBarometer", "TZVCircularCompass", "TZVCircularClock",
    "TZVCircularFuelGauge", "TZVCircularSpeedometer", "TZVAnalogCalendar",  "TZVCompass",
    "TZVClock",             "TZVDigitalClock",      "TZVSpeedometer",     "TZVCubeLight",
    "TZVTrafficLight",      "TZVBattery",           "TZVBatteryModern",   "TZVThermometer",
    "TZVRotaryDial",        "TZVRotarySwitch"};

struct TPackage {
    const char* Name;
    const char* File;
    bool Vcl;
};

void PrintTo(const TPackage& P, std::ostream* Out) { *Out << P.Name; }

struct TRecordingViewer : Gfx::THelpViewer {
    std::vector<std::string> Topics;
    void Show(const std::filesystem::path&, const std::string& Topic) override { Topics.push_back(Topic); }
};

// Each case loads its package into a process of its own, as into an IDE started for it: the
// palette, the editors and the class registry belong to the process, and the two flavours'
// classes share their names.
class DesignPackage : public ::testing::TestWithParam<TPackage> {
protected:
    template <class TBody>
    static void InOwnProcess(TBody Body)
    {
        EXPECT_EXIT(
            {
                Body();
                std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }
    void Register(bool WithSplash = true)
    {
        if (WithSplash)
            Ide::SetSplashScreenServices(&Splash);
        Plugin = dlopen(GetParam().File, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(Plugin, nullptr) << dlerror();
        auto* Entry = reinterpret_cast<void (*)()>(dlsym(Plugin, "Register"));
        ASSERT_NE(Entry, nullptr);
        Entry();
    }
    Ide::TSplashScreen Splash;
    void* Plugin = nullptr;
};

TEST_P(DesignPackage, PutsTheEighteenInstrumentsOnPageDravikInOrderEachWithTheHelpEditor)
{
    InOwnProcess([&] {
        Register();
        EXPECT_EQ(Ide::PalettePages(), std::vector<std::string>{"Dravik"});
        std::vector<std::string> Names;
        for (const Rtl::TComponentClass* Class : Ide::PaletteClasses("Dravik"))
            Names.push_back(Class->Name);
        EXPECT_EQ(Names, PaletteOrder);
        const auto Bindings = Ide::ComponentEditorBindings();
        ASSERT_EQ(Bindings.size(), PaletteOrder.size());
        for (size_t I = 0; I < Bindings.size(); ++I) {
            EXPECT_EQ(Bindings[I].ComponentClass->Name, PaletteOrder[I]);
            EXPECT_EQ(Bindings[I].EditorName, "TDravikGetHelpEditor");
        }
        const std::type_index Control = GetParam().Vcl ? std::type_index(typeid(Vcl::TControl)) : typeid(Fmx::TControl);
        for (const Rtl::TComponentClass* Class : Ide::PaletteClasses("Dravik")) {
            EXPECT_EQ(Rtl::ClassGroupOf(*Class), Control) << Class->Name << ", the circular fuel gauge too";
            EXPECT_EQ(Class->UnitName.rfind(GetParam().Vcl ? "ZV.Dravik." : "FMX.ZV.Dravik.", 0), 0u) << Class->UnitName;
        }
    });
}

TEST_P(DesignPackage, OnlyTheVclPackageAddsItsSplashEntry)
{
    InOwnProcess([&] {
        Register();
        if (!GetParam().Vcl) {
            EXPECT_TRUE(Splash.Entries().empty());
            return;
        }
        ASSERT_EQ(Splash.Entries().size(), 1u);
        const Ide::TSplashScreen::TEntry& Entry = Splash.Entries()[0];
        EXPECT_EQ(Entry.Caption, "Quorvel DRAVIK");
        EXPECT_EQ(Entry.Width, 24);
        EXPECT_EQ(Entry.Height, 24);
        std::set<uint32_t> Colours;
        for (uint32_t Pixel : Entry.Pixels)
            Colours.insert(Pixel & 0xFFFFFF);
        EXPECT_GT(Colours.size(), 8u) << "a picture, not a blank";
    });
}

TEST_P(DesignPackage, RegistersItsClassesWhereTheHostOffersNoSplashScreen)
{
    InOwnProcess([&] {
        Register(false);
        EXPECT_EQ(Ide::PaletteClasses("Dravik").size(), PaletteOrder.size());
        EXPECT_TRUE(Splash.Entries().empty());
    });
}

TEST_P(DesignPackage, TheOneVerbOpensTheHelpTopicOfTheClassesUnit)
{
    InOwnProcess([&] {
        Register();
        auto Viewer = std::make_shared<TRecordingViewer>();
        Gfx::SetHelpViewer(Viewer);
        Gfx::SetHelpSettings(std::make_shared<Gfx::TSettingsFile>(ZV_HELP_SETTINGS));
        const std::unique_ptr<Rtl::TComponent> Switch(Rtl::CreateComponent("TZVRotarySwitch", nullptr));
        const std::unique_ptr<Ide::TComponentEditor> Editor = Ide::GetComponentEditor(*Switch);
        EXPECT_EQ(Editor->GetVerbCount(), 1);
        EXPECT_EQ(Editor->GetVerb(0), "Help...");
        EXPECT_EQ(Editor->GetVerb(1), "");
        Editor->ExecuteVerb(1);
        EXPECT_TRUE(Viewer->Topics.empty()) << "another verb does nothing";
        Editor->ExecuteVerb(0);
        const std::string Expected = GetParam().Vcl ? "ZV_Dravik_Switches_TZVRotarySwitch" : "FMX_ZV_Dravik_Switches_TZVRotarySwitch";
        EXPECT_EQ(Viewer->Topics, std::vector<std::string>{Expected});
    });
}

// The description resource travels inside the plug-in as its text stands.
TEST_P(DesignPackage, CarriesTheDescriptionOfItsFramework)
{
    const std::string File = ZV::Dravik::Testing::ReadFileBytes(GetParam().File);
    const std::string Fmx = "Quorvel DRAVIK (Design-Time) (FMX)";
    EXPECT_EQ(File.find(Fmx) != std::string::npos, !GetParam().Vcl);
    EXPECT_NE(File.find("Quorvel DRAVIK (Design-Time)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Packages, DesignPackage,
                         ::testing::Values(TPackage{"ZVDravikDclD270", ZV_PACKAGE_VCL_270, true},
                                           TPackage{"ZVDravikDclD240", ZV_PACKAGE_VCL_240, true},
                                           TPackage{"ZVFmxDravikDclD270", ZV_PACKAGE_FMX_270, false},
                                           TPackage{"ZVFmxDravikDclD260", ZV_PACKAGE_FMX_260, false},
                                           TPackage{"ZVFmxDravikDclD240", ZV_PACKAGE_FMX_240, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The palette bitmaps, painted from the instruments: each a 24 by 24, 24-bit picture of more
// than a background.
TEST(PaletteBitmaps, EachClassHasAPictureOfItsInstrument)
{
    std::vector<std::string> Names;
    for (const std::string& Class : PaletteOrder) {
        std::string Upper = Class;
        for (char& C : Upper)
            C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        Names.push_back(Upper);
    }
    Names.push_back("TZVCIRCULARGAUGE");
    for (const std::string& Name : Names) {
        SCOPED_TRACE(Name);
        const std::string File = ZV::Dravik::Testing::ReadFileBytes(std::string(ZV_PALETTE_BITMAPS) + "/" + Name + ".bmp");
        ASSERT_GE(File.size(), 54u + 24u * 72u);
        EXPECT_EQ(File.substr(0, 2), "BM");
        EXPECT_EQ(static_cast<unsigned char>(File[18]), 24);
        EXPECT_EQ(static_cast<unsigned char>(File[22]), 24);
        EXPECT_EQ(static_cast<unsigned char>(File[28]), 24);
        std::set<std::string> Colours;
        for (size_t At = 54; At + 3 <= File.size(); At += 3)
            Colours.insert(File.substr(At, 3));
        EXPECT_GT(Colours.size(), 8u) << "not blank";
    }
}

} // namespace
