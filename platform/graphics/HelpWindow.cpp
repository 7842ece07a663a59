/*
 * Finds a help file through an installation folder setting and hands it to a viewer.
 * DisplayHelpWindow checks the topic, reads the folder from the settings in use, resolves folder
 * and file to canonical paths, and calls the viewer only once the file is known to exist inside
 * the folder. The settings source and the viewer are shared by the whole process through two
 * static pointers; while one is null, a default object is made for the call. A failed check ends
 * in Rtl::Exception.
 */
#include "platform/graphics/HelpWindow.h"

#include "platform/rtl/Exceptions.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

// Handed to posix_spawnp so that the opener inherits this process's environment.
extern char** environ;

namespace Gfx {

namespace {

const char* RootName(TRegistryRoot Root)
{
    switch (Root) {
    case TRegistryRoot::HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case TRegistryRoot::HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case TRegistryRoot::HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case TRegistryRoot::HKEY_USERS: return "HKEY_USERS";
    }
    // Reached only by a value outside the enumeration; the switch covers the four named roots.
    return "";
}

// "HKEY_CURRENT_USER\Software\Quorvel" for the root and "\Software\Quorvel".
std::string KeyName(TRegistryRoot Root, const std::string& KeyPath)
{
    // Leading backslashes are dropped so that exactly one separator follows the root name.
    const auto First = KeyPath.find_first_not_of('\\');
    return std::string(RootName(Root)) + "\\" + (First == std::string::npos ? std::string() : KeyPath.substr(First));
}

std::string Trimmed(const std::string& Text)
{
    // The carriage return counts as blank, so lines ending in CR LF, from which getline removes
    // only the LF, read the same.
    const auto First = Text.find_first_not_of(" \t\r");
    if (First == std::string::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
}

// Keys and value names ignore case.
bool SameKey(std::string A, std::string B)
{
    const auto Lower = [](std::string& Key) {
        // Taken as unsigned char because tolower is undefined for negative values other than EOF.
        std::transform(Key.begin(), Key.end(), Key.begin(), [](unsigned char C) { return std::tolower(C); });
    };
    Lower(A);
    Lower(B);
    return A == B;
}

bool IsTopic(const std::string& Topic)
{
    // all_of is true for an empty string, so emptiness needs its own test.
    return !Topic.empty() && std::all_of(Topic.begin(), Topic.end(), [](unsigned char C) {
        return std::isalnum(C) || C == '_';
    });
}

// "\help\ZVSVG.chm" as a path relative to the installation folder.
std::filesystem::path RelativeHelpPath(std::string HelpFile)
{
    std::replace(HelpFile.begin(), HelpFile.end(), '\\', '/');
    // Joining a path that starts with a separator would replace the installation folder instead of
    // extending it. Backslashes are converted first, so "\help\a.chm" becomes "/help/a.chm" and
    // then "help/a.chm".
    while (!HelpFile.empty() && HelpFile.front() == '/')
        HelpFile.erase(HelpFile.begin());
    return std::filesystem::path(HelpFile);
}

// Both absolute and resolved; an empty folder holds nothing.
bool Inside(const std::filesystem::path& Path, const std::filesystem::path& Folder)
{
    if (Folder.empty() || !Folder.is_absolute() || !Path.is_absolute())
        return false;
    // A folder written with a closing separator ends in an empty element that no file has.
    const std::filesystem::path Base = Folder.has_filename() ? Folder : Folder.parent_path();
    // Compares whole path elements, so /opt/app2 is not inside /opt/app although the text starts
    // alike. The folder itself counts as inside; DisplayHelpWindow turns it away later as no
    // regular file.
    const auto Mismatch = std::mismatch(Base.begin(), Base.end(), Path.begin(), Path.end());
    return Mismatch.first == Base.end();
}

std::shared_ptr<THelpSettings>& Settings()
{
    // Created on first use, so SetHelpSettings works even during the start-up of other static
    // objects.
    static std::shared_ptr<THelpSettings> Current;
    return Current;
}

std::shared_ptr<THelpViewer>& Viewer()
{
    static std::shared_ptr<THelpViewer> Current;
    return Current;
}

} // namespace

std::optional<std::string> TSettingsFile::ReadString(TRegistryRoot Root, const std::string& KeyPath,
                                                     const std::string& ValueName) const
{
    if (FFileName.empty())
        return std::nullopt;
    std::ifstream File(FFileName);
    if (!File)
        return std::nullopt;
    const std::string Section = KeyName(Root, KeyPath);
    bool InSection = false;
    for (std::string Line; std::getline(File, Line);) {
        Line = Trimmed(Line);
        if (Line.empty() || Line.front() == ';' || Line.front() == '#')
            continue;
        // The first and last characters differ, so the line has at least two and the size below
        // cannot wrap. Each header sets InSection anew, so a section may be split over the file;
        // the first matching name wins.
        if (Line.front() == '[' && Line.back() == ']') {
            InSection = SameKey(Line.substr(1, Line.size() - 2), Section);
            continue;
        }
        // Only the first "=" separates, so a value may contain more of them.
        const auto Equals = Line.find('=');
        if (!InSection || Equals == std::string::npos || !SameKey(Trimmed(Line.substr(0, Equals)), ValueName))
            continue;
        std::string Value = Trimmed(Line.substr(Equals + 1));
        const std::filesystem::path AsPath(Value);
        // Any relative value is treated as a path: "app" comes back as the settings file's folder
        // plus "app". An empty value stays empty, so that DisplayHelpWindow reports it as not set.
        if (!Value.empty() && AsPath.is_relative())
            Value = (FFileName.parent_path() / AsPath).string();
        return Value;
    }
    return std::nullopt;
}

std::filesystem::path TSettingsFile::UserFile()
{
    // A relative folder would let the current folder decide which settings are read.
    const auto Absolute = [](const char* Folder) { return Folder && std::filesystem::path(Folder).is_absolute(); };
    std::filesystem::path Base;
    // A variable that is unset, empty or relative falls through to the next source.
    if (const char* Config = std::getenv("XDG_CONFIG_HOME"); Absolute(Config))
        Base = Config;
    else if (const char* Home = std::getenv("HOME"); Absolute(Home))
        Base = std::filesystem::path(Home) / ".config";
    else if (const passwd* User = getpwuid(getuid()); User && Absolute(User->pw_dir))
        Base = std::filesystem::path(User->pw_dir) / ".config";
    else
        return {};
    return Base / "quorvel" / "registry.ini";
}

void TDesktopHelpViewer::Show(const std::filesystem::path& HelpFile, const std::string&)
{
    // The opener takes the file alone; its argument is handed over as it is, never to a shell.
    std::string Program = "xdg-open";
    std::string File = HelpFile.string();
    // posix_spawnp takes pointers to writable characters and a closing null, so both strings are
    // kept in locals that outlive the call.
    std::vector<char*> Arguments{Program.data(), File.data(), nullptr};
    pid_t Child = 0;
    const int Error = posix_spawnp(&Child, Program.c_str(), nullptr, nullptr, Arguments.data(), environ);
    if (Error != 0)
        throw Rtl::Exception("The help viewer " + Program + " cannot be started: " + std::strerror(Error));
    // Blocks until the opener exits, which also reaps the child. An end by signal counts as
    // failure, like a nonzero exit status.
    int Status = 0;
    if (waitpid(Child, &Status, 0) < 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        throw Rtl::Exception("The help viewer " + Program + " could not open " + File);
}

void SetHelpSettings(std::shared_ptr<THelpSettings> Value) { Settings() = std::move(Value); }

void SetHelpViewer(std::shared_ptr<THelpViewer> Value) { Viewer() = std::move(Value); }

bool DisplayHelpWindow(const std::string& KeyPath, const std::string& HelpFile, const std::string& ValueName,
                       const std::string& Topic, TRegistryRoot Root)
{
    if (!IsTopic(Topic))
        throw Rtl::Exception("Help topic '" + Topic + "' may hold letters, digits and '_' only");
    // Built on each call, so a changed environment or file takes effect the next time.
    const TSettingsFile UserSettings(TSettingsFile::UserFile());
    // The cast gives both branches the same base type, so Source refers to an existing object; the
    // abstract base could not be copied.
    const THelpSettings& Source = Settings() ? *Settings() : static_cast<const THelpSettings&>(UserSettings);
    const std::string Where = KeyName(Root, KeyPath) + "\\" + ValueName;
    const std::optional<std::string> Folder = Source.ReadString(Root, KeyPath, ValueName);
    if (!Folder || Folder->empty())
        throw Rtl::Exception("No installation folder is set in " + Where);
    // A relative folder would count from wherever the program happens to run.
    std::error_code InstallError;
    const std::filesystem::path Install = std::filesystem::weakly_canonical(*Folder, InstallError);
    if (!std::filesystem::path(*Folder).is_absolute() || InstallError || !Install.is_absolute())
        throw Rtl::Exception("The installation folder " + *Folder + " set in " + Where + " cannot be resolved");
    std::error_code Error;
    // Resolved before the check, so ".." and symbolic links are judged by where they lead:
    // "..\..\x.chm" under /opt/app becomes /x.chm and is refused. The weak form accepts a missing
    // file, which the next test then reports as missing.
    const std::filesystem::path File = std::filesystem::weakly_canonical(Install / RelativeHelpPath(HelpFile), Error);
    if (Error || !Inside(File, Install))
        throw Rtl::Exception("The help file " + HelpFile + " lies outside the installation folder " + *Folder);
    // With an error code this overload answers false instead of throwing, so a path that cannot be
    // examined is reported as missing too.
    if (!std::filesystem::is_regular_file(File, Error))
        throw Rtl::Exception("The help file " + File.string() + " is missing");
    if (Viewer())
        Viewer()->Show(File, Topic);
    else
        TDesktopHelpViewer().Show(File, Topic);
    // Failures leave by exception, so false is never returned.
    return true;
}

} // namespace Gfx
