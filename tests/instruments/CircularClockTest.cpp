// The circular clock: its hands follow Time through the circular base, its Roman numerals stay
// whatever the number format, and it streams what the user set.

#include "ClockTestSupport.h"

#include "instruments/ZV.Dravik.Clocks.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/RtlMath.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;

// Passed with both signs, as a time that cannot be turned into a date.
constexpr double Inf = std::numeric_limits<double>::infinity();
// NaN compares false with every bound, so a check that looks only for values too small or too
// large would let it through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Starts with XII because the first label belongs to the top of the dial, at 0 degrees.
const std::vector<std::string> RomanNumerals{"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};

// One pixel is one unit of the shared drawing's view box; the dial centre is (200, 200).
class CircularClock : public ClockOnForm<TZVCircularClock> {
protected:
    // The test that samples pixels works out its coordinates straight from the drawing, so it
    // depends on this size.
    CircularClock() : ClockOnForm(400, 400) {}

    // Read from the matrix of the hand's element, so it reports what the drawing shows and not
    // what Time holds.
    double HandAngle(const std::string& Id) { return CircularHandAngle(E(Id).Matrix()); }

    // Collects the texts from the drawing, which can differ from the Labels property if a layout
    // was missed. Each label is an element whose first child carries the text; a child of another
    // type makes the reference cast throw std::bad_cast, which fails the test.
    std::vector<std::string> LabelTexts()
    {
        std::vector<std::string> Texts;
        for (Svg::TSVGElement* Text : E("MeasurementLabels").Items())
            Texts.push_back(dynamic_cast<Svg::TSVGCustomText&>(*Text->Items()[0]).Text());
        return Texts;
    }
};

// A new clock already has time 0, so setting 0 is no change: no notice, no repaint, and the hands
// keep the drawing's pose at 9 o'clock instead of turning to 12.
TEST_F(CircularClock, StartsAtTimeZeroWithTheHandsInTheDrawingsPose)
{
    EXPECT_EQ(Clock->Time(), 0);
    for (const char* Hand : {"BigHand", "LittleHand", "ThinHand"})
        EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Hand).Matrix())) << Hand << " still points to 9 o'clock";
    int Changes = 0;
    Clock->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    Settle();
    Clock->SetTime(0);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(NewRepaints(), 0);
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E("BigHand").Matrix()));
}

// A time and the angles expected of its hands, in degrees clockwise from the top.
struct TTimeCase {
    const char* Name;
    // Days, with the time of day as the fraction: 0.5 is noon, and a date alone is midnight.
    Rtl::TDateTime Time;
    // For 03:30:15 the little hand stands at 3.5 * 30 = 105, the seconds left out; the big hand at
    // 30 * 6 + 15 * 0.1 = 181.5; the thin one at 15 * 6 = 90.
    double Little, Big, Thin;
};

TEST_F(CircularClock, TimeTurnsEachHandToItsShareOfTheDial)
{
    // One clock takes the times in turn, so the midnight row has to bring hands back from 105,
    // 184.5 and 270 degrees to the top.
    for (const TTimeCase& C : {
             TTimeCase{"03:30:15", Rtl::EncodeTime(3, 30, 15, 0), 105, 181.5, 90},
             TTimeCase{"15:45:30", Rtl::EncodeTime(15, 45, 30, 0), 112.5, 273, 180},
             TTimeCase{"15:30:45.400, milliseconds ignored", Rtl::EncodeTime(15, 30, 45, 400), 105, 184.5, 270},
             TTimeCase{"00:00:00", Rtl::EncodeDate(2024, 3, 1), 0, 0, 0},
             TTimeCase{"noon of day 0", 0.5, 0, 0, 0},
         }) {
        SCOPED_TRACE(C.Name);
        Clock->SetTime(C.Time);
        // The tolerance is fine enough to catch a wrong share: 15 seconds would add 0.125 degrees
        // to the little hand, and 400 milliseconds would add 2.4 to the thin one.
        EXPECT_NEAR(HeadingError(HandAngle("LittleHand"), C.Little), 0, 1e-3);
        EXPECT_NEAR(HeadingError(HandAngle("BigHand"), C.Big), 0, 1e-3);
        EXPECT_NEAR(HeadingError(HandAngle("ThinHand"), C.Thin), 0, 1e-3);
    }
}

// The refusal has to come before anything is stored or turned, so that the exception leaves time,
// hands and listeners as they were.
TEST_F(CircularClock, ATimeThatNamesNoDateIsRefusedAndTheClockKeepsItsPose)
{
    const Rtl::TDateTime Set = Rtl::EncodeTime(10, 10, 30, 0);
    Clock->SetTime(Set);
    // A copy, not a reference, so that the comparison below is with the pose from before the
    // refused times.
    const Gfx::TMatrix Big = E("BigHand").Matrix();
    int Changes = 0;
    Clock->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // 1e300 is finite, so a test for infinity and NaN is not enough; it lies far beyond the days a
    // date can name.
    for (double Bad : {NaN, Inf, -Inf, 1e300, -1e300}) {
        SCOPED_TRACE(Bad);
        EXPECT_THROW(Clock->SetTime(Bad), Rtl::EConvertError);
        EXPECT_EQ(Clock->Time(), Set);
        EXPECT_EQ(E("BigHand").Matrix(), Big);
    }
    EXPECT_EQ(Changes, 0);
}

// Both the property and the drawn texts are checked, because a new format lays the labels out
// again and could put numbers in one of them.
TEST_F(CircularClock, ANumberFormatOnlyLaysTheRomanNumeralsOutAgain)
{
    EXPECT_EQ(LabelTexts(), RomanNumerals);
    Clock->SetFormatStr("0.00");
    EXPECT_EQ(Clock->Labels().ToVector(), RomanNumerals);
    EXPECT_EQ(LabelTexts(), RomanNumerals);
    Clock->BeginUpdate();
    Clock->EndUpdate();
    EXPECT_EQ(LabelTexts(), RomanNumerals) << "a full initialisation keeps them too";
}

// Each pass checks three things: the static layers stay valid, one repaint is asked for, and the
// picture shows the hand at its new place.
TEST_F(CircularClock, OnlyTheHandsAreRedrawnAndTheyPointWhereTheTimeSays)
{
    constexpr TZVGPColor White = 0xFFFFFFFF;
    // With the hour hand alone, a white pixel on the sampled circle cannot come from one of the
    // other hands.
    Clock->SetHands({TZVCustomCircularGauge::THand::ghLittle});
    Settle();
    // Taken after the hands were chosen and the clock has settled, so the comparison at the end
    // covers the two time changes and their paints.
    const int32_t Rebuilds = Clock->BufferRebuildCount();
    for (const auto& [Time, Towards, Away] : {std::tuple{3.0, 90.0, 270.0}, std::tuple{9.0, 270.0, 90.0}}) {
        SCOPED_TRACE(Time);
        // Adding 1 moves the time to the next day. The hands depend on the fraction alone, so they
        // still show the plain hour.
        Clock->SetTime(Rtl::EncodeTime(static_cast<uint16_t>(Time), 0, 0, 0) + 1);
        EXPECT_FALSE(Clock->NeedBuffers()) << "the hands are the moving element";
        EXPECT_EQ(NewRepaints(), 1);
        const auto Picture = Paint();
        // Takes a new baseline after painting, so that the next pass can expect exactly one
        // repaint again.
        Repaints = Clock->InvalidateCount();
        // A point 70 units from the centre. The sine goes to X and the cosine is subtracted from
        // Y, as angles run clockwise from the top and Y grows downwards: 90 degrees gives (270,
        // 200), and 270 gives (130, 200).
        auto At = [&](double Angle) {
            const double A = Angle * std::numbers::pi / 180;
            return Picture->Pixel(Rtl::RoundToInt32(200 + 70 * std::sin(A)), Rtl::RoundToInt32(200 - 70 * std::cos(A)));
        };
        EXPECT_TRUE(ColorNear(At(Towards), White, 40)) << "the hour hand";
        EXPECT_FALSE(ColorNear(At(Away), White, 80)) << "the dial opposite";
    }
    EXPECT_EQ(Clock->BufferRebuildCount(), Rebuilds);
}

TEST(CircularClockFormText, AClockWhoseTimeWasNeverSetStoresNoTimeAndASetTimeReadsBack)
{
    // Reading creates the object from the class name in the text, so the class has to be
    // registered first.
    Rtl::RegisterClass<TZVCircularClock>("TZVCircularClock");
    std::unique_ptr<TZVCircularClock> Written(Rtl::New<TZVCircularClock>(nullptr));
    EXPECT_EQ(StoredOwnNames(Rtl::WriteComponentText(*Written), *Written->PublishedProperties()),
              std::vector<std::string>{});

    const Rtl::TDateTime Time = Rtl::EncodeDateTime(2024, 2, 29, 10, 10, 30, 0);
    Written->SetTime(Time);
    // Leaves out the thin hand whose colour is set next, which shows that the colour is stored
    // even for a hand that is not shown.
    Written->SetHands({TZVCustomCircularGauge::THand::ghBig, TZVCustomCircularGauge::THand::ghLittle});
    Written->SetThinHandColor(0xFFC0392B);
    const std::string Text = Rtl::WriteComponentText(*Written);
    EXPECT_EQ(StoredOwnNames(Text, *Written->PublishedProperties()),
              (std::vector<std::string>{"Time", "Hands", "ThinHandColor"}));
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& Clock = dynamic_cast<TZVCircularClock&>(*Read);
    // An exact comparison: the text has to carry enough digits to give back the same double.
    EXPECT_EQ(Clock.Time(), Time);
    EXPECT_EQ(Clock.Hands(), Written->Hands());
    EXPECT_EQ(Clock.ThinHandColor(), 0xFFC0392Bu);
    EXPECT_EQ(Rtl::WriteComponentText(Clock), Text);
}

// Time stands where the other circular instruments publish Value. The marker counts are absent, so
// the twelve positions are not offered as a setting.
TEST(CircularClockProperties, ArePublishedInTheClassesDeclarationOrder)
{
    std::unique_ptr<TZVCircularClock> Clock(Rtl::New<TZVCircularClock>(nullptr));
    EXPECT_EQ(OwnPublishedNames(*Clock->PublishedProperties()),
              (std::vector<std::string>{
                  "Buffered", "Decoration", "DecorationPath", "Design", "DecorationFillColor", "DecorationStrokeColor",
                  "EnableGradients", "LightColor", "FormatStr", "Stretch", "Labels", "Caption", "CaptionFont",
                  "DetailText", "Time", "Quality", "Hands", "Parts", "Font", "BoltColor", "KnobColor", "FrameColor",
                  "BackfaceColor", "MajorMarkersColor", "MinorMarkersColor", "LabelsFillColor", "LabelsStrokeColor",
                  "BigHandColor", "LittleHandColor", "ThinHandColor", "MajorMarker", "MajorMarkerPath",
                  "MinorMarker", "MinorMarkerPath"}));
}

} // namespace
