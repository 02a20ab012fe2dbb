#include "zStrings.h"

#include <gtest/gtest.h>

#include <string>

using namespace zStrings;
using testing::PrintToString;

namespace {

// chr(255), the padding of justified lines.
const std::string F = "\xFF";

TEST(TakeLine, ShouldTakeALineAndLeaveTheRest) {
  struct TakeRow {
    std::string S;
    uint8_t Width;
    bool Justify;
    std::string Line, Rest;
  };
  const TakeRow Rows[] = {
      {"short", 10, false, "short", ""},
      {"exactly10!", 10, false, "exactly10!", ""},
      {"", 5, false, "", ""},
      {"hello world foo", 11, false, "hello ", "world foo"},
      {"ab cd ef", 6, false, "ab cd ", "ef"},
      {"hello world", 5, false, "hello", " world"},
      // Width 0 takes nothing.
      {"abc", 0, false, "", "abc"},
      {"abc", 0, true, "", "abc"},
      {"a b", 0, false, "", "a b"},
      {"", 0, false, "", ""},
      {"The cat. It sat on the mat", 12, true, "The cat. " + F + "It", "sat on the mat"},
      {"abcdefgh", 4, true, "abcd", "efgh"},
      {"a b", 10, true, "a b", ""},  // the last line is not justified
  };
  for (const TakeRow& R : Rows) {
    std::string S = R.S;
    const std::string Line = TakeLine(S, R.Width, R.Justify);
    const std::string Row = PrintToString(R.S) + " at width " + std::to_string(R.Width) + (R.Justify ? ", justified" : "");
    EXPECT_EQ(Line, R.Line) << Row;
    EXPECT_EQ(S, R.Rest) << Row;
  }
}

TEST(JustifyLine, ShouldPadBlanksUpToWidth) {
  struct JustifyRow {
    std::string Line;
    uint8_t Width;
    std::string Expected;
  };
  const JustifyRow Rows[] = {
      {"a b", 5, "a " + F + F + "b"},
      {"  a b ", 5, "a " + F + F + "b"},
      {"a b c", 7, "a " + F + "b " + F + "c"},
      // Padding starts at the first blank after the first full stop.
      {"a b. c d", 9, "a b. " + F + "c d"},
      // Each round gives a blank one fill, then goes round to the front.
      {"a b c", 9, "a " + F + F + "b " + F + F + "c"},
      {"a b. c d", 12, "a " + F + "b. " + F + F + "c " + F + "d"},
      {"a b.", 5, "a " + F + "b."},  // a full stop at the end does not count
      // Only one trailing blank goes.
      {"a b  ", 6, "a " + F + "b " + F},
      // Left as they are, after the blanks are trimmed.
      {"ab", 5, "ab"},
      {"", 5, ""},
      {"   ", 5, ""},
      {"a b", 3, "a b"},
      {" a b ", 3, "a b"},
      {"a b c d", 3, "a b c d"},  // longer than Width: no padding
  };
  for (const JustifyRow& R : Rows) {
    EXPECT_EQ(JustifyLine(R.Line, R.Width), R.Expected) << PrintToString(R.Line) << " to width " << int(R.Width);
  }
}

TEST(SplitLastWord, ShouldMoveTheWordsAfterTheLastBlankBeforeWidth) {
  struct SplitRow {
    std::string S;
    uint8_t Width;
    uint8_t Result;
    std::string NewS, Rest;
  };
  const SplitRow Rows[] = {
      {"hello world foo", 12, 6, "hello", "world foo"},
      {"hello world foo", 13, 12, "hello world", "foo"},
      {"ab cd", 5, 3, "ab", "cd"},
      {" abcdef", 3, 1, "", "abcdef"},
      {"hello world", 20, 0, "hello world", ""},  // shorter than Width
      {"helloworld", 5, 0, "helloworld", ""},
      {"abcdef ghi", 5, 0, "abcdef ghi", ""},  // the blank lies beyond
      {" abc", 1, 0, " abc", ""},
      {" abc", 0, 0, " abc", ""},
  };
  for (const SplitRow& R : Rows) {
    std::string S = R.S;
    std::string Rest = "left over";
    const uint8_t Result = SplitLastWord(S, Rest, R.Width);
    const std::string Row = PrintToString(R.S) + " at width " + std::to_string(R.Width);
    EXPECT_EQ(Result, R.Result) << Row;
    EXPECT_EQ(S, R.NewS) << Row;
    EXPECT_EQ(Rest, R.Rest) << Row;
  }
}

}  // namespace
