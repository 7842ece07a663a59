// The circular gauge: construction, binding to its drawing, parts, design, gradients, light,
// decoration, fonts, texts, colours and the range.

#include "framework/CircularGaugeSVG.h"
#include "framework/ZV.Dravik.Instruments.RangeMath.h"
#include "framework/ZV.Dravik.Instruments.h"

#include "platform/rtl/Exceptions.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;
using TGauge = TZVCustomCircularGauge;
using TPart = TGauge::TPart;
using THand = TGauge::THand;

// With 12 major intervals over 360 degrees one unit of the range spans one interval of 30 degrees,
// so the value 3 turns to 90 degrees.
constexpr float DefaultMax = 12;
// The published defaults of the properties repeat these numbers as literals, so both places have
// to change together.
constexpr int32_t DefaultMajorMarkers = 12;
constexpr int32_t DefaultMinorMarkers = 4;
constexpr int32_t DefaultStopAngle = 360;
// The bevels are shaded against middle grey.
constexpr TZVGPColor BevelGrey = 0xFF808080;

// Serves both as the hands of a new gauge and as the default they are compared with, so an
// untouched set is not stored.
const TGauge::THands AllHands{THand::ghBig, THand::ghLittle, THand::ghThin};

} // namespace

// In the order they are applied; an element needs every part of its row.
const TGauge::TPartElement<TGauge::TParts> TGauge::PartElements[] = {
    {Ids::DecorationUse, {TPart::gpDecoration}},
    {Ids::Frame, {TPart::gpFrame}},
    {Ids::Bolts, {TPart::gpFrame, TPart::gpBolts}},
    {Ids::DialColor, {TPart::gpBackface}},
    {Ids::DialLight, {TPart::gpBackface}},
    {Ids::Backface, {TPart::gpBackface}},
    {Ids::Knob, {TPart::gpKnob}},
    {Ids::Hands, {TPart::gpHands}},
    {Ids::Labels, {TPart::gpLabels}},
    {Ids::MeasurementLabels, {TPart::gpLabels, TPart::gpMeasurementLabels}},
    {Ids::GaugeText, {TPart::gpLabels, TPart::gpMainLabel}},
    {Ids::GaugeDetailText, {TPart::gpLabels, TPart::gpDetailLabel}},
    {Ids::BigMarkers, {TPart::gpMajorMarkers}},
    {Ids::SmallMarkers, {TPart::gpMinorMarkers}},
    {Ids::GlassGroup, {TPart::gpGlass}},
};

namespace {

// Selects DodgeColor or BurnColor in BevelShade.
enum class TShade { Dodge, Burn };

struct TBevel {
    // The element that gets the flat shade.
    std::string_view Id;
    // The gradient that replaces the flat shade while gradients are enabled.
    std::string_view Gradient;
    TShade Shade;
};

// The lightened shade goes where the gradient lightens, the darkened one where it darkens.
const TBevel Bevels[] = {
    {Ids::FrameBevelUpper, Ids::FrameBevelUpperGradient, TShade::Dodge},
    {Ids::FrameBevelLower, Ids::FrameBevelLowerGradient, TShade::Burn},
    {Ids::BackfaceBevelUpper, Ids::BackfaceBevelUpperGradient, TShade::Burn},
    {Ids::BackfaceBevelLower, Ids::BackfaceBevelLowerGradient, TShade::Dodge},
};

// The shade depends on the frame's colour alone, even for the two backface bevels, so changing the
// backface colour needs no new shades.
TZVGPColor BevelShade(TShade Shade, TZVGPColor Frame)
{
    return Shade == TShade::Dodge ? DodgeColor(Frame, BevelGrey) : BurnColor(Frame, BevelGrey);
}

// Shown only with gradients in the detailed design.
const std::string_view GradientOnlyElements[] = {Ids::DialLight, Ids::GlassGroup, Ids::KnobHighlight, Ids::BoltShadow,
                                                 Ids::AttachmentFaceHighlight};

} // namespace

const std::vector<std::string>& TZVCustomCircularGauge::MarkerIdentifiers()
{
    // The position of a name stands for the enumerator's value, so a new marker shape needs its
    // name at the matching place. The names are also what forms contain; renaming one breaks the
    // reading of saved forms.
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
    // Thirteen names, in the bit order of the TParts mask. They are not in the order of
    // PartElements, which follows elements and not parts.
    static const std::vector<std::string> Identifiers{
        "gpFrame", "gpBackface", "gpHands", "gpDecoration", "gpMajorMarkers", "gpMinorMarkers", "gpLabels",
        "gpMeasurementLabels", "gpMainLabel", "gpDetailLabel", "gpKnob", "gpGlass", "gpBolts"};
    return Identifiers;
}

// Works in two halves around the inherited call. The ids and the range must be in place before it,
// while the fonts, labels and marker paths are created after it, so nothing the inherited
// constructor calls may use them yet.
void TZVCustomCircularGauge::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor loads the drawing and reads its colours through these ids.
    if (FBigHandId.empty())
        FBigHandId = Ids::BigHand;
    // Only an empty id is filled in, so a derived class can point the gauge at another element by
    // setting the id before calling this method.
    if (FDecorationID.empty())
        FDecorationID = Ids::Decoration;
    FMin = 0;
    FMax = DefaultMax;
    TZVSVGCustomInstrument::Create(AOwner);

    // Taken from the field, so that a new gauge compares equal to its default and Max is not
    // stored.
    FDefaultMax = FMax;
    FHands = AllHands;
    FDefaultHands = AllHands;
    FEnableActions = true;
    FParts = TParts::All();

    FFont = std::make_unique<Svg::TSVGFont>();
    // Both fonts share one handler, which tells them apart by the sender. The captured this stays
    // valid because the gauge owns the font.
    FFont->OnChange = [this](Rtl::TObject* Sender) { FontChanged(Sender); };
    FCaptionFont = std::make_unique<Svg::TSVGFont>();
    FCaptionFont->OnChange = [this](Rtl::TObject* Sender) { FontChanged(Sender); };

    // The preset must not raise the change event: nothing is generated before initialisation.
    FLabels = std::make_unique<Rtl::TStringList>();
    // Set before the text and equal to the separator in GetDefaultLabels. IsLabelsStored compares
    // whole texts, so another line break would make unchanged labels look edited.
    FLabels->SetLineBreak("\r\n");
    FLabels->SetText(GetDefaultLabels());
    FLabels->OnChange = [this](Rtl::TObject* Sender) { LabelsChanged(Sender); };

    FMajorMarker = TMarker::gmLine;
    FMinorMarker = TMarker::gmLine;
    FMajorMarkerPath = std::make_unique<Gfx::TZVPathData>();
    // The path is filled before its handler is attached, for the same reason as the labels. The
    // second argument is false for the major marker and true for the minor one.
    FMajorMarkerPath->SetPathString(BuiltInMarkerData(TMarker::gmLine, false));
    FMajorMarkerPath->OnChange = [this](Rtl::TObject* Sender) { MarkersChanged(Sender); };
    FMinorMarkerPath = std::make_unique<Gfx::TZVPathData>();
    FMinorMarkerPath->SetPathString(BuiltInMarkerData(TMarker::gmLine, true));
    FMinorMarkerPath->OnChange = [this](Rtl::TObject* Sender) { MarkersChanged(Sender); };

    // Assigned directly and not through the setters, since the markers are generated only by
    // DoInitializeGauge.
    FMajorMarkers = DefaultMajorMarkers;
    FMinorMarkers = DefaultMinorMarkers;
    FStartAngle = 0;
    FStopAngle = DefaultStopAngle;
}

TZVCustomCircularGauge::~TZVCustomCircularGauge()
{
    // Resetting an empty pointer does nothing, so this also works when Create did not get as far
    // as making these objects.
    FCaptionFont.reset();
    FFont.reset();
    FLabels.reset();
    FMajorMarkerPath.reset();
    FMinorMarkerPath.reset();
}

void TZVCustomCircularGauge::AfterConstruction()
{
    TZVSVGCustomInstrument::AfterConstruction();
    // Taken after the inherited step, when the constructors have finished, so it holds the labels
    // a new gauge really starts with, including a change made by a derived class. IsLabelsStored
    // relies on it.
    FInitialLabels = FLabels->Text();
}

std::string TZVCustomCircularGauge::GetSVGResourceName() { return std::string(Ids::ResourceName); }

void TZVCustomCircularGauge::LoadSVGResource(const std::string& Name)
{
    TZVSVGCustomInstrument::LoadSVGResource(Name);
    // The hands are the part that moves, so their group becomes the active element and the rest
    // can stay in the cached layers. If the drawing has no such group, the choice of the inherited
    // call stands.
    if (Svg::TSVGGraphicElement* Hands = FindElement(Ids::Hands))
        SetActiveSVGElement(Hands);
}

// Fills the colour fields from the drawing, so the properties report what is shown before anyone
// sets them. It runs inside the inherited Create, when the fonts, labels and marker paths do not
// exist yet, and must not touch them.
void TZVCustomCircularGauge::LoadSVGProperties()
{
    TZVSVGCustomInstrument::LoadSVGProperties();
    ReadPaintColor(Ids::FrameColor, TPaint::Fill, FFrameColor);
    ReadPaintColor(Ids::DialColor, TPaint::Fill, FBackfaceColor);
    ReadPaintColor(Ids::BigMarkers, TPaint::Fill, FMajorMarkersColor);
    ReadPaintColor(Ids::SmallMarkers, TPaint::Fill, FMinorMarkersColor);
    ReadPaintColor(Ids::Bolt, TPaint::Fill, FBoltColor);
    ReadPaintColor(Ids::Knob, TPaint::Fill, FKnobColor);
    ReadPaintColor(Ids::Labels, TPaint::Fill, FLabelsFillColor);
    ReadPaintColor(Ids::Labels, TPaint::Stroke, FLabelsStrokeColor);
    ReadPaintColor(FBigHandId, TPaint::Fill, FBigHandColor);
    ReadPaintColor(Ids::LittleHand, TPaint::Fill, FLittleHandColor);
    ReadPaintColor(Ids::ThinHand, TPaint::Fill, FThinHandColor);
}

// Brings the freshly loaded drawing in line with the fields. The marker shapes are prepared before
// the markers, and the inherited step comes last, so it finds the texts, markers, labels and hands
// in place.
void TZVCustomCircularGauge::DoInitializeGauge()
{
    SetElementText(Ids::GaugeText, FCaption);
    SetElementText(Ids::GaugeDetailText, FDetailText);
    InitializeMarkerPaths();
    InitializeMarkers();
    InitializeNumberLabels();
    InitializeHands();
    DoUpdateFont();
    PaintElement(FBigHandId, TPaint::Fill, FBigHandColor);
    TZVSVGCustomInstrument::DoInitializeGauge();
}

void TZVCustomCircularGauge::DoUpdateParts()
{
    TZVSVGCustomInstrument::DoUpdateParts();
    // An element's row must be wholly contained in FParts: with gpBolts set but gpFrame missing,
    // the bolts stay hidden.
    ApplyParts(PartElements, FParts);
}

void TZVCustomCircularGauge::DoUpdateDesign()
{
    const bool Detailed = FDesign == TSVGDesign::sdDetailed;
    ShowElements({Ids::Bolts, Ids::GlassGroup}, Detailed);
    // The flag itself has not changed, but the elements shown only in the detailed design depend
    // on both the flag and the design, so they have to be evaluated again.
    DoEnableGradients(FEnableGradients);
}

void TZVCustomCircularGauge::DoEnableGradients(bool Enable)
{
    // The bevels below follow Enable alone, while the shadow and the gradient-only elements need
    // the detailed design too. With gradients enabled in another design the bevels keep their
    // gradients and the dial light and glass are hidden.
    const bool Shown = Enable && FDesign == TSVGDesign::sdDetailed;
    ShowElement(Ids::FrameBackfaceShadow, Shown);
    for (const TBevel& Bevel : Bevels)
        DoEnableGradient(Bevel.Id, Bevel.Gradient, Enable, BevelShade(Bevel.Shade, FFrameColor), true);
    for (std::string_view Id : GradientOnlyElements)
        ShowElement(Id, Shown);
}

void TZVCustomCircularGauge::DoUpdateLight()
{
    // Only the two shared gradient sources are recoloured, not the single elements. The shadow
    // colour comes from GetShadowColor, the light one is the property's own value.
    SetGradientStopColors(Ids::GradientDarken, GetShadowColor());
    SetGradientStopColors(Ids::GradientLighten, FLightColor);
}

void TZVCustomCircularGauge::UpdateDecoration()
{
    // The inherited way is used only when UpdateDialDecoration reports that it did not handle the
    // decoration.
    if (!UpdateDialDecoration())
        TZVSVGCustomInstrument::UpdateDecoration();
}

void TZVCustomCircularGauge::UpdateNumbers() { InitializeNumberLabels(); }

void TZVCustomCircularGauge::DoUpdateFont()
{
    // The cached layers are marked stale only when ApplyFont reports true, which saves repainting
    // when nothing was applied.
    if (ApplyFont(Ids::Labels, *FFont))
        MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::DoUpdateCaptionFont()
{
    if (ApplyFont(Ids::GaugeLabels, *FCaptionFont))
        MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::FontChanged(Rtl::TObject* Sender)
{
    // Senders are compared by address, so a change from any object other than the two fonts is
    // ignored.
    if (Sender == FFont.get())
        DoUpdateFont();
    else if (Sender == FCaptionFont.get())
        DoUpdateCaptionFont();
}

// The gauge keeps its own font object and takes over the contents, so the OnChange handler
// attached in Create stays in place and updates the drawing.
void TZVCustomCircularGauge::SetFont(const Svg::TSVGFont& Value) { FFont->Assign(Value); }

void TZVCustomCircularGauge::SetCaptionFont(const Svg::TSVGFont& Value) { FCaptionFont->Assign(Value); }

void TZVCustomCircularGauge::SetCaption(const std::string& Value) { SetTextProperty(FCaption, Value, Ids::GaugeText); }

void TZVCustomCircularGauge::SetDetailText(const std::string& Value)
{
    SetTextProperty(FDetailText, Value, Ids::GaugeDetailText);
}

void TZVCustomCircularGauge::SetParts(TParts Value)
{
    // An equal set returns false here and costs no update.
    if (StoreChanged(FParts, Value))
        UpdateParts();
}

namespace {

// The hands and the bolts are painted again by the document, the dial parts on their own.
constexpr TPaintEdit DocumentPaint{false, false, TNotify::Document};
// The markers' and labels' style fill would outrank the colour.
constexpr TPaintEdit OverStylePaint{true, false, TNotify::Element};

} // namespace

void TZVCustomCircularGauge::SetBackfaceColor(TZVGPColor Value)
{
    SetColorProperty(FBackfaceColor, Value, Ids::DialColor, TPaint::Fill);
}

void TZVCustomCircularGauge::SetKnobColor(TZVGPColor Value) { SetColorProperty(FKnobColor, Value, Ids::Knob, TPaint::Fill); }

void TZVCustomCircularGauge::SetBoltColor(TZVGPColor Value)
{
    SetColorProperty(FBoltColor, Value, Ids::Bolt, TPaint::Fill, DocumentPaint);
}

void TZVCustomCircularGauge::SetBigHandColor(TZVGPColor Value)
{
    // Goes through FBigHandId and not the constant, so it paints the same element that
    // LoadSVGProperties read the colour from.
    SetColorProperty(FBigHandColor, Value, FBigHandId, TPaint::Fill, DocumentPaint);
}

void TZVCustomCircularGauge::SetLittleHandColor(TZVGPColor Value)
{
    SetColorProperty(FLittleHandColor, Value, Ids::LittleHand, TPaint::Fill, DocumentPaint);
}

void TZVCustomCircularGauge::SetThinHandColor(TZVGPColor Value)
{
    SetColorProperty(FThinHandColor, Value, Ids::ThinHand, TPaint::Fill, DocumentPaint);
}

void TZVCustomCircularGauge::SetMajorMarkersColor(TZVGPColor Value)
{
    SetColorProperty(FMajorMarkersColor, Value, Ids::BigMarkers, TPaint::Fill, OverStylePaint);
}

void TZVCustomCircularGauge::SetMinorMarkersColor(TZVGPColor Value)
{
    SetColorProperty(FMinorMarkersColor, Value, Ids::SmallMarkers, TPaint::Fill, OverStylePaint);
}

void TZVCustomCircularGauge::SetLabelsFillColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsFillColor, Value, Ids::MeasurementLabels, TPaint::Fill, OverStylePaint);
}

void TZVCustomCircularGauge::SetLabelsStrokeColor(TZVGPColor Value)
{
    SetColorProperty(FLabelsStrokeColor, Value, Ids::MeasurementLabels, TPaint::Stroke, OwnPaint);
}

void TZVCustomCircularGauge::SetFrameColor(TZVGPColor Value)
{
    // Does not use SetColorProperty, because the bevel shades are derived from the frame's colour
    // and have to follow it before the repaint.
    if (!StoreChanged(FFrameColor, Value))
        return;
    PaintElement(Ids::Frame, TPaint::Fill, Value);
    // With gradients on the bevels keep them; switching them off applies the new shades.
    if (!FEnableGradients)
        SetFlatBevelShades(Value);
    // One repaint after all edits, so the frame and its bevels change together.
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetValue(float Value)
{
    // Compared before clamping, so an out-of-range value raises OnChange every time.
    if (!RangeMath::StoreInRange(Value, FValue, FMin, FMax))
        return;
    // The hands turn before the event, so a handler already finds them at the new value.
    UpdateHands();
    DoOnChange();
}

void TZVCustomCircularGauge::SetMin(float Value)
{
    // The label numbers and the hand angles both depend on the range, so a change of either end
    // redoes both. An unchanged range does neither.
    if (RangeMath::PushMin(Value, FMin, FMax, FValue))
        RenumberAndTurn();
}

void TZVCustomCircularGauge::SetMax(float Value)
{
    if (RangeMath::PushMax(Value, FMin, FMax, FValue))
        RenumberAndTurn();
}

void TZVCustomCircularGauge::PresetCaption(const std::string& Value)
{
    SetCaption(Value);
    // The default is read back from the field after the setter, so IsCaptionStored is false until
    // the caption is changed again. The other presets work the same way.
    FDefaultCaption = FCaption;
}

void TZVCustomCircularGauge::PresetDetailText(const std::string& Value)
{
    SetDetailText(Value);
    FDefaultDetailText = FDetailText;
}

void TZVCustomCircularGauge::PresetHands(THands Value)
{
    SetHands(Value);
    FDefaultHands = FHands;
}

void TZVCustomCircularGauge::PresetRange(float Min, float Max)
{
    SetMin(Min);
    // Read before SetMax runs, so the default is what SetMin itself stored.
    FDefaultMin = FMin;
    SetMax(Max);
    FDefaultMax = FMax;
}

bool TZVCustomCircularGauge::IsCaptionStored() const { return FCaption != FDefaultCaption; }

bool TZVCustomCircularGauge::IsDetailTextStored() const { return FDetailText != FDefaultDetailText; }

bool TZVCustomCircularGauge::IsHandsStored() const { return FHands != FDefaultHands; }

// Labels equal to the defaults stay out of the form only when a new gauge shows them too: the
// gauge that numbers its labels would otherwise read its Roman defaults back as numbers.
bool TZVCustomCircularGauge::IsLabelsStored() const
{
    const std::string Text = FLabels->Text();
    // Either difference is enough to store the labels; they are left out only when they equal both
    // texts.
    return Text != GetDefaultLabels() || Text != FInitialLabels;
}

bool TZVCustomCircularGauge::IsMinStored() const { return FMin != FDefaultMin; }

bool TZVCustomCircularGauge::IsMaxStored() const { return FMax != FDefaultMax; }

// True when the value differs from its default; the Value property uses it as its stored
// condition.
bool TZVCustomCircularGauge::IsDefaultValue() const { return FValue != FDefaultValue; }

bool TZVCustomCircularGauge::IsMajorMarkerPathStored() const { return FMajorMarker == TMarker::gmCustom; }

bool TZVCustomCircularGauge::IsMinorMarkerPathStored() const { return FMinorMarker == TMarker::gmCustom; }

std::string TZVCustomCircularGauge::GetDefaultLabels() const
{
    // Twelve lines for the twelve major markers, beginning with XII because angle 0 points to 12
    // o'clock. The last line ends with a line break too, as the text of a string list does.
    return "XII\r\nI\r\nII\r\nIII\r\nIV\r\nV\r\nVI\r\nVII\r\nVIII\r\nIX\r\nX\r\nXI\r\n";
}

void TZVCustomCircularGauge::SetFlatBevelShades(TZVGPColor Frame)
{
    // The frame's bevels first, then the ring's lower one before its upper one.
    for (int Index : {0, 1, 3, 2}) {
        // The indices are positions in Bevels, so reordering that array changes this sequence, and
        // a row added there is not painted here until its index is listed.
        const TBevel& Bevel = Bevels[Index];
        PaintElement(Bevel.Id, TPaint::Fill, BevelShade(Bevel.Shade, Frame));
    }
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
