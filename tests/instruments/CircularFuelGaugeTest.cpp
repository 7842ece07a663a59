// The fuel gauge: its presets, its text labels that no range or format renumbers, its
// decoration, what it streams and what it paints.

#include "CircularInstrumentFixture.h"

#include "instruments/ZV.Dravik.FuelGauges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using Strings = std::vector<std::string>;
using THand = TZVCircularFuelGauge::THand;
using THands = TZVCircularFuelGauge::THands;

// Four intervals have five ends. The empty texts hold the three positions in between, so that "F"
// lands at the end of the arc and not at the second marker.
const Strings EmptyToFull{"E", "", "", "", "F"};

using CircularFuelGauge = CircularInstrumentOnForm<TZVCircularFuelGauge>;

// The arc of 200 degrees is even about the top: 260 is 100 degrees before it, and 460 is 100
// degrees past it.
TEST_F(CircularFuelGauge, ShowsOneHandFromEmptyToFullUnderAFuelTank)
{
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcFuelTank);
    EXPECT_EQ(Instrument->Caption(), "Fuel");
    EXPECT_EQ(Instrument->DefaultCaption(), "Fuel");
    EXPECT_EQ(Instrument->DetailText(), "");
    EXPECT_EQ(Instrument->Hands(), THands{THand::ghBig});
    EXPECT_EQ(Instrument->DefaultHands(), THands{THand::ghBig});
    EXPECT_EQ(Instrument->StartAngle(), 260);
    EXPECT_EQ(Instrument->StopAngle(), 460);
    EXPECT_EQ(Instrument->Min(), 0);
    EXPECT_EQ(Instrument->Max(), 100);
    EXPECT_EQ(Instrument->MajorMarkers(), 4);
    EXPECT_EQ(Instrument->MinorMarkers(), 0);
    EXPECT_EQ(Instrument->Font().Size(), 12);
    EXPECT_EQ(Instrument->Labels().ToVector(), EmptyToFull);
    // Read from the drawing as well as from the property, so a label that was set but not laid out
    // would show.
    EXPECT_EQ(LabelTexts(), EmptyToFull);
    EXPECT_EQ(E("SmallMarkers").Items().Count(), 0) << "no minor markers";
    EXPECT_FALSE(E("ThinHand").Visible());
    EXPECT_FALSE(E("LittleHand").Visible());
}

// The texts describe a level and not a number, so they must outlast each setting that would
// renumber another gauge. The hand still follows the range.
TEST_F(CircularFuelGauge, ARangeOrFormatChangeMovesTheHandButKeepsTheTexts)
{
    Instrument->SetMax(200);
    Instrument->SetFormatStr("0.00");
    EXPECT_EQ(Instrument->Labels().ToVector(), EmptyToFull);
    EXPECT_EQ(LabelTexts(), EmptyToFull);
    Instrument->SetValue(50);
    // 50 of 200 is 0.25, and 260 + 0.25 * 200 = 310 degrees.
    EXPECT_NEAR(HandAngle("BigHand"), 310, 0.001) << "a quarter of the arc";
    // A shorter arc moves the label positions, which means a new layout; the texts have to come
    // through it unchanged.
    Instrument->SetStopAngle(440);
    EXPECT_EQ(LabelTexts(), EmptyToFull) << "laid out again on the new arc";
}

// The number of positions comes from the markers, not from the list, so a short list leaves five
// drawn labels with the last three empty.
TEST_F(CircularFuelGauge, FewerLabelsFillTheFirstPositionsAndLeaveTheRestEmpty)
{
    Rtl::TStringList Two{"0", "1/4"};
    Instrument->SetLabels(Two);
    EXPECT_EQ(LabelTexts(), (Strings{"0", "1/4", "", "", ""}));
    // Ending the update initialises the gauge again, which must not bring the preset "E" and "F"
    // back.
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    EXPECT_EQ(LabelTexts(), (Strings{"0", "1/4", "", "", ""})) << "initialisation keeps them";
}

// With the preset range, 50 of 100 puts the hand at 260 + 100 = 360 degrees, the top of the dial.
TEST_F(CircularFuelGauge, PaintsItsHandWhereTheLevelPutsIt)
{
    Instrument->SetValue(50);
    const auto B = Paint();
    B->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/fuel-gauge-50.png");
    EXPECT_GT(PixelAt(*B, DialPoint(0, 110)) & 0xFF, 200u) << "half full: straight up";
    // 310 degrees is where 50 would stand if the range ended at 200. A dark pixel there rules out
    // a wrong scale.
    EXPECT_LT(PixelAt(*B, DialPoint(310, 110)) & 0xFF, 100u) << "not a quarter";
}

// Labels comes before Min and Max here, while the barometer has it after them. That order is
// harmless because a new range leaves these texts alone.
TEST(CircularFuelGaugeFormText, PublishesItsPropertiesInItsOwnOrder)
{
    std::unique_ptr<TZVCircularFuelGauge> Gauge(Rtl::New<TZVCircularFuelGauge>(nullptr));
    EXPECT_EQ(ClassPropertyNames(*Gauge),
              (Strings{"Buffered",          "Decoration",        "DecorationPath",      "Design",
                       "EnableGradients",   "DecorationFillColor", "DecorationStrokeColor", "FormatStr",
                       "LightColor",        "Stretch",           "MajorMarkers",        "MinorMarkers",
                       "StartAngle",        "StopAngle",         "Labels",              "Caption",
                       "CaptionFont",       "DetailText",        "Min",                 "Max",
                       "Value",             "Parts",             "Font",                "BoltColor",
                       "KnobColor",         "FrameColor",        "BackfaceColor",       "MajorMarkersColor",
                       "MinorMarkersColor", "LabelsFillColor",   "LabelsStrokeColor",   "Quality",
                       "BigHandColor",      "MajorMarker",       "MajorMarkerPath",     "MinorMarker",
                       "MinorMarkerPath"}));
}

// The texts and the font size are this class's own defaults, so neither is written; the barometer
// stores both.
TEST(CircularFuelGaugeFormText, AnUnchangedOneStoresNoneOfItsProperties)
{
    std::unique_ptr<TZVCircularFuelGauge> Gauge(Rtl::New<TZVCircularFuelGauge>(nullptr));
    EXPECT_EQ(StoredClassProperties(*Gauge), Strings{});
}

// Covers the case where a changed property equals a common value: dcNone is a change here, because
// the gauge's own default is the fuel tank.
TEST(CircularFuelGaugeFormText, ChangedDecorationLabelsAndLevelReadBack)
{
    std::unique_ptr<TZVCircularFuelGauge> Gauge(Rtl::New<TZVCircularFuelGauge>(nullptr));
    Gauge->SetDecoration(TDecoration::dcNone);
    // One text for each of the five positions, 60 / 4 = 15 apart.
    Rtl::TStringList Litres{"0", "15", "30", "45", "60"};
    Gauge->SetLabels(Litres);
    // Set after the labels, so the texts also have to survive a new range before they are written.
    Gauge->SetMax(60);
    Gauge->SetValue(42);
    const std::string Text = Rtl::WriteComponentText(*Gauge);
    // The indent and the line end are part of the search, so the whole line has to match. If
    // dcNone were left out as a default, reading would bring the fuel tank back.
    EXPECT_NE(Text.find("  Decoration = dcNone\n"), std::string::npos) << Text;
    const auto Read = RoundTrip(*Gauge);
    EXPECT_EQ(Read->Decoration(), TDecoration::dcNone);
    EXPECT_EQ(Read->Labels().ToVector(), (Strings{"0", "15", "30", "45", "60"}));
    EXPECT_EQ(Read->Max(), 60);
    EXPECT_EQ(Read->Value(), 42);
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

} // namespace
