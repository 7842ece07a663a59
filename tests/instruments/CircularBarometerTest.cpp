// The barometer: its presets, the hands it frees, its clamp, what it streams and what it
// paints.

#include "CircularInstrumentFixture.h"

#include "instruments/ZV.Dravik.Barometers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using Strings = std::vector<std::string>;
using THand = TZVCircularBarometer::THand;
using THands = TZVCircularBarometer::THands;

using CircularBarometer = CircularInstrumentOnForm<TZVCircularBarometer>;

// The scale runs through 270 degrees, from 225 to 495. The stop angle is kept above 360 so that it
// stays larger than the start; on the dial it is 135 degrees.
TEST_F(CircularBarometer, ShowsHectopascalsFrom950To1050WithOneHandAndSmallLabels)
{
    EXPECT_EQ(Instrument->Caption(), "Barometer");
    EXPECT_EQ(Instrument->DefaultCaption(), "Barometer");
    EXPECT_EQ(Instrument->DetailText(), "hPa");
    EXPECT_EQ(Instrument->DefaultDetailText(), "hPa");
    EXPECT_EQ(Instrument->Hands(), THands{THand::ghBig});
    EXPECT_EQ(Instrument->DefaultHands(), THands{THand::ghBig});
    EXPECT_EQ(Instrument->StartAngle(), 225);
    EXPECT_EQ(Instrument->StopAngle(), 495);
    EXPECT_EQ(Instrument->Min(), 950);
    EXPECT_EQ(Instrument->Max(), 1050);
    // A new barometer rests at the bottom of its range, as 0 would lie outside it.
    EXPECT_EQ(Instrument->Value(), 950);
    EXPECT_EQ(Instrument->MajorMarkers(), 10);
    EXPECT_EQ(Instrument->MinorMarkers(), 4);
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcNone);
    // Ten intervals of (1050 - 950) / 10 = 10 hPa need eleven labels. Unlike on a full circle, the
    // two ends of the arc are different places and each has its own number.
    EXPECT_EQ(Instrument->Labels().ToVector(),
              (Strings{"950", "960", "970", "980", "990", "1000", "1010", "1020", "1030", "1040", "1050"}));
    EXPECT_EQ(Instrument->Font().Size(), 8);
    EXPECT_EQ(E("Labels").ComputedStyle().FontSize, 8) << "the font reached the labels";
    EXPECT_EQ(E("MeasurementLabels").Items().Count(), 11);
}

// A pressure outside the range is moved to the nearer end, not refused. The last step shows that a
// value inside is taken unchanged after both clamps.
TEST_F(CircularBarometer, KeepsThePressureWithinItsRange)
{
    Instrument->SetValue(900);
    EXPECT_EQ(Instrument->Value(), 950);
    Instrument->SetValue(1100);
    EXPECT_EQ(Instrument->Value(), 1050);
    Instrument->SetValue(1013);
    EXPECT_EQ(Instrument->Value(), 1013);
}

// The two hands are removed from the drawing, not hidden, so a lookup finds nothing. Code that
// sets hands or values has to cope with their absence.
TEST_F(CircularBarometer, TheLittleAndThinHandsAreGoneForGoodAndReinitialisingFindsNothingToFree)
{
    EXPECT_EQ(Find("LittleHand"), nullptr);
    EXPECT_EQ(Find("ThinHand"), nullptr);
    ASSERT_NE(Find("BigHand"), nullptr);
    // EndUpdate initialises the drawing again, and each round starts with the two hands already
    // removed. A second removal must therefore accept that there is nothing left.
    for (int Round = 0; Round < 2; ++Round) {
        Instrument->BeginUpdate();
        EXPECT_NO_THROW(Instrument->EndUpdate());
    }
    // Asks for all three hands, then turns them with a value: the two paths that would touch a
    // missing element.
    Instrument->SetHands({THand::ghBig, THand::ghLittle, THand::ghThin});
    Instrument->SetValue(1000);
    EXPECT_EQ(Find("LittleHand"), nullptr) << "neither Hands nor a value brings them back";
    EXPECT_EQ(Find("ThinHand"), nullptr);
    EXPECT_EQ(E("Hands").Items().Count(), 2) << "the big hand and the switch bar";
}

TEST_F(CircularBarometer, PaintsItsHandWhereThePressurePutsIt)
{
    // 1013 hPa: 63 % of the arc from 225 degrees, at 35.1 degrees.
    Instrument->SetValue(1013);
    // (1013 - 950) / 100 = 0.63 of 270 degrees is 170.1, and 225 + 170.1 = 395.1, which is one
    // full turn more than 35.1.
    EXPECT_NEAR(HandAngle("BigHand"), 35.1, 0.001);
    const auto B = Paint();
    B->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/barometer-1013.png");
    // The low byte is blue, which is high in white and low on the dark face, so one channel is
    // enough to tell the hand from the dial. The second point lies 180 degrees further, at 215.1.
    EXPECT_GT(PixelAt(*B, DialPoint(35.1, 100)) & 0xFF, 200u) << "the white hand";
    EXPECT_LT(PixelAt(*B, DialPoint(215.1, 100)) & 0xFF, 100u) << "nothing opposite";
}

// Value is clamped to the range, so Min and Max have to be assigned before it: 2500 set while the
// preset 950 to 1050 still holds would end as 1050. Hands and the colours of the two removed hands
// are not published at all.
TEST(CircularBarometerFormText, PublishesItsPropertiesWithTheRangeAheadOfLabelsAndValue)
{
    std::unique_ptr<TZVCircularBarometer> Barometer(Rtl::New<TZVCircularBarometer>(nullptr));
    EXPECT_EQ(ClassPropertyNames(*Barometer),
              (Strings{"Buffered",          "Decoration",        "DecorationPath",      "Design",
                       "EnableGradients",   "DecorationFillColor", "DecorationStrokeColor", "FormatStr",
                       "LightColor",        "Stretch",           "MajorMarkers",        "MinorMarkers",
                       "StartAngle",        "StopAngle",         "Min",                 "Max",
                       "Labels",            "Caption",           "CaptionFont",         "DetailText",
                       "Value",             "Parts",             "Font",                "BoltColor",
                       "KnobColor",         "FrameColor",        "BackfaceColor",       "MajorMarkersColor",
                       "MinorMarkersColor", "LabelsFillColor",   "LabelsStrokeColor",   "Quality",
                       "BigHandColor",      "MajorMarker",       "MajorMarkerPath",     "MinorMarker",
                       "MinorMarkerPath"}));
}

// The single hand is a preset that counts as this class's default, so Hands does not appear among
// the stored names.
TEST(CircularBarometerFormText, AnUnchangedOneStoresNeitherItsPresetsNorItsHands)
{
    std::unique_ptr<TZVCircularBarometer> Barometer(Rtl::New<TZVCircularBarometer>(nullptr));
    // Its numbers differ from the base's default labels, and a font is always stored.
    EXPECT_EQ(StoredClassProperties(*Barometer), (Strings{"Labels.Strings", "Font.Size"}));
}

// A range and a value inside it. Each value used lies outside the preset 950 to 1050, so it is
// lost if the preset range is still in force when the value is assigned.
struct TStoredRange {
    // Doubles as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* Name;
    float Min;
    float Max;
    float Value;
};

void PrintTo(const TStoredRange& Case, std::ostream* Out) { *Out << Case.Name; }

// Works on a barometer without a form, so the plain parameter base is enough here.
class CircularBarometerRoundTrip : public ::testing::TestWithParam<TStoredRange> {};

TEST_P(CircularBarometerRoundTrip, AStoredValueOutsideThePresetRangeSurvives)
{
    const TStoredRange& Case = GetParam();
    std::unique_ptr<TZVCircularBarometer> Barometer(Rtl::New<TZVCircularBarometer>(nullptr));
    // The setters accept a range that is upside down for a moment: in the case BeyondBoth, Min
    // becomes 2000 while Max is still 1050. Reading the text back goes through such a state as
    // well if it assigns Min first.
    Barometer->SetMin(Case.Min);
    Barometer->SetMax(Case.Max);
    Barometer->SetValue(Case.Value);
    const auto Read = RoundTrip(*Barometer);
    EXPECT_EQ(Read->Min(), Case.Min);
    EXPECT_EQ(Read->Max(), Case.Max);
    EXPECT_EQ(Read->Value(), Case.Value);
    // Compared with the written barometer and not with fixed texts, since the labels differ from
    // case to case.
    EXPECT_EQ(Read->Labels().ToVector(), Barometer->Labels().ToVector());
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Rtl::WriteComponentText(*Barometer));
}

// Below and Above move one end of the range, and BeyondBoth and Under move both. Under also covers
// negative numbers: -5 within -20 to 10.
INSTANTIATE_TEST_SUITE_P(CircularBarometer, CircularBarometerRoundTrip,
                         ::testing::Values(TStoredRange{"Below", 870, 1050, 900},
                                           TStoredRange{"Above", 950, 1100, 1080},
                                           TStoredRange{"BeyondBoth", 2000, 3000, 2500},
                                           TStoredRange{"Under", -20, 10, -5}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Five words stand in for the usual eleven numbers. Min is stored along with them, and assigning
// it while reading must not leave the list numbered again.
TEST(CircularBarometerFormText, LabelsSetByTheUserSurviveAStoredRange)
{
    std::unique_ptr<TZVCircularBarometer> Barometer(Rtl::New<TZVCircularBarometer>(nullptr));
    // Set before the labels, so that the words are the last thing to touch the list.
    Barometer->SetMin(900);
    Rtl::TStringList Words{"Storm", "Rain", "Change", "Fair", "Dry"};
    Barometer->SetLabels(Words);
    const auto Read = RoundTrip(*Barometer);
    EXPECT_EQ(Read->Min(), 900);
    EXPECT_EQ(Read->Labels().ToVector(), (Strings{"Storm", "Rain", "Change", "Fair", "Dry"}));
}

} // namespace
