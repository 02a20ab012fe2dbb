/*
 * Tests the zFileIO routines for directories and whole files against real files in a scratch
 * directory made for each test. The routines covered tell files from directories, erase files,
 * make nested directories, change directory, copy files, rename over a target, empty a file and
 * find the program's own path. Each test resets the shared file-IO state first. Most cases check
 * both the returned result and what is left on disk, so a routine that fails must leave the files
 * it could not use as they were.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "zFileIO.h"

using namespace zFileIO;
using namespace TestFiles;

namespace {

class FileIODirs : public ::testing::Test {
 protected:
  void SetUp() override { ResetFileIOState(); }
  TestDir Tmp;
};

// Asks stat directly, so the checks do not depend on DirExists, which is itself under test.
bool IsDir(const std::string& Path) {
  struct stat St;
  return stat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

TEST_F(FileIODirs, ShouldTellFilesFromDirectories) {
  Tmp.Write("file", "x");
  mkdir((Tmp / "dir").c_str(), 0755);
  const struct {
    std::string Path;
    bool File, Dir;
  } Cases[] = {
      {Tmp / "file", true, false},
      {Tmp / "dir", false, true},
      {Tmp / "dir/", false, true},
      {Tmp / "dir//", false, true},
      {Tmp / "missing", false, false},
      {Tmp / "file/below", false, false},
      {"/", false, true},
      {"", false, false},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(FileExists(C.Path), C.File) << "FileExists(\"" << C.Path << "\")";
    EXPECT_EQ(DirExists(C.Path), C.Dir) << "DirExists(\"" << C.Path << "\")";
  }
}

TEST_F(FileIODirs, ShouldEraseFilesOnly) {
  std::string Name = Tmp.Write("file", "x");
  mkdir((Tmp / "dir").c_str(), 0755);
  EXPECT_TRUE(EraseFile(Name));
  EXPECT_FALSE(Exists(Name));
  // The second erase fails because the file is gone. A directory is never erased.
  EXPECT_FALSE(EraseFile(Name));
  EXPECT_FALSE(EraseFile(Tmp / "dir"));
}

TEST_F(FileIODirs, ShouldMakeEveryMissingDirectoryOfAPath) {
  // The doubled slash between b and c is accepted, and each missing level a, b and c is created.
  EXPECT_TRUE(MakeDirPath(Tmp / "a/b//c"));
  EXPECT_TRUE(IsDir(Tmp / "a/b/c"));
  EXPECT_TRUE(MakeDirPath(Tmp / "a/b/c/"));  // all there already
  EXPECT_TRUE(MakeDirPath(Tmp / "a/d"));
  EXPECT_TRUE(IsDir(Tmp / "a/d"));
}

TEST_F(FileIODirs, ShouldMakeADirectoryPathLongerThanAShortString) {
  std::string Long = Tmp.Dir();
  // Six parts of 50 characters plus slashes add 306 characters to the scratch path.
  for (int Part = 0; Part < 6; ++Part) Long += std::string(50, char('a' + Part)) + "/";
  ASSERT_GT(Long.size(), 300u);
  EXPECT_TRUE(MakeDirPath(Long));
  EXPECT_TRUE(IsDir(Long));
  EXPECT_TRUE(MakeDirPath(Long + "x"));
  EXPECT_TRUE(IsDir(Long + "x"));
}

TEST_F(FileIODirs, ShouldStopMakingDirectoriesAtAFileInTheWay) {
  mkdir((Tmp / "x").c_str(), 0755);
  Tmp.Write("x/file", "x");
  // The second path goes through new/.. to the file. The new directory is made before the file in
  // the way stops the call.
  EXPECT_FALSE(MakeDirPath(Tmp / "x/file/y"));
  EXPECT_FALSE(MakeDirPath(Tmp / "x/new/../file/y"));
  EXPECT_TRUE(IsDir(Tmp / "x/new"));  // made before the failure, kept
  EXPECT_EQ(ReadAll(Tmp / "x/file"), "x");
}

TEST_F(FileIODirs, ShouldChangeIntoADirectoryAndMakeAPathRelativeToIt) {
  char Was[PATH_MAX];
  ASSERT_NE(getcwd(Was, sizeof Was), nullptr);
  // The doubled trailing slash is accepted. CurrentDir reports the canonical form, so the
  // comparison uses std::filesystem::canonical of the scratch path.
  ASSERT_TRUE(ChangeDir(Tmp.Dir() + "//"));
  const std::string Now = CurrentDir();
  bool Made = MakeDirPath("rel/sub");
  // The old working directory is restored right after the relative MakeDirPath, so the checks
  // below and later tests run from it.
  ASSERT_EQ(chdir(Was), 0);
  EXPECT_EQ(Now, std::filesystem::canonical(Tmp.Dir()).string());
  EXPECT_EQ(CurrentDir(), Was);
  EXPECT_TRUE(Made);
  EXPECT_TRUE(IsDir(Tmp / "rel/sub"));
  EXPECT_FALSE(ChangeDir(Tmp / "missing"));
}

TEST_F(FileIODirs, ShouldCopyAFile) {
  std::string Big;
  // I * 7 cut to a char passes through every byte value, because 7 and 256 share no factor, and
  // 10000 bytes span more than two of the 4096-byte blocks.
  for (int I = 0; I < 10000; ++I) Big += static_cast<char>(I * 7);
  const struct {
    const char* What;
    std::string Bytes;
  } Cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"one block", std::string(4096, 'b')},
      {"more than two blocks", Big},
  };
  for (const auto& C : Cases) {
    std::string Source = Tmp.Write("source", C.Bytes);
    // dest is refilled each round with 38 bytes, more than the empty and one-byte sources, so
    // leftover old bytes would show in the comparison.
    Tmp.Write("dest", "old contents, longer than some sources");
    EXPECT_TRUE(CopyFile(Source, Tmp / "dest")) << C.What;
    EXPECT_EQ(ReadAll(Tmp / "dest"), C.Bytes) << C.What;
    EXPECT_EQ(ReadAll(Source), C.Bytes) << C.What;
  }
}

TEST_F(FileIODirs, ShouldRefuseToCopyAFileOntoItself) {
  std::string Source = Tmp.Write("pic.ans", "picture");
  mkdir((Tmp / "sub").c_str(), 0755);
  ASSERT_EQ(link(Source.c_str(), (Tmp / "hard").c_str()), 0);
  ASSERT_EQ(symlink(Source.c_str(), (Tmp / "soft").c_str()), 0);
  // The same file reached directly, through sub/.., through a hard link and through a symbolic
  // link. Every one must be refused and the source left intact.
  const std::string SameFile[] = {Source, Tmp / "sub/../pic.ans", Tmp / "hard", Tmp / "soft"};
  for (const std::string& Dest : SameFile) {
    EXPECT_FALSE(CopyFile(Source, Dest)) << Dest;
    EXPECT_EQ(ReadAll(Source), "picture") << Dest;
  }
}

TEST_F(FileIODirs, ShouldFailToCopyWithoutTouchingWhatItCannotUse) {
  std::string Source = Tmp.Write("source", "data");
  ASSERT_EQ(mkfifo((Tmp / "fifo").c_str(), 0644), 0);
  EXPECT_FALSE(CopyFile(Tmp / "missing", Tmp / "dest"));
  EXPECT_FALSE(Exists(Tmp / "dest"));
  EXPECT_FALSE(CopyFile(Tmp / "fifo", Tmp / "dest"));
  EXPECT_FALSE(Exists(Tmp / "dest"));
  // The destination would lie below a regular file.
  EXPECT_FALSE(CopyFile(Source, Tmp / "source/dest"));
  // /dev/full opens, but the copied data cannot be written to it.
  EXPECT_FALSE(CopyFile(Source, "/dev/full"));
}

TEST_F(FileIODirs, ShouldRenameOverAnExistingFile) {
  std::string Old = Tmp.Write("old", "new contents");
  std::string Target = Tmp.Write("target", "old contents");
  EXPECT_TRUE(RenameFileOver(Old, Target));
  EXPECT_EQ(ReadAll(Target), "new contents");
  EXPECT_FALSE(Exists(Old));
}

TEST_F(FileIODirs, ShouldKeepTheTargetWhenRenamingFails) {
  std::string Target = Tmp.Write("target", "kept");
  mkdir((Tmp / "dir").c_str(), 0755);
  Tmp.Write("dir/inside", "x");
  EXPECT_FALSE(RenameFileOver(Tmp / "missing", Target));
  EXPECT_FALSE(RenameFileOver(Tmp / "dir", Target));  // a directory onto a file
  EXPECT_EQ(ReadAll(Target), "kept");
}

TEST_F(FileIODirs, ShouldMakeAnEmptyFile) {
  std::string Name = Tmp.Write("full", "contents");
  EXPECT_TRUE(MakeEmptyFile(Name));
  EXPECT_TRUE(Exists(Name));
  EXPECT_EQ(ReadAll(Name), "");
  EXPECT_TRUE(MakeEmptyFile(Tmp / "new"));
  EXPECT_TRUE(Exists(Tmp / "new"));
  // The path runs through a regular file, so nothing can be created there.
  EXPECT_FALSE(MakeEmptyFile(Tmp / "full/below"));
}

TEST_F(FileIODirs, ShouldFindTheProgramsOwnFile) {
  char Exe[PATH_MAX];
  // /proc/self/exe names the running test binary. readlink adds no terminator, so its length
  // builds the string.
  ssize_t Len = readlink("/proc/self/exe", Exe, sizeof Exe - 1);
  ASSERT_GT(Len, 0);
  std::string Path(Exe, static_cast<std::size_t>(Len));
  std::string Dir = ProgramDir();
  ASSERT_FALSE(Dir.empty());
  EXPECT_EQ(Dir.back(), '/');
  // ProgramDir is that path up to and including its last slash. ProgramName is the whole path
  // without its extension.
  EXPECT_EQ(Dir, Path.substr(0, Path.rfind('/') + 1));
  EXPECT_EQ(ProgramName(), StripExt(Path));
}

}  // namespace
