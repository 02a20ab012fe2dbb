// The quiltrix binary on a pseudo-terminal: Ctrl-Z puts back the picture
// kept in the undo file of the working directory.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using QuiltrixUndo = TE2eTest;

TEST_F(QuiltrixUndo, ShouldBringBackTheEarlierPictureWithCtrlZ) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Undo"));
  ASSERT_TRUE(Key(Enter));
  // The first character writes the snapshot of the empty picture, the
  // eleventh ("g") that of the picture before it.
  ASSERT_TRUE(Type("abcdefghijkl"));
  EXPECT_EQ(Screen().Row(2).substr(0, 12), "abcdefghijkl") << Screen().Text();
  const auto Snapshot = ReadFile("undo2.ans");
  ASSERT_TRUE(Snapshot.has_value());
  EXPECT_NE(Snapshot->find("abcdef"), std::string::npos) << *Snapshot;
  EXPECT_EQ(Snapshot->find("abcdefg"), std::string::npos) << *Snapshot;

  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Rows(2, 2) == "abcdef"; },
                        "row 2 back to the picture before the eleventh character"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 4), "Undo") << S.Text();
  EXPECT_EQ(S.CursorY(), 2);
  EXPECT_EQ(S.CursorX(), 13);
}

// Regression: a snapshot was taken only once the weights filled, so the
// picture before the first letters could never come back.
TEST_F(QuiltrixUndo, ShouldStepBackThroughTypingToTheEmptyPicture) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("abcd"));
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 4) == "    "; },
                        "four letters undone"));

  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Type(std::string(40, 'x')));
  for (const int Left : {30, 20, 10, 0}) {
    ASSERT_TRUE(Ctrl('z'));
    ASSERT_TRUE(WaitUntil(
        [&](const TScreen& S) {
          return S.Row(1).substr(0, 41) == std::string(Left, 'x') + std::string(41 - Left, ' ');
        },
        std::to_string(Left) + " letters left"));
  }
}

TEST_F(QuiltrixUndo, ShouldTakeBackTheTypingAfterACommandThenTheCommand) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("top"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Alt('n'));  // a blank row at the cursor: "top" goes to row 2
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(2).substr(0, 3) == "top"; }, "row inserted"));
  ASSERT_TRUE(Type("new"));
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil(
      [](const TScreen& S) { return S.Row(1).substr(0, 3) == "   " && S.Row(2).substr(0, 3) == "top"; },
      "the typing gone, the inserted row still there"));
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 3) == "top"; },
                        "the inserted row gone"));
}

}  // namespace
