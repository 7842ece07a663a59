// The circular speedometer: its presets, its number labels under two formats, its decoration,
// what it streams and what it paints.

#include "CircularInstrumentFixture.h"

#include "instruments/ZV.Dravik.Speedometers.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using Strings = std::vector<std::string>;
using THand = TZVCircularSpeedometer::THand;
using THands = TZVCircularSpeedometer::THands;

// Pins the decimal separator to a dot for the length of a test, since the labels under the format
// 0.0 would otherwise follow whatever separator is in force. The settings are shared state, so the
// destructor puts them back for the tests that follow.
class CircularSpeedometer : public CircularInstrumentOnForm<TZVCircularSpeedometer> {
protected:
    CircularSpeedometer() { Rtl::FormatSettings().DecimalSeparator = "."; }
    ~CircularSpeedometer() override { Rtl::FormatSettings() = Saved; }

    // Where each generated label starts on the label circle.
    std::vector<float> LabelOffsets()
    {
        // Each label holds its text path as its first child. The cast is to a reference, so a
        // child of another class throws and fails the test instead of yielding a wrong offset.
        std::vector<float> Offsets;
        for (Svg::TSVGElement* Label : E("MeasurementLabels").Items())
            Offsets.push_back(dynamic_cast<Svg::TSVGTextPath&>(*Label->Items()[0]).StartOffset().Value());
        return Offsets;
    }

    // Initialised before the constructor's body runs, so it holds the settings as they were before
    // the separator was changed.
    Rtl::TFormatSettings Saved = Rtl::FormatSettings();
};

TEST_F(CircularSpeedometer, ShowsOneHandFromZeroTo120UnderAFuelTank)
{
    EXPECT_EQ(Instrument->Caption(), "");
    EXPECT_EQ(Instrument->DetailText(), "");
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcFuelTank);
    EXPECT_EQ(Instrument->Hands(), THands{THand::ghBig});
    EXPECT_EQ(Instrument->DefaultHands(), THands{THand::ghBig});
    // The stop lies past 360 because the arc runs clockwise over the top: 230 degrees from 240 to
    // 470, which is 110 on the dial.
    EXPECT_EQ(Instrument->StartAngle(), 240);
    EXPECT_EQ(Instrument->StopAngle(), 470);
    EXPECT_EQ(Instrument->Min(), 0);
    EXPECT_EQ(Instrument->Max(), 120);
    EXPECT_EQ(Instrument->MajorMarkers(), 10);
    EXPECT_EQ(Instrument->MinorMarkers(), 4);
    EXPECT_EQ(Instrument->Font().Size(), Svg::TSVGFont().Size()) << "the library's own size";
}

struct TSpeedLabels {
    const char* Format;
    Strings Texts;
};

// googletest finds this overload through the argument's namespace and shows a failing case by its
// format instead of dumping the struct's bytes.
void PrintTo(const TSpeedLabels& Case, std::ostream* Out) { *Out << Case.Format; }

class CircularSpeedometerLabels : public CircularSpeedometer, public ::testing::WithParamInterface<TSpeedLabels> {};

// Ten major intervals give eleven positions, both ends included: the values lie 120 / 10 = 12
// apart and the angles 230 / 10 = 23 apart.
TEST_P(CircularSpeedometerLabels, NumberTheElevenMajorPositionsTwentyThreeDegreesApart)
{
    Instrument->SetFormatStr(GetParam().Format);
    EXPECT_EQ(Instrument->Labels().ToVector(), GetParam().Texts);
    EXPECT_EQ(LabelTexts(), GetParam().Texts);
    const std::vector<float> Offsets = LabelOffsets();
    // Ends the test on a wrong count, because the loop below indexes eleven entries.
    ASSERT_EQ(Offsets.size(), 11u);
    for (int I = 0; I < 11; ++I) {
        // 240, 263 .. 470 degrees, that is 110, on the circle that starts 45 degrees before the top.
        const double Angle = std::fmod(240 + 23.0 * I, 360);
        // One turn takes half of the path's length, so the 45 degrees of lead are 0.0625. Label 0
        // at 240 gives 0.3333 + 0.0625 = 0.3958; label 6 at 378, wrapped to 18, gives 0.025 +
        // 0.0625 = 0.0875.
        EXPECT_NEAR(Offsets[I], Angle / 360 * 0.5 + 0.0625, 1e-6) << "label " << I;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CircularSpeedometer, CircularSpeedometerLabels,
    ::testing::Values(
        TSpeedLabels{"0", {"0", "12", "24", "36", "48", "60", "72", "84", "96", "108", "120"}},
        TSpeedLabels{"0.0",
                     {"0.0", "12.0", "24.0", "36.0", "48.0", "60.0", "72.0", "84.0", "96.0", "108.0", "120.0"}}));

TEST_F(CircularSpeedometer, PaintsItsHandWhereTheSpeedPutsIt)
{
    // 60 is half the arc: 240 + 115 degrees.
    Instrument->SetValue(60);
    EXPECT_NEAR(HandAngle("BigHand"), 355, 0.001);
    const auto B = Paint();
    // Saved ahead of the pixel checks, so the picture is there to look at when they fail.
    B->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/circular-speedometer-60.png");
    EXPECT_GT(PixelAt(*B, DialPoint(355, 110)) & 0xFF, 200u) << "the white hand";
    EXPECT_LT(PixelAt(*B, DialPoint(240, 110)) & 0xFF, 100u) << "gone from the start";
}

// The order counts as much as the names: form text is written and read in it, so Min and Max have
// to be in place before the value they bound.
TEST(CircularSpeedometerFormText, PublishesItsPropertiesWithTheRangeAheadOfLabelsAndValue)
{
    std::unique_ptr<TZVCircularSpeedometer> Speedometer(Rtl::New<TZVCircularSpeedometer>(nullptr));
    EXPECT_EQ(ClassPropertyNames(*Speedometer),
              (Strings{"BigHandColor",      "Buffered",          "Decoration",        "DecorationPath",
                       "Design",            "DecorationFillColor", "DecorationStrokeColor", "EnableGradients",
                       "FormatStr",         "LightColor",        "Stretch",           "MajorMarkers",
                       "MinorMarkers",      "StartAngle",        "StopAngle",         "Min",
                       "Max",               "Labels",            "Caption",           "CaptionFont",
                       "DetailText",        "Value",             "Hands",             "Parts",
                       "Font",              "BoltColor",         "KnobColor",         "FrameColor",
                       "BackfaceColor",     "MajorMarkersColor", "MinorMarkersColor", "LabelsFillColor",
                       "LabelsStrokeColor", "Quality",           "MajorMarker",       "MajorMarkerPath",
                       "MinorMarker",       "MinorMarkerPath"}));
}

TEST(CircularSpeedometerFormText, AnUnchangedOneStoresItsLabelsButNotItsDecoration)
{
    std::unique_ptr<TZVCircularSpeedometer> Speedometer(Rtl::New<TZVCircularSpeedometer>(nullptr));
    EXPECT_EQ(StoredClassProperties(*Speedometer), (Strings{"Labels.Strings"})) << "numbers, not the default";
    // The preset is the fuel tank, so any other decoration has to be written; without that line
    // the reader would end up with the tank again.
    Speedometer->SetDecoration(TDecoration::dcNone);
    EXPECT_EQ(StoredClassProperties(*Speedometer), (Strings{"Decoration", "Labels.Strings"}));
    const std::string Text = Rtl::WriteComponentText(*Speedometer);
    EXPECT_NE(Text.find("  Decoration = dcNone\n"), std::string::npos) << Text;
    EXPECT_EQ(RoundTrip(*Speedometer)->Decoration(), TDecoration::dcNone);
}

TEST(CircularSpeedometerFormText, AStoredSpeedOutsideThePresetRangeSurvives)
{
    // The first case lies above the preset maximum of 120 and the second below the preset minimum
    // of 0, so each one fails if the value is held to the preset range while reading.
    for (const auto& [Min, Max, Value] : {std::tuple{0.0f, 200.0f, 180.0f}, std::tuple{-30.0f, 120.0f, -10.0f}}) {
        std::unique_ptr<TZVCircularSpeedometer> Speedometer(Rtl::New<TZVCircularSpeedometer>(nullptr));
        Speedometer->SetMin(Min);
        Speedometer->SetMax(Max);
        Speedometer->SetValue(Value);
        const auto Read = RoundTrip(*Speedometer);
        EXPECT_EQ(Read->Min(), Min);
        EXPECT_EQ(Read->Max(), Max);
        EXPECT_EQ(Read->Value(), Value);
        EXPECT_EQ(Read->Labels().ToVector(), Speedometer->Labels().ToVector());
    }
}

} // namespace
