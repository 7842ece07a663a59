/*
 * Converts between calendar fields and a double that counts days, doing the arithmetic in whole
 * days and whole milliseconds. Encoding checks the fields, counts the days before the year and the
 * month, and turns the time into a fraction of a day. Decoding goes through SplitDateTime, which
 * rejects values off the calendar and settles the rounding, and DecodeDay, which turns the day
 * number into a date. The functions share constants but no changing state.
 */
#include "platform/rtl/DateUtils.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace Rtl {

namespace {

constexpr int64_t MSecsPerDay = 86400000;
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;
constexpr int64_t DaysPerYear = 365;

// Day 0 of a TDateTime counted from 1 January 0001 as day 1.
constexpr int64_t DateDelta = 693594;
constexpr int64_t FirstDay = 1 - DateDelta;      // 1 January 0001
constexpr int64_t LastDay = 3652059 - DateDelta; // 31 December 9999

constexpr std::array<uint16_t, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days from 1 January 0001 to 1 January of Year, with a leap day for each finished year that has
// one. For 1900: 1899 * 365 + 474 - 18 + 4 = 693595.
int64_t DaysBeforeYear(int64_t Year)
{
    const int64_t Y = Year - 1;
    return Y * DaysPerYear + Y / 4 - Y / 100 + Y / 400;
}

int64_t DaysBeforeMonth(uint16_t Year, uint16_t Month)
{
    int64_t Days = 0;
    for (uint16_t M = 1; M < Month; ++M)
        Days += DaysInAMonth(Year, M);
    return Days;
}

struct TDayAndTime {
    int64_t Day;  // whole days since 30 December 1899
    int64_t MSec; // milliseconds since midnight, 0 .. MSecsPerDay - 1
};

[[noreturn]] void RaiseInvalidDateTime(TDateTime DateTime)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.17g", DateTime);
    throw EConvertError(std::string("Invalid date-time value: ") + Text);
}

// Values down to FirstDay - 1 must pass the first test because the fraction of a negative day
// points away from zero: -693593.25 is 06:00 on the first day. By the same rule -1.25 gives day -1
// and 0.25 * 86400000 = 21600000 ms.
TDayAndTime SplitDateTime(TDateTime DateTime)
{
    // The outer test keeps the truncation below in range; the exact one follows the rounding.
    if (!std::isfinite(DateTime) || DateTime < static_cast<double>(FirstDay - 1)
        || DateTime > static_cast<double>(LastDay + 1)) {
        RaiseInvalidDateTime(DateTime);
    }
    const double WholeDays = std::trunc(DateTime);
    TDayAndTime Parts{Trunc(WholeDays), Round(std::fabs(DateTime - WholeDays) * MSecsPerDay)};
    if (Parts.MSec >= MSecsPerDay) {
        // Rounded up to midnight: that is the start of the next calendar day, for negative
        // day numbers too, whose time of day also reads forward.
        Parts.MSec -= MSecsPerDay;
        ++Parts.Day;
    }
    // The carry can push the last day past the end of the calendar, and FirstDay - 1 itself gets
    // through the first test, so the final day is checked again.
    if (Parts.Day < FirstDay || Parts.Day > LastDay) {
        RaiseInvalidDateTime(DateTime);
    }
    return Parts;
}

// Expects a day already checked by SplitDateTime. Day 2 gives Rest = 693595: four 400-year cycles,
// two centuries, 24 four-year groups and 3 years make 1 + 1600 + 200 + 96 + 3 = 1900, and the Rest
// of 0 is 1 January.
void DecodeDay(int64_t Day, uint16_t& Year, uint16_t& Month, uint16_t& DayOfMonth)
{
    int64_t Rest = Day + DateDelta - 1; // days since 1 January 0001
    int64_t Y = 1 + 400 * (Rest / DaysPer400Years);
    Rest %= DaysPer400Years;
    // The last day of a 400-year cycle and of a 4-year cycle belongs to the leap year
    // that ends it, not to a fifth century or year.
    const int64_t Centuries = std::min<int64_t>(Rest / DaysPer100Years, 3);
    Rest -= Centuries * DaysPer100Years;
    const int64_t Quads = Rest / DaysPer4Years;
    Rest -= Quads * DaysPer4Years;
    // On 31 December 2000 Rest is 1460 here and the quotient 4; capped to 3 it leaves Rest 365,
    // the 366th day of the leap year.
    const int64_t Years = std::min<int64_t>(Rest / DaysPerYear, 3);
    Rest -= Years * DaysPerYear;
    Y += 100 * Centuries + 4 * Quads + Years;

    Year = static_cast<uint16_t>(Y);
    Month = 1;
    // Stops by December, since Rest is below the number of days in Year.
    while (Rest >= DaysInAMonth(Year, Month)) {
        Rest -= DaysInAMonth(Year, Month);
        ++Month;
    }
    DayOfMonth = static_cast<uint16_t>(Rest + 1);
}

} // namespace

bool IsLeapYear(uint16_t Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

uint16_t DaysInAMonth(uint16_t Year, uint16_t Month)
{
    if (Month < 1 || Month > 12)
        throw EArgumentOutOfRange("Month " + std::to_string(Month) + " is not in 1..12");
    return Month == 2 && IsLeapYear(Year) ? 29 : MonthLengths[Month - 1U];
}

uint16_t DaysInAYear(uint16_t Year) { return IsLeapYear(Year) ? 366 : 365; }

TDateTime EncodeDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    // The month is tested before DaysInAMonth is called, which would otherwise raise
    // EArgumentOutOfRange instead of the EConvertError promised for this function.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1
        || Day > DaysInAMonth(Year, Month)) {
        char Text[64];
        std::snprintf(Text, sizeof Text, "%04u-%02u-%02u", unsigned{Year}, unsigned{Month},
                      unsigned{Day});
        throw EConvertError(std::string("Invalid argument to date encode: ") + Text);
    }
    return static_cast<double>(DaysBeforeYear(Year) + DaysBeforeMonth(Year, Month) + Day
                               - DateDelta);
}

TDateTime EncodeTime(uint16_t Hour, uint16_t Min, uint16_t Sec, uint16_t MSec)
{
    if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999) {
        char Text[64];
        std::snprintf(Text, sizeof Text, "%02u:%02u:%02u.%03u", unsigned{Hour}, unsigned{Min},
                      unsigned{Sec}, unsigned{MSec});
        throw EConvertError(std::string("Invalid argument to time encode: ") + Text);
    }
    // At most 86399999, so the fraction stays below 1. Summing in integers leaves the division as
    // the one step that rounds: 06:00 gives 21600000 / 86400000 = 0.25.
    const int64_t MSecs = ((Hour * 60 + Min) * 60 + Sec) * int64_t{1000} + MSec;
    return static_cast<double>(MSecs) / static_cast<double>(MSecsPerDay);
}

// For 29 December 1899, 06:00 the result is -1 - 0.25 = -1.25. Day 0 takes the plus sign, although
// -0.25 decodes to the same moment as 0.25.
TDateTime EncodeDateTime(uint16_t Year, uint16_t Month, uint16_t Day, uint16_t Hour,
                         uint16_t Min, uint16_t Sec, uint16_t MSec)
{
    const TDateTime Date = EncodeDate(Year, Month, Day);
    const TDateTime Time = EncodeTime(Hour, Min, Sec, MSec);
    // Before day 0 the value runs backwards while its fraction still reads forward.
    return Date >= 0 ? Date + Time : Date - Time;
}

void DecodeDate(TDateTime DateTime, uint16_t& Year, uint16_t& Month, uint16_t& Day)
{
    DecodeDay(SplitDateTime(DateTime).Day, Year, Month, Day);
}

void DecodeTime(TDateTime DateTime, uint16_t& Hour, uint16_t& Min, uint16_t& Sec,
                uint16_t& MSec)
{
    const int64_t MSecs = SplitDateTime(DateTime).MSec;
    Hour = static_cast<uint16_t>(MSecs / 3600000);
    Min = static_cast<uint16_t>(MSecs / 60000 % 60);
    Sec = static_cast<uint16_t>(MSecs / 1000 % 60);
    MSec = static_cast<uint16_t>(MSecs % 1000);
}

// Both calls split the same value, so a carry into the next day shows in the date and the time
// alike. A rejected value raises before any output is written.
void DecodeDateTime(TDateTime DateTime, uint16_t& Year, uint16_t& Month, uint16_t& Day,
                    uint16_t& Hour, uint16_t& Min, uint16_t& Sec, uint16_t& MSec)
{
    DecodeDate(DateTime, Year, Month, Day);
    DecodeTime(DateTime, Hour, Min, Sec, MSec);
}

void CheckDateTime(TDateTime DateTime) { SplitDateTime(DateTime); }

TDateTime Now()
{
    using namespace std::chrono;
    // Seconds and milliseconds come from this one reading; two readings could straddle a second
    // and disagree.
    const auto Moment = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Moment);
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    const auto MSecs = duration_cast<milliseconds>(Moment.time_since_epoch()).count() % 1000;
    // A leap second shows as the last second of its minute.
    return EncodeDateTime(static_cast<uint16_t>(Local.tm_year + 1900),
                          static_cast<uint16_t>(Local.tm_mon + 1),
                          static_cast<uint16_t>(Local.tm_mday),
                          static_cast<uint16_t>(Local.tm_hour),
                          static_cast<uint16_t>(Local.tm_min),
                          static_cast<uint16_t>(std::min(Local.tm_sec, 59)),
                          static_cast<uint16_t>(MSecs < 0 ? MSecs + 1000 : MSecs));
}

// For 1 March 2024 this is 31 + 29 + 1 = 61.
uint16_t DayOfTheYear(TDateTime DateTime)
{
    uint16_t Year, Month, Day;
    DecodeDate(DateTime, Year, Month, Day);
    return static_cast<uint16_t>(DaysBeforeMonth(Year, Month) + Day);
}

// A value that rounds up to the midnight after 31 December yields the following year.
TDateTime StartOfTheYear(TDateTime DateTime)
{
    uint16_t Year, Month, Day;
    DecodeDate(DateTime, Year, Month, Day);
    return EncodeDate(Year, 1, 1);
}

} // namespace Rtl
