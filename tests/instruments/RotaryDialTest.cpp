// The rotary dial: its presets, the click zones of its eleven positions, its whole-number
// range, clicks on other ranges and on arcs without a step, what it streams and what it paints.

#include "RotaryControlFixture.h"

#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using Strings = std::vector<std::string>;

// The switch bar's default colour, searched for in the painted pixels below.
constexpr TZVGPColor BarGrey = 0xFFA9A9A9;

using RotaryDial = RotaryOnForm<TZVRotaryDial>;

TEST_F(RotaryDial, HasElevenPositionsOnThreeQuartersOfATurnNumberedZeroToTen)
{
    // The stop angle goes past 360 instead of wrapping, so the arc is 495 - 225 = 270 degrees.
    EXPECT_EQ(Instrument->StartAngle(), 225);
    EXPECT_EQ(Instrument->StopAngle(), 495);
    EXPECT_EQ(Instrument->GetMin(), 0);
    EXPECT_EQ(Instrument->GetMax(), 10);
    // Counts the steps, not the positions: 10 steps of 27 degrees have 11 ends, labelled 0 to 10.
    EXPECT_EQ(Instrument->MajorMarkers(), 10);
    EXPECT_EQ(Instrument->MinorMarkers(), 0);
    EXPECT_EQ(LabelTexts(), (Strings{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// An angle clicked, in degrees clockwise from 12 o'clock, and the position it should set.
struct TDialClick {
    double Angle;
    float Position;
};

// GoogleTest finds this by argument lookup and prints the angle in failures instead of the
// struct's raw bytes.
void PrintTo(const TDialClick& Case, std::ostream* Out) { *Out << Case.Angle << " degrees"; }

class RotaryDialClicks : public RotaryDial, public ::testing::WithParamInterface<TDialClick> {};

TEST_P(RotaryDialClicks, TurnTheKnobToTheNearestPosition)
{
    // Only the direction counts, so the point may lie far outside the control. The long radius
    // keeps rounding to whole pixels small: half a pixel is about 0.03 degrees at 1000 but 0.19 at
    // 150, too much to tell 238.4 from 238.6 about the boundary at 238.5.
    ClickAt(GetParam().Angle, 1000);
    EXPECT_EQ(Instrument->Value(), GetParam().Position);
    // Position 10 gives 495, the same direction as 135, so directions are compared and not plain
    // numbers.
    EXPECT_LE(DirectionGap(HandAngle("KnobSwitch"), 225 + 27 * GetParam().Position), 0.001);
}

// Markers every 27 degrees from 225 round to 135; the gap below the arc goes to the nearer
// end, 6 o'clock (as far from both) to 0.
INSTANTIATE_TEST_SUITE_P(RotaryDial, RotaryDialClicks,
                         ::testing::Values(TDialClick{225, 0}, TDialClick{238.4, 0}, TDialClick{238.6, 1},
                                           TDialClick{265.4, 1}, TDialClick{265.6, 2}, TDialClick{300, 3},
                                           TDialClick{359.9, 5}, TDialClick{0, 5}, TDialClick{10, 5},
                                           TDialClick{100, 9}, TDialClick{134.9, 10}, TDialClick{150, 10},
                                           TDialClick{179.9, 10}, TDialClick{180, 0}, TDialClick{200, 0}));

TEST_F(RotaryDial, HalfwayBetweenTwoMarkersTheEvenOneWins)
{
    // 265.5 is (265.5 - 225) / 27 = 1.5 steps along and goes to 2, while 238.5 is 0.5 and goes to
    // 0. Rounding halves up would give 1 for the second.
    EXPECT_EQ(Instrument->GetClosestMajorMarker(265.5f), 2);
    EXPECT_EQ(Instrument->GetClosestMajorMarker(238.5f), 0);
    // Straight down, as far from both ends of the arc.
    Instrument->SetValue(4);
    // 180 lies 45 degrees past the end at 135 and 45 before the start at 225. Starting from 4
    // makes the move to 0 visible.
    ClickAtOffset(0, 120);
    EXPECT_EQ(Instrument->Value(), 0);
}

TEST_F(RotaryDial, TheRangeIsReadAsWholeNumbersHalvesToEven)
{
    Instrument->SetMin(3);
    EXPECT_EQ(Instrument->GaugeMin(), 3.0f);
    EXPECT_EQ(Instrument->GetMin(), 3);
    // The gauge keeps fractions the dial never shows: 2.5 reads as 2 and 3.5 as 4, halves going to
    // the even number.
    Instrument->SetGaugeMin(2.5f);
    EXPECT_EQ(Instrument->GetMin(), 2);
    Instrument->SetGaugeMin(3.5f);
    EXPECT_EQ(Instrument->GetMin(), 4);
    // The gauge's minimum is still 3.5 here, above the new maximum, so it has to give way.
    Instrument->SetMax(3);
    EXPECT_EQ(Instrument->GetMin(), 2) << "pushed one below the new Max";
    // The nearest single is 2147483648, one more than an int holds, so reading must limit it
    // before the conversion.
    Instrument->SetMax(2147483647);
    EXPECT_EQ(Instrument->GetMax(), 2147483647) << "beyond the int range as a single, read back at its end";
}

TEST_F(RotaryDial, OnAnotherRangeAClickSetsTheValueTheClickedMarkerIsLabelledWith)
{
    Instrument->SetMax(100);
    // Label 5 of 0 to 10 is halfway, so 0 + 5 * 100 / 10 = 50; the click at 12 o'clock points to
    // that same marker.
    EXPECT_EQ(Instrument->Labels()[5], "50");
    ClickAt(0);
    EXPECT_EQ(Instrument->Value(), 50);
    EXPECT_LE(DirectionGap(HandAngle("KnobSwitch"), 0), 0.001) << "the knob stays on the marker clicked";
    Instrument->SetMin(-20);
    // Four steps over 270 degrees put the markers 67.5 apart, the first after the start at 292.5.
    // Each is worth 120 / 4 = 30, so marker 1 stands for -20 + 30 = 10 and the last, at 135, for
    // 100.
    Instrument->SetMajorMarkers(4);
    ClickAt(135);
    EXPECT_EQ(Instrument->Value(), 100);
    ClickAt(292.5);
    EXPECT_EQ(Instrument->Value(), 10) << "marker 1 of 4 on -20 .. 100";
}

TEST_F(RotaryDial, OnAFullCircleStartingPastOneTurnAClickFindsTheMarkerUnderThePointer)
{
    // Ten markers 36 degrees apart, the first at 720, that is 12 o'clock.
    Instrument->SetStartAngle(720);
    // Start and stop point the same way, so markers 0 and 10 coincide.
    Instrument->SetStopAngle(1080);
    // 80 / 36 = 2.2 goes to 2 and 200 / 36 = 5.6 to 6. 350 / 36 = 9.7 rounds to 10, which shares
    // its place with 0, and 0 is what counts.
    for (const auto& [Angle, Marker] : {std::pair{80.0, 2}, std::pair{200.0, 6}, std::pair{350.0, 0}}) {
        ClickAt(Angle);
        EXPECT_EQ(Instrument->Value(), Marker) << Angle;
        EXPECT_LE(DirectionGap(HandAngle("KnobSwitch"), 36 * Marker), 0.001) << Angle;
    }
}

TEST_F(RotaryDial, WithoutMajorMarkersAClickLeavesThePositionWhereItIs)
{
    Instrument->SetValue(7);
    // Without markers there is no step and no position to turn to, so a click has to leave 7 alone
    // wherever it lands.
    Instrument->SetMajorMarkers(0);
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    for (double Angle : {0.0, 90.0, 225.0, 300.0})
        ClickAt(Angle);
    EXPECT_EQ(Instrument->Value(), 7);
    EXPECT_EQ(Changes, 0);
}

TEST_F(RotaryDial, AClickOnThePaintedDialTurnsTheKnobToTheMarkerUnderThePointer)
{
    // Painted before the click, so the same points can be compared before and after the knob
    // turns.
    const auto Before = Paint();
    // At rest on 0, half past seven: the bar runs from there to half past one.
    EXPECT_TRUE(ColorNear(PixelAt(*Before, DialPoint(225, 90)), BarGrey, 40));
    // 306 is where marker 3 stands, 225 + 3 * 27. It must be free of the bar now, or finding the
    // bar there later would prove nothing.
    EXPECT_FALSE(ColorNear(PixelAt(*Before, DialPoint(306, 90)), BarGrey, 40));
    // Released on the painted label "3", at 306 degrees on the label circle.
    const Gfx::TPointF Label = DialPoint(306, 131);
    Instrument->MouseUp(TMouseButton::mbLeft, TShiftState{}, Coordinate(Label.X), Coordinate(Label.Y + DialLayerDy));
    EXPECT_EQ(Instrument->Value(), 3);
    const auto After = Paint();
    After->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/rotary-dial-3.png");
    EXPECT_TRUE(ColorNear(PixelAt(*After, DialPoint(306, 90)), BarGrey, 40));
    // The bar runs through the centre, so it also shows opposite 306, at 126.
    EXPECT_TRUE(ColorNear(PixelAt(*After, DialPoint(126, 90)), BarGrey, 40));
    EXPECT_FALSE(ColorNear(PixelAt(*After, DialPoint(225, 90)), BarGrey, 40)) << "gone from 0";
    // At a right angle to the bar (306 + 90 - 360), so the grey is the bar's and not that of the
    // whole knob.
    EXPECT_FALSE(ColorNear(PixelAt(*After, DialPoint(36, 90)), BarGrey, 40));
}

TEST(RotaryDialFormText, PublishesItsWholeNumberRangeFirst)
{
    std::unique_ptr<TZVRotaryDial> Dial(Rtl::New<TZVRotaryDial>(nullptr));
    // Compares the complete list in order, so adding, removing or moving a published property
    // needs a change here too.
    EXPECT_EQ(ClassPropertyNames(*Dial),
              (Strings{"Min",              "Max",             "MajorMarkers",        "MinorMarkers",
                       "StartAngle",       "StopAngle",       "Parts",               "BigHandColor",
                       "Value",            "Buffered",        "Decoration",          "DecorationPath",
                       "Design",           "EnableGradients", "DecorationFillColor", "DecorationStrokeColor",
                       "FormatStr",        "LightColor",      "Stretch",             "Labels",
                       "Caption",          "CaptionFont",     "DetailText",          "Font",
                       "BoltColor",        "KnobColor",       "FrameColor",          "BackfaceColor",
                       "MajorMarkersColor", "MinorMarkersColor", "LabelsFillColor",   "LabelsStrokeColor",
                       "Quality",          "MajorMarker",     "MajorMarkerPath",     "MinorMarker",
                       "MinorMarkerPath"}));
}

TEST(RotaryDialFormText, AnUnchangedOneStoresNoRangeAndAChangedOneReadsBack)
{
    std::unique_ptr<TZVRotaryDial> Dial(Rtl::New<TZVRotaryDial>(nullptr));
    // The labels and the font size are stored even on an untouched dial; Min, Max and Value appear
    // only once they differ from their defaults.
    EXPECT_EQ(StoredClassProperties(*Dial), (Strings{"Labels.Strings", "Font.Size"}));

    // 20 is above the default maximum of 10, so both these calls and the reader, which meets Min
    // before Max, pass through a minimum beyond the old range.
    Dial->SetMin(20);
    Dial->SetMax(40);
    Dial->SetValue(34);
    EXPECT_EQ(StoredClassProperties(*Dial), (Strings{"Min", "Max", "Value", "Labels.Strings", "Font.Size"}));
    const std::string Text = Rtl::WriteComponentText(*Dial);
    EXPECT_NE(Text.find("  Min = 20\n  Max = 40\n"), std::string::npos) << Text;
    const auto Read = RoundTrip(*Dial);
    EXPECT_EQ(Read->GetMin(), 20);
    EXPECT_EQ(Read->GetMax(), 40);
    EXPECT_EQ(Read->Value(), 34);
    // The last label follows the restored maximum, so the labels fit the range after reading too.
    EXPECT_EQ(Read->Labels()[10], "40");
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

} // namespace
