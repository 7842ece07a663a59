// The circular gauge: construction, binding to its drawing, parts, design, gradients, light,
// decoration, fonts, texts, colours and the range.

#include "framework/ZV.Dravik.Instruments.h"

#include "platform/rtl/Exceptions.h"

#include <cmath>

namespace ZV::Dravik {

namespace {

using TGauge = TZVCustomCircularGauge;
using TPart = TGauge::TPart;
using THand = TGauge::THand;

const std::string ResourceName = "CircularGaugeSVG";
const std::string DefaultBigHandId = "BigHand";
const std::string DefaultDecorationId = "Decoration";
constexpr float DefaultMax = 12;
constexpr int32_t DefaultMajorMarkers = 12;
constexpr int32_t DefaultMinorMarkers = 4;
constexpr int32_t DefaultStopAngle = 360;
// The bevels are shaded against middle grey.
constexpr TZVGPColor BevelGrey = 0xFF808080;

const TGauge::THands AllHands{THand::ghBig, THand::ghLittle, THand::ghThin};

struct TPartVisibility {
    const char* Id;
    TGauge::TParts Needs;
};

// In the order they are applied; an element needs every part of its row.
const TPartVisibility PartVisibility[] = {
    {"DecorationUse", {TPart::gpDecoration}},
    {"Frame", {TPart::gpFrame}},
    {"Bolts", {TPart::gpFrame, TPart::gpBolts}},
    {"DialColor", {TPart::gpBackface}},
    {"DialLight", {TPart::gpBackface}},
    {"Backface", {TPart::gpBackface}},
    {"Knob", {TPart::gpKnob}},
    {"Hands", {TPart::gpHands}},
    {"Labels", {TPart::gpLabels}},
    {"MeasurementLabels", {TPart::gpLabels, TPart::gpMeasurementLabels}},
    {"GaugeText", {TPart::gpLabels, TPart::gpMainLabel}},
    {"GaugeDetailText", {TPart::gpLabels, TPart::gpDetailLabel}},
    {"BigMarkers", {TPart::gpMajorMarkers}},
    {"SmallMarkers", {TPart::gpMinorMarkers}},
    {"GlassGroup", {TPart::gpGlass}},
};

enum class TShade { Dodge, Burn };

struct TBevel {
    const char* Id;
    const char* Gradient;
    TShade Shade;
};

// The lightened shade goes where the gradient lightens, the darkened one where it darkens.
const TBevel Bevels[] = {
    {"FrameBevelUpper", "linearGradient7738", TShade::Dodge},
    {"FrameBevelLower", "linearGradient5799", TShade::Burn},
    {"BackfaceBevelUpper", "linearGradient4348", TShade::Burn},
    {"BackfaceBevelLower", "linearGradient4575", TShade::Dodge},
};

TZVGPColor BevelShade(TShade Shade, TZVGPColor Frame)
{
    return Shade == TShade::Dodge ? DodgeColor(Frame, BevelGrey) : BurnColor(Frame, BevelGrey);
}

// Shown only with gradients in the detailed design.
const char* const GradientOnlyElements[] = {"DialLight", "GlassGroup", "KnobHighlight", "BoltShadow",
                                            "AttachmentFaceHighlight"};

} // namespace

const std::vector<std::string>& TZVCustomCircularGauge::MarkerIdentifiers()
{
    static const std::vector<std::string> Identifiers{"gmCustom",  "gmLine",     "gmCircle",  "gmDiamond",
                                                      "gmInArrow", "gmOutArrow", "gmCWArrow", "gmCCWArrow"};
    return Identifiers;
}

const std::vector<std::string>& TZVCustomCircularGauge::HandIdentifiers()
{
    static const std::vector<std::string> Identifiers{"ghBig", "ghLittle", "ghThin"};
    return Identifiers;
}

const std::vector<std::string>& TZVCustomCircularGauge::PartIdentifiers()
{
    static const std::vector<std::string> Identifiers{
        "gpFrame", "gpBackface", "gpHands", "gpDecoration", "gpMajorMarkers", "gpMinorMarkers", "gpLabels",
        "gpMeasurementLabels", "gpMainLabel", "gpDetailLabel", "gpKnob", "gpGlass", "gpBolts"};
    return Identifiers;
}

void TZVCustomCircularGauge::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor loads the drawing and reads its colours through these ids.
    if (FBigHandId.empty())
        FBigHandId = DefaultBigHandId;
    if (FDecorationID.empty())
        FDecorationID = DefaultDecorationId;
    FMin = 0;
    FMax = DefaultMax;
    TZVSVGCustomInstrument::Create(AOwner);

    FDefaultMax = FMax;
    FHands = AllHands;
    FDefaultHands = AllHands;
    FEnableActions = true;
    FParts = TParts::All();

    FFont = std::make_unique<Svg::TSVGFont>();
    FFont->OnChange = [this](Rtl::TObject* Sender) { FontChanged(Sender); };
    FCaptionFont = std::make_unique<Svg::TSVGFont>();
    FCaptionFont->OnChange = [this](Rtl::TObject* Sender) { FontChanged(Sender); };

    // The preset must not raise the change event: nothing is generated before initialisation.
    FLabels = std::make_unique<Rtl::TStringList>();
    FLabels->SetLineBreak("\r\n");
    FLabels->SetText(GetDefaultLabels());
    FLabels->OnChange = [this](Rtl::TObject* Sender) { LabelsChanged(Sender); };

    FMajorMarker = TMarker::gmLine;
    FMinorMarker = TMarker::gmLine;
    FMajorMarkerPath = std::make_unique<Gfx::TZVPathData>();
    FMajorMarkerPath->SetPathString(BuiltInMarkerData(TMarker::gmLine, false));
    FMajorMarkerPath->OnChange = [this](Rtl::TObject* Sender) { MarkersChanged(Sender); };
    FMinorMarkerPath = std::make_unique<Gfx::TZVPathData>();
    FMinorMarkerPath->SetPathString(BuiltInMarkerData(TMarker::gmLine, true));
    FMinorMarkerPath->OnChange = [this](Rtl::TObject* Sender) { MarkersChanged(Sender); };

    FMajorMarkers = DefaultMajorMarkers;
    FMinorMarkers = DefaultMinorMarkers;
    FStartAngle = 0;
    FStopAngle = DefaultStopAngle;
}

TZVCustomCircularGauge::~TZVCustomCircularGauge()
{
    FCaptionFont.reset();
    FFont.reset();
    FLabels.reset();
    FMajorMarkerPath.reset();
    FMinorMarkerPath.reset();
}

std::string TZVCustomCircularGauge::GetSVGResourceName() { return ResourceName; }

void TZVCustomCircularGauge::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    if (Svg::TSVGGraphicElement* Hands = GraphicElement("Hands"))
        SetActiveSVGElement(Hands);
}

void TZVCustomCircularGauge::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    const auto ReadFill = [this](const std::string& Id, TZVGPColor& Field) {
        if (Svg::TSVGGraphicElement* E = GraphicElement(Id))
            Field = E->Fill().Color();
    };
    ReadFill("FrameColor", FFrameColor);
    ReadFill("DialColor", FBackfaceColor);
    ReadFill("BigMarkers", FMajorMarkersColor);
    ReadFill("SmallMarkers", FMinorMarkersColor);
    ReadFill("Bolt", FBoltColor);
    ReadFill("Knob", FKnobColor);
    if (Svg::TSVGGraphicElement* Labels = GraphicElement("Labels")) {
        FLabelsFillColor = Labels->Fill().Color();
        FLabelsStrokeColor = Labels->Stroke().Color();
    }
    ReadFill(FBigHandId, FBigHandColor);
    ReadFill("LittleHand", FLittleHandColor);
    ReadFill("ThinHand", FThinHandColor);
}

void TZVCustomCircularGauge::DoInitializeGauge()
{
    Svg::TSVGCustomText* Text = nullptr;
    if (FSVG->IdTable().TryGetValue("GaugeText", Text))
        Text->SetText(FCaption);
    if (FSVG->IdTable().TryGetValue("GaugeDetailText", Text))
        Text->SetText(FDetailText);
    InitializeMarkerPaths();
    InitializeMarkers();
    InitializeNumberLabels();
    InitializeHands();
    DoUpdateFont();
    if (Svg::TSVGGraphicElement* BigHand = GraphicElement(FBigHandId)) {
        BigHand->Fill().SetColor(FBigHandColor);
        BigHand->Changed();
    }
    TZVSVGCustomInstrument::DoInitializeGauge();
}

void TZVCustomCircularGauge::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    for (const TPartVisibility& Row : PartVisibility)
        ShowElement(Row.Id, (FParts & Row.Needs) == Row.Needs);
}

void TZVCustomCircularGauge::DoUpdateDesign()
{
    const bool Detailed = FDesign == TSVGDesign::sdDetailed;
    ShowElement("Bolts", Detailed);
    ShowElement("GlassGroup", Detailed);
    DoEnableGradients(FEnableGradients);
}

void TZVCustomCircularGauge::DoEnableGradients(bool Enable)
{
    const bool Shown = Enable && FDesign == TSVGDesign::sdDetailed;
    ShowElement("FrameBackfaceShadow", Shown);
    for (const TBevel& Bevel : Bevels)
        DoEnableGradient(Bevel.Id, Bevel.Gradient, Enable, BevelShade(Bevel.Shade, FFrameColor), true);
    for (const char* Id : GradientOnlyElements)
        ShowElement(Id, Shown);
}

void TZVCustomCircularGauge::DoUpdateLight()
{
    Svg::TSVGCustomGradient* Gradient = nullptr;
    if (FSVG->IdTable().TryGetValue("GradientDarken", Gradient))
        SetGradientStopColors(*Gradient, GetShadowColor());
    if (FSVG->IdTable().TryGetValue("GradientLighten", Gradient))
        SetGradientStopColors(*Gradient, FLightColor);
}

void TZVCustomCircularGauge::UpdateDecoration()
{
    if (!UpdateDialDecoration())
        TZVSVGCustomInstrument::UpdateDecoration();
}

void TZVCustomCircularGauge::UpdateNumbers() { InitializeNumberLabels(); }

void TZVCustomCircularGauge::DoUpdateFont() { ApplyFont("Labels", *FFont); }

void TZVCustomCircularGauge::DoUpdateCaptionFont() { ApplyFont("GaugeLabels", *FCaptionFont); }

void TZVCustomCircularGauge::FontChanged(Rtl::TObject* Sender)
{
    if (Sender == FFont.get())
        DoUpdateFont();
    else if (Sender == FCaptionFont.get())
        DoUpdateCaptionFont();
}

void TZVCustomCircularGauge::SetFont(const Svg::TSVGFont& Value) { FFont->Assign(Value); }

void TZVCustomCircularGauge::SetCaptionFont(const Svg::TSVGFont& Value) { FCaptionFont->Assign(Value); }

void TZVCustomCircularGauge::SetCaption(const std::string& Value) { SetElementText(FCaption, Value, "GaugeText"); }

void TZVCustomCircularGauge::SetDetailText(const std::string& Value)
{
    SetElementText(FDetailText, Value, "GaugeDetailText");
}

void TZVCustomCircularGauge::SetParts(TParts Value)
{
    if (Value == FParts)
        return;
    FParts = Value;
    UpdateParts();
}

void TZVCustomCircularGauge::SetBackfaceColor(TZVGPColor Value)
{
    SetElementFill(FBackfaceColor, Value, "DialColor", TStyleFill::Keep, TNotify::Element);
}

void TZVCustomCircularGauge::SetKnobColor(TZVGPColor Value)
{
    SetElementFill(FKnobColor, Value, "Knob", TStyleFill::Keep, TNotify::Element);
}

void TZVCustomCircularGauge::SetBoltColor(TZVGPColor Value)
{
    SetElementFill(FBoltColor, Value, "Bolt", TStyleFill::Keep, TNotify::Document);
}

void TZVCustomCircularGauge::SetBigHandColor(TZVGPColor Value)
{
    SetElementFill(FBigHandColor, Value, FBigHandId, TStyleFill::Keep, TNotify::Document);
}

void TZVCustomCircularGauge::SetLittleHandColor(TZVGPColor Value)
{
    SetElementFill(FLittleHandColor, Value, "LittleHand", TStyleFill::Keep, TNotify::Document);
}

void TZVCustomCircularGauge::SetThinHandColor(TZVGPColor Value)
{
    SetElementFill(FThinHandColor, Value, "ThinHand", TStyleFill::Keep, TNotify::Document);
}

void TZVCustomCircularGauge::SetMajorMarkersColor(TZVGPColor Value)
{
    SetElementFill(FMajorMarkersColor, Value, "BigMarkers", TStyleFill::Clear, TNotify::Element);
}

void TZVCustomCircularGauge::SetMinorMarkersColor(TZVGPColor Value)
{
    SetElementFill(FMinorMarkersColor, Value, "SmallMarkers", TStyleFill::Clear, TNotify::Element);
}

void TZVCustomCircularGauge::SetLabelsFillColor(TZVGPColor Value)
{
    SetElementFill(FLabelsFillColor, Value, "MeasurementLabels", TStyleFill::Clear, TNotify::Element);
}

void TZVCustomCircularGauge::SetLabelsStrokeColor(TZVGPColor Value)
{
    if (Value == FLabelsStrokeColor)
        return;
    FLabelsStrokeColor = Value;
    Svg::TSVGGraphicElement* E = GraphicElement("MeasurementLabels");
    if (!E)
        return;
    ApplyOwnStroke(*E, Value);
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetFrameColor(TZVGPColor Value)
{
    if (Value == FFrameColor)
        return;
    FFrameColor = Value;
    if (Svg::TSVGGraphicElement* Frame = GraphicElement("Frame")) {
        Frame->Fill().SetColor(Value);
        Frame->Changed();
    }
    // With gradients on the bevels keep them; switching them off applies the new shades.
    if (!FEnableGradients)
        SetFlatBevelShades(Value);
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetValue(float Value)
{
    // Compared before clamping, so an out-of-range value raises OnChange every time.
    if (Value == FValue)
        return;
    if (Value < FMin)
        FValue = FMin;
    else if (Value > FMax)
        FValue = FMax;
    else if (std::isnan(Value))
        FValue = FMin;
    else
        FValue = Value;
    UpdateHands();
    DoOnChange();
}

void TZVCustomCircularGauge::SetMin(float Value)
{
    // A bound that is not a number would turn both bounds into NaN and leave nothing to clamp to.
    if (Value == FMin || std::isnan(Value))
        return;
    if (!(Value < FMax))
        FMax = Value + 1;
    if (Value > FValue)
        FValue = Value;
    FMin = Value;
    RenumberAndTurn();
}

void TZVCustomCircularGauge::SetMax(float Value)
{
    if (Value == FMax || std::isnan(Value))
        return;
    if (!(Value > FMin))
        FMin = Value - 1;
    if (Value < FValue)
        FValue = Value;
    FMax = Value;
    RenumberAndTurn();
}

bool TZVCustomCircularGauge::IsCaptionStored() const { return FCaption != FDefaultCaption; }

bool TZVCustomCircularGauge::IsDetailTextStored() const { return FDetailText != FDefaultDetailText; }

bool TZVCustomCircularGauge::IsHandsStored() const { return FHands != FDefaultHands; }

bool TZVCustomCircularGauge::IsLabelsStored() const { return FLabels->Text() != GetDefaultLabels(); }

bool TZVCustomCircularGauge::IsMinStored() const { return FMin != FDefaultMin; }

bool TZVCustomCircularGauge::IsMaxStored() const { return FMax != FDefaultMax; }

bool TZVCustomCircularGauge::IsDefaultValue() const { return FValue != FDefaultValue; }

bool TZVCustomCircularGauge::IsMajorMarkerPathStored() const { return FMajorMarker == TMarker::gmCustom; }

bool TZVCustomCircularGauge::IsMinorMarkerPathStored() const { return FMinorMarker == TMarker::gmCustom; }

std::string TZVCustomCircularGauge::GetDefaultLabels() const
{
    return "XII\r\nI\r\nII\r\nIII\r\nIV\r\nV\r\nVI\r\nVII\r\nVIII\r\nIX\r\nX\r\nXI\r\n";
}

Svg::TSVGGraphicElement* TZVCustomCircularGauge::GraphicElement(const std::string& Id) const
{
    Svg::TSVGGraphicElement* E = nullptr;
    return FSVG->IdTable().TryGetValue(Id, E) ? E : nullptr;
}

void TZVCustomCircularGauge::ShowElement(const std::string& Id, bool Visible)
{
    if (Svg::TSVGGraphicElement* E = GraphicElement(Id))
        E->SetVisible(Visible);
}

void TZVCustomCircularGauge::SetElementFill(TZVGPColor& Field, TZVGPColor Value, const std::string& Id,
                                            TStyleFill StyleFill, TNotify Notify)
{
    if (Value == Field)
        return;
    Field = Value;
    Svg::TSVGGraphicElement* E = GraphicElement(Id);
    if (!E)
        return;
    if (StyleFill == TStyleFill::Clear)
        E->StyleProperties().SetSet(Svg::TSVGStyleProperty::Fill, false);
    E->Fill().SetColor(Value);
    if (Notify == TNotify::Document)
        FSVG->Changed();
    else
        E->Changed();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetElementText(std::string& Field, const std::string& Value, const std::string& Id)
{
    if (Value == Field)
        return;
    Field = Value;
    Svg::TSVGCustomText* Text = nullptr;
    if (!FSVG->IdTable().TryGetValue(Id, Text))
        return;
    Text->SetText(Value);
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::ApplyFont(const std::string& Id, const Svg::TSVGFont& Font)
{
    Svg::TSVGGraphicElement* E = GraphicElement(Id);
    if (!E)
        return;
    // The drawing's own font entries would outrank the font given here.
    E->StyleProperties().SetValue(E->StyleProperties().Value() - Svg::SVGFontStyleProperties);
    E->SetFont(Font);
    E->Changed();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetFlatBevelShades(TZVGPColor Frame)
{
    // The frame's bevels first, then the ring's lower one before its upper one.
    for (int Index : {0, 1, 3, 2}) {
        const TBevel& Bevel = Bevels[Index];
        if (Svg::TSVGGraphicElement* E = GraphicElement(Bevel.Id)) {
            E->Fill().SetColor(BevelShade(Bevel.Shade, Frame));
            E->Changed();
        }
    }
}

} // namespace ZV::Dravik
