// The quiltrix binary on a pseudo-terminal at its end: Exit writes the
// settings and removes the run's undo files, and a terminal closed on
// unsaved work leaves a recovery file that opens with the picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using Ending = TE2eTest;

// A session runs its program once: Next gets the recovery file in its own
// working directory and opens it with Alt-O.
bool OpenInNextSession(TPtySession& Next, const std::string& Recovered) {
  return Next.WriteFile("quiltrix-recovery.qlx", Recovered) && Next.StartProgram(QuiltrixBinary()) &&
         Next.WaitFor("Ins:") && Next.Alt('o') &&
         Next.Type("\t\t\x19quiltrix-recovery.qlx\r\t\t\r") && Next.WaitFor("quiltrix-rec");
}

std::string Ruler() {
  std::string Tab;
  while (Tab.size() < 80) Tab += "---X";
  return Tab;
}

// The user's own undo2.ans is there before the run: the run takes three
// snapshots (before the first, the eleventh and the 21st character typed),
// skips that name, and Exit removes only its own files.
TEST_F(Ending, ShouldWriteTheSettingsAndRemoveOnlyItsOwnUndoFilesOnExit) {
  ASSERT_TRUE(WriteFile("undo2.ans", "a picture of the user's"));
  ASSERT_TRUE(WriteFile("undo21.ans", "no undo file of the program"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("thirty characters, three snaps"));
  EXPECT_TRUE(ReadFile("undo1.ans").has_value());
  EXPECT_TRUE(ReadFile("undo3.ans").has_value());
  EXPECT_EQ(ReadFile("undo2.ans"), "a picture of the user's");
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Left));  // to Yes: the question has no "Y" key
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Save File?"));
  ASSERT_TRUE(Type("n"));
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()));
  EXPECT_EQ(ReadFile("quiltrix.ini").value_or(""),
            "[Sauce]\nTitle=\nArtist=\nGroup=\nUse=0\n\n"
            "[Various]\nTabs=2\nCharSet=1\nPGKeys=0\nSelCharSet=5\nTab=" + Ruler() + "\n\n"
            "[Transparent]\nChar=32\nAttribute=7\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"quiltrix.ini", "undo2.ans", "undo21.ans"}))
      << "the picture is not saved when the answer is NO, and no recovery file is made";
  EXPECT_EQ(ReadFile("undo2.ans"), "a picture of the user's");
}

TEST_F(Ending, ShouldLeaveARecoveryFileWhenTheTerminalClosesOnUnsavedWork) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("unsaved work"));
  ASSERT_TRUE(ReadFile("undo1.ans").has_value());
  EXPECT_EQ(Close(), 1);
  const auto Recovered = ReadFile("quiltrix-recovery.qlx");
  ASSERT_TRUE(Recovered.has_value());
  EXPECT_EQ(Recovered->size(), 8135u) << "one layer as QLX";
  EXPECT_EQ(Files(), std::vector<std::string>{"quiltrix-recovery.qlx"}) << "the undo file is gone";

  TPtySession Next;
  ASSERT_TRUE(OpenInNextSession(Next, *Recovered));
  EXPECT_EQ(Next.Screen().Row(1).substr(0, 12), "unsaved work") << Next.Screen().Text();
  ASSERT_TRUE(Next.Type(" again"));
  EXPECT_EQ(Next.Close(), 1);
  EXPECT_TRUE(Next.ReadFile("quiltrix-recovery-2.qlx").has_value()) << "never over the first";
  EXPECT_EQ(Next.ReadFile("quiltrix-recovery.qlx"), Recovered);
}

// The editor runs as nobody in a working directory it may not write in.
TEST_F(Ending, ShouldLeaveTheRecoveryFileInTheHomeDirectoryWhenTheWorkingOneTakesNone) {
  const std::string Home = Dir() + "/home";
  ASSERT_EQ(mkdir(Home.c_str(), 0777), 0);
  ASSERT_EQ(chmod(Home.c_str(), 0777), 0);
  SetLaunch({.SubDir = "", .Environment = {"HOME=" + Home}, .AsNobody = true});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("work in a locked directory"));
  EXPECT_EQ(Close(), 1);
  EXPECT_EQ(Files(), std::vector<std::string>{"home"});
  const auto Recovered = ReadFile("home/quiltrix-recovery.qlx");
  ASSERT_TRUE(Recovered.has_value());

  TPtySession Next;
  ASSERT_TRUE(OpenInNextSession(Next, *Recovered));
  EXPECT_EQ(Next.Screen().Row(1).substr(0, 26), "work in a locked directory") << Next.Screen().Text();
}

TEST_F(Ending, ShouldLeaveNoRecoveryFileWithoutUnsavedWork) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Close(), 1);
  EXPECT_FALSE(ReadFile("quiltrix-recovery.qlx").has_value());
}

}  // namespace
