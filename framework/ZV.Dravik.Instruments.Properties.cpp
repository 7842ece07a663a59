// The instrument base's published-property entries, for the concrete classes' tables.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using TInstrument = TZVSVGCustomInstrument;
using P = Rtl::TPublished<TInstrument>;

} // namespace

Rtl::TPropertyDecl<TInstrument, TDecoration> TZVSVGCustomInstrument::DecorationProperty()
{
    return P::Enumeration("Decoration", DecorationIdentifiers(), &TInstrument::Decoration, &TInstrument::SetDecoration)
        .Default(TDecoration::dcNone);
}

// Publishes the path as text. A drawing without the decoration element reads as an empty string
// instead of dereferencing null.
Rtl::TPropertyDecl<TInstrument, std::string> TZVSVGCustomInstrument::DecorationPathProperty()
{
    return P::String(
               "DecorationPath",
               [](const TInstrument& I) {
                   const Gfx::TZVPathData* Path = I.GetDecorationPath();
                   return Path ? Path->GetPathString() : std::string();
               },
               [](TInstrument& I, const std::string& Text) {
                   Gfx::TZVPathData Path;
                   Path.SetPathString(Text);
                   // The setter also switches Decoration to dcCustom, so assigning dcCustom
                   // afterwards returns early and keeps the path. Assigning dcCustom first clears
                   // the old path, which this then fills. Without the element the text has no
                   // effect.
                   I.SetDecorationPath(Path);
               })
        // A drawing without the element has no path to store, custom or not.
        .StoredWhen([](const TInstrument& I) { return I.IsDecorationPathStored() && I.GetDecorationPath(); });
}

// The default is passed in by the caller, so classes whose decorations start in different colours
// can share this entry.
Rtl::TPropertyDecl<TInstrument, uint32_t> TZVSVGCustomInstrument::DecorationFillColorProperty(TZVGPColor Default)
{
    return P::Color("DecorationFillColor", &TInstrument::DecorationFillColor, &TInstrument::SetDecorationFillColor)
        .Default(Default);
}

// The stroke has its own default, independent of the one passed for the fill.
Rtl::TPropertyDecl<TInstrument, uint32_t> TZVSVGCustomInstrument::DecorationStrokeColorProperty(TZVGPColor Default)
{
    return P::Color("DecorationStrokeColor", &TInstrument::DecorationStrokeColor,
                    &TInstrument::SetDecorationStrokeColor)
        .Default(Default);
}

// The default is fixed here and applies to each class that uses the entry, unlike those of the
// decoration colours.
Rtl::TPropertyDecl<TInstrument, TSVGDesign> TZVSVGCustomInstrument::DesignProperty()
{
    return P::Enumeration("Design", SVGDesignIdentifiers(), &TInstrument::Design, &TInstrument::SetDesign)
        .Default(TSVGDesign::sdDetailed);
}

Rtl::TPropertyDecl<TInstrument, bool> TZVSVGCustomInstrument::EnableGradientsProperty()
{
    return P::Boolean("EnableGradients", &TInstrument::EnableGradients, &TInstrument::SetEnableGradients)
        .Default(true);
}

// The default is opaque white, with the alpha in the top byte.
Rtl::TPropertyDecl<TInstrument, uint32_t> TZVSVGCustomInstrument::LightColorProperty()
{
    return P::Color("LightColor", &TInstrument::LightColor, &TInstrument::SetLightColor).Default(0xFFFFFFFFu);
}

// No fixed default is declared; the instrument itself is asked whether its format has to be
// stored.
Rtl::TPropertyDecl<TInstrument, std::string> TZVSVGCustomInstrument::FormatStrProperty()
{
    return P::String("FormatStr", &TInstrument::FormatStr, &TInstrument::SetFormatStr)
        .StoredWhen(&TInstrument::IsFormatStrStored);
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
