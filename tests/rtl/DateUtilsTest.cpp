/*
 * Checks the conversions between calendar parts and a TDateTime, a double whose whole part numbers
 * the day and whose fraction is the time of day. Encoders turn parts into a number, decoders turn
 * it back, and the tests compare both ways against known values and over long ranges. The hard
 * spots are numbers below zero, where the fraction is subtracted from the day, times that round up
 * to the next midnight, and the ends of the calendar, year 1 and year 9999. ExpectDate and
 * ExpectTime do the decoding for most single values; the tests share no state.
 */
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

struct TDate {
    uint16_t Year, Month, Day;
};

struct TTime {
    uint16_t Hour, Min, Sec, MSec;
};

// Decodes Value and compares part by part, so a failure names the wrong part and prints the number
// it came from. EXPECT rather than ASSERT lets the remaining parts be reported too.
void ExpectDate(Rtl::TDateTime Value, TDate Expected)
{
    // Zero is no valid year, month or day, so a decode that left a part unwritten would show as a
    // mismatch.
    uint16_t Year = 0, Month = 0, Day = 0;
    Rtl::DecodeDate(Value, Year, Month, Day);
    EXPECT_EQ(Year, Expected.Year) << Value;
    EXPECT_EQ(Month, Expected.Month) << Value;
    EXPECT_EQ(Day, Expected.Day) << Value;
}

void ExpectTime(Rtl::TDateTime Value, TTime Expected)
{
    // These start beyond the range of a time, because zero is a real result here: with zeros, a
    // decode that wrote nothing would pass for midnight.
    uint16_t Hour = 99, Min = 99, Sec = 99, MSec = 9999;
    Rtl::DecodeTime(Value, Hour, Min, Sec, MSec);
    EXPECT_EQ(Hour, Expected.Hour) << Value;
    EXPECT_EQ(Min, Expected.Min) << Value;
    EXPECT_EQ(Sec, Expected.Sec) << Value;
    EXPECT_EQ(MSec, Expected.MSec) << Value;
}

TEST(DateUtils, DayNumbersCountFromTheThirtiethOfDecember1899)
{
    struct TCase {
        TDate Date;
        double Days;
    };
    // 1900 was no leap year, so 1 March 1900 is 2 + 31 + 28 = 61. The negative rows cover dates
    // before day 0, and the last two are the first and last day the calendar accepts.
    const std::vector<TCase> Cases = {
        {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},      {{1900, 1, 1}, 2},
        {{1900, 3, 1}, 61},      {{2000, 1, 1}, 36526},    {{2023, 6, 15}, 45092},
        {{2024, 2, 29}, 45351},  {{1899, 12, 29}, -1},     {{1850, 7, 14}, -18066},
        {{1800, 1, 1}, -36522},  {{1, 1, 1}, -693593},     {{9999, 12, 31}, 2958465},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Rtl::EncodeDate(Case.Date.Year, Case.Date.Month, Case.Date.Day), Case.Days)
            << Case.Date.Year << "-" << Case.Date.Month << "-" << Case.Date.Day;
        ExpectDate(Case.Days, Case.Date);
    }
}

// Every day of four centuries, across common, leap and century years: successive days get
// successive numbers and decode to themselves.
TEST(DateUtils, EveryDayRoundTrips)
{
    // Only the starting number comes from the encoder. From here on Expected is counted by hand,
    // so a skipped or repeated number at the end of a month or year is caught at once.
    double Expected = Rtl::EncodeDate(1600, 1, 1);
    for (uint16_t Year = 1600; Year <= 2400; ++Year)
        for (uint16_t Month = 1; Month <= 12; ++Month)
            for (uint16_t Day = 1; Day <= Rtl::DaysInAMonth(Year, Month); ++Day) {
                const double Days = Rtl::EncodeDate(Year, Month, Day);
                // An assertion that stops the test, since one slip in the count would make the
                // days after it fail as well.
                ASSERT_EQ(Days, Expected) << Year << "-" << Month << "-" << Day;
                uint16_t Y = 0, M = 0, D = 0;
                // 18:00 of the day: before day 0 the time of day is subtracted.
                Rtl::DecodeDate(Days >= 0 ? Days + 0.75 : Days - 0.75, Y, M, D);
                ASSERT_TRUE(Y == Year && M == Month && D == Day)
                    << Year << "-" << Month << "-" << Day << " decoded as " << Y << "-" << M
                    << "-" << D;
                Expected += 1;
            }
}

TEST(DateUtils, LeapYearsAndMonthLengths)
{
    struct TCase {
        uint16_t Year;
        bool Leap;
    };
    // 1900 and 2100 divide by 100 but not by 400, so they are common years; 1600 and 2000 divide
    // by 400 and are leap years. Years 1 and 4 try the rule at the low end of the range.
    for (const TCase& Case : std::vector<TCase>{{1900, false}, {2000, true}, {2023, false},
                                                {2024, true}, {2100, false}, {1600, true},
                                                {4, true}, {1, false}}) {
        EXPECT_EQ(Rtl::IsLeapYear(Case.Year), Case.Leap) << Case.Year;
        EXPECT_EQ(Rtl::DaysInAYear(Case.Year), Case.Leap ? 366 : 365) << Case.Year;
        EXPECT_EQ(Rtl::DaysInAMonth(Case.Year, 2), Case.Leap ? 29 : 28) << Case.Year;
    }
    EXPECT_EQ(Rtl::DaysInAMonth(2023, 1), 31);
    EXPECT_EQ(Rtl::DaysInAMonth(2023, 4), 30);
    EXPECT_EQ(Rtl::DaysInAMonth(2023, 12), 31);
    // A month outside 1 to 12 raises EArgumentOutOfRange here, whereas the encoders report a bad
    // month as EConvertError. Callers that catch one do not thereby catch the other.
    EXPECT_THROW(Rtl::DaysInAMonth(2023, 0), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Rtl::DaysInAMonth(2023, 13), Rtl::EArgumentOutOfRange);
}

TEST(DateUtils, DayOfTheYear)
{
    struct TCase {
        TDate Date;
        uint16_t Day;
    };
    // The dates sit on both sides of the end of February, where a leap year shifts the count: 1
    // March is 31 + 28 + 1 = 60 in 2023 and 61 in 2024. The 1800 and 1896 rows do the same with
    // negative day numbers.
    for (const TCase& Case : std::vector<TCase>{{{2023, 1, 1}, 1},
                                                {{2023, 2, 28}, 59},
                                                {{2023, 3, 1}, 60},
                                                {{2023, 12, 31}, 365},
                                                {{2024, 2, 28}, 59},
                                                {{2024, 2, 29}, 60},
                                                {{2024, 3, 1}, 61},
                                                {{2024, 12, 31}, 366},
                                                {{1800, 12, 31}, 365},
                                                {{1896, 3, 1}, 61}}) {
        const TDate& D = Case.Date;
        EXPECT_EQ(Rtl::DayOfTheYear(Rtl::EncodeDate(D.Year, D.Month, D.Day)), Case.Day)
            << D.Year << "-" << D.Month << "-" << D.Day;
        // The time must not move the day. 31 December 1800 is day -36158, and 14:30 makes it about
        // -36158.604; rounding down would give -36159, the day before, so the whole part has to be
        // cut toward zero.
        EXPECT_EQ(Rtl::DayOfTheYear(Rtl::EncodeDateTime(D.Year, D.Month, D.Day, 14, 30, 0, 0)),
                  Case.Day)
            << D.Year << "-" << D.Month << "-" << D.Day << " 14:30";
    }
}

TEST(DateUtils, StartOfTheYearIsMidnightOfTheFirstOfJanuary)
{
    EXPECT_EQ(Rtl::StartOfTheYear(Rtl::EncodeDateTime(2024, 7, 4, 12, 0, 0, 0)),
              Rtl::EncodeDate(2024, 1, 1));
    // This value is -18066.75, and 14 July is day 195 of 1850, so the result has to be -18066 -
    // 194 = -18260 with the fraction dropped.
    EXPECT_EQ(Rtl::StartOfTheYear(Rtl::EncodeDateTime(1850, 7, 14, 18, 0, 0, 0)),
              Rtl::EncodeDate(1850, 1, 1));
    EXPECT_EQ(Rtl::StartOfTheYear(Rtl::EncodeDate(2023, 1, 1)), Rtl::EncodeDate(2023, 1, 1));
}

TEST(DateUtils, TimeDecodesToThePartsItWasBuiltFrom)
{
    ExpectTime(Rtl::EncodeTime(15, 30, 45, 0), {15, 30, 45, 0});
    // Most milliseconds have no exact binary fraction, so the decoder has to round to the nearest
    // one; cutting off could turn 999 into 998.
    ExpectTime(Rtl::EncodeTime(15, 30, 45, 999), {15, 30, 45, 999});
    ExpectTime(Rtl::EncodeDateTime(2023, 6, 15, 15, 30, 45, 0), {15, 30, 45, 0});
    ExpectTime(Rtl::EncodeDateTime(2023, 6, 15, 15, 30, 45, 999), {15, 30, 45, 999});
    ExpectTime(0.5, {12, 0, 0, 0});
    ExpectTime(0.25, {6, 0, 0, 0});
}

// Each second of a day, and each millisecond of its last second, on a recent date, a date
// far out and a date before 1899.
TEST(DateUtils, EveryTimeOfDayRoundTrips)
{
    // Year 9999 has the largest day numbers and so the fewest bits left for the time: near 2958465
    // neighbouring doubles lie about 40 microseconds apart, still fine enough to tell milliseconds
    // apart.
    for (const TDate& D : {TDate{2023, 6, 15}, TDate{9999, 12, 31}, TDate{1850, 7, 14}}) {
        for (uint16_t Hour = 0; Hour < 24; ++Hour)
            for (uint16_t Min = 0; Min < 60; ++Min)
                for (uint16_t Sec = 0; Sec < 60; ++Sec) {
                    uint16_t Y, Mo, Dd, H, M, S, Ms;
                    const double Value =
                        Rtl::EncodeDateTime(D.Year, D.Month, D.Day, Hour, Min, Sec, 500);
                    Rtl::DecodeDateTime(Value, Y, Mo, Dd, H, M, S, Ms);
                    ASSERT_TRUE(Y == D.Year && Mo == D.Month && Dd == D.Day && H == Hour
                                && M == Min && S == Sec && Ms == 500)
                        << D.Year << "-" << D.Month << "-" << D.Day << " " << Hour << ":" << Min
                        << ":" << Sec;
                }
        // The last second of the day is where a rounding error would do most harm, as it would
        // carry 23:59:59.999 into the next date. Hence the day is checked along with the time.
        for (uint16_t MSec = 0; MSec < 1000; ++MSec) {
            uint16_t Y, Mo, Dd, H, M, S, Ms;
            Rtl::DecodeDateTime(Rtl::EncodeDateTime(D.Year, D.Month, D.Day, 23, 59, 59, MSec), Y,
                                Mo, Dd, H, M, S, Ms);
            ASSERT_TRUE(Dd == D.Day && H == 23 && M == 59 && S == 59 && Ms == MSec)
                << D.Year << "-" << D.Month << "-" << D.Day << " 23:59:59." << MSec;
        }
    }
}

TEST(DateUtils, AHairBelowMidnightIsMidnightOfTheNextDay)
{
    // The day before is 29 February, so rounding up has to cross the end of a leap month. 1e-10 of
    // a day is 8.64 microseconds and 1e-9 is 86.4, both far below half a millisecond.
    const double March1 = Rtl::EncodeDate(2024, 3, 1);
    // Date and time must round together. If only the time did, the result would be midnight of 29
    // February, almost a whole day too early.
    for (const double Value : {March1 - 1e-10, March1 - 1e-9}) {
        ExpectDate(Value, {2024, 3, 1});
        ExpectTime(Value, {0, 0, 0, 0});
    }
    ExpectDate(0.99999999999, {1899, 12, 31});
    ExpectTime(0.99999999999, {0, 0, 0, 0});
    ExpectTime(0.4999999999, {12, 0, 0, 0});
    // Half a millisecond below midnight already counts as midnight.
    ExpectTime(1.0 - 0.4e-3 / 86400, {0, 0, 0, 0});
    // 0.6 ms before midnight is 23:59:59.9994, which is nearer to .999 than to the next day.
    ExpectTime(1.0 - 0.6e-3 / 86400, {23, 59, 59, 999});
}

TEST(DateUtils, BeforeDayZeroTheFractionStillReadsForward)
{
    // The whole part -1 is 29 December and the fraction 0.25, read without its sign, is 06:00.
    // Read as a plain sum, -1.25 would wrongly be 18:00 on the 28th.
    ExpectDate(-1.25, {1899, 12, 29});
    ExpectTime(-1.25, {6, 0, 0, 0});
    EXPECT_EQ(Rtl::EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    // The whole part is 0, so -0.5 names the same moment as 0.5: noon of day 0.
    ExpectDate(-0.5, {1899, 12, 30});
    ExpectTime(-0.5, {12, 0, 0, 0});
    const double Value = Rtl::EncodeDateTime(1850, 7, 14, 18, 45, 30, 250);
    // Within a day before day 0, a later time gives a smaller number, here about -18066.78 against
    // -18066. Comparing or subtracting such values directly does not follow the order of time.
    EXPECT_LT(Value, Rtl::EncodeDate(1850, 7, 14));
    ExpectDate(Value, {1850, 7, 14});
    ExpectTime(Value, {18, 45, 30, 250});
    // A hair below midnight of 29 December is midnight of the 30th, day 0.
    ExpectDate(-1.9999999999, {1899, 12, 30});
    ExpectTime(-1.9999999999, {0, 0, 0, 0});
}

TEST(DateUtils, EncodeRejectsWhatTheCalendarLacks)
{
    struct TBadDate {
        TDate Date;
        const char* Text;
    };
    // Text is the date as the message must show it, with the year padded to four digits and month
    // and day to two. A year of 10000 simply takes five.
    for (const TBadDate& Bad : std::vector<TBadDate>{{{2023, 2, 30}, "2023-02-30"},
                                                     {{2023, 2, 29}, "2023-02-29"},
                                                     {{2024, 2, 30}, "2024-02-30"},
                                                     {{2023, 4, 31}, "2023-04-31"},
                                                     {{2023, 0, 1}, "2023-00-01"},
                                                     {{2023, 13, 1}, "2023-13-01"},
                                                     {{2023, 1, 0}, "2023-01-00"},
                                                     {{0, 1, 1}, "0000-01-01"},
                                                     {{10000, 1, 1}, "10000-01-01"}}) {
        try {
            Rtl::EncodeDate(Bad.Date.Year, Bad.Date.Month, Bad.Date.Day);
            ADD_FAILURE() << "accepted " << Bad.Text;
        } catch (const Rtl::EConvertError& Error) {
            EXPECT_EQ(std::string(Error.what()),
                      std::string("Invalid argument to date encode: ") + Bad.Text);
        }
        // The time given is a valid midnight, so only the date can be the cause of the error.
        EXPECT_THROW(Rtl::EncodeDateTime(Bad.Date.Year, Bad.Date.Month, Bad.Date.Day, 0, 0, 0, 0),
                     Rtl::EConvertError);
    }
    // Each row has one part just past its maximum and the others at zero, so each of the four
    // limits is tested alone.
    for (const TTime& Bad : {TTime{24, 0, 0, 0}, TTime{0, 60, 0, 0}, TTime{0, 0, 60, 0},
                             TTime{0, 0, 0, 1000}}) {
        EXPECT_THROW(Rtl::EncodeTime(Bad.Hour, Bad.Min, Bad.Sec, Bad.MSec), Rtl::EConvertError);
        EXPECT_THROW(Rtl::EncodeDateTime(2023, 1, 1, Bad.Hour, Bad.Min, Bad.Sec, Bad.MSec),
                     Rtl::EConvertError);
    }
    try {
        Rtl::EncodeTime(24, 0, 0, 0);
        ADD_FAILURE() << "accepted 24:00";
    } catch (const Rtl::EConvertError& Error) {
        EXPECT_EQ(std::string(Error.what()), "Invalid argument to time encode: 24:00:00.000");
    }
}

TEST(DateUtils, DecodeRejectsValuesOutsideTheCalendar)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double LastMoment = Rtl::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    // 3e6 lies above the last day, 2958465, and -7e5 below the first, -693593. In the last value
    // the sum itself rounds to 2958466, because a step of 1e-11 is too small for a double of that
    // size, and that would be 1 January 10000.
    for (const double Value : {std::nan(""), Inf, -Inf, 3e6, -7e5, 1e300,
                               Rtl::EncodeDate(9999, 12, 31) + 0.99999999999}) {
        uint16_t Y, M, D, H, N, S, Ms;
        EXPECT_THROW(Rtl::DecodeDate(Value, Y, M, D), Rtl::EConvertError) << Value;
        // The time is refused as well, even where a fraction could still be read, so both decoders
        // accept the same range of values.
        EXPECT_THROW(Rtl::DecodeTime(Value, H, N, S, Ms), Rtl::EConvertError) << Value;
        EXPECT_THROW(Rtl::DayOfTheYear(Value), Rtl::EConvertError) << Value;
    }
    // The last millisecond of 9999 must still decode; the upper limit may not cut off the final
    // day.
    ExpectDate(LastMoment, {9999, 12, 31});
    ExpectTime(LastMoment, {23, 59, 59, 999});
    ExpectDate(Rtl::EncodeDate(1, 1, 1), {1, 1, 1});
}

TEST(DateUtils, NowIsTheLocalClock)
{
    // Read before Now() is called, so Now() can be slightly ahead of it, and the whole seconds
    // here drop up to one more second.
    const std::time_t Seconds = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    // tm_year counts from 1900 and tm_mon from 0. A leap second gives tm_sec 60, which the encoder
    // refuses, so it is capped at 59.
    const double Expected = Rtl::EncodeDateTime(
        static_cast<uint16_t>(Local.tm_year + 1900), static_cast<uint16_t>(Local.tm_mon + 1),
        static_cast<uint16_t>(Local.tm_mday), static_cast<uint16_t>(Local.tm_hour),
        static_cast<uint16_t>(Local.tm_min), static_cast<uint16_t>(std::min(Local.tm_sec, 59)), 0);
    // The tolerance is two seconds expressed in days, which covers the dropped fraction and the
    // time between the two clock readings.
    EXPECT_NEAR(Rtl::Now(), Expected, 2.0 / 86400);
}

} // namespace
