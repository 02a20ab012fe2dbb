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
  // The tenth character typed ("f") writes the snapshot of the picture
  // before it.
  ASSERT_TRUE(Type("abcdefghijkl"));
  EXPECT_EQ(Screen().Row(2).substr(0, 12), "abcdefghijkl") << Screen().Text();
  const auto Snapshot = ReadFile("undo1.ans");
  ASSERT_TRUE(Snapshot.has_value());
  EXPECT_NE(Snapshot->find("abcde"), std::string::npos) << *Snapshot;
  EXPECT_EQ(Snapshot->find("abcdef"), std::string::npos) << *Snapshot;

  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Rows(2, 2) == "abcde"; },
                        "row 2 back to the picture before the tenth character"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 4), "Undo") << S.Text();
  EXPECT_EQ(S.CursorY(), 2);
  EXPECT_EQ(S.CursorX(), 13);
}

}  // namespace
