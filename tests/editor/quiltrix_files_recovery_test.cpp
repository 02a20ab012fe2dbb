// The recovery file: the document saved under a free name when the input
// ends with unsaved work.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FilesRig.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_startup.h"
#include "quiltrix_state.h"

using namespace quiltrix;
using namespace filestest;

namespace {

using RecoveryTest = FilesTest;

TEST_F(RecoveryTest, ShouldSaveTheDocumentUnderTheFirstFreeName) {
  AddLayer("Second");
  PutText(2, 3, "unsaved work");
  HasSauce = true;
  SauceRec = MakeSauce("Recovered");
  Put("quiltrix-recovery-2.qlx", "an older one");
  ASSERT_EQ(symlink("elsewhere.qlx", Path("quiltrix-recovery-3.qlx").c_str()), 0);
  const struct {
    const char* Why;
    const char* Expected;
  } Cases[] = {
      {"the first name is free", "quiltrix-recovery.qlx"},
      {"-2 is taken, and a link names -3", "quiltrix-recovery-4.qlx"},
      {"the next", "quiltrix-recovery-5.qlx"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(SaveRecoveryFile(), Path(C.Expected)) << C.Why;
    EXPECT_TRUE(Read(C.Expected) == DocumentQLX()) << C.Why;
  }
  EXPECT_EQ(Read("quiltrix-recovery-2.qlx"), "an older one");
  EXPECT_FALSE(std::filesystem::exists(Path("elsewhere.qlx"))) << "the link is not followed";
}

TEST_F(RecoveryTest, ShouldSaveInTheCurrentDirectoryWithoutAWorkingDirectory) {
  Settings.Path.clear();
  TChangeDir Here(Dir.Name());
  EXPECT_EQ(SaveRecoveryFile(), "quiltrix-recovery.qlx");
  EXPECT_EQ(Read("quiltrix-recovery.qlx").size(), 8135u);
}

TEST_F(RecoveryTest, ShouldGiveNoNameWhenNoFileCanBeMade) {
  Put("plain", "not a directory");
  Settings.Path = Path("plain");
  EXPECT_EQ(SaveRecoveryFile(), "");
  EXPECT_EQ(Read("plain"), "not a directory");
}

// The end of input ends the program: each case runs in a child.
TEST_F(RecoveryTest, ShouldWriteTheRecoveryFileAtTheEndOfInputOnlyForUnsavedWork) {
  for (const bool Unsaved : {false, true}) {
    std::filesystem::remove(Path("quiltrix-recovery.qlx"));
    Modified = Unsaved;
    const pid_t Pid = fork();
    if (Pid == 0) EditorEndOfInput();
    int Status = 0;
    ASSERT_EQ(waitpid(Pid, &Status, 0), Pid);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 1);
    EXPECT_EQ(std::filesystem::exists(Path("quiltrix-recovery.qlx")), Unsaved) << "unsaved: " << Unsaved;
  }
}

}  // namespace
