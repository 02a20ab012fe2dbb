// The quiltrix binary on a pseudo-terminal: the line tools on Alt-T and a
// row inserted with Alt-N.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using LineTools = TE2eTest;

TEST_F(LineTools, ShouldCentreAWordOnItsRowAndMoveItDownWithAnInsertedRow) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Hello"));
  ASSERT_TRUE(Alt('t'));
  ASSERT_TRUE(WaitFor("Center Text"));
  ASSERT_TRUE(Key(Enter));
  // Five characters start at column (80 - 5) div 2 = 37.
  const std::string Centred = std::string(36, ' ') + "Hello" + std::string(39, ' ');
  ASSERT_TRUE(WaitUntil([&](const TScreen& S) { return S.Row(1) == Centred; }, "Hello centred"));
  TScreen S = Screen();
  EXPECT_EQ(S.Rows(2, 24), std::string(22, '\n')) << "the list has gone\n" << S.Text();
  EXPECT_EQ(S.CursorX(), 6) << "the cursor stays";
  EXPECT_EQ(S.CursorY(), 1);

  ASSERT_TRUE(Alt('n'));
  ASSERT_TRUE(WaitUntil([&](const TScreen& S) { return S.Row(2) == Centred; }, "Hello on row 2"));
  S = Screen();
  EXPECT_EQ(S.Row(1), std::string(80, ' ')) << S.Text();
  EXPECT_EQ(S.CursorY(), 1);
}

}  // namespace
