#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik {

namespace {

using TInstrument = TZVSVGCustomInstrument;
using P = Rtl::TPublished<TInstrument>;

} // namespace

Rtl::TPropertyTable TZVSVGCustomInstrument::DecorationProperties(TDecoration Default)
{
    // The path comes after the decoration, so that reading a custom decoration empties the
    // path before the stored one fills it.
    return Rtl::TPropertyTable{
        P::Enumeration("Decoration", DecorationIdentifiers(), &TInstrument::Decoration, &TInstrument::SetDecoration)
            .Default(Default),
        P::String(
             "DecorationPath",
             [](const TInstrument& I) {
                 const Gfx::TZVPathData* Path = I.GetDecorationPath();
                 return Path ? Path->GetPathString() : std::string();
             },
             [](TInstrument& I, const std::string& Text) {
                 Gfx::TZVPathData Path;
                 Path.SetPathString(Text);
                 I.SetDecorationPath(Path);
             })
            // A drawing without the element has no path to store, custom or not.
            .StoredWhen([](const TInstrument& I) { return I.IsDecorationPathStored() && I.GetDecorationPath(); }),
    };
}

Rtl::TPropertyTable TZVSVGCustomInstrument::DecorationColorProperties(TZVGPColor FillDefault,
                                                                      TZVGPColor StrokeDefault)
{
    return Rtl::TPropertyTable{
        P::Color("DecorationFillColor", &TInstrument::DecorationFillColor, &TInstrument::SetDecorationFillColor)
            .Default(FillDefault),
        P::Color("DecorationStrokeColor", &TInstrument::DecorationStrokeColor,
                 &TInstrument::SetDecorationStrokeColor)
            .Default(StrokeDefault),
    };
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::DesignProperty()
{
    return P::Enumeration("Design", SVGDesignIdentifiers(), &TInstrument::Design, &TInstrument::SetDesign)
        .Default(TSVGDesign::sdDetailed);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::EnableGradientsProperty()
{
    return P::Boolean("EnableGradients", &TInstrument::EnableGradients, &TInstrument::SetEnableGradients)
        .Default(true);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::LightColorProperty()
{
    return P::Color("LightColor", &TInstrument::LightColor, &TInstrument::SetLightColor).Default(0xFFFFFFFFu);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::FormatStrProperty()
{
    return P::String("FormatStr", &TInstrument::FormatStr, &TInstrument::SetFormatStr)
        .StoredWhen(&TInstrument::IsFormatStrStored);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::BufferedProperty()
{
    return P::Boolean("Buffered", &TInstrument::Buffered, &TInstrument::SetBuffered).Default(true);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::StretchProperty()
{
    return P::Boolean("Stretch", &TInstrument::Stretch, &TInstrument::SetStretch).Default(false);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::QualityProperty()
{
    return P::Integer("Quality", &TInstrument::Quality, &TInstrument::SetQuality).Default(1);
}

Rtl::TPropertyInfo TZVSVGCustomInstrument::OpacityProperty()
{
    return P::Single("Opacity", &TInstrument::Opacity, &TInstrument::SetOpacity)
        .StoredWhen(&TInstrument::IsOpacityStored);
}

} // namespace ZV::Dravik
