/*
 * Tests TFileBuffer, a buffered file built on zFileIO, through a fixture whose SetUp resets the
 * shared file-IO state before each test and whose TestDir gives each test its own scratch
 * directory. The helpers build contents that show their own offsets and wrap ReadBlockCount and
 * WriteBlock. The tests follow data from Open through the buffer to the disk. Written bytes stay
 * in memory until the buffer fills or until a seek outside it, FileSize, Close, a new Open or
 * destruction writes them back. Reads must see both buffered and on-disk bytes. Failures to open
 * or to write back show up as false results from Open and Close.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>
#include <string>

#include "TestFiles.h"
#include "zFileIO.h"

using namespace zFileIO;
using namespace TestFiles;

namespace {

class FileBuffer : public ::testing::Test {
 protected:
  void SetUp() override { ResetFileIOState(); }

  std::string Digits(int Count) {
    std::string S;
    for (int I = 0; I < Count; ++I) S += static_cast<char>('a' + I % 26);
    return S;
  }

  // Sizes the string to Count so ReadBlockCount can fill it in place, then shrinks it to Got. A
  // short read at the end therefore returns fewer characters rather than trailing zeros.
  std::string Read(TFileBuffer& B, int32_t Count) {
    std::string S(static_cast<std::size_t>(Count), '\0');
    int32_t Got = 0;
    B.ReadBlockCount(S.data(), Count, Got);
    S.resize(static_cast<std::size_t>(Got));
    return S;
  }

  void Write(TFileBuffer& B, const std::string& S) { B.WriteBlock(S.data(), static_cast<int32_t>(S.size())); }

  // Scratch directory: Tmp / "name" forms a path inside it, and Tmp.Write creates a file and
  // returns its full path.
  TestDir Tmp;
};

TEST_F(FileBuffer, ShouldCreateAMissingFileForOpenCreate) {
  TFileBuffer B(16);
  // 66 is the mode used throughout; the files test shows that its low two bits ask for both
  // reading and writing.
  ASSERT_TRUE(B.Open(Tmp / "new", 1, fmOpenCreate, 66));
  EXPECT_TRUE(Exists(Tmp / "new"));
  EXPECT_TRUE(B.Eof());
  EXPECT_EQ(B.FileSize(), 0);
  EXPECT_TRUE(B.Close());
}

TEST_F(FileBuffer, ShouldOpenExistingFilesByOpenType) {
  // fmOpen and fmOpenCreate keep the 20 bytes and start at 0. fmOpenAppend starts at byte 20, so
  // the read gets nothing. fmCreate empties the file, so its read also gets nothing.
  const struct {
    TFileBufferOpenType Type;
    int32_t Pos;
    std::string FirstBytes;  // what a read from the start gives
  } Cases[] = {
      {fmOpen, 0, "abcd"},
      {fmOpenCreate, 0, "abcd"},
      {fmOpenAppend, 20, ""},
      {fmCreate, 0, ""},
  };
  for (const auto& C : Cases) {
    // Rewritten each round so every case starts from the same 20 bytes, whatever the previous case
    // did.
    std::string Name = Tmp.Write("f", Digits(20));
    TFileBuffer B(16);
    ASSERT_TRUE(B.Open(Name, 1, C.Type, 66)) << int(C.Type);
    EXPECT_EQ(B.FilePos(), C.Pos) << int(C.Type);
    EXPECT_EQ(Read(B, 4), C.FirstBytes) << int(C.Type);
    EXPECT_TRUE(B.Close()) << int(C.Type);
  }
}

TEST_F(FileBuffer, ShouldAppendAtTheEnd) {
  std::string Name = Tmp.Write("f", "0123456789");
  // The 6-byte write is larger than the 4-byte buffer, so appending must carry on across a
  // write-back.
  TFileBuffer B(4);
  ASSERT_TRUE(B.Open(Name, 1, fmOpenAppend, 66));
  EXPECT_EQ(B.FilePos(), 10);
  EXPECT_TRUE(B.Eof());
  Write(B, "abcdef");
  EXPECT_TRUE(B.Close());
  EXPECT_EQ(ReadAll(Name), "0123456789abcdef");
}

TEST_F(FileBuffer, ShouldRefuseWhatItCannotOpen) {
  std::string Plain = Tmp.Write("plain", "x");
  // The FIFO exists but is no regular file, so fmOpenCreate may neither open it nor create a file
  // in its place.
  ASSERT_EQ(mkfifo((Tmp / "fifo").c_str(), 0644), 0);
  const struct {
    std::string Name;
    int32_t RecSize;
    TFileBufferOpenType Type;
  } Cases[] = {
      {Tmp / "missing", 1, fmOpen},
      {Tmp / "plain/below", 1, fmOpenCreate},  // cannot be created
      {Tmp / "plain/below", 1, fmCreate},
      {Tmp / "fifo", 1, fmOpenCreate},  // exists, but is no file to open
      {Plain, 0, fmOpen},               // records of no size
      {Plain, -4, fmOpen},
  };
  for (const auto& C : Cases) {
    TFileBuffer B(16);
    EXPECT_FALSE(B.Open(C.Name, C.RecSize, C.Type, 66)) << C.Name << " " << C.RecSize;
    // After a refused Open, Close still succeeds, WriteBlock does nothing and ReadChar returns 0.
    EXPECT_TRUE(B.Close()) << C.Name;
    char Byte = 1;
    B.WriteBlock(&Byte, 1);  // ignored while closed
    EXPECT_EQ(B.ReadChar(), 0);
  }
  // The refused record sizes 0 and -4 never opened Plain, so its single byte is untouched.
  EXPECT_EQ(ReadAll(Plain), "x");
}

TEST_F(FileBuffer, ShouldTakeTheSizeAfterWritingBack) {
  TFileBuffer B(16);
  ASSERT_TRUE(B.Open(Tmp / "f", 1, fmCreate, 66));
  // Ten bytes fit in the 16-byte buffer, so the disk stays empty until FileSize writes the buffer
  // back and then reports the size.
  Write(B, "0123456789");
  EXPECT_EQ(ReadAll(Tmp / "f"), "");
  EXPECT_EQ(B.FileSize(), 10);
  EXPECT_EQ(ReadAll(Tmp / "f"), "0123456789");
  EXPECT_TRUE(B.Close());
}

TEST_F(FileBuffer, ShouldWriteBackAFullBufferAndKeepTheRest) {
  TFileBuffer B(16);
  ASSERT_TRUE(B.Open(Tmp / "f", 1, fmCreate, 66));
  // The second write overruns the 16-byte buffer by 4 bytes. The full buffer goes to disk and
  // "ghij" stays buffered until Close, while FilePos already counts all 20 bytes.
  Write(B, "0123456789");
  Write(B, "abcdefghij");
  EXPECT_EQ(ReadAll(Tmp / "f"), "0123456789abcdef");
  EXPECT_EQ(B.FilePos(), 20);
  EXPECT_TRUE(B.Close());
  EXPECT_EQ(ReadAll(Tmp / "f"), "0123456789abcdefghij");
}

TEST_F(FileBuffer, ShouldWriteBlocksLargerThanTheBuffer) {
  // Every block is at least as long as its buffer. {16, 16, 16} starts exactly at a buffer
  // boundary, and {1, 3, 10} uses a one-byte buffer.
  const struct {
    int32_t BufSize, Start, Length;
  } Cases[] = {
      {16, 0, 40}, {16, 5, 33}, {16, 16, 16}, {1, 3, 10}, {7, 2, 50},
  };
  for (const auto& C : Cases) {
    std::string Name = Tmp.Write("f", std::string(60, '.'));
    std::string Block = Digits(C.Length);
    TFileBuffer B(C.BufSize);
    ASSERT_TRUE(B.Open(Name, 1, fmOpen, 66));
    B.Seek(C.Start);
    Write(B, Block);
    EXPECT_EQ(B.FilePos(), C.Start + C.Length);
    EXPECT_TRUE(B.Close());
    // For {16, 5, 33}, bytes 5..37 become a..z then a..g, and the dots before and after stay.
    std::string Expected = std::string(60, '.').replace(static_cast<std::size_t>(C.Start), Block.size(), Block);
    EXPECT_EQ(ReadAll(Name), Expected) << "buffer " << C.BufSize << ", at " << C.Start << ", " << C.Length
                                       << " bytes";
  }
}

TEST_F(FileBuffer, ShouldKeepItsBufferWithinLimits) {
  // Asked for more than the largest buffer: a write of 70000 bytes leaves
  // the first 65536 in the file.
  TFileBuffer Big(1 << 20);
  ASSERT_TRUE(Big.Open(Tmp / "big", 1, fmCreate, 66));
  Write(Big, std::string(70000, 'x'));
  // Before Close only a capped buffer's worth is on disk, and Close adds the remaining 4464 bytes.
  EXPECT_EQ(ReadAll(Tmp / "big").size(), 65536u);
  EXPECT_TRUE(Big.Close());
  EXPECT_EQ(ReadAll(Tmp / "big").size(), 70000u);

  // Asked for none: it still works, one byte at a time.
  TFileBuffer Tiny(0);
  ASSERT_TRUE(Tiny.Open(Tmp / "tiny", 1, fmCreate, 66));
  Write(Tiny, "abc");
  Tiny.Seek(0);
  EXPECT_EQ(Tiny.ReadChar(), 'a');
  // The first byte came through ReadChar, so this call starts at offset 1 and can return only 1
  // byte.
  EXPECT_EQ(Read(Tiny, 2), "b");  // one call gives at most a buffer's worth
  EXPECT_TRUE(Tiny.Close());
  EXPECT_EQ(ReadAll(Tmp / "tiny"), "abc");
}

TEST_F(FileBuffer, ShouldReadBackBytesNotYetWrittenBack) {
  std::string Name = Tmp.Write("f", std::string(40, '.'));
  TFileBuffer B(16);
  ASSERT_TRUE(B.Open(Name, 1, fmOpen, 66));
  // The 16-byte buffer now holds 0123456789 at offsets 0..9, none of it on disk yet.
  Write(B, "0123456789");
  B.Seek(2);  // inside the buffer
  EXPECT_EQ(Read(B, 3), "234");
  B.Seek(12);
  Write(B, "abcdefghij");  // 12..15 written back, 16..21 still in the buffer
  EXPECT_EQ(ReadAll(Name).substr(16, 6), "......");
  B.Seek(18);
  // Offset 18 is 6 past the write that began at 12, so it is the 'g' of abcdefghij, served from
  // the buffer.
  EXPECT_EQ(B.ReadChar(), 'g');
  B.Seek(0);  // outside the buffer: written back first
  // Offsets 0..15 hold the first write, the file's own dots at 10 and 11, then a..d at 12..15.
  EXPECT_EQ(Read(B, 16), "0123456789..abcd");
  // Offsets 16..31 hold e..j from the buffered rest of the second write, then the file's original
  // dots.
  EXPECT_EQ(Read(B, 16), "efghij..........");
  EXPECT_TRUE(B.Close());
}

TEST_F(FileBuffer, ShouldReadTheFilesBytesAfterTheWrittenOnes) {
  // After a write that ran over the buffer, the buffer holds only the bytes
  // just written; reading on from there must give the file's bytes.
  const std::string Original = Digits(40);
  // ReadChar and ReadBlockCount must both continue from the file's bytes.
  for (bool ByChar : {true, false}) {
    std::string Name = Tmp.Write("f", Original);
    TFileBuffer B(16);
    ASSERT_TRUE(B.Open(Name, 1, fmOpen, 66));
    B.Seek(10);
    Write(B, "XXXXXXXXXX");  // 10..19
    EXPECT_EQ(B.FilePos(), 20);
    if (ByChar) {
      // Offset 20 of Digits(40) is 'u', a byte that exists only on disk.
      EXPECT_EQ(B.ReadChar(), Original[20]);
      EXPECT_EQ(B.ReadChar(), Original[21]);
    } else {
      EXPECT_EQ(Read(B, 2), Original.substr(20, 2));
    }
    // Position 22 of a 40-byte file is not the end.
    EXPECT_FALSE(B.Eof());
    EXPECT_TRUE(B.Close());
    EXPECT_EQ(ReadAll(Name), Original.substr(0, 10) + "XXXXXXXXXX" + Original.substr(20));
  }
}

TEST_F(FileBuffer, ShouldReadShortAtTheEnd) {
  std::string Name = Tmp.Write("f", "0123456789");
  TFileBuffer B(16);
  ASSERT_TRUE(B.Open(Name, 1, fmOpen, 0));
  B.Seek(6);
  // Only bytes 6..9 exist, so a request for 8 bytes gives 4 and leaves the position at 10.
  EXPECT_EQ(Read(B, 8), "6789");
  EXPECT_TRUE(B.Eof());
  EXPECT_EQ(Read(B, 8), "");
  // At the end, ReadChar returns 0 and leaves the position where it was.
  EXPECT_EQ(B.ReadChar(), 0);
  EXPECT_EQ(B.FilePos(), 10);
  B.Seek(30);  // past the end
  EXPECT_EQ(Read(B, 4), "");
  EXPECT_TRUE(B.Eof());
  EXPECT_TRUE(B.Close());
}

TEST_F(FileBuffer, ShouldReadEveryCharacterAcrossRefills) {
  std::string Name = Tmp.Write("f", Digits(50));
  TFileBuffer B(16);
  ASSERT_TRUE(B.Open(Name, 1, fmOpen, 0));
  std::string Got;
  while (!B.Eof()) Got += B.ReadChar();
  EXPECT_EQ(Got, Digits(50));
  EXPECT_TRUE(B.Close());
}

TEST_F(FileBuffer, ShouldReadAndWriteRecords) {
  // Records of 4 bytes in a 10-byte buffer, so the third record, at bytes 8..11, straddles a
  // buffer boundary.
  TFileBuffer B(10);
  ASSERT_TRUE(B.Open(Tmp / "f", 4, fmCreate, 66));
  for (const char* Record : {"rec0", "rec1", "rec2"}) B.WriteRecord(Record);
  // Byte position 12 / record size 4 = record 3, and the file size also holds 3 records.
  EXPECT_EQ(B.RecordPos(), 3);
  EXPECT_EQ(B.RecordCount(), 3);
  B.SeekRecord(1);
  // Record 1 starts at byte 1 * 4 = 4.
  EXPECT_EQ(B.FilePos(), 4);
  char Buf[4];
  B.ReadRecord(Buf);
  EXPECT_EQ(std::string(Buf, 4), "rec1");
  EXPECT_EQ(B.RecordPos(), 2);
  B.SeekRecord(std::numeric_limits<int64_t>::max() / 2);  // beyond any position: ignored
  // A negative Seek is ignored too, so the position stays at 8, just after record 1 was read from
  // 4..7.
  B.Seek(-1);
  EXPECT_EQ(B.FilePos(), 8);
  EXPECT_TRUE(B.Close());
  EXPECT_EQ(ReadAll(Tmp / "f"), "rec0rec1rec2");
}

TEST_F(FileBuffer, ShouldReportAWriteBackFailureOnClose) {
  // Each case fails to write back at a different moment.
  const struct {
    const char* What;
    std::string Name;
    uint8_t Mode;
    void (*Use)(TFileBuffer&);
  } Cases[] = {
      {"written back by Close", "/dev/full", 66, [](TFileBuffer& B) { B.WriteBlock("0123456789", 10); }},
      {"written back by FileSize", "/dev/full", 66,
       [](TFileBuffer& B) {
         B.WriteBlock("0123456789", 10);
         B.FileSize();
       }},
      {"written back when full", "/dev/full", 66, [](TFileBuffer& B) { B.WriteBlock("0123456789abcdefghij", 20); }},
      {"opened read-only", "", 0, [](TFileBuffer& B) { B.WriteBlock("0123456789", 10); }},
  };
  for (const auto& C : Cases) {
    // An empty Name marks the read-only case, which uses a fresh file and fmOpen. The other cases
    // create on /dev/full.
    std::string Name = C.Name.empty() ? Tmp.Write("ro", "original") : C.Name;
    TFileBuffer B(16);
    ASSERT_TRUE(B.Open(Name, 1, C.Name.empty() ? fmOpen : fmCreate, C.Mode)) << C.What;
    C.Use(B);
    // Close reports the failed write-back of that file's buffer.
    EXPECT_FALSE(B.Close()) << C.What;
    // The failure belongs to that file only.
    EXPECT_TRUE(B.Open(Tmp / "next", 1, fmCreate, 66)) << C.What;
    EXPECT_TRUE(B.Close()) << C.What;
  }
  EXPECT_EQ(ReadAll(Tmp / "ro"), "original");
}

TEST_F(FileBuffer, ShouldReportAFailureOfTheFileItClosesToOpenAnother) {
  TFileBuffer B(16);
  ASSERT_TRUE(B.Open("/dev/full", 1, fmCreate, 66));
  // The 3 bytes stay buffered, so the following Open must write them back before moving on.
  B.WriteBlock("abc", 3);
  // The write-back to /dev/full fails, so Open returns false and the next file is never created.
  EXPECT_FALSE(B.Open(Tmp / "next", 1, fmCreate, 66));
  EXPECT_FALSE(Exists(Tmp / "next"));
}

TEST_F(FileBuffer, ShouldWriteBackWhenOpenedAnewOrDestroyed) {
  {
    TFileBuffer B(16);
    ASSERT_TRUE(B.Open(Tmp / "first", 1, fmCreate, 66));
    Write(B, "one");
    // Opening a second name writes the first file's buffer back. Leaving the block writes the
    // second file's buffer back through the destructor.
    ASSERT_TRUE(B.Open(Tmp / "second", 1, fmCreate, 66));
    EXPECT_EQ(ReadAll(Tmp / "first"), "one");
    Write(B, "two");
  }
  EXPECT_EQ(ReadAll(Tmp / "second"), "two");
}

}  // namespace
