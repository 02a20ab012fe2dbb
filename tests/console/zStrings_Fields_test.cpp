/*
 * Table-driven tests for the zStrings text-field helpers: repeating, padding, filling, centring on
 * an 80-column line, stripping and trailing slashes. Most row types hold a function pointer next
 * to the inputs and the expected text, so one loop checks several functions that share a
 * signature. The failure message rebuilds the call from the row's Name and arguments. The rows pin
 * the edges: lengths of 0 and 255, negative and oversized lengths, empty text, and text longer
 * than the field, which is cut rather than kept.
 */
#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

TEST(RepeatChar, ShouldRepeatCountTimes) {
  EXPECT_EQ(RepeatChar('x', 0), "");
  EXPECT_EQ(RepeatChar('x', 3), "xxx");
  // Byte 0xDB checks a value above 127 as a plain char, and 255 is the largest count tried.
  EXPECT_EQ(RepeatChar('\xDB', 255), std::string(255, '\xDB'));
}

// Rows for PadRight, PadLeft and PadCenter, which share the signature (text, uint8_t length, fill
// char); a uint8_t Len makes 255 the widest field.
struct PadRow {
  const char* Name;
  std::string (*Pad)(const std::string&, uint8_t, char);
  std::string S;
  uint8_t Len;
  char Ch;
  std::string Expected;
};

// Text longer than Len is cut from the end for all three, so PadLeft("12345", 3) keeps "123", not
// the last three digits. PadCenter puts the odd fill on the right: "abc" to 8 leaves 5 fills, 2
// before and 3 after.
TEST(Padding, ShouldPadOrCutToLen) {
  const PadRow Rows[] = {
      {"PadRight", PadRight, "ab", 4, '.', "ab.."},
      {"PadRight", PadRight, "abc", 3, '.', "abc"},
      {"PadRight", PadRight, "abcdef", 3, '.', "abc"},
      {"PadRight", PadRight, "", 0, '.', ""},
      {"PadRight", PadRight, "", 255, ' ', std::string(255, ' ')},
      {"PadLeft", PadLeft, "12345", 3, '0', "123"},
      {"PadLeft", PadLeft, "7", 3, '0', "007"},
      {"PadLeft", PadLeft, "abc", 3, '0', "abc"},
      {"PadLeft", PadLeft, "abc", 0, '0', ""},
      {"PadCenter", PadCenter, "abc", 8, '*', "**abc***"},
      {"PadCenter", PadCenter, "ab", 4, '*', "*ab*"},
      {"PadCenter", PadCenter, "", 3, '-', "---"},
      {"PadCenter", PadCenter, "abcdef", 4, '*', "abcd"},
      {"PadCenter", PadCenter, "abcd", 4, '*', "abcd"},
  };
  for (const PadRow& R : Rows) {
    // int(R.Len) prints the length as a number rather than as a character.
    EXPECT_EQ(R.Pad(R.S, R.Len, R.Ch), R.Expected)
        << R.Name << "(" << PrintToString(R.S) << ", " << int(R.Len) << ", " << PrintToString(R.Ch) << ")";
  }
}

// Unlike PadRow, Len is int32_t and comes after the fill char, so negative and above-255 lengths
// can be tried.
struct FillRow {
  const char* Name;
  std::string (*Fill)(const std::string&, char, int32_t);
  std::string S;
  char Ch;
  int32_t Len;
  std::string Expected;
};

// Len of zero or below gives "", and Len above 255 acts as 255: "ab" filled to 256 gets 253 fills.
// Text longer than Len keeps its front, so "abcdef" to 4 is "abcd" on either side.
TEST(Filling, ShouldFillThenCutToLen) {
  const FillRow Rows[] = {
      {"FillLeft", FillLeft, "abc", ' ', 0, ""},
      {"FillLeft", FillLeft, "abc", ' ', -5, ""},
      {"FillLeft", FillLeft, "abcdef", '0', 4, "abcd"},
      {"FillLeft", FillLeft, "7", '0', 3, "007"},
      {"FillLeft", FillLeft, "abc", '0', 3, "abc"},
      {"FillRight", FillRight, "7", '0', 3, "700"},
      {"FillRight", FillRight, "abcdef", '0', 4, "abcd"},
      {"FillRight", FillRight, "abc", '0', INT32_MIN, ""},
      // Len beyond 255 is 255.
      {"FillLeft", FillLeft, "ab", '.', 256, std::string(253, '.') + "ab"},
      {"FillLeft", FillLeft, "ab", '.', INT32_MAX, std::string(253, '.') + "ab"},
      {"FillRight", FillRight, "ab", '.', 1000, "ab" + std::string(253, '.')},
  };
  for (const FillRow& R : Rows) {
    EXPECT_EQ(R.Fill(R.S, R.Ch, R.Len), R.Expected)
        << R.Name << "(" << PrintToString(R.S) << ", " << PrintToString(R.Ch) << ", " << R.Len << ")";
  }
}

// CenterLine adds (80 - length) / 2 blanks in front and none behind: "abc" gets 77 / 2 = 38. Text
// of 80 or more is returned whole, while RightLine cuts it to 80.
TEST(ScreenLines, ShouldCentreAndRightAlignIn80Columns) {
  const std::string Line80(80, 'x');
  EXPECT_EQ(CenterLine(""), std::string(40, ' '));
  EXPECT_EQ(CenterLine("ab"), std::string(39, ' ') + "ab");
  EXPECT_EQ(CenterLine("abc"), std::string(38, ' ') + "abc");  // nothing behind
  EXPECT_EQ(CenterLine(Line80), Line80);
  EXPECT_EQ(CenterLine(Line80 + "yz"), Line80 + "yz");

  EXPECT_EQ(RightLine("ab"), std::string(78, ' ') + "ab");
  EXPECT_EQ(RightLine(Line80), Line80);
  EXPECT_EQ(RightLine(Line80 + "yz"), Line80);
}

TEST(IfStr, ShouldChooseByCond) {
  EXPECT_EQ(IfStr(true, "a", "b"), "a");
  EXPECT_EQ(IfStr(false, "a", "b"), "b");
}

// Rows for StripLeft, StripRight, StripBoth and RemoveChar, which all take (text, char).
struct StripRow {
  const char* Name;
  std::string (*Strip)(const std::string&, char);
  std::string S;
  char Ch;
  std::string Expected;
};

// The Strip functions remove the char only at the ends, so "--a-b--" keeps its inner "a-b".
// RemoveChar removes it everywhere.
TEST(Stripping, ShouldRemoveTheCharacter) {
  const StripRow Rows[] = {
      {"StripLeft", StripLeft, "  ab  ", ' ', "ab  "},
      {"StripLeft", StripLeft, "xxx", 'x', ""},
      {"StripLeft", StripLeft, "", ' ', ""},
      {"StripRight", StripRight, "  ab  ", ' ', "  ab"},
      {"StripRight", StripRight, "   ", ' ', ""},
      {"StripRight", StripRight, "", ' ', ""},
      {"StripBoth", StripBoth, "--a-b--", '-', "a-b"},
      {"StripBoth", StripBoth, "----", '-', ""},
      {"RemoveChar", RemoveChar, "-a-b-c-", '-', "abc"},
      {"RemoveChar", RemoveChar, "abc", '-', "abc"},
  };
  for (const StripRow& R : Rows) {
    EXPECT_EQ(R.Strip(R.S, R.Ch), R.Expected) << R.Name << "(" << PrintToString(R.S) << ", " << PrintToString(R.Ch) << ")";
  }
}

TEST(StripControls, ShouldRemoveBytesBelow32Only) {
  // The literal is split after each escape so that "\x01" does not swallow the following "b". The
  // explicit length 10 covers every byte. Space, 0x7F and bytes of 0x80 and up are kept.
  EXPECT_EQ(StripControls(std::string("a\x01" "b\x1F" "c d\x7F\x80\xFF", 10)), "abc d\x7F\x80\xFF");
  // Length 7 keeps the leading NUL byte in the string, so the test checks that it is removed along
  // with ESC, CR and LF.
  EXPECT_EQ(StripControls(std::string("\0\x1B[0m\r\n", 7)), "[0m");
  EXPECT_EQ(StripControls(""), "");
}

// Input and expected text for the one-argument helpers below.
struct TextRow {
  std::string S, Expected;
};

// The text is kept up to and including the last blank; with no blank the result is empty.
TEST(CutAtLastSpace, ShouldKeepTextUpToTheLastBlank) {
  const TextRow Rows[] = {
      {"hello world foo", "hello world "},
      {"trailing ", "trailing "},
      {" lead", " "},
      {"nospace", ""},
      {"", ""},
  };
  for (const TextRow& R : Rows) EXPECT_EQ(CutAtLastSpace(R.S), R.Expected) << "text " << PrintToString(R.S);
}

// AddSlash leaves text that already ends in "/" alone, and leaves a full 255-character text
// unchanged. RemoveSlash drops only one slash, so "/tmp//" becomes "/tmp/".
TEST(Slashes, ShouldAddAndRemoveOneTrailingSlash) {
  const TextRow Added[] = {
      {"", "/"},
      {"/tmp", "/tmp/"},
      {"/tmp/", "/tmp/"},
      {"/", "/"},
      // No room left for the slash in a full text.
      {std::string(255, 'a'), std::string(255, 'a')},
  };
  for (const TextRow& R : Added) EXPECT_EQ(AddSlash(R.S), R.Expected) << "path " << PrintToString(R.S);

  const TextRow Removed[] = {
      {"/tmp/", "/tmp"},
      {"/tmp//", "/tmp/"},
      {"/tmp", "/tmp"},
      {"/", ""},
      {"", ""},
  };
  for (const TextRow& R : Removed) EXPECT_EQ(RemoveSlash(R.S), R.Expected) << "path " << PrintToString(R.S);
}

}  // namespace
