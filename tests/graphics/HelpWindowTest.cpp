// The help window: the installation folder from the settings, the help file inside it, a
// topic of letters, digits and underscores, and a viewer asked with exactly those.

#include "platform/graphics/HelpWindow.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Gfx::TRegistryRoot;

// Opens nothing and only appends each request, so a test can check both what was asked for and
// that a refused request never got this far.
struct TRecordingViewer : Gfx::THelpViewer {
    std::vector<std::pair<std::filesystem::path, std::string>> Shown;
    void Show(const std::filesystem::path& HelpFile, const std::string& Topic) override
    {
        Shown.emplace_back(HelpFile, Topic);
    }
};

class HelpWindow : public ::testing::Test {
protected:
    // The settings and the viewer are set for the whole process, so both are replaced before each
    // test and dropped after it. The fixture keeps its own share of the viewer to read the
    // recorded calls.
    void SetUp() override
    {
        Gfx::SetHelpSettings(std::make_shared<Gfx::TSettingsFile>(std::string(ZV_TEST_DATA_DIR) + "/help-registry.ini"));
        Gfx::SetHelpViewer(Viewer);
    }
    void TearDown() override
    {
        Gfx::SetHelpSettings(nullptr);
        Gfx::SetHelpViewer(nullptr);
    }

    // Value is the name of the setting that holds the installation folder, not the folder itself,
    // so a test can pick a differently written folder from the same settings file.
    bool Display(const std::string& HelpFile, const std::string& Topic, const std::string& Value = "InstallDir")
    {
        return Gfx::DisplayHelpWindow("\\Software\\Quorvel", HelpFile, Value, Topic, TRegistryRoot::HKEY_CURRENT_USER);
    }

    std::shared_ptr<TRecordingViewer> Viewer = std::make_shared<TRecordingViewer>();
};

TEST_F(HelpWindow, ShowsTheTopicOfTheHelpFileInTheInstallationFolder)
{
    EXPECT_TRUE(Display("\\help\\ZVSVG.chm", "ZV_Dravik_Switches_TZVRotarySwitch"));
    ASSERT_EQ(Viewer->Shown.size(), 1u);
    // canonical throws if the file does not exist, so the test data must contain it. The viewer is
    // expected to receive this resolved path, with the backslashes of the request turned into
    // folder separators.
    const std::filesystem::path Expected =
        std::filesystem::canonical(std::string(ZV_TEST_DATA_DIR) + "/help-install/help/ZVSVG.chm");
    EXPECT_EQ(Viewer->Shown[0].first, Expected);
    EXPECT_EQ(Viewer->Shown[0].second, "ZV_Dravik_Switches_TZVRotarySwitch");
    EXPECT_TRUE(Display("\\help\\ZVSVG.chm", "Topic", "InstallDirWithSlash")) << "a folder may end in a separator";
    EXPECT_EQ(Viewer->Shown.back().first, Expected);
}

TEST_F(HelpWindow, RefusesWhatCouldLeadTheViewerAstrayWithAClearMessage)
{
    struct TCase {
        const char* Name;
        const char* HelpFile;
        const char* Topic;
        const char* Value;
        const char* Says;
    };
    // Each case spoils one argument and leaves the others usable, and Says is the part of the
    // message that tells which check refused it. A refusal for another reason therefore fails too.
    for (const TCase C : {TCase{"shell characters", "\\help\\ZVSVG.chm", "ZV;rm -rf ~", "InstallDir", "may hold letters"},
                          {"empty topic", "\\help\\ZVSVG.chm", "", "InstallDir", "may hold letters"},
                          {"dots", "\\help\\ZVSVG.chm", "FMX.ZV", "InstallDir", "may hold letters"},
                          {"outside", "\\..\\..\\HelpWindowTest.cpp", "Topic", "InstallDir", "outside the installation"},
                          {"missing file", "\\help\\NoSuch.chm", "Topic", "InstallDir", "is missing"},
                          {"missing folder", "\\help\\ZVSVG.chm", "Topic", "MissingDirWithSlash", "is missing"},
                          {"missing setting", "\\help\\ZVSVG.chm", "Topic", "NoSuchValue", "No installation folder"}}) {
        SCOPED_TRACE(C.Name);
        try {
            Display(C.HelpFile, C.Topic, C.Value);
            ADD_FAILURE() << "shown";
        } catch (const Rtl::Exception& E) {
            EXPECT_NE(std::string(E.what()).find(C.Says), std::string::npos) << E.what();
        }
    }
    // Checked once after all the cases: each refusal has to come before the viewer is called, not
    // after.
    EXPECT_TRUE(Viewer->Shown.empty());
}

// Sets an environment variable for the length of a scope.
class TEnvironment {
public:
    // Name is kept as a pointer, so the string must outlive this object; the literals used here
    // do. A null Value removes the variable for the scope.
    TEnvironment(const char* Name, const char* Value) : FName(Name)
    {
        // The old value is copied into a string at once, because the setenv below may invalidate
        // the pointer that getenv returned.
        if (const char* Saved = std::getenv(Name))
            FSaved = Saved;
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    }
    ~TEnvironment()
    {
        // An empty FSaved means the variable did not exist, which is not the same as existing with
        // empty text, so it is removed rather than set to nothing.
        if (FSaved)
            setenv(FName, FSaved->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    const char* FName;
    std::optional<std::string> FSaved;
};

TEST(HelpSettings, TheUsersFileLivesInTheirConfigurationFolderNeverInARelativeOne)
{
    {
        const TEnvironment Config("XDG_CONFIG_HOME", "/tmp/zv-config");
        EXPECT_EQ(Gfx::TSettingsFile::UserFile(), std::filesystem::path("/tmp/zv-config/quorvel/registry.ini"));
    }
    {
        const TEnvironment Config("XDG_CONFIG_HOME", "relative");
        // A relative XDG_CONFIG_HOME is passed over and the path is built from HOME and .config
        // instead.
        const TEnvironment Home("HOME", "/tmp/zv-home");
        EXPECT_EQ(Gfx::TSettingsFile::UserFile(), std::filesystem::path("/tmp/zv-home/.config/quorvel/registry.ini"));
    }
    {
        const TEnvironment Config("XDG_CONFIG_HOME", nullptr);
        // Neither variable gives an absolute folder now. An empty path is an acceptable answer, as
        // is an absolute one found another way, but nothing may depend on the current folder.
        const TEnvironment Home("HOME", "elsewhere");
        const std::filesystem::path File = Gfx::TSettingsFile::UserFile();
        EXPECT_TRUE(File.empty() || File.is_absolute()) << File;
    }
    // A settings file that does not exist reads as having no value and does not throw.
    const Gfx::TSettingsFile Missing("/nonexistent/registry.ini");
    EXPECT_FALSE(Missing.ReadString(TRegistryRoot::HKEY_CURRENT_USER, "\\Software\\Quorvel", "InstallDir"));
}

TEST_F(HelpWindow, AnInstallationFolderThatCannotBeResolvedIsRefused)
{
    // Too long a name for any file system: resolving it fails, and the help file is not looked
    // for relative to the current folder instead.
    const std::string Long(5000, 'x');
    struct TFixedSettings : Gfx::THelpSettings {
        std::string Folder;
        // Ignores the root, key and name and answers with Folder for every request, so the test
        // decides the folder without a settings file.
        std::optional<std::string> ReadString(TRegistryRoot, const std::string&, const std::string&) const override
        {
            return Folder;
        }
    };
    // The test keeps this pointer after handing the settings over, so changing Folder later
    // affects the next lookup without setting them again.
    auto Settings = std::make_shared<TFixedSettings>();
    Settings->Folder = "/" + Long;
    Gfx::SetHelpSettings(Settings);
    EXPECT_THROW(Display("\\help\\ZVSVG.chm", "Topic"), Rtl::Exception);
    // A relative folder would depend on where the process was started, so it is refused as well.
    Settings->Folder = "relative/install";
    EXPECT_THROW(Display("\\help\\ZVSVG.chm", "Topic"), Rtl::Exception);
    EXPECT_TRUE(Viewer->Shown.empty());
}

} // namespace
