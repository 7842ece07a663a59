// The traffic light: its drawing's lamps, parts, gradients, colours, per-lamp decorations and
// the click that switches the lamps.

#include "instruments/TrafficLightSVG.h"
#include "instruments/ZV.Dravik.Lights.h"

#include "platform/rtl/Exceptions.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = TrafficLightSVG;
using TLight = TZVTrafficLight::TLight;
using TLights = TZVTrafficLight::TLights;
using TPart = TZVTrafficLight::TPart;
using TParts = TZVTrafficLight::TParts;

// Shows three lamps from one vector drawing, any combination of them lit, and switches them by
// mouse. The Lamps table ties each lamp to its drawing ids and drives painting, hit testing and
// decorations, while FLights holds which lamps are lit. Loading reads the colours from the drawing
// into fields, and initialisation then paints the lamps from FLights. Later changes go through
// setters that store first and redraw only on a real change. A click is resolved to a lamp, turned
// into a new set and passed to SetLights, the same entry that code uses.
constexpr TZVGPColor Black = 0xFF000000;
// The dome and the hoods are read from stop 1 and re-tinted about it; the frame is read from
// stop 2 but re-tinted about stop 3, a step darker, so it comes back one step lighter.
constexpr int32_t DomeStop = 1;
constexpr int32_t FrameReadStop = 2;
constexpr int32_t FrameAnchorStop = 3;
constexpr int32_t HousingStop = 1;

// Turns a lamp into an array index and guards every lookup in Lamps and FDecorations. The range
// test is done on the signed value, because a negative one would become a huge index once cast to
// size_t. For example, ltGreen gives 2, while a value of 3 or -1 raises.
size_t LightIndex(TLight Light)
{
    const auto Index = static_cast<int32_t>(Light);
    if (Index < 0 || Index > static_cast<int32_t>(TLight::ltGreen))
        throw Rtl::EArgumentOutOfRange("Light " + std::to_string(Index) + " is not one of the lamps");
    return static_cast<size_t>(Index);
}

} // namespace

// The ids of one lamp, as literals.
struct TZVTrafficLight::TLamp {
    // Repeats the lamp that the row's position already implies, so that loops over Lamps need no
    // index to tell which lamp they are at.
    TLight Light;
    std::string_view Lamp, Overlay, Assembly, Decoration, DecorationUse;
};

// The rows must keep the order of TLight, since UpdateDecoration picks a row by LightIndex: row 1
// has to be yellow.
const TZVTrafficLight::TLamp TZVTrafficLight::Lamps[] = {
    {TLight::ltRed, Ids::RedLight, Ids::RedLightShine, Ids::AssemblyRed, Ids::DecorationRed, Ids::useDecorationRed},
    {TLight::ltYellow, Ids::YellowLight, Ids::YellowLightShine, Ids::AssemblyYellow, Ids::DecorationYellow,
     Ids::useDecorationYellow},
    {TLight::ltGreen, Ids::GreenLight, Ids::GreenLightShine, Ids::AssemblyGreen, Ids::DecorationGreen,
     Ids::useDecorationGreen},
};

// Lamp by lamp, then the frame and the dome.
const TZVSVGCustomInstrument::TPartElement<TParts> TZVTrafficLight::PartElements[] = {
    {Ids::DecorationRed, {TPart::tlRedDecoration}},
    {Ids::useRedFrontHousing, {TPart::tlRedLightHousing}},
    {Ids::useRedLeftHousing, {TPart::tlRedLightLeftHood}},
    {Ids::RedLeftShadow, {TPart::tlRedLightLeftHood}},
    {Ids::useRedRightHousing, {TPart::tlRedLightRightHood}},
    {Ids::AssemblyRed, {TPart::tlRedLight}},
    {Ids::DecorationYellow, {TPart::tlYellowDecoration}},
    {Ids::useYellowFrontHousing, {TPart::tlYellowLightHousing}},
    {Ids::useYellowLeftHousing, {TPart::tlYellowLightLeftHood}},
    {Ids::YellowLeftShadow, {TPart::tlYellowLightLeftHood}},
    {Ids::useYellowRightHousing, {TPart::tlYellowLightRightHood}},
    {Ids::AssemblyYellow, {TPart::tlYellowLight}},
    {Ids::DecorationGreen, {TPart::tlGreenDecoration}},
    {Ids::useGreenFrontHousing, {TPart::tlGreenLightHousing}},
    {Ids::useGreenLeftHousing, {TPart::tlGreenLightLeftHood}},
    {Ids::GreenLeftShadow, {TPart::tlGreenLightLeftHood}},
    {Ids::useGreenRightHousing, {TPart::tlGreenLightRightHood}},
    {Ids::AssemblyGreen, {TPart::tlGreenLight}},
    {Ids::Frame, {TPart::tlFrame}},
    {Ids::TopDome, {TPart::tlTopDome}},
};

const std::vector<std::string>& TZVTrafficLight::LightIdentifiers()
{
    // Listed in the order of TLight, so that ordinal 1 reads as ltYellow.
    static const std::vector<std::string> Identifiers{"ltRed", "ltYellow", "ltGreen"};
    return Identifiers;
}

const std::vector<std::string>& TZVTrafficLight::PartIdentifiers()
{
    // These seventeen names follow TPart, not the order of PartElements above. A part added to the
    // enumeration needs its name at the same position here.
    static const std::vector<std::string> Identifiers{
        "tlTopDome",          "tlFrame",               "tlRedLight",         "tlRedLightHousing",
        "tlRedLightLeftHood", "tlRedLightRightHood",   "tlRedDecoration",    "tlYellowLight",
        "tlYellowLightHousing", "tlYellowLightLeftHood", "tlYellowLightRightHood", "tlYellowDecoration",
        "tlGreenLight",       "tlGreenLightHousing",   "tlGreenLightLeftHood", "tlGreenLightRightHood",
        "tlGreenDecoration"};
    return Identifiers;
}

void TZVTrafficLight::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration colours through this id.
    FDecorationID = Ids::Decorations;
    TZVSVGCustomInstrument::Create(AOwner);
    // The fields, not the setters: nothing reaches the drawing before the first initialisation.
    FParts = TParts::All();
    // FMultiSelect and FDecorations are not set here; their initialisers in the class leave
    // multiple selection off and the decorations zeroed.
    FLights = {TLight::ltRed};
    FOffColor = Black;
    FEnableActions = true;
}

std::string TZVTrafficLight::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TZVTrafficLight::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    // Without this id in the drawing, the moving element stays as the inherited load left it.
    if (Svg::TSVGGraphicElement* Moving = FindElement(Ids::Lights))
        SetActiveSVGElement(Moving);
}

void TZVTrafficLight::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    SaveGradientColor(Ids::radialGradientDome);
    ReadStopColor(Ids::radialGradientDome, DomeStop, FDomeColor);
    SaveGradientColor(Ids::linearGradientFrame);
    ReadStopColor(Ids::linearGradientFrame, FrameReadStop, FFrameColor);
    // The hood colour comes from the housing gradient, the same one that SetHoodColor re-tints, so
    // reading and writing stay on one gradient.
    SaveGradientColor(Ids::linearGradientHousing);
    ReadStopColor(Ids::linearGradientHousing, HousingStop, FHoodColor);
    // Only the front housing is read, although SetHousingColor paints the side housings as well;
    // one field stands for all three.
    ReadPaintColor(Ids::FrontHousing, TPaint::Fill, FHousingColor);
    ReadPaintColor(Ids::RedLight, TPaint::Fill, FRedLightColor);
    ReadPaintColor(Ids::YellowLight, TPaint::Fill, FYellowLightColor);
    ReadPaintColor(Ids::GreenLight, TPaint::Fill, FGreenLightColor);
}

void TZVTrafficLight::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    // Create only filled the fields, so this is the step that first carries FLights into the
    // drawing. Without it the lamps would keep the fills they were drawn with, whichever of them
    // are lit.
    UpdateState();
}

void TZVTrafficLight::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    // Twenty rows serve seventeen parts, because each left hood owns two elements, the hood itself
    // and its shadow. Taking tlRedLightLeftHood out of the set therefore concerns both
    // useRedLeftHousing and RedLeftShadow.
    ApplyParts(PartElements, FParts);
}

void TZVTrafficLight::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::Frame, Ids::linearGradientFrame, Enable, FFrameColor, true);
    // Each hood has a gradient of its own, but both share FHoodColor as their colour.
    DoEnableGradient(Ids::LeftHood, Ids::GradientLeftHousing, Enable, FHoodColor, true);
    DoEnableGradient(Ids::RightHood, Ids::GradientRightHousing, Enable, FHoodColor, true);
    DoEnableGradient(Ids::TopDome, Ids::radialGradientDome, Enable, FDomeColor, true);
    // The three overlays are shown or hidden together, and only the detailed design with gradients
    // on shows them; whether each one shines or is dim is left to UpdateState.
    ShowElements({Ids::RedLightShine, Ids::YellowLightShine, Ids::GreenLightShine},
                 Enable && FDesign == TSVGDesign::sdDetailed);
}

TZVGPColor TZVTrafficLight::LitColor(TLight Light) const
{
    switch (Light) {
    case TLight::ltRed:
        return FRedLightColor;
    case TLight::ltYellow:
        return FYellowLightColor;
    case TLight::ltGreen:
        return FGreenLightColor;
    }
    // Reached only for a value outside the three lamps. UpdateState passes values from Lamps, so
    // it does not get here.
    return FOffColor;
}

void TZVTrafficLight::UpdateState()
{
    // Every lamp is repainted from FLights, not just the one that changed, so the result does not
    // depend on the state before. With only red lit, red gets its own colour and the shine, while
    // yellow and green get FOffColor and the dim overlay.
    for (const TLamp& Lamp : Lamps) {
        const bool Lit = FLights.Contains(Lamp.Light);
        PaintElement(Lamp.Lamp, TPaint::Fill, Lit ? LitColor(Lamp.Light) : FOffColor);
        SetPaintReference(Lamp.Overlay, TPaint::Fill, Lit ? Ids::GradientShine : Ids::GradientDim);
    }
    // Only the moving element changed: the layers stay.
    Invalidate();
}

void TZVTrafficLight::UpdateDecoration() { UpdateDecoration(TLight::ltRed); }

void TZVTrafficLight::UpdateDecoration(TLight Light)
{
    Svg::TSVGPath* Path = FindElement<Svg::TSVGPath>(Lamps[LightIndex(Light)].Decoration);
    // A drawing without this path leaves nothing to update; the chosen shape is still kept in
    // FDecorations.
    if (!Path)
        return;
    // A null shape means there is no outline to draw, so the path is emptied; otherwise the
    // previous decoration would remain visible.
    if (const char* Shape = DecorationShape(FDecorations[LightIndex(Light)]))
        Path->Data().SetPathString(Shape);
    else
        Path->Data().Clear();
    MarkStaleAndRepaint();
}

TDecoration TZVTrafficLight::GetDecoration(TLight Light) const { return FDecorations[LightIndex(Light)]; }

void TZVTrafficLight::SetDecoration(TLight Light, TDecoration Value)
{
    // The lamp is checked before the shape, so a bad lamp raises even when the shape is bad too.
    // Entry is a reference into FDecorations, which lets the assignment below store directly.
    TDecoration& Entry = FDecorations[LightIndex(Light)];
    if (Value == Entry)
        return;
    // Checked before storing, so a rejected shape leaves the old decoration in place and the
    // drawing untouched.
    CheckDecoration(Value);
    Entry = Value;
    UpdateDecoration(Light);
}

void TZVTrafficLight::SetLights(TLights Value)
{
    if (!StoreChanged(FLights, Value))
        return;
    // Painted before the notification, so that a change handler finds the drawing already in step
    // with FLights.
    UpdateState();
    DoOnChange();
}

void TZVTrafficLight::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TZVTrafficLight::SetOffColor(TZVGPColor Value)
{
    // A new unlit colour runs through UpdateState, which applies it to whichever lamps are out at
    // the moment. The three lit colours below work the same way, and a colour set for a lamp that
    // is out is stored and appears once it is lit.
    if (StoreChanged(FOffColor, Value))
        UpdateState();
}

void TZVTrafficLight::SetRedLightColor(TZVGPColor Value)
{
    if (StoreChanged(FRedLightColor, Value))
        UpdateState();
}

void TZVTrafficLight::SetYellowLightColor(TZVGPColor Value)
{
    if (StoreChanged(FYellowLightColor, Value))
        UpdateState();
}

void TZVTrafficLight::SetGreenLightColor(TZVGPColor Value)
{
    if (StoreChanged(FGreenLightColor, Value))
        UpdateState();
}

void TZVTrafficLight::SetDomeColor(TZVGPColor Value)
{
    // Value is captured by reference, so the lambda has to run before this setter returns; the
    // other gradient setters here rely on the same.
    SetGradientColorProperty(
        FDomeColor, Value, [&] { RetintGradient(Ids::radialGradientDome, Value, DomeStop); }, {Ids::TopDome});
}

void TZVTrafficLight::SetFrameColor(TZVGPColor Value)
{
    SetGradientColorProperty(
        FFrameColor, Value, [&] { RetintGradient(Ids::linearGradientFrame, Value, FrameAnchorStop); }, {Ids::Frame});
}

void TZVTrafficLight::SetHoodColor(TZVGPColor Value)
{
    // Both hood gradients take their stops from the housing gradient.
    SetGradientColorProperty(
        FHoodColor, Value, [&] { RetintGradient(Ids::linearGradientHousing, Value, HousingStop); },
        {Ids::RightHood, Ids::LeftHood});
}

void TZVTrafficLight::SetHousingColor(TZVGPColor Value)
{
    if (!StoreChanged(FHousingColor, Value))
        return;
    // All three housing shapes are painted, which keeps the front and the sides in the one colour
    // that FHousingColor records.
    for (std::string_view Id : {Ids::FrontHousing, Ids::RightHousing, Ids::LeftHousing})
        PaintElement(Id, TPaint::Fill, Value);
    MarkStaleAndRepaint();
}

std::optional<TLight> TZVTrafficLight::LampAt(TMouseCoordinate X, TMouseCoordinate Y)
{
    const Svg::TSVGGraphicElement* Hit = ElementAtControlPoint(X, Y);
    // The loop below reads the id of the hit element, so a point with nothing under it must leave
    // here.
    if (!Hit)
        return std::nullopt;
    // A decoration is recognised by the exact id of its use element, a lamp by lying anywhere
    // inside its assembly. Clicking the red decoration and clicking the red glass both give ltRed,
    // while the frame or the dome gives no lamp.
    for (const TLamp& Lamp : Lamps)
        if (Hit->Id() == Lamp.DecorationUse || ElementLiesIn(Hit, Lamp.Assembly))
            return Lamp.Light;
    return std::nullopt;
}

void TZVTrafficLight::MouseUp(TMouseButton Button, TShiftState Shift, TMouseCoordinate X, TMouseCoordinate Y)
{
    TZVSVGCustomInstrument::MouseUp(Button, Shift, X, Y);
    if (!FEnableActions)
        return;
    // Looked up after the inherited call, and FLights is read later still, so changes made by an
    // OnMouseUp handler count for this click.
    const std::optional<TLight> Lamp = LampAt(X, Y);
    if (!Lamp)
        return;
    const bool Lit = FLights.Contains(*Lamp);
    // The plain click. With red and green lit, clicking green puts both out, while clicking yellow
    // leaves yellow alone.
    TLights Next = Lit ? TLights{} : TLights{*Lamp};
    if (FMultiSelect && (Shift.Contains(Framework::ssShift) || Shift.Contains(Framework::ssCtrl))) {
        // Starts again from the current set so that the other lamps survive. With red and green
        // lit, Shift and a click on green leave red, and on yellow light all three.
        Next = FLights;
        if (Lit)
            Next.Exclude(*Lamp);
        else
            Next.Include(*Lamp);
    }
    // Next always differs from FLights in the clicked lamp, so a click that gets this far does
    // repaint and notify.
    SetLights(Next);
}

const Rtl::TPropertyTable* TZVTrafficLight::PublishedProperties() const
{
    using T = TZVTrafficLight;
    using P = Rtl::TPublished<T>;
    // One table is built on the first call and serves every instance, so nothing in it may depend
    // on a particular light. The defaults of Lights, Parts, OffColor and EnableActions mirror
    // Create and have to change along with it. Both sets travel as bit masks, and their setters
    // rebuild the set before taking the normal path through SetLights and SetParts.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        P::Enumeration("RedDecoration", DecorationIdentifiers(), &T::RedDecoration, &T::SetRedDecoration)
            .Default(TDecoration::dcNone),
        P::Enumeration("YellowDecoration", DecorationIdentifiers(), &T::YellowDecoration, &T::SetYellowDecoration)
            .Default(TDecoration::dcNone),
        P::Enumeration("GreenDecoration", DecorationIdentifiers(), &T::GreenDecoration, &T::SetGreenDecoration)
            .Default(TDecoration::dcNone),
        DecorationFillColorProperty(0xFFFFFFFF),
        DecorationStrokeColorProperty(Black),
        P::Boolean("EnableActions", &T::EnableActions, &T::SetEnableActions).Default(true),
        EnableGradientsProperty(),
        P::Boolean("MultiSelect", &T::MultiSelect, &T::SetMultiSelect).Default(false),
        StretchProperty(),
        LightColorProperty(),
        P::Set(
             "Lights", LightIdentifiers(), [](const T& L) { return L.Lights().Mask(); },
             [](T& L, uint64_t Mask) { L.SetLights(TLights::FromMask(Mask)); })
            .Default(TLights{TLight::ltRed}.Mask()),
        P::Set(
             "Parts", PartIdentifiers(), [](const T& L) { return L.Parts().Mask(); },
             [](T& L, uint64_t Mask) { L.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        P::Color("OffColor", &T::OffColor, &T::SetOffColor).Default(Black),
        P::Color("DomeColor", &T::DomeColor, &T::SetDomeColor).Default(0xFF393939u),
        P::Color("FrameColor", &T::FrameColor, &T::SetFrameColor).Default(0xFF2A2A2Au),
        P::Color("HoodColor", &T::HoodColor, &T::SetHoodColor).Default(0xFF242424u),
        P::Color("HousingColor", &T::HousingColor, &T::SetHousingColor).Default(0xFF242424u),
        P::Color("RedLightColor", &T::RedLightColor, &T::SetRedLightColor).Default(0xFFFF0000u),
        P::Color("YellowLightColor", &T::YellowLightColor, &T::SetYellowLightColor).Default(0xFFD5D600u),
        P::Color("GreenLightColor", &T::GreenLightColor, &T::SetGreenLightColor).Default(0xFF00E400u),
        QualityProperty(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
