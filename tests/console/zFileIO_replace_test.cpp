/*
 * Tests the calls that write a whole file in zFileIO: ReplaceFile and WriteFileReplacing, CopyFile
 * and CreateNewFile. Each test works in a fresh TestDir and checks the bytes read back, the
 * permission bits, owner and group, how symlinks are followed, and which targets are refused.
 * Listing is compared after each call, so any temporary file left beside the target fails the
 * test. Failures are forced inside a child run by RunInChild, either with a file-size limit or
 * after DropToNobody. The child returns a TReplaceResult as its exit code, and other small numbers
 * mark a setup step that failed.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "zFileIO.h"

using namespace zFileIO;
using namespace TestFiles;

namespace {

// The names in Dir, sorted, each followed by a blank.
std::string Listing(const std::string& Dir) {
  std::vector<std::string> All;
  for (const auto& Entry : std::filesystem::directory_iterator(Dir)) {
    All.push_back(Entry.path().filename());
  }
  // Sorting makes the result independent of the order in which the directory is read, so it can be
  // compared as one string.
  std::sort(All.begin(), All.end());
  std::string Names;
  for (const std::string& Name : All) Names += Name + " ";
  return Names;
}

// Wraps the string's bytes, embedded NULs included, in a uint8_t span. Tests can then check the
// full TReplaceResult, where WriteFileReplacing is only checked as true or false.
TReplaceResult Replace(const std::string& Name, const std::string& Bytes) {
  return ReplaceFile(Name, std::span(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size()));
}

// A child's exit code for each result, so that a child can report one.
int CodeOf(TReplaceResult Result) { return static_cast<int>(Result); }

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
// A regular file with st_mode 0100640 gives 0640. A failed stat is recorded as a failure but the
// function still returns.
mode_t ModeOf(const std::string& Path) {
  struct stat St {};
  EXPECT_EQ(stat(Path.c_str(), &St), 0) << Path;
  return St.st_mode & 07777;
}

// Every write past Bytes bytes of a file fails (EFBIG) for the rest of the
// process: for a forked child only.
bool LimitFileSize(rlim_t Bytes) {
  // Without ignoring SIGXFSZ, a write past the limit would kill the child with that signal instead
  // of failing with EFBIG.
  signal(SIGXFSZ, SIG_IGN);
  // The soft and hard limits are both set to Bytes, so the process cannot raise the limit again.
  const rlimit Limit{Bytes, Bytes};
  return setrlimit(RLIMIT_FSIZE, &Limit) == 0;
}

// The second version is shorter than the first, so the old tail must be gone. The empty write
// checks that a file can be truncated to nothing.
TEST(FileReplace, ShouldCreateOrReplaceTheWholeFile) {
  TestDir Tmp;
  const std::string Name = Tmp / "art.ans";
  ASSERT_TRUE(WriteFileReplacing(Name, "first version, the longer one"));
  EXPECT_EQ(ReadAll(Name), "first version, the longer one");
  // The length 6 is given so the string keeps the NUL and the "nd" after it.
  ASSERT_TRUE(WriteFileReplacing(Name, std::string("sec\0nd", 6)));
  EXPECT_EQ(ReadAll(Name), std::string("sec\0nd", 6));
  ASSERT_EQ(Replace(Name, ""), TReplaceResult::Replaced);
  EXPECT_EQ(ReadAll(Name), "");
  EXPECT_EQ(Listing(Tmp.Dir()), "art.ans ") << "no temporary file is left";
}

TEST(FileReplace, ShouldWriteANameWithoutDirectoryInTheCurrentOne) {
  TestDir Tmp;
  char Old[4096];
  ASSERT_NE(getcwd(Old, sizeof Old), nullptr);
  ASSERT_EQ(chdir(Tmp.Dir().c_str()), 0);
  // The result is kept and checked only after chdir back, because a failed ASSERT here would leave
  // the process working inside the test directory.
  const bool Written = WriteFileReplacing("here.ans", "x");
  ASSERT_EQ(chdir(Old), 0);
  EXPECT_TRUE(Written);
  EXPECT_EQ(Listing(Tmp.Dir()), "here.ans ");
}

TEST(FileReplace, ShouldTakeTheLongestNameTheDirectoryHolds) {
  TestDir Tmp;
  // A name of NAME_MAX bytes leaves no room to lengthen it within the directory. Both creating and
  // replacing must still work and leave only that one name.
  const std::string Name = Tmp / std::string(NAME_MAX, 'n');
  ASSERT_TRUE(WriteFileReplacing(Name, "first"));
  ASSERT_TRUE(WriteFileReplacing(Name, "second"));
  EXPECT_EQ(ReadAll(Name), "second");
  EXPECT_EQ(Listing(Tmp.Dir()), std::string(NAME_MAX, 'n') + " ");
}

TEST(FileReplace, ShouldRefuseWhatItCannotReplace) {
  TestDir Tmp;
  Tmp.Write("plain", "x");
  ASSERT_EQ(mkdir((Tmp / "dir").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((Tmp / "fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("loop", (Tmp / "loop").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", (Tmp / "null").c_str()), 0);
  const struct {
    const char* Why;
    std::string Name;
  } Cases[] = {
      {"an empty name", ""},
      {"a directory", Tmp / "dir"},
      {"a name ending in a slash", Tmp / "new/"},
      {"no regular file: a FIFO", Tmp / "fifo"},
      {"no regular file: a device", "/dev/null"},
      {"a link to a device", Tmp / "null"},
      {"a link to itself (ELOOP)", Tmp / "loop"},
      {"a missing directory", Tmp / "missing/art.ans"},
      {"a path through a regular file (ENOTDIR)", Tmp / "plain/art.ans"},
  };
  // Every case must give NotCreated and leave the directory exactly as set up, with nothing
  // created and nothing left behind.
  for (const auto& C : Cases) {
    EXPECT_EQ(Replace(C.Name, "new"), TReplaceResult::NotCreated) << C.Why;
    EXPECT_EQ(Listing(Tmp.Dir()), "dir fifo loop null plain ") << C.Why;
  }
  // The refused targets themselves are unchanged: the file keeps "x", the directory stays empty
  // and /dev/null is still a character device.
  EXPECT_EQ(ReadAll(Tmp / "plain"), "x");
  EXPECT_TRUE(std::filesystem::is_empty(Tmp / "dir"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(FileReplace, ShouldLeaveTheOldFileWhenTheWriteFails) {
  TestDir Tmp;
  const std::string Name = Tmp.Write("art.ans", "the old picture");
  // The size limit is set inside the child, so the test process can still write. 99 marks a failed
  // setrlimit.
  const int Code = RunInChild([&] {
    if (!LimitFileSize(10)) return 99;
    return CodeOf(Replace(Name, std::string(100, 'n')));
  });
  EXPECT_EQ(Code, CodeOf(TReplaceResult::NotWritten));
  EXPECT_EQ(ReadAll(Name), "the old picture");
  EXPECT_EQ(Listing(Tmp.Dir()), "art.ans ");
}

// An existing file's bits are kept with setuid and setgid removed, for example 06755 becomes 0755.
// A new file gets 0666 masked by the umask: 022 gives 0644 and 077 gives 0600.
TEST(FileReplace, ShouldKeepThePermissionBitsOrGiveTheUsualOnes) {
  TestDir Tmp;
  const struct {
    const char* Why;
    bool Exists;
    mode_t OldMode;
    mode_t Umask;
    mode_t Expected;
  } Cases[] = {
      {"an existing file keeps its bits", true, 0640, 022, 0640},
      {"the umask plays no part for an existing file", true, 0666, 077, 0666},
      {"setuid and setgid are not kept", true, 06755, 022, 0755},
      {"a new file under umask 022", false, 0, 022, 0644},
      {"a new file under umask 077", false, 0, 077, 0600},
  };
  for (const auto& C : Cases) {
    const std::string Name = Tmp / "art.ans";
    // Removing the file first makes the new-file cases start with no file. A missing file is not
    // an error for this call.
    std::filesystem::remove(Name);
    if (C.Exists) {
      Tmp.Write("art.ans", "old");
      ASSERT_EQ(chmod(Name.c_str(), C.OldMode), 0) << C.Why;
    }
    // The umask applies to the whole process, so it is restored before anything is checked.
    const mode_t Old = umask(C.Umask);
    const bool Written = WriteFileReplacing(Name, "new");
    umask(Old);
    EXPECT_TRUE(Written) << C.Why;
    EXPECT_EQ(ModeOf(Name), C.Expected) << C.Why;
  }
}

// Only root can chown the file to Nobody, so the test is skipped for any other user.
TEST(FileReplace, ShouldKeepTheOwnerOfTheOldFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  TestDir Tmp;
  const std::string Name = Tmp.Write("art.ans", "old");
  ASSERT_EQ(chown(Name.c_str(), Nobody, Nobody), 0);
  ASSERT_TRUE(WriteFileReplacing(Name, "new"));
  struct stat St {};
  ASSERT_EQ(stat(Name.c_str(), &St), 0);
  EXPECT_EQ(St.st_uid, Nobody);
  EXPECT_EQ(St.st_gid, Nobody);
  EXPECT_EQ(ReadAll(Name), "new");
}

// A user who may write the file but not give the new one its group: the
// rights of the old group must not pass to the user's own.
TEST(FileReplace, ShouldGiveNoGroupTheRightsOfAGroupItCannotKeep) {
  TestDir Tmp;
  const std::string Dir = Tmp / "open";
  ASSERT_EQ(mkdir(Dir.c_str(), 0777), 0);
  // The mode is set again because mkdir's 0777 is masked by the umask.
  ASSERT_EQ(chmod(Dir.c_str(), 0777), 0);
  const std::string Name = Dir + "/art.ans";
  ASSERT_TRUE(WriteFileReplacing(Name, "old"));
  ASSERT_EQ(chmod(Name.c_str(), 0666), 0);
  const int Code = RunInChild([&] {
    // Also out of the groups it was given as root.
    if (setgroups(0, nullptr) != 0 || !DropToNobody()) return 99;
    return CodeOf(Replace(Name, "new"));
  });
  ASSERT_EQ(Code, CodeOf(TReplaceResult::Replaced));
  EXPECT_EQ(ReadAll(Name), "new");
  // 0666 with the group bits cleared gives 0606. The new file cannot keep the old group, so its
  // own group gets no rights.
  EXPECT_EQ(ModeOf(Name), 0606u);
}

// A chain of two relative links is followed to real/target.ans. That file gets the new bytes and
// keeps 0640, both links stay links, and nothing else appears in real.
TEST(FileReplace, ShouldReplaceTheFileALinkNamesAndKeepTheLink) {
  TestDir Tmp;
  ASSERT_EQ(mkdir((Tmp / "real").c_str(), 0755), 0);
  const std::string Real = Tmp.Write("real/target.ans", "old");
  ASSERT_EQ(chmod(Real.c_str(), 0640), 0);
  // Two links, both relative, the first into another directory.
  ASSERT_EQ(symlink("real/target.ans", (Tmp / "hop.ans").c_str()), 0);
  ASSERT_EQ(symlink("hop.ans", (Tmp / "link.ans").c_str()), 0);
  ASSERT_TRUE(WriteFileReplacing(Tmp / "link.ans", "new"));
  EXPECT_EQ(ReadAll(Real), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(Tmp / "link.ans"));
  EXPECT_TRUE(std::filesystem::is_symlink(Tmp / "hop.ans"));
  EXPECT_EQ(ModeOf(Real), 0640u);
  EXPECT_EQ(Listing(Tmp / "real"), "target.ans ");
}

TEST(FileReplace, ShouldCreateTheFileADanglingLinkNames) {
  TestDir Tmp;
  // The link's target is absolute and does not exist yet, so the write must create that file and
  // keep the link.
  ASSERT_EQ(symlink((Tmp / "later.ans").c_str(), (Tmp / "link.ans").c_str()), 0);
  ASSERT_TRUE(WriteFileReplacing(Tmp / "link.ans", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(Tmp / "link.ans"));
  EXPECT_EQ(ReadAll(Tmp / "later.ans"), "new");
}

// A directory that takes no new file may still hold files that may be
// written: writing one of them in its place would lose it to a write that
// fails half way, so nothing is written. The unprivileged child meets it
// for real.
TEST(FileReplace, ShouldNeverWriteOverTheOldFileWhereNoNewFileCanBeMade) {
  // The directory is mode 0755 and owned by the test process, so the child running as nobody
  // cannot create files in it. Mode 0 in a case means no file is made. Every case, including files
  // of mode 0666 that nobody could write, must give NotCreated and keep the old bytes.
  TestDir Tmp;
  const std::string Dir = Tmp / "locked";
  ASSERT_EQ(mkdir(Dir.c_str(), 0755), 0);
  const std::string Old = "the old picture";
  const struct {
    const char* Why;
    const char* Name;
    mode_t Mode;  // 0: no such file
    std::string Bytes;
    rlim_t SizeLimit;  // 0: none
  } Cases[] = {
      {"a longer text", "art.ans", 0666, "the new, longer picture", 0},
      {"a shorter text", "art.ans", 0666, "new", 0},
      {"more than the file system takes", "art.ans", 0666, std::string(100, 'n'), 20},
      {"a file the user may not write", "art.ans", 0644, "new", 0},
      {"a new file", "new.ans", 0, "new", 0},
  };
  for (const auto& C : Cases) {
    const std::string Name = Dir + "/" + C.Name;
    if (C.Mode != 0) {
      ASSERT_TRUE(WriteFileReplacing(Name, Old)) << C.Why;
      ASSERT_EQ(chmod(Name.c_str(), C.Mode), 0) << C.Why;
    }
    const int Code = RunInChild([&] {
      if (!DropToNobody()) return 99;
      // The limit is set only when a case gives one. 98 tells a failed setrlimit apart from a
      // failed DropToNobody (99).
      if (C.SizeLimit != 0 && !LimitFileSize(C.SizeLimit)) return 98;
      return CodeOf(Replace(Name, C.Bytes));
    });
    EXPECT_EQ(Code, CodeOf(TReplaceResult::NotCreated)) << C.Why;
    if (C.Mode != 0) {
      EXPECT_EQ(ReadAll(Name), Old) << C.Why;
    }
    // art.ans exists from the earlier cases. The new-file case must not add new.ans, and no case
    // may leave a temporary file.
    EXPECT_EQ(Listing(Dir), "art.ans ") << C.Why;
  }
}

// The directory takes new files, so only the rule keeps the rename from
// replacing a file its user could not have written.
TEST(FileReplace, ShouldRefuseAFileTheUserMayNotWrite) {
  // The directory is open to all, so the child could create and rename files there. The test
  // checks that ReplaceFile still refuses a file the child could not write itself.
  TestDir Tmp;
  const std::string Dir = Tmp / "open";
  ASSERT_EQ(mkdir(Dir.c_str(), 0777), 0);
  ASSERT_EQ(chmod(Dir.c_str(), 0777), 0);
  const struct {
    const char* Why;
    mode_t Mode;
    uid_t Owner;
    TReplaceResult Expected;
  } Cases[] = {
      {"read-only for everybody", 0444, 0, TReplaceResult::NotCreated},
      {"writable for its owner only", 0644, 0, TReplaceResult::NotCreated},
      {"the user's own read-only file", 0444, Nobody, TReplaceResult::NotCreated},
      {"writable for everybody", 0666, 0, TReplaceResult::Replaced},
  };
  for (const auto& C : Cases) {
    const std::string Name = Dir + "/art.ans";
    // The file is made again in each case so that the owner and mode set by that case are the only
    // ones that apply.
    std::filesystem::remove(Name);
    ASSERT_TRUE(WriteFileReplacing(Name, "the old picture")) << C.Why;
    // Owner 0 is root. Nobody makes the child the owner, as in the read-only case, where owning
    // the file still does not allow the write.
    ASSERT_EQ(chown(Name.c_str(), C.Owner, C.Owner), 0) << C.Why;
    ASSERT_EQ(chmod(Name.c_str(), C.Mode), 0) << C.Why;
    const int Code = RunInChild([&] {
      // Dropping supplementary groups stops the child from gaining write access through a group
      // the test process belongs to.
      if (setgroups(0, nullptr) != 0 || !DropToNobody()) return 99;
      return CodeOf(Replace(Name, "new"));
    });
    EXPECT_EQ(Code, CodeOf(C.Expected)) << C.Why;
    EXPECT_EQ(ReadAll(Name), C.Expected == TReplaceResult::Replaced ? "new" : "the old picture")
        << C.Why;
    EXPECT_EQ(Listing(Dir), "art.ans ") << C.Why;
  }
}

TEST(FileCopy, ShouldCopyASourceTheUserMayOnlyRead) {
  TestDir Tmp;
  const std::string Source = Tmp.Write("readonly.ans", "the picture");
  ASSERT_EQ(chmod(Source.c_str(), 0444), 0);
  const std::string Dir = Tmp / "open";
  ASSERT_EQ(mkdir(Dir.c_str(), 0777), 0);
  ASSERT_EQ(chmod(Dir.c_str(), 0777), 0);
  // The child exits 0 only if it became nobody and the copy of a source it can only read
  // succeeded.
  const int Code = RunInChild([&] { return DropToNobody() && CopyFile(Source, Dir + "/copy.ans") ? 0 : 1; });
  EXPECT_EQ(Code, 0);
  EXPECT_EQ(ReadAll(Dir + "/copy.ans"), "the picture");
}

TEST(FileCopy, ShouldLeaveTheOldDestinationWhenTheCopyFails) {
  TestDir Tmp;
  const std::string Source = Tmp.Write("big.ans", std::string(10000, 'n'));
  const std::string Dest = Tmp.Write("dest.ans", "the old picture");
  // With writes capped at 100 bytes, copying 10000 bytes must fail. The child exits 0 only if
  // setrlimit worked and CopyFile returned false.
  const int Code = RunInChild([&] { return LimitFileSize(100) && !CopyFile(Source, Dest) ? 0 : 1; });
  EXPECT_EQ(Code, 0);
  EXPECT_EQ(ReadAll(Dest), "the old picture");
  EXPECT_EQ(Listing(Tmp.Dir()), "big.ans dest.ans ") << "no temporary file is left";
}

// CreateNewFile gives Exists for any used name, including a link to nothing and a directory. It
// gives Failed when the parent path cannot be used.
TEST(FileCreate, ShouldMakeANewFileButNeverTakeAUsedName) {
  TestDir Tmp;
  Tmp.Write("taken.qlx", "old");
  ASSERT_EQ(symlink("nowhere.qlx", (Tmp / "link.qlx").c_str()), 0);
  ASSERT_EQ(mkdir((Tmp / "dir").c_str(), 0755), 0);
  const struct {
    const char* Why;
    std::string Name;
    TCreateResult Expected;
  } Cases[] = {
      {"a free name", Tmp / "new.qlx", TCreateResult::Created},
      {"an existing file", Tmp / "taken.qlx", TCreateResult::Exists},
      {"a link that names nothing", Tmp / "link.qlx", TCreateResult::Exists},
      {"a directory", Tmp / "dir", TCreateResult::Exists},
      {"a path through a regular file (ENOTDIR)", Tmp / "taken.qlx/new.qlx", TCreateResult::Failed},
      {"a missing directory", Tmp / "missing/new.qlx", TCreateResult::Failed},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(CreateNewFile(C.Name, "the picture"), C.Expected) << C.Why;
  }
  EXPECT_EQ(ReadAll(Tmp / "new.qlx"), "the picture");
  EXPECT_EQ(ReadAll(Tmp / "taken.qlx"), "old");
  // The dangling link counts as taken and is not followed, so its target is never created.
  EXPECT_FALSE(Exists(Tmp / "nowhere.qlx"));
  EXPECT_EQ(Listing(Tmp.Dir()), "dir link.qlx new.qlx taken.qlx ");
}

TEST(FileCreate, ShouldRemoveAFileThatCouldNotBeWrittenWhole) {
  TestDir Tmp;
  const std::string Name = Tmp / "new.qlx";
  const int Code = RunInChild([&] {
    if (!LimitFileSize(10)) return 99;
    // The TCreateResult is returned as the exit code. The write of 100 bytes fails at the 10-byte
    // limit.
    return static_cast<int>(CreateNewFile(Name, std::string(100, 'n')));
  });
  EXPECT_EQ(Code, static_cast<int>(TCreateResult::Failed));
  // The partly written file must be removed, leaving the directory empty.
  EXPECT_EQ(Listing(Tmp.Dir()), "");
}

}  // namespace
