// gallery [FORM] [-o OUT.png]: paints a form of instruments into a PNG file.

#include "examples/gallery/GalleryArguments.h"
#include "examples/gallery/GalleryForm.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Gallery;

// Cairo and the font matcher keep their caches for the life of the process; releasing them
// once every drawing object is gone leaves a leak checker only our own memory to report.
struct TDrawingCachesRelease {
    TDrawingCachesRelease() = default;
    TDrawingCachesRelease(const TDrawingCachesRelease&) = delete;
    TDrawingCachesRelease& operator=(const TDrawingCachesRelease&) = delete;
    ~TDrawingCachesRelease()
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

// The shipped form where the sources lie, else one in the current folder.
std::string DefaultFormFile()
{
    std::error_code Error;
    if (std::filesystem::is_regular_file(ZV_GALLERY_SHIPPED_FORM, Error))
        return ZV_GALLERY_SHIPPED_FORM;
    return "gallery.form";
}

std::string AbsolutePath(const std::string& FileName)
{
    std::error_code Error;
    const std::filesystem::path Path = std::filesystem::absolute(FileName, Error);
    return Error ? FileName : Path.string();
}

int Run(const TGalleryArguments& Arguments)
{
    const std::string FormFile = Arguments.FormFile.empty() ? DefaultFormFile() : Arguments.FormFile;
    std::unique_ptr<TGalleryForm> Form;
    try {
        RegisterGalleryClasses();
        Form = LoadGalleryForm(FormFile);
    } catch (const std::exception& E) {
        std::cerr << "gallery: " << FormFile << ": " << E.what() << '\n';
        return 1;
    }
    try {
        Form->SaveToPNG(Arguments.PictureFile);
    } catch (const std::exception& E) {
        std::cerr << "gallery: " << E.what() << '\n';
        return 1;
    }
    std::cout << "gallery: " << FormFile << " painted into " << AbsolutePath(Arguments.PictureFile) << " ("
              << Form->Width() << " by " << Form->Height() << " pixels)\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TGalleryArguments Arguments;
    try {
        Arguments = ParseGalleryArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const EGalleryUsage& E) {
        std::cerr << "gallery: " << E.what() << '\n' << GalleryUsage;
        return 2;
    }
    if (Arguments.ShowHelp) {
        std::cout << GalleryUsage;
        return 0;
    }
    const TDrawingCachesRelease Release;
    return Run(Arguments);
}
