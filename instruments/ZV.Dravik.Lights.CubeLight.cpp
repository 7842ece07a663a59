// The cube light: its drawing's lamp, parts, frame gradient, colours and the click that
// flips it.

#include "instruments/CubeLightSVG.h"
#include "instruments/ZV.Dravik.Lights.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CubeLightSVG;
using TPart = TZVCubeLight::TPart;
using TParts = TZVCubeLight::TParts;

// Shows one on/off lamp from a vector drawing and lets a click flip it. Create presets the state,
// then the load steps choose the moving element and read the frame, housing and lit colours out of
// the drawing into fields. From then on the colour and state setters store a value first and touch
// the drawing only if it changed. FChecked, FOnColor and FOffColor meet in UpdateState, which
// alone decides how the lamp looks. A click ends in SetChecked, so it takes the same path as an
// assignment from code, change notification included.
constexpr TZVGPColor Black = 0xFF000000;
constexpr int32_t Side = 100;
// The frame is read from stop 2 but re-tinted about stop 3, a step darker, so it comes back
// one step lighter.
constexpr int32_t FrameReadStop = 2;
constexpr int32_t FrameAnchorStop = 3;

} // namespace

// Ties each drawing id to the part that governs it; DoUpdateParts hands the table to ApplyParts
// together with FParts. The header declares the array with four entries, so a new row needs that
// count changed too.
const TZVSVGCustomInstrument::TPartElement<TParts> TZVCubeLight::PartElements[] = {
    {Ids::DecorationRed, {TPart::clDecoration}},
    {Ids::useRedFrontHousing, {TPart::clLightHousing}},
    {Ids::AssemblyRed, {TPart::clLight}},
    {Ids::Frame, {TPart::clFrame}},
};

const std::vector<std::string>& TZVCubeLight::PartIdentifiers()
{
    // The order must follow TPart, because a name is found by its ordinal: clLightHousing is
    // ordinal 2 and so stands third.
    static const std::vector<std::string> Identifiers{"clFrame", "clLight", "clLightHousing", "clDecoration"};
    return Identifiers;
}

void TZVCubeLight::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration colours through this id.
    FDecorationID = Ids::DecorationRed;
    TZVSVGCustomInstrument::Create(AOwner);
    // The fields, not the setters: the drawing's own look stands for the lit lamp.
    FOffColor = Black;
    FChecked = true;
    FEnableActions = true;
    FParts = TParts::All();
    SetWidth(Side);
    SetHeight(Side);
}

std::string TZVCubeLight::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TZVCubeLight::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    // The moving element is switched only when the drawing has this id; otherwise the inherited
    // choice stays.
    if (Svg::TSVGGraphicElement* Moving = FindElement(Ids::Lights))
        SetActiveSVGElement(Moving);
}

void TZVCubeLight::LoadSVGProperties()
{
    // Replaces the zeros the colour fields start with. FOffColor is not read here, so the black
    // from Create stays in force.
    TZVSVGCustomInstrument::LoadSVGProperties();
    SaveGradientColor(Ids::linearGradientFrame);
    ReadStopColor(Ids::linearGradientFrame, FrameReadStop, FFrameColor);
    ReadPaintColor(Ids::FrontHousing, TPaint::Fill, FHousingColor);
    ReadPaintColor(Ids::RedLight, TPaint::Fill, FOnColor);
}

void TZVCubeLight::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TZVCubeLight::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::Frame, Ids::linearGradientFrame, Enable, FFrameColor, true);
    // The shine needs both conditions: with gradients on but a design other than sdDetailed it
    // stays hidden.
    ShowElement(Ids::RedLightShine, Enable && FDesign == TSVGDesign::sdDetailed);
}

void TZVCubeLight::UpdateState()
{
    // Fill and overlay are chosen from the same flag, so they have to change together; a lit lamp
    // takes FOnColor with GradientShine, an unlit one FOffColor with GradientDim.
    PaintElement(Ids::RedLight, TPaint::Fill, FChecked ? FOnColor : FOffColor);
    SetPaintReference(Ids::RedLightShine, TPaint::Fill, FChecked ? Ids::GradientShine : Ids::GradientDim);
    MarkStaleAndRepaint();
}

void TZVCubeLight::SetChecked(bool Value)
{
    if (!StoreChanged(FChecked, Value))
        return;
    // The drawing is brought up to date before the notification, so a handler sees the new state.
    // A handler that assigns the same value again returns at the test above and does not recurse.
    UpdateState();
    DoOnChange();
}

void TZVCubeLight::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TZVCubeLight::SetFrameColor(TZVGPColor Value)
{
    // The lambda captures Value by reference, so it may run only during this call and must not be
    // kept.
    SetGradientColorProperty(
        FFrameColor, Value, [&] { RetintGradient(Ids::linearGradientFrame, Value, FrameAnchorStop); }, {Ids::Frame});
}

void TZVCubeLight::SetHousingColor(TZVGPColor Value)
{
    if (!StoreChanged(FHousingColor, Value))
        return;
    PaintElement(Ids::FrontHousing, TPaint::Fill, Value);
    MarkStaleAndRepaint();
}

void TZVCubeLight::SetOnColor(TZVGPColor Value)
{
    if (StoreChanged(FOnColor, Value))
        UpdateState();
}

void TZVCubeLight::SetOffColor(TZVGPColor Value)
{
    if (StoreChanged(FOffColor, Value))
        UpdateState();
}

void TZVCubeLight::MouseUp(TMouseButton Button, TShiftState Shift, TMouseCoordinate X, TMouseCoordinate Y)
{
    TZVSVGCustomInstrument::MouseUp(Button, Shift, X, Y);
    // Tested after the inherited call, so an OnMouseUp handler that changes EnableActions already
    // affects this very click.
    if (!FEnableActions)
        return;
    const Svg::TSVGGraphicElement* Hit = ElementAtControlPoint(X, Y);
    if (ElementLiesIn(Hit, Ids::Lights) || ElementLiesIn(Hit, Ids::Decorations))
        SetChecked(!FChecked);
}

const Rtl::TPropertyTable* TZVCubeLight::PublishedProperties() const
{
    using T = TZVCubeLight;
    using P = Rtl::TPublished<T>;
    // Built on the first call and shared by all instances. The defaults of Checked, EnableActions,
    // Parts and OffColor repeat what Create assigns, so change both places together.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        P::Boolean("Checked", &T::Checked, &T::SetChecked).Default(true),
        DecorationProperty(),
        DecorationPathProperty(),
        DecorationFillColorProperty(Black),
        DecorationStrokeColorProperty(Black),
        EnableGradientsProperty(),
        P::Boolean("EnableActions", &T::EnableActions, &T::SetEnableActions).Default(true),
        LightColorProperty(),
        StretchProperty(),
        P::Set(
             "Parts", PartIdentifiers(), [](const T& L) { return L.Parts().Mask(); },
             [](T& L, uint64_t Mask) { L.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        P::Color("FrameColor", &T::FrameColor, &T::SetFrameColor).Default(0xFF2A2A2Au),
        P::Color("HousingColor", &T::HousingColor, &T::SetHousingColor).Default(0xFF242424u),
        P::Color("OnColor", &T::OnColor, &T::SetOnColor).Default(0xFFFF0000u),
        P::Color("OffColor", &T::OffColor, &T::SetOffColor).Default(Black),
        QualityProperty(),
        FrameworkProperties(Side, Side),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
