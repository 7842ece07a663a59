// The FMX flavour's gallery forms.

#include "examples/gallery/GalleryFlavourForm.h"

namespace ZV::Dravik::Gallery {

std::unique_ptr<TGalleryForm> ReadFmxForm(const std::string& Text) { return ReadFlavourForm(Text); }

void RegisterFmxClasses() { RegisterDravikClasses(); }

} // namespace ZV::Dravik::Gallery
