#pragma once
// The command line of the gallery: gallery [FORM] [-o OUT.png].

#include "platform/rtl/Exceptions.h"

#include <string>
#include <vector>

namespace ZV::Dravik::Gallery {

// The command line cannot be understood; the message says why.
class EGalleryUsage : public Rtl::Exception {
public:
    using Rtl::Exception::Exception;
};

struct TGalleryArguments {
    // Empty when the command line names no form: the shipped one is meant.
    std::string FormFile;
    std::string PictureFile = "gallery.png";
    bool ShowHelp = false;
};

extern const char* const GalleryUsage;

// Arguments without the program name. EGalleryUsage for an unknown option, a second form,
// a second -o or an -o without a file.
TGalleryArguments ParseGalleryArguments(const std::vector<std::string>& Arguments);

} // namespace ZV::Dravik::Gallery
