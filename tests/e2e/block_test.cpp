// Block mode in the quiltrix binary: select with the cursor keys, then fill
// or move; an extended key whose scan code is a command letter starts
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using BlockMode = TE2eTest;

// What row 25 shows while a rectangle is selected.
constexpr const char* SelectPrompt = "[M]ove [C]opy [E]rase [F]ill";

TEST_F(BlockMode, ShouldRecolourTheSelectionWithTheCurrentAttribute) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Hello world"));
  // The text is in attribute 7; Alt-Q makes the current one 8.
  ASSERT_TRUE(Alt('q'));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Alt('b'));
  ASSERT_TRUE(WaitFor(SelectPrompt));
  for (int I = 0; I < 4; ++I) ASSERT_TRUE(Key(Right));
  EXPECT_EQ(int(Screen().AttrAt(5, 1)), 0x70) << "the selection is highlighted";
  ASSERT_TRUE(Type("F"));
  ASSERT_TRUE(WaitFor("Attribute"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return !S.Contains(SelectPrompt); },
                        "block mode to end"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 11), "Hello world") << S.Text();
  for (int X = 1; X <= 5; ++X) EXPECT_EQ(int(S.AttrAt(X, 1)), 0x08) << "column " << X;
  for (int X = 6; X <= 11; ++X) EXPECT_EQ(int(S.AttrAt(X, 1)), 0x07) << "column " << X;
  EXPECT_EQ(S.CursorX(), 5);
  EXPECT_EQ(S.CursorY(), 1);
}

TEST_F(BlockMode, ShouldMoveTheSelectionToWhereTheArrowsTakeIt) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ab"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Type("cd"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Key(Up));
  ASSERT_TRUE(Alt('b'));
  ASSERT_TRUE(WaitFor(SelectPrompt));
  ASSERT_TRUE(Key(Right));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Type("M"));
  ASSERT_TRUE(WaitFor("[ENTER] Confirm"));
  for (TKeyName K : {Down, Down, Right, Right, Right}) ASSERT_TRUE(Key(K));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return !S.Contains("[ENTER] Confirm"); },
                        "the move to end"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 5), "\n\n   ab\n   cd\n") << S.Text();
}

// Ins comes as 0 and scan code 82, the circle's "R".
TEST_F(BlockMode, ShouldStartNothingOnIns) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Hi"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Alt('b'));
  ASSERT_TRUE(WaitFor(SelectPrompt));
  ASSERT_TRUE(Key(Ins));
  TScreen S = Screen();
  EXPECT_TRUE(S.Contains(SelectPrompt)) << S.Text();
  EXPECT_FALSE(S.Contains(" Chars ")) << S.Text();
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitUntil([](const TScreen& Now) { return !Now.Contains(SelectPrompt); },
                        "block mode to end"));
  S = Screen();
  EXPECT_EQ(S.Rows(1, 2), "Hi\n") << S.Text();
  EXPECT_EQ(int(S.AttrAt(1, 1)), 0x07);
}

}  // namespace
