// ide-host PLUGIN [--no-splash] [--settings FILE] [--verb CLASS N]: loads a design-time
// plug-in as the IDE does, calls its Register and prints what it registered, one line each;
// with --verb, makes a component of CLASS, prints its editor's verbs and runs verb N.

#include "platform/graphics/HelpWindow.h"
#include "platform/ide/ComponentEditors.h"
#include "platform/ide/Palette.h"
#include "platform/ide/SplashScreen.h"
#include "platform/rtl/Classes.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = "usage: ide-host PLUGIN [--no-splash] [--settings FILE] [--verb CLASS N]\n";

// An empty Settings or VerbClass makes main skip that step; Verb is read only when VerbClass is
// set.
struct TArguments {
    std::string Plugin;
    bool Splash = true;
    std::string Settings;
    std::string VerbClass;
    int32_t Verb = -1;
};

// One pass from left to right. Options may stand before or after the plug-in, and the last value
// of a repeated option wins. An empty result makes main print the usage and return 2.
std::optional<TArguments> Parse(int argc, char** argv)
{
    TArguments Result;
    for (int I = 1; I < argc; ++I) {
        const std::string A = argv[I];
        if (A == "--no-splash") {
            Result.Splash = false;
        } else if (A == "--settings" && I + 1 < argc) {
            // An option without its value fails the length test in its condition and falls through
            // to the last branch, which refuses it.
            Result.Settings = argv[++I];
        } else if (A == "--verb" && I + 2 < argc) {
            Result.VerbClass = argv[++I];
            char* End = nullptr;
            const long N = std::strtol(argv[++I], &End, 10);
            // End stops at the first character that is not part of the number: "12" leaves it at
            // the terminator and passes, "3x" leaves it at the x and is refused. The upper bound
            // also keeps the cast below from changing the value.
            if (*End != '\0' || N < 0 || N > 1000)
                return std::nullopt;
            Result.Verb = static_cast<int32_t>(N);
        } else if (Result.Plugin.empty() && !A.empty() && A[0] != '-') {
            // Filled once: a second plain argument finds Plugin taken and is refused.
            Result.Plugin = A;
        } else {
            return std::nullopt;
        }
    }
    if (Result.Plugin.empty())
        return std::nullopt;
    return Result;
}

// The demangler allocates its result with malloc, hence free as the deleter. A name it cannot
// demangle is returned in its mangled form.
std::string TypeName(const std::type_index& Type)
{
    int Status = 0;
    std::unique_ptr<char, void (*)(void*)> Name(abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status), std::free);
    return Status == 0 && Name ? Name.get() : Type.name();
}

// Prints the help call instead of opening a viewer.
struct TPrintingViewer : Gfx::THelpViewer {
    void Show(const std::filesystem::path& HelpFile, const std::string& Topic) override
    {
        std::cout << "help: " << HelpFile.string() << " topic " << Topic << '\n';
    }
};

// Groups are printed in a second walk over the palette, so their lines follow the editors'. A
// class of no group gets no such line.
void PrintRegistration(const Ide::TSplashScreen& Splash)
{
    for (const Ide::TSplashScreen::TEntry& Entry : Splash.Entries())
        std::cout << "splash: " << Entry.Caption << " (" << Entry.Width << " by " << Entry.Height << ")\n";
    for (const std::string& Page : Ide::PalettePages())
        for (const Rtl::TComponentClass* Class : Ide::PaletteClasses(Page))
            std::cout << "palette: " << Page << ": " << Class->Name << " (" << Class->UnitName << ")\n";
    for (const Ide::TEditorBinding& Binding : Ide::ComponentEditorBindings())
        std::cout << "editor: " << Binding.ComponentClass->Name << ": " << Binding.EditorName << '\n';
    for (const std::string& Page : Ide::PalettePages())
        for (const Rtl::TComponentClass* Class : Ide::PaletteClasses(Page))
            if (const auto Group = Rtl::ClassGroupOf(*Class))
                std::cout << "group: " << Class->Name << ": " << TypeName(*Group) << '\n';
}

void RunVerb(const TArguments& Arguments)
{
    // Without an owner nothing else frees the component, so it is held here. It is declared before
    // the editor, which keeps a reference to it, and is therefore destroyed after it.
    const std::unique_ptr<Rtl::TComponent> Component(Rtl::CreateComponent(Arguments.VerbClass, nullptr));
    const std::unique_ptr<Ide::TComponentEditor> Editor = Ide::GetComponentEditor(*Component);
    const int32_t Count = Editor->GetVerbCount();
    std::cout << "verbs of " << Arguments.VerbClass << ": " << Count << '\n';
    for (int32_t I = 0; I < Count; ++I)
        std::cout << "verb " << I << ": " << Editor->GetVerb(I) << '\n';
    std::cout << "running verb " << Arguments.Verb << '\n';
    Editor->ExecuteVerb(Arguments.Verb);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<TArguments> Arguments = Parse(argc, argv);
    if (!Arguments) {
        std::cerr << Usage;
        return 2;
    }
    // RTLD_NOW resolves the plug-in's symbols at load, so a missing function is reported here and
    // not in the middle of Register. RTLD_LOCAL keeps its symbols out of the lookups of libraries
    // loaded later.
    void* Plugin = dlopen(Arguments->Plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Plugin) {
        std::cerr << "ide-host: " << dlerror() << '\n';
        return 1;
    }
    using TRegister = void (*)();
    // The lookup is by the plain name, so the plug-in has to export Register with C linkage.
    auto Register = reinterpret_cast<TRegister>(dlsym(Plugin, "Register"));
    if (!Register) {
        std::cerr << "ide-host: " << Arguments->Plugin << " has no Register\n";
        return 1;
    }
    // Declared outside the try block, so that it outlives the calls into the plug-in. With
    // --no-splash it is never installed, stays empty and prints no lines.
    Ide::TSplashScreen Splash;
    if (Arguments->Splash)
        Ide::SetSplashScreenServices(&Splash);
    // Set before Register runs, as are the settings below, so that plug-in code finds both in
    // place.
    Gfx::SetHelpViewer(std::make_shared<TPrintingViewer>());
    if (!Arguments->Settings.empty())
        // Folders in the file count from its own, wherever the host was started.
        Gfx::SetHelpSettings(std::make_shared<Gfx::TSettingsFile>(std::filesystem::absolute(Arguments->Settings)));
    try {
        // PrintRegistration reads the palette and editor bindings that this call fills, so it has
        // to follow. A VerbClass the class registry does not know raises in RunVerb and ends in
        // the handler below.
        Register();
        PrintRegistration(Splash);
        if (!Arguments->VerbClass.empty())
            RunVerb(*Arguments);
    } catch (const std::exception& E) {
        std::cerr << "ide-host: " << E.what() << '\n';
        Ide::SetSplashScreenServices(nullptr);
        return 1;
    }
    // Cleared on both ways out, because the pointer leads to a local of this function.
    Ide::SetSplashScreenServices(nullptr);
    // The plug-in stays loaded: what it registered lives in it until the process ends.
    return 0;
}
