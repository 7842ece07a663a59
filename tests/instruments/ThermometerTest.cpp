// The thermometer: its column and the column's wider range, the two scales under FormatStr,
// range rules, colours, markers and labels, font, parts, design and gradient switches, as the
// drawing receives them and as the user sees them, and its form text.

#include "InstrumentFixture.h"
#include "instruments/ThermometerSVG.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "instruments/ZV.Dravik.Thermometers.h"

#include "platform/rtl/FormStream.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/svg/SVGCustomText.h"
#include "platform/svg/SVGShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TZVThermometer::TPart;
using TParts = TZVThermometer::TParts;
namespace Ids = ThermometerSVG;

// The column's range, which the class keeps to itself.
class TThermometerUnderTest : public TZVThermometer {
public:
    float MinMercury() const { return FMinMercury; }
    float MaxMercury() const { return FMaxMercury; }
};

// The pipette's axis in the drawing's content, and the column's drawn extent.
constexpr float Axis = 140;
constexpr float ColumnTop = 36;
constexpr float ColumnBottom = 761;

// About one unit of the drawing's millimetre size a pixel.
class Thermometer : public InstrumentOnForm<TThermometerUnderTest> {
protected:
    Thermometer() : InstrumentOnForm(228, 728) {}

    // The strings come back in document order, so the first is the top label, which shows Max, and
    // the last shows Min. The cast to a reference throws when a child of the scale is not a text
    // element, so a stray child cannot be skipped unnoticed.
    std::vector<std::string> Texts(std::string_view Scale)
    {
        std::vector<std::string> Result;
        for (Svg::TSVGElement* Span : E(Scale).Items())
            Result.push_back(dynamic_cast<Svg::TSVGCustomText&>(*Span).Text());
        return Result;
    }
    Svg::TSVGRectangle& Column() { return E<Svg::TSVGRectangle>(Ids::Mercury); }
    // A point of the drawing's content (the frame's space) on the form.
    TZVGPColor At(const Gdip::TZVGPBitmap& B, float X, float Y) { return ColorAt(B, Ids::Frame, {X, Y}); }
};

// The channels are taken as signed ints so that the difference may go below zero. Pure red gives
// 255 - 0 = 255, while the default backface 0xFFFFF1FF gives 255 - 241 = 14 and does not count as
// red.
bool IsRed(TZVGPColor C)
{
    const int R = (C >> 16) & 0xFF, G = (C >> 8) & 0xFF;
    return R - G > 100;
}

// A pixel of a label's ink: far darker than the backboard behind it.
bool IsInk(TZVGPColor C) { return ((C >> 8) & 0xFF) < 0x80; }

// Nine labels make eight steps, so the default range of 0 to 120 gives 120 / 8 = 15 from one label
// to the next.
const std::vector<std::string> DefaultScale{"120", "105", "90", "75", "60", "45", "30", "15", "0"};

TEST(ThermometerConstruction, TakesTheDrawingsColoursTheRangeAndBothScales)
{
    // With a null owner nothing else deletes the instrument, so the smart pointer holds it for the
    // length of the test.
    std::unique_ptr<TThermometerUnderTest> T(Rtl::New<TThermometerUnderTest>(nullptr));
    EXPECT_EQ(T->Min(), 0);
    EXPECT_EQ(T->Max(), 120);
    EXPECT_EQ(T->Value(), 0);
    EXPECT_EQ(T->DefaultMax(), 120);
    EXPECT_EQ(T->DefaultMin(), 0);
    // 4095 is twelve set bits: a new thermometer starts with its whole set of parts switched on.
    EXPECT_EQ(T->Parts().Mask(), 4095u);
    EXPECT_EQ(T->FormatStr(), "0.#");
    EXPECT_EQ(T->FrameColor(), 0xFFD3D7CFu);
    EXPECT_EQ(T->MercuryColor(), 0xFFFF0000u);
    EXPECT_EQ(T->BackfaceColor(), 0xFFFFF1FFu);
    EXPECT_EQ(T->MarkersColor(), 0xFF000000u);
    EXPECT_EQ(T->LabelsFillColor(), 0xFF000000u);
    EXPECT_EQ(T->LabelsStrokeColor(), 0xFF000000u);
    EXPECT_EQ(T->DecorationFillColor(), 0u) << "the drawing has no decoration";
    EXPECT_EQ(T->Width(), 75);
    EXPECT_EQ(T->Height(), 200);
    EXPECT_EQ(T->ActiveSVGElement(), &ElementOf(*T, Ids::GlassPipette));
    EXPECT_EQ(T->MinMercury(), -10) << "10.5 rounds to 10";
    // The column's range is wider than the scale: 12 above Max and 10 below Min, which gives a
    // span of 142 for the column against 120 for the labels.
    EXPECT_EQ(T->MaxMercury(), 132);
    for (std::string_view Scale : {Ids::TextLeft, Ids::TextRight}) {
        std::vector<std::string> Texts;
        for (Svg::TSVGElement* Span : ElementOf(*T, Scale).Items())
            Texts.push_back(dynamic_cast<Svg::TSVGCustomText&>(*Span).Text());
        EXPECT_EQ(Texts, DefaultScale) << Scale;
    }
}

TEST_F(Thermometer, TheColumnRisesFromItsFixedBottomEdgeByTheValuesPlaceInItsRange)
{
    // Set is what the test passes in and Stored what is left after clamping to the column's range.
    // The other four are the resulting geometry of the column and of its highlight.
    struct TCase {
        float Set, Stored, Height, Y, HighlightHeight, HighlightY;
    };
    // The height is the value's share of the range -10 to 132 times the drawn 725 units. For 61
    // that is 71 / 142 = 0.5, so 362.5 high with its top at 761 - 362.5 = 398.5. The highlight
    // follows the same share over 720 units above 760: 360 high, top at 400. 200 and -50 lie
    // outside the range and give the full and the empty column.
    const TCase Cases[] = {
        {0, 0, 51.056f, 709.944f, 50.704f, 709.296f},
        {200, 132, 725, 36, 720, 40},
        {-50, -10, 0, 761, 0, 760},
        {61, 61, 362.5f, 398.5f, 360, 400},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Set);
        Instrument->SetValue(C.Set);
        EXPECT_EQ(Instrument->Value(), C.Stored);
        auto& Highlight = E<Svg::TSVGRectangle>(Ids::MercuryHighlight);
        EXPECT_NEAR(Column().GetHeight(), C.Height, 0.001);
        EXPECT_NEAR(Column().GetY(), C.Y, 0.001);
        // Y and height must change together. If only one of them were written, the rectangle would
        // lift off the bulb or grow below its bottom edge.
        EXPECT_NEAR(Column().GetY() + Column().GetHeight(), ColumnBottom, 0.001);
        EXPECT_NEAR(Highlight.GetHeight(), C.HighlightHeight, 0.001);
        EXPECT_NEAR(Highlight.GetY(), C.HighlightY, 0.001);
        EXPECT_NEAR(Highlight.GetY() + Highlight.GetHeight(), 760, 0.001);
    }
}

TEST_F(Thermometer, AValueMayLeaveTheScaleUpToTheColumnsRangeAndRepaintsOnlyThePipette)
{
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // Settling first means that the buffer state and the repaint count read below come from
    // SetValue and not from setting up the form.
    Settle();
    Instrument->SetValue(125);
    EXPECT_EQ(Instrument->Value(), 125) << "inside the column's range";
    EXPECT_EQ(Changes, 1);
    // A value change leaves the cached layers valid, since the scales and the frame do not depend
    // on the value; just one repaint follows.
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    Instrument->SetMax(110);
    // Lowering Max pulls a value above it down to Max itself, not to the end of the column's
    // range, which would be 121.
    EXPECT_EQ(Instrument->Value(), 110);
    // For a span of 110 the share below is 9.625, which rounds to 10, and the share above is 11.
    EXPECT_EQ(Instrument->MinMercury(), -10);
    EXPECT_EQ(Instrument->MaxMercury(), 121);
    EXPECT_EQ(Changes, 1) << "a range change raises no OnChange";
    EXPECT_TRUE(Instrument->NeedBuffers()) << "the scales were re-texted";
}

TEST_F(Thermometer, TheColumnsRangeReachesPastTheScaleByRoundedSharesOfTheSpan)
{
    // Above and Below are the whole degrees by which the column's range passes Max and Min.
    struct TCase {
        float Span, Above, Below;
    };
    // The figures fit a tenth of the span above and 8.75 per cent below, with halves going to the
    // even number. A span of 5 gives 0.5 and so 0 above; 120 gives 10.5 and so 10 below, while 200
    // gives 17.5 and so 18. Rounding halves up would break the first two.
    for (const TCase& C : {TCase{4, 0, 0}, TCase{5, 0, 0}, TCase{6, 1, 1}, TCase{50, 5, 4}, TCase{100, 10, 9},
                           TCase{200, 20, 18}, TCase{120, 12, 10}}) {
        SCOPED_TRACE(C.Span);
        // Min stays at 0 throughout, so the new Max is also the span.
        Instrument->SetMax(C.Span);
        EXPECT_EQ(Instrument->MaxMercury(), C.Span + C.Above);
        EXPECT_EQ(Instrument->MinMercury(), -C.Below);
    }
}

TEST_F(Thermometer, ARangeChangeLeavesTheColumnInsideThePipette)
{
    // The value stays where it was; the column stops at its ends.
    Instrument->SetValue(-10);
    Instrument->SetMax(40);
    // A span of 40 gives 3.5 below the scale, which rounds to the even 4.
    EXPECT_EQ(Instrument->MinMercury(), -4);
    EXPECT_EQ(Instrument->Value(), -10) << "not clamped again";
    // Without a stop at the ends the height would be negative: (-10 + 4) / 48 of 725 is about
    // -90.6.
    EXPECT_FLOAT_EQ(Column().GetHeight(), 0);
    EXPECT_FLOAT_EQ(Column().GetY(), ColumnBottom);
    // Max goes back up before the value is set, because 130 is accepted only while the column's
    // range reaches 132.
    Instrument->SetMax(120);
    Instrument->SetValue(130);
    Instrument->SetMin(100);
    // The span is now 20, so the column runs from 98 to 122. The value 130 would ask for 32 / 24
    // of the full height, about 967 units, and is held at 725.
    EXPECT_EQ(Instrument->MaxMercury(), 122);
    EXPECT_EQ(Instrument->Value(), 130);
    EXPECT_FLOAT_EQ(Column().GetHeight(), 725);
    EXPECT_FLOAT_EQ(Column().GetY(), ColumnTop);
}

TEST_F(Thermometer, ABoundSetToMeetOrCrossTheOtherPushesItPast)
{
    Instrument->SetValue(30);
    // The bound being set wins and the other one gives way by 1, so that Min stays below Max and
    // the scale keeps a span.
    Instrument->SetMax(-5);
    EXPECT_EQ(Instrument->Min(), -6);
    EXPECT_EQ(Instrument->Max(), -5);
    // The value 30 now lies above Max and comes down to it.
    EXPECT_EQ(Instrument->Value(), -5);
    EXPECT_EQ(Texts(Ids::TextLeft).front(), "-5");
    EXPECT_EQ(Texts(Ids::TextLeft).back(), "-6");
    // The same rule in the other direction: Min passes Max, which moves to 100 + 1.
    Instrument->SetMin(100);
    EXPECT_EQ(Instrument->Max(), 101);
}

TEST_F(Thermometer, BoundsTooLargeToPushApartLabelEveryTextAlikeAndEmptyTheColumn)
{
    Instrument->SetValue(60);
    // At 67108864, which is 2 to the power 26, neighbouring floats are 8 apart. Adding 1 rounds
    // back to the same number, so Max cannot be pushed past Min and the span stays zero.
    Instrument->SetMin(16777216.0f * 4);
    EXPECT_EQ(Instrument->Max(), Instrument->Min());
    EXPECT_EQ(Instrument->MinMercury(), Instrument->MaxMercury()) << "a column's range of one point";
    for (const std::string& Text : Texts(Ids::TextRight))
        EXPECT_EQ(Text, "67108864");
    // With a span of zero the value's share of the range would be a division by zero. The column
    // has to come out empty, and its position must still be a finite number the renderer can use.
    EXPECT_FLOAT_EQ(Column().GetHeight(), 0);
    EXPECT_TRUE(std::isfinite(Column().GetY()));
}

TEST_F(Thermometer, BothScalesRunFromMaxDownToMinInTheFormatAndTheProcesssSeparator)
{
    // The step is 100 / 8 = 12.5, so every second label has a fraction, and the default format
    // drops the decimal where there is none.
    Instrument->SetMax(100);
    const std::vector<std::string> Hundred{"100", "87.5", "75", "62.5", "50", "37.5", "25", "12.5", "0"};
    EXPECT_EQ(Texts(Ids::TextLeft), Hundred);
    EXPECT_EQ(Texts(Ids::TextRight), Hundred);
    Rtl::TFormatSettings& Settings = Rtl::FormatSettings();
    // The settings belong to the whole process, so a copy is kept and written back at the end;
    // otherwise the comma would leak into later tests that format numbers.
    const Rtl::TFormatSettings Saved = Settings;
    Settings.DecimalSeparator = ",";
    // The separator is changed before the format, because setting the format is what writes the
    // label texts anew here.
    Instrument->SetFormatStr("0.00");
    EXPECT_EQ(Texts(Ids::TextRight), (std::vector<std::string>{"100,00", "87,50", "75,00", "62,50", "50,00", "37,50",
                                                               "25,00", "12,50", "0,00"}));
    Instrument->SetFormatStr("0.#");
    EXPECT_EQ(Texts(Ids::TextLeft)[1], "87,5");
    Settings = Saved;
}

TEST_F(Thermometer, ANewFormatShowsOnScreenAtOnce)
{
    // The first picture is taken with the old format, so that ink already present in the sampled
    // area can be left out of the count.
    const auto Before = Paint();
    Instrument->SetFormatStr("0.00");
    EXPECT_TRUE(Instrument->NeedBuffers()) << "the scales lie in the cached layer over the pipette";
    const auto After = Paint();
    // Right of "120" on the right scale, where the two decimals now stand.
    const float Baseline = 97.268f + 8.75f, Right = Axis + 44 + 46;
    // Counts the points of a field 24 wide and 16 high that are dark now and were light before.
    // Markers or digits that were there already add nothing.
    int NewInk = 0;
    for (float X = Right; X < Right + 24; X += 1)
        for (float Y = Baseline - 16; Y < Baseline; Y += 1)
            NewInk += IsInk(At(*After, X, Y)) && !IsInk(At(*Before, X, Y));
    EXPECT_GT(NewInk, 20) << "the decimals are painted";
}

TEST_F(Thermometer, ADrawingWithASingleLabelShowsMaxThereWithoutAStep)
{
    auto& Left = E(Ids::TextLeft);
    // The loop takes the last label each time and ends only because deleting an element also
    // removes it from its parent's list.
    while (Left.Items().Count() > 1)
        delete Left.Items()[Left.Items().Count() - 1];
    // Setting Max rewrites the scales. With one label there are no steps to divide the span by, so
    // the code must not compute 80 / 0.
    Instrument->SetMax(80);
    EXPECT_EQ(Texts(Ids::TextLeft), (std::vector<std::string>{"80"}));
    const std::vector<std::string> Right = Texts(Ids::TextRight);
    EXPECT_EQ(Right[0], "80") << "the right scale receives the positions the left one has";
    EXPECT_EQ(Right[1], "105") << "and keeps its own text in the others";
}

TEST_F(Thermometer, FrameColourReTintsTheFrameAndShadesTheBevelWithGradientsOn)
{
    Instrument->SetFrameColor(0xFF808080);
    // The first stop takes the new colour as it is and the second a darker one, here 0x2E less in
    // each channel.
    EXPECT_EQ(Stops(Ids::LinearGradientFrame), (std::vector<TZVGPColor>{0xFF808080, 0xFF525252}));
    // The bevel's dark end is the frame colour less 0x80 in each channel, so 0x808080 becomes
    // black. The lit end does not depend on the frame colour.
    EXPECT_EQ(Stops(Ids::LinearGradientFrameBevel), (std::vector<TZVGPColor>{0xFF000000, 0xFFFFFFFF}));
    Instrument->SetFrameColor(0xFFD3D7CF);
    // 0xD3 - 0x80 = 0x53, 0xD7 - 0x80 = 0x57 and 0xCF - 0x80 = 0x4F.
    EXPECT_EQ(Stops(Ids::LinearGradientFrameBevel)[0], 0xFF53574Fu);
    Instrument->SetEnableGradients(false);
    Instrument->SetFrameColor(0xFF30A050);
    // With gradients off the new colour goes to the element's own fill, and the bevel's gradient
    // keeps the stops it had.
    EXPECT_EQ(E(Ids::FrameRect).Fill().Color(), 0xFF30A050u);
    EXPECT_EQ(Stops(Ids::LinearGradientFrameBevel)[0], 0xFF53574Fu) << "only the frame's face changes";
    EXPECT_EQ(E(Ids::FrameBevel).Fill().Color(), 0xFF000000u) << "flat in the shadow colour";
}

TEST_F(Thermometer, BackfaceColourMakesItsGradientOneColourAndMercuryColourWalksFromTheFirstStop)
{
    Instrument->SetBackfaceColor(0xFFE0F0FF);
    EXPECT_EQ(Stops(Ids::GradientBackface), (std::vector<TZVGPColor>{0xFFE0F0FF, 0xFFE0F0FF, 0xFFE0F0FF}));
    // Each later stop is derived from the one before by the drawing's own ratios. For blue, 255 *
    // 212 / 255 * 128 / 212 = 128, which is 0x80; red 0x20 and green 0x40 are halved to 0x10 and
    // 0x20 in the same way.
    Instrument->SetMercuryColor(0xFF2040FF);
    const std::vector<TZVGPColor> Mercury = Stops(Ids::LinearGradientMercury);
    EXPECT_EQ(Mercury[0], 0xFF2040FFu);
    EXPECT_EQ(Mercury[2], 0xFF102080u) << "the drawing's steps in red, 212 / 255 and 128 / 212, scale the new colour";
    Instrument->SetEnableGradients(false);
    Instrument->SetMercuryColor(0xFF00A000);
    EXPECT_EQ(Column().Fill().Color(), 0xFF00A000u);
    EXPECT_EQ(E(Ids::Bulb).Fill().Color(), 0xFF00A000u);
    Instrument->SetBackfaceColor(0xFF202020);
    EXPECT_EQ(E(Ids::Backface).Fill().Color(), 0xFF202020u);
    // Switching gradients back on must replace the flat fills written above by references, or the
    // elements would stay in their solid colours.
    Instrument->SetEnableGradients(true);
    EXPECT_EQ(Column().Fill().URI(), Ids::LinearGradientMercury) << "the listed gradient itself from now on";
    EXPECT_EQ(E(Ids::Backface).Fill().URI(), Ids::GradientBackface);
    EXPECT_EQ(E(Ids::FrameBevel).Fill().URI(), Ids::LinearGradientFrameBevel);
}

TEST_F(Thermometer, MarkerAndLabelColoursZeroSwitchTheOutlineOff)
{
    Instrument->SetMarkersColor(0);
    EXPECT_EQ(E(Ids::Markers).Stroke().Kind(), Svg::TSVGPaintKind::None);
    // A colour other than 0 has to bring back the solid kind too, since the earlier 0 had switched
    // the paint itself off.
    Instrument->SetMarkersColor(0xFF2040A0);
    EXPECT_EQ(E(Ids::Markers).Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::Markers).Stroke().Color(), 0xFF2040A0u);
    Instrument->SetLabelsStrokeColor(0xFFFF0000);
    EXPECT_EQ(E(Ids::Labels).Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    Instrument->SetLabelsStrokeColor(0);
    EXPECT_EQ(E(Ids::Labels).Stroke().Kind(), Svg::TSVGPaintKind::None);
    Instrument->SetLabelsFillColor(0xFF0000C0);
    EXPECT_EQ(E(Ids::Labels).Fill().Color(), 0xFF0000C0u);
    EXPECT_TRUE(Instrument->NeedBuffers());
}

TEST_F(Thermometer, PartsDesignAndGradientsEachLeaveTheirElementsAsTheyWroteThem)
{
    // Each call hands over a complete set, so the next one brings the left markers back without a
    // separate step.
    Instrument->SetParts(TParts::All() - TParts{TPart::tpLeftMarkers});
    EXPECT_FALSE(E(Ids::MarkersLeftMajor).Visible());
    EXPECT_FALSE(E(Ids::MarkersLeftMinor).Visible()) << "the minor markers need their side too";
    EXPECT_TRUE(E(Ids::MarkersRightMinor).Visible());
    Instrument->SetParts(TParts::All() - TParts{TPart::tpRightMinorMarkers});
    EXPECT_TRUE(E(Ids::MarkersRightMajor).Visible());
    EXPECT_FALSE(E(Ids::MarkersRightMinor).Visible());
    Instrument->SetParts({TPart::tpMercury, TPart::tpPipette});
    for (std::string_view Id : {Ids::Frame, Ids::Backface, Ids::FrameBevel, Ids::TextLeft, Ids::TextRight, Ids::Glass})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    EXPECT_TRUE(E(Ids::MercuryGroup).Visible());
    Instrument->SetParts(TParts::All() - TParts{TPart::tpDecoration});
    EXPECT_TRUE(E(Ids::Frame).Visible()) << "the decoration part shows or hides nothing";

    Instrument->SetDesign(TSVGDesign::sdSimple);
    for (std::string_view Id : {Ids::Frame, Ids::Glass, Ids::FrameBevel, Ids::MercuryHighlight, Ids::BulbHighlight})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    // The detailed design returns before gradients go off, so that what is hidden below is hidden
    // by the gradient switch and not by the design.
    Instrument->SetDesign(TSVGDesign::sdDetailed);
    Instrument->SetEnableGradients(false);
    for (std::string_view Id : {Ids::MercuryHighlight, Ids::BulbHighlight, Ids::Glass})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    // The frame can be shown in a flat colour and stays, unlike the highlights and the glass.
    EXPECT_TRUE(E(Ids::Frame).Visible());
}

TEST_F(Thermometer, TheLightColourReachesEveryHighlightAndTheBevelsLitEnd)
{
    Instrument->SetLightColor(0xFFFFE0C0);
    for (std::string_view Id : {Ids::LinearGradientGlassHighlight, Ids::LinearGradientMercuryHighlight,
                                Ids::LinearGradientBulbHighlight})
        EXPECT_EQ(Stops(Id), (std::vector<TZVGPColor>{0xFFFFE0C0, 0xFFFFE0C0})) << Id;
    EXPECT_EQ(Stops(Ids::LinearGradientGlassHighlightLeft), (std::vector<TZVGPColor>(3, 0xFFFFE0C0)));
    // Only the lit end follows the light. The dark end is still the one derived from the default
    // frame colour 0xD3D7CF.
    EXPECT_EQ(Stops(Ids::LinearGradientFrameBevel), (std::vector<TZVGPColor>{0xFF53574F, 0xFFFFE0C0}));
}

TEST_F(Thermometer, TheFontReachesTheLabelsOverTheirOwnFontEntries)
{
    Settle();
    auto& Labels = E(Ids::Labels);
    // Gives the label group a font size of its own, which would win over an inherited one; SetFont
    // has to remove this entry for its size to show.
    Labels.StyleProperties().SetSet(Svg::TSVGStyleProperty::FontSize, true);
    Svg::TSVGFont Font;
    Font.SetSize(30);
    Font.SetWeight(700);
    Instrument->SetFont(Font);
    EXPECT_FLOAT_EQ(Labels.ComputedStyle().FontSize, 30);
    EXPECT_FALSE(Labels.StyleProperties().Contains(Svg::TSVGStyleProperty::FontSize));
    EXPECT_TRUE(Instrument->NeedBuffers());
    // Here the owned font is changed in place and SetFont is not called, so the instrument must
    // react to the font's own change.
    Instrument->Font().SetSize(18);
    EXPECT_FLOAT_EQ(Labels.ComputedStyle().FontSize, 18) << "a change of the owned font applies too";
}

TEST_F(Thermometer, TheColumnsTopIsWhereTheValuePutsItOnTheScale)
{
    // These values are multiples of 15, where the default scale has its labels and major markers.
    for (float Value : {15.0f, 60.0f, 105.0f}) {
        SCOPED_TRACE(Value);
        Instrument->SetValue(Value);
        const auto B = Paint();
        // At the default range the value's marker stands where the column's top does.
        const float Top = ColumnBottom - 725 * (Value + 10) / 142;
        // For 60 the top lies at 761 - 725 * 70 / 142, about 403.6. Probing 4 units to each side
        // keeps clear of the blended pixels at the edge itself.
        EXPECT_TRUE(IsRed(At(*B, Axis, Top + 4)));
        EXPECT_FALSE(IsRed(At(*B, Axis, Top - 4)));
        EXPECT_TRUE(IsInk(At(*B, Axis + 30, Top))) << "the major marker of the value";
    }
}

TEST_F(Thermometer, ColourSettersChangeThePixelsTheyShould)
{
    // At 100 the column's top is near 199, so the point at height 400 on the axis lies well inside
    // the mercury.
    Instrument->SetValue(100);
    const auto Before = Paint();
    Instrument->SetMercuryColor(0xFF2040FF);
    const auto Blue = Paint();
    const TZVGPColor Column = At(*Blue, Axis, 400);
    // Asks only that blue clearly outweighs red, since gradient and gloss keep the pixel from
    // being exactly the colour set.
    EXPECT_GT(Column & 0xFF, ((Column >> 16) & 0xFF) + 100) << PixelChecks::Hex(Column) << " is blue";
    EXPECT_EQ(At(*Blue, 60, 400), At(*Before, 60, 400)) << "the backboard keeps its colour";
    Instrument->SetBackfaceColor(0xFF204060);
    const auto Dark = Paint();
    EXPECT_TRUE(ColorNear(At(*Dark, 60, 600), 0xFF204060, 6));
}

TEST(ThermometerFormText, AChangedThermometerWritesItsPropertiesInOrderAndReadsBack)
{
    // The reader creates the component from the class name in the text, so the classes must be
    // registered before ReadComponentText runs.
    RegisterDravikClasses();
    std::unique_ptr<TZVThermometer> Written(Rtl::New<TZVThermometer>(nullptr));
    // An untouched thermometer writes none of these names: properties equal to their defaults stay
    // out of the text.
    const std::string Unchanged = Rtl::WriteComponentText(*Written);
    for (const char* Name : {"FormatStr", "Min =", "Max =", "Value", "Parts", "Color", "Decoration"})
        EXPECT_EQ(Unchanged.find(Name), std::string::npos) << Name << " in\n" << Unchanged;
    Written->SetDesign(TSVGDesign::sdSimple);
    Written->SetFormatStr("0.0");
    // The bounds come before the value because SetValue clamps to the range in force at that
    // moment.
    Written->SetMin(-30);
    Written->SetMax(50);
    Written->SetValue(21.5f);
    Written->SetParts(TParts::All() - TParts{TPart::tpGlass});
    Written->Font().SetSize(20);
    Written->SetMercuryColor(0xFF2040FF);
    Written->SetLabelsStrokeColor(0);
    const std::string Text = Rtl::WriteComponentText(*Written);
    size_t Previous = 0;
    for (const char* Line : {"Design = sdSimple", "FormatStr = '0.0'", "Min = -30", "Max = 50", "Value = 21.5",
                             "Parts = [", "Font.Size = 20", "MercuryColor = ", "LabelsStrokeColor = "}) {
        // The search starts at the beginning of the text each time, so a property written too
        // early is found there and fails the order check below.
        const size_t At = Text.find(Line);
        // Stops the test at once when a line is missing, since its position could not be compared
        // or carried on to the next name.
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << "in the published order: " << Line;
        Previous = At;
    }
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& T = dynamic_cast<TZVThermometer&>(*Read);
    EXPECT_EQ(T.Value(), 21.5f);
    EXPECT_EQ(T.FormatStr(), "0.0");
    // The label texts are not stored themselves. Seeing "50.0" shows that Max and the format were
    // applied to the drawing while reading.
    EXPECT_EQ(dynamic_cast<Svg::TSVGCustomText&>(*ElementOf(T, Ids::TextLeft).Items()[0]).Text(), "50.0");
    EXPECT_FLOAT_EQ(ElementOf(T, Ids::Labels).ComputedStyle().FontSize, 20);
    // Writing the component that was read must give the same text, which would show a property
    // lost or altered on the way.
    EXPECT_EQ(Rtl::WriteComponentText(T), Text);
    T.SetMin(0);
    T.SetDefaultMax(120);
    EXPECT_EQ(Rtl::WriteComponentText(T).find("Min ="), std::string::npos) << "Min is stored when not 0";
}

} // namespace
