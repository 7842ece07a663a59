// The altimeter: its presets, its labels, its three hands for every height a single holds,
// what it streams and what it paints.

#include "CircularInstrumentFixture.h"

#include "framework/CircularGaugeSVG.h"
#include "instruments/ZV.Dravik.Altimeters.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
namespace Ids = CircularGaugeSVG;
using PixelChecks::ColorNear;
using Strings = std::vector<std::string>;
using THand = TZVCircularAltimeter::THand;

// Serves twice: it is the value that infinity is expected to end up as, and the last height in the
// table of hand angles.
constexpr float LargestSingle = std::numeric_limits<float>::max();

using CircularAltimeter = CircularInstrumentOnForm<TZVCircularAltimeter>;

// Ten markers give ten labels because the dial is a full circle, where the end of the scale falls
// on its start: a label "10" would lie on top of "0".
TEST_F(CircularAltimeter, ShowsFeetOnAFullDialNumberedZeroToNineWithAllThreeHands)
{
    EXPECT_EQ(Instrument->Caption(), "Altimeter");
    EXPECT_EQ(Instrument->DefaultCaption(), "Altimeter");
    EXPECT_EQ(Instrument->DetailText(), "Feet");
    EXPECT_EQ(Instrument->DefaultDetailText(), "Feet");
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcNone);
    EXPECT_EQ(Instrument->Hands(), (TZVCircularAltimeter::THands{THand::ghBig, THand::ghLittle, THand::ghThin}));
    EXPECT_EQ(Instrument->MajorMarkers(), 10);
    EXPECT_EQ(Instrument->MinorMarkers(), 4);
    EXPECT_EQ(Instrument->Value(), 0);
    EXPECT_EQ(Instrument->Labels().ToVector(), (Strings{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // The hands are looked up in the drawing itself, so this checks that the Hands set reached the
    // elements and not just the property.
    for (const char* Hand : {"ThinHand", "BigHand", "LittleHand"})
        EXPECT_TRUE(E(Hand).Visible()) << Hand;
}

// The number on a label is the marker's index put through the format, so marker 9 reads "9.0" and
// not a height in feet. Changing the format or the marker count numbers the list afresh, which
// also discards labels set by hand.
TEST_F(CircularAltimeter, LabelsAreMarkerNumbersUnderTheFormatWhateverTheRange)
{
    Instrument->SetFormatStr("0.0");
    EXPECT_EQ(Instrument->Labels()[0], "0.0");
    EXPECT_EQ(Instrument->Labels()[9], "9.0");
    Instrument->SetMajorMarkers(4);
    EXPECT_EQ(Instrument->Labels().ToVector(), (Strings{"0.0", "1.0", "2.0", "3.0"})) << "a full circle";
    Instrument->SetMajorMarkers(10);
    Rtl::TStringList Words{"low", "high"};
    Instrument->SetLabels(Words);
    EXPECT_EQ(Instrument->Labels().ToVector(), (Strings{"low", "high"})) << "shown until the next numbering";
    // The list holds two words at this point, so index 9 exists only because the new format
    // rebuilt all ten entries.
    Instrument->SetFormatStr("0");
    EXPECT_EQ(Instrument->Labels()[9], "9");
}

// One height with the angle expected of each hand, in degrees clockwise from the top. The angles
// follow from whole feet: 1234.5 counts as 1234, so the thin hand stands at 234 * 0.36 = 84.24 and
// not at 84.42.
struct THeight {
    float Value;
    // One turn per 1000 feet: the remainder of the height by 1000, times 0.36. For 2^63, which
    // ends in 5808, that is 808 * 0.36 = 290.88.
    double Thin;
    // One turn per 10000 feet: the remainder by 10000, times 0.036. For 2^63 that is 5808 * 0.036
    // = 209.088.
    double Big;
    // One turn per 100000 feet, but with no remainder taken in the rows above a million: 1050000
    // expects the full turn of 360, where a remainder of 50000 would give 180.
    double Little;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// THeight. Without it a failing case would be listed as raw bytes.
void PrintTo(const THeight& Case, std::ostream* Out) { *Out << Case.Value << " feet"; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class CircularAltimeterHands : public CircularAltimeter, public ::testing::WithParamInterface<THeight> {};

TEST_P(CircularAltimeterHands, EachHandShowsTheFeetWithinItsTurn)
{
    const THeight& Case = GetParam();
    Instrument->SetValue(Case.Value);
    // In degrees, and finer than the 0.0036 that one foot moves the little hand, so an error of a
    // single foot shows on each hand.
    constexpr double Tolerance = 0.001;
    EXPECT_LE(DirectionGap(HandAngle("ThinHand"), Case.Thin), Tolerance) << HandAngle("ThinHand");
    EXPECT_LE(DirectionGap(HandAngle("BigHand"), Case.Big), Tolerance) << HandAngle("BigHand");
    EXPECT_LE(DirectionGap(HandAngle("LittleHand"), Case.Little), Tolerance) << HandAngle("LittleHand");
}

// Above 2^63 the thin and big hands show the height's own last digits, as they do below it.
INSTANTIATE_TEST_SUITE_P(
    CircularAltimeter, CircularAltimeterHands,
    ::testing::Values(THeight{1234.5f, 84.24, 44.424, 4.4424}, THeight{999, 359.64, 35.964, 3.5964},
                      THeight{1000, 0, 36, 3.6}, THeight{2500, 180, 90, 9}, THeight{1000000, 0, 0, 0},
                      THeight{1000001, 0.36, 0.036, 360}, THeight{1050000, 0, 0, 360},
                      THeight{-5, 0, 0, 0},
                      THeight{9223371487098961920.0f, 331.2, 69.12, 360},  // 2^63 - 2^39, the single below 2^63
                      THeight{9223372036854775808.0f, 290.88, 209.088, 360},   // 2^63
                      THeight{18446744073709551616.0f, 221.76, 58.176, 360},   // 2^64
                      THeight{LargestSingle, 158.4, 195.84, 360}));            // ...925440

// The first value moves the height off zero, so the result shows that -5 is clamped to 0 and not
// merely ignored, which would leave 300. Infinity is clamped in the same way at the other end.
TEST_F(CircularAltimeter, BelowZeroTheValueStaysAtZero)
{
    Instrument->SetValue(300);
    Instrument->SetValue(-5);
    EXPECT_EQ(Instrument->Value(), 0);
    Instrument->SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Instrument->Value(), LargestSingle);
}

TEST_F(CircularAltimeter, ANewHeightTurnsTheHandsInOneDocumentChangeAndRepaintsOnlyThem)
{
    // Painting first gets the initial drawing out of the way. Otherwise the check on NeedBuffers
    // further down could fail for work that was due before the height changed.
    Paint();
    const int32_t Repaints = Instrument->InvalidateCount();
    int Notices = 0;
    // Takes the place of whatever handler the document had, so the repaint counted below has to
    // come about without it.
    Instrument->SVG().OnChange = [&](Rtl::TObject*) { ++Notices; };
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // From 0 this moves all three hands, to 115.56, 155.556 and 15.5556 degrees. Three matrices
    // change, yet one document notice and one repaint are expected.
    Instrument->SetValue(4321);
    EXPECT_EQ(Notices, 1);
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints + 1);
    EXPECT_FALSE(Instrument->NeedBuffers()) << "the hands are the moving element";
    EXPECT_EQ(Changes, 1);
}

// At 2500 feet the thin hand stands at 180 degrees, the big one at 90 and the little one at 9, so
// none of the sampled points is shared by two hands.
TEST_F(CircularAltimeter, PaintsEachHandWhereTheHeightPutsIt)
{
    Instrument->SetValue(2500);
    const auto B = Paint();
    B->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/altimeter-2500.png");
    // The thin blue hand at 6 o'clock, the big white one at 3 o'clock.
    const TZVGPColor Thin = PixelAt(*B, DialPoint(180, 120));
    // Colours are laid out as 0xAARRGGBB: the low byte is blue, and bits 16 to 23 are red. Strong
    // blue with weak red tells the thin hand from a white one.
    EXPECT_GT(Thin & 0xFF, 160u) << PixelChecks::Hex(Thin);
    EXPECT_LT((Thin >> 16) & 0xFF, 90u) << PixelChecks::Hex(Thin);
    EXPECT_TRUE(ColorNear(PixelAt(*B, DialPoint(90, 100)), 0xFFFFFFFF, 70));
    // The drawing's hands point to 9 o'clock before any turn, so white here would mean that a hand
    // was left unturned.
    EXPECT_FALSE(ColorNear(PixelAt(*B, DialPoint(270, 100)), 0xFFFFFFFF, 120)) << "no hand at rest any more";
}

// The order matters to anything that assigns the properties one after another. FormatStr and
// MajorMarkers both renumber the labels, so Labels has to follow them or a stored list would be
// overwritten.
TEST(CircularAltimeterFormText, PublishesItsPropertiesInItsOwnOrder)
{
    // Made without an owner, so the unique_ptr alone frees it. The instrument of the form fixture
    // has the form as its owner instead.
    std::unique_ptr<TZVCircularAltimeter> Altimeter(Rtl::New<TZVCircularAltimeter>(nullptr));
    EXPECT_EQ(ClassPropertyNames(*Altimeter),
              (Strings{"Buffered",          "Decoration",        "DecorationPath",  "Design",
                       "DecorationFillColor", "DecorationStrokeColor", "EnableGradients", "FormatStr",
                       "LightColor",        "Stretch",           "MajorMarkers",    "MinorMarkers",
                       "Labels",            "Caption",           "CaptionFont",     "DetailText",
                       "Value",             "Hands",             "Parts",           "Font",
                       "BoltColor",         "KnobColor",         "FrameColor",      "BackfaceColor",
                       "MajorMarkersColor", "MinorMarkersColor", "LabelsFillColor", "LabelsStrokeColor",
                       "Quality",           "BigHandColor",      "LittleHandColor", "ThinHandColor",
                       "MajorMarker",       "MajorMarkerPath",   "MinorMarker",     "MinorMarkerPath"}));
}

TEST(CircularAltimeterFormText, AnUnchangedOneStoresItsPlaceAndItsNumbersOnly)
{
    std::unique_ptr<TZVCircularAltimeter> Altimeter(Rtl::New<TZVCircularAltimeter>(nullptr));
    // The numbers differ from the base's default labels.
    EXPECT_EQ(StoredClassProperties(*Altimeter), (Strings{"Labels.Strings"}));
}

TEST(CircularAltimeterFormText, AHeightAndItsHandColoursReadBack)
{
    std::unique_ptr<TZVCircularAltimeter> Altimeter(Rtl::New<TZVCircularAltimeter>(nullptr));
    // A height whose hands all stand away from zero: 90 degrees for the thin, 45 for the big and
    // 112.5 for the little.
    Altimeter->SetValue(31250);
    Altimeter->SetLittleHandColor(0xFFFFD700);
    Altimeter->SetThinHandColor(0xFFFF0000);
    Altimeter->SetCaption("Altitude");
    const auto Read = RoundTrip(*Altimeter);
    EXPECT_EQ(Read->Value(), 31250);
    EXPECT_EQ(Read->LittleHandColor(), 0xFFFFD700u);
    EXPECT_EQ(Read->ThinHandColor(), 0xFFFF0000u);
    EXPECT_EQ(Read->Caption(), "Altitude");
    // Comparing the two texts also covers the stored properties that have no check of their own
    // above.
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Rtl::WriteComponentText(*Altimeter));
}

} // namespace
