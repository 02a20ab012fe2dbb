#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

TEST(Cut255, ShouldKeepTheFirst255Characters) {
  const std::string Long = std::string(255, 'a') + "bc";
  EXPECT_EQ(Cut255(Long), std::string(255, 'a'));
  EXPECT_EQ(Cut255(std::string(255, 'z')), std::string(255, 'z'));
  EXPECT_EQ(Cut255(""), "");
}

TEST(CaseMapping, ShouldMapAsciiLettersOnly) {
  // The bytes just outside "A".."Z" and "a".."z", and code page 437 letters.
  const std::pair<char, char> Lower[] = {
      {'A', 'a'}, {'Z', 'z'}, {'M', 'm'}, {'a', 'a'}, {'@', '@'},
      {'[', '['}, {'1', '1'}, {'\x8E', '\x8E'}, {'\x80', '\x80'}, {'\xFF', '\xFF'},
  };
  for (const auto& [Ch, Expected] : Lower) {
    EXPECT_EQ(LowerChar(Ch), Expected) << "char " << PrintToString(Ch);
  }
  const std::pair<char, char> Upper[] = {
      {'a', 'A'}, {'z', 'Z'}, {'m', 'M'}, {'A', 'A'}, {'`', '`'},
      {'{', '{'}, {'1', '1'}, {'\x84', '\x84'}, {'\xE0', '\xE0'}, {'\xFF', '\xFF'},
  };
  for (const auto& [Ch, Expected] : Upper) {
    EXPECT_EQ(UpperChar(Ch), Expected) << "char " << PrintToString(Ch);
  }

  struct CaseRow {
    std::string Text, Upper, Lower;
  };
  const CaseRow Rows[] = {
      {"", "", ""},
      {"Hello, World 42", "HELLO, WORLD 42", "hello, world 42"},
      {"`az{@AZ[", "`AZ{@AZ[", "`az{@az["},
      {"\x84\x8E\x87\x80", "\x84\x8E\x87\x80", "\x84\x8E\x87\x80"},  // ä Ä ç Ç
  };
  for (const CaseRow& R : Rows) {
    EXPECT_EQ(UpperStr(R.Text), R.Upper) << "text " << PrintToString(R.Text);
    EXPECT_EQ(LowerStr(R.Text), R.Lower) << "text " << PrintToString(R.Text);
  }
}

TEST(PosNoCase, ShouldFindTheFirstOccurrenceIgnoringCase) {
  struct PosRow {
    std::string Sub, S;
    int32_t Expected;
  };
  const PosRow Rows[] = {
      {"b", "abc", 2},
      {"B", "abc", 2},
      {"ABC", "xabcabc", 2},
      {"abc", "abc", 1},
      {"c", "abc", 3},
      {"x", "abc", 0},
      {"abcd", "abc", 0},
      {"", "abc", 0},
      {"", "", 0},
      {"a", "", 0},
      {"\x84", "\x8E", 0},  // ä and Ä are not folded
  };
  for (const PosRow& R : Rows) {
    EXPECT_EQ(PosNoCase(R.Sub, R.S), R.Expected) << PrintToString(R.Sub) << " in " << PrintToString(R.S);
    EXPECT_EQ(ContainsNoCase(R.Sub, R.S), R.Expected > 0) << PrintToString(R.Sub) << " in " << PrintToString(R.S);
  }
}

TEST(ReplaceAll, ShouldReplaceEveryOccurrenceIgnoringCase) {
  struct ReplaceRow {
    std::string S, Find, Repl, Expected;
  };
  const ReplaceRow Rows[] = {
      {"dd/mm/yyyy", "YYYY", "2026", "dd/mm/2026"},
      {"aXbxc", "x", "-", "a-b-c"},
      {"Hello", "hello", "WoRlD", "WoRlD"},
      {"abc", "b", "", "ac"},
      {"", "a", "b", ""},
      // A replacement that forms a new occurrence with its neighbours.
      {"aabb", "ab", "", ""},
      // Repl holding Find would never end: S stays as it is.
      {"aaa", "a", "ab", "aaa"},
      {"abc", "B", "xbx", "abc"},
      {"abc", "", "x", "abc"},
  };
  for (const ReplaceRow& R : Rows) {
    EXPECT_EQ(ReplaceAll(R.S, R.Find, R.Repl), R.Expected)
        << PrintToString(R.Find) << " by " << PrintToString(R.Repl) << " in " << PrintToString(R.S);
  }
}

TEST(ReplaceAll, ShouldCutAGrowingTextAt255) {
  // Each "x" becomes "yy"; once the text is full, the cut drops x's from
  // the end, and the loop still ends.
  EXPECT_EQ(ReplaceAll(std::string(200, 'x'), "x", "yy"), std::string(255, 'y'));
}

}  // namespace
