/*
 * Tests the date and time routines against fixed values and against the platform's own
 * conversions. A fixture installs TestClock through SetClock before each test and restores the
 * real clock afterwards, so every routine that reads the current time sees a chosen reading.
 * SetNow replaces the list of readings and clears the read counter. Helpers build stamps, format
 * them for comparison and pack dates in the FAT layout, which feeds the packed-date routines.
 */
#include "zDateTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace zDateTime;

namespace {

// Fixed-width, zero-padded fields make equal stamps give equal text and make the texts sort in
// time order, which the local-clock test relies on.
std::string Show(const TDateStamp& DT) {
  char Text[40];
  std::snprintf(Text, sizeof Text, "%04u-%02u-%02u %02u:%02u:%02u", DT.Year, DT.Month, DT.Day, DT.Hour,
                DT.Min, DT.Sec);
  return Text;
}

TDateStamp Stamp(uint16_t Year, uint16_t Month, uint16_t Day, uint16_t Hour = 0, uint16_t Min = 0,
                 uint16_t Sec = 0) {
  return TDateStamp{Year, Month, Day, Hour, Min, Sec};
}

// The MS-DOS (FAT) date and time format, written out field by field.
int32_t Packed(int Year, int Month, int Day, int Hour = 0, int Min = 0, int Sec = 0) {
  // Years since 1980 take bits 9-15, the month bits 5-8 and the day bits 0-4; year 2000, month 3,
  // day 1 gives 20 << 9 | 3 << 5 | 1 = 10240 + 96 + 1 = 10337.
  const uint32_t Date = uint32_t(Year - 1980) << 9 | uint32_t(Month) << 5 | uint32_t(Day);
  // Seconds are kept in two-second steps, so an odd second loses one: 9 is stored as 4 and read
  // back as 8.
  const uint32_t Time = uint32_t(Hour) << 11 | uint32_t(Min) << 5 | uint32_t(Sec / 2);
  // The date fills the high 16 bits; a year offset of 64 or more, from 2044 on, sets bit 31, so
  // the int32_t is negative.
  return static_cast<int32_t>(Date << 16 | Time);
}

// The clock the tests set: it hands out Readings in turn (the last one
// again when they run out) and counts how often it was read.
std::vector<TClockReading> Readings;
std::size_t ReadCount = 0;

TClockReading TestClock() {
  // Past the end of the list the last reading repeats; SetNow must give at least one reading,
  // since size() - 1 of an empty list wraps.
  const TClockReading R = Readings[ReadCount < Readings.size() ? ReadCount : Readings.size() - 1];
  // Repeated readings still count, so ReadCount shows every read any routine made.
  ++ReadCount;
  return R;
}

class DateTime : public ::testing::Test {
 protected:
  // Each test starts with this single reading unless it calls SetNow itself.
  void SetUp() override { SetNow({{Stamp(2026, 12, 14, 16, 5, 9), 37}}); }
  // Later tests and suites get the system clock back.
  void TearDown() override { ResetClock(); }

  static void SetNow(std::vector<TClockReading> Sequence) {
    Readings = std::move(Sequence);
    ReadCount = 0;
    // Installed on each call, so a test that called ResetClock can go back to its list.
    SetClock(TestClock);
  }
};

TEST_F(DateTime, ShouldConvertDatesToJulianDayNumbers) {
  struct JulianCase {
    int32_t Year, Month, Day;
    int32_t Julian;
  };
  // Known Julian day numbers, including the leap day in 2000 and 1600 and the non-leap end of
  // February in 1900, each checked in both directions.
  const JulianCase Cases[] = {
      {1970, 1, 1, 2440588}, {2000, 1, 1, 2451545}, {2000, 2, 29, 2451604}, {2000, 3, 1, 2451605},
      {1, 1, 1, 1721426},    {1600, 2, 29, 2305507}, {1900, 2, 28, 2415079}, {1900, 3, 1, 2415080},
      {2024, 3, 1, 2460371}, {9999, 12, 31, 5373484},
  };
  for (const JulianCase& C : Cases) {
    const std::string Row = Show(Stamp(C.Year, C.Month, C.Day));
    int32_t Julian = 0;
    DateToJulian(C.Year, C.Month, C.Day, Julian);
    EXPECT_EQ(Julian, C.Julian) << Row;
    uint16_t Year = 0, Month = 0, Day = 0;
    JulianToDate(C.Julian, Year, Month, Day);
    EXPECT_EQ(Show(Stamp(Year, Month, Day)), Row) << C.Julian;
  }
}

TEST_F(DateTime, ShouldGiveTheNextDateForTheNextJulianDay) {
  // Every day from 0001-01-01 to 9999-12-31: the dates follow each other
  // and convert back to the same number.
  uint16_t Year = 0, Month = 0, Day = 0;
  // 1721426 is the first day of year 1, as in the table of the previous test.
  JulianToDate(1721426, Year, Month, Day);
  ASSERT_EQ(Show(Stamp(Year, Month, Day)), "0001-01-01 00:00:00");
  // About 3.65 million days, each converted both ways; ASSERT ends the test at the first mismatch
  // instead of reporting thousands.
  for (int32_t J = 1721427; J <= 5373484; ++J) {
    uint16_t Y = 0, M = 0, D = 0;
    JulianToDate(J, Y, M, D);
    // Exactly one of three steps is allowed: the next day of the same month, day 1 of the next
    // month, or day 1 of month 1 after month 12. So no date is skipped or repeated.
    const bool NextDay = Y == Year && M == Month && D == Day + 1;
    const bool NextMonth = Y == Year && M == Month + 1 && D == 1;
    const bool NextYear = Y == Year + 1 && M == 1 && D == 1 && Month == 12;
    ASSERT_TRUE(NextDay || NextMonth || NextYear) << J << " gives " << Show(Stamp(Y, M, D));
    int32_t Back = 0;
    DateToJulian(Y, M, D, Back);
    ASSERT_EQ(Back, J) << Show(Stamp(Y, M, D));
    Year = Y;
    Month = M;
    Day = D;
  }
  EXPECT_EQ(Show(Stamp(Year, Month, Day)), "9999-12-31 00:00:00");
}

TEST_F(DateTime, ShouldConvertUnixTimes) {
  struct UnixCase {
    int32_t Unix;
    TDateStamp DT;
  };
  // Unix times around a leap day and a year end, the largest int32_t value and, below zero, the
  // smallest.
  const UnixCase Cases[] = {
      {0, Stamp(1970, 1, 1)},
      {94608000, Stamp(1972, 12, 31)},  // the last day of a leap year
      {94694400, Stamp(1973, 1, 1)},
      {68169599, Stamp(1972, 2, 28, 23, 59, 59)},
      {68169600, Stamp(1972, 2, 29)},
      {951868800, Stamp(2000, 3, 1)},
      {1797206709, Stamp(2026, 12, 14, 0, 5, 9)},
      {2147483647, Stamp(2038, 1, 19, 3, 14, 7)},
      // Before 1970, outside what callers pass, still a real date.
      {-1, Stamp(1969, 12, 31, 23, 59, 59)},
      {-2147483647 - 1, Stamp(1901, 12, 13, 20, 45, 52)},
  };
  for (const UnixCase& C : Cases) {
    TDateStamp DT{};
    UnixToStamp(C.Unix, DT);
    EXPECT_EQ(Show(DT), Show(C.DT)) << C.Unix;
    int32_t Unix = 0;
    StampToUnix(C.DT, Unix);
    EXPECT_EQ(Unix, C.Unix) << Show(C.DT);
    // StampToUnixJD must give the same number as StampToUnix for every case.
    EXPECT_EQ(StampToUnixJD(C.DT), C.Unix) << Show(C.DT);
  }
}

TEST_F(DateTime, ShouldMatchThePlatformForTheWhole32BitRange) {
  // gmtime_r is the reference; the stride is not a whole number of days,
  // so the times of day vary too.
  for (int64_t U = -2147483648LL; U <= 2147483647LL; U += 86400 * 7 + 3607) {
    // Each step is one week plus 3607 seconds, moving the time of day on by one hour and seven
    // seconds, so about 7060 steps span the range and every hour of the day comes up.
    const int32_t Unix = static_cast<int32_t>(U);
    const time_t T = Unix;
    tm Utc{};
    // gmtime_r gives UTC with tm_year counted from 1900 and tm_mon from 0, hence the + 1900 and +
    // 1 below.
    ASSERT_NE(gmtime_r(&T, &Utc), nullptr);
    const TDateStamp Expected = Stamp(Utc.tm_year + 1900, Utc.tm_mon + 1, Utc.tm_mday, Utc.tm_hour, Utc.tm_min,
                                      Utc.tm_sec);
    TDateStamp DT{};
    UnixToStamp(Unix, DT);
    ASSERT_EQ(Show(DT), Show(Expected)) << Unix;
    int32_t Back = 0;
    StampToUnix(DT, Back);
    ASSERT_EQ(Back, Unix) << Show(DT);
    ASSERT_EQ(StampToUnixJD(DT), Unix) << Show(DT);
  }
}

TEST_F(DateTime, ShouldUnpackPackedDateTimes) {
  struct PackedCase {
    int32_t Packed;
    TDateStamp DT;
  };
  const PackedCase Cases[] = {
      {Packed(1980, 1, 1), Stamp(1980, 1, 1)},
      {Packed(2026, 12, 14, 16, 5, 8), Stamp(2026, 12, 14, 16, 5, 8)},
      {Packed(2026, 12, 14, 16, 5, 9), Stamp(2026, 12, 14, 16, 5, 8)},  // the odd second is dropped
      {Packed(2107, 12, 31, 23, 59, 58), Stamp(2107, 12, 31, 23, 59, 58)},  // the top bit set
  };
  for (const PackedCase& C : Cases) {
    TDateStamp DT{};
    UnpackStamp(C.Packed, DT);
    EXPECT_EQ(Show(DT), Show(C.DT)) << std::hex << C.Packed;
  }
  EXPECT_EQ(PackedToUnix(Packed(2000, 3, 1)), 951868800);
  // The packed value holds second 8, one less than the stamp, so the Unix time is one below the
  // 1797206709 in the Unix table.
  EXPECT_EQ(PackedToUnix(Packed(2026, 12, 14, 0, 5, 9)), 1797206708);
}

TEST_F(DateTime, ShouldNameTheWeekdayFromSaturday) {
  struct WeekdayCase {
    int32_t Packed;
    uint8_t Weekday;
  };
  // Weekday 0 is Saturday; the first case is Julian 2451545, and the third, Julian 2451605, is 60
  // days later, and 60 mod 7 = 4.
  const WeekdayCase Cases[] = {
      {Packed(2000, 1, 1), 0},  {Packed(2000, 2, 29), 3}, {Packed(2000, 3, 1), 4},
      {Packed(2024, 3, 1), 6},  {Packed(1980, 1, 1), 3},  {Packed(2026, 12, 14, 16, 5, 9), 2},
      {Packed(2079, 1, 1), 1},
  };
  for (const WeekdayCase& C : Cases) {
    TDateStamp DT{};
    UnpackStamp(C.Packed, DT);
    EXPECT_EQ(PackedWeekday(C.Packed), C.Weekday) << Show(DT);
  }
}

TEST_F(DateTime, ShouldFillDateMasks) {
  struct MaskCase {
    TDateStamp DT;
    std::string Mask;
    std::string Expected;
  };
  const TDateStamp Dec14 = Stamp(2026, 12, 14, 16, 5, 9);
  // Tokens match in either letter case, so Mm is a month. YYYYY gives the year and a literal Y.
  // NNN gives nothing for months 0 and 13. YY takes the third and fourth characters of the year's
  // text: 2026 gives 26, 999 gives 9 and 65535 gives 53.
  const MaskCase Cases[] = {
      {Dec14, "dd/mm/yyyy", "14/12/2026"},
      {Dec14, "hh:II", "16:05"},
      {Dec14, "YY-MM-DD NNN", "26-12-14 Dec"},
      {Dec14, "HH:ii:ss", "16:05:09"},
      {Dec14, "YYYYY", "2026Y"},
      {Dec14, "Mm/dD/yY", "12/14/26"},
      {Dec14, "DDNNN", "14Dec"},
      {Dec14, "nnn", "Dec"},
      {Dec14, "no tokens here", "no tokens here"},
      {Stamp(2026, 1, 2, 3, 4, 5), "DD.MM. HH:II:SS", "02.01. 03:04:05"},
      {Stamp(2026, 13, 1), "[NNN]", "[]"},
      {Stamp(2026, 0, 1), "[NNN] MM", "[] 00"},
      {Stamp(999, 5, 1), "YYYY|YY", "999|9"},
      {Stamp(65535, 5, 1), "YYYY|YY", "6553|53"},
  };
  for (const MaskCase& C : Cases) {
    EXPECT_EQ(FormatDateMask(C.DT, C.Mask), C.Expected) << Show(C.DT) << " mask \"" << C.Mask << "\"";
  }
}

TEST_F(DateTime, ShouldWriteDateTexts) {
  struct DateTextCase {
    const char* Routine;
    std::string (*Write)(int32_t, uint8_t);
    int32_t Value;
    uint8_t Format;
    std::string Expected;
  };
  const int32_t Dec14 = Packed(2026, 12, 14, 16, 5, 9);
  // Format 1 is month/day/year, 2 is day/month/year and 3 is year/month/day, each with two-digit
  // fields; any other format gives an empty string.
  const DateTextCase Cases[] = {
      {"PackedDateStr", PackedDateStr, Dec14, 1, "12/14/26"},
      {"PackedDateStr", PackedDateStr, Dec14, 2, "14/12/26"},
      {"PackedDateStr", PackedDateStr, Dec14, 3, "26/12/14"},
      {"PackedDateStr", PackedDateStr, Packed(2000, 1, 2), 1, "01/02/00"},
      {"PackedDateStr", PackedDateStr, Dec14, 4, ""},
      {"JulianDateStr", JulianDateStr, 2451545, 1, "01/01/00"},
      {"JulianDateStr", JulianDateStr, 2461389, 2, "14/12/26"},
      {"JulianDateStr", JulianDateStr, 2440588, 3, "70/01/01"},
      {"JulianDateStr", JulianDateStr, 2440588, 0, ""},
  };
  for (const DateTextCase& C : Cases) {
    EXPECT_EQ(C.Write(C.Value, C.Format), C.Expected) << C.Routine << " " << C.Value << " format " << int(C.Format);
  }
}

TEST_F(DateTime, ShouldWriteTimeTexts) {
  struct TimeCase {
    int Hour, Min, Sec;
    std::string TwentyFour;
    std::string Twelve;
    std::string WithSeconds;
  };
  // The 12-hour form keeps two-digit hours with a or p, showing hour 0 as 12a and hour 12 as 12p;
  // seconds come from the packed value, so odd ones show one less.
  const TimeCase Cases[] = {
      {0, 5, 0, "00:05", "12:05a", "00:05:00"},
      {1, 0, 0, "01:00", "01:00a", "01:00:00"},
      {11, 59, 58, "11:59", "11:59a", "11:59:58"},
      {12, 5, 0, "12:05", "12:05p", "12:05:00"},
      {13, 30, 0, "13:30", "01:30p", "13:30:00"},
      {16, 5, 9, "16:05", "04:05p", "16:05:08"},
      {23, 59, 59, "23:59", "11:59p", "23:59:58"},
  };
  for (const TimeCase& C : Cases) {
    const int32_t P = Packed(2026, 12, 14, C.Hour, C.Min, C.Sec);
    const std::string Row = std::to_string(C.Hour) + ":" + std::to_string(C.Min) + ":" + std::to_string(C.Sec);
    EXPECT_EQ(PackedTimeStr(P, false), C.TwentyFour) << Row;
    EXPECT_EQ(PackedTimeStr(P, true), C.Twelve) << Row;
    EXPECT_EQ(PackedTimeFmt(P, 0), C.TwentyFour) << Row;
    EXPECT_EQ(PackedTimeFmt(P, 1), C.Twelve) << Row;
    EXPECT_EQ(PackedTimeFmt(P, 2), C.WithSeconds) << Row;
    EXPECT_EQ(PackedTimeFmt(P, 3), "") << Row;
  }
}

TEST_F(DateTime, ShouldReadDateTexts) {
  struct DateStrCase {
    std::string Text;
    int32_t Julian;
    int32_t Packed;
  };
  // A two-digit year below 20 is read as 20xx by both routines; from 20 on the Julian reading
  // takes 19xx, while the packed one keeps 20xx up to 79 and takes 19xx from 80. A day past the
  // month's end rolls over in the Julian result but is packed as written.
  const DateStrCase Cases[] = {
      {"12/14/26", 2424864, Packed(2026, 12, 14)},  // 1926 as a Julian day
      {"12-14-26", 2424864, Packed(2026, 12, 14)},  // the separators are not looked at
      {"01/01/19", 2458485, Packed(2019, 1, 1)},
      {"01/01/20", 2422325, Packed(2020, 1, 1)},  // 20: 1920 as a Julian day, 2020 packed
      {"01/01/79", 2443875, Packed(2079, 1, 1)},
      {"01/01/80", 2444240, Packed(1980, 1, 1)},
      {"02/31/01", 2451972, Packed(2001, 2, 31)},  // 2001-03-03 as a Julian day
      {"12/14/2", 2452623, Packed(2002, 12, 14)},  // a one-digit year
  };
  for (const DateStrCase& C : Cases) {
    EXPECT_EQ(DateStrToJulian(C.Text), C.Julian) << "\"" << C.Text << "\"";
    EXPECT_EQ(DateStrToPacked(C.Text), C.Packed) << "\"" << C.Text << "\"";
  }
}

TEST_F(DateTime, ShouldCheckMonthAndDayOfADateText) {
  // The cases expect month and day as two-character fields at the start and after the separator,
  // read as ValLong reads text, so $C is 12 and "1/" is no number. Only the ranges 1-12 and 1-31
  // are checked, not the month's length, and the year is never looked at.
  const std::pair<std::string, bool> Cases[] = {
      {"12/31/99", true},  {"01/01/00", true},   {"02/31/01", true},  // not held against the month
      {"1/ 5/xx", false},  {"13/01/01", false},  {"00/01/01", false}, {"01/00/01", false},
      {"01/32/01", false}, {"-1/05/01", false},  {"ab/01/01", false}, {"", false},
      {"1", false},        {"12/1", true},       {"$C/$1F", true},    {"01 01 01", true},
  };
  for (const auto& [Text, Valid] : Cases) {
    EXPECT_EQ(ValidDateStr(Text), Valid) << "\"" << Text << "\"";
  }
}

TEST_F(DateTime, ShouldReadMissingFieldsOfAShortTextAsZero) {
  const std::pair<std::string, std::string> Cases[] = {
      {"", "00/00/00"},     {"1", "01/00/00"},       {"12/1", "12/01/00"},
      {"12/14/", "12/14/00"}, {"ab/cd/ef", "00/00/00"},
  };
  for (const auto& [Short, Full] : Cases) {
    EXPECT_EQ(DateStrToJulian(Short), DateStrToJulian(Full)) << "\"" << Short << "\"";
    EXPECT_EQ(DateStrToPacked(Short), DateStrToPacked(Full)) << "\"" << Short << "\"";
  }
}

TEST_F(DateTime, ShouldWriteUnixTimeTexts) {
  struct UnixTextCase {
    int32_t Unix;
    std::string TimeDate;
    std::string Date;
  };
  const UnixTextCase Cases[] = {
      {0, "00:00 01-01-1970", "01-01-1970"},
      {1797206709, "00:05 14-12-2026", "14-12-2026"},
      {94608000 + 13 * 3600 + 7 * 60, "13:07 31-12-1972", "31-12-1972"},
      {2147483647, "03:14 19-01-2038", "19-01-2038"},
  };
  for (const UnixTextCase& C : Cases) {
    EXPECT_EQ(UnixTimeDateStr(C.Unix), C.TimeDate) << C.Unix;
    EXPECT_EQ(UnixDateStr(C.Unix), C.Date) << C.Unix;
  }
}

TEST_F(DateTime, ShouldWriteDurations) {
  struct DurationCase {
    const char* Routine;
    std::string (*Write)(int32_t);
    int32_t Secs;
    std::string Expected;
  };
  const DurationCase Cases[] = {
      {"SecsToHM", SecsToHM, 3661, "01:01"},
      {"SecsToHM", SecsToHM, 0, "00:00"},
      {"SecsToHM", SecsToHM, 90000, "25:00"},   // hours are not wrapped at 24
      {"SecsToHM", SecsToHM, 360000, "10:00"},  // 100 hours: the first two digits
      {"SecsToHHMM", SecsToHHMM, 3661, "01:01"},
      {"SecsToHHMM", SecsToHHMM, 86399, "23:59"},
      {"SecsToHHMM", SecsToHHMM, 360000, "10:00"},
      {"SecsToHHMMSS", SecsToHHMMSS, 3661, "01:01:01"},
      {"SecsToHHMMSS", SecsToHHMMSS, 90000, "25:00:00"},
      {"SecsToHHMMSS", SecsToHHMMSS, 59, "00:00:59"},
      {"SecsToMMSS", SecsToMMSS, 3599, "59:59"},
      {"SecsToMMSS", SecsToMMSS, 3600, "60:00"},  // minutes are not wrapped at 60
      {"SecsToMMSS", SecsToMMSS, 5, "00:05"},
      {"SecsToDHMS", SecsToDHMS, 90061, "1d 1h 1m 1s"},
      {"SecsToDHMS", SecsToDHMS, 0, "0d 0h 0m 0s"},
      {"SecsToDHMS", SecsToDHMS, 86400 * 12 + 23 * 3600 + 59 * 60 + 59, "12d 23h 59m 59s"},
  };
  for (const DurationCase& C : Cases) {
    EXPECT_EQ(C.Write(C.Secs), C.Expected) << C.Routine << "(" << C.Secs << ")";
  }
}

TEST_F(DateTime, ShouldPadNumbers) {
  struct PadCase {
    int32_t Value;
    int32_t Width;
    std::string Expected;
  };
  // Padding reaches at most 10 characters, and a longer number is cut to 10 as well. A number
  // wider than Width but within 10 is kept whole, and a width of zero or less adds no padding.
  const PadCase Cases[] = {
      {5, 2, "05"},
      {5, 4, "0005"},  // every leading blank, not only the first
      {42, 5, "00042"},
      {2026, 4, "2026"},
      {12345, 4, "12345"},  // wider than Width: not cut
      {5, 12, "0000000000"},
      {5, 2147483647, "0000000000"},
      {-2147483647 - 1, 2, "-214748364"},  // at most 10 characters
      {5, 0, "5"},
      {5, -3, "5"},
  };
  for (const PadCase& C : Cases) {
    EXPECT_EQ(PadNumber(C.Value, C.Width), C.Expected) << C.Value << " in " << C.Width;
  }
  // Only the first two digits are kept, so 123 gives 12.
  const std::pair<int32_t, std::string> TwoColumns[] = {{7, "07"}, {0, "00"}, {42, "42"}, {123, "12"}};
  for (const auto& [Value, Expected] : TwoColumns) {
    EXPECT_EQ(ZeroPad2(Value), Expected) << Value;
  }
}

TEST_F(DateTime, ShouldReadNumbersAsStrToLongDoes) {
  // Leading blanks are skipped and $ starts a hex number, but any character left over makes the
  // whole text 0, so "42 " gives 0.
  const std::pair<std::string, int32_t> Cases[] = {{" 42", 42}, {"42 ", 0}, {"$1F", 31}, {"-7", -7}, {"", 0}};
  for (const auto& [Text, Expected] : Cases) {
    EXPECT_EQ(ValLong(Text), Expected) << "\"" << Text << "\"";
  }
}

TEST_F(DateTime, ShouldReadNowFromTheClock) {
  TDateStamp DT{};
  GetDateStamp(DT);
  EXPECT_EQ(Show(DT), "2026-12-14 16:05:09");
  // The reading holds second 9, which packing drops to 8; 2461389 is the Julian number of the
  // reading's day.
  EXPECT_EQ(PackedNow(), Packed(2026, 12, 14, 16, 5, 8));
  EXPECT_EQ(TodayJulian(), 2461389);
  EXPECT_EQ(SecondsToday(), 16 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(MinutesToday(), 16 * 60 + 5);
}

TEST_F(DateTime, ShouldCountDaysAgo) {
  struct AgoCase {
    int32_t Value;
    uint8_t Kind;
    int32_t Days;
  };
  // Kind 1 takes a Julian number and kind 2 a packed date whose time of day is ignored; other
  // kinds give 0. From 2019 there are 7 years with 2 leap days: 7 * 365 + 2 = 2557.
  const AgoCase Cases[] = {
      {2461389, 1, 0},
      {2461379, 1, 10},
      {2461399, 1, -10},
      {Packed(2026, 12, 4, 23, 59, 58), 2, 10},
      {Packed(2026, 12, 14), 2, 0},
      {Packed(2025, 12, 14), 2, 365},  // years from 2020 on keep their century
      {Packed(2019, 12, 14), 2, 2557},
      {Packed(1980, 1, 1), 2, 2461389 - 2444240},
      {Packed(2026, 12, 4), 3, 0},
  };
  for (const AgoCase& C : Cases) {
    EXPECT_EQ(DaysAgo(C.Value, C.Kind), C.Days) << "value " << C.Value << " kind " << int(C.Kind);
  }
}

TEST_F(DateTime, ShouldTakeDateAndTimeFromOneReading) {
  // The clock turns midnight between two readings: a routine that read
  // it twice would pair the old date with the new time.
  const std::vector<TClockReading> AcrossMidnight = {
      {Stamp(2026, 12, 31, 23, 59, 59), 99},
      {Stamp(2027, 1, 1, 0, 0, 0), 0},
  };
  struct NowCase {
    const char* Routine;
    std::string (*Read)();
    std::string Expected;
  };
  // Each routine is checked against the first reading only: at 23:59:59 and 99 centiseconds,
  // TimerStart(0) gives 59 * 6000 + 59 * 100 + 99 = 359999, and TimerUp of that count is due.
  const NowCase Cases[] = {
      {"GetDateStamp",
       [] {
         TDateStamp DT{};
         GetDateStamp(DT);
         return Show(DT);
       },
       "2026-12-31 23:59:59"},
      {"PackedNow",
       [] {
         TDateStamp DT{};
         UnpackStamp(PackedNow(), DT);
         return Show(DT);
       },
       "2026-12-31 23:59:58"},
      {"TodayJulian", [] { return std::to_string(TodayJulian()); }, "2461406"},
      {"SecondsToday", [] { return std::to_string(SecondsToday()); }, "86399"},
      {"MinutesToday", [] { return std::to_string(MinutesToday()); }, "1439"},
      {"TimerStart", [] { return std::to_string(TimerStart(0)); }, "359999"},
      {"TimerUp", [] { return std::string(TimerUp(359999) ? "up" : "waiting"); }, "up"},
      {"DaysAgo", [] { return std::to_string(DaysAgo(2461405, 1)); }, "1"},
  };
  for (const NowCase& C : Cases) {
    SetNow(AcrossMidnight);
    EXPECT_EQ(C.Read(), C.Expected) << C.Routine;
    // A count of 1 shows that the second, next-day reading was never taken.
    EXPECT_EQ(ReadCount, 1u) << C.Routine;
  }
}

TEST_F(DateTime, ShouldTimeInCentisecondsWithinTheHour) {
  struct TimerCase {
    const char* What;
    TClockReading Start;
    int32_t Centisecs;
    int32_t Deadline;
    TClockReading Now;
    bool Up;
  };
  const TClockReading TenPast{Stamp(2026, 12, 14, 16, 10, 0), 0};
  const TClockReading HourEnd{Stamp(2026, 12, 14, 16, 59, 59), 0};
  // Deadlines count centiseconds within the hour: ten minutes is 60000, plus 500 gives 60500. From
  // 16:59:59, 359900 + 200 = 360100. The cases expect a deadline more than 65536 ahead of the
  // present count to mean the hour has turned, so 360000 is added. At 17:00:00 and 50 centiseconds
  // the count becomes 360050, short of 360100.
  const TimerCase Cases[] = {
      {"just before", TenPast, 500, 60500, {Stamp(2026, 12, 14, 16, 10, 4), 99}, false},
      {"on time", TenPast, 500, 60500, {Stamp(2026, 12, 14, 16, 10, 5), 0}, true},
      {"after the hour turned, early", HourEnd, 200, 360100, {Stamp(2026, 12, 14, 17, 0, 0), 50}, false},
      {"after the hour turned, on time", HourEnd, 200, 360100, {Stamp(2026, 12, 14, 17, 0, 1), 0}, true},
      // More than 65536 ahead reads as a turned hour: up at once.
      {"a long interval", TenPast, 70000, 130000, TenPast, true},
      {"just within the window", TenPast, 65536, 125536, TenPast, false},
  };
  for (const TimerCase& C : Cases) {
    SetNow({C.Start});
    EXPECT_EQ(TimerStart(C.Centisecs), C.Deadline) << C.What;
    SetNow({C.Now});
    EXPECT_EQ(TimerUp(C.Deadline), C.Up) << C.What;
  }
}

TEST_F(DateTime, ShouldReadTheLocalClockAfterReset) {
  ResetClock();
  // Local time is read just before and just after, and the routine's reading must fall between
  // them, compared through Show's fixed-width text.
  const time_t Before = time(nullptr);
  TDateStamp DT{};
  GetDateStamp(DT);
  const time_t After = time(nullptr);
  // The reading lies between two readings of the platform's local time.
  tm Local{};
  localtime_r(&Before, &Local);
  const TDateStamp First = Stamp(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday, Local.tm_hour,
                                 Local.tm_min, Local.tm_sec);
  localtime_r(&After, &Local);
  const TDateStamp Last = Stamp(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday, Local.tm_hour,
                                Local.tm_min, Local.tm_sec);
  EXPECT_GE(Show(DT), Show(First));
  EXPECT_LE(Show(DT), Show(Last));
}

}  // namespace
