// The wall clock on its own drawing: hands turned from their rest pose, colours written into
// the gradients' stops as derived shades or painted flat.

#include "instruments/ClockPellixSVG.h"
#include "instruments/ZV.Dravik.Clocks.h"

#include "platform/gdiplus/ZVGPColor.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/RtlMath.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = ClockPellixSVG;
using TPart = TZVClock::TPart;
using Gdip::AlphaOf;
using Gdip::BlueOf;
using Gdip::GreenOf;
using Gdip::MakeColor;
using Gdip::RedOf;

constexpr TZVGPColor OpaqueWhite = 0xFFFFFFFF;
constexpr TZVGPColor DrawingBlack = 0xFF000000;
// Shadows carry no colour of their own; the light's shadow colour reaches them on the hands group.
constexpr TPaintEdit ShadowFill{true, false, TNotify::None};
// An outline as the element's own, without a change notice.
constexpr TPaintEdit OwnStroke{true, true, TNotify::None};
// A flat colour, without a change notice.
constexpr TPaintEdit FlatFill{false, false, TNotify::None};

// Takes a wide signed value so that a sum is limited before it is narrowed: 300 becomes 255 and
// -30 becomes 0, where a bare cast would wrap 300 round to 44.
uint8_t ClampChannel(int32_t Value) { return static_cast<uint8_t>(Rtl::EnsureRange(Value, 0, 255)); }

// Each of red, green and blue moved by Delta within 0..255; alpha kept.
TZVGPColor ShiftColor(TZVGPColor C, int32_t Delta)
{
    return MakeColor(AlphaOf(C), ClampChannel(RedOf(C) + Delta), ClampChannel(GreenOf(C) + Delta),
                     ClampChannel(BlueOf(C) + Delta));
}

// C lit by half the light, channel by channel; C's alpha kept.
TZVGPColor LitColor(TZVGPColor C, TZVGPColor Light)
{
    // The halving is in whole numbers, so a full channel of 255 adds 127. The backface 0xFF266080
    // under white light gives 38 + 127 = 165, 96 + 127 = 223 and 128 + 127 = 255 after the limit,
    // that is 0xFFA5DFFF.
    return MakeColor(AlphaOf(C), ClampChannel(RedOf(C) + RedOf(Light) / 2), ClampChannel(GreenOf(C) + GreenOf(Light) / 2),
                     ClampChannel(BlueOf(C) + BlueOf(Light) / 2));
}

TZVGPColor Scaled(TZVGPColor C, double Factor) { return ColorMath::ScaleColor(C, Factor); }

// The hand needles' darker edge.
constexpr int32_t NeedleShade = -40;

struct THandTurns {
    float Hour;
    float Minute;
    float Second;
};

// How far each hand turns from its rest pose (hour 225, minute 105, second 330 degrees) to the
// time of day; at midnight all three stand at 12 o'clock.
THandTurns HandTurns(Rtl::TDateTime Time)
{
    uint16_t Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
    Rtl::DecodeTime(Time, Hour, Minute, Second, MilliSecond);
    // The hour hand creeps with the minutes and the minute hand with the seconds. Dividing by 60.0
    // keeps the fraction that a whole-number division would drop. Milliseconds are decoded but not
    // used, so the second hand moves in whole seconds.
    const auto Hours = static_cast<float>(Hour % 12 + Minute / 60.0);
    const auto Minutes = static_cast<float>(Minute + Second / 60.0);
    // Each angle is the clock angle less the rest pose; for the second hand, adding 30 is the same
    // turn as taking away 330. At 3:30:15 the hour hand turns 3.5 / 12 * 360 - 225 = -120 degrees,
    // the minute hand 181.5 - 105 = 76.5 and the second hand 90 + 30 = 120.
    return {static_cast<float>(static_cast<double>(Hours) / 12 * 360 - 225),
            static_cast<float>(static_cast<double>(Minutes) / 60 * 360 - 105),
            static_cast<float>(Second / 60.0 * 360 + 30)};
}

} // namespace

// Maps elements of the drawing to the parts that show them. One part may own several elements:
// cpShadows covers the frame's shadow and those of the three hands, so they come and go together.
const TZVSVGCustomInstrument::TPartElement<TZVClock::TParts> TZVClock::PartElements[] = {
    {Ids::Decoration, {TPart::cpDecoration}},
    {Ids::Frame, {TPart::cpFrame}},
    {Ids::FrameShadow, {TPart::cpShadows}},
    {Ids::SecondHandShadow, {TPart::cpShadows}},
    {Ids::MinuteHandShadow, {TPart::cpShadows}},
    {Ids::HourHandShadow, {TPart::cpShadows}},
    {Ids::FrameTwoTone, {TPart::cpFrameDecoration}},
    {Ids::Backface, {TPart::cpBackface}},
    {Ids::Labels, {TPart::cpLabels}},
    {Ids::HourHand, {TPart::cpHourHand}},
    {Ids::MinuteHand, {TPart::cpMinuteHand}},
    {Ids::SecondHand, {TPart::cpSecondHand}},
    {Ids::Glass, {TPart::cpGlass}},
    {Ids::Knob, {TPart::cpKnob}},
};

const std::vector<std::string>& TZVClock::PartIdentifiers()
{
    // The Parts property pairs this list with the set's bit mask, so the names must keep the order
    // of the TPart ordinals. The rows of PartElements are in another order, which does no harm
    // because they name their parts outright.
    static const std::vector<std::string> Identifiers{"cpFrame",      "cpFrameDecoration", "cpBackface", "cpDecoration",
                                                      "cpLabels",     "cpHourHand",        "cpMinuteHand", "cpSecondHand",
                                                      "cpKnob",       "cpShadows",         "cpGlass"};
    return Identifiers;
}

void TZVClock::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration's colours through it.
    FDecorationID = Ids::Decoration;
    TZVSVGCustomInstrument::Create(AOwner);
    FParts = TParts::All();
    // This must follow the inherited constructor, since SetTime goes on to turn the hands in the
    // drawing. It passes through the normal setter, so it can also raise the change event.
    SetTime(Rtl::Now());
}

std::string TZVClock::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TZVClock::LoadSVGResource(const std::string& Name)
{
    TZVSVGControl::LoadSVGResource(Name);
    // The group that holds the hands is made the active element, as the hands are what moves when
    // the time changes. If the drawing has no such group, nothing is made active here.
    if (Svg::TSVGGraphicElement* Hands = FindElement(Ids::ClockHands))
        SetActiveSVGElement(Hands);
}

void TZVClock::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    // SetFrameColor writes the plain colour to stop 0 of this gradient and shades to the other
    // frame stops, so this is the stop that gives the property back.
    ReadStopColor(Ids::Frame10to3Gradient, 0, FFrameColor);
    ReadStopColor(Ids::BackfaceGradient, 0, FBackfaceColor);
    ReadStopColor(Ids::KnobGradient, 0, FKnobFillColor);
    ReadPaintColor(Ids::Knob, TPaint::Stroke, FKnobStrokeColor);
    // One of the two label groups stands for both, because SetLabelsStrokeColor gives them the
    // same outline.
    ReadPaintColor(Ids::Labels10to3, TPaint::Stroke, FLabelsStrokeColor);
    // The dark gradient is read because its stop 0 takes the plain colour in SetLabelsFillColor;
    // stop 0 of the light one takes a shade scaled by 0.815.
    ReadStopColor(Ids::DarkLabelsGradient, 0, FLabelsFillColor);
    ReadStopColor(Ids::SecondHandGradient, 0, FSecondHandFillColor);
    ReadPaintColor(Ids::SecondHandNeedle, TPaint::Stroke, FSecondHandStrokeColor);
    ReadStopColor(Ids::MinuteHandGradient, 0, FMinuteHandFillColor);
    ReadPaintColor(Ids::MinuteHandNeedle, TPaint::Stroke, FMinuteHandStrokeColor);
    ReadStopColor(Ids::HourHandGradient, 0, FHourHandFillColor);
    ReadPaintColor(Ids::HourHandNeedle, TPaint::Stroke, FHourHandStrokeColor);
}

void TZVClock::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    // The hands are set last, after the inherited set-up.
    UpdateTime();
}

void TZVClock::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TZVClock::DoUpdateDesign()
{
    ShowElements({Ids::FrameInnerBevel, Ids::FrameOuterBevel, Ids::Frame4to9, Ids::Frame10to3, Ids::Glass},
                 FDesign == TSVGDesign::sdDetailed);
}

void TZVClock::DoEnableGradients(bool Enable)
{
    // Back on, the needles and bevels paint the gradients that hold the stops.
    DoEnableGradient(Ids::BackfaceCircle, Ids::BackfaceGradient, Enable, FBackfaceColor, true);
    // Both label groups get the same flat colour, so the difference between their light and dark
    // gradients shows only while gradients are on.
    DoEnableGradient(Ids::Labels4to9, Ids::LightLabelsGradient, Enable, FLabelsFillColor, true);
    DoEnableGradient(Ids::Labels10to3, Ids::DarkLabelsGradient, Enable, FLabelsFillColor, true);
    DoEnableGradient(Ids::Knob, Ids::KnobGradient, Enable, FKnobFillColor, true);
    DoEnableGradient(Ids::SecondHandNeedle, Ids::SecondHandGradient, Enable, FSecondHandFillColor, true);
    DoEnableGradient(Ids::MinuteHandNeedle, Ids::MinuteHandGradient, Enable, FMinuteHandFillColor, true);
    DoEnableGradient(Ids::HourHandNeedle, Ids::HourHandGradient, Enable, FHourHandFillColor, true);
    // The shines are simply hidden without gradients; no flat colour takes their place.
    ShowElements({Ids::TopRightShine, Ids::BottomShine}, Enable);
    DoEnableGradient(Ids::Frame10to3, Ids::Frame10to3Gradient, Enable, FFrameColor, true);
    DoEnableGradient(Ids::Frame4to9, Ids::Frame4to9Gradient, Enable, FFrameColor, true);
    // The bevels share one gradient but not one flat colour: without gradients the outer one takes
    // the light colour and the inner one the shadow colour, which keeps them apart.
    DoEnableGradient(Ids::FrameOuterBevel, Ids::BevelGradient, Enable, FLightColor, true);
    DoEnableGradient(Ids::FrameInnerBevel, Ids::BevelGradient, Enable, GetShadowColor(), true);
}

void TZVClock::DoUpdateLight()
{
    // The light also decides the shadow, so the hands' shadows and the frame's shadow are
    // recoloured here from one value.
    const TZVGPColor Shadow = GetShadowColor();
    PaintElement(Ids::ClockHands, TPaint::Fill, Shadow, ShadowFill);
    SetGradientStopColors(Ids::FrameShadowGradient, Shadow);
    SetStopColor(Ids::GlassTopRightGradient, 0, FLightColor);
    SetStopColor(Ids::GlassTopRightGradient, 1, FLightColor);
    // The lower glass mixes two properties, the backface colour and the light. SetBackfaceColor
    // writes the same pair of stops, so a change to the formula has to be made in both places.
    SetStopColor(Ids::GlassBottomGradient, 0, LitColor(FBackfaceColor, FLightColor));
    SetStopColor(Ids::GlassBottomGradient, 1, FBackfaceColor);
}

void TZVClock::UpdateTime()
{
    // The three turns are made inside one document bracket, and the repaint is asked for once
    // after it, rather than hand by hand.
    InDocumentBracket([this] {
        const THandTurns Turns = HandTurns(FTime);
        // The hands turn about the centre of the knob, measured with an identity matrix and so
        // without an outer transform. Without a knob the pivot stays at the drawing's origin.
        Gfx::TPointF Pivot{0, 0};
        if (const Svg::TSVGGraphicElement* Knob = FindElement(Ids::Knob))
            Pivot = Gfx::ZVCenterPoint(Knob->GetTransformedBounds(Gfx::ZVIdentityMatrix()));
        auto Turn = [&](std::string_view Hand, float Angle) {
            EditElement(Hand, [&](Svg::TSVGGraphicElement& Element) {
                // The matrix is replaced, not multiplied onto the last one, which is why HandTurns
                // gives the whole turn from the rest pose and not the step since the last update.
                Element.SetMatrix(Gfx::CreateRotationZVMatrix(Pivot, static_cast<float>(Rtl::DegToRad(Angle))));
            });
        };
        Turn(Ids::HourHand, Turns.Hour);
        Turn(Ids::MinuteHand, Turns.Minute);
        Turn(Ids::SecondHand, Turns.Second);
    });
    Invalidate();
}

void TZVClock::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TZVClock::SetTime(Rtl::TDateTime Value)
{
    // An unchanged time ends here, with no turning, repaint or event. Otherwise the hands are
    // moved first, so that a handler of the change event finds them in place.
    if (!StoreChangedTime(FTime, Value))
        return;
    UpdateTime();
    DoOnChange();
}

// Shared by the fill setters: Field is the member to store into, Stops the shades for gradient
// mode and Flat the elements to paint in flat mode. Callers work out the shades before the call,
// so they must build them from Value, as Field still holds the old colour then.
void TZVClock::SetFillColor(TZVGPColor& Field, TZVGPColor Value, std::initializer_list<TStopPair> Stops,
                            std::initializer_list<std::string_view> Flat)
{
    if (!StoreChanged(Field, Value))
        return;
    if (FEnableGradients) {
        for (const TStopPair& Pair : Stops) {
            SetStopColor(Pair.Gradient, 0, Pair.First);
            SetStopColor(Pair.Gradient, 1, Pair.Second);
        }
        // The document is told once, after every stop has been written.
        FSVG->Changed();
    } else {
        for (std::string_view Id : Flat)
            PaintElement(Id, TPaint::Fill, Value, FlatFill);
    }
    // Needed on both routes, since FlatFill paints without a change notice.
    MarkStaleAndRepaint();
}

void TZVClock::SetFrameColor(TZVGPColor Value)
{
    // The first frame gradient runs from the plain colour to 0.88 of it, while the second starts
    // at 0.6 and falls to 0.27, so it is darker throughout. The bevel ends in white whatever the
    // frame colour is.
    SetFillColor(FFrameColor, Value,
                 {{Ids::Frame10to3Gradient, Value, Scaled(Value, 0.88)},
                  {Ids::Frame4to9Gradient, Scaled(Value, 0.6), Scaled(Value, 0.27)},
                  {Ids::BevelGradient, Scaled(Value, 0.337), OpaqueWhite}},
                 {Ids::FrameTop});
}

void TZVClock::SetBackfaceColor(TZVGPColor Value)
{
    // The lower glass is tinted by the backface, so its stops are rewritten too; otherwise the
    // glass would keep the old tint until the light is next updated.
    SetFillColor(FBackfaceColor, Value,
                 {{Ids::BackfaceGradient, Scaled(Value, 0.5), Value},
                  {Ids::GlassBottomGradient, LitColor(Value, FLightColor), Value}},
                 {Ids::BackfaceCircle});
}

void TZVClock::SetSecondHandFillColor(TZVGPColor Value)
{
    SetFillColor(FSecondHandFillColor, Value, {{Ids::SecondHandGradient, Scaled(Value, 1.5), Value}},
                 {Ids::SecondHandNeedle});
}

void TZVClock::SetLabelsFillColor(TZVGPColor Value)
{
    // The two gradients continue each other: the light one rises from 0.815 to the plain colour,
    // and the dark one falls from the plain colour to 0.38.
    SetFillColor(FLabelsFillColor, Value,
                 {{Ids::LightLabelsGradient, Scaled(Value, 0.815), Value},
                  {Ids::DarkLabelsGradient, Value, Scaled(Value, 0.38)}},
                 {Ids::Labels4to9, Ids::Labels10to3});
}

void TZVClock::SetMinuteHandFillColor(TZVGPColor Value)
{
    // The second stop is 40 lower in each channel: 0xFFF5F5F5 gives 245 - 40 = 205, or 0xFFCDCDCD.
    // Black stays black, because the channels stop at 0.
    SetFillColor(FMinuteHandFillColor, Value, {{Ids::MinuteHandGradient, Value, ShiftColor(Value, NeedleShade)}},
                 {Ids::MinuteHandNeedle});
}

void TZVClock::SetHourHandFillColor(TZVGPColor Value)
{
    SetFillColor(FHourHandFillColor, Value, {{Ids::HourHandGradient, Value, ShiftColor(Value, NeedleShade)}},
                 {Ids::HourHandNeedle});
}

void TZVClock::SetKnobFillColor(TZVGPColor Value)
{
    SetFillColor(FKnobFillColor, Value, {{Ids::KnobGradient, Value, Scaled(Value, 0.5)}}, {Ids::Knob});
}

void TZVClock::SetStrokeColor(TZVGPColor& Field, TZVGPColor Value, std::initializer_list<std::string_view> Elements)
{
    if (!StoreChanged(Field, Value))
        return;
    // Outlines do not depend on the gradient mode, so FEnableGradients is not asked. Every listed
    // element is painted first, and a single repaint follows.
    for (std::string_view Id : Elements)
        PaintElement(Id, TPaint::Stroke, Value, OwnStroke);
    MarkStaleAndRepaint();
}

// A needle's outline: without the needle, nothing is repainted.
void TZVClock::SetSecondHandStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FSecondHandStrokeColor, Value, Ids::SecondHandNeedle, TPaint::Stroke, OwnStroke);
}

void TZVClock::SetMinuteHandStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FMinuteHandStrokeColor, Value, Ids::MinuteHandNeedle, TPaint::Stroke, OwnStroke);
}

void TZVClock::SetHourHandStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FHourHandStrokeColor, Value, Ids::HourHandNeedle, TPaint::Stroke, OwnStroke);
}

void TZVClock::SetLabelsStrokeColor(TZVGPColor Value)
{
    SetStrokeColor(FLabelsStrokeColor, Value, {Ids::Labels4to9, Ids::Labels10to3});
}

void TZVClock::SetKnobStrokeColor(TZVGPColor Value) { SetStrokeColor(FKnobStrokeColor, Value, {Ids::Knob}); }

const Rtl::TPropertyTable* TZVClock::PublishedProperties() const
{
    using P = Rtl::TPublished<TZVClock>;
    // The table is built once and shared by all clocks. Parts travels as a bit mask, and its
    // default of every part matches what Create sets. Time is different: Create stores the present
    // moment, so a new clock does not start from the default of 0.0.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(DrawingBlack),
        DecorationStrokeColorProperty(DrawingBlack),
        EnableGradientsProperty(),
        LightColorProperty(),
        StretchProperty(),
        P::Set(
             "Parts", PartIdentifiers(), [](const TZVClock& C) { return C.Parts().Mask(); },
             [](TZVClock& C, uint64_t Mask) { C.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        P::Double("Time", &TZVClock::Time, &TZVClock::SetTime).Default(0.0),
        QualityProperty(),
        P::Color("FrameColor", &TZVClock::FrameColor, &TZVClock::SetFrameColor).Default(0xFFF7F7F7u),
        P::Color("BackfaceColor", &TZVClock::BackfaceColor, &TZVClock::SetBackfaceColor).Default(0xFF266080u),
        P::Color("SecondHandFillColor", &TZVClock::SecondHandFillColor, &TZVClock::SetSecondHandFillColor)
            .Default(0xFF3CA1F6u),
        P::Color("SecondHandStrokeColor", &TZVClock::SecondHandStrokeColor, &TZVClock::SetSecondHandStrokeColor)
            .Default(DrawingBlack),
        P::Color("LabelsFillColor", &TZVClock::LabelsFillColor, &TZVClock::SetLabelsFillColor).Default(DrawingBlack),
        P::Color("LabelsStrokeColor", &TZVClock::LabelsStrokeColor, &TZVClock::SetLabelsStrokeColor)
            .Default(DrawingBlack),
        P::Color("MinuteHandFillColor", &TZVClock::MinuteHandFillColor, &TZVClock::SetMinuteHandFillColor)
            .Default(0xFFF5F5F5u),
        P::Color("MinuteHandStrokeColor", &TZVClock::MinuteHandStrokeColor, &TZVClock::SetMinuteHandStrokeColor)
            .Default(DrawingBlack),
        P::Color("HourHandFillColor", &TZVClock::HourHandFillColor, &TZVClock::SetHourHandFillColor)
            .Default(0xFFF5F5F5u),
        P::Color("HourHandStrokeColor", &TZVClock::HourHandStrokeColor, &TZVClock::SetHourHandStrokeColor)
            .Default(DrawingBlack),
        P::Color("KnobFillColor", &TZVClock::KnobFillColor, &TZVClock::SetKnobFillColor).Default(0xFFF7F7F7u),
        P::Color("KnobStrokeColor", &TZVClock::KnobStrokeColor, &TZVClock::SetKnobStrokeColor).Default(0xFF9C9C9Cu),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
