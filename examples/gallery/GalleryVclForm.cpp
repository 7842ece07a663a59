// The VCL flavour's gallery forms.

#include "examples/gallery/GalleryFlavourForm.h"

namespace ZV::Dravik::Gallery {

std::unique_ptr<TGalleryForm> ReadVclForm(const std::string& Text) { return ReadFlavourForm(Text); }

void RegisterVclClasses() { RegisterDravikClasses(); }

} // namespace ZV::Dravik::Gallery
