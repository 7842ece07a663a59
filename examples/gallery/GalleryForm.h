#pragma once
// A gallery form: form text read from a file into a TForm that can be painted.

#include "platform/vcl/Form.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZV::Dravik::Gallery {

// Registers every class a gallery form may name; calling it again does nothing more.
void RegisterGalleryClasses();

// The widest and tallest picture painted; a larger form is refused rather than allocated.
constexpr int32_t MaxPictureSide = 8192;

// Reads the form text in FileName into a new form. Rtl::Exception when the file cannot be
// read or the form's size lies outside 1 .. MaxPictureSide a side; Rtl::EReadError, naming
// the line, when the text does not describe a TForm of registered classes and properties.
std::unique_ptr<Vcl::TForm> LoadGalleryForm(const std::string& FileName);

} // namespace ZV::Dravik::Gallery
