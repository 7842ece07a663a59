// The modern battery.

#include "instruments/BatteryModernSVG.h"
#include "instruments/ZV.Dravik.Batteries.h"

#include "framework/ZV.Dravik.Instruments.RangeProperties.h"

#include "platform/svg/SVGShapes.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = BatteryModernSVG;
using TBattery = TZVBatteryModern;
using TPart = TBattery::TPart;

constexpr float DefaultRangeMax = 100;
// Used twice, as the width set in Create and as the default published with FrameworkProperties;
// the shared constant keeps the two equal.
constexpr int32_t DefaultWidth = 105;
// The body and the rim have no paint of their own in the drawing; what their style may say
// gives way to the colour set.
constexpr TPaintEdit OverStyle{true, false, TNotify::Element};

} // namespace

// Ties each part flag to the one drawing element that ApplyParts handles for it. LevelGroup is
// also the active element chosen in LoadSVGResource, so the bmLevel flag acts on the moving
// element as a whole.
const TZVSVGCustomInstrument::TPartElement<TBattery::TParts> TBattery::PartElements[] = {
    {Ids::Decoration, {TPart::bmDecoration}},
    {Ids::LevelGroup, {TPart::bmLevel}},
    {Ids::BatteryTopGroup, {TPart::bmTop}},
    {Ids::BatteryConnector, {TPart::bmConnector}},
    {Ids::BatteryBottom, {TPart::bmBottom}},
    {Ids::Glass, {TPart::bmGlass}},
    {Ids::Shadow, {TPart::bmShadow}},
};

const std::vector<std::string>& TBattery::PartIdentifiers()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers.
    static const std::vector<std::string> Identifiers{"bmTop",   "bmConnector", "bmBottom", "bmDecoration",
                                                      "bmLevel", "bmGlass",     "bmShadow"};
    return Identifiers;
}

void TBattery::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor reads the decoration's colours through this id.
    FDecorationID = Ids::Decoration;
    TZVSVGCustomInstrument::Create(AOwner);
    // The range and the parts are written straight to the fields, which bypasses the pushing of
    // bounds and the level update in SetMin and SetMax. The decoration and the width go through
    // their setters.
    FMin = 0;
    FDefaultMin = 0;
    FMax = DefaultRangeMax;
    FDefaultMax = DefaultRangeMax;
    FParts = TParts::All();
    SetDecoration(TDecoration::dcBolt);
    SetWidth(DefaultWidth);
}

std::string TBattery::GetSVGResourceName() { return std::string(Ids::ResourceName); }

// The inherited load comes first because both lookups below search the drawing it brings in. An
// element that isn't found is skipped: without Level, FLevel keeps its previous value.
void TBattery::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    if (Svg::TSVGGraphicElement* Group = FindElement(Ids::LevelGroup))
        SetActiveSVGElement(Group);
    // Remembers the level's geometry as drawn. UpdateLevel works from this record each time, not
    // from the result of the previous update, so repeated changes of value don't build on each
    // other.
    if (const Svg::TSVGGraphicElement* Level = FindElement(Ids::Level))
        FLevel = RangeMath::LevelOf(*Level);
}

// Takes the initial colours from the drawing, reading a gradient's stop only where
// SaveGradientColor reports success; otherwise the colour field is left as it was.
void TBattery::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    if (SaveGradientColor(Ids::GradientLevel))
        ReadStopColor(Ids::GradientLevel, 2, FFillColor);
    if (SaveGradientColor(Ids::GradientTop))
        ReadStopColor(Ids::GradientTop, -1, FTopColor);
    // Saved without reading a colour, since the connector has no field of its own: it shares
    // FTopColor in DoEnableGradients and SetTopColor.
    SaveGradientColor(Ids::LinearGradientConn);
    if (SaveGradientColor(Ids::GradientBottom))
        ReadStopColor(Ids::GradientBottom, -1, FBottomColor);
    if (SaveGradientColor(Ids::GradientBackface))
        ReadStopColor(Ids::GradientBackface, 2, FBackfaceColor);
    ReadPaintColor(Ids::InnerRim, TPaint::Fill, FBandsColor);
}

void TBattery::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    // Last, so that the column shows the current value and not the height it was drawn with.
    UpdateLevel();
}

void TBattery::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TBattery::DoUpdateDesign()
{
    ShowElements({Ids::LevelHighlight, Ids::Shadow, Ids::BackfaceShine}, FDesign == TSVGDesign::sdDetailed);
}

void TBattery::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::BatteryTop, Ids::LinearGradientTop, Enable, FTopColor, true);
    DoEnableGradient(Ids::BatteryConnector, Ids::LinearGradientConn, Enable, FTopColor, true);
    DoEnableGradient(Ids::BatteryBottom, Ids::LinearGradientBottom, Enable, FBottomColor, true);
    DoEnableGradient(Ids::LeftHighlight, Ids::GradientLeftHighlight, Enable, FLightColor, true);
    // These details need both gradients and the detailed design. With gradients on but another
    // design, Shaded is false and all four elements listed in the two calls are hidden.
    const bool Shaded = Enable && FDesign == TSVGDesign::sdDetailed;
    ShowElements({Ids::RightShadow, Ids::ThinLeftHighlight}, Shaded);
    DoEnableGradient(Ids::LevelColor, Ids::LinearGradientLevel, Enable, FFillColor, true);
    DoEnableGradient(Ids::LevelTop, Ids::LinearGradientLevelTop, Enable, FFillColor, true);
    ShowElements({Ids::BackfaceShine, Ids::Shadow}, Shaded);
}

// The light colour and the shadow colour obtained from GetShadowColor each go into gradient stops
// and into plain fills, so an element painted without a gradient follows the light too.
void TBattery::DoUpdateLight()
{
    TZVSVGCustomInstrument::DoUpdateLight();
    const TZVGPColor Shadow = GetShadowColor();
    SetGradientStopColors(Ids::GradientRightHighlight, Shadow);
    SetGradientStopColors(Ids::GradientShadow, Shadow);
    SetGradientStopColors(Ids::GradientLeftHighlight, FLightColor);
    SetGradientStopColors(Ids::GradientThinHighlight, FLightColor);
    for (std::string_view Id : {Ids::LevelHighlight, Ids::LeftHighlight, Ids::ThinLeftHighlight})
        PaintElement(Id, TPaint::Fill, FLightColor);
    PaintElement(Ids::RightShadow, TPaint::Fill, Shadow);
}

// Turns the value into a fraction of the range and applies that one fraction to both the column
// and its top, which keeps the two together. If the column's matrix can't be set, the top stays
// put and no repaint is requested.
void TBattery::UpdateLevel()
{
    const auto Fraction = static_cast<float>(RangeMath::LevelFraction(FValue, FMin, FMax));
    if (!SetElementMatrix(Ids::Level, RangeMath::LevelMatrix(FLevel, Fraction)))
        return;
    EditElement<Svg::TSVGRectangle>(Ids::LevelTop, [&](Svg::TSVGRectangle& Top) {
        Top.SetY(RangeMath::LevelTop(FLevel.Y, FLevel.Height, Fraction));
        // Called after SetY, so that whatever reacts to the change finds the new position.
        Top.Changed();
    });
    Invalidate();
}

// PushMin receives the other bound and the value along with the new minimum, so one level update
// afterwards covers whatever it moved. DoOnChange is not called here; SetValue does that.
void TBattery::SetMin(float Value)
{
    if (RangeMath::PushMin(Value, FMin, FMax, FValue))
        UpdateLevel();
}

void TBattery::SetMax(float Value)
{
    if (RangeMath::PushMax(Value, FMin, FMax, FValue))
        UpdateLevel();
}

void TBattery::SetValue(float Value)
{
    if (!RangeMath::StoreInRange(Value, FValue, FMin, FMax))
        return;
    // The level is updated before DoOnChange, so a handler finds the drawing already matching the
    // new value. When StoreInRange returns false, neither happens.
    UpdateLevel();
    DoOnChange();
}

void TBattery::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

void TBattery::SetBackfaceColor(TZVGPColor Value)
{
    SetGradientColorProperty(FBackfaceColor, Value, [&] { RetintGradient(Ids::GradientBackface, Value, false); },
                             {Ids::Backface}, OverStyle);
}

void TBattery::SetBandsColor(TZVGPColor Value)
{
    if (!StoreChanged(FBandsColor, Value))
        return;
    // The bands have no gradient, so the colour is painted directly. The rim isn't part of the
    // moving element, hence the cached layers are marked stale rather than merely invalidated.
    PaintElement(Ids::InnerRim, TPaint::Fill, Value, OverStyle);
    MarkStaleAndRepaint();
}

void TBattery::SetFillColor(TZVGPColor Value)
{
    // Stores and applies the colour in separate steps, unlike the top and bottom setters, so that
    // it can end with a plain Invalidate.
    if (!StoreChanged(FFillColor, Value))
        return;
    ApplyGradientColor(Value, [&] { RetintGradient(Ids::GradientLevel, Value, true); },
                       {Ids::LevelColor, Ids::LevelTop});
    // Only the moving element changed: the cached layers stay valid.
    Invalidate();
}

// One property colours two elements with separate gradients; both must be retinted together or the
// connector would no longer match the top.
void TBattery::SetTopColor(TZVGPColor Value)
{
    SetGradientColorProperty(
        FTopColor, Value,
        [&] {
            RetintGradient(Ids::GradientTop, Value, true);
            RetintGradient(Ids::LinearGradientConn, Value, true);
        },
        {Ids::BatteryTop, Ids::BatteryConnector});
}

void TBattery::SetBottomColor(TZVGPColor Value)
{
    SetGradientColorProperty(FBottomColor, Value, [&] { RetintGradient(Ids::GradientBottom, Value, true); },
                             {Ids::BatteryBottom});
}

const Rtl::TPropertyTable* TBattery::PublishedProperties() const
{
    using P = Rtl::TPublished<TBattery>;
    // Built once and shared by all instances. The decoration and width defaults repeat what Create
    // sets. The colour defaults are literals while the fields are read from the drawing in
    // LoadSVGProperties, so recolouring the drawing means changing them here as well.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        EnableGradientsProperty(),
        DecorationProperty().Default(TDecoration::dcBolt),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(0xFFFFEF42),
        DecorationStrokeColorProperty(0xFF6B0101),
        LightColorProperty(),
        StretchProperty(),
        P::Color("BackfaceColor", &TBattery::BackfaceColor, &TBattery::SetBackfaceColor).Default(0xFF808080u),
        P::Color("BandsColor", &TBattery::BandsColor, &TBattery::SetBandsColor).Default(0xFF000000u),
        P::Color("FillColor", &TBattery::FillColor, &TBattery::SetFillColor).Default(0xFF55D400u),
        P::Color("TopColor", &TBattery::TopColor, &TBattery::SetTopColor).Default(0xFF000000u),
        P::Color("BottomColor", &TBattery::BottomColor, &TBattery::SetBottomColor).Default(0xFF000000u),
        RangeProperties<TBattery>(),
        PartSetProperty<TBattery>(),
        QualityProperty(),
        FrameworkProperties(DefaultSide, DefaultWidth),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
