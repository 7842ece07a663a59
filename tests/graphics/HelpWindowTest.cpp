// The help window: the installation folder from the settings, the help file inside it, a
// topic of letters, digits and underscores, and a viewer asked with exactly those.

#include "platform/graphics/HelpWindow.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Gfx::TRegistryRoot;

struct TRecordingViewer : Gfx::THelpViewer {
    std::vector<std::pair<std::filesystem::path, std::string>> Shown;
    void Show(const std::filesystem::path& HelpFile, const std::string& Topic) override
    {
        Shown.emplace_back(HelpFile, Topic);
    }
};

class HelpWindow : public ::testing::Test {
protected:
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
    const std::filesystem::path Expected =
        std::filesystem::canonical(std::string(ZV_TEST_DATA_DIR) + "/help-install/help/ZVSVG.chm");
    EXPECT_EQ(Viewer->Shown[0].first, Expected);
    EXPECT_EQ(Viewer->Shown[0].second, "ZV_Dravik_Switches_TZVRotarySwitch");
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
    for (const TCase C : {TCase{"shell characters", "\\help\\ZVSVG.chm", "ZV;rm -rf ~", "InstallDir", "may hold letters"},
                          {"empty topic", "\\help\\ZVSVG.chm", "", "InstallDir", "may hold letters"},
                          {"dots", "\\help\\ZVSVG.chm", "FMX.ZV", "InstallDir", "may hold letters"},
                          {"outside", "\\..\\..\\HelpWindowTest.cpp", "Topic", "InstallDir", "outside the installation"},
                          {"missing file", "\\help\\NoSuch.chm", "Topic", "InstallDir", "is missing"},
                          {"missing setting", "\\help\\ZVSVG.chm", "Topic", "NoSuchValue", "No installation folder"}}) {
        SCOPED_TRACE(C.Name);
        try {
            Display(C.HelpFile, C.Topic, C.Value);
            ADD_FAILURE() << "shown";
        } catch (const Rtl::Exception& E) {
            EXPECT_NE(std::string(E.what()).find(C.Says), std::string::npos) << E.what();
        }
    }
    EXPECT_TRUE(Viewer->Shown.empty());
}

TEST(HelpSettings, TheUsersFileLivesInTheirConfigurationFolder)
{
    const char* Saved = std::getenv("XDG_CONFIG_HOME");
    const std::string Kept = Saved ? Saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/zv-config", 1);
    EXPECT_EQ(Gfx::TSettingsFile::UserFile(), std::filesystem::path("/tmp/zv-config/quorvel/registry.ini"));
    if (Saved)
        setenv("XDG_CONFIG_HOME", Kept.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    const Gfx::TSettingsFile Missing("/nonexistent/registry.ini");
    EXPECT_FALSE(Missing.ReadString(TRegistryRoot::HKEY_CURRENT_USER, "\\Software\\Quorvel", "InstallDir"));
}

} // namespace
