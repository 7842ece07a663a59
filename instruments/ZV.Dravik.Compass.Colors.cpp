// The compass's colour setters: plain paints, re-tinted gradients, and the knob and needle
// shades derived from one colour.

#include "instruments/CompassMetallicSVG.h"
#include "instruments/ZV.Dravik.Compass.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CompassMetallicSVG;

// The colour as the element's own, none for 0; the caller repaints.
constexpr TPaintEdit PlainPaint{true, true, TNotify::None};
// Only the colour; the caller notifies the document.
constexpr TPaintEdit ColourOnly{false, false, TNotify::None};

// The knob's light and dark shades, and the needle's.
constexpr double KnobLight = 2;
// Below 1, so this gives the darker shade of the knob colour. SetKnobFillColor uses it for the
// first stop of the two screw-slot gradients.
constexpr double KnobDark = 0.5;
constexpr double NeedleLight = 1.2;
constexpr double NeedleDark = 0.3;

} // namespace

void TZVCompass::SetBackfaceLinesFillColor(TZVGPColor Value)
{
    // StoreChanged has already written the field when it returns true; an equal value ends here
    // without touching the drawing.
    if (!StoreChanged(FBackfaceLinesFillColor, Value))
        return;
    PaintElement(Ids::BackfaceLines, TPaint::Fill, Value, PlainPaint);
    // The inner circle has no field of its own and must get the same paint as the lines, because
    // LoadSVGProperties reads only the lines back.
    PaintElement(Ids::InnerCircle, TPaint::Fill, Value, PlainPaint);
    // One repaint covers both edits, since PlainPaint leaves it to the caller.
    MarkStaleAndRepaint();
}

void TZVCompass::SetBackfaceLinesStrokeColor(TZVGPColor Value)
{
    if (!StoreChanged(FBackfaceLinesStrokeColor, Value))
        return;
    PaintElement(Ids::BackfaceLines, TPaint::Stroke, Value, PlainPaint);
    PaintElement(Ids::InnerCircle, TPaint::Stroke, Value, PlainPaint);
    MarkStaleAndRepaint();
}

void TZVCompass::SetMarkersFillColor(TZVGPColor Value)
{
    SetColorProperty(FMarkersFillColor, Value, Ids::Markers, TPaint::Fill, PlainPaint);
}

void TZVCompass::SetMarkersStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FMarkersStrokeColor, Value, Ids::Markers, TPaint::Stroke, PlainPaint);
}

void TZVCompass::SetNumbersFillColor(TZVGPColor Value)
{
    SetColorProperty(FNumbersFillColor, Value, Ids::Numbers, TPaint::Fill, PlainPaint);
}

void TZVCompass::SetNumbersStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FNumbersStrokeColor, Value, Ids::Numbers, TPaint::Stroke, PlainPaint);
}

void TZVCompass::SetLabelsFillColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsFillColor, Value, Ids::Labels, TPaint::Fill, PlainPaint);
}

void TZVCompass::SetLabelsStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsStrokeColor, Value, Ids::Labels, TPaint::Stroke, PlainPaint);
}

void TZVCompass::SetKnobStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FKnobStrokeColor, Value, Ids::Knob, TPaint::Stroke, PlainPaint);
}

void TZVCompass::SetBackfaceColor(TZVGPColor Value)
{
    // False re-tints from the last stop, the one LoadSVGProperties reads this colour from. The two
    // must stay in step, or a colour read and set again would land on the other end of the
    // gradient.
    SetShadedColor(FBackfaceColor, Value, Ids::GradientBackface, false, Ids::BackfaceCircle);
}

void TZVCompass::SetFrameColor(TZVGPColor Value)
{
    // True re-tints from the first stop, matching the read of stop 0 in LoadSVGProperties.
    SetShadedColor(FFrameColor, Value, Ids::GradientFrame, true, Ids::FrameRect);
}

void TZVCompass::SetShadedColor(TZVGPColor& Field, TZVGPColor Value, std::string_view Gradient, bool FromStart,
                                std::string_view Flat)
{
    if (!StoreChanged(Field, Value))
        return;
    // Only the paint now in use is edited. The field holds the colour for the other mode, and
    // DoEnableGradients passes it on when the mode changes.
    if (FEnableGradients) {
        RetintGradient(Gradient, Value, FromStart);
        FSVG->Changed();
    } else {
        PaintElement(Flat, TPaint::Fill, Value, ColourOnly);
    }
    MarkStaleAndRepaint();
}

void TZVCompass::SetKnobFillColor(TZVGPColor Value)
{
    if (!StoreChanged(FKnobFillColor, Value))
        return;
    if (FEnableGradients) {
        const TZVGPColor Light = ColorMath::ScaleColor(Value, KnobLight);
        const TZVGPColor Dark = ColorMath::ScaleColor(Value, KnobDark);
        // Writes two stops of one gradient, and leaves the second alone when the first could not
        // be set.
        const auto SetStops = [this](std::string_view Gradient, TZVGPColor First, TZVGPColor Second) {
            if (SetStopColor(Gradient, 0, First))
                SetStopColor(Gradient, 1, Second);
        };
        // Stop 0 of the head takes the colour unscaled, which is why LoadSVGProperties can read
        // the knob colour back from there.
        SetStops(Ids::GradientKnobHead, Value, Light);
        SetStops(Ids::GradientKnobDriveUp, Dark, Light);
        SetStops(Ids::GradientKnobDriveAcross, Dark, Light);
        // The frame runs light to plain, the reverse of the head, so the rim stands out against
        // it.
        SetStops(Ids::GradientKnobFrame, Light, Value);
        FSVG->Changed();
    } else {
        PaintKnobFlat(Value);
    }
    MarkStaleAndRepaint();
}

void TZVCompass::PaintKnobFlat(TZVGPColor Value)
{
    // All four, as switching the gradients off paints them: the head alone would leave the
    // frame and the screw in the colour before.
    for (std::string_view Id : {Ids::KnobHead, Ids::ScrewDriveUp, Ids::ScrewDriveAcross, Ids::KnobFrame})
        PaintElement(Id, TPaint::Fill, Value, ColourOnly);
    FSVG->Changed();
}

void TZVCompass::SetNeedleHighColor(TZVGPColor Value)
{
    SetNeedleColor(FNeedleHighColor, Value, Ids::NeedleHigh, Ids::GradientNeedleHighShadow);
}

void TZVCompass::SetNeedleLowColor(TZVGPColor Value)
{
    SetNeedleColor(FNeedleLowColor, Value, Ids::NeedleLow, Ids::GradientNeedleLowShadow);
}

void TZVCompass::SetNeedleColor(TZVGPColor& Field, TZVGPColor Value, std::string_view Half, std::string_view Shadow)
{
    if (!StoreChanged(Field, Value))
        return;
    // The field keeps the new colour even if this half is absent from the drawing; then nothing is
    // painted and no repaint is asked.
    Svg::TSVGGraphicElement* Element = FindElement(Half);
    if (!Element)
        return;
    // The same in both gradient modes: the needle has no flat paint of its own.
    const TZVGPColor Light = ColorMath::ScaleColor(Value, NeedleLight);
    PaintElement(*Element, TPaint::Fill, Value, ColourOnly);
    PaintElement(*Element, TPaint::Stroke, Light, ColourOnly);
    if (SetStopColor(Shadow, 0, ColorMath::ScaleColor(Value, NeedleDark)))
        SetStopColor(Shadow, 1, Light);
    // A single notice covers fill, outline and both stops, as ColourOnly sends none.
    FSVG->Changed();
    MarkStaleAndRepaint();
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
