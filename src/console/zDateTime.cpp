/*
 * Converts among date and time forms: a calendar stamp, a 32-bit packed stamp, a Julian day
 * number, Unix seconds and text, and reads "now" from the clock. Every current-time routine calls
 * the replaceable Clock pointer afresh, so SetClock can feed fixed readings and ResetClock goes
 * back to the real local time; two calls in a row may see different moments. Packed values are
 * read through UnpackStamp, and day counts go through DateToJulian. Text comes from the two-digit
 * and padding helpers of zStrings.
 */
#include "zDateTime.h"

#include <ctime>

#include "zStrings.h"

namespace zDateTime {

using namespace zStrings;

namespace {

TClockReading LocalClock() {
  timespec Now{};
  clock_gettime(CLOCK_REALTIME, &Now);
  tm Local{};
  localtime_r(&Now.tv_sec, &Local);
  TClockReading R{};
  R.Stamp.Year = static_cast<uint16_t>(Local.tm_year + 1900);
  R.Stamp.Month = static_cast<uint16_t>(Local.tm_mon + 1);
  R.Stamp.Day = static_cast<uint16_t>(Local.tm_mday);
  R.Stamp.Hour = static_cast<uint16_t>(Local.tm_hour);
  R.Stamp.Min = static_cast<uint16_t>(Local.tm_min);
  R.Stamp.Sec = static_cast<uint16_t>(Local.tm_sec > 59 ? 59 : Local.tm_sec);  // a leap second reads as 59
  // Nanoseconds divided by 10,000,000 give hundredths of a second, 0-99.
  R.Sec100 = static_cast<uint16_t>(Now.tv_nsec / 10000000);
  return R;
}

// Shared by every routine that asks for the current time; it is never null because SetClock puts
// LocalClock in place of a null clock.
TClockFunc Clock = LocalClock;

// Sums that may leave the 32-bit range on nonsense input are done in 64
// bits and wrapped, as 32-bit arithmetic would.
int32_t Wrap(int64_t Value) { return static_cast<int32_t>(Value); }

// Bits 25-31 hold the year minus 1980, 21-24 the month, 16-20 the day, 11-15 the hour, 5-10 the
// minute and 0-4 the seconds halved, so odd seconds lose one: 59 packs as 29 and unpacks as 58.
// For example, 1980-01-01 00:00:00 packs as 33 << 16.
int32_t PackStamp(const TDateStamp& DT) {
  const uint32_t Date = (static_cast<uint32_t>(DT.Year - 1980) & 0x7F) << 9 | (DT.Month & 0x0Fu) << 5 |
                        (DT.Day & 0x1Fu);
  const uint32_t Time = (DT.Hour & 0x1Fu) << 11 | (DT.Min & 0x3Fu) << 5 | ((DT.Sec / 2) & 0x1Fu);
  return static_cast<int32_t>(Date << 16 | Time);
}

int32_t JulianOf(const TDateStamp& DT) {
  int32_t Julian;
  DateToJulian(DT.Year, DT.Month, DT.Day, Julian);
  return Julian;
}

// The Unix conversions take every year divisible by 4 as a leap year,
// which is right from 1901 to 2099.
int64_t DaysInYear(int64_t Year) { return Year % 4 == 0 ? 366 : 365; }

// MonthDays is read by month number; February gets 29 under the same every-fourth-year rule as
// DaysInYear.
int64_t DaysInMonth(int64_t Year, int Month) {
  if (Month == 2 && Year % 4 == 0) return 29;
  return MonthDays[Month];
}

// Centiseconds since the start of the hour of a reading.
int32_t HourCentisecs(const TClockReading& R) { return R.Stamp.Min * 6000 + R.Stamp.Sec * 100 + R.Sec100; }

// Characters Pos..Pos+Len-1 of S, 1-based; fewer or none past its end.
std::string Chars(const std::string& S, std::size_t Pos, std::size_t Len) {
  // A check on Pos alone is enough, because substr cuts Len short at the end of S. For example,
  // Chars("12/31/99", 7, 2) gives "99", and Pos 9 gives "".
  if (Pos > S.size()) return "";
  return S.substr(Pos - 1, Len);
}

struct TDateFields {
  int32_t Month;
  int32_t Day;
  int32_t Year;  // two digits
};

// Expects "MM/DD/YY": month at 1, day at 4 and year at 7. A field that is missing reads as
// whatever StrToLong makes of "".
TDateFields ReadDateStr(const std::string& S) {
  return {StrToLong(Chars(S, 1, 2)), StrToLong(Chars(S, 4, 2)), StrToLong(Chars(S, 7, 2))};
}

// Two digits of the year, its third and fourth characters.
std::string ShortYear(int32_t Year) { return Chars(LongToStr(Year), 3, 2); }

// Format 1 is month first, 2 is day first, 3 is year first; any other format gives "". ShortYear
// turns 1999 into "99".
std::string DateText(int32_t Year, int32_t Month, int32_t Day, uint8_t Format) {
  const std::string YY = ShortYear(Year);
  const std::string MM = TwoDigits(Month);
  const std::string DD = TwoDigits(Day);
  switch (Format) {
    case 1:
      return MM + "/" + DD + "/" + YY;
    case 2:
      return DD + "/" + MM + "/" + YY;
    case 3:
      return YY + "/" + MM + "/" + DD;
    default:
      return "";
  }
}

// Hour 0 is 12 a.m., hour 12 is 12 p.m.; the letter follows the minutes.
std::string TwelveHourText(int32_t Hour, int32_t Min) {
  // Hour 0 shows as 12a, hour 13 as 01p and hour 12 as 12p.
  const int32_t Shown = Hour % 12 == 0 ? 12 : Hour % 12;
  return TwoDigits(Shown) + ":" + TwoDigits(Min) + (Hour < 12 ? "a" : "p");
}

std::string TimeText(const TDateStamp& DT, uint8_t Format) {
  switch (Format) {
    case 0:
      return TwoDigits(DT.Hour) + ":" + TwoDigits(DT.Min);
    case 1:
      return TwelveHourText(DT.Hour, DT.Min);
    case 2:
      return TwoDigits(DT.Hour) + ":" + TwoDigits(DT.Min) + ":" + TwoDigits(DT.Sec);
    default:
      return "";
  }
}

// Formats 0 and 2 are 24-hour, 1 is 12-hour with a trailing a or p, and any other format gives "".
std::string ZeroFilled(int32_t Value) { return FillLeft(LongToStr(Value), '0', 2); }

// DateToJulian(1970, 1, 1) gives exactly this value, so StampToUnixJD counts days from it.
constexpr int32_t UnixEpochJulian = 2440588;  // 1970-01-01
constexpr int64_t SecsPerDay = 86400;         // 24 * 60 * 60

}  // namespace

void SetClock(TClockFunc NewClock) noexcept { Clock = NewClock != nullptr ? NewClock : LocalClock; }

void ResetClock() noexcept { Clock = LocalClock; }

void GetDateStamp(TDateStamp& DT) { DT = Clock().Stamp; }

int32_t PackedNow() { return PackStamp(Clock().Stamp); }

int32_t TodayJulian() { return JulianOf(Clock().Stamp); }

int32_t SecondsToday() {
  const TDateStamp Now = Clock().Stamp;
  return Now.Hour * 3600 + Now.Min * 60 + Now.Sec;
}

int32_t MinutesToday() {
  const TDateStamp Now = Clock().Stamp;
  return Now.Hour * 60 + Now.Min;
}

// Moving January and February to months 13 and 14 of the year before, then subtracting 3, makes
// March month 0, so a leap day falls at the end of the counted year. Trace for 1970-01-01: Y 1969,
// M 10, C 19, A 69, giving 693960 + 25202 + 306 + 1 + 1721119 = 2440588.
void DateToJulian(int32_t Year, int32_t Month, int32_t Day, int32_t& Julian) {
  int64_t Y = Year;
  int64_t M = Month;
  if (M <= 2) {
    Y -= 1;
    M += 12;
  }
  M -= 3;
  const int64_t C = Y / 100;
  const int64_t A = Y % 100;
  Julian = Wrap((146097 * C) / 4 + (1461 * A) / 4 + (153 * M + 2) / 5 + Day + 1721119);
}

// Runs DateToJulian backwards. Trace for 2440588: J 719469, Y 19, then J 69 and D 1226, then D
// 307, M 10 and day 1. Since M >= 10, the month becomes 1 and the year 1969 + 1 = 1970.
void JulianToDate(int32_t Julian, uint16_t& Year, uint16_t& Month, uint16_t& Day) {
  int64_t J = int64_t{Julian} - 1721119;
  int64_t Y = (4 * J - 1) / 146097;
  J = 4 * J - 1 - 146097 * Y;
  int64_t D = J / 4;
  J = (4 * D + 3) / 1461;
  D = 4 * D + 3 - 1461 * J;
  D = (D + 4) / 4;
  int64_t M = (5 * D - 3) / 153;
  D = 5 * D - 3 - 153 * M;
  D = (D + 5) / 5;
  Y = 100 * Y + J;
  if (M < 10) {
    M += 3;
  } else {
    M -= 9;
    Y += 1;
  }
  Year = static_cast<uint16_t>(Y);
  Month = static_cast<uint16_t>(M);
  Day = static_cast<uint16_t>(D);
}

void UnpackStamp(int32_t Packed, TDateStamp& DT) {
  const uint32_t P = static_cast<uint32_t>(Packed);
  // P is unsigned, so the year field is 0-127 and the year is 1980-2107.
  DT.Year = static_cast<uint16_t>(1980 + (P >> 25));
  DT.Month = static_cast<uint16_t>((P >> 21) & 0x0F);
  DT.Day = static_cast<uint16_t>((P >> 16) & 0x1F);
  DT.Hour = static_cast<uint16_t>((P >> 11) & 0x1F);
  DT.Min = static_cast<uint16_t>((P >> 5) & 0x3F);
  DT.Sec = static_cast<uint16_t>((P & 0x1F) * 2);
}

void UnixToStamp(int32_t Unix, TDateStamp& DT) {
  // Whole days and the seconds into the last one, rounded down so that a
  // time before 1970 still gives a time of day 0-86399.
  int64_t Days = Unix / SecsPerDay;
  // C++ division truncates toward zero. For Unix -1, Days is 0 and Secs is -1, which become -1 and
  // 86399, and the loop below yields 1969-12-31 23:59:59.
  int64_t Secs = Unix % SecsPerDay;
  if (Secs < 0) {
    Secs += SecsPerDay;
    Days -= 1;
  }
  int64_t Year = 1970;
  while (Days < 0) {
    Year -= 1;
    Days += DaysInYear(Year);
  }
  while (Days >= DaysInYear(Year)) {
    Days -= DaysInYear(Year);
    Year += 1;
  }
  int Month = 1;
  while (Days >= DaysInMonth(Year, Month)) {
    Days -= DaysInMonth(Year, Month);
    Month += 1;
  }
  DT.Year = static_cast<uint16_t>(Year);
  DT.Month = static_cast<uint16_t>(Month);
  DT.Day = static_cast<uint16_t>(Days + 1);
  DT.Hour = static_cast<uint16_t>(Secs / 3600);
  DT.Min = static_cast<uint16_t>(Secs / 60 % 60);
  DT.Sec = static_cast<uint16_t>(Secs % 60);
}

// Walks year by year from 1970 in either direction; only months 1-12 are summed, so a month above
// 12 counts as a whole year. For dates 1901-2099 the result matches StampToUnixJD.
void StampToUnix(const TDateStamp& DT, int32_t& Unix) {
  int64_t Days = 0;
  for (int64_t Y = 1970; Y < DT.Year; ++Y) Days += DaysInYear(Y);
  for (int64_t Y = DT.Year; Y < 1970; ++Y) Days -= DaysInYear(Y);
  for (int M = 1; M < DT.Month && M <= 12; ++M) Days += DaysInMonth(DT.Year, M);
  Days += DT.Day - 1;
  Unix = Wrap(Days * SecsPerDay + DT.Hour * 3600 + DT.Min * 60 + DT.Sec);
}

int32_t StampToUnixJD(const TDateStamp& DT) {
  const int64_t Days = int64_t{JulianOf(DT)} - UnixEpochJulian;
  return Wrap(Days * SecsPerDay + DT.Hour * 3600 + DT.Min * 60 + DT.Sec);
}

int32_t PackedToUnix(int32_t Packed) {
  TDateStamp DT;
  UnpackStamp(Packed, DT);
  return StampToUnixJD(DT);
}

int32_t DateStrToJulian(const std::string& S) {
  const TDateFields F = ReadDateStr(S);
  // The two-digit year pivots at 20 here but at 80 in DateStrToPacked, so "01/15/50" is 1950 for a
  // Julian day but 2050 when packed.
  const int32_t Year = F.Year < 20 ? 2000 + F.Year : 1900 + F.Year;
  int32_t Julian;
  DateToJulian(Year, F.Month, F.Day, Julian);
  return Julian;
}

int32_t DateStrToPacked(const std::string& S) {
  const TDateFields F = ReadDateStr(S);
  const int32_t Year = F.Year < 80 ? 2000 + F.Year : 1900 + F.Year;
  return PackStamp(TDateStamp{static_cast<uint16_t>(Year), static_cast<uint16_t>(F.Month),
                              static_cast<uint16_t>(F.Day), 0, 0, 0});
}

// Checks ranges only, so "02/31/99" passes. The casts to 8 bits come before the comparisons.
bool ValidDateStr(const std::string& S) {
  const TDateFields F = ReadDateStr(S);
  const uint8_t Month = static_cast<uint8_t>(F.Month);
  const uint8_t Day = static_cast<uint8_t>(F.Day);
  return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31;
}

uint8_t PackedWeekday(int32_t Packed) {
  TDateStamp DT;
  UnpackStamp(Packed, DT);
  // JDN mod 7 is 0 on a Monday; Saturday is two days earlier.
  const int32_t Day = static_cast<int32_t>((int64_t{JulianOf(DT)} + 2) % 7);
  // The result is 0 for Saturday, 1 for Sunday and so on up to 6 for Friday; 1970-01-01, a
  // Thursday, gives (2440588 + 2) % 7 = 5. The fix-up below keeps a negative remainder within 0-6.
  return static_cast<uint8_t>(Day < 0 ? Day + 7 : Day);
}

// Kind 1 takes Value as a Julian day and kind 2 as a packed stamp; any other kind answers 0.
int32_t DaysAgo(int32_t Value, uint8_t Kind) {
  if (Kind == 1) return Wrap(int64_t{TodayJulian()} - Value);
  if (Kind == 2) {
    // The full year straight from the packed date: no two-digit detour.
    TDateStamp DT;
    UnpackStamp(Value, DT);
    return Wrap(int64_t{TodayJulian()} - JulianOf(DT));
  }
  return 0;
}

// The deadline is in centiseconds since the start of the hour; it can exceed 359999 when it runs
// past the hour.
int32_t TimerStart(int32_t Centisecs) { return Wrap(int64_t{HourCentisecs(Clock())} + Centisecs); }

bool TimerUp(int32_t Deadline) {
  int64_t Now = HourCentisecs(Clock());
  // Start at 59:59.00, which is 359900, and wait 200, giving a deadline of 360100. A reading of
  // 00:01.00 is 100, far below the deadline, so it becomes 360100 and the timer is up.
  if (Now < int64_t{Deadline} - 65536) Now += 360000;  // the hour has turned: 60 * 6000
  return Now >= Deadline;
}

// Every replacement but the month's name is digits only, so no step
// finds a token in the text an earlier step put in.
std::string FormatDateMask(const TDateStamp& DT, const std::string& Mask) {
  // "YYYY" is replaced before "YY", so a four-letter year is not taken as two short ones. Only
  // upper-case tokens are matched.
  const std::string Y4 = LongToStr(DT.Year).substr(0, 4);
  std::string S = ReplaceAll(Mask, "YYYY", Y4);
  S = ReplaceAll(S, "YY", Chars(Y4, 3, 2));
  S = ReplaceAll(S, "MM", TwoDigits(DT.Month));
  S = ReplaceAll(S, "DD", TwoDigits(DT.Day));
  S = ReplaceAll(S, "HH", TwoDigits(DT.Hour));
  S = ReplaceAll(S, "II", TwoDigits(DT.Min));
  S = ReplaceAll(S, "SS", TwoDigits(DT.Sec));
  return ReplaceAll(S, "NNN", DT.Month >= 1 && DT.Month <= 12 ? MonthNames[DT.Month] : "");
}

std::string PackedDateStr(int32_t Packed, uint8_t Format) {
  TDateStamp DT;
  UnpackStamp(Packed, DT);
  return DateText(DT.Year, DT.Month, DT.Day, Format);
}

std::string JulianDateStr(int32_t Julian, uint8_t Format) {
  uint16_t Year, Month, Day;
  JulianToDate(Julian, Year, Month, Day);
  return DateText(Year, Month, Day, Format);
}

std::string PackedTimeStr(int32_t Packed, bool AmPm) { return PackedTimeFmt(Packed, AmPm ? 1 : 0); }

std::string PackedTimeFmt(int32_t Packed, uint8_t Format) {
  TDateStamp DT;
  UnpackStamp(Packed, DT);
  return TimeText(DT, Format);
}

std::string UnixTimeDateStr(int32_t Unix) {
  TDateStamp DT;
  UnixToStamp(Unix, DT);
  // Gives "HH:MM DD-MM-YYYY".
  return ZeroPad2(DT.Hour) + ":" + ZeroPad2(DT.Min) + " " + PadNumber(DT.Day, 2) + "-" + PadNumber(DT.Month, 2) +
         "-" + PadNumber(DT.Year, 4);
}

std::string UnixDateStr(int32_t Unix) {
  TDateStamp DT;
  UnixToStamp(Unix, DT);
  return PadNumber(DT.Day, 2) + "-" + PadNumber(DT.Month, 2) + "-" + PadNumber(DT.Year, 4);
}

// Hours are not taken modulo 24, so 90000 seconds shows as 25:00.
std::string SecsToHM(int32_t Secs) { return TwoDigits(Secs / 3600) + ":" + TwoDigits(Secs / 60 % 60); }

std::string SecsToHHMM(int32_t Secs) { return ZeroFilled(Secs / 3600) + ":" + ZeroFilled(Secs / 60 % 60); }

std::string SecsToHHMMSS(int32_t Secs) {
  return ZeroFilled(Secs / 3600) + ":" + ZeroFilled(Secs / 60 % 60) + ":" + ZeroFilled(Secs % 60);
}

std::string SecsToMMSS(int32_t Secs) { return ZeroFilled(Secs / 60) + ":" + ZeroFilled(Secs % 60); }

std::string SecsToDHMS(int32_t Secs) {
  // 90061 seconds gives "1d 1h 1m 1s".
  return LongToStr(Secs / 86400) + "d " + LongToStr(Secs / 3600 % 24) + "h " + LongToStr(Secs / 60 % 60) + "m " +
         LongToStr(Secs % 60) + "s";
}

std::string ZeroPad2(int32_t Value) { return PadLeft(LongToStr(Value), 2, '0'); }

// PadNumber(7, 2) gives "07" and PadNumber(5, 4) gives "0005". The result is never longer than 10
// characters, so an 11-character "-2147483648" loses its last digit.
std::string PadNumber(int32_t Value, int32_t Width) {
  constexpr std::size_t Kept = 10;
  const std::string Digits = LongToStr(Value);
  // Every blank of the right alignment is a "0"; only the first 10
  // characters are kept, so more than 10 zeros in front are never needed.
  const int64_t Zeros = int64_t{Width} - static_cast<int64_t>(Digits.size());
  const std::size_t Fill = Zeros <= 0 ? 0 : Zeros >= int64_t{Kept} ? Kept : static_cast<std::size_t>(Zeros);
  return (std::string(Fill, '0') + Digits).substr(0, Kept);
}

int32_t ValLong(const std::string& S) { return StrToLong(S); }

}  // namespace zDateTime
