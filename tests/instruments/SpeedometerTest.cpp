// The half-circle speedometer: the widened needle range, the needle's turn, the scale texts,
// the range rules, its colours, parts and design, and what it paints.

#include "CatalogueOnForm.h"
#include "DrawingContract.h"
#include "EditedDrawing.h"

#include "instruments/SpeedometerSVG.h"
#include "instruments/ZV.Dravik.Speedometers.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TZVSpeedometer::TPart;
using TParts = TZVSpeedometer::TParts;
namespace Ids = SpeedometerSVG;
using Strings = std::vector<std::string>;

// Where the needle points for a value at the default range, ten beyond each end.
double NeedleAngleFor(double Value) { return (Value + 10) / 260 * 200.2 - 100.05; }

// The drawing's aspect, so that one unit of its view box is the same on both axes.
class Speedometer : public CatalogueOnForm<TZVSpeedometer> {
protected:
    // Four thirds of the view box: 340.5 becomes 454, and 233.86 becomes 311.8, rounded to 312.
    Speedometer() : CatalogueOnForm(454, 312) {}

    Gfx::TPointF KnobCentre() { return CentreOf(E(Ids::Knob)); }

    // The needle's angle in degrees clockwise from straight up, read off its matrix.
    double NeedleAngle()
    {
        // For a rotation m11 holds the cosine and m12 the sine, and with Y growing downwards a
        // positive sine turns clockwise. The shift that keeps the knob in place sits in m31 and
        // m32 and does not affect the angle.
        const Gfx::TMatrix& M = E(Ids::NeedleGroup).Matrix();
        return std::atan2(M.m12, M.m11) * 180 / std::numbers::pi;
    }

    // The texts come in document order, which runs from the scale's start to its end, so an index
    // also tells the position on the scale.
    Strings LabelTexts()
    {
        Strings Texts;
        for (Svg::TSVGElement* Child : E(Ids::Labels).Items())
            Texts.push_back(dynamic_cast<Svg::TSVGCustomText&>(*Child).Text());
        return Texts;
    }

    // Paints once so that the buffers are built and nothing is pending, then notes the repaint
    // count. Call it right before the change to be measured, or NeedBuffers and NewRepaints would
    // still tell of earlier changes.
    void Settle()
    {
        Paint();
        Repaints = Instrument->InvalidateCount();
    }
    // Counts from the last Settle and does not start again when read, so two changes in a row add
    // up.
    int32_t NewRepaints() const { return Instrument->InvalidateCount() - Repaints; }

    int32_t Repaints = 0;
};

// A twenty-fourth of the range of 240 is 10, which puts the needle's ends at -10 and 250. The
// value 0 is therefore not the start of the sweep but 7.7 degrees into it: 10 / 260 * 200.2 -
// 100.05 = -92.35.
TEST_F(Speedometer, AFreshSpeedometerRunsItsNeedleTenBeyondBothEndsOfItsScale)
{
    EXPECT_EQ(Instrument->Min(), 0);
    EXPECT_EQ(Instrument->Max(), 240);
    EXPECT_EQ(Instrument->Value(), 0);
    EXPECT_EQ(Instrument->MinSpeed(), -10);
    EXPECT_EQ(Instrument->MaxSpeed(), 250);
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcFuelTank);
    EXPECT_GT(E<Svg::TSVGPath>(Ids::Decoration).Data().Count(), 0) << "the fuel pump";
    EXPECT_EQ(Instrument->Parts(), TParts::All());
    EXPECT_EQ(Instrument->ActiveSVGElement(), &E(Ids::NeedleGroup));
    EXPECT_EQ(LabelTexts(), (Strings{"0", "40", "80", "120", "160", "200", "240"}));
    EXPECT_NEAR(NeedleAngle(), -92.35, 1e-4);
    // The control has set its needle and texts by now, and none of that may count as a change of
    // the value.
    EXPECT_EQ(Changes, 0);
    struct TColour {
        const char* Name;
        TZVGPColor Actual, Expected;
    };
    for (const TColour& C : {TColour{"frame", Instrument->FrameColor(), 0xFF888A85},
                             TColour{"backface", Instrument->BackfaceColor(), 0xFF555753},
                             TColour{"markers fill", Instrument->MarkersFillColor(), 0xFFFFFFFF},
                             TColour{"markers stroke", Instrument->MarkersStrokeColor(), 0xFF000000},
                             TColour{"labels fill", Instrument->LabelsFillColor(), 0xFFFFFFFF},
                             TColour{"labels stroke", Instrument->LabelsStrokeColor(), 0xFF000000},
                             TColour{"knob fill", Instrument->KnobFillColor(), 0xFFFFFFFF},
                             TColour{"knob stroke", Instrument->KnobStrokeColor(), 0xFF000000},
                             TColour{"needle fill", Instrument->NeedleFillColor(), 0xFFFFFFFF},
                             TColour{"needle stroke", Instrument->NeedleStrokeColor(), 0xFF000000},
                             TColour{"decoration fill", Instrument->DecorationFillColor(), 0xFFF06400},
                             TColour{"decoration stroke", Instrument->DecorationStrokeColor(), 0xFF000000}})
        EXPECT_EQ(C.Actual, C.Expected) << C.Name;
}

TEST_F(Speedometer, TheNeedleTurnsAboutTheKnobToWhereTheValueStandsInTheNeedleRange)
{
    // What is set, what is kept after limiting it to the needle's range, and the angle that
    // belongs to the kept value. 120 is the middle of the range and gives 0.5 * 200.2 - 100.05 =
    // 0.05, a hair past upright; 300 is cut to 250 and gives the sweep's end, 100.15.
    struct TCase {
        float Value, Stored;
        double Angle;
    };
    const Gfx::TPointF Centre = KnobCentre();
    for (const TCase& C : {TCase{0, 0, -92.35}, TCase{120, 120, 0.05}, TCase{240, 240, 92.45}, TCase{300, 250, 100.15},
                           TCase{-50, -10, -100.05}, TCase{245, 245, 96.3}}) {
        SCOPED_TRACE(C.Value);
        Instrument->SetValue(C.Value);
        EXPECT_EQ(Instrument->Value(), C.Stored);
        EXPECT_NEAR(NeedleAngle(), C.Angle, 1e-4);
        // A rotation leaves its pivot where it is, so sending the knob's centre through the matrix
        // must return the same point. A correct angle alone would not show a needle that turns
        // about some other point.
        const Gfx::TPointF Pivot = Gfx::ZVTransformPoint(Centre, E(Ids::NeedleGroup).Matrix());
        EXPECT_NEAR(Pivot.X, Centre.X, 1e-3) << "about the knob's centre";
        EXPECT_NEAR(Pivot.Y, Centre.Y, 1e-3);
    }
    EXPECT_EQ(Changes, 5) << "the first value is the stored one";
}

TEST_F(Speedometer, AValueChangeOnlyRepaintsTheNeedle)
{
    // The needle is drawn over buffers that hold the parts at rest. A new value must leave those
    // buffers valid and ask for a single repaint, or each movement would cost a full redraw.
    Settle();
    const int32_t Rebuilds = Instrument->BufferRebuildCount();
    Instrument->SetValue(90);
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    Paint();
    EXPECT_EQ(Instrument->BufferRebuildCount(), Rebuilds);
    // Setting the value it already has adds neither a repaint nor an OnChange, so both counts stay
    // at 1.
    Instrument->SetValue(90);
    EXPECT_EQ(NewRepaints(), 1);
    EXPECT_EQ(Changes, 1);
}

TEST_F(Speedometer, TheNeedleReachesOnlyAsFarBeyondTheScaleAsItsRangeAllows)
{
    // The scale's bounds and the needle's bounds expected from them. From -50 to 50 the width
    // counts, not the bounds: 100 / 24 = 4.17 gives 4 at each end. A width of 200 gives 8.33 and
    // so 8.
    struct TCase {
        float Min, Max;
        float MinSpeed, MaxSpeed;
    };
    // A twenty-fourth, rounded half to even: 12 x 0.04167 = 0.50004 gives 1, 60 gives 3, 10
    // gives 0.
    for (const TCase& C : {TCase{0, 12, -1, 13}, TCase{0, 60, -3, 63}, TCase{0, 10, 0, 10}, TCase{-50, 50, -54, 54},
                           TCase{0, 200, -8, 208}}) {
        SCOPED_TRACE(C.Max);
        Instrument->SetMin(C.Min);
        Instrument->SetMax(C.Max);
        EXPECT_EQ(Instrument->MinSpeed(), C.MinSpeed);
        EXPECT_EQ(Instrument->MaxSpeed(), C.MaxSpeed);
        Instrument->SetValue(C.Max + 100);
        EXPECT_EQ(Instrument->Value(), C.MaxSpeed);
        // Brings the value and the lower bound back before the next case, so that a case does not
        // start with leftovers of the one before.
        Instrument->SetValue(C.Min);
        Instrument->SetMin(0);
    }
    // Ten over 24 rounds to 0, so the needle's range is the scale itself. The value 10 then
    // already stands at the full end of the sweep, where a range of 240 needs 250 to get there.
    Instrument->SetMax(10);
    Instrument->SetValue(10);
    EXPECT_NEAR(NeedleAngle(), 100.15, 1e-4) << "a range of 10 stops the needle at the scale's end";
}

TEST_F(Speedometer, RangeChangesPushTheOtherBoundAndBringTheValueWithoutOnChange)
{
    Instrument->SetValue(245);
    Changes = 0;
    Settle();
    Instrument->SetMax(200);
    // The value falls back to the new Max of 200 and not to the needle's new end at 208, although
    // 208 would still be allowed for a value that is set.
    EXPECT_EQ(Instrument->Value(), 200);
    EXPECT_EQ(Instrument->MinSpeed(), -8);
    EXPECT_EQ(Instrument->MaxSpeed(), 208);
    // Six steps divide 200, so the fourth text stands at 3 * 200 / 6 = 100.
    EXPECT_EQ(LabelTexts()[3], "100");
    EXPECT_TRUE(Instrument->NeedBuffers()) << "the scale texts changed";
    EXPECT_EQ(NewRepaints(), 2) << "the needle's and the range's";
    EXPECT_EQ(Changes, 0);

    Instrument->SetMax(240);
    // A Min above Max pushes Max to one more than itself, here 301, so that the scale keeps a
    // width. The value 200 now lies below the scale and is lifted to 300.
    Instrument->SetMin(300);
    EXPECT_EQ(Instrument->Max(), 301);
    EXPECT_EQ(Instrument->Value(), 300);
    EXPECT_EQ(Changes, 0);
    // Lowering Min again does not bring back the bound it pushed: Max stays at 301 and the value
    // keeps its place.
    Instrument->SetMin(0);
    EXPECT_EQ(Instrument->Value(), 300) << "a value beyond the other end stays";
    EXPECT_EQ(Instrument->Max(), 301);
}

TEST_F(Speedometer, TheScaleTextsFollowTheRangeAndTheFormat)
{
    // The step is 100 / 6 = 16.67, and the default format shows at most one decimal and drops a
    // trailing zero, hence 16.7 beside a plain 50.
    Instrument->SetMax(100);
    // The last, accumulated in single precision to 99.99999, still reads 100.
    EXPECT_EQ(LabelTexts(), (Strings{"0", "16.7", "33.3", "50", "66.7", "83.3", "100"}));
    // Rewriting the texts must leave the elements themselves alone: they keep their ids, and the
    // two end texts stay hidden.
    EXPECT_FALSE(E(Ids::Labels).Items()[0]->Id().empty());
    EXPECT_FALSE(dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Labels).Items()[0]).Visible()) << "the first hidden";
    EXPECT_FALSE(dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Labels).Items()[6]).Visible()) << "the last hidden";
    const auto Before = Paint();
    Instrument->SetFormatStr("0.00");
    EXPECT_EQ(LabelTexts()[1], "16.67");
    const auto After = Paint();
    // Compares the two pictures and stops at the first pixel that differs. Reading the text
    // elements alone would not tell whether the buffers were painted anew.
    bool Shows = false;
    for (int32_t Y = 0; Y < After->Height() && !Shows; ++Y)
        for (int32_t X = 0; X < After->Width() && !Shows; ++X)
            Shows = After->Pixel(X, Y) != Before->Pixel(X, Y);
    EXPECT_TRUE(Shows) << "the new texts are painted, not the cached ones";
    EXPECT_EQ(Instrument->FormatStr(), "0.00");
    // The quote is left open, so the format cannot be used. The exception has to come before
    // anything is stored or rewritten, which is why the texts still show two decimals.
    EXPECT_THROW(Instrument->SetFormatStr("0.0'"), Rtl::EConvertError);
    EXPECT_EQ(LabelTexts()[1], "16.67") << "a format refused changes nothing";
}

TEST_F(Speedometer, AnInitialisationRewritesTextsRangeNeedleAndFontThenDecorationPartsAndDesign)
{
    // Set through the setter, so the field holds 60 and OnChange has run once. The final count of
    // 1 thus proves that the initialisation added none.
    Instrument->SetValue(60);
    // Edits past the setters, which the next initialisation undoes from the fields.
    dynamic_cast<Svg::TSVGCustomText&>(*E(Ids::Labels).Items()[2]).SetText("x");
    E(Ids::NeedleGroup).SetMatrix(Gfx::ZVIdentityMatrix());
    Svg::TSVGFont Large;
    Large.SetSize(30);
    E(Ids::Labels).SetFont(Large);
    E<Svg::TSVGPath>(Ids::Decoration).Data().Clear();
    E(Ids::Glass).SetVisible(false);
    // Brackets nest. The inner EndUpdate merely closes its own level, and the outer one runs the
    // initialisation that puts the edited elements right.
    Instrument->BeginUpdate();
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    EXPECT_EQ(LabelTexts()[2], "x") << "not while a bracket is open";
    Instrument->EndUpdate();
    EXPECT_EQ(LabelTexts()[2], "80");
    // The identity matrix set above would read as 0 degrees. Rebuilt from the value, the angle is
    // 70 / 260 * 200.2 - 100.05 = -46.15.
    EXPECT_NEAR(NeedleAngle(), NeedleAngleFor(60), 1e-4);
    // 12 is the size of the control's own font, so neither the 30 set above nor the drawing's 24
    // remains.
    EXPECT_FLOAT_EQ(E(Ids::Labels).ComputedStyle().FontSize, 12);
    EXPECT_GT(E<Svg::TSVGPath>(Ids::Decoration).Data().Count(), 0);
    EXPECT_TRUE(E(Ids::Glass).Visible());
    EXPECT_EQ(Changes, 1) << "no OnChange of its own";
}

TEST_F(Speedometer, TheFontReplacesTheDrawingsOwnAtEveryInitialisationAndOnEachChange)
{
    EXPECT_FLOAT_EQ(E(Ids::Labels).ComputedStyle().FontSize, 12) << "the drawing's 24 replaced";
    Settle();
    // The size is changed on the font that the control hands out, without a call of SetFont. The
    // change must still reach the labels and mark the buffers as out of date, since the texts are
    // painted into them.
    Instrument->Font().SetSize(20);
    EXPECT_FLOAT_EQ(E(Ids::Labels).ComputedStyle().FontSize, 20);
    EXPECT_TRUE(Instrument->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    Svg::TSVGFont Bold;
    Bold.SetWeight(700);
    Bold.SetSize(18);
    Instrument->SetFont(Bold);
    EXPECT_EQ(E(Ids::Labels).ComputedStyle().FontWeight, 700);
}

TEST_F(Speedometer, TheNeedleHighlightTakesHalfTheNeedlesFillInTheDetailedDesignOnly)
{
    // Each channel is halved on its own. In 0x80C86432 the channels 200, 100 and 50 become 100, 50
    // and 25, which is 0x643219. In 0xFF010305 the halves 0.5, 1.5 and 2.5 go to the even
    // neighbours 0, 2 and 2.
    struct TCase {
        TZVGPColor Fill, Highlight;
    };
    // 127.5 rounds half to even, to 128; alpha is kept.
    for (const TCase& C : {TCase{0xFFFFFFFF, 0xFF808080}, TCase{0xFFFF0000, 0xFF800000}, TCase{0x80C86432, 0x80643219},
                           TCase{0xFF010305, 0xFF000202}}) {
        // Another colour comes first, black before white and white before the others, so that the
        // measured call is a real change and asks for its one repaint.
        Instrument->SetNeedleFillColor(C.Fill == 0xFFFFFFFF ? 0xFF000000 : 0xFFFFFFFF);
        Settle();
        Instrument->SetNeedleFillColor(C.Fill);
        EXPECT_EQ(E(Ids::Needle).Fill().Color(), C.Fill);
        EXPECT_EQ(E(Ids::NeedleHighlight).Fill().Color(), C.Highlight) << PixelChecks::Hex(C.Fill);
        EXPECT_FALSE(Instrument->NeedBuffers()) << "the needle is the moving element";
        EXPECT_EQ(NewRepaints(), 1);
    }
    Instrument->SetDesign(TSVGDesign::sdSimple);
    Instrument->SetNeedleFillColor(0xFF00FF00);
    // 0xFF000202 is what the last case of the loop left behind. Half of the new green would have
    // been 0xFF008000.
    EXPECT_EQ(E(Ids::NeedleHighlight).Fill().Color(), 0xFF000202u) << "the simple design keeps the highlight";
    Instrument->SetNeedleStrokeColor(0);
    // A colour of 0 removes the paint altogether, so no outline is drawn, not even a transparent
    // one.
    EXPECT_EQ(E(Ids::Needle).Stroke().Kind(), Svg::TSVGPaintKind::None);
}

TEST_F(Speedometer, KnobStrokeZeroTakesTheOutlineAwayButKeepsTheColour)
{
    Settle();
    // The knob belongs to the parts kept in the buffers, so its colours make them out of date,
    // unlike the needle's.
    Instrument->SetKnobStrokeColor(0);
    EXPECT_EQ(Instrument->KnobStrokeColor(), 0u);
    EXPECT_EQ(E(Ids::Knob).Stroke().Kind(), Svg::TSVGPaintKind::None);
    EXPECT_TRUE(Instrument->NeedBuffers());
    // A colour other than 0 must bring the outline back as well as set its colour, since the paint
    // had been taken away.
    Instrument->SetKnobStrokeColor(0xFF204080);
    EXPECT_EQ(E(Ids::Knob).Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::Knob).Stroke().Color(), 0xFF204080u);
}

TEST_F(Speedometer, GradientColoursReTintFromTheirFirstStopOrPaintFlatWithoutGradients)
{
    // One row for each colour: how to set it, the gradients that follow it, and the element that
    // takes it directly once gradients are off. The lambdas capture nothing, so they convert to
    // plain function pointers.
    struct TCase {
        const char* Name;
        void (*Set)(TZVSpeedometer&, TZVGPColor);
        std::vector<std::string_view> Gradients;
        std::string_view Flat;
    };
    const TCase Cases[] = {
        {"frame", [](TZVSpeedometer& S, TZVGPColor C) { S.SetFrameColor(C); }, {Ids::linearGradientFrame},
         Ids::OuterFrame},
        {"backface", [](TZVSpeedometer& S, TZVGPColor C) { S.SetBackfaceColor(C); },
         {Ids::linearGradientBackface, Ids::linearGradientBackfaceHighlight}, Ids::BackfaceFlat},
        {"knob", [](TZVSpeedometer& S, TZVGPColor C) { S.SetKnobFillColor(C); }, {Ids::GradientKnob}, Ids::Knob},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Settling inside the loop gives each colour valid buffers and a fresh count. Otherwise
        // the first colour would leave NeedBuffers true for the ones after it.
        Settle();
        C.Set(*Instrument, 0xFF3465A4);
        EXPECT_TRUE(Instrument->NeedBuffers());
        EXPECT_EQ(NewRepaints(), 1);
        for (std::string_view G : C.Gradients)
            EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(G))[0], 0xFF3465A4u) << G;
    }
    // Twice over re-tints from the drawing's colours, not from the last re-tint.
    const std::vector<TZVGPColor> Once = StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientFrame));
    // The frame still has 0xFF3465A4 from the loop. It goes to another colour and back, and a tint
    // built on the previous tint would come back with different stops.
    Instrument->SetFrameColor(0xFF102030);
    Instrument->SetFrameColor(0xFF3465A4);
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientFrame)), Once);

    // Without gradients the same setters must write to the elements' own fills, which the loop
    // checks for each colour in turn.
    Instrument->SetEnableGradients(false);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(E(C.Flat).Fill().Kind(), Svg::TSVGPaintKind::Solid);
        C.Set(*Instrument, 0xFF73D216);
        EXPECT_EQ(E(C.Flat).Fill().Color(), 0xFF73D216u);
    }
    // Four units below the top edge of the view box, in the middle of the frame's width, the rim
    // is what gets painted.
    const Gfx::TPointF Frame = ToControl({CentreOf(E(Ids::OuterFrame)).X, 4});
    EXPECT_TRUE(ColorNear(PixelAt(*Paint(), Frame), 0xFF73D216, 10)) << "the frame painted flat";
}

TEST_F(Speedometer, MarkerAndLabelColoursReachBothMarkerGroupsAndTheTexts)
{
    Instrument->SetMarkersFillColor(0xFFFCE94F);
    Instrument->SetMarkersStrokeColor(0);
    // One property serves both groups, so a colour that reached just the major markers would fail
    // here.
    for (std::string_view Group : {Ids::MarkersMajor, Ids::MarkersMinor}) {
        EXPECT_EQ(E(Group).Fill().Color(), 0xFFFCE94Fu) << Group;
        EXPECT_EQ(E(Group).Stroke().Kind(), Svg::TSVGPaintKind::None) << Group;
    }
    Instrument->SetLabelsFillColor(0xFFEF2929);
    Instrument->SetLabelsStrokeColor(0);
    EXPECT_EQ(E(Ids::Labels).Fill().Color(), 0xFFEF2929u);
    EXPECT_EQ(E(Ids::Labels).Stroke().Kind(), Svg::TSVGPaintKind::None);
}

// Gradients stay enabled throughout, so it is the design that decides. The detailed one changes
// the gradient's stops and leaves the fill's reference alone, the simple one replaces the
// reference with a solid colour.
TEST_F(Speedometer, TheDecorationFillReTintsItsGradientInTheDetailedDesignAndPaintsFlatInTheSimple)
{
    Instrument->SetDecorationFillColor(0xFF3465A4);
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::GradientDecoration))[0], 0xFF3465A4u);
    EXPECT_EQ(E(Ids::Decoration).Fill().Kind(), Svg::TSVGPaintKind::Reference) << "still the gradient";
    Instrument->SetDesign(TSVGDesign::sdSimple);
    Instrument->SetDecorationFillColor(0xFF73D216);
    EXPECT_EQ(E(Ids::Decoration).Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::Decoration).Fill().Color(), 0xFF73D216u);
}

TEST_F(Speedometer, TheLightColourTintsTheGlassAndShadesTheNeedlesShadow)
{
    // Both stops of the glass take the light colour as it is. For the shadow each channel comes
    // out 0xC0 lower in this example: 0xFF gives 0x3F, 0xE0 gives 0x20 and 0xC0 gives 0.
    Instrument->SetLightColor(0xFFFFE0C0);
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientShine)),
              (std::vector<TZVGPColor>{0xFFFFE0C0, 0xFFFFE0C0}));
    EXPECT_EQ(E(Ids::NeedleShadow).Fill().Color(), 0xFF3F2000u);
}

TEST_F(Speedometer, PartsShowTheirElementsAndTheDesignHasTheLastWordOnTheGlass)
{
    struct TCase {
        TPart Part;
        std::string_view Element;
    };
    // Which element each part switches. The decoration is hidden by its path and not by its group,
    // while the knob and the needle are hidden by their groups, so that highlight and shadow go
    // with the needle.
    const TCase Cases[] = {{TPart::spFrame, Ids::Frame},           {TPart::spBackface, Ids::Backface},
                           {TPart::spDecoration, Ids::Decoration}, {TPart::spMajorMarkers, Ids::MarkersMajor},
                           {TPart::spMinorMarkers, Ids::MarkersMinor}, {TPart::spKnob, Ids::KnobGroup},
                           {TPart::spLabels, Ids::Labels},         {TPart::spNeedle, Ids::NeedleGroup},
                           {TPart::spGlass, Ids::Glass}};
    for (const TCase& C : Cases) {
        // One part is left out at a time and the elements of the whole table are looked at, so a
        // part that hides a neighbour too, or does not come back in the next round, is found.
        Instrument->SetParts(TParts::All() - TParts{C.Part});
        for (const TCase& Other : Cases)
            EXPECT_EQ(E(Other.Element).Visible(), Other.Part != C.Part) << Other.Element;
    }
    // Without the glass part, until the design or an initialisation shows it again.
    Instrument->SetParts(TParts::All() - TParts{TPart::spGlass});
    EXPECT_FALSE(E(Ids::Glass).Visible());
    // An empty bracket changes nothing by itself but runs the initialisation at its end. That
    // applies the parts first and the design after them, and the detailed design shows the glass.
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    EXPECT_TRUE(E(Ids::Glass).Visible()) << "an initialisation ends with the design";
    // Parts already lacks the glass although the glass is showing. Going through the full set
    // first makes the next call a change that really hides it.
    Instrument->SetParts(TParts::All());
    Instrument->SetParts(TParts::All() - TParts{TPart::spGlass});
    Instrument->SetDesign(TSVGDesign::sdSimple);
    for (std::string_view Detail :
         {Ids::BackfaceHighlight, Ids::InnerFrame, Ids::NeedleHighlight, Ids::Glass, Ids::NeedleShadow})
        EXPECT_FALSE(E(Detail).Visible()) << Detail;
    // The glass part is still left out of Parts, yet the change of design shows the glass, because
    // the design sets its visibility without asking the parts.
    Instrument->SetDesign(TSVGDesign::sdDetailed);
    EXPECT_TRUE(E(Ids::Glass).Visible());
}

TEST_F(Speedometer, WithoutGradientsTheFillsAreFlatInTheirColours)
{
    Instrument->SetEnableGradients(false);
    struct TCase {
        std::string_view Id;
        TZVGPColor Colour;
    };
    // The backface's highlight must turn flat along with the backface, in the same colour, or a
    // gradient would remain on top of it.
    for (const TCase& C : {TCase{Ids::BackfaceFlat, 0xFF555753}, TCase{Ids::BackfaceHighlight, 0xFF555753},
                           TCase{Ids::OuterFrame, 0xFF888A85}, TCase{Ids::Knob, 0xFFFFFFFF},
                           TCase{Ids::Decoration, 0xFFF06400}}) {
        EXPECT_EQ(E(C.Id).Fill().Kind(), Svg::TSVGPaintKind::Solid) << C.Id;
        EXPECT_EQ(E(C.Id).Fill().Color(), C.Colour) << C.Id;
    }
    EXPECT_EQ(E(Ids::Decoration).Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    // The references must come back exactly as the drawing had them, since the flat fills
    // overwrote them.
    Instrument->SetEnableGradients(true);
    EXPECT_EQ(E(Ids::Decoration).Fill().URI(), Ids::linearGradientDecorationFill);
    EXPECT_EQ(E(Ids::Decoration).Stroke().URI(), Ids::linearGradientDecorationStroke);
}

// The white needle, its grey highlight beside it, over the dark backface.
bool Light(TZVGPColor C) { return ((C >> 16) & 0xFF) > 0x98 && ((C >> 8) & 0xFF) > 0x98 && (C & 0xFF) > 0x98; }

TEST_F(Speedometer, TheNeedleTipStandsOnThePaintedMarkerOfItsValue)
{
    const Gfx::TPointF Centre = KnobCentre();
    // A point on a major tick's axis at Share of the tick's inner radius: just inside, where
    // only the needle reaches, or on the tick itself.
    const auto OnMarker = [&](int Index, double Share) {
        auto& Marker = dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::MarkersMajor).Items()[Index]);
        // The marker is a group and its first child is the tick. The tick's bounds are taken
        // before the group's turn, so the tick stands upright and its bottom is the end nearer to
        // the knob.
        const Gfx::TRectF Tick = dynamic_cast<Svg::TSVGGraphicElement&>(*Marker.Items()[0]).GetBounds();
        const Gfx::TPointF P{Centre.X, static_cast<float>(Centre.Y - Share * (Centre.Y - Tick.Bottom))};
        // The marker's matrix turns the point to the marker's place on the scale, and ToControl
        // then takes it from the drawing's units to the control's.
        return ToControl(Gfx::ZVTransformPoint(P, Marker.Matrix()));
    };
    // Between two markers, where the probes will not find it.
    Instrument->SetValue(20);
    const auto Before = Paint();
    // The major markers stand at 0, 40, .. 200.
    for (int Index = 0; Index < 6; ++Index) {
        const float Value = 40.0f * static_cast<float>(Index);
        SCOPED_TRACE(Value);
        // Before is the same picture for each marker, with the needle at 20. This probe has to be
        // dark first, or finding it light afterwards would prove nothing about the needle.
        EXPECT_FALSE(Light(PixelAt(*Before, OnMarker(Index, 0.97)))) << "no needle there yet";
        EXPECT_TRUE(Light(PixelAt(*Before, OnMarker(Index, 1.05)))) << "the painted tick";
        Instrument->SetValue(Value);
        const auto After = Paint();
        if (Index == 3)
            After->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/speedometer-120.png");
        EXPECT_TRUE(Light(PixelAt(*After, OnMarker(Index, 0.97)))) << "the needle's tip";
        // Two markers further on, wrapping from 5 to 1, the same probe must stay dark. This
        // catches a needle left over from an earlier value.
        EXPECT_FALSE(Light(PixelAt(*After, OnMarker((Index + 2) % 6, 0.97)))) << "not elsewhere";
    }
}

TEST_F(Speedometer, TheSpeedometerPublishesNoStretch)
{
    EXPECT_EQ(Instrument->PublishedProperties()->Find("Stretch"), nullptr);
    // FormatStr is looked up as a counterpart, which shows that Find does find published names and
    // that the null above means something.
    EXPECT_NE(Instrument->PublishedProperties()->Find("FormatStr"), nullptr);
}

TEST_F(Speedometer, BoundsTooLargeToWidenLeaveAnEmptyNeedleRangeAndTheNeedleAtItsStart)
{
    // At 2^24 a single no longer holds the bound plus one: the pushed bound equals the other.
    constexpr float Huge = 16777216.0f;
    Instrument->SetMax(Huge);
    // Min now equals Max, so Max is pushed to Min plus one. That sum rounds back to 16777216, and
    // the scale is left with no width.
    Instrument->SetMin(Huge);
    EXPECT_EQ(Instrument->Min(), Huge);
    EXPECT_EQ(Instrument->Max(), Huge);
    EXPECT_EQ(Instrument->MinSpeed(), Instrument->MaxSpeed());
    EXPECT_EQ(Instrument->Value(), Huge);
    EXPECT_NEAR(NeedleAngle(), -100.05, 1e-4) << "an empty range divides by nothing";
    const Gfx::TMatrix& M = E(Ids::NeedleGroup).Matrix();
    // Dividing by the empty range would give a NaN or an infinity, which would spread through the
    // matrix to whatever is drawn with it.
    for (float Entry : {M.m11, M.m12, M.m21, M.m22, M.m31, M.m32})
        EXPECT_TRUE(std::isfinite(Entry));
    // The step between the texts is 0, so the seven of them show the same bound.
    EXPECT_EQ(LabelTexts(), Strings(7, "16777216"));
    // The needle's range holds a single value, so whatever is set ends up there.
    Instrument->SetValue(5);
    EXPECT_EQ(Instrument->Value(), Huge);
    EXPECT_NO_THROW(Paint());
}

TEST_F(Speedometer, NaNIsNoBoundAndAsAValueStandsForTheNeedleRangesStart)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // Starts away from the needle range's start, so that the move to -10 further down is a visible
    // change.
    Instrument->SetValue(100);
    Settle();
    // A NaN compares false with every number, so it could neither be ordered against the other
    // bound nor limit a value. Both calls must leave the bounds and the repaint count untouched.
    Instrument->SetMax(NaN);
    Instrument->SetMin(NaN);
    EXPECT_EQ(Instrument->Max(), 240);
    EXPECT_EQ(Instrument->Min(), 0);
    EXPECT_EQ(NewRepaints(), 0);
    Instrument->SetValue(NaN);
    EXPECT_EQ(Instrument->Value(), -10);
    EXPECT_NEAR(NeedleAngle(), -100.05, 1e-4);
}

TEST(SpeedometerDrawingFaults, ADrawingWithOneScaleTextNamesMinAloneAndDividesByNothing)
{
    using TOneText = TEditedDrawing<TZVSpeedometer>;
    // MovingId and Edit belong to the class and not to an object, and they have to be set before
    // New, which loads the drawing. The aliases in these three tests name the same type, so each
    // test sets both and does not rely on what another left there.
    TOneText::MovingId = std::string(Ids::NeedleGroup);
    TOneText::Edit = [](const std::string& Text) {
        // Removes six of the seven scale texts and leaves the one with the id speed0.
        return std::regex_replace(Text, std::regex(R"re(<text id="speed(40|80|120|160|200|240)"[^>]*>[^<]*</text>)re"), "");
    };
    std::unique_ptr<TOneText> One(Rtl::New<TOneText>(nullptr));
    Svg::TSVGGraphicElement* Labels = nullptr;
    // The later lines use the pointer, so a failed lookup has to end the test here.
    ASSERT_TRUE(One->SVG().IdTable().TryGetValue(Ids::Labels, Labels));
    ASSERT_EQ(Labels->Items().Count(), 1);
    const auto Text = [&] { return dynamic_cast<Svg::TSVGCustomText&>(*Labels->Items()[0]).Text(); };
    EXPECT_EQ(Text(), "0");
    // With a single text there are no gaps to divide the range by, as one less than the count is
    // 0. The text must then show Min itself and follow both Min and the format.
    One->SetMin(-20);
    EXPECT_EQ(Text(), "-20");
    One->SetFormatStr("0.00");
    EXPECT_EQ(Text(), "-20.00");
}

TEST(SpeedometerDrawingFaults, AScaleTextThatIsNoTextRaisesInvalidCast)
{
    using TBadLabels = TEditedDrawing<TZVSpeedometer>;
    TBadLabels::MovingId = std::string(Ids::NeedleGroup);
    TBadLabels::Edit = [](const std::string& Text) {
        // A group takes the place of the third text, so the number of children stays seven and the
        // failure comes from the cast and not from a missing child.
        return std::regex_replace(Text, std::regex(R"re(<text id="speed80"[^>]*>[^<]*</text>)re"), "<g/>");
    };
    EXPECT_THROW(Rtl::New<TBadLabels>(nullptr), Rtl::EInvalidCast) << "out of the first initialisation";
}

TEST(SpeedometerDrawingFaults, WithoutADrawingTheSettersStoreAndRaiseNothing)
{
    using TNone = TEditedDrawing<TZVSpeedometer>;
    TNone::MovingId = std::string(Ids::NeedleGroup);
    // The inner element is never closed, so this is not well-formed XML and no drawing comes of
    // it.
    TNone::Edit = [](const std::string&) { return std::string("<svg><g></svg>"); };
    std::unique_ptr<TNone> None(Rtl::New<TNone>(nullptr));
    EXPECT_NO_THROW(None->SetMax(100));
    EXPECT_NO_THROW(None->SetValue(50));
    EXPECT_NO_THROW(None->SetKnobStrokeColor(0));
    EXPECT_NO_THROW(None->SetNeedleFillColor(0xFF00FF00));
    // The properties read back what was set although there is no needle or knob to apply it to, so
    // storing must not depend on finding the elements.
    EXPECT_EQ(None->Value(), 50);
    EXPECT_EQ(None->KnobStrokeColor(), 0u);
}

} // namespace
