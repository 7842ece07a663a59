#pragma once
// Calendar dates and times of day held as one double.
//
// A TDateTime counts days since 30 December 1899; its fraction is the time of day. Values
// below zero count days backwards while the fraction still reads forward as the time of
// day: -1.25 is 29 December 1899, 06:00. The dates run from 1 January 0001 to
// 31 December 9999 of the proleptic Gregorian calendar, local time without time zones.
//
// Decoding first rounds the time of day to the nearest millisecond, so a value built by
// EncodeTime decodes to exactly the parts it was built from and a value a hair below
// midnight decodes as 00:00:00.000 of the next day, never as hour 24.

#include <cstdint>

namespace Rtl {

using TDateTime = double;

// Midnight of the date; a day or month outside the calendar raises EConvertError.
TDateTime EncodeDate(uint16_t Year, uint16_t Month, uint16_t Day);

// The time of day as a fraction of a day; hours 0..23, minutes and seconds 0..59,
// milliseconds 0..999, otherwise EConvertError.
TDateTime EncodeTime(uint16_t Hour, uint16_t Min, uint16_t Sec, uint16_t MSec);

TDateTime EncodeDateTime(uint16_t Year, uint16_t Month, uint16_t Day, uint16_t Hour,
                         uint16_t Min, uint16_t Sec, uint16_t MSec);

// The decoders raise EConvertError for NaN, infinities and values outside the calendar.
void DecodeDate(TDateTime DateTime, uint16_t& Year, uint16_t& Month, uint16_t& Day);
void DecodeTime(TDateTime DateTime, uint16_t& Hour, uint16_t& Min, uint16_t& Sec,
                uint16_t& MSec);
void DecodeDateTime(TDateTime DateTime, uint16_t& Year, uint16_t& Month, uint16_t& Day,
                    uint16_t& Hour, uint16_t& Min, uint16_t& Sec, uint16_t& MSec);

// Raises EConvertError, as the decoders would, for a value that names no date and time.
void CheckDateTime(TDateTime DateTime);

// The current local date and time, to the millisecond.
TDateTime Now();

// 1 for 1 January, up to 365 or 366 for 31 December.
uint16_t DayOfTheYear(TDateTime DateTime);

// Midnight of 1 January of the year of DateTime.
TDateTime StartOfTheYear(TDateTime DateTime);

bool IsLeapYear(uint16_t Year);

// A month outside 1..12 raises EArgumentOutOfRange.
uint16_t DaysInAMonth(uint16_t Year, uint16_t Month);

uint16_t DaysInAYear(uint16_t Year);

} // namespace Rtl
