/*
 * Tests WriteFileReplacing, which puts a whole string into a file. It creates or replaces the file
 * and leaves no temporary file behind. It refuses names it cannot write as a regular file without
 * touching the directory, and keeps the old contents when the write fails. It writes through a
 * symbolic link, keeping the target's mode. In a directory that takes no new file, it writes in
 * place only if the file itself is writable. Tests that limit resources or drop privileges run in
 * a child process.
 */
#include "zBlock_FileWrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>

#include "TestFiles.h"

using namespace zBlock;
using namespace TestFiles;

namespace {

TEST(FileWrite, ShouldCreateOrReplaceTheWholeFile) {
  TestDir Tmp;
  const std::string Name = Tmp / "art.ans";
  ASSERT_TRUE(WriteFileReplacing(Name, "first version, the longer one"));
  EXPECT_EQ(ReadAll(Name), "first version, the longer one");
  // The embedded NUL and the shorter length check that the whole string is written and the longer
  // old contents cut off.
  ASSERT_TRUE(WriteFileReplacing(Name, std::string("sec\0nd", 6)));
  EXPECT_EQ(ReadAll(Name), std::string("sec\0nd", 6));
  ASSERT_TRUE(WriteFileReplacing(Name, ""));
  EXPECT_EQ(ReadAll(Name), "");
  EXPECT_EQ(Tmp.Listing(), "art.ans ") << "no temporary file is left";
}

TEST(FileWrite, ShouldWriteANameWithoutDirectoryInTheCurrentOne) {
  TestDir Tmp;
  char Old[4096];
  ASSERT_NE(getcwd(Old, sizeof Old), nullptr);
  // Tmp / "" is the test directory; the name below has no directory part.
  ASSERT_EQ(chdir((Tmp / "").c_str()), 0);
  const bool Written = WriteFileReplacing("here.ans", "x");
  // The working directory is restored before any check, so a failure cannot leave later tests
  // running in it.
  ASSERT_EQ(chdir(Old), 0);
  EXPECT_TRUE(Written);
  EXPECT_EQ(Tmp.Listing(), "here.ans ");
}

TEST(FileWrite, ShouldRefuseWhatItCannotReplace) {
  TestDir Tmp;
  Tmp.Write("plain", "x");
  mkdir((Tmp / "dir").c_str(), 0755);
  ASSERT_EQ(mkfifo((Tmp / "fifo").c_str(), 0644), 0);
  const struct {
    const char* Why;
    std::string Name;
  } Cases[] = {
      {"an empty name", ""},
      {"a directory", Tmp / "dir"},
      {"a name ending in a slash", Tmp / "new/"},
      {"no regular file: a FIFO (a device would be the same)", Tmp / "fifo"},
      {"a missing directory", Tmp / "missing/art.ans"},
      {"a path through a regular file", Tmp / "plain/art.ans"},
  };
  for (const auto& C : Cases) {
    EXPECT_FALSE(WriteFileReplacing(C.Name, "new")) << C.Why;
    // After every case the directory still holds exactly the three entries made above.
    EXPECT_EQ(Tmp.Listing(), "dir fifo plain ") << C.Why;
  }
  EXPECT_EQ(ReadAll(Tmp / "plain"), "x");
}

TEST(FileWrite, ShouldLeaveTheOldFileWhenTheWriteFails) {
  TestDir Tmp;
  const std::string Name = Tmp.Write("art.ans", "the old picture");
  // A file size limit makes every write past 10 bytes fail (EFBIG).
  const int Code = RunInChild([&] {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the child.
    // The limit applies only inside the child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit Limit{10, 10};
    if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) return 2;
    // 1 means a failed write was reported as written; 2 means the limit could not be set.
    return WriteFileReplacing(Name, std::string(100, 'n')) ? 1 : 0;
  });
  EXPECT_EQ(Code, 0) << "the failed write was reported as success";
  EXPECT_EQ(ReadAll(Name), "the old picture");
  EXPECT_EQ(Tmp.Listing(), "art.ans ");
}

TEST(FileWrite, ShouldKeepThePermissionsAndTheLink) {
  TestDir Tmp;
  const std::string Real = Tmp.Write("real.ans", "old");
  ASSERT_EQ(chmod(Real.c_str(), 0640), 0);
  // The link target is relative, so it resolves inside the test directory.
  ASSERT_EQ(symlink("real.ans", (Tmp / "link.ans").c_str()), 0);
  ASSERT_TRUE(WriteFileReplacing(Tmp / "link.ans", "new"));
  EXPECT_EQ(ReadAll(Real), "new");
  struct stat St;
  ASSERT_EQ(lstat((Tmp / "link.ans").c_str(), &St), 0);
  EXPECT_TRUE(S_ISLNK(St.st_mode)) << "the link stays a link";
  ASSERT_EQ(stat(Real.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0640u);
  EXPECT_EQ(Tmp.Listing(), "link.ans real.ans ");
}

// A directory that takes no new file may still hold files that may be written.
TEST(FileWrite, ShouldWriteInPlaceOnlyWhereNoNewFileCanBeMade) {
  TestDir Tmp;
  const std::string Dir = Tmp / "locked";
  // Mode 0755 lets only the owner add files, so the unprivileged child can only write an existing
  // file it may write.
  ASSERT_EQ(mkdir(Dir.c_str(), 0755), 0);
  const struct {
    const char* Why;
    mode_t Mode;
    bool Written;
  } Cases[] = {
      {"a file the user may write", 0666, true},
      {"a file the user may not write", 0644, false},
  };
  for (const auto& C : Cases) {
    const std::string Name = Dir + "/art.ans";
    // WriteAt rewrites the file from the test process for each case.
    TestDir::WriteAt(Name, "the old picture");
    ASSERT_EQ(chmod(Name.c_str(), C.Mode), 0);
    const int Code = RunInChild([&] {
      if (!DropToNobody()) return 2;
      // 1 means written. A failed DropToNobody gives 2, which matches neither case.
      return WriteFileReplacing(Name, "new") ? 1 : 0;
    });
    EXPECT_EQ(Code, C.Written ? 1 : 0) << C.Why;
    EXPECT_EQ(ReadAll(Name), C.Written ? "new" : "the old picture") << C.Why;
  }
}

}  // namespace
