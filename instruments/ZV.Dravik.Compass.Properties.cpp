// The compass's published properties, in its declaration order, with the defaults of its
// drawing.

#include "instruments/ZV.Dravik.Compass.h"

#include <string>
#include <utility>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using P = Rtl::TPublished<TZVCompass>;

// The drawing's own colours, read when it is loaded.
constexpr TZVGPColor DrawingRoseColor = 0xFFAFC6C5;
// Default of both the frame colour and the stroke of the face lines, so a change here moves both.
constexpr TZVGPColor DrawingAluminium = 0xFFD3D7CF;
// Corresponds to the last stop of the face gradient, where LoadSVGProperties reads the face
// colour.
constexpr TZVGPColor DrawingFace = 0xFFF2F2F2;
// Opaque black, not 0: the plain colour setters take 0 as no paint at all.
constexpr TZVGPColor DrawingBlack = 0xFF000000;
constexpr TZVGPColor DrawingCharcoal = 0xFF2E3436;
constexpr TZVGPColor DrawingRed = 0xFFCC0000;
constexpr TZVGPColor DrawingBlue = 0xFF3465A4;
// The knob's base colour, from the first stop of its head gradient; the lighter and darker shades
// are derived from it and have no entries of their own.
constexpr TZVGPColor DrawingGrey = 0xFF808080;

// Ties a getter and setter pair to a published name. Default only describes the drawing's colour
// and must agree with what LoadSVGProperties reads, so a changed drawing needs its constants
// changed too.
Rtl::TPropertyDecl<TZVCompass, uint32_t> ColorProperty(std::string Name, TZVGPColor (TZVCompass::*Read)() const,
                                                       void (TZVCompass::*Write)(TZVGPColor), TZVGPColor Default)
{
    return P::Color(std::move(Name), Read, Write).Default(Default);
}

} // namespace

const Rtl::TPropertyTable* TZVCompass::PublishedProperties() const
{
    using C = TZVCompass;
    // Built once, on the first call, and shared by all compasses. Order matters when stored values
    // are applied in turn: EnableGradients stands before the face, frame and knob colours, so
    // their setters already branch on the stored mode. The defaults of Decoration and Parts repeat
    // what Create sets, the star and all parts, and have to follow any change there.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        RotateProperty(),
        BufferedProperty(),
        DecorationProperty().Default(TDecoration::dcStar),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(DrawingRoseColor),
        DecorationStrokeColorProperty(DrawingRoseColor),
        EnableGradientsProperty(),
        LightColorProperty(),
        QualityProperty(),
        AngleProperty(),
        P::Set(
             "Parts", PartIdentifiers(), [](const C& Compass) { return Compass.Parts().Mask(); },
             [](C& Compass, uint64_t Mask) { Compass.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        StretchProperty(),
        ColorProperty("FrameColor", &C::FrameColor, &C::SetFrameColor, DrawingAluminium),
        ColorProperty("BackfaceColor", &C::BackfaceColor, &C::SetBackfaceColor, DrawingFace),
        ColorProperty("BackfaceLinesFillColor", &C::BackfaceLinesFillColor, &C::SetBackfaceLinesFillColor,
                      DrawingBlack),
        ColorProperty("BackfaceLinesStrokeColor", &C::BackfaceLinesStrokeColor, &C::SetBackfaceLinesStrokeColor,
                      DrawingAluminium),
        ColorProperty("MarkersFillColor", &C::MarkersFillColor, &C::SetMarkersFillColor, DrawingBlack),
        ColorProperty("MarkersStrokeColor", &C::MarkersStrokeColor, &C::SetMarkersStrokeColor, DrawingBlack),
        ColorProperty("NumbersFillColor", &C::NumbersFillColor, &C::SetNumbersFillColor, DrawingCharcoal),
        ColorProperty("NumbersStrokeColor", &C::NumbersStrokeColor, &C::SetNumbersStrokeColor, DrawingBlack),
        ColorProperty("LabelsFillColor", &C::LabelsFillColor, &C::SetLabelsFillColor, DrawingBlack),
        ColorProperty("LabelsStrokeColor", &C::LabelsStrokeColor, &C::SetLabelsStrokeColor, DrawingBlack),
        ColorProperty("NeedleHighColor", &C::NeedleHighColor, &C::SetNeedleHighColor, DrawingRed),
        ColorProperty("NeedleLowColor", &C::NeedleLowColor, &C::SetNeedleLowColor, DrawingBlue),
        ColorProperty("KnobFillColor", &C::KnobFillColor, &C::SetKnobFillColor, DrawingGrey),
        ColorProperty("KnobStrokeColor", &C::KnobStrokeColor, &C::SetKnobStrokeColor, DrawingBlack),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    // The table is static, so the pointer stays valid after the call and the caller must not
    // delete it.
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
