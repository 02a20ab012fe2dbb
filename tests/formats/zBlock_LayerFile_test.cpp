/*
 * Tests the layer file format: a run of pairs, each a 128-byte layer record followed by the
 * 8007-byte image (8135 bytes per pair), optionally ended by a SAUCE record. WriteLayerFile stores
 * one pair and AppendLayerPair adds one to a string. ReadLayerFile reads only the first pair, and
 * LayerPairCount derives the pair count from a file size. Reading repairs a damaged name length,
 * window and cursor. It refuses anything short of a whole pair, leaving the caller's image and
 * layer as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <limits>
#include <string>

#include "TestFiles.h"
#include "test_images.h"
#include "zANSI_Sauce.h"
#include "zBlock_Loaders.h"

using namespace zBlock;
using namespace test_images;
using namespace TestFiles;
using m_Types::TConsoleImageRec;

namespace {

TLayerRec Named(const std::string& Name, uint8_t Index) {
  // A zeroed layer record with only the name and index set, so unused bytes compare as zero.
  TLayerRec Layer{};
  SetLayerName(Layer, Name);
  Layer.Index = Index;
  return Layer;
}

// An image with something in every part of its 8007 bytes.
TConsoleImageRec Sample(char Mark) {
  TConsoleImageRec Image = Blank();
  // 0x9F has the blink bit set, so the image holds attributes the ANSI writers drop.
  Put(Image, 1, 1, 0x9F, std::string(1, Mark) + " blinks");
  m_Types::CellAt(Image.Data, 80, 50) = {0x4E, Mark};  // below the picture, stored as held
  // Column 81, one past the last column, is a cursor value the reader accepts, as the damaged-pair
  // cases show.
  Image.CursorX = 81;
  Image.CursorY = 25;
  Image.CursorA = 0x1E;
  return Image;
}

std::string Pair(const TLayerRec& Layer, const TConsoleImageRec& Image) {
  std::string Out;
  AppendLayerPair(Out, Layer, Image);
  return Out;
}

std::string SauceBytes() {
  zANSI::RecSauceInfo Rec{};
  std::memcpy(Rec.ID, "SAUCE00", 7);
  std::memcpy(Rec.Title, "Three layers", 12);
  return std::string(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

TEST(LayerFile, ShouldStoreOneLayerAsItsTwoRecords) {
  TestDir Tmp;
  const std::string Name = Tmp / "one.qlx";
  const TConsoleImageRec Image = Sample('A');
  ASSERT_TRUE(WriteLayerFile(Name, Image, Named("Layer #1", 1)));
  const std::string File = ReadAll(Name);
  // 128 bytes for the layer record plus 8007 for the image.
  ASSERT_EQ(File.size(), 8135u);
  // "\x08" is the name length, 8 for "Layer #1". The name field runs to byte 12, and byte 13 holds
  // the index.
  EXPECT_EQ(File.substr(0, 9), "\x08Layer #1") << "the name: its length, then its characters";
  EXPECT_EQ(File[13], '\x01') << "the index";
  EXPECT_EQ(File.substr(14, 114), std::string(114, '\0'));
  EXPECT_EQ(File.substr(128), std::string(reinterpret_cast<const char*>(&Image), sizeof Image));
  // The trailer holds Sample's cursor (81, 25, 0x1E), then a blank's window bytes.
  EXPECT_EQ(File.substr(128 + 8000, 7), std::string("\x51\x19\x1E\x01\x50\x01\x19", 7))
      << "cursor X, Y, attribute, then the window X1, X2, Y1, Y2";
}

TEST(LayerFile, ShouldReadBackWhatItWrote) {
  TestDir Tmp;
  const std::string Name = Tmp / "one.qlx";
  const TConsoleImageRec Image = Sample('B');
  // A 12-character name fills the name field exactly.
  const TLayerRec Layer = Named("Twelve chars", 7);
  ASSERT_TRUE(WriteLayerFile(Name, Image, Layer));
  TConsoleImageRec Read = Empty();
  TLayerRec ReadLayer{};
  ASSERT_TRUE(ReadLayerFile(Name, Read, ReadLayer));
  EXPECT_TRUE(SameImage(Read, Image));
  // Compared bytewise, so the record's padding must read back as zeros.
  EXPECT_EQ(std::memcmp(&ReadLayer, &Layer, sizeof Layer), 0);
}

TEST(LayerFile, ShouldCountThePairsOfADocument) {
  TestDir Tmp;
  std::string Three = Pair(Named("Layer #1", 1), Sample('1')) + Pair(Named("Layer #2", 2), Sample('2')) +
                      Pair(Named("Layer #3", 3), Sample('3'));
  const std::string Name = Tmp.Write("three.qlx", Three + SauceBytes());
  // Three pairs plus a record: 3 * 8135 + 128 = 24533.
  ASSERT_EQ(ReadAll(Name).size(), 24533u);
  zANSI::RecSauceInfo Sauce;
  ASSERT_TRUE(zANSI::ReadSauce(Name, Sauce));
  // With the second argument true, the record's 128 bytes come off first: 24533 - 128 = 24405 = 3
  // * 8135, and 8263 - 128 is one pair. 100 bytes with a record give 0, not a negative count.
  EXPECT_EQ(LayerPairCount(24533, true), 3);
  EXPECT_EQ(LayerPairCount(8263, true), 1);
  EXPECT_EQ(LayerPairCount(8135, false), 1);
  EXPECT_EQ(LayerPairCount(8134, false), 0) << "a pair cut short is no layer";
  EXPECT_EQ(LayerPairCount(2 * 8135 + 100, false), 2);
  EXPECT_EQ(LayerPairCount(100, true), 0);
  EXPECT_EQ(LayerPairCount(0, false), 0);
  // A sparse file of 16 TiB holds more pairs than a LongInt counts.
  EXPECT_EQ(LayerPairCount(int64_t{1} << 44, true), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(LayerPairCount(std::numeric_limits<int64_t>::max(), false), std::numeric_limits<int32_t>::max());

  TConsoleImageRec Image = Empty();
  TLayerRec Layer{};
  // Only the first of the three pairs is read.
  ASSERT_TRUE(ReadLayerFile(Name, Image, Layer)) << "the first layer only";
  EXPECT_EQ(GetLayerName(Layer), "Layer #1");
  EXPECT_TRUE(SameImage(Image, Sample('1')));
}

TEST(LayerFile, ShouldMakeADamagedPairSafe) {
  const struct {
    const char* Why;
    uint8_t NameLength;
    uint8_t Trailer[7];   // CursorX, CursorY, CursorA, X1, X2, Y1, Y2 as stored
    uint8_t Expected[7];  // as read
    std::string Name;
  } Cases[] = {
      {"a sound pair", 4, {81, 25, 7, 1, 80, 1, 25}, {81, 25, 7, 1, 80, 1, 25}, "ABCD"},
      {"a name longer than 12", 200, {1, 1, 7, 1, 80, 1, 25}, {1, 1, 7, 1, 80, 1, 25}, "ABCDEFGHIJKL"},
      {"the window beyond the screen", 4, {5, 5, 7, 0, 255, 30, 60}, {5, 5, 7, 1, 80, 1, 25}, "ABCD"},
      {"a smaller window is no image of this program", 4, {5, 5, 7, 10, 20, 1, 25},
       {5, 5, 7, 1, 80, 1, 25}, "ABCD"},
      {"the cursor past column 81", 4, {82, 5, 7, 1, 80, 1, 25}, {1, 1, 7, 1, 80, 1, 25}, "ABCD"},
      {"the cursor below row 25", 4, {5, 26, 7, 1, 80, 1, 25}, {1, 1, 7, 1, 80, 1, 25}, "ABCD"},
      {"the cursor at column 0", 4, {0, 5, 7, 1, 80, 1, 25}, {1, 1, 7, 1, 80, 1, 25}, "ABCD"},
  };
  for (const auto& C : Cases) {
    TestDir Tmp;
    // A sound pair from a blank image. Per case, the length byte and the trailer are overwritten,
    // and name bytes 1-12 are set to "A" through "L".
    std::string Bytes = Pair(Named("", 1), Blank());
    Bytes[0] = static_cast<char>(C.NameLength);
    for (int I = 1; I <= 12; ++I) Bytes[I] = static_cast<char>('A' + I - 1);
    std::memcpy(Bytes.data() + 128 + 8000, C.Trailer, 7);
    const std::string Name = Tmp.Write("damaged.qlx", Bytes);
    TConsoleImageRec Image = Empty();
    TLayerRec Layer{};
    ASSERT_TRUE(ReadLayerFile(Name, Image, Layer)) << C.Why;
    // Length 4 gives "ABCD"; 200 is cut to the 12 stored characters.
    EXPECT_EQ(GetLayerName(Layer), C.Name) << C.Why;
    EXPECT_LE(Layer.Name[0], 12) << C.Why;
    // The window always reads back as 1-80 by 1-25. A cursor past column 81, at column 0 or below
    // row 25 moves to 1,1, while the attribute stays.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&Image) + 8000, C.Expected, 7), 0) << C.Why;
  }
}

TEST(LayerFile, ShouldRefuseWhatIsNoWholePair) {
  TestDir Tmp;
  const std::string Whole = Pair(Named("Layer #1", 1), Sample('C'));
  Tmp.Write("plain", "x");
  mkdir((Tmp / "dir").c_str(), 0755);
  ASSERT_EQ(mkfifo((Tmp / "fifo.qlx").c_str(), 0644), 0);
  const struct {
    const char* Why;
    std::string Name;
  } Cases[] = {
      {"a pair cut short", Tmp.Write("short.qlx", Whole.substr(0, 8134))},
      {"a SAUCE record alone", Tmp.Write("sauce.qlx", SauceBytes())},
      {"an empty file", Tmp.Write("empty.qlx", "")},
      {"a missing file", Tmp / "missing.qlx"},
      {"a directory", Tmp / "dir"},
      {"a path through a file", Tmp / "plain/x.qlx"},
      {"a FIFO is no regular file", Tmp / "fifo.qlx"},
  };
  for (const auto& C : Cases) {
    // In a child, so that a read that blocks fails the test.
    const int Code = RunInChild([&] {
      TConsoleImageRec Image = Sample('D');
      TLayerRec Layer = Named("kept", 9);
      if (ReadLayerFile(C.Name, Image, Layer)) return 1;
      return SameImage(Image, Sample('D')) && GetLayerName(Layer) == "kept" ? 0 : 2;
    }, 5000);
    EXPECT_EQ(Code, 0) << C.Why
                       << (Code == ChildTimedOut ? ": blocked" : Code == 1 ? ": read" : ": changed the layer");
  }
}

TEST(LayerFile, ShouldReadAFileItMayNotWrite) {
  TestDir Tmp;
  const std::string Name = Tmp / "locked.qlx";
  ASSERT_TRUE(WriteLayerFile(Name, Sample('E'), Named("Layer #1", 1)));
  ASSERT_EQ(chmod(Name.c_str(), 0444), 0);
  const int Code = RunInChild([&] {
    // Root ignores mode bits, so the child drops its rights before reading.
    if (!DropToNobody()) return 2;
    TConsoleImageRec Image = Empty();
    TLayerRec Layer{};
    return ReadLayerFile(Name, Image, Layer) && SameImage(Image, Sample('E')) ? 0 : 1;
  });
  EXPECT_EQ(Code, 0);
}

TEST(LayerFile, ShouldReportALayerFileThatCannotBeWritten) {
  TestDir Tmp;
  const std::string Old = Tmp.Write("old.qlx", "old");
  // An empty name returns true with nothing written, as the listing below confirms.
  EXPECT_TRUE(WriteLayerFile("", Sample('F'), Named("x", 1))) << "an empty name writes nothing";
  // A path through a regular file and a directory name both fail and create nothing.
  EXPECT_FALSE(WriteLayerFile(Old + "/x.qlx", Sample('F'), Named("x", 1)));
  mkdir((Tmp / "dir.qlx").c_str(), 0755);
  EXPECT_FALSE(WriteLayerFile(Tmp / "dir.qlx", Sample('F'), Named("x", 1)));
  EXPECT_EQ(Tmp.Listing(), "dir.qlx old.qlx ");
}

}  // namespace
