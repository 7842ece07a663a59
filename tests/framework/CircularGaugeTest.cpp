// The circular gauge's class: construction, parts, design, gradients, light, decoration,
// fonts, texts, colours and the range.

#include "CircularGaugeTestFixture.h"

#include "platform/svg/SVGDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace CircularGaugeTest {
namespace {

using ZV::Dravik::TDecoration;
using ZV::Dravik::TSVGDesign;
using ZV::Dravik::BurnColor;
using ZV::Dravik::DodgeColor;

// Each figure of a path opens with one MoveTo, so counting those points tells how many marks were
// merged into a single path. The comparison adds 1 or 0; an empty path gives 0.
int CountFigures(const Gfx::TZVPathData& Path)
{
    int Figures = 0;
    for (const Gfx::TPathPoint& P : Path.Points())
        Figures += P.Kind == Gfx::TPathPointKind::MoveTo;
    return Figures;
}

using CircularGauge = CircularGaugeOnForm;

TEST_F(CircularGauge, ConstructionTakesTheDrawingsColoursAndTheBaseDefaults)
{
    EXPECT_EQ(Gauge->FrameColor(), 0xFFA9A9A9u);
    EXPECT_EQ(Gauge->BackfaceColor(), 0xFF000000u);
    EXPECT_EQ(Gauge->MajorMarkersColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Gauge->MinorMarkersColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Gauge->BoltColor(), 0xFFA9A9A9u);
    EXPECT_EQ(Gauge->KnobColor(), 0xFFA9A9A9u);
    EXPECT_EQ(Gauge->LabelsFillColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Gauge->LabelsStrokeColor(), 0xFF000000u);
    EXPECT_EQ(Gauge->BigHandColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Gauge->LittleHandColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Gauge->ThinHandColor(), 0xFF0000FFu);
    EXPECT_EQ(Gauge->DecorationFillColor(), 0xFF87CEEBu);
    EXPECT_EQ(Gauge->DecorationStrokeColor(), 0xFF000000u);

    EXPECT_EQ(Gauge->Min(), 0);
    EXPECT_EQ(Gauge->Max(), 12);
    EXPECT_EQ(Gauge->Value(), 0);
    EXPECT_EQ(Gauge->StartAngle(), 0);
    EXPECT_EQ(Gauge->StopAngle(), 360);
    EXPECT_EQ(Gauge->MajorMarkers(), 12);
    EXPECT_EQ(Gauge->MinorMarkers(), 4);
    EXPECT_EQ(Gauge->MajorMarker(), TMarker::gmLine);
    EXPECT_EQ(Gauge->MinorMarker(), TMarker::gmLine);
    // The expected marker is parsed and compared point by point, so the spelling of the path
    // string does not matter. It is a bar from x 49.5 to 50.5, thus centred on 50, and 5 units
    // long.
    Gfx::TZVPathData Line;
    Line.SetPathString("m 49.5,0 1,0 0,5 -1,0 z");
    EXPECT_EQ(Gauge->MajorMarkerPath().Points(), Line.Points());
    EXPECT_EQ(Gauge->Parts(), TParts::All());
    // Thirteen low bits, one for each part. The test that takes out one part at a time walks bits
    // 0 to 12 and has to grow with this mask.
    EXPECT_EQ(Gauge->Parts().Mask(), 0x1FFFu);
    EXPECT_EQ(Gauge->Hands(), (THands{THand::ghBig, THand::ghLittle, THand::ghThin}));
    EXPECT_EQ(Gauge->DefaultHands(), Gauge->Hands());
    EXPECT_EQ(Gauge->Caption(), "");
    EXPECT_EQ(Gauge->Decoration(), TDecoration::dcNone);
    EXPECT_EQ(Gauge->ActiveSVGElement(), &E("Hands")) << "the hands are the moving element";
}

TEST_F(CircularGauge, FirstInitialisationReplacesTheSamplesByGeneratedMarkersAndLabels)
{
    ASSERT_EQ(E("BigMarkers").Items().Count(), 1) << "one path holds every major mark";
    ASSERT_EQ(E("SmallMarkers").Items().Count(), 1) << "one path holds every minor mark";
    auto* Big = dynamic_cast<Svg::TSVGPath*>(E("BigMarkers").Items()[0]);
    auto* Small = dynamic_cast<Svg::TSVGPath*>(E("SmallMarkers").Items()[0]);
    ASSERT_TRUE(Big && Small);
    EXPECT_EQ(CountFigures(Big->Data()), 12);
    // With 12 major and 4 minor markers the path holds 60 marks, which is 12 * (4 + 1) and not 12
    // * 4: there is one figure more per major interval than MinorMarkers says.
    EXPECT_EQ(CountFigures(Small->Data()), 60);

    auto& Labels = E("MeasurementLabels");
    ASSERT_EQ(Labels.Items().Count(), 12);
    for (int I = 0; I < 12; ++I) {
        SCOPED_TRACE(I);
        auto* Text = dynamic_cast<Svg::TSVGText*>(Labels.Items()[I]);
        ASSERT_NE(Text, nullptr);
        ASSERT_EQ(Text->Items().Count(), 1);
        // A label is a text element whose one child is a text path: it refers to a shared circle
        // by id and finds its own place there by a start offset in percent.
        auto* OnPath = dynamic_cast<Svg::TSVGTextPath*>(Text->Items()[0]);
        ASSERT_NE(OnPath, nullptr);
        EXPECT_EQ(OnPath->Reference(), "TextCircle");
        EXPECT_EQ(OnPath->Text(), std::to_string(I));
        EXPECT_EQ(OnPath->StartOffset().Unit(), Svg::TSVGUnit::Percent);
    }
    EXPECT_EQ(Gauge->Labels().Count(), 12);
    EXPECT_EQ(Gauge->Element<Svg::TSVGCustomText>("GaugeText").Text(), "") << "the placeholder is gone";
    EXPECT_EQ(Gauge->Element<Svg::TSVGCustomText>("GaugeDetailText").Text(), "");
}

TEST_F(CircularGauge, InitialisationLeavesTheHandsInTheDrawingsPose)
{
    for (const char* Id : {"BigHand", "LittleHand", "ThinHand"})
        EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Id).Matrix())) << Id;
    // The empty bracket runs the initialisation again. The value still equals Min, so the hands
    // must stay unturned; a repeated run may not add a rotation of its own.
    Gauge->BeginUpdate();
    Gauge->EndUpdate();
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E("BigHand").Matrix()));
}

// Links a drawing element to the parts that must all be in the set for it to show.
struct TPartRow {
    const char* Id;
    TParts Needs;
};

// An element that belongs to a larger feature lists both parts: Bolts needs gpFrame as well as
// gpBolts, so taking out the frame alone hides the bolts too. Rows that share a part, such as the
// three for gpBackface, switch together.
const TPartRow PartRows[] = {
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

TEST_F(CircularGauge, EachPartShowsItsElementsWhenAllItsPartsAreIn)
{
    for (uint64_t Bit = 0; Bit < 13; ++Bit) {
        const TParts Without = TParts::All() - TParts::FromMask(uint64_t{1} << Bit);
        SCOPED_TRACE(TGauge::PartIdentifiers()[Bit]);
        Settle();
        Gauge->SetParts(Without);
        EXPECT_TRUE(Gauge->NeedBuffers());
        EXPECT_EQ(NewRepaints(), 1);
        // Asks whether Needs is a subset of what is left. Without gpLabels, for example,
        // MeasurementLabels finds only one of its two parts in the set and must be hidden.
        for (const TPartRow& Row : PartRows)
            EXPECT_EQ(E(Row.Id).Visible(), (Without & Row.Needs) == Row.Needs) << Row.Id;
        Gauge->SetParts(TParts::All());
        for (const TPartRow& Row : PartRows)
            EXPECT_TRUE(E(Row.Id).Visible()) << Row.Id;
    }
    Settle();
    Gauge->SetParts(TParts::All());
    EXPECT_EQ(NewRepaints(), 0) << "an unchanged set does nothing";
}

// Hidden by the simple design and, independently, by gradients being off. Bolts is left out
// because it follows the design but not the gradients.
const char* const DetailOnly[] = {"FrameBackfaceShadow", "DialLight",  "GlassGroup",
                                  "KnobHighlight",       "BoltShadow", "AttachmentFaceHighlight"};

TEST_F(CircularGauge, SimpleDesignHidesTheDetailAndTheGradientHighlights)
{
    Gauge->SetDesign(TSVGDesign::sdSimple);
    EXPECT_FALSE(E("Bolts").Visible());
    for (const char* Id : DetailOnly)
        EXPECT_FALSE(E(Id).Visible()) << Id;
    Gauge->SetDesign(TSVGDesign::sdDetailed);
    EXPECT_TRUE(E("Bolts").Visible());
    for (const char* Id : DetailOnly)
        EXPECT_TRUE(E(Id).Visible()) << Id;
}

TEST_F(CircularGauge, FlatPaintHidesTheHighlightsAndShadesTheBevelsFromTheFrameColour)
{
    Gauge->SetEnableGradients(false);
    EXPECT_TRUE(E("Bolts").Visible()) << "bolts follow the design only";
    for (const char* Id : DetailOnly)
        EXPECT_FALSE(E(Id).Visible()) << Id;
    // Pairs a bevel with the gradient it refers to while gradients are on and the solid colour it
    // takes when they are off.
    struct TBevel {
        const char* Id;
        const char* Gradient;
        Gdip::TZVGPColor Flat;
    };
    // The flat colours are the default frame channel 0xA9 blended with grey 0x80. Dodging gives
    // 169 * 255 / 127 = 339, held at 255; burning gives 255 - 86 * 255 / 128, about 84 or 0x54.
    // The backface swaps the pair, so its upper bevel is the dark one.
    const TBevel Bevels[] = {{"FrameBevelUpper", "linearGradient7738", 0xFFFFFFFF},
                             {"FrameBevelLower", "linearGradient5799", 0xFF545454},
                             {"BackfaceBevelUpper", "linearGradient4348", 0xFF545454},
                             {"BackfaceBevelLower", "linearGradient4575", 0xFFFFFFFF}};
    for (const TBevel& B : Bevels) {
        EXPECT_EQ(E(B.Id).Fill().Kind(), Svg::TSVGPaintKind::Solid) << B.Id;
        EXPECT_EQ(E(B.Id).Fill().Color(), B.Flat) << B.Id;
    }
    // With gradients off a new frame colour reaches the bevels at once.
    Gauge->SetFrameColor(0xFF336699);
    // Channels blend separately: dodging 0x33, 0x66 and 0x99 gives about 102, 205 and more than
    // 255, hence 0x66CDFF. Burning the same colour drops the first two below 0 and leaves 0x34 in
    // the last.
    EXPECT_EQ(E("FrameBevelUpper").Fill().Color(), 0xFF66CDFFu);
    EXPECT_EQ(E("BackfaceBevelUpper").Fill().Color(), 0xFF000034u);
    Gauge->SetEnableGradients(true);
    for (const TBevel& B : Bevels) {
        EXPECT_EQ(E(B.Id).Fill().Kind(), Svg::TSVGPaintKind::Reference) << B.Id;
        EXPECT_EQ(E(B.Id).Fill().URI(), B.Gradient) << B.Id;
    }
    for (const char* Id : DetailOnly)
        EXPECT_TRUE(E(Id).Visible()) << Id;
}

// The bevels must keep their gradient references here; a frame setter that shaded them regardless
// would overwrite the gradients. The new colour still has to be remembered, since switching
// gradients off later shades from this red and not from the old grey.
TEST_F(CircularGauge, WithGradientsOnTheFrameColourChangesOnlyTheFrame)
{
    Settle();
    Gauge->SetFrameColor(0xFFFF0000);
    EXPECT_EQ(E("Frame").Fill().Color(), 0xFFFF0000u);
    EXPECT_EQ(E("FrameBevelUpper").Fill().Kind(), Svg::TSVGPaintKind::Reference);
    EXPECT_EQ(E("FrameBevelUpper").Fill().URI(), "linearGradient7738");
    EXPECT_TRUE(Gauge->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    Gauge->SetEnableGradients(false);
    EXPECT_EQ(E("FrameBevelLower").Fill().Color(), BurnColor(0xFFFF0000, 0xFF808080)) << "switching off applies the shade";
    EXPECT_EQ(E("FrameBevelUpper").Fill().Color(), DodgeColor(0xFFFF0000, 0xFF808080));
}

// Parts, design and gradients write the visibility of some of the same elements without combining
// their conditions, so the outcome depends on the order of calls. Reordering the steps of the
// initialisation changes what these expectations see.
TEST_F(CircularGauge, TheWriterThatRanLastDecidesASharedElement)
{
    // Parts set inside the bracket are overruled by the design and gradients steps of the
    // initialisation that closes it.
    Gauge->BeginUpdate();
    Gauge->SetParts(TParts::All() - TParts{TPart::gpGlass, TPart::gpBolts, TPart::gpBackface});
    EXPECT_FALSE(E("GlassGroup").Visible());
    Gauge->EndUpdate();
    EXPECT_TRUE(E("GlassGroup").Visible());
    EXPECT_TRUE(E("Bolts").Visible());
    EXPECT_TRUE(E("DialLight").Visible());
    EXPECT_FALSE(E("DialColor").Visible()) << "no other writer";
    // A later change of the parts decides again.
    Gauge->SetParts(TParts::All() - TParts{TPart::gpGlass});
    EXPECT_FALSE(E("GlassGroup").Visible());
    // Gradients off hides the sheen, the parts bring it back, gradients on keeps it.
    Gauge->SetEnableGradients(false);
    EXPECT_FALSE(E("DialLight").Visible());
    // The set before this one lacked gpGlass, so the full set is a change. An equal set would do
    // nothing, and DialLight would stay hidden.
    Gauge->SetParts(TParts::All());
    EXPECT_TRUE(E("DialLight").Visible()) << "parts ran last";
    EXPECT_TRUE(E("GlassGroup").Visible()) << "parts ran last";
}

TEST_F(CircularGauge, LightColourTintsTheShadingSources)
{
    auto Stops = [&](const std::string& Id) {
        std::vector<Gdip::TZVGPColor> Colors;
        for (const Svg::TSVGElement* Child : Gauge->Element<Svg::TSVGCustomGradient>(Id).Items())
            Colors.push_back(dynamic_cast<const Svg::TSVGGradientStop&>(*Child).GetStopBrush().Color());
        return Colors;
    };
    Settle();
    Gauge->SetLightColor(0xFFFFE0C0);
    // The darkening source takes the light less its smallest channel: 0xFF - 0xC0 = 0x3F, 0xE0 -
    // 0xC0 = 0x20 and 0xC0 - 0xC0 = 0. The lightening source takes the light itself.
    EXPECT_EQ(Stops("GradientDarken"), (std::vector<Gdip::TZVGPColor>{0xFF3F2000, 0xFF3F2000}));
    EXPECT_EQ(Stops("GradientLighten"), (std::vector<Gdip::TZVGPColor>{0xFFFFE0C0, 0xFFFFE0C0}));
    EXPECT_TRUE(Gauge->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
}

TEST_F(CircularGauge, DialShapesForStarModernAndGlobeTheTableForTheRest)
{
    auto& Decoration = Gauge->Element<Svg::TSVGPath>("Decoration");
    EXPECT_TRUE(Decoration.Data().IsEmpty()) << "dcNone empties the drawing's placeholder";
    struct TCase {
        TDecoration Value;
        const char* Shape;
    };
    // Three decorations have a shape of their own for the dial; the dragon stands for those taken
    // from the general table. Each row differs from the value set before it, so each one is a
    // change and repaints.
    for (const TCase& C : {TCase{TDecoration::dcStar, ZV::Dravik::DialDecorationShape(TDecoration::dcStar)},
                           TCase{TDecoration::dcModern, ZV::Dravik::DialDecorationShape(TDecoration::dcModern)},
                           TCase{TDecoration::dcGlobe, ZV::Dravik::DialDecorationShape(TDecoration::dcGlobe)},
                           TCase{TDecoration::dcDragon, ZV::Dravik::DecorationShape(TDecoration::dcDragon)}}) {
        Settle();
        Gauge->SetDecoration(C.Value);
        Gfx::TZVPathData Expected;
        Expected.SetPathString(C.Shape);
        EXPECT_EQ(Decoration.Data().Points(), Expected.Points()) << static_cast<int>(C.Value);
        EXPECT_TRUE(Gauge->NeedBuffers());
        EXPECT_EQ(NewRepaints(), 1);
    }
    // The loop compares the element with the same table it was filled from, so it cannot notice a
    // change in the table. The length pins the star's text against lost or added characters.
    EXPECT_EQ(std::string(ZV::Dravik::DialDecorationShape(TDecoration::dcStar)).size(), 343u);
}

TEST_F(CircularGauge, FontsReachTheirGroupsOverTheDrawingsStyle)
{
    // Font entries of the groups' own style would outrank the fonts unless dropped; others stay.
    EXPECT_FLOAT_EQ(E("GaugeLabels").ComputedStyle().FontSize, 10) << "the caption font waits for its first change";
    // Fill goes in beside the font entries as a witness: it must survive when the font properties
    // are stripped from a group's own style.
    const Svg::TSVGPropertySet FillOnly{Svg::TSVGStyleProperty::Fill};
    for (const char* Id : {"Labels", "GaugeLabels"})
        E(Id).StyleProperties().SetValue(Svg::SVGFontStyleProperties + FillOnly);
    Settle();
    // Changes the gauge's font in place, without calling a setter of the gauge itself; the new
    // size must still reach the group and mark the buffers.
    Gauge->Font().SetSize(20);
    EXPECT_EQ(E("Labels").StyleProperties().Value(), FillOnly);
    EXPECT_EQ(E("GaugeLabels").StyleProperties().Value(), Svg::SVGFontStyleProperties + FillOnly)
        << "only the changed font's group";
    EXPECT_FLOAT_EQ(E("Labels").ComputedStyle().FontSize, 20);
    EXPECT_TRUE(Gauge->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    Svg::TSVGFont Serif;
    Serif.SetFamily("serif");
    Serif.SetSize(7);
    Gauge->SetCaptionFont(Serif);
    EXPECT_EQ(E("GaugeLabels").StyleProperties().Value(), FillOnly);
    EXPECT_EQ(E("GaugeLabels").ComputedStyle().FontFamily, "serif");
    EXPECT_FLOAT_EQ(E("GaugeLabels").ComputedStyle().FontSize, 7);
    EXPECT_FLOAT_EQ(E("Labels").ComputedStyle().FontSize, 20) << "the label font stays";
    EXPECT_EQ(Gauge->CaptionFont().Family(), "serif") << "the gauge keeps a copy";
}

TEST_F(CircularGauge, CaptionAndDetailTextFillTheirLines)
{
    Settle();
    Gauge->SetCaption("Speed");
    Gauge->SetDetailText("km/h");
    EXPECT_EQ(Gauge->Element<Svg::TSVGCustomText>("GaugeText").Text(), "Speed");
    EXPECT_EQ(Gauge->Element<Svg::TSVGCustomText>("GaugeDetailText").Text(), "km/h");
    EXPECT_EQ(NewRepaints(), 2);
    Settle();
    Gauge->SetCaption("Speed");
    EXPECT_EQ(NewRepaints(), 0);
    EXPECT_FALSE(Gauge->NeedBuffers());
}

// One row of the setter table, with setter and getter held as functions so that a single loop can
// test properties of different names. ClearsStyleFill makes the test plant a style fill on the
// element first, which the setter must then remove.
struct TColorSetter {
    const char* Name;
    std::function<void(TGaugeUnderTest&, Gdip::TZVGPColor)> Set;
    std::function<Gdip::TZVGPColor(const TGaugeUnderTest&)> Get;
    const char* Element;
    bool ClearsStyleFill;
};

// Builds a row from the property name: #Property gives the trace text and Set##Property the
// setter. A property fits only if its getter bears the plain name and its setter the same name
// after Set.
#define ZV_COLOR_SETTER(Property, Element, ClearsStyleFill)                                                   \
    TColorSetter                                                                                              \
    {                                                                                                         \
        #Property, [](TGaugeUnderTest& G, Gdip::TZVGPColor C) { G.Set##Property(C); },                        \
            [](const TGaugeUnderTest& G) { return G.Property(); }, Element, ClearsStyleFill                   \
    }

const TColorSetter ColorSetters[] = {
    ZV_COLOR_SETTER(BackfaceColor, "DialColor", false),
    ZV_COLOR_SETTER(KnobColor, "Knob", false),
    ZV_COLOR_SETTER(BoltColor, "Bolt", false),
    ZV_COLOR_SETTER(BigHandColor, "BigHand", false),
    ZV_COLOR_SETTER(LittleHandColor, "LittleHand", false),
    ZV_COLOR_SETTER(ThinHandColor, "ThinHand", false),
    ZV_COLOR_SETTER(MajorMarkersColor, "BigMarkers", true),
    ZV_COLOR_SETTER(MinorMarkersColor, "SmallMarkers", true),
    ZV_COLOR_SETTER(LabelsFillColor, "MeasurementLabels", true),
};

#undef ZV_COLOR_SETTER

TEST_F(CircularGauge, ColourSettersPaintTheirElementAndRepaint)
{
    for (const TColorSetter& S : ColorSetters) {
        SCOPED_TRACE(S.Name);
        auto& Element = E(S.Element);
        // A style fill of the element's own would hide the brush unless the setter drops it.
        if (S.ClearsStyleFill)
            Element.StyleProperties().SetSet(Svg::TSVGStyleProperty::Fill, true);
        // Comes after the style fill is planted, so that only the requests made by the setter are
        // counted.
        Settle();
        // Has to differ from the starting colour of each row, since an equal value is ignored and
        // would give no repaint.
        S.Set(*Gauge, 0xFF123456);
        EXPECT_EQ(S.Get(*Gauge), 0xFF123456u);
        EXPECT_EQ(Element.Fill().Color(), 0xFF123456u);
        EXPECT_FALSE(Element.StyleProperties().Contains(Svg::TSVGStyleProperty::Fill));
        EXPECT_TRUE(Gauge->NeedBuffers());
        EXPECT_EQ(NewRepaints(), 1);
        Settle();
        S.Set(*Gauge, 0xFF123456);
        EXPECT_EQ(NewRepaints(), 0) << "unchanged";
        EXPECT_FALSE(Gauge->NeedBuffers());
    }
}

TEST_F(CircularGauge, LabelOutlineZeroMeansNone)
{
    auto& Labels = E("MeasurementLabels");
    // A style stroke of the element's own would hide the pen unless the setter drops it.
    Labels.StyleProperties().SetSet(Svg::TSVGStyleProperty::Stroke, true);
    Settle();
    Gauge->SetLabelsStrokeColor(0xFFFF0000);
    EXPECT_FALSE(Labels.StyleProperties().Contains(Svg::TSVGStyleProperty::Stroke));
    EXPECT_TRUE(Gauge->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    EXPECT_EQ(Labels.Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Labels.Stroke().Color(), 0xFFFF0000u);
    // The paint kind hangs on the whole 32-bit value and not on its alpha: 0 removes the outline,
    // while 0x00FF0000 keeps a solid pen that merely cannot be seen.
    Gauge->SetLabelsStrokeColor(0);
    EXPECT_EQ(Labels.Stroke().Kind(), Svg::TSVGPaintKind::None);
    Gauge->SetLabelsStrokeColor(0x00FF0000);
    EXPECT_EQ(Labels.Stroke().Kind(), Svg::TSVGPaintKind::Solid) << "transparent but not 0 still counts as solid";
}

TEST_F(CircularGauge, AMissingElementKeepsTheValueWithoutRepaintingSaveForTheFrame)
{
    // E throws for an unknown id, so a misspelt name fails here. Deleting comes before Settle,
    // which paints the drawing without these elements and forgets the requests made so far.
    for (const char* Id : {"GaugeText", "DialColor", "BigMarkers", "MeasurementLabels", "Frame"})
        delete &E(Id);
    Settle();
    Gauge->SetCaption("Speed");
    Gauge->SetBackfaceColor(0xFF112233);
    Gauge->SetMajorMarkersColor(0xFF112233);
    Gauge->SetLabelsFillColor(0xFF112233);
    Gauge->SetLabelsStrokeColor(0xFF112233);
    EXPECT_EQ(Gauge->Caption(), "Speed");
    EXPECT_EQ(Gauge->BackfaceColor(), 0xFF112233u);
    EXPECT_EQ(Gauge->MajorMarkersColor(), 0xFF112233u);
    EXPECT_EQ(Gauge->LabelsFillColor(), 0xFF112233u);
    EXPECT_EQ(Gauge->LabelsStrokeColor(), 0xFF112233u);
    EXPECT_EQ(NewRepaints(), 0);
    EXPECT_FALSE(Gauge->NeedBuffers());
    Gauge->SetFrameColor(0xFF112233);
    EXPECT_EQ(NewRepaints(), 1) << "the frame colour repaints in any case";
    EXPECT_TRUE(Gauge->NeedBuffers());
    // The builders skip the missing groups; the rest of the initialisation still runs.
    Gauge->SetMajorMarkers(6);
    Gauge->BeginUpdate();
    Gauge->EndUpdate();
    // The label texts live in a list of the gauge, apart from the drawing, so six are made
    // although the group that would show them is gone.
    EXPECT_EQ(Gauge->Labels().Count(), 6);
    EXPECT_EQ(E("SmallMarkers").Items().Count(), 1);
}

TEST_F(CircularGauge, ValueClampsAndRaisesOnChangeForEveryNewValue)
{
    int Changes = 0;
    Gauge->SetOnChange([&](Rtl::TObject* Sender) {
        EXPECT_EQ(Sender, Gauge);
        ++Changes;
    });
    Settle();
    // 100 is stored as 12. The second call compares 100 with that 12, finds it new and raises the
    // event again, although the value ends as it was. A handler therefore cannot take the event as
    // proof of a different value.
    Gauge->SetValue(100);
    EXPECT_EQ(Gauge->Value(), 12);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Gauge->NeedBuffers()) << "only the moving hands changed";
    EXPECT_EQ(NewRepaints(), 1);
    Gauge->SetValue(100);
    EXPECT_EQ(Changes, 2) << "compared before clamping";
    Gauge->SetValue(12);
    EXPECT_EQ(Changes, 2) << "the stored value";
    Gauge->SetValue(-5);
    EXPECT_EQ(Gauge->Value(), 0);
    // NaN is unequal to every number, so a comparison with the stored value cannot find it
    // unchanged; the clamp has to turn it into a number.
    Gauge->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Gauge->Value(), 0) << "NaN clamps to Min";
}

TEST_F(CircularGauge, BoundsPushEachOtherOneUnitApart)
{
    int Changes = 0;
    Gauge->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // Min only meets the Max of 12 here and does not pass it, yet Max gives way to 13: equal
    // bounds are pushed as well, so the span does not become 0.
    Gauge->SetMin(12);
    EXPECT_EQ(Gauge->Min(), 12);
    EXPECT_EQ(Gauge->Max(), 13);
    Gauge->SetMin(0);
    Gauge->SetMax(12);
    Gauge->SetValue(5);
    // SetValue(5) raised the event itself, so the count starts again before the pushes are
    // watched.
    Changes = 0;
    Settle();
    Gauge->SetMin(20);
    EXPECT_EQ(Gauge->Max(), 21);
    EXPECT_EQ(Gauge->Value(), 20);
    EXPECT_EQ(Changes, 0) << "a pushed value raises no OnChange";
    EXPECT_TRUE(Gauge->NeedBuffers()) << "the number labels changed";
    EXPECT_EQ(Gauge->Labels()[0], "20");
    // The bound being set wins and the other gives way: Max 20 against Min 20 moves Min to 19. Max
    // -3 then moves Min to -4 and drags the value from 20 down to -3.
    Gauge->SetMax(20);
    EXPECT_EQ(Gauge->Min(), 19);
    EXPECT_EQ(Gauge->Max(), 20);
    Gauge->SetMax(-3);
    EXPECT_EQ(Gauge->Min(), -4);
    EXPECT_EQ(Gauge->Value(), -3);
    EXPECT_EQ(Changes, 0);
}

TEST_F(CircularGauge, ABoundThatIsNotANumberChangesNothing)
{
    // Ordered comparisons with NaN are false, so a stored NaN bound could slip past both the push
    // and the later clamp. The setters must turn it away before they write a bound or rebuild the
    // labels.
    const float Nan = std::numeric_limits<float>::quiet_NaN();
    Gauge->SetValue(5);
    Settle();
    Gauge->SetMin(Nan);
    Gauge->SetMax(Nan);
    EXPECT_EQ(Gauge->Min(), 0);
    EXPECT_EQ(Gauge->Max(), 12);
    EXPECT_EQ(Gauge->Value(), 5);
    EXPECT_EQ(NewRepaints(), 0);
    EXPECT_EQ(Gauge->Labels()[1], "1");
    Gauge->SetValue(100);
    EXPECT_EQ(Gauge->Value(), 12) << "the range still clamps";
}

TEST_F(CircularGauge, StoredTests)
{
    EXPECT_FALSE(Gauge->IsMinStored());
    EXPECT_FALSE(Gauge->IsMaxStored());
    // IsDefaultValue is false at the starting 0 and true at 3 further down, so despite its name it
    // answers in the same sense as the Stored tests around it.
    EXPECT_FALSE(Gauge->IsDefaultValue());
    EXPECT_FALSE(Gauge->IsHandsStored());
    EXPECT_FALSE(Gauge->IsCaptionStored());
    EXPECT_TRUE(Gauge->IsLabelsStored()) << "the generated numbers differ from the Roman default";
    Rtl::TStringList Roman;
    Roman.SetText(Gauge->GetDefaultLabels());
    Gauge->SetLabels(Roman);
    EXPECT_TRUE(Gauge->IsLabelsStored()) << "read back without them, the gauge would number its labels";
    Gauge->SetMax(20);
    Gauge->SetValue(3);
    Gauge->SetHands({THand::ghBig});
    Gauge->SetCaption("x");
    EXPECT_TRUE(Gauge->IsMaxStored());
    EXPECT_TRUE(Gauge->IsDefaultValue());
    EXPECT_TRUE(Gauge->IsHandsStored());
    EXPECT_TRUE(Gauge->IsCaptionStored());
    // Whether the caption is stored is judged against the current default, so moving the default
    // onto the caption flips the answer while the caption stays as it is.
    Gauge->SetDefaultCaption("x");
    EXPECT_FALSE(Gauge->IsCaptionStored());
}

TEST_F(CircularGauge, PresetsTakeEffectThroughTheirSettersAndAreNotStored)
{
    Gauge->PresetCaption("Depth");
    Gauge->PresetDetailText("m");
    Gauge->PresetHands({THand::ghBig});
    // The new range lies wholly above the starting 0 to 12, so the value 0 falls outside it and is
    // dragged up to 20.
    Gauge->PresetRange(20, 40);
    EXPECT_EQ(Gauge->Element<Svg::TSVGCustomText>("GaugeText").Text(), "Depth");
    EXPECT_EQ(Gauge->Element<Svg::TSVGCustomText>("GaugeDetailText").Text(), "m");
    EXPECT_FALSE(Gauge->Element("ThinHand").Visible());
    EXPECT_EQ(Gauge->Min(), 20) << "Max was pushed out of its way first";
    EXPECT_EQ(Gauge->Max(), 40);
    EXPECT_EQ(Gauge->Value(), 20);
    EXPECT_EQ(Gauge->Labels()[0], "20");
    // Plain setters leave the caption, the hands and Max stored, as StoredTests shows. A preset
    // moves the default along with the value, so the two agree and there is nothing to store.
    for (bool Stored : {Gauge->IsCaptionStored(), Gauge->IsDetailTextStored(), Gauge->IsHandsStored(),
                        Gauge->IsMinStored(), Gauge->IsMaxStored()})
        EXPECT_FALSE(Stored);
}

} // namespace
} // namespace CircularGaugeTest
