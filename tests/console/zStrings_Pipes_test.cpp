/*
 * Tests for pipe codes, where "|" plus the next two characters is a colour code or a command that
 * takes no screen column. The tests check measuring text without codes, widening a field by its
 * codes, and removing either every code or only colour codes. They also check writing a colour as
 * a code and building a button caption. The rows show how each function treats a pipe with fewer
 * than two characters after it, and where scanning resumes after a code.
 */
#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

struct LengthRow {
  std::string S;
  uint8_t Expected;
};

// A pipe with two characters after it is skipped as three, and a shorter tail is counted as text,
// so "ab|1" is 4. "||ab" reads "||a" as one code, leaving 1. In "|ab|cd|", "|ab" and "|cd" are
// codes and only the last pipe counts.
TEST(VisibleLength, ShouldNotCountCodes) {
  const LengthRow Rows[] = {
      {"", 0},
      {"plain", 5},
      {"ab|1", 4},  // too short for a code
      {"|15Hi|07", 2},
      {"|CLtext", 4},  // a command counts as a code too
      {"||ab", 1},
      {"ab||", 4},
      {"|||", 0},
      {"|ab|cd|", 1},
      {"a|", 2},
  };
  for (const LengthRow& R : Rows) EXPECT_EQ(VisibleLength(R.S), R.Expected) << "text " << PrintToString(R.S);
}

// The width grows by the code characters, three for each code. The sum is a uint8_t.
TEST(CodedWidth, ShouldAddTheCodesToWidth) {
  EXPECT_EQ(CodedWidth("Hi", 10), 10);
  EXPECT_EQ(CodedWidth("|15Hi", 10), 13);
  EXPECT_EQ(CodedWidth("ab|1", 10), 10);
  // Byte arithmetic: 250 + 9 wraps to 3.
  EXPECT_EQ(CodedWidth("|15|07|12x", 250), 3);
}

struct TextRow {
  std::string S, Expected;
};

// Unlike VisibleLength, a pipe with one or no character after it is dropped along with that
// character: "ab|1" gives "ab".
TEST(RemovePipeCodes, ShouldDropEveryPipeWithUpToTwoCharacters) {
  const TextRow Rows[] = {
      {"|15Hi|07", "Hi"},
      {"|CLx", "x"},
      {"ab|1", "ab"},
      {"a|", "a"},
      {"||ab", "b"},
      {"plain", "plain"},
  };
  for (const TextRow& R : Rows) EXPECT_EQ(RemovePipeCodes(R.S), R.Expected) << "text " << PrintToString(R.S);
}

// A code is dropped only when StrToLong reads its two characters as 0 to 23, which is why "|$F"
// and "| 5" go while "|24" and "|-1" stay. In "||15", "||1" is kept and the scan resumes at "5",
// so "|15" is never seen.
TEST(StripColorCodes, ShouldDropColourCodesAndKeepTheRest) {
  const TextRow Rows[] = {
      {"|15Hi|07", "Hi"},
      {"|00x", "x"},
      {"|01x|23y", "xy"},
      {"|24x", "|24x"},  // beyond the writer's colours
      {"|CLx", "|CLx"},
      {"|$Fx", "x"},  // "$F" reads as 15
      {"| 5x", "x"},  // leading blank skipped by the number reader
      {"|-1x", "|-1x"},
      {"a|1", "a|1"},
      {"|0", "|0"},
      // The scan goes on after the two characters of a kept code.
      {"|||15", "|||15"},
      {"||15", "||15"},
  };
  for (const TextRow& R : Rows) EXPECT_EQ(StripColorCodes(R.S), R.Expected) << "text " << PrintToString(R.S);
}

TEST(ColorToPipe, ShouldWriteTwoDigits) {
  const std::pair<uint8_t, std::string> Cases[] = {
      {0, "|00"}, {4, "|04"}, {15, "|15"}, {16, "|07"}, {255, "|07"},
  };
  for (const auto& [Color, Expected] : Cases) EXPECT_EQ(ColorToPipe(Color), Expected) << "colour " << int(Color);
}

TEST(MakeButton, ShouldMarkTheHotLetter) {
  const TextRow Rows[] = {
      {"Save", "|00|23\xDDS\xDE|07|16ave"},
      {"X", "|00|23\xDDX\xDE|07|16"},
      {"", "|00|23\xDD\xDE|07|16"},
  };
  for (const TextRow& R : Rows) EXPECT_EQ(MakeButton(R.S), R.Expected) << "caption " << PrintToString(R.S);
  // With a 255-character caption the framed result is still cut to 255 characters.
  EXPECT_EQ(MakeButton(std::string(255, 'a')).size(), 255u);
}

}  // namespace
