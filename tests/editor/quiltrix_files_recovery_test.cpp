// The recovery file: the document saved under a free name when the input
// ends with unsaved work.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FilesRig.h"
#include "TestFiles.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_startup.h"
#include "quiltrix_state.h"

using namespace quiltrix;
using namespace filestest;

namespace {

// The home and temporary directories of the tests' own, missing until a
// test makes them: a recovery file never lands in the real ones.
class RecoveryTest : public FilesTest {
 protected:
  // Both paths sit inside the test directory and are not created here. A test that needs them must
  // make them.
  const std::string HomeDir = Path("home");
  const std::string TempDir = Path("temp");
  // Points HOME and TMPDIR at those paths for every test of this fixture.
  TEnvVariable Home{"HOME", HomeDir.c_str()};
  TEnvVariable Temp{"TMPDIR", TempDir.c_str()};
};

TEST_F(RecoveryTest, ShouldSaveTheDocumentUnderTheFirstFreeName) {
  AddLayer("Second");
  PutText(2, 3, "unsaved work");
  HasSauce = true;
  SauceRec = MakeSauce("Recovered");
  Put("quiltrix-recovery-2.qlx", "an older one");
  // A link that points nowhere still takes its name. Together with the older file at -2, the
  // second save must skip to -4.
  ASSERT_EQ(symlink("elsewhere.qlx", Path("quiltrix-recovery-3.qlx").c_str()), 0);
  // The names run as the plain one, then -2, -3 and so on. Each save in the loop takes the next
  // free one, because the one before is now taken.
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
  // No file appeared at the link's target, so the save did not write through the link.
  EXPECT_FALSE(std::filesystem::exists(Path("elsewhere.qlx"))) << "the link is not followed";
}

TEST_F(RecoveryTest, ShouldSaveInTheCurrentDirectoryWithoutAWorkingDirectory) {
  // With no working directory set, the save uses a relative name in the current directory, which
  // TChangeDir moves into the test directory.
  Settings.Path.clear();
  TChangeDir Here(Dir.Name());
  EXPECT_EQ(SaveRecoveryFile(), "quiltrix-recovery.qlx");
  // One layer and no record give one 8135-byte pair.
  EXPECT_EQ(Read("quiltrix-recovery.qlx").size(), 8135u);
}

TEST_F(RecoveryTest, ShouldGiveNoNameWhenNoFileCanBeMade) {
  Put("plain", "not a directory");
  // The working directory is a regular file, and HOME and TMPDIR name directories this test never
  // makes. No place can take the file, so the result is empty.
  Settings.Path = Path("plain");
  EXPECT_EQ(SaveRecoveryFile(), "");
  EXPECT_EQ(Read("plain"), "not a directory");
}

// A path through a regular file (ENOTDIR) refuses even root.
TEST_F(RecoveryTest, ShouldTryTheHomeAndThenTheTemporaryDirectory) {
  Put("plain", "not a directory");
  const std::string Refusing = Path("plain");
  const char* const Unset = nullptr;
  const struct {
    const char* Why;
    bool WorkingTakesIt;
    const char* Home;  // "ok", "refusing", or Unset
    const char* Temp;
    bool HomeNameTaken;
    std::string Expected;
  } Cases[] = {
      {"the working directory first", true, "ok", "ok", false, Path("quiltrix-recovery.qlx")},
      {"then the home directory", false, "ok", "ok", false, HomeDir + "/quiltrix-recovery.qlx"},
      {"the same free-name rule there", false, "ok", "ok", true, HomeDir + "/quiltrix-recovery-2.qlx"},
      {"then the temporary directory", false, "refusing", "ok", false, TempDir + "/quiltrix-recovery.qlx"},
      {"no home set", false, Unset, "ok", false, TempDir + "/quiltrix-recovery.qlx"},
      {"nowhere", false, "refusing", "refusing", false, ""},
  };
  for (const auto& C : Cases) {
    // Each case starts from an empty home and temporary directory and no recovery file in the
    // working one.
    std::filesystem::remove(Path("quiltrix-recovery.qlx"));
    std::filesystem::remove_all(HomeDir);
    std::filesystem::remove_all(TempDir);
    std::filesystem::create_directory(HomeDir);
    std::filesystem::create_directory(TempDir);
    if (C.HomeNameTaken) PutFile(HomeDir + "/quiltrix-recovery.qlx", "an older one");
    Settings.Path = C.WorkingTakesIt ? Dir.Name() : Refusing;
    // An unset kind gives an empty string, "ok" gives the given directory, and anything else gives
    // a path below the regular file, which refuses every write.
    const auto Where = [&](const char* Kind, const std::string& Ok) {
      return Kind == nullptr ? std::string() : std::string(Kind) == "ok" ? Ok : Refusing + "/below";
    };
    const std::string HomeValue = Where(C.Home, HomeDir);
    // A null value unsets HOME for the "no home set" case.
    TEnvVariable SetHome("HOME", C.Home == nullptr ? nullptr : HomeValue.c_str());
    TEnvVariable SetTemp("TMPDIR", Where(C.Temp, TempDir).c_str());
    const std::string Written = SaveRecoveryFile();
    EXPECT_EQ(Written, C.Expected) << C.Why;
    if (!Written.empty()) {
      EXPECT_TRUE(FileText(Written) == DocumentQLX()) << C.Why;
    }
  }
  EXPECT_EQ(Read("plain"), "not a directory");
}

TEST_F(RecoveryTest, ShouldUseTmpWhenNoTemporaryDirectoryIsSet) {
  Put("plain", "not a directory");
  Settings.Path = Path("plain");
  TEnvVariable NoTemp("TMPDIR", nullptr);
  const std::string Written = SaveRecoveryFile();
  // rfind with position 0 tests only for the prefix: the name starts with /tmp/quiltrix-recovery,
  // whichever suffix was free.
  EXPECT_EQ(Written.rfind("/tmp/quiltrix-recovery", 0), 0u) << Written;
  EXPECT_TRUE(FileText(Written) == DocumentQLX());
  std::filesystem::remove(Written);
}

TEST_F(RecoveryTest, ShouldSaveInAWorkingDirectoryOfAnyLength) {
  for (const std::size_t Length : {300u, 600u}) {
    // Paths of 300 and 600 characters are made under the test directory, and the file name is
    // appended to each.
    Settings.Path = TestFiles::MakeDeepDir(Dir.Name(), Length);
    EXPECT_EQ(SaveRecoveryFile(), Settings.Path + "/quiltrix-recovery.qlx") << Length;
    // Removes the tree just made, whose first component is 100 'a's, so the second length starts
    // afresh.
    std::filesystem::remove_all(Path(std::string(100, 'a')));
  }
}

// The end of input ends the program: each case runs in a child.
TEST_F(RecoveryTest, ShouldWriteTheRecoveryFileAtTheEndOfInputOnlyForUnsavedWork) {
  for (const bool Unsaved : {false, true}) {
    std::filesystem::remove(Path("quiltrix-recovery.qlx"));
    Modified = Unsaved;
    // EditorEndOfInput ends the process, so it runs in a child. The parent sees exit status 1 in
    // both cases.
    const pid_t Pid = fork();
    if (Pid == 0) EditorEndOfInput();
    int Status = 0;
    ASSERT_EQ(waitpid(Pid, &Status, 0), Pid);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 1);
    // The recovery file lands in the working directory only when the child was modified.
    EXPECT_EQ(std::filesystem::exists(Path("quiltrix-recovery.qlx")), Unsaved) << "unsaved: " << Unsaved;
  }
}

}  // namespace
