#pragma once
// A gallery form: form text read from a file into a form of either widget framework, which
// can be painted. A file whose name ends in ".fmx" holds an FMX form, any other a VCL form.

#include "platform/graphics/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZV::Dravik::Gallery {

// Registers every class a gallery form of either flavour may name, each flavour's in its
// class group; calling it again does nothing more.
void RegisterGalleryClasses();

// The widest and tallest picture painted; a larger form is refused rather than allocated.
constexpr int32_t MaxPictureSide = 8192;

// A control of the form: where it stands in whole pixels, and its published colours by name.
struct TGalleryControl {
    std::string Name;
    std::string ClassName;
    Gfx::TRect Bounds;
    std::map<std::string, uint32_t> Colors;
};

// A form read, of either flavour.
class TGalleryForm {
public:
    virtual ~TGalleryForm() = default;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The background, 0xAARRGGBB.
    virtual uint32_t Color() const = 0;
    // The controls on the form, bottom first.
    virtual std::vector<TGalleryControl> Controls() const = 0;
    // Rtl::Exception when the picture cannot be painted or written.
    virtual void SaveToPNG(const std::string& FileName) = 0;
};

// Reads the form text in FileName into a new form of its flavour. Rtl::Exception when the
// file cannot be read or the form's size lies outside 1 .. MaxPictureSide a side;
// Rtl::EReadError, naming the line, when the text does not describe a TForm of registered
// classes and properties of that flavour.
std::unique_ptr<TGalleryForm> LoadGalleryForm(const std::string& FileName);

// The readers of each flavour, on the text of a form file.
std::unique_ptr<TGalleryForm> ReadVclForm(const std::string& Text);
std::unique_ptr<TGalleryForm> ReadFmxForm(const std::string& Text);
void RegisterVclClasses();
void RegisterFmxClasses();

} // namespace ZV::Dravik::Gallery
