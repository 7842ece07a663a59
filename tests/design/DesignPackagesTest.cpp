// The design-time plug-ins, loaded as the IDE loads them: what their Register puts on the
// palette, which editor each class gets, the splash entry and the class groups, the help verb
// of the editor, and the resources each carries.

#include "platform/fmx/Control.h"
#include "platform/graphics/HelpWindow.h"
#include "platform/ide/ComponentEditors.h"
#include "platform/ide/Palette.h"
#include "platform/ide/SplashScreen.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Control.h"
#include "tests/support/TestPaths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct TPaletteClass {
    const char* Name;
    // The VCL unit; the FMX one carries the prefix "FMX.".
    const char* Unit;
};

// The eighteen instruments in the order the palette must show them. The tests compare by index, so
// moving an entry here changes what they expect.
const std::vector<TPaletteClass> PaletteOrder{
    {"TZVCircularAltimeter", "ZV.Dravik.Altimeters"},     {"TZVCircularBarometer", "ZV.Dravik.Barometers"},
    {"TZVCircularCompass", "ZV.Dravik.Compass"},          {"TZVCircularClock", "ZV.Dravik.Clocks"},
    {"TZVCircularFuelGauge", "ZV.Dravik.FuelGauges"},     {"TZVCircularSpeedometer", "ZV.Dravik.Speedometers"},
    {"TZVAnalogCalendar", "ZV.Dravik.Clocks"},            {"TZVCompass", "ZV.Dravik.Compass"},
    {"TZVClock", "ZV.Dravik.Clocks"},                     {"TZVDigitalClock", "ZV.Dravik.Clocks"},
    {"TZVSpeedometer", "ZV.Dravik.Speedometers"},         {"TZVCubeLight", "ZV.Dravik.Lights"},
    {"TZVTrafficLight", "ZV.Dravik.Lights"},              {"TZVBattery", "ZV.Dravik.Batteries"},
    {"TZVBatteryModern", "ZV.Dravik.Batteries"},          {"TZVThermometer", "ZV.Dravik.Thermometers"},
    {"TZVRotaryDial", "ZV.Dravik.Switches"},              {"TZVRotarySwitch", "ZV.Dravik.Switches"}};

std::vector<std::string> PaletteNames()
{
    std::vector<std::string> Names;
    for (const TPaletteClass& Class : PaletteOrder)
        Names.push_back(Class.Name);
    return Names;
}

// The names of the palette bitmaps: each class's in upper case, and the gauge base's.
std::vector<std::string> BitmapNames()
{
    std::vector<std::string> Names = PaletteNames();
    Names.push_back("TZVCircularGauge");
    // The lambda takes an unsigned char because std::toupper is not defined for negative char
    // values.
    for (std::string& Name : Names)
        std::transform(Name.begin(), Name.end(), Name.begin(),
                       [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
    return Names;
}

// Reads one bitmap whole from the directory the build passes in ZV_PALETTE_BITMAPS; "TZVCLOCK"
// gives the file TZVCLOCK.bmp there.
std::string BitmapFile(const std::string& Name)
{
    return ZV::Dravik::Testing::ReadFileBytes(std::string(ZV_PALETTE_BITMAPS) + "/" + Name + ".bmp");
}

// One built plug-in as a test parameter. Name labels the test, File is the path that is loaded and
// also read as bytes, and Vcl selects which flavour's results are expected.
struct TPackage {
    const char* Name;
    const char* File;
    bool Vcl;
};

// googletest finds this by argument-dependent lookup and shows the name in messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const TPackage& P, std::ostream* Out) { *Out << P.Name; }

const TPackage Vcl270{"ZVDravikDclD270", ZV_PACKAGE_VCL_270, true};
const TPackage Fmx270{"ZVFmxDravikDclD270", ZV_PACKAGE_FMX_270, false};

// Stands in for the help window: it opens nothing and keeps the requested topics in call order, so
// a test can compare them afterwards.
struct TRecordingViewer : Gfx::THelpViewer {
    std::vector<std::string> Topics;
    void Show(const std::filesystem::path&, const std::string& Topic) override { Topics.push_back(Topic); }
};

// Raises from the call that adds the splash entry, to show how far a registration gets when the
// host's service fails.
struct TFailingSplash : Ide::TSplashScreenServices {
    void AddPluginBitmap(const std::string&, Vcl::HBITMAP, bool, const std::string&, const std::string&) override
    {
        throw Rtl::Exception("the splash screen is gone");
    }
};

// Loads a plug-in and calls its Register, as the IDE does.
void Register(const TPackage& Package)
{
    // RTLD_NOW resolves the plug-in's functions at once, so an unresolved one fails here with a
    // dlerror text and not in the middle of a test. The handle is not closed, so the code stays
    // loaded for as long as the process runs.
    void* Plugin = dlopen(Package.File, RTLD_NOW | RTLD_LOCAL);
    // A failed ASSERT leaves only this function and the caller carries on; the recorded failure
    // still reaches the exit code through HasFailure.
    ASSERT_NE(Plugin, nullptr) << dlerror();
    // dlsym searches for the plain name, so the plug-in has to export Register without C++ name
    // mangling.
    auto* Entry = reinterpret_cast<void (*)()>(dlsym(Plugin, "Register"));
    ASSERT_NE(Entry, nullptr);
    Entry();
}

// Each case loads its plug-ins into a process of its own, as into an IDE started for it: the
// palette, the editors and the class registry belong to the process, and the two flavours'
// classes share their names.
template <class TBody>
void InOwnProcess(TBody Body)
{
    // Body runs in the child process of a death test, and the parent sees only how that child
    // ends. Failures recorded in the child are therefore turned into exit code 1, which fails the
    // expectation here. _Exit leaves without running static destructors or atexit handlers, so the
    // loaded plug-ins are not torn down. Changes that Body makes to captured variables do not come
    // back to the parent.
    EXPECT_EXIT(
        {
            Body();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Runs each test once per plug-in listed at the instantiation below. A test body calls the member
// Register inside InOwnProcess, so both the splash service and the registrations stay within the
// child.
class DesignPackage : public ::testing::TestWithParam<TPackage> {
protected:
    void Register(Ide::TSplashScreenServices* Service)
    {
        // The service has to be in place before the plug-in's Register runs, since that is when
        // the splash entry is added. A null Service plays a host without a splash screen.
        Ide::SetSplashScreenServices(Service);
        ::Register(GetParam());
    }
    std::string Unit(const TPaletteClass& Class) const
    {
        return std::string(GetParam().Vcl ? "" : "FMX.") + Class.Unit;
    }

    Ide::TSplashScreen Splash;
};

TEST_P(DesignPackage, PutsTheEighteenInstrumentsOnPageDravikInOrderEachWithTheHelpEditor)
{
    InOwnProcess([&] {
        Register(&Splash);
        EXPECT_EQ(Ide::PalettePages(), std::vector<std::string>{"Dravik"});
        const std::vector<const Rtl::TComponentClass*> Classes = Ide::PaletteClasses("Dravik");
        // The sizes are asserted, not merely expected, because the loop below indexes both lists
        // by the positions of PaletteOrder.
        ASSERT_EQ(Classes.size(), PaletteOrder.size());
        const auto Bindings = Ide::ComponentEditorBindings();
        ASSERT_EQ(Bindings.size(), PaletteOrder.size());
        // The class group is identified by the base control of the flavour, so a class registered
        // under the other framework's group fails here.
        const std::type_index Control = GetParam().Vcl ? std::type_index(typeid(Vcl::TControl)) : typeid(Fmx::TControl);
        for (size_t I = 0; I < PaletteOrder.size(); ++I) {
            SCOPED_TRACE(PaletteOrder[I].Name);
            EXPECT_EQ(Classes[I]->Name, PaletteOrder[I].Name);
            EXPECT_EQ(Classes[I]->UnitName, Unit(PaletteOrder[I]));
            EXPECT_EQ(Bindings[I].ComponentClass, Classes[I]);
            EXPECT_EQ(Bindings[I].EditorName, "TDravikGetHelpEditor");
            EXPECT_EQ(Rtl::ClassGroupOf(*Classes[I]), Control) << "the circular fuel gauge too";
        }
    });
}

TEST_P(DesignPackage, OnlyTheVclPackageAddsItsSplashEntry)
{
    InOwnProcess([&] {
        Register(&Splash);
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
        // The mask drops the top byte, so pixels that differ only there count as one colour:
        // 0xFF102030 and 0x00102030 both become 0x102030.
        for (uint32_t Pixel : Entry.Pixels)
            Colours.insert(Pixel & 0xFFFFFF);
        EXPECT_GT(Colours.size(), 8u) << "a picture, not a blank";
    });
}

TEST_P(DesignPackage, RegistersItsClassesWhereTheHostOffersNoSplashScreen)
{
    InOwnProcess([&] {
        Register(nullptr);
        EXPECT_EQ(Ide::PaletteClasses("Dravik").size(), PaletteOrder.size());
        EXPECT_EQ(Ide::ComponentEditorBindings().size(), PaletteOrder.size());
    });
}

// The splash entry comes first: when the service fails, nothing is registered.
TEST_P(DesignPackage, ASplashServiceThatFailsStopsTheVclRegistrationBeforeAnyClass)
{
    InOwnProcess([&] {
        TFailingSplash Failing;
        // The FMX plug-in does not call the splash service, so even a failing one must leave its
        // registration complete.
        if (!GetParam().Vcl) {
            Register(&Failing);
            EXPECT_EQ(Ide::PaletteClasses("Dravik").size(), PaletteOrder.size()) << "the FMX package has no entry";
            return;
        }
        // The exception has to travel out of the plug-in's Register to the caller; the empty
        // palette and bindings then show that it was raised before the first class.
        EXPECT_THROW(Register(&Failing), Rtl::Exception);
        EXPECT_TRUE(Ide::PalettePages().empty());
        EXPECT_TRUE(Ide::ComponentEditorBindings().empty());
    });
}

TEST_P(DesignPackage, TheOneVerbOpensTheHelpTopicOfEachClassesUnit)
{
    InOwnProcess([&] {
        Register(&Splash);
        auto Viewer = std::make_shared<TRecordingViewer>();
        // The recording viewer is installed before any verb runs, so the topics land in
        // Viewer->Topics.
        Gfx::SetHelpViewer(Viewer);
        Gfx::SetHelpSettings(std::make_shared<Gfx::TSettingsFile>(ZV_HELP_SETTINGS));
        std::vector<std::string> Expected;
        for (const TPaletteClass& Class : PaletteOrder) {
            SCOPED_TRACE(Class.Name);
            // Created without an owner, so the unique_ptr frees it. The editor is declared after
            // the component and is thus destroyed first.
            const std::unique_ptr<Rtl::TComponent> Component(Rtl::CreateComponent(Class.Name, nullptr));
            const std::unique_ptr<Ide::TComponentEditor> Editor = Ide::GetComponentEditor(*Component);
            EXPECT_EQ(Editor->GetVerbCount(), 1);
            EXPECT_EQ(Editor->GetVerb(0), "Help...");
            EXPECT_EQ(Editor->GetVerb(1), "");
            Editor->ExecuteVerb(1);
            // Expected does not yet hold this class's topic, so equal sizes mean that verb 1
            // opened nothing. For the third class both lists hold two topics here, and verb 0 then
            // adds the third.
            EXPECT_EQ(Viewer->Topics.size(), Expected.size()) << "another verb does nothing";
            Editor->ExecuteVerb(0);
            // The topic is the unit name with its dots replaced, then the class name:
            // "FMX.ZV.Dravik.Clocks" and "TZVClock" give "FMX_ZV_Dravik_Clocks_TZVClock".
            std::string Topic = Unit(Class);
            std::replace(Topic.begin(), Topic.end(), '.', '_');
            Expected.push_back(Topic + "_" + Class.Name);
        }
        EXPECT_EQ(Viewer->Topics, Expected);
        // A topic written out in full, so that a mistake in how Expected is built cannot hide a
        // matching one in the editor.
        EXPECT_EQ(Viewer->Topics.back(), GetParam().Vcl ? "ZV_Dravik_Switches_TZVRotarySwitch"
                                                        : "FMX_ZV_Dravik_Switches_TZVRotarySwitch");
    });
}

// The description and every palette bitmap travel inside the plug-in as they stand.
TEST_P(DesignPackage, CarriesItsDescriptionAndThePaletteBitmaps)
{
    const std::string File = ZV::Dravik::Testing::ReadFileBytes(GetParam().File);
    const std::string Description = "Quorvel DRAVIK (Design-Time)";
    const std::string Fmx = " (FMX)";
    size_t Vcl = 0;
    size_t FmxOnes = 0;
    // The VCL description is also the beginning of the FMX one, so finding it alone proves
    // nothing. Each occurrence is counted by what follows it: " (FMX)" makes it an FMX one,
    // anything else a VCL one. At the end of the file compare merely sees a shorter text.
    for (size_t At = File.find(Description); At != std::string::npos; At = File.find(Description, At + 1))
        ++(File.compare(At + Description.size(), Fmx.size(), Fmx) == 0 ? FmxOnes : Vcl);
    EXPECT_EQ(FmxOnes > 0, !GetParam().Vcl);
    EXPECT_EQ(Vcl > 0, GetParam().Vcl);
    std::vector<std::string> Names = BitmapNames();
    Names.push_back("DRAVIKSPLASH");
    for (const std::string& Name : Names)
        EXPECT_NE(File.find(BitmapFile(Name)), std::string::npos) << Name;
}

// The last argument names each case after its plug-in instead of by a number. googletest wants
// these names unique and made of letters, digits and underscores, which a new package's Name must
// respect.
INSTANTIATE_TEST_SUITE_P(Packages, DesignPackage,
                         ::testing::Values(Vcl270, TPackage{"ZVDravikDclD240", ZV_PACKAGE_VCL_240, true}, Fmx270,
                                           TPackage{"ZVFmxDravikDclD260", ZV_PACKAGE_FMX_260, false},
                                           TPackage{"ZVFmxDravikDclD240", ZV_PACKAGE_FMX_240, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Both flavours' classes in one IDE: until a group is activated, a lookup by name finds the
// group started first; the VCL package makes lookups see the VCL classes.
TEST(DesignPackages, TheVclPackageMakesLookupsByNameSeeTheVclClasses)
{
    // The order of loading matters: with the VCL plug-in first, its classes would be found simply
    // for having been started first, and the second lookup would not show that the package changes
    // the outcome.
    InOwnProcess([] {
        Register(Fmx270);
        ASSERT_NE(Rtl::FindClass("TZVRotarySwitch"), nullptr);
        EXPECT_EQ(Rtl::FindClass("TZVRotarySwitch")->UnitName, "FMX.ZV.Dravik.Switches");
        Register(Vcl270);
        EXPECT_EQ(Rtl::FindClass("TZVRotarySwitch")->UnitName, "ZV.Dravik.Switches");
    });
}

// The palette bitmaps, painted from the instruments: each a 24 by 24, 24-bit picture of more
// than a background.
TEST(PaletteBitmaps, EachClassHasAPictureOfItsInstrument)
{
    for (const std::string& Name : BitmapNames()) {
        SCOPED_TRACE(Name);
        const std::string File = BitmapFile(Name);
        // 54 bytes are the BMP file header of 14 and the info header of 40. Each of the 24 rows
        // takes 24 * 3 = 72 bytes, already a multiple of four and so without padding, which makes
        // 1782 bytes in all.
        ASSERT_GE(File.size(), 54u + 24u * 72u);
        EXPECT_EQ(File.substr(0, 2), "BM");
        // BMP stores numbers with the low byte first, so these offsets give the low bytes of the
        // width, the height and the bits per pixel.
        EXPECT_EQ(static_cast<unsigned char>(File[18]), 24);
        EXPECT_EQ(static_cast<unsigned char>(File[22]), 24);
        EXPECT_EQ(static_cast<unsigned char>(File[28]), 24);
        std::set<std::string> Colours;
        // Steps through the pixels three bytes at a time, which stays aligned across rows because
        // they have no padding; the bound keeps an incomplete triple at the end out.
        for (size_t At = 54; At + 3 <= File.size(); At += 3)
            Colours.insert(File.substr(At, 3));
        EXPECT_GT(Colours.size(), 8u) << "not blank";
    }
}

} // namespace
