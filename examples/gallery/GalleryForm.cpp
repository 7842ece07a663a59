/*
 * Loads a form file in three steps: the whole text is read under a size limit, the file name picks
 * the flavour's reader, and the resulting form's size is checked. Each step throws on failure, so
 * a form that is returned can be painted within the side limit.
 */
#include "examples/gallery/GalleryForm.h"

#include "platform/rtl/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace ZV::Dravik::Gallery {

namespace {

// Form text is small; anything larger is not a form (or a device that never ends).
constexpr std::streamsize MaxFormTextSize = 16 * 1024 * 1024;

std::string ReadFormText(const std::string& FileName)
{
    // With an error code the test returns false instead of throwing, so a missing file goes on to
    // the open below and is reported there.
    std::error_code Error;
    if (std::filesystem::is_directory(FileName, Error))
        throw Rtl::Exception("is a folder, not a form file");
    std::ifstream File(FileName, std::ios::binary);
    if (!File)
        throw Rtl::Exception(std::string("cannot be opened: ") + std::strerror(errno));
    std::string Text;
    char Buffer[65536];
    // The last block usually fills the buffer only in part, which makes read fail; gcount still
    // picks it up. 70000 bytes arrive as 65536, then 4464, then 0 ends the loop.
    while (File.read(Buffer, sizeof Buffer) || File.gcount() > 0) {
        Text.append(Buffer, static_cast<size_t>(File.gcount()));
        if (static_cast<std::streamsize>(Text.size()) > MaxFormTextSize)
            throw Rtl::Exception("is larger than any form text (" + std::to_string(MaxFormTextSize) + " bytes)");
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (File.bad())
        throw Rtl::Exception(std::string("cannot be read: ") + std::strerror(errno));
    return Text;
}

// The comparison is case-sensitive: "a.FMX" is read as a VCL form.
bool IsFmxForm(const std::string& FileName) { return std::filesystem::path(FileName).extension() == ".fmx"; }

void CheckPictureSize(const TGalleryForm& Form)
{
    const auto Fits = [](int32_t Side) { return Side >= 1 && Side <= MaxPictureSide; };
    if (!Fits(Form.Width()) || !Fits(Form.Height()))
        throw Rtl::Exception("the form is " + std::to_string(Form.Width()) + " by " +
                             std::to_string(Form.Height()) + " pixels; the gallery paints 1 to " +
                             std::to_string(MaxPictureSide) + " a side");
}

} // namespace

void RegisterGalleryClasses()
{
    RegisterVclClasses();
    RegisterFmxClasses();
}

std::unique_ptr<TGalleryForm> LoadGalleryForm(const std::string& FileName)
{
    const std::string Text = ReadFormText(FileName);
    std::unique_ptr<TGalleryForm> Form = IsFmxForm(FileName) ? ReadFmxForm(Text) : ReadVclForm(Text);
    CheckPictureSize(*Form);
    return Form;
}

} // namespace ZV::Dravik::Gallery
