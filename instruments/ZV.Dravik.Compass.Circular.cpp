// The circular compass: presets on the circular gauge, the part that turns, and its published
// properties.

#include "framework/CircularGaugeSVG.h"
#include "framework/ZV.Dravik.Instruments.CircularMath.h"
#include "instruments/ZV.Dravik.Compass.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;
using TMovable = TCompassMovablePart;
using THand = TZVCustomCircularGauge::THand;

constexpr float FullTurn = 360;
constexpr int32_t Directions = 4;
constexpr int32_t BetweenDirections = 3;
constexpr TZVGPColor HandRed = 0xFFFF0000;
// The hands rest pointing to 9 o'clock, the faces upright: a face turns a quarter less.
constexpr float FaceRest = -90;

// The element that turns for each part, in the order of the enumeration.
constexpr std::string_view MovingElementIds[] = {Ids::Hands, Ids::MarkersAndLabels, Ids::Dial};

std::string_view MovingElementId(TMovable Part) { return MovingElementIds[static_cast<int32_t>(Part)]; }

} // namespace

void TZVCircularCompass::Create(Rtl::TComponent* AOwner)
{
    TZVCustomCircularGauge::Create(AOwner);
    // Until the last preset the hand turns: the range preset leaves it upright.
    BeginUpdate();
    try {
        FLabels->SetText("N\r\nE\r\nS\r\nW");
        SetHands({THand::ghBig});
        FDefaultHands = {THand::ghBig};
        SetMax(FullTurn);
        SetDecoration(TDecoration::dcStar);
        SetMajorMarkers(Directions);
        SetMinorMarkers(BetweenDirections);
        SetBigHandColor(HandRed);
        // The field, not the setter: loading already made the dial the moving element.
        FRotate = TMovable::cmpFaceNRose;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TZVCircularCompass::LoadSVGResource(const std::string& Name)
{
    TZVCustomCircularGauge::LoadSVGResource(Name);
    if (Svg::TSVGGraphicElement* Hands = FindElement(Ids::Hands))
        TurnAsNeedle(FRotate, [&] {
            SetActiveSVGElement(Hands);
            UpdateHands();
        });
    if (Svg::TSVGGraphicElement* Dial = FindElement(Ids::Dial))
        SetActiveSVGElement(Dial);
}

void TZVCircularCompass::InitializeNumberLabels() { InitializeLabels(); }

void TZVCircularCompass::UpdateHands()
{
    TurnHands([this] {
        // An empty range shows the start angle instead of dividing by zero.
        const float Angle = CircularMath::ValueAngle(FValue, FMin, FMax, FStartAngle, FStopAngle);
        if (FRotate == TMovable::cmpNeedle)
            DoUpdateElement(FBigHandId, Angle);
        else
            DoUpdateElement(MovingElementId(FRotate), Angle + FaceRest);
    });
}

void TZVCircularCompass::SetRotate(TCompassMovablePart Value)
{
    ChangeMovablePart(
        FRotate, Value, [this](TMovable Part) { SetActiveSVGElement(FindElement(MovingElementId(Part))); },
        [this] { FNeedBuffers = true; });
}

const Rtl::TPropertyTable* TZVCircularCompass::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BigHandColorProperty().Default(HandRed),
        RotateProperty(),
        BufferedProperty(),
        DecorationProperty().Default(TDecoration::dcStar),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(0xFF87CEEB),
        DecorationStrokeColorProperty(0xFF000000),
        EnableGradientsProperty(),
        LightColorProperty(),
        FormatStrProperty(),
        StretchProperty(),
        // The directions differ from the gauge's default labels, so they are always written.
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        AngleProperty(),
        HandsProperty(),
        QualityProperty(),
        PartsProperty(),
        FontProperty(),
        BoltColorProperty(),
        KnobColorProperty(),
        FrameColorProperty(),
        BackfaceColorProperty(),
        MajorMarkersColorProperty(),
        MinorMarkersColorProperty(),
        LabelsFillColorProperty(),
        LabelsStrokeColorProperty(),
        MajorMarkerProperty(),
        MajorMarkerPathProperty(),
        MinorMarkerProperty(),
        MinorMarkerPathProperty(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
