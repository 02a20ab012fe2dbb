// The local date and time, and conversions between a date-time record,
// the MS-DOS packed date-time, the Julian Day Number, Unix time, date
// texts with two-digit years, and durations in seconds.
#pragma once

#include <cstdint>
#include <string>

namespace zDateTime {

struct TDateStamp {
  uint16_t Year;   // full year, such as 2026
  uint16_t Month;  // 1-12
  uint16_t Day;    // 1-31
  uint16_t Hour;   // 0-23
  uint16_t Min;    // 0-59
  uint16_t Sec;    // 0-59
};

// Indexed 1-12; element 0 is a spare.
inline constexpr const char* MonthNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// February has 28 here; the Unix conversions count 29 in a leap year.
inline constexpr uint8_t MonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One reading of the local clock. Every routine that needs "now" takes
// all its fields from a single reading, so the date and the time agree.
struct TClockReading {
  TDateStamp Stamp;
  uint16_t Sec100;  // hundredths, 0-99
};

// Replaces the clock (for tests); ResetClock goes back to local time.
using TClockFunc = TClockReading (*)();
void SetClock(TClockFunc Clock) noexcept;
void ResetClock() noexcept;

// Current date and time.
void GetDateStamp(TDateStamp& DT);
int32_t PackedNow();
int32_t TodayJulian();
int32_t SecondsToday();
int32_t MinutesToday();

// Conversions. A packed date-time holds the date in its upper 16 bits
// (years since 1980, month, day) and the time in the lower 16 (hour,
// minute, seconds / 2). Unix times carry no time zone.
void DateToJulian(int32_t Year, int32_t Month, int32_t Day, int32_t& Julian);
void JulianToDate(int32_t Julian, uint16_t& Year, uint16_t& Month, uint16_t& Day);
void UnpackStamp(int32_t Packed, TDateStamp& DT);
void UnixToStamp(int32_t Unix, TDateStamp& DT);
void StampToUnix(const TDateStamp& DT, int32_t& Unix);
int32_t StampToUnixJD(const TDateStamp& DT);
int32_t PackedToUnix(int32_t Packed);

// Date texts MM/DD/YY: month in characters 1-2, day in 4-5, year in 7-8;
// the characters between are not looked at. A year below 20 is 20YY, any
// other 19YY for DateStrToJulian; the same with 80 for DateStrToPacked,
// whose time is 00:00:00.
int32_t DateStrToJulian(const std::string& S);
int32_t DateStrToPacked(const std::string& S);
// Month 1-12 and day 1-31; neither the year nor the month's length is
// looked at.
bool ValidDateStr(const std::string& S);

// Day of the week of the packed date: 0 Saturday, 1 Sunday ... 6 Friday.
uint8_t PackedWeekday(int32_t Packed);

// Days from a date to today. Kind 1: Value is a Julian Day Number;
// kind 2: a packed date-time. Any other kind gives 0.
int32_t DaysAgo(int32_t Value, uint8_t Kind);

// A deadline Centisecs from now, counted in centiseconds from the start
// of the current hour, and whether it has passed. A deadline more than
// 65536 centiseconds ahead is taken to mean the hour has turned since.
int32_t TimerStart(int32_t Centisecs);
bool TimerUp(int32_t Deadline);

// Texts. FormatDateMask replaces, ignoring case, YYYY (the year), YY (its
// third and fourth digits), MM, DD, HH, II (minutes), SS and NNN (the
// month's name) wherever they stand in Mask.
std::string FormatDateMask(const TDateStamp& DT, const std::string& Mask);
// Date format 1 is MM/DD/YY, 2 DD/MM/YY, 3 YY/MM/DD; any other gives ''.
std::string PackedDateStr(int32_t Packed, uint8_t Format);
std::string JulianDateStr(int32_t Julian, uint8_t Format);
// HH:MM, or with AmPm the 12-hour form: "12:05a", "01:30p".
std::string PackedTimeStr(int32_t Packed, bool AmPm);
// Format 0 HH:MM, 1 the 12-hour form, 2 HH:MM:SS; any other gives ''.
std::string PackedTimeFmt(int32_t Packed, uint8_t Format);
// "HH:MM DD-MM-YYYY" and "DD-MM-YYYY".
std::string UnixTimeDateStr(int32_t Unix);
std::string UnixDateStr(int32_t Unix);

// Durations of Secs >= 0. Hours are not wrapped at 24, nor minutes at 60
// in SecsToMMSS; a two-digit field keeps the first two digits of a longer
// number (100 hours show as "10").
std::string SecsToHM(int32_t Secs);
std::string SecsToHHMM(int32_t Secs);
std::string SecsToHHMMSS(int32_t Secs);
std::string SecsToMMSS(int32_t Secs);
std::string SecsToDHMS(int32_t Secs);  // "1d 1h 1m 1s"

// Value in two columns, "0" in front of one digit ("07"); a longer text
// keeps its first two characters.
std::string ZeroPad2(int32_t Value);
// Value right-aligned in Width columns with "0" for the leading blanks
// ("0005"), at most 10 characters kept; a wider Value is not cut to Width.
std::string PadNumber(int32_t Value, int32_t Width);
// zStrings::StrToLong.
int32_t ValLong(const std::string& S);

}  // namespace zDateTime
