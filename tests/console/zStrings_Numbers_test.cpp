#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

struct TextToLong {
  std::string Text;
  int32_t Expected;
};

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

}  // namespace
