/*
 * Draws a tank gauge from an SVG drawing and scales its level to match a value from 0 to 100. The
 * base class calls the overridden workers, which read element ids, bounds and starting colours
 * from the drawing. The bottom edge of the level, taken while the drawing loads, is the fixed
 * point for all later scaling. SetValue, SetFrameColor and SetParts store the new value first and
 * touch the drawing only if it differs from the old one.
 */
#include "TankInstrument.h"

#include "platform/rtl/Streams.h"

#include <algorithm>
#include <cmath>

namespace ZV::Dravik::Testing {

namespace Ids = TankSVG;
using TPart = TTank::TPart;

const TZVSVGCustomInstrument::TPartElement<TTank::TParts> TTank::PartElements[] = {
    {Ids::Frame, {TPart::tpFrame}},
    {Ids::LevelGroup, {TPart::tpLevel}},
    {Ids::Glass, {TPart::tpGlass}},
    {Ids::Decoration, {TPart::tpDecoration}},
};

void TTank::Create(Rtl::TComponent* AOwner)
{
    FDecorationID = Ids::Decoration;
    TZVSVGCustomInstrument::Create(AOwner);
    FParts = TParts::All();
    SetDecoration(TDecoration::dcBolt);
    SetWidth(100);
}

void TTank::LoadSVGResource(const std::string& Name)
{
    // The drawing travels with the test program, not with the library.
    Rtl::TResourceStream Stream(InstrumentTestResources(), Name);
    FSVG->LoadFromStream(Stream);
    if (Svg::TSVGGraphicElement* Level = FindElement(Ids::LevelGroup)) {
        SetActiveSVGElement(Level);
        FLevelBottom = Level->GetBounds().Bottom;
    }
}

void TTank::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    SaveGradientColor(Ids::GradientFrame);
    // Stop 1 is also the stop SetFrameColor hands to RetintGradient, so the colour read here and a
    // colour set later refer to the same place in the gradient.
    ReadStopColor(Ids::GradientFrame, 1, FFrameColor);
    ReadPaintColor(Ids::Level, TPaint::Fill, FLevelColor);
}

void TTank::DoInitializeGauge()
{
    TZVSVGCustomInstrument::DoInitializeGauge();
    UpdateLevel();
}

void TTank::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    ApplyParts(PartElements, FParts);
}

void TTank::DoUpdateDesign() { ShowElement(Ids::Glass, FDesign == TSVGDesign::sdDetailed); }

void TTank::DoEnableGradients(bool Enable)
{
    DoEnableGradient(Ids::Frame, Ids::GradientFrame, Enable, FFrameColor, true);
    ShowElement(Ids::GlassShine, Enable);
}

void TTank::DoUpdateLight() { SetGradientStopColors(Ids::GradientShine, FLightColor); }

void TTank::UpdateLevel()
{
    // The bottom edge is moved to 0, the level is scaled, and the edge is moved back, so a height
    // h above it becomes h * Fraction. At 50, a point 120 above the edge ends up 60 above it.
    const float Fraction = FValue / 100;
    const Gfx::TMatrix Scale = Gfx::ZVMatrixMultiply(
        Gfx::ZVMatrixMultiply(Gfx::CreateTranslateZVMatrix(0, -FLevelBottom), Gfx::CreateScaleZVMatrix(1, Fraction)),
        Gfx::CreateTranslateZVMatrix(0, FLevelBottom));
    if (SetElementMatrix(Ids::LevelGroup, Scale))
        Invalidate();
}

void TTank::SetValue(float Value)
{
    // std::clamp would pass NaN through, since its comparisons are false, so NaN becomes 0 first.
    // 250 is stored as 100 and -5 as 0.
    const float Clamped = std::isnan(Value) ? 0 : std::clamp(Value, 0.0f, 100.0f);
    if (!StoreChanged(FValue, Clamped))
        return;
    UpdateLevel();
    DoOnChange();
}

void TTank::SetFrameColor(TZVGPColor Value)
{
    if (!StoreChanged(FFrameColor, Value))
        return;
    ApplyGradientColor(Value, [&] { RetintGradient(Ids::GradientFrame, Value, 1); }, {Ids::Frame});
    MarkStaleAndRepaint();
}

void TTank::SetLevelColor(TZVGPColor Value) { SetColorProperty(FLevelColor, Value, Ids::Level, TPaint::Fill); }

void TTank::SetParts(TParts Value)
{
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

const Rtl::TPropertyTable* TTank::PublishedProperties() const
{
    using P = Rtl::TPublished<TTank>;
    // Built once, on the first call, and shared by all tanks. The order of entries is the order in
    // the written text, and a default must match what a new tank holds, or an untouched tank would
    // store that property.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty().Default(TDecoration::dcBolt),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationFillColorProperty(0xFFFFD000),
        DecorationStrokeColorProperty(0xFF603000),
        EnableGradientsProperty(),
        LightColorProperty(),
        P::Color("FrameColor", &TTank::FrameColor, &TTank::SetFrameColor).Default(0xFF808080u),
        P::Color("LevelColor", &TTank::LevelColor, &TTank::SetLevelColor).Default(0xFF2080FFu),
        P::Single("Value", &TTank::Value, &TTank::SetValue).Default(0.0f),
        P::Set(
             "Parts", {"tpFrame", "tpLevel", "tpGlass", "tpDecoration"}, [](const TTank& T) { return T.Parts().Mask(); },
             [](TTank& T, uint64_t Mask) { T.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        QualityProperty(),
        FrameworkProperties(DefaultSide, 100),
    };
    return &Table;
}

} // namespace ZV::Dravik::Testing
