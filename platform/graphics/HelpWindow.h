#pragma once
// The product's help window: shows a topic of the help file that the product's installation
// settings locate. On this platform a per-user settings file stands in for the registry key
// that holds the installation folder, and a viewer program shows the topic.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Gfx {

// The registry roots a setting may live under.
enum class TRegistryRoot { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };

// Where the help window reads the installation settings.
class THelpSettings {
public:
    virtual ~THelpSettings() = default;
    // The string value ValueName under KeyPath of Root; nothing when there is none.
    virtual std::optional<std::string> ReadString(TRegistryRoot Root, const std::string& KeyPath,
                                                  const std::string& ValueName) const = 0;
};

// Settings in a file of "[ROOT\Key\Path]" sections and "Name=Value" lines. A relative folder
// read from it counts from the file's own folder.
class TSettingsFile : public THelpSettings {
public:
    explicit TSettingsFile(std::filesystem::path FileName) : FFileName(std::move(FileName)) {}
    std::optional<std::string> ReadString(TRegistryRoot Root, const std::string& KeyPath,
                                          const std::string& ValueName) const override;
    const std::filesystem::path& FileName() const { return FFileName; }

    // The user's own: $XDG_CONFIG_HOME/quorvel/registry.ini, or ~/.config/quorvel/registry.ini
    // of $HOME or of the account's home; relative folders are not taken. Empty when there is
    // no home to find, which reads as no settings at all.
    static std::filesystem::path UserFile();

private:
    std::filesystem::path FFileName;
};

// What shows a topic of a help file.
class THelpViewer {
public:
    virtual ~THelpViewer() = default;
    virtual void Show(const std::filesystem::path& HelpFile, const std::string& Topic) = 0;
};

// Opens the help file with the desktop's opener program (xdg-open), started with an argument
// vector, never through a shell. Rtl::Exception when it cannot be started.
class TDesktopHelpViewer : public THelpViewer {
public:
    void Show(const std::filesystem::path& HelpFile, const std::string& Topic) override;
};

// The settings and the viewer DisplayHelpWindow uses; by default the user's settings file and
// the desktop's opener. Null restores the default.
void SetHelpSettings(std::shared_ptr<THelpSettings> Settings);
void SetHelpViewer(std::shared_ptr<THelpViewer> Viewer);

// Shows Topic of the help file HelpFile (a path in the installation folder, Windows
// separators allowed) of the installation whose folder the setting ValueName under KeyPath of
// Root names. Rtl::Exception, saying why, for a topic with characters other than letters,
// digits and "_", a missing setting, a help file outside the installation folder or missing,
// or a viewer that fails. Answers true when the viewer was asked.
bool DisplayHelpWindow(const std::string& KeyPath, const std::string& HelpFile, const std::string& ValueName,
                       const std::string& Topic, TRegistryRoot Root);

} // namespace Gfx
