/*
 * Tests the SAUCE record support: ReadSauce and IsSauceRecord on the last 128 bytes of a file,
 * ArtSize for where the art ends before the record, comment block and byte 26, AppendSauceRecord,
 * and FilterPrintable. Record builds a 128-byte record with a counting pattern after its head, and
 * Marked fills one with 'M' so the test can see which bytes ReadSauce overwrites. Bytes turns a
 * record into raw bytes for comparison. Each case writes its own file into a fresh TestDir.
 */
#include "zANSI_Sauce.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "TestFiles.h"

using namespace zANSI;
using namespace TestFiles;

namespace {

// Compares whole records byte for byte, including fields no case sets.
std::string Bytes(const RecSauceInfo& Rec) {
  return std::string(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

// 128 bytes that begin with Head and go on with a counting pattern.
std::string Record(const std::string& Head) {
  std::string R = Head;
  for (std::size_t I = R.size(); I < SauceRecordSize; ++I) R += static_cast<char>(I);
  return R;
}

// A record whose ID does not read "SAUCE", to see what ReadSauce leaves.
RecSauceInfo Marked() {
  RecSauceInfo Rec;
  // With 'M' in the ID, IsSauceRecord is false unless ReadSauce copied a record in.
  std::memset(&Rec, 'M', sizeof Rec);
  return Rec;
}

// Files of 128 bytes or more always have their last 128 bytes copied into Rec, and the result
// tells only whether they read "SAUCE". With one trailing byte, Rec holds the record less its
// first byte plus 'x'. Shorter files leave Rec zeroed.
TEST(Sauce, ShouldReadOnlyARecordThatEndsTheFile) {
  const std::string Art = "\x1B[0;37mHello\r\n";
  const struct {
    const char* Why;
    std::string File;
    bool Found;
    std::string Rec;  // what Rec holds afterwards
  } Cases[] = {
      {"a record at the end", Art + Record("SAUCE00"), true, Record("SAUCE00")},
      {"the version is not looked at", Art + Record("SAUCE01"), true, Record("SAUCE01")},
      {"with byte 26 and a comment block before it",
       Art + "\x1A" "COMNT" + std::string(64, 'c') + Record("SAUCE00"), true, Record("SAUCE00")},
      {"one more byte after the record", Art + Record("SAUCE00") + "x", false,
       (Record("SAUCE00") + "x").substr(1)},
      {"a file that is just a record", Record("SAUCE00"), true, Record("SAUCE00")},
      {"a record needs 128 bytes: 127 are none", Record("SAUCE00").substr(0, 127), false,
       std::string(128, '\0')},
      {"nor are 100 that begin with SAUCE", Record("SAUCE00").substr(0, 100), false,
       std::string(128, '\0')},
      {"an empty file", "", false, std::string(128, '\0')},
      {"the ID is case-sensitive", Art + Record("sauce00"), false, Record("sauce00")},
  };
  for (const auto& C : Cases) {
    TestDir Tmp;
    const std::string Name = Tmp.Write("art.ans", C.File);
    RecSauceInfo Rec = Marked();
    EXPECT_EQ(ReadSauce(Name, Rec), C.Found) << C.Why;
    EXPECT_EQ(Bytes(Rec), C.Rec) << C.Why;
    // IsSauceRecord on what ReadSauce left must agree with ReadSauce's answer.
    EXPECT_EQ(IsSauceRecord(Rec), C.Found) << C.Why;
  }
}

// A record counting Comments lines of the comment block before it.
std::string RecordWithComments(uint8_t Comments) {
  std::string R = Record("SAUCE00");
  // Puts the count into the record's Comments byte, at its offset within the record.
  R[offsetof(RecSauceInfo, Comments)] = static_cast<char>(Comments);
  return R;
}

// "COMNT" plus 64 bytes per line, so CommentBlock(2) is 133 bytes.
std::string CommentBlock(int Lines) { return "COMNT" + std::string(64 * Lines, 'c'); }

// Art is 21 bytes. With a two-line block but a count of 1, the 64 bytes before the record do not
// start with "COMNT", so only the record goes: 21 + 5 + 128 = 154. A trailing byte after the
// record makes all 150 bytes art.
TEST(Sauce, ShouldTellWhereTheArtEndsBeforeTheSauceData) {
  const std::string Art = "\x1B[0;37mHello\r\nWorld\r\n";
  const auto ArtLength = static_cast<int64_t>(Art.size());
  const struct {
    const char* Why;
    std::string File;
    int64_t Size;
  } Cases[] = {
      {"no record: all of it", Art, ArtLength},
      {"a record right after the art", Art + Record("SAUCE00"), ArtLength},
      {"byte 26 before the record is not art", Art + "\x1A" + Record("SAUCE00"), ArtLength},
      {"a comment block and its record", Art + CommentBlock(2) + RecordWithComments(2), ArtLength},
      {"nor byte 26 before the comment block",
       Art + "\x1A" + CommentBlock(2) + RecordWithComments(2), ArtLength},
      {"only one byte 26 goes", Art + "\x1A\x1A" + Record("SAUCE00"), ArtLength + 1},
      {"byte 26 alone before the record", "\x1A" + Record("SAUCE00"), 0},
      {"byte 26 with no record is art", Art + "\x1A", ArtLength + 1},
      {"the count points before COMNT: only the record goes",
       Art + CommentBlock(2) + RecordWithComments(1), ArtLength + 5 + 2 * 64},
      {"a count with no block: only the record goes", Art + RecordWithComments(3), ArtLength},
      {"a block reaching before the file's start is none", RecordWithComments(255), 0},
      {"a record followed by a byte is art", Art + Record("SAUCE00") + "x", ArtLength + 129},
      {"fewer than 128 bytes hold no record", Record("SAUCE00").substr(0, 100), 100},
      {"an empty file", "", 0},
  };
  for (const auto& C : Cases) {
    TestDir Tmp;
    zFileIO::File F;
    zFileIO::AssignFile(F, Tmp.Write("art.ans", C.File));
    ASSERT_TRUE(zFileIO::ResetFile(F, 1, 0)) << C.Why;
    // ArtSize gets the open file and its length as FileRecordCount reports it.
    EXPECT_EQ(ArtSize(F, zFileIO::FileRecordCount(F)), C.Size) << C.Why;
  }
}

// Sparse files: the sizes cost no room on disk.
TEST(Sauce, ShouldFindTheRecordOfAFileOfTwoGigabytesOrMore) {
  const struct {
    const char* Why;
    int64_t Size;
  } Cases[] = {
      {"the record ends at 2 GiB", int64_t{1} << 31},
      {"one byte more than 2 GiB", (int64_t{1} << 31) + 1},
      {"past 4 GiB, where 32 bits wrap round", (int64_t{1} << 32) + 300},
  };
  for (const auto& C : Cases) {
    TestDir Tmp;
    const std::string Name = Tmp / "huge.ans";
    const int Fd = open(Name.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(Fd, 0) << C.Why;
    const std::string Rec = Record("SAUCE00");
    // ftruncate extends the file with a hole, and pwrite puts the record in its last 128 bytes.
    const bool Made = ftruncate(Fd, C.Size) == 0 &&
                      pwrite(Fd, Rec.data(), Rec.size(), C.Size - 128) == 128;
    close(Fd);
    ASSERT_TRUE(Made) << C.Why;
    RecSauceInfo Found = Marked();
    EXPECT_TRUE(ReadSauce(Name, Found)) << C.Why;
    EXPECT_EQ(Bytes(Found), Rec) << C.Why;
  }
}

TEST(Sauce, ShouldLeaveTheRecordAloneWhenThereIsNoFile) {
  TestDir Tmp;
  Tmp.Write("plain", "x");
  mkdir((Tmp / "dir").c_str(), 0755);
  // A missing file, a directory, a path below a regular file and an empty name all fail and leave
  // Rec untouched, unlike a short file, which zeroes it.
  for (const std::string& Name : {Tmp / "missing", Tmp / "dir", Tmp / "plain/below", std::string()}) {
    RecSauceInfo Rec = Marked();
    EXPECT_FALSE(ReadSauce(Name, Rec)) << Name;
    EXPECT_EQ(Bytes(Rec), Bytes(Marked())) << Name;
  }
}

TEST(Sauce, ShouldNotWaitOnAFifo) {
  TestDir Tmp;
  const std::string Fifo = Tmp / "fifo.ans";
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0644), 0);
  // Opening a FIFO for reading blocks until a writer comes, so a ReadSauce that opened it plainly
  // would hit the child's time limit.
  const int Code = RunInChild([&] {
    RecSauceInfo Rec = Marked();
    return ReadSauce(Fifo, Rec) ? 1 : 0;
  }, 5000);
  EXPECT_EQ(Code, 0) << (Code == ChildTimedOut ? "reading a FIFO blocked" : "a FIFO gave a record");
}

TEST(Sauce, ShouldAnswerFalseForAFileThatCannotBeRead) {
  TestDir Tmp;
  const std::string Name = Tmp.Write("locked.ans", "art" + Record("SAUCE00"));
  // Mode 0 stops only a user without root's rights, hence the drop to nobody; 2 means the drop
  // failed.
  ASSERT_EQ(chmod(Name.c_str(), 0), 0);
  const int Code = RunInChild([&] {
    if (!DropToNobody()) return 2;
    RecSauceInfo Rec = Marked();
    return ReadSauce(Name, Rec) ? 1 : 0;
  });
  EXPECT_EQ(Code, 0);
}

TEST(Sauce, ShouldReadTheNumbersLittleEndian) {
  RecSauceInfo Rec{};
  std::memcpy(Rec.ID, "SAUCE", 5);
  std::memcpy(Rec.Version, "00", 2);
  std::memcpy(Rec.Title, "Title", 5);
  std::string Raw = Bytes(Rec);
  // Little-endian: 0x2710 is 10000 and 0x012C is 300.
  const unsigned char Numbers[] = {0x10, 0x27, 0x00, 0x00,  // FileSize 10000
                                   1, 1,                    // character art, ANSI
                                   80, 0, 0x2C, 0x01,       // 80 columns, 300 lines
                                   0, 0, 0, 0, 2, 1};       // TInfo3, TInfo4, 2 comments, flags 1
  // The 16 bytes start at offset 90, where FileSize begins, and run through Flags.
  Raw.replace(90, sizeof Numbers, reinterpret_cast<const char*>(Numbers), sizeof Numbers);
  TestDir Tmp;
  const std::string Name = Tmp.Write("art.ans", "art" + Raw);
  ASSERT_TRUE(ReadSauce(Name, Rec));
  EXPECT_EQ(std::string(Rec.Title, 5), "Title");
  // Copies: a packed field may not be bound to a reference.
  EXPECT_EQ(int32_t{Rec.FileSize}, 10000);
  EXPECT_EQ(int{Rec.DataType}, 1);
  EXPECT_EQ(int{Rec.FileType}, 1);
  EXPECT_EQ(int{Rec.TInfo1}, 80);
  EXPECT_EQ(int{Rec.TInfo2}, 300);
  EXPECT_EQ(int{Rec.Comments}, 2);
  EXPECT_EQ(int{Rec.Flags}, 1);
}

// AppendSauceRecord adds byte 26 and then the 128 raw bytes, which ReadSauce reads back unchanged.
TEST(Sauce, ShouldAppendTheRecordAfterAnEndOfFile) {
  RecSauceInfo Rec;
  const std::string Raw = Record("SAUCE00");
  std::memcpy(&Rec, Raw.data(), sizeof Rec);
  std::string File = "art";
  AppendSauceRecord(File, Rec);
  EXPECT_EQ(File, "art\x1A" + Raw);
  TestDir Tmp;
  RecSauceInfo Read;
  ASSERT_TRUE(ReadSauce(Tmp.Write("art.ans", File), Read));
  EXPECT_EQ(Bytes(Read), Raw);
}

// Bytes below 32 and 127 are dropped. Bytes 32 to 126 and all bytes from 128 up are kept, and the
// old content of R is replaced.
TEST(Sauce, ShouldFilterOnlyWhatCannotBeShown) {
  const struct {
    std::string In, Out;
  } Cases[] = {
      {"", ""},
      {"Ann~a", "Ann~a"},  // "~" is a character of titles like any other
      {"tab\there", "tabhere"},
      {std::string("Title\0\0\0\0", 9), "Title"},  // the zero fill of a field
      {"del\x7F", "del"},
      {"caf\x82 \xE1\xFF", "caf\x82 \xE1\xFF"},  // code page 437 letters and signs stay
      {"\x01\x1B[1m\x1F", "[1m"},
      {" !}~", " !}~"},
  };
  for (const auto& C : Cases) {
    std::string R = "old";
    FilterPrintable(C.In, R);
    EXPECT_EQ(R, C.Out) << "input: " << C.In;
  }
}

// Input and output may be the same string.
TEST(Sauce, ShouldFilterAStringIntoItself) {
  std::string S = "A\tB";
  FilterPrintable(S, S);
  EXPECT_EQ(S, "AB");
}

}  // namespace
