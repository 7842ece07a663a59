/*
 * Sorts the arguments into a TGalleryArguments in one pass from left to right and throws
 * EGalleryUsage at the first one it cannot place.
 */
#include "examples/gallery/GalleryArguments.h"

namespace ZV::Dravik::Gallery {

const char* const GalleryUsage =
    "usage: gallery [FORM] [-o OUT.png]\n"
    "  FORM        form text to paint: a .fmx file is an FMX form, any other a VCL form\n"
    "              (default: the shipped gallery.form)\n"
    "  -o OUT.png  where the picture goes (default: gallery.png in the current folder)\n"
    "  -h, --help  this text\n";

TGalleryArguments ParseGalleryArguments(const std::vector<std::string>& Arguments)
{
    TGalleryArguments Result;
    // PictureFile starts with a default name, so its content cannot tell whether -o was seen.
    bool PictureGiven = false;
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& A = Arguments[I];
        if (A == "-h" || A == "--help") {
            // The pass goes on after a help option, so a later bad argument still throws.
            Result.ShowHelp = true;
        } else if (A == "-o") {
            if (PictureGiven)
                throw EGalleryUsage("-o is given twice");
            if (I + 1 == Arguments.size() || Arguments[I + 1].empty())
                throw EGalleryUsage("-o needs a file name");
            Result.PictureFile = Arguments[++I];
            PictureGiven = true;
        } else if (A.empty()) {
            // Stored as FormFile, an empty argument would silently mean the shipped form.
            throw EGalleryUsage("an empty argument names no form");
        } else if (A[0] == '-') {
            throw EGalleryUsage("unknown option " + A);
        } else if (!Result.FormFile.empty()) {
            throw EGalleryUsage("one form at a time: " + Result.FormFile + " and " + A);
        } else {
            Result.FormFile = A;
        }
    }
    return Result;
}

} // namespace ZV::Dravik::Gallery
