/*
 * Tests for reading integers with StrToLong and StrToLongDef, and for the writers that turn
 * numbers into decimal, grouped, two-digit, hex, real, size and yes/no text. The reading tests
 * split into accepted texts and texts that must give 0. The writing tests check fixed widths,
 * rounding, cutting, and the 255-character limit. Most cases are rows of value and expected text,
 * run in a loop that prints the failing input.
 */
#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

// One accepted text and the int32_t it must read as.
struct TextToLong {
  std::string Text;
  int32_t Expected;
};

// Accepted forms are leading blanks or tabs, an optional sign, and the prefixes "$", "x", "X" or
// "0x" for hex, "%" for binary and "&" for octal. A value is kept as its 32-bit pattern, so
// "$FFFFFFFF" is -1 and "-$FFFFFFFF" negates that to 1.
TEST(StrToLong, ShouldReadWholeIntegers) {
  const TextToLong Cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+15", 15},
      {" 42", 42},
      {"\t \t42", 42},
      {"007", 7},
      {"-0", 0},
      // Leading zeros do not count against the range.
      {"0000000000000000000002147483647", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$1F", 31},
      {"$1f", 31},
      {"x10", 16},
      {"X10", 16},
      {"0x1F", 31},
      {"0XaB", 171},
      {"-$10", -16},
      {"%101", 5},
      {"&17", 15},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"%11111111111111111111111111111111", -1},
      {"&37777777777", -1},
      // The sign applies to the 32-bit pattern.
      {"-$FFFFFFFF", 1},
      // A #0 byte ends the text.
      {std::string("12\0ab", 5), 12},
      {std::string("$F\0", 3), 15},
  };
  for (const TextToLong& C : Cases) {
    EXPECT_EQ(StrToLong(C.Text), C.Expected) << "text " << PrintToString(C.Text);
  }
}

// Trailing blanks, a leading newline, a non-ASCII byte, a digit outside the base, and decimal text
// beyond int32_t or a pattern beyond 32 bits all give 0.
TEST(StrToLong, ShouldGiveZeroForTextThatIsNotOneInteger) {
  const std::string NotNumbers[] = {
      "",
      " ",
      "\t",
      "-",
      "+",
      "$",
      "0x",
      "%",
      "&",
      "- 5",
      "+-5",
      "42 ",
      "12a",
      "4 2",
      "1.5",
      "$1G",
      "%102",
      "&8",
      "0x-1",
      "$$1",
      "\n42",
      std::string("\0" "42", 3),
      std::string("-\0" "1", 3),
      "2147483648",
      "-2147483649",
      "99999999999999999999",
      "$100000000",
      "-$100000000",
      "%111111111111111111111111111111111",
      "\xB3" "12",
  };
  for (const std::string& Text : NotNumbers) {
    EXPECT_EQ(StrToLong(Text), 0) << "text " << PrintToString(Text);
  }
}

// For text that is not a number, the default is not used: "x" with default 5 gives 0.
TEST(StrToLongDef, ShouldGiveZeroNotDefaultForNonNumbers) {
  EXPECT_EQ(StrToLongDef("12", 5), 12);
  EXPECT_EQ(StrToLongDef("x", 5), 0);
  EXPECT_EQ(StrToLongDef("", -1), 0);
}

struct LongToText {
  int32_t N;
  std::string Expected;
};

// TwoDigits zero-pads one digit and keeps the first two characters of longer text. So 123 gives
// "12", -12 gives "-1", and -5 is left as "-5" with no pad.
TEST(NumberText, ShouldWriteDecimal) {
  const LongToText Plain[] = {
      {0, "0"}, {42, "42"}, {-1, "-1"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const LongToText& C : Plain) EXPECT_EQ(LongToStr(C.N), C.Expected) << "number " << C.N;

  const LongToText Two[] = {
      {7, "07"}, {0, "00"}, {12, "12"}, {123, "12"}, {-5, "-5"}, {-12, "-1"},
  };
  for (const LongToText& C : Two) EXPECT_EQ(TwoDigits(C.N), C.Expected) << "number " << C.N;
}

// Commas go every three digits counted from the right. The sign is outside the grouping, so -100
// gets no comma.
TEST(FormatThousands, ShouldGroupDigitsInThrees) {
  const LongToText Cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {INT32_MAX, "2,147,483,647"},
      // The sign goes in front of the grouped digits.
      {-1, "-1"},
      {-100, "-100"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-123456, "-123,456"},
      {INT32_MIN, "-2,147,483,648"},
  };
  for (const LongToText& C : Cases) EXPECT_EQ(FormatThousands(C.N), C.Expected) << "number " << C.N;
}

// LongToHex writes the low Digits hex digits: 0xDEADBEEF at 4 gives "beef", 10 digits zero-pads to
// "00ffffffff", and 0 digits gives "".
TEST(HexText, ShouldWriteLowerCaseDigits) {
  const std::pair<uint8_t, std::string> Bytes[] = {
      {0x00, "00"}, {0x0F, "0f"}, {0x10, "10"}, {0xA5, "a5"}, {0xFF, "ff"},
  };
  for (const auto& [B, Expected] : Bytes) EXPECT_EQ(ByteToHex(B), Expected) << "byte " << int(B);

  struct LongHexRow {
    uint32_t Value;
    uint8_t Digits;
    std::string Expected;
  };
  const LongHexRow Longs[] = {
      {0x1F, 4, "001f"},
      {0xDEADBEEF, 8, "deadbeef"},
      {0xDEADBEEF, 4, "beef"},
      {0x12, 0, ""},
      {0, 1, "0"},
      {0xFFFFFFFF, 10, "00ffffffff"},
  };
  for (const LongHexRow& R : Longs) {
    EXPECT_EQ(LongToHex(R.Value, R.Digits), R.Expected) << "value " << R.Value << ", " << int(R.Digits) << " digits";
  }
}

// The result is right-aligned in ten columns. 0.125 is exact in binary, so its rounding to "0.13"
// shows halves going up in magnitude rather than to even.
TEST(RealToStr, ShouldRoundAndRightAlignInTenColumns) {
  struct RealRow {
    double Value;
    uint8_t Decimals;
    std::string Expected;
  };
  const RealRow Rows[] = {
      {3.14159, 2, "      3.14"},
      {7, 0, "         7"},
      {-1.5, 1, "      -1.5"},
      {0.001, 3, "     0.001"},
      // Halves round away from zero.
      {2.5, 0, "         3"},
      {-2.5, 0, "        -3"},
      {0.125, 2, "      0.13"},
      // A longer text is not cut to ten.
      {1234567890.5, 1, "1234567890.5"},
  };
  for (const RealRow& R : Rows) {
    EXPECT_EQ(RealToStr(R.Value, R.Decimals), R.Expected) << "value " << R.Value << ", " << int(R.Decimals) << " decimals";
  }
  // But nothing grows past 255.
  EXPECT_EQ(RealToStr(1e300, 0).size(), 255u);
  // 1.0 with 255 decimals is "1." plus 255 zeros, cut to 255 characters.
  EXPECT_EQ(RealToStr(1.0, 255), "1." + std::string(253, '0'));
}

// Sizes up to 1000 are bytes with "b". Above that the size is divided by 1000 with halves rounded
// up. 999500 gives 999.5, which becomes 1000K, and INT32_MAX gives 2.147, which becomes 2G. The
// result is right-aligned in six columns, and negative sizes stay in bytes.
TEST(SizeText, ShouldShowSizesInSixColumns) {
  const LongToText Cases[] = {
      {0, "    0b"},
      {512, "  512b"},
      {1000, " 1000b"},
      {1001, "    1K"},
      {2048, "    2K"},
      {2500, "    3K"},
      {999499, "  999K"},
      {999500, " 1000K"},
      {1000000, " 1000K"},
      {1000001, "    1M"},
      {1500000, "    2M"},
      {1000000000, " 1000M"},
      {1000000001, "    1G"},
      {INT32_MAX, "    2G"},
      {-5, "   -5b"},
  };
  for (const LongToText& C : Cases) EXPECT_EQ(SizeText(C.N), C.Expected) << "size " << C.N;
}

TEST(YesNo, ShouldGiveThreeCharacters) {
  EXPECT_EQ(YesNo(true), "Yes");
  // "No" is padded to three characters, the length of "Yes".
  EXPECT_EQ(YesNo(false), "No ");
}

// The buffer is read up to Len bytes or its first NUL, whichever comes first. Buf + 4 shows that
// byte 0xFF after the NUL is kept.
TEST(CharsToStr, ShouldStopAtLenOrTheFirstZero) {
  const char Buf[] = {'a', 'b', 'c', '\0', 'd', 'e', '\xFF'};
  EXPECT_EQ(CharsToStr(Buf, 7), "abc");
  EXPECT_EQ(CharsToStr(Buf, 2), "ab");
  EXPECT_EQ(CharsToStr(Buf, 0), "");
  EXPECT_EQ(CharsToStr(Buf + 4, 3), "de\xFF");
}

}  // namespace
