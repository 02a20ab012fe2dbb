// The quiltrix binary on a pseudo-terminal: start-up, typing, the F-keys,
// the colour keys, the cursor keys, and the end when the terminal closes.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"
#include "screen_text.h"

using namespace e2e;

namespace {

using Quiltrix = TE2eTest;

// On a fresh screen, rows 1 to 24 come out of Rows as 23 line ends with no text. So every row
// there is blank, and the status bar on row 25 is left out.
TEST_F(Quiltrix, ShouldStartOnABlankScreenWithTheCursorHome) {
  ASSERT_TRUE(Start());
  const TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 24), std::string(23, '\n')) << S.Text();
  EXPECT_EQ(At(S), "(1, 1)");
  // The home cell already has attribute 7, which is the one the next test expects typed characters
  // to get.
  EXPECT_EQ(int(S.AttrAt(1, 1)), 7);
}

TEST_F(Quiltrix, ShouldTypeAtTheCursorInAttributeSeven) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Hello"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 2), "Hello\n") << S.Text();
  for (int X = 1; X <= 5; ++X) {
    EXPECT_EQ(int(S.AttrAt(X, 1)), 7) << "column " << X;
    EXPECT_TRUE(S.Cell(X, 1).Exact) << "column " << X;
  }
  EXPECT_EQ(At(S), "(6, 1)");
}

TEST_F(Quiltrix, ShouldTypeTheBlockSetWithTheFunctionKeys) {
  ASSERT_TRUE(Start());
  // The ten F-keys in order type the ten characters of BlockSet on row 1. That leaves the cursor
  // one past them, at column 11.
  for (TKeyName K : {F1, F2, F3, F4, F5, F6, F7, F8, F9, F10}) ASSERT_TRUE(Key(K));
  const TScreen S = Screen();
  EXPECT_EQ(Text(S, 1, 1, 10), BlockSet) << S.Text();
  EXPECT_EQ(At(S), "(11, 1)");
}

TEST_F(Quiltrix, ShouldChangeTheAttributeOfTheNextCharacterWithAltQWAndI) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('q'));
  ASSERT_TRUE(Type("a"));
  ASSERT_TRUE(Alt('w'));
  ASSERT_TRUE(Type("b"));
  // The attribute carries over from one character to the next, so each expected value builds on
  // the one before. Alt-I swaps the two hex digits: 0x18 becomes 0x81.
  ASSERT_TRUE(Alt('i'));
  ASSERT_TRUE(Type("c"));
  const TScreen S = Screen();
  EXPECT_EQ(Text(S, 1, 1, 3), "abc") << S.Text();
  EXPECT_EQ(int(S.AttrAt(1, 1)), 0x08);
  EXPECT_EQ(int(S.AttrAt(2, 1)), 0x18);
  EXPECT_EQ(int(S.AttrAt(3, 1)), 0x81);
}

TEST_F(Quiltrix, ShouldMoveWithTheCursorKeysAndStayAtTheEdges) {
  ASSERT_TRUE(Start());
  struct {
    TKeyName Key;
    const char* Cursor;
  } const Steps[] = {
      {Left, "(1, 1)"}, {Up, "(1, 1)"},   {End, "(80, 1)"},  {Right, "(80, 1)"},
      {Home, "(1, 1)"}, {Down, "(1, 2)"}, {PgDn, "(1, 25)"}, {Down, "(1, 25)"},
      {PgUp, "(1, 1)"},
  };
  for (const auto& Step : Steps) {
    ASSERT_TRUE(Key(Step.Key));
    EXPECT_EQ(At(Screen()), Step.Cursor) << "after key " << int(Step.Key);
  }
}

TEST_F(Quiltrix, ShouldGoToTheNextRowOnEnterAndRubOutOnBackspace) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("abc"));
  ASSERT_TRUE(Key(Backspace));
  EXPECT_EQ(At(Screen()), "(3, 1)");
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Type("de"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Key(Backspace));  // at column 1: blanks the cell there
  const TScreen S = Screen();
  // Backspace after "abc" rubs out the c and goes back to column 3. Home then Backspace on row 2
  // blanks the d and keeps the cursor in column 1, giving " e".
  EXPECT_EQ(S.Rows(1, 3), "ab\n e\n") << S.Text();
  EXPECT_EQ(At(S), "(1, 2)");
}

TEST_F(Quiltrix, ShouldStopAtEveryFourthColumnOnTab) {
  ASSERT_TRUE(Start());
  std::string Stops;
  for (int I = 0; I < 21; ++I) {
    ASSERT_TRUE(Key(Tab));
    Stops += std::to_string(Screen().CursorX()) + " ";
  }
  // The 20th Tab reaches column 80, and the 21st wraps to column 4 on the same row, as the check
  // of the row below shows.
  EXPECT_EQ(Stops, "4 8 12 16 20 24 28 32 36 40 44 48 52 56 60 64 68 72 76 80 4 ");
  EXPECT_EQ(Screen().CursorY(), 1);
}

TEST_F(Quiltrix, ShouldShiftTheRowInInsertMode) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("world"));
  ASSERT_TRUE(Key(Home));
  // The first Ins turns insert mode on, so "hi " pushes "world" three columns right. The second
  // Ins goes back to overwriting, so W replaces w.
  ASSERT_TRUE(Key(Ins));
  ASSERT_TRUE(Type("hi "));
  TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 1), "hi world") << S.Text();
  EXPECT_EQ(At(S), "(4, 1)");
  ASSERT_TRUE(Key(Ins));
  ASSERT_TRUE(Type("W"));
  S = Screen();
  EXPECT_EQ(S.Rows(1, 1), "hi World") << S.Text();
}

TEST_F(Quiltrix, ShouldRedrawTheOneLayerWithPgUpAndPgDnWhenTheyStepThroughLayers) {
  // PGKeys=1 makes PgUp and PgDn step through layers. With only one layer, each key redraws that
  // same layer and leaves the cursor at (6, 2), where Down put it.
  ASSERT_TRUE(WriteFile("quiltrix.ini", "[Various]\nPGKeys=1\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Layer"));
  ASSERT_TRUE(Key(Down));
  for (TKeyName K : {PgUp, PgDn}) {
    ASSERT_TRUE(Key(K));
    const TScreen S = Screen();
    EXPECT_EQ(S.Rows(1, 24), "Layer" + std::string(23, '\n')) << S.Text();
    EXPECT_EQ(At(S), "(6, 2)") << "the cursor stays after key " << int(K);
  }
}

TEST_F(Quiltrix, ShouldEndWhenTheTerminalCloses) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("unsaved"));
  // The test expects Close to give 1 when the terminal closes with unsaved typing.
  EXPECT_EQ(Close(), 1);
}

}  // namespace
