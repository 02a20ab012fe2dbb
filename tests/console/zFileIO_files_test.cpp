/*
 * Tests the record-based File routines of zFileIO. AssignFile names a file, ResetFile opens an
 * existing one and RewriteFile creates or empties one, and the block and record calls that follow
 * count in units of the record size given when opening. Each routine returns false on failure and
 * leaves a code in FileIOResult, which IOResult also returns, so the tests check both. Several
 * tests run the opener in a child process, unprivileged through DropToNobody or under a time
 * limit. This shows whether it gives up on refused, busy or blocking files without waiting.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "TestFiles.h"
#include "zFileIO.h"

using namespace zFileIO;
using namespace TestFiles;

namespace {

class FileIOFiles : public ::testing::Test {
 protected:
  void SetUp() override { ResetFileIOState(); }
  TestDir Tmp;
};

TEST_F(FileIOFiles, ShouldOpenWithTheModesTwoLowBits) {
  const struct {
    uint8_t Mode;
    bool CanRead, CanWrite;
  } Cases[] = {
      {0, true, false}, {1, false, true}, {2, true, true},
      // The sharing flags above them change nothing.
      {64, true, false}, {65, false, true}, {66, true, true},
  };
  for (const auto& C : Cases) {
    std::string Name = Tmp.Write("f", "abcd");
    File F;
    AssignFile(F, Name);
    ASSERT_TRUE(ResetFile(F, 1, C.Mode)) << "mode " << int(C.Mode);
    // FileMode holds the mode passed to the last ResetFile.
    EXPECT_EQ(FileMode, C.Mode);
    char Buf[2] = {};
    int32_t Count = 0;
    // The direction the mode leaves out makes the call return false.
    EXPECT_EQ(BlockReadFile(F, Buf, 2, Count), C.CanRead) << "mode " << int(C.Mode);
    EXPECT_EQ(BlockWriteFile(F, "xy", 2, Count), C.CanWrite) << "mode " << int(C.Mode);
    EXPECT_TRUE(CloseFile(F));
  }
}

TEST_F(FileIOFiles, ShouldReportWhyAFileCannotBeOpened) {
  Tmp.Write("plain", "x");
  mkdir((Tmp / "dir").c_str(), 0755);
  const struct {
    std::string Name;
    int32_t Expected;
  } Cases[] = {
      {Tmp / "missing", IOFileNotFound},
      {"", IOFileNotFound},
      {Tmp / "plain/below", IOPathNotFound},  // through a regular file
      {Tmp / "dir", IOFileNotFound},           // no regular file
  };
  for (const auto& C : Cases) {
    File F;
    AssignFile(F, C.Name);
    EXPECT_FALSE(ResetFile(F, 1, 66)) << C.Name;
    // The code stays in FileIOResult and is reported by IOResult as well.
    EXPECT_EQ(FileIOResult, C.Expected) << C.Name;
    EXPECT_EQ(IOResult(), C.Expected) << C.Name;
  }
}

TEST_F(FileIOFiles, ShouldRefuseToOpenAFifoWithoutWaitingForAWriter) {
  std::string Fifo = Tmp / "fifo";
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0644), 0);
  // Runs in a child with a limit of 5000, so an open that blocks waiting for a FIFO writer ends as
  // ChildTimedOut instead of hanging the suite.
  int Code = RunInChild([&] {
    File F;
    AssignFile(F, Fifo);
    return !ResetFile(F, 1, 0) && FileIOResult == IOFileNotFound ? 0 : 1;
  }, 5000);
  EXPECT_EQ(Code, 0) << (Code == ChildTimedOut ? "opening a FIFO blocked" : "the FIFO was opened");
}

// Exit codes of the unprivileged children.
enum ChildResult { ChildOk, ChildNoDrop, ChildOpened, ChildNotRefused, ChildNotOpened, ChildBadRead };

TEST_F(FileIOFiles, ShouldGiveUpOnARefusedFileAndOpenItReadOnly) {
  std::string Name = Tmp.Write("readonly.ans", "data");
  // Mode 0444 together with dropping to nobody makes the read-write open (66) fail with
  // IOAccessRefused. The read-only open (64) that follows must succeed and read the four bytes.
  ASSERT_EQ(chmod(Name.c_str(), 0444), 0);
  int Code = RunInChild([&] {
    if (!DropToNobody()) return int(ChildNoDrop);
    File F;
    AssignFile(F, Name);
    // Reading and writing is refused.
    if (ResetFile(F, 1, 66)) return int(ChildOpened);
    if (FileIOResult != IOAccessRefused || IOResult() != IOAccessRefused) return int(ChildNotRefused);
    if (!ResetFile(F, 1, 64)) return int(ChildNotOpened);
    char Buf[4];
    int32_t Count = 0;
    if (!BlockReadFile(F, Buf, 4, Count) || Count != 4 || std::memcmp(Buf, "data", 4) != 0) {
      return int(ChildBadRead);
    }
    return int(ChildOk);
  });
  EXPECT_EQ(Code, ChildOk);
}

// The permission comes a second after the first attempt, well within the
// two seconds that 20 attempts would take: it must not be waited for.
TEST_F(FileIOFiles, ShouldNotWaitForARefusedPermissionToChange) {
  std::string Name = Tmp.Write("locked.ans", "data");
  ASSERT_EQ(chmod(Name.c_str(), 0444), 0);
  int Started[2];
  ASSERT_EQ(pipe(Started), 0);
  pid_t Child = StartChild([&] {
    if (!DropToNobody()) return int(ChildNoDrop);
    File F;
    AssignFile(F, Name);
    // The child signals only after dropping privileges and just before its attempt, so the
    // parent's one-second wait starts with the attempt.
    if (write(Started[1], "!", 1) != 1) return int(ChildNoDrop);
    if (ResetFile(F, 1, 66)) return int(ChildOpened);
    return FileIOResult == IOAccessRefused ? int(ChildOk) : int(ChildNotRefused);
  });
  close(Started[1]);
  char Byte;
  bool ChildStarted = read(Started[0], &Byte, 1) == 1;
  close(Started[0]);
  FileIOSleep(1000);
  // A retrying opener would get in after this chmod; the child must already have been refused.
  chmod(Name.c_str(), 0666);
  EXPECT_TRUE(ChildStarted);
  EXPECT_EQ(WaitForChild(Child), ChildOk);
}

// Another process holds a read lease: opening for writing is refused as
// busy (EWOULDBLOCK) until it gives the lease back, a little after the
// first attempt and well within the 20.
TEST_F(FileIOFiles, ShouldOpenAFileOnceItIsNoLongerBusy) {
  std::string Name = Tmp.Write("leased.ans", "data");
  int Leased[2];
  ASSERT_EQ(pipe(Leased), 0);
  pid_t Holder = StartChild([&] {
    // The lease holder is told of the breaking open by SIGIO.
    signal(SIGIO, SIG_IGN);
    const int Fd = open(Name.c_str(), O_RDONLY);
    // Takes a read lease on the file through its own descriptor and reports failure with exit code
    // 1.
    if (Fd < 0 || fcntl(Fd, F_SETLEASE, F_RDLCK) != 0) return 1;
    if (write(Leased[1], "!", 1) != 1) return 1;
    // Holds the lease for FileIOSleep(300) after telling the parent, then gives it back. The
    // parent's ResetFile has to keep retrying until then.
    FileIOSleep(300);
    return fcntl(Fd, F_SETLEASE, F_UNLCK) == 0 ? 0 : 1;
  });
  close(Leased[1]);
  char Byte;
  ASSERT_EQ(read(Leased[0], &Byte, 1), 1);
  close(Leased[0]);
  File F;
  AssignFile(F, Name);
  EXPECT_TRUE(ResetFile(F, 1, 66));
  EXPECT_EQ(FileIOResult, IOSuccess);
  EXPECT_EQ(WaitForChild(Holder), 0);
}

TEST_F(FileIOFiles, ShouldReadBlocksShortAtTheEndWithoutFailing) {
  std::string Name = Tmp.Write("ten", "0123456789");
  File F;
  AssignFile(F, Name);
  ASSERT_TRUE(ResetFile(F, 4, 0));
  char Buf[20] = {};
  int32_t Count = -1;
  // Records of 4 bytes in a 10-byte file: asking for 5 records still succeeds.
  EXPECT_TRUE(BlockReadFile(F, Buf, 5, Count));
  EXPECT_EQ(Count, 2);  // two whole records of four bytes
  EXPECT_EQ(std::string(Buf, 8), "01234567");
  EXPECT_EQ(IOResult(), IOSuccess);
  // SeekFile counts records, so record 1 is byte 4.
  EXPECT_TRUE(SeekFile(F, 1));
  EXPECT_TRUE(BlockReadFile(F, Buf, 1, Count));
  EXPECT_EQ(Count, 1);
  EXPECT_EQ(std::string(Buf, 4), "4567");
  // At byte 8 only 2 bytes remain, less than a record, so Count is 0 and the call still succeeds.
  EXPECT_TRUE(BlockReadFile(F, Buf, 1, Count));
  EXPECT_EQ(Count, 0);
}

TEST_F(FileIOFiles, ShouldReadOneRecordUntilTheEnd) {
  std::string Name = Tmp.Write("ten", "0123456789");
  File F;
  AssignFile(F, Name);
  ASSERT_TRUE(ResetFile(F, 4, 0));
  char Buf[4];
  EXPECT_TRUE(ReadOneRecord(F, Buf));
  EXPECT_EQ(std::string(Buf, 4), "0123");
  EXPECT_TRUE(ReadOneRecord(F, Buf));
  EXPECT_EQ(std::string(Buf, 4), "4567");
  // Two bytes are left: no whole record.
  EXPECT_FALSE(ReadOneRecord(F, Buf));
  EXPECT_EQ(FileIOResult, IOShortRead);
  EXPECT_EQ(IOResult(), IOShortRead);
}

TEST_F(FileIOFiles, ShouldCreateWriteAndReadBackRecords) {
  File F;
  AssignFile(F, Tmp / "new");
  ASSERT_TRUE(RewriteFile(F, 3, 0));  // creating always reads and writes
  int32_t Count = 0;
  // 2 records of 3 bytes take the first 6 characters.
  EXPECT_TRUE(BlockWriteFile(F, "abcdef", 2, Count));
  EXPECT_EQ(Count, 2);
  EXPECT_TRUE(WriteOneRecord(F, "ghi"));
  // 9 bytes / 3 bytes per record = 3 records.
  EXPECT_EQ(FileRecordCount(F), 3);
  EXPECT_TRUE(SeekFile(F, 2));
  char Buf[3];
  EXPECT_TRUE(ReadOneRecord(F, Buf));
  EXPECT_EQ(std::string(Buf, 3), "ghi");
  EXPECT_TRUE(CloseFile(F));
  EXPECT_EQ(ReadAll(Tmp / "new"), "abcdefghi");
  // Creating again empties it.
  ASSERT_TRUE(RewriteFile(F, 1, 66));
  EXPECT_TRUE(CloseFile(F));
  EXPECT_EQ(ReadAll(Tmp / "new"), "");
}

// A sparse file of more than 4 GiB, "end" in its last three bytes: positions
// that 32 bits would cut or wrap round.
TEST_F(FileIOFiles, ShouldCountAndSeekPastFourGigabytes) {
  // 2^32 + 3 bytes. ftruncate makes the file sparse, so only the last three bytes are actually
  // written.
  const int64_t Size = (int64_t{1} << 32) + 3;
  const std::string Name = Tmp / "huge";
  const int Fd = open(Name.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(Fd, 0);
  const bool Made = ftruncate(Fd, Size) == 0 && pwrite(Fd, "end", 3, Size - 3) == 3;
  close(Fd);
  ASSERT_TRUE(Made);

  File F;
  AssignFile(F, Name);
  ASSERT_TRUE(ResetFile(F, 1, 0));
  EXPECT_EQ(FileRecordCount(F), Size);
  ASSERT_TRUE(SeekFile(F, Size - 3));
  EXPECT_EQ(FileRecordPos(F), Size - 3);
  char Buf[3] = {};
  EXPECT_TRUE(ReadRecords(F, Buf, 3));
  EXPECT_EQ(std::string(Buf, 3), "end");
  EXPECT_TRUE(FileAtEnd(F));
  EXPECT_TRUE(CloseFile(F));

  TFileBuffer B(16);
  ASSERT_TRUE(B.Open(Name, 1, fmOpen, 0));
  EXPECT_EQ(B.FileSize(), Size);
  B.Seek(Size - 3);
  EXPECT_EQ(B.FilePos(), Size - 3);
  EXPECT_EQ(B.ReadChar(), 'e');
  // With record size 1, record Size - 1 is the last byte, 'd'.
  B.SeekRecord(Size - 1);
  EXPECT_EQ(B.ReadChar(), 'd');
  EXPECT_TRUE(B.Eof());
}

TEST_F(FileIOFiles, ShouldReportFailuresInsteadOfEndingTheProgram) {
  Tmp.Write("plain", "x");
  File F;
  AssignFile(F, Tmp / "plain/below");
  EXPECT_FALSE(RewriteFile(F, 1, 66));
  EXPECT_EQ(IOResult(), IOPathNotFound);

  // /dev/full opens for writing, but every write to it fails.
  AssignFile(F, "/dev/full");
  ASSERT_TRUE(RewriteFile(F, 1, 66));
  int32_t Count = -1;
  EXPECT_FALSE(BlockWriteFile(F, "abc", 3, Count));
  // A failed write sets Count to 0 instead of leaving -1.
  EXPECT_EQ(Count, 0);
  EXPECT_EQ(IOResult(), IOWriteFailed);
  EXPECT_FALSE(WriteOneRecord(F, "a"));
  EXPECT_EQ(IOResult(), IOWriteFailed);
  EXPECT_TRUE(CloseFile(F));

  // A file that is not open.
  char Buf[1];
  EXPECT_FALSE(BlockReadFile(F, Buf, 1, Count));
  EXPECT_EQ(IOResult(), IOFileNotOpen);
  EXPECT_FALSE(SeekFile(F, 0));
  EXPECT_FALSE(ReadOneRecord(F, Buf));
  // The file is already closed, so a second close fails.
  EXPECT_FALSE(CloseFile(F));
}

TEST_F(FileIOFiles, ShouldRefuseImpossibleCountsAndPositions) {
  std::string Name = Tmp.Write("f", "abcd");
  File F;
  AssignFile(F, Name);
  EXPECT_FALSE(ResetFile(F, 0, 66));  // no record size
  ASSERT_TRUE(ResetFile(F, 1, 66));
  char Buf[4];
  int32_t Count = -1;
  EXPECT_FALSE(BlockReadFile(F, Buf, -1, Count));
  // A negative count is refused, Count is set to 0 and the file's bytes stay as they were.
  EXPECT_EQ(Count, 0);
  EXPECT_FALSE(BlockWriteFile(F, Buf, -1, Count));
  EXPECT_FALSE(SeekFile(F, -1));
  EXPECT_EQ(ReadAll(Name), "abcd");
}

}  // namespace
