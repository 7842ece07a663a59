// The calendar dial: one hand through the months, day ticks of the month of Time, DayOfYear, and
// what an unchanged calendar streams.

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
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TZVCustomCircularGauge::TPart;
using THand = TZVCustomCircularGauge::THand;
using THands = TZVCustomCircularGauge::THands;

// Puts the calendar on a 400 by 400 form, so the dial's centre is at pixel 200,200, which the
// painting test relies on.
class AnalogCalendar : public ClockOnForm<TZVAnalogCalendar> {
protected:
    AnalogCalendar() : ClockOnForm(400, 400) {}

    // The angles of the figures of the one generated path of a marker group, each measured at
    // the centre of its points from the marker box's centre.
    std::vector<double> MarkAngles(const std::string& Group)
    {
        std::vector<double> Angles;
        EXPECT_EQ(E(Group).Items().Count(), 1) << "one path holds every mark";
        const auto& Path = dynamic_cast<Svg::TSVGPath&>(*E(Group).Items()[0]);
        double X = 0, Y = 0;
        int N = 0;
        auto Flush = [&] {
            // Skips the flush at the first MoveTo, when no points have been gathered yet and the
            // mean would divide by zero.
            if (N > 0)
                Angles.push_back(Heading({50, 50}, {static_cast<float>(X / N), static_cast<float>(Y / N)}));
            X = Y = N = 0;
        };
        for (const Gfx::TPathPoint& P : Path.Data().Points()) {
            if (P.Kind == Gfx::TPathPointKind::MoveTo)
                Flush();
            // A close repeats the figure's start point. Counting it would weigh that corner twice
            // and pull the mean, and so the angle, off the centre of the mark.
            if (P.Kind != Gfx::TPathPointKind::Close) {
                X += P.Point.X;
                Y += P.Point.Y;
                ++N;
            }
        }
        // The last figure has no MoveTo after it to flush it.
        Flush();
        return Angles;
    }

    // Markers are built at initialisation: a closing update bracket rebuilds them.
    void Reinitialise()
    {
        Clock->BeginUpdate();
        Clock->EndUpdate();
    }
};

TEST_F(AnalogCalendar, AfterConstructionOnlyTheBigHandIsLeftOverTheMonthLabels)
{
    EXPECT_TRUE(Has("BigHand"));
    EXPECT_FALSE(Has("LittleHand"));
    EXPECT_FALSE(Has("ThinHand"));
    EXPECT_EQ(Clock->Hands(), THands{THand::ghBig});
    EXPECT_EQ(Clock->DefaultHands(), THands{THand::ghBig});
    // Compared as a raw number, so renumbering the parts fails here as well as changing the
    // default set.
    EXPECT_EQ(Clock->Parts().Mask(), 8159u);
    EXPECT_FALSE(E("SmallMarkers").Visible()) << "no day ticks by default";
    EXPECT_EQ(Clock->Labels().ToVector(), (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                                                     "Aug", "Sep", "Oct", "Nov", "Dec"}));
    EXPECT_NO_THROW(Reinitialise());
    // Asking for all hands must cope with hands whose elements no longer exist: the missing ones
    // stay missing and the big one stays visible.
    Clock->SetHands(THands::All());
    EXPECT_FALSE(Has("LittleHand")) << "the spare hands are gone for good";
    EXPECT_TRUE(E("BigHand").Visible());
    // Times count in days, so 1.0 / 24 allows one hour between construction and this check.
    EXPECT_LT(std::abs(Clock->Time() - Rtl::Now()), 1.0 / 24) << "the current date at construction";
}

// Angle is in degrees clockwise from twelve o'clock.
struct TDateCase {
    const char* Name;
    uint16_t Year, Month, Day;
    double Angle;
};

// The angle is (month - 1 + day / days in month) / 12 * 360. For 15 June that is (5 + 15/30) * 30
// = 165. The current day counts as gone by, so 1 January stands at about 0.97 degrees and 31
// December reaches the full 360. The last day of February gives 60 in both kinds of year, because
// the divisor is 28 or 29.
TEST_F(AnalogCalendar, TheHandStandsAtItsMonthAndThePartOfItGoneBy)
{
    for (const TDateCase& C : {
             TDateCase{"1 January", 2023, 1, 1, (0 + 1.0 / 31) / 12 * 360},
             TDateCase{"15 June", 2023, 6, 15, 165},
             TDateCase{"31 December", 2023, 12, 31, 360},
             TDateCase{"28 February of a common year", 2023, 2, 28, 60},
             TDateCase{"29 February of a leap year", 2024, 2, 29, 60},
             TDateCase{"1 March", 2023, 3, 1, (2 + 1.0 / 31) / 12 * 360},
         }) {
        SCOPED_TRACE(C.Name);
        // Late in the day: the time of day plays no part.
        Clock->SetTime(Rtl::EncodeDateTime(C.Year, C.Month, C.Day, 23, 59, 0, 0));
        // Compared as headings, since 360 and 0 are the same direction.
        EXPECT_NEAR(HeadingError(CircularHandAngle(E("BigHand").Matrix()), C.Angle), 0, 1e-3);
    }
}

// Value is the day number to set; Month and Day are the date it should give.
struct TDayCase {
    uint16_t Year, Value;
    uint16_t Month, Day;
};

TEST_F(AnalogCalendar, DayOfYearClampsIntoTheYearAndGivesItsMidnight)
{
    // Day 60 tells the years apart: January and February have 59 days in 2023, so it is 1 March,
    // but 60 in 2024, so it is 29 February. Zero goes up to the first day and 400 down to the
    // last.
    for (const TDayCase& C : {TDayCase{2023, 0, 1, 1}, TDayCase{2024, 0, 1, 1}, TDayCase{2023, 400, 12, 31},
                              TDayCase{2024, 400, 12, 31}, TDayCase{2023, 60, 3, 1}, TDayCase{2024, 60, 2, 29},
                              TDayCase{2024, 366, 12, 31}, TDayCase{2023, 365, 12, 31}}) {
        SCOPED_TRACE(std::to_string(C.Year) + " day " + std::to_string(C.Value));
        // The year must come from the time already set, and the 9:15 must be gone afterwards.
        Clock->SetTime(Rtl::EncodeDateTime(C.Year, 7, 4, 9, 15, 0, 0));
        Clock->SetDayOfYear(C.Value);
        EXPECT_EQ(Clock->Time(), Rtl::EncodeDate(C.Year, C.Month, C.Day));
    }
    Clock->SetTime(Rtl::EncodeDate(2024, 12, 31));
    EXPECT_EQ(Clock->GetDayOfYear(), 366);
}

TEST_F(AnalogCalendar, TheSameDayOfYearDropsTheTimeOfDayOnceAndThenChangesNothing)
{
    Clock->SetTime(Rtl::EncodeDateTime(2024, 6, 15, 14, 30, 0, 0));
    int Changes = 0;
    Clock->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // Writing the same day number back still moves 14:30 to midnight, which counts as one change.
    // The second time the value is already midnight and no notice follows.
    Clock->SetDayOfYear(Clock->GetDayOfYear());
    EXPECT_EQ(Clock->Time(), Rtl::EncodeDate(2024, 6, 15));
    EXPECT_EQ(Changes, 1);
    Clock->SetDayOfYear(Clock->GetDayOfYear());
    EXPECT_EQ(Changes, 1);
}

TEST_F(AnalogCalendar, DayTicksAreTheDaysOfTheMonthOfTimeFromTwelveOClock)
{
    // Day ticks are hidden by default, so the parts have to be switched on first.
    Clock->SetParts(TZVCustomCircularGauge::TParts::All());
    struct TCase {
        uint16_t Year, Month, Days;
    };
    for (const TCase& C : {TCase{2023, 6, 30}, TCase{2023, 1, 31}, TCase{2023, 2, 28}, TCase{2024, 2, 29}}) {
        SCOPED_TRACE(std::to_string(C.Year) + "-" + std::to_string(C.Month));
        Clock->SetTime(Rtl::EncodeDate(C.Year, C.Month, 10));
        // Setting the time does not rebuild the marks; without this the ticks would still be those
        // of the previous case.
        Reinitialise();
        EXPECT_TRUE(E("SmallMarkers").Visible());
        const std::vector<double> Ticks = MarkAngles("SmallMarkers");
        // Stops here on a wrong count, as the angles below would then be measured against the
        // wrong spacing.
        ASSERT_EQ(Ticks.size(), C.Days);
        // Tick K stands at K * 360 / days, starting at twelve o'clock: 12 degrees apart for 30
        // days, about 12.86 for 28.
        for (size_t K = 0; K < Ticks.size(); ++K)
            EXPECT_NEAR(HeadingError(Ticks[K], K * 360.0 / C.Days), 0, 1e-2) << "tick " << K;
    }
    const std::vector<double> Months = MarkAngles("BigMarkers");
    ASSERT_EQ(Months.size(), 12u);
    // Twelve months are 30 degrees apart, so index 3 lies at three o'clock.
    EXPECT_NEAR(HeadingError(Months[3], 90), 0, 1e-2);
}

TEST_F(AnalogCalendar, ChangingTheTimeAloneKeepsTheTicksOfTheMonthTheyWereBuiltFor)
{
    Clock->SetParts(TZVCustomCircularGauge::TParts::All());
    Clock->SetTime(Rtl::EncodeDate(2023, 6, 10));
    Reinitialise();
    Clock->SetTime(Rtl::EncodeDate(2023, 7, 10));
    // July has 31 days, but the 30 ticks built for June stay until the next rebuild.
    EXPECT_EQ(MarkAngles("SmallMarkers").size(), 30u);
}

TEST_F(AnalogCalendar, ATimeThatNamesNoDateIsRefusedAndTheHandStays)
{
    Clock->SetTime(Rtl::EncodeDate(2023, 6, 15));
    // A copy taken before the bad values, to show afterwards that the hand did not move.
    const Gfx::TMatrix Hand = E("BigHand").Matrix();
    // Not a number, infinity and a finite value far outside the calendar are each refused by
    // exception, with time and hand left as they were.
    for (double Bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300}) {
        EXPECT_THROW(Clock->SetTime(Bad), Rtl::EConvertError) << Bad;
        EXPECT_EQ(Clock->Time(), Rtl::EncodeDate(2023, 6, 15));
        EXPECT_EQ(E("BigHand").Matrix(), Hand);
    }
}

TEST_F(AnalogCalendar, ThePaintedHandPointsAtTheMonth)
{
    Clock->SetTime(Rtl::EncodeDate(2023, 6, 15));
    const auto Picture = Paint();
    auto At = [&](double Angle) {
        const double A = Angle * std::numbers::pi / 180;
        // Samples 90 pixels from the centre. The cosine is subtracted because Y grows downwards:
        // at 165 degrees this is pixel 223,287.
        return Picture->Pixel(Rtl::RoundToInt32(200 + 90 * std::sin(A)), Rtl::RoundToInt32(200 - 90 * std::cos(A)));
    };
    EXPECT_TRUE(ColorNear(At(165), 0xFFFFFFFF, 40)) << "mid June, between Jun and Jul";
    // 345 degrees is straight across from 165, so a hand drawn the wrong way round would be caught
    // here.
    EXPECT_FALSE(ColorNear(At(345), 0xFFFFFFFF, 80));
}

TEST(AnalogCalendarFormText, AnUnchangedCalendarStoresItsDayItsTimeAndItsLabels)
{
    // The reader creates the object from the class name in the text, so the class must be
    // registered before reading.
    Rtl::RegisterClass<TZVAnalogCalendar>("TZVAnalogCalendar");
    std::unique_ptr<TZVAnalogCalendar> Written(Rtl::New<TZVAnalogCalendar>(nullptr));
    Written->SetTime(Rtl::EncodeDateTime(2024, 3, 1, 8, 0, 0, 0));
    const std::string Text = Rtl::WriteComponentText(*Written);
    // DayOfYear is published before Time. Read in that order, Time has the last word and restores
    // 8:00; the other way round, setting the day would cut it to midnight.
    EXPECT_EQ(StoredOwnNames(Text, *Written->PublishedProperties()),
              (std::vector<std::string>{"DayOfYear", "Labels", "Time"}))
        << Text;

    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& Calendar = dynamic_cast<TZVAnalogCalendar&>(*Read);
    EXPECT_EQ(Calendar.Time(), Written->Time());
    // 31 + 29 + 1 = 61, as 2024 is a leap year.
    EXPECT_EQ(Calendar.GetDayOfYear(), 61);
    // Writing what was read gives the same text again, so saving a form repeatedly does not alter
    // it.
    EXPECT_EQ(Rtl::WriteComponentText(Calendar), Text);
}

TEST(AnalogCalendarFormText, AStoredDayWithoutTimeLandsInTheYearTheCalendarWasMadeIn)
{
    Rtl::RegisterClass<TZVAnalogCalendar>("TZVAnalogCalendar");
    // With no Time in the text, the day applies to the current date the calendar got at
    // construction, so the year is this year's.
    std::unique_ptr<Rtl::TComponent> Read(
        Rtl::ReadComponentText("object TZVAnalogCalendar\n  DayOfYear = 70000\nend\n", nullptr));
    auto& Calendar = dynamic_cast<TZVAnalogCalendar&>(*Read);
    uint16_t Year = 0, Month = 0, Day = 0;
    Rtl::DecodeDate(Rtl::Now(), Year, Month, Day);
    EXPECT_EQ(Calendar.Time(), Rtl::EncodeDate(Year, 12, 31)) << "beyond the 16 bits, still the last day";
}

// The order decides how properties are streamed, and DayOfYear must stay ahead of Time, because
// setting the day drops the time of day.
TEST(AnalogCalendarProperties, ArePublishedInTheClassesDeclarationOrder)
{
    std::unique_ptr<TZVAnalogCalendar> Calendar(Rtl::New<TZVAnalogCalendar>(nullptr));
    EXPECT_EQ(OwnPublishedNames(*Calendar->PublishedProperties()),
              (std::vector<std::string>{
                  "Buffered", "DayOfYear", "Decoration", "DecorationPath", "Design", "DecorationFillColor",
                  "DecorationStrokeColor", "EnableGradients", "LightColor", "FormatStr", "Stretch", "Labels",
                  "Caption", "CaptionFont", "DetailText", "Time", "Quality", "Parts", "Font", "BoltColor",
                  "KnobColor", "FrameColor", "BackfaceColor", "MajorMarkersColor", "MinorMarkersColor",
                  "LabelsFillColor", "LabelsStrokeColor", "BigHandColor", "MajorMarker", "MajorMarkerPath",
                  "MinorMarker", "MinorMarkerPath"}));
}

} // namespace
