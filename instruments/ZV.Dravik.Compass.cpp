// The compass with its own drawing: loading, parts, design, gradients, light, decoration, the
// needle or face turned to the angle, and the turning part.

#include "instruments/CompassMetallicSVG.h"
#include "instruments/ZV.Dravik.Compass.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CompassMetallicSVG;
using TPart = TZVCompass::TPart;
using TMovable = TCompassMovablePart;

// The drawing shows the needle group turned this far clockwise.
constexpr float NeedleRestAngle = 18;

// The element that turns for each part, in the order of the enumeration.
constexpr std::string_view MovingElementIds[] = {Ids::Needle, Ids::BackfaceDetail, Ids::Backface};

// Indexes without a range check, so Part must be a valid enumerator. SetRotate gets here only
// after CheckCompassMovablePart, and UpdateNeedle passes the stored field. For example cmpFace,
// ordinal 1, gives BackfaceDetail.
std::string_view MovingElementId(TMovable Part) { return MovingElementIds[static_cast<int32_t>(Part)]; }

} // namespace

const std::vector<std::string>& CompassMovablePartIdentifiers()
{
    // The position is the ordinal, so a new part needs its name here, its element in
    // MovingElementIds and a new upper bound in CheckCompassMovablePart, all in the same order.
    static const std::vector<std::string> Identifiers{"cmpNeedle", "cmpFace", "cmpFaceNRose"};
    return Identifiers;
}

void CheckCompassMovablePart(TCompassMovablePart Value)
{
    // An enumeration with a fixed underlying type can hold any int32_t, so a cast value such as 3
    // or -1 does reach this test and is refused.
    const auto Ordinal = static_cast<int32_t>(Value);
    if (Ordinal < 0 || Ordinal > static_cast<int32_t>(TMovable::cmpFaceNRose))
        throw Rtl::EArgumentOutOfRange("Movable part " + std::to_string(Ordinal) + " is not one of the parts");
}

// In the order they are applied.
const TZVSVGCustomInstrument::TPartElement<TZVCompass::TParts> TZVCompass::PartElements[] = {
    {Ids::Frame, {TPart::cpFrame}},
    {Ids::Backface, {TPart::cpBackface}},
    {Ids::BackfaceLines, {TPart::cpBackfaceLines}},
    {Ids::InnerCircle, {TPart::cpBackfaceLines}},
    {Ids::Markers, {TPart::cpMarkers}},
    {Ids::Numbers, {TPart::cpNumbers}},
    {Ids::Labels, {TPart::cpLabels}},
    {Ids::Rose, {TPart::cpRose}},
    {Ids::Needle, {TPart::cpNeedle}},
    {Ids::NeedleShadow, {TPart::cpNeedleShadow}},
    {Ids::Knob, {TPart::cpKnob}},
};

const std::vector<std::string>& TZVCompass::PartIdentifiers()
{
    // Follows the declaration order of TPart, not that of PartElements: cpRose is fourth here,
    // though its element is applied after the labels.
    static const std::vector<std::string> Identifiers{"cpFrame",   "cpBackface", "cpBackfaceLines", "cpRose",
                                                      "cpMarkers", "cpNumbers",  "cpLabels",        "cpNeedle",
                                                      "cpNeedleShadow", "cpKnob"};
    return Identifiers;
}

void TZVCompass::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor loads the drawing and reads the rose's colours through it.
    FDecorationID = Ids::Rose;
    // FDecorationID has to be set before this call, and the parts and turning part after it.
    TZVSVGCustomInstrument::Create(AOwner);
    FParts = TParts::All();
    // The field, not the setter: loading already made the face the moving element.
    FRotate = TMovable::cmpFaceNRose;
    SetDecoration(TDecoration::dcStar);
}

std::string TZVCompass::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TZVCompass::LoadSVGResource(const std::string& Name)
{
    // The base loads first, because the element lookups below need the new drawing.
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    // Sets the needle upright even though the face is what turns: at angle 0 the matrix is a turn
    // by 0 - 18 = -18 degrees. Later changes of the turning part rely on this pose, since
    // SetAngle(0) at angle 0 returns without turning anything.
    if (Svg::TSVGGraphicElement* Needle = FindElement(Ids::Needle))
        TurnAsNeedle(FRotate, [&] {
            SetActiveSVGElement(Needle);
            UpdateNeedle();
        });
    // Comes last, so that the face replaces the needle as the active element.
    if (Svg::TSVGGraphicElement* Backface = FindElement(Ids::Backface))
        SetActiveSVGElement(Backface);
}

void TZVCompass::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    // The face colour is the last stop, the end SetBackfaceColor re-tints from. The gradient is
    // saved only if that stop could be read.
    if (ReadStopColor(Ids::GradientBackface, 1, FBackfaceColor))
        SaveGradientColor(Ids::GradientBackface);
    // The lines stand for the inner circle as well, as the setters paint both alike.
    ReadPaintColor(Ids::BackfaceLines, TPaint::Fill, FBackfaceLinesFillColor);
    ReadPaintColor(Ids::BackfaceLines, TPaint::Stroke, FBackfaceLinesStrokeColor);
    if (SaveGradientColor(Ids::GradientFrame))
        ReadStopColor(Ids::GradientFrame, 0, FFrameColor);
    // The only knob stop that is read; SetKnobFillColor derives the others from this colour.
    ReadStopColor(Ids::GradientKnobHead, 0, FKnobFillColor);
    ReadPaintColor(Ids::Knob, TPaint::Stroke, FKnobStrokeColor);
    ReadPaintColor(Ids::Labels, TPaint::Fill, FLabelsFillColor);
    ReadPaintColor(Ids::Labels, TPaint::Stroke, FLabelsStrokeColor);
    ReadPaintColor(Ids::Markers, TPaint::Fill, FMarkersFillColor);
    ReadPaintColor(Ids::Markers, TPaint::Stroke, FMarkersStrokeColor);
    ReadPaintColor(Ids::Numbers, TPaint::Fill, FNumbersFillColor);
    ReadPaintColor(Ids::Numbers, TPaint::Stroke, FNumbersStrokeColor);
    // Only the fill is read for each half, as outline and shadow are shades that SetNeedleColor
    // computes from it.
    ReadPaintColor(Ids::NeedleHigh, TPaint::Fill, FNeedleHighColor);
    ReadPaintColor(Ids::NeedleLow, TPaint::Fill, FNeedleLowColor);
}

void TZVCompass::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    // Runs after the base has set up the rest, so the turn is applied to the finished drawing.
    UpdateNeedle();
}

void TZVCompass::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TZVCompass::DoUpdateDesign()
{
    ShowElements({Ids::FrameOrnamentation, Ids::ReflectionLow, Ids::ReflectionHigh, Ids::BackfaceShadow, Ids::Numbers,
                  Ids::Markers, Ids::NeedleHighShadow, Ids::NeedleHighHighlight, Ids::NeedleLowShadow,
                  Ids::NeedleLowHighlight, Ids::ScrewDriveUp, Ids::ScrewDriveAcross, Ids::KnobFrame},
                 FDesign == TSVGDesign::sdDetailed);
}

void TZVCompass::DoUpdateLight()
{
    // The base's wrapper sends the document's change notice after this.
    constexpr TPaintEdit Unannounced{false, false, TNotify::None};
    const TZVGPColor Shadow = GetShadowColor();
    PaintElement(Ids::BackfaceShadow, TPaint::Fill, Shadow, Unannounced);
    PaintElement(Ids::NeedleShadow, TPaint::Fill, Shadow, Unannounced);
}

void TZVCompass::DoEnableGradients(bool Enable)
{
    // Each call passes the stored colour, so a colour set in one mode is still there after
    // switching to the other.
    DoEnableGradient(Ids::BackfaceCircle, Ids::GradientBackface, Enable, FBackfaceColor, true);
    DoEnableGradient(Ids::ReflectionLow, Ids::GradientReflectionLow, Enable, FLightColor, true);
    DoEnableGradient(Ids::ReflectionHigh, Ids::GradientReflectionHigh, Enable, FLightColor, true);
    DoEnableGradient(Ids::FrameRect, Ids::GradientFrame, Enable, FFrameColor, true);
    ShowElement(Ids::FrameOrnamentation, Enable);
    // These four elements share one flat colour and must match the list in PaintKnobFlat.
    DoEnableGradient(Ids::KnobHead, Ids::GradientKnobHead, Enable, FKnobFillColor, true);
    DoEnableGradient(Ids::ScrewDriveUp, Ids::GradientKnobDriveUp, Enable, FKnobFillColor, true);
    DoEnableGradient(Ids::ScrewDriveAcross, Ids::GradientKnobDriveAcross, Enable, FKnobFillColor, true);
    DoEnableGradient(Ids::KnobFrame, Ids::GradientKnobFrame, Enable, FKnobFillColor, true);
}

void TZVCompass::UpdateDecoration()
{
    // The base draws the decoration only when the dial has no shape of its own for it.
    if (!UpdateDialDecoration())
        TZVSVGCustomInstrument::UpdateDecoration();
}

void TZVCompass::UpdateNeedle()
{
    // Without a loaded drawing there is nothing to turn; SetAngle still keeps the angle for a
    // later update.
    if (FSVG->Items().Count() == 0)
        return;
    // The pivot's bounds lie where the turned element's own matrix applies: neither carries a
    // transform of its own in the drawing.
    const auto Turn = [this](std::string_view Id, std::string_view PivotId, float Angle) {
        const Svg::TSVGGraphicElement* Pivot = FindElement(PivotId);
        // A missing pivot makes the turn go about the origin.
        const Gfx::TPointF Centre = Pivot ? Gfx::ZVCenterPoint(Pivot->GetBounds()) : Gfx::TPointF{0, 0};
        SetElementMatrix(Id, Gfx::CreateRotationZVMatrix(Centre, static_cast<float>(Rtl::DegToRad(Angle))));
    };
    // The needle is drawn at 18 degrees, so only the rest is turned: angle 90 needs 72. The face
    // is drawn at zero and takes the full angle, about the inner circle.
    if (FRotate == TMovable::cmpNeedle)
        Turn(Ids::Needle, Ids::ScrewDriveUp, FAngle - NeedleRestAngle);
    else
        Turn(MovingElementId(FRotate), Ids::InnerCircle, FAngle);
    // The turned part is the moving element: the layers stay.
    Invalidate();
}

void TZVCompass::SetAngle(float Value)
{
    // NaN equals nothing, so it passes this test and is turned into 0 below.
    if (Value == FAngle)
        return;
    // NaN has no direction; like an angle below the range it shows north.
    FAngle = std::isnan(Value) ? 0 : std::clamp(Value, 0.0f, 360.0f);
    UpdateNeedle();
}

void TZVCompass::SetRotate(TCompassMovablePart Value)
{
    // With the needle at 90 and cmpFace chosen, the needle first goes back to upright, then
    // BackfaceDetail becomes the active element and turns to 90. The buffers are marked stale
    // because the old part now belongs to the still layers and the new one no longer does.
    ChangeMovablePart(
        FRotate, Value, [this](TMovable Part) { SetActiveSVGElement(FindElement(MovingElementId(Part))); },
        [this] { FNeedBuffers = true; });
}

void TZVCompass::SetParts(TParts Value)
{
    // An equal set ends here; otherwise UpdateParts applies the new set to the elements.
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
