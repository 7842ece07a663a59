// The rotary switch: its presets, the click zones of its two positions, Checked, what it
// streams and what it paints.

#include "RotaryControlFixture.h"

#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using Strings = std::vector<std::string>;

using RotarySwitch = RotaryOnForm<TZVRotarySwitch>;

// The hand's angle is read clockwise from twelve, so 270 is nine o'clock and 360 is twelve, a
// quarter turn apart with the value going from 0 to 1.
TEST_F(RotarySwitch, IsOffAtNineOClockAndOnAtTwelveWithTwoTextLabels)
{
    EXPECT_EQ(Instrument->StartAngle(), 270);
    EXPECT_EQ(Instrument->StopAngle(), 360);
    EXPECT_EQ(Instrument->MinorMarkers(), 0);
    EXPECT_EQ(Instrument->Labels().ToVector(), (Strings{"Off", "On"}));
    EXPECT_EQ(LabelTexts(), (Strings{"Off", "On"}));
    EXPECT_FALSE(Instrument->GetChecked());
    EXPECT_NEAR(HandAngle("KnobSwitch"), 270, 0.001);
    // Both the format and the sweep change after the presets are in place, so the check that
    // follows shows that neither of them writes numbers over the two texts.
    Instrument->SetFormatStr("0.00");
    Instrument->SetStopAngle(350);
    EXPECT_EQ(LabelTexts(), (Strings{"Off", "On"})) << "never numbered";
}

// A click's direction in degrees clockwise from twelve, and the position it must lead to whichever
// position the switch had before.
struct TSwitchClick {
    double Angle;
    bool On;
};

// GoogleTest finds this overload through the argument's type and prints the angle for a failing
// case, where it would otherwise print the raw bytes of the struct.
void PrintTo(const TSwitchClick& Case, std::ostream* Out) { *Out << Case.Angle << " degrees"; }

// The fixture supplies the form and the clicks, the second base supplies GetParam, so one TEST_P
// body can use both.
class RotarySwitchClicks : public RotarySwitch, public ::testing::WithParamInterface<TSwitchClick> {};

TEST_P(RotarySwitchClicks, TurnTheSwitchToTheNearerPosition)
{
    // Both starting positions are tried because a click that merely toggled would pass from one of
    // them: at 45 degrees it would turn off to on, but also on to off.
    for (bool From : {false, true}) {
        Instrument->SetChecked(From);
        ClickAt(GetParam().Angle, 1000);
        EXPECT_EQ(Instrument->GetChecked(), GetParam().On) << "from " << From;
        // The on position is 360 degrees, which is the same direction as 0, so the gap between
        // directions is measured. A plain difference of the two numbers could come out as 360 for
        // a hand that stands right.
        EXPECT_LE(DirectionGap(HandAngle("KnobSwitch"), GetParam().On ? 0 : 270), 0.001);
    }
}

// On from over 315 round to under 135; off from 135 to 315, both ties included.
INSTANTIATE_TEST_SUITE_P(RotarySwitch, RotarySwitchClicks,
                         ::testing::Values(TSwitchClick{0, true}, TSwitchClick{45, true}, TSwitchClick{90, true},
                                           TSwitchClick{134.9, true}, TSwitchClick{135, false},
                                           TSwitchClick{135.1, false}, TSwitchClick{180, false},
                                           TSwitchClick{270, false}, TSwitchClick{314.9, false},
                                           TSwitchClick{315, false}, TSwitchClick{315.1, true},
                                           TSwitchClick{330, true}, TSwitchClick{359.9, true}));

TEST_F(RotarySwitch, TheExactTiesAtHalfPastFourAndHalfPastTenAreOff)
{
    // Points whose direction is exactly 135 and 315 degrees.
    Instrument->SetChecked(true);
    // Y grows downwards, so equal steps right and down point to exactly 135 degrees. Whole offsets
    // need no sine or cosine, whose rounding could tip the click to one side of the tie.
    ClickAtOffset(120, 120);
    EXPECT_FALSE(Instrument->GetChecked()) << "135: the ends are as far, the start wins";
    // The first click left the switch off. It is turned on again so that the second click has
    // something to change, or the check would pass even if that click did nothing.
    Instrument->SetChecked(true);
    ClickAtOffset(-120, -120);
    EXPECT_FALSE(Instrument->GetChecked()) << "315: halfway rounds to the even marker 0";
}

TEST_F(RotarySwitch, CheckedSetsTheValueOnceAndReadsOnlyAWholeOne)
{
    // Counts the notifications, so that a setter which stores the right value but notifies twice,
    // or on no change, is noticed.
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    Instrument->SetChecked(true);
    EXPECT_EQ(Instrument->Value(), 1);
    EXPECT_EQ(Changes, 1);
    Instrument->SetChecked(true);
    EXPECT_EQ(Changes, 1);
    // Halfway reads as not checked, though the value is not 0 either. SetChecked(false) must
    // therefore compare values and not the two booleans, or it would see no change and leave 0.5
    // standing.
    Instrument->SetValue(0.5f);
    EXPECT_FALSE(Instrument->GetChecked());
    Instrument->SetChecked(false);
    EXPECT_EQ(Instrument->Value(), 0);
}

TEST_F(RotarySwitch, PaintsTheBarAcrossTheDialFromOffToOn)
{
    // The bar reaches 170 units each way: at rest it lies across 9 and 3 o'clock.
    const auto Off = Paint();
    Off->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/rotary-switch-off.png");
    // The hand points to 270, yet the probe lies opposite it at 90, 100 units out and so well
    // within the bar's 170. The probe at 0 is the counterpart, and the two swap results once the
    // switch is on.
    EXPECT_TRUE(PixelChecks::ColorNear(PixelAt(*Off, DialPoint(90, 100)), 0xFFA9A9A9, 40));
    EXPECT_FALSE(PixelChecks::ColorNear(PixelAt(*Off, DialPoint(0, 100)), 0xFFA9A9A9, 40));
    // 20 degrees lies within the on zone, so the bar must come to rest at twelve and not at the
    // angle clicked.
    ClickAt(20);
    const auto On = Paint();
    On->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/rotary-switch-on.png");
    EXPECT_TRUE(PixelChecks::ColorNear(PixelAt(*On, DialPoint(0, 100)), 0xFFA9A9A9, 40));
    EXPECT_FALSE(PixelChecks::ColorNear(PixelAt(*On, DialPoint(90, 100)), 0xFFA9A9A9, 40));
}

TEST(RotarySwitchFormText, PublishesCheckedFirstAndNeitherItsRangeNorItsMarkers)
{
    std::unique_ptr<TZVRotarySwitch> Switch(Rtl::New<TZVRotarySwitch>(nullptr));
    // The names are compared as a whole list in order, so a property that is added, dropped or
    // moved breaks the test. Value stays in the list beside Checked, while Min and Max are not in
    // it.
    EXPECT_EQ(ClassPropertyNames(*Switch),
              (Strings{"Checked",         "StartAngle",          "StopAngle",             "MinorMarkers",
                       "Parts",           "BigHandColor",        "Value",                 "Buffered",
                       "Decoration",      "DecorationPath",      "Design",                "EnableGradients",
                       "DecorationFillColor", "DecorationStrokeColor", "FormatStr",      "LightColor",
                       "Stretch",         "Labels",              "Caption",               "CaptionFont",
                       "DetailText",      "Font",                "BoltColor",             "KnobColor",
                       "FrameColor",      "BackfaceColor",       "MajorMarkersColor",     "MinorMarkersColor",
                       "LabelsFillColor", "LabelsStrokeColor",   "Quality",               "MajorMarker",
                       "MajorMarkerPath", "MinorMarker",         "MinorMarkerPath"}));
}

TEST(RotarySwitchFormText, AnUnchangedOneStoresItsSmallFontOnly)
{
    std::unique_ptr<TZVRotarySwitch> Switch(Rtl::New<TZVRotarySwitch>(nullptr));
    // The presets, such as a start angle of 270 and the labels Off and On, must count as this
    // class's own defaults. If one were compared with some other default, its name would turn up
    // here.
    EXPECT_EQ(StoredClassProperties(*Switch), (Strings{"Font.Size"})) << "a font is always stored";
}

TEST(RotarySwitchFormText, AnOnSwitchStoresBothFacesOfItsPositionAndReadsBackOn)
{
    std::unique_ptr<TZVRotarySwitch> Switch(Rtl::New<TZVRotarySwitch>(nullptr));
    Switch->SetChecked(true);
    const std::string Text = Rtl::WriteComponentText(*Switch);
    // The leading spaces and the line break are part of the search, so that a longer name ending
    // in Checked, or a value such as 10, does not match by accident.
    EXPECT_NE(Text.find("  Checked = True\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("  Value = 1\n"), std::string::npos) << Text;
    EXPECT_TRUE(RoundTrip(*Switch)->GetChecked());
    // Either face alone, in either order, gives the same position.
    for (const char* Body : {"  Checked = True\n", "  Value = 1\n", "  Value = 1\n  Checked = True\n"}) {
        // The third body gives Value before Checked, the reverse of the published order. The
        // second assignment then finds the position already reached and must leave it as it is.
        const auto Read = ReadBack<TZVRotarySwitch>(std::string("object S: TZVRotarySwitch\n") + Body + "end\n");
        EXPECT_TRUE(Read->GetChecked()) << Body;
        EXPECT_EQ(Read->Value(), 1);
    }
}

} // namespace
