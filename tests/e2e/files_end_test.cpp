// The quiltrix binary on a pseudo-terminal at its end: Exit writes the
// settings and removes the undo files, and a terminal closed on unsaved
// work leaves a recovery file that opens with the picture, and no undo files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using Ending = TE2eTest;

std::string Ruler() {
  std::string Tab;
  while (Tab.size() < 80) Tab += "---X";
  return Tab;
}

TEST_F(Ending, ShouldWriteTheSettingsAndRemoveTheUndoFilesOnExit) {
  ASSERT_TRUE(WriteFile("undo20.ans", "an old snapshot"));
  ASSERT_TRUE(WriteFile("undo21.ans", "no undo file of the program"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("twelve chars"));  // weight enough for a snapshot
  ASSERT_TRUE(ReadFile("undo1.ans").has_value());
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Left));  // to Yes: the question has no "Y" key
  ASSERT_TRUE(Key(Enter));
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()));
  EXPECT_EQ(ReadFile("quiltrix.ini").value_or(""),
            "[Sauce]\nTitle=\nArtist=\nGroup=\nUse=0\n\n"
            "[Various]\nTabs=2\nCharSet=1\nPGKeys=0\nSelCharSet=5\nTab=" + Ruler() + "\n\n"
            "[Transparent]\nChar=32\nAttribute=7\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"quiltrix.ini", "undo21.ans"}))
      << "the picture is not saved, and no recovery file is made";
}

TEST_F(Ending, ShouldLeaveARecoveryFileWhenTheTerminalClosesOnUnsavedWork) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("unsaved work"));  // weight enough for a snapshot
  ASSERT_TRUE(ReadFile("undo1.ans").has_value());
  EXPECT_EQ(Close(), 1);
  const auto Recovered = ReadFile("quiltrix-recovery.qlx");
  ASSERT_TRUE(Recovered.has_value());
  EXPECT_EQ(Recovered->size(), 8135u) << "one layer as QLX";
  EXPECT_EQ(Files(), std::vector<std::string>{"quiltrix-recovery.qlx"}) << "the undo files are deleted";

  // A session runs its program once: the next one gets the file in its own
  // working directory.
  TPtySession Next;
  ASSERT_TRUE(Next.WriteFile("quiltrix-recovery.qlx", *Recovered));
  ASSERT_TRUE(Next.StartProgram(QuiltrixBinary()));
  ASSERT_TRUE(Next.WaitFor("Ins:"));
  ASSERT_TRUE(Next.Alt('o'));
  ASSERT_TRUE(Next.Type("\t\t\x19quiltrix-recovery.qlx\r\t\t\r"));
  ASSERT_TRUE(Next.WaitFor("quiltrix-rec"));
  EXPECT_EQ(Next.Screen().Row(1).substr(0, 12), "unsaved work") << Next.Screen().Text();
  ASSERT_TRUE(Next.Type(" again"));
  EXPECT_EQ(Next.Close(), 1);
  EXPECT_TRUE(Next.ReadFile("quiltrix-recovery-2.qlx").has_value()) << "never over the first";
  EXPECT_EQ(Next.ReadFile("quiltrix-recovery.qlx"), Recovered);
}

TEST_F(Ending, ShouldLeaveNoRecoveryFileWithoutUnsavedWork) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Close(), 1);
  EXPECT_FALSE(ReadFile("quiltrix-recovery.qlx").has_value());
}

}  // namespace
