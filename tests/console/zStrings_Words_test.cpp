#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

struct CountRow {
  std::string S;
  char Sep;
  uint8_t Expected;
};

TEST(WordCount, ShouldCountWords) {
  const CountRow Rows[] = {
      {"", '|', 0},
      {"5", '|', 1},
      {"1|2|3", '|', 3},
      {"a||b", '|', 3},
      {"|", '|', 2},
      {"|5|3", '|', 3},  // the stored form of a colour list
      {"", ' ', 0},
      {"   ", ' ', 0},
      {"red", ' ', 1},
      {"  red   green ", ' ', 2},
      {"a b c", ' ', 3},
      // The count stops at what a byte holds.
      {std::string(253, '|'), '|', 254},
      {std::string(254, '|'), '|', 255},
      {std::string(255, '|'), '|', 255},
  };
  for (const CountRow& R : Rows) {
    EXPECT_EQ(WordCount(R.S, R.Sep), R.Expected) << PrintToString(R.S) << " by " << PrintToString(R.Sep);
  }
}

struct WordRow {
  uint8_t N;
  std::string S;
  char Sep;
  std::string Expected;
};

TEST(GetWord, ShouldGiveWordN) {
  const WordRow Rows[] = {
      // The sole word of a text without a separator is that text.
      {1, "5", '|', "5"},
      {0, "5", '|', "5"},
      {1, "abc", '|', "abc"},
      {2, "5", '|', ""},
      {0, "1|2|3", '|', "1"},
      {1, "1|2|3", '|', "1"},
      {2, "1|2|3", '|', "2"},
      {3, "1|2|3", '|', "3"},
      {4, "1|2|3", '|', ""},
      {255, "1|2|3", '|', ""},
      {1, "|5|3", '|', ""},
      {2, "|5|3", '|', "5"},
      {2, "a||b", '|', ""},
      {3, "a||b", '|', "b"},
      {2, "a|", '|', ""},
      {1, "", '|', ""},
      {1, "  red   green ", ' ', "red"},
      {2, "  red   green ", ' ', "green"},
      {3, "  red   green ", ' ', ""},
      {1, "Off On", ' ', "Off"},
      {2, "Off On", ' ', "On"},
      {1, "solo", ' ', "solo"},
      {1, "   ", ' ', ""},
  };
  for (const WordRow& R : Rows) {
    EXPECT_EQ(GetWord(R.N, R.S, R.Sep), R.Expected)
        << "word " << int(R.N) << " of " << PrintToString(R.S) << " by " << PrintToString(R.Sep);
  }
}

TEST(GetWord, ShouldAgreeWithWordCountOnAListsLength) {
  const std::string Lists[] = {"5", "1|2|3", "|5|3", "a||b", "|"};
  for (const std::string& List : Lists) {
    const uint8_t Count = WordCount(List, '|');
    std::string Joined = GetWord(1, List, '|');
    for (uint8_t N = 2; N <= Count; ++N) Joined += "|" + GetWord(N, List, '|');
    EXPECT_EQ(Joined, List) << "list " << PrintToString(List);
    EXPECT_EQ(GetWord(Count + 1, List, '|'), "") << "list " << PrintToString(List);
  }
}

struct PositionRow {
  uint8_t N;
  std::string S;
  char Sep;
  uint8_t Expected;
};

TEST(WordPosition, ShouldGiveWhereWordNStarts) {
  const PositionRow Rows[] = {
      {0, "a|b", '|', 1},
      {1, "a|b", '|', 1},
      {2, "a|b", '|', 3},
      {2, "ab|cd|ef", '|', 4},
      {3, "ab|cd|ef", '|', 7},
      // A run of separators is one here, for every Sep.
      {2, "a||b", '|', 4},
      {3, "a||b", '|', 4},  // fewer words: the start of the last one
      {5, "a|b", '|', 3},
      {1, "|a", '|', 1},
      {2, "|a", '|', 2},
      {2, "a||", '|', 4},  // just past the end
      // Leading blanks are not skipped: they end an empty first word.
      {2, "  red   green", ' ', 3},
      {3, "  red   green", ' ', 9},
      {1, "", '|', 1},
      {2, "", '|', 1},
      // Past the end of a full text is beyond a byte: kept at 255.
      {2, "a" + std::string(254, '|'), '|', 255},
  };
  for (const PositionRow& R : Rows) {
    EXPECT_EQ(WordPosition(R.N, R.S, R.Sep), R.Expected)
        << "word " << int(R.N) << " of " << PrintToString(R.S) << " by " << PrintToString(R.Sep);
  }
}

TEST(TextBetween, ShouldGiveTheTextBetweenTheFirstMarks) {
  struct BetweenRow {
    std::string S, StartMark, EndMark, Expected;
  };
  const BetweenRow Rows[] = {
      {"a[b]c", "[", "]", "b"},
      {"x=1;y=2;", "=", ";", "1"},
      {"a<<b>>c", "<<", ">>", "b"},
      {"[]", "[", "]", ""},
      {"]x[", "[", "]", ""},  // the end mark comes first
      {"abc", "ab", "bc", ""},  // overlapping marks
      {"abc", "x", "c", "not found"},
      {"abc", "a", "x", "not found"},
      {"abc", "", "c", "not found"},
      {"abc", "a", "", "not found"},
      {"<B>x</B>", "<b>", "</b>", "not found"},  // case matters
  };
  for (const BetweenRow& R : Rows) {
    EXPECT_EQ(TextBetween(R.S, R.StartMark, R.EndMark), R.Expected)
        << PrintToString(R.S) << " between " << PrintToString(R.StartMark) << " and " << PrintToString(R.EndMark);
  }
}

}  // namespace
