// The VCL host's published-property entries, for the instruments' tables.

#include "framework/ZVSVGControl.h"

#include "platform/vcl/ControlProperties.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using P = Rtl::TPublished<TZVSVGControl>;

} // namespace

Rtl::TPropertyDecl<TZVSVGControl, float> TZVSVGControl::OpacityProperty()
{
    // The getter wired here reads the stored opacity, not GetOpacity, which answers 1 even for a
    // faded control.
    return P::Single("Opacity", &TZVSVGControl::Opacity, &TZVSVGControl::SetOpacity)
        .StoredWhen(&TZVSVGControl::IsOpacityStored);
}

Rtl::TPropertyDecl<TZVSVGControl, void> TZVSVGControl::TransformProperty()
{
    // Hands out the owned transform by reference, so its values are reached in place and no setter
    // is given. FTransform must exist by then, which holds only after Create.
    return P::Object("Transform", [](TZVSVGControl& C) -> Rtl::TPersistent& { return C.Transform(); });
}

const Rtl::TPropertyTable& TZVSVGControl::PositionProperties() { return Vcl::PositionProperties(); }

// Both sizes are plain int32_t with height first, so swapped arguments compile unnoticed.
Rtl::TPropertyTable TZVSVGControl::FrameworkProperties(int32_t HeightDefault, int32_t WidthDefault)
{
    return Rtl::TPropertyTable{
        Vcl::PlacementProperties(),
        OpacityProperty(),
        Vcl::HintProperties(),
        TransformProperty(),
        Vcl::VisibleProperty(),
        Vcl::HeightProperty(HeightDefault),
        Vcl::WidthProperty(WidthDefault),
    };
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
