/*
 * Tests exporting the selected font as a one-font file, appending another file's fonts to the open
 * file, and creating a new file that holds a single font with no glyphs. Each test builds its
 * files with FontFixtures, loads one with LoadFontFile and checks the result code, the bytes on
 * disk, the directory listing and any notice sent to the console. Failure cases check that every
 * file keeps its bytes and that no extra file is left behind, including when a write is cut off by
 * a file size limit set in a child process.
 */
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "zTDF.h"
#include "zTDF_Disk.h"

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;
using FontTestFiles::StateText;

namespace {

// 'A' is one row of two cells and 'b' is two rows of one cell, so each font has a non-empty glyph
// block.
Font Named(const std::string& Name, uint8_t Type = Block) {
  Font F;
  F.Name = Name;
  F.Type = Type;
  F.Glyphs['A'] = BlockGlyph(2, 1, "aa");
  F.Glyphs['b'] = BlockGlyph(1, 2, "b\rb");
  return F;
}

Bytes Concat(std::initializer_list<Bytes> Parts) {
  Bytes All;
  for (const Bytes& P : Parts) Append(All, P);
  return All;
}

class FontExport : public FontFileTest {};

TEST_F(FontExport, ShouldCopyTheOnlyFontByteForByte) {
  // With a single font, the export is expected to match the whole source, the file header
  // included.
  Bytes One = FileBytes({Named("ONE")});
  ASSERT_TRUE(LoadFontFile(Write("one.tdf", One)));
  ASSERT_EQ(ExportCurrentFont(Path("copy.tdf")), TExportResult::Exported);
  EXPECT_EQ(Read("copy.tdf"), One);
  EXPECT_EQ(Listing(), "copy.tdf one.tdf");
}

TEST_F(FontExport, ShouldWriteTheSelectedFontAsAOneFontFile) {
  std::vector<Font> Three = {Named("A"), Named("B", Color), Named("C")};
  ASSERT_TRUE(LoadFontFile(Write("three.tdf", FileBytes(Three))));
  // The test takes index 2 to mean the second of the three fonts.
  ASSERT_TRUE(SelectFont(2));
  ASSERT_EQ(ExportCurrentFont(Path("b.tdf")), TExportResult::Exported);
  EXPECT_EQ(Read("b.tdf"), FileBytes({Three[1]}));
}

TEST_F(FontExport, ShouldReplaceAWholeLongerFile) {
  ASSERT_TRUE(LoadFontFile(Write("one.tdf", FileBytes({Named("ONE")}))));
  // Its 5000 bytes are longer than the export, so any bytes left over from the old file would show
  // in the comparison.
  std::string Old = Write("old.tdf", Bytes(5000, 7));
  ASSERT_EQ(ExportCurrentFont(Old), TExportResult::Exported);
  EXPECT_EQ(Read("old.tdf"), Read("one.tdf"));
}

TEST_F(FontExport, ShouldRefuseTheOpenFileByAnyName) {
  Bytes Two = FileBytes({Named("A"), Named("B")});
  std::string Open = Write("two.tdf", Two);
  ASSERT_TRUE(LoadFontFile(Open));
  ASSERT_EQ(link(Open.c_str(), Path("hard.tdf").c_str()), 0);
  ASSERT_EQ(symlink("two.tdf", Path("soft.tdf").c_str()), 0);
  // The same file under its own path, a "./" path, a hard link and a symlink; each must give
  // SameFile and leave the file as it was.
  const std::string Names[] = {Open, Path("./two.tdf"), Path("hard.tdf"), Path("soft.tdf")};
  for (const std::string& Name : Names) {
    EXPECT_EQ(ExportCurrentFont(Name), TExportResult::SameFile) << Name;
    EXPECT_EQ(Read("two.tdf"), Two) << Name;
  }
  EXPECT_EQ(Listing(), "hard.tdf soft.tdf two.tdf");
}

// The font is not there whole: nothing is read further and nothing is
// written.
TEST_F(FontExport, ShouldRefuseADamagedFont) {
  Font PastEnd = Named("CUT");
  // The claimed size of 2000 runs past the end of the file.
  PastEnd.BlockSize = 2000;
  const Bytes One = FileBytes({Named("ONE")});
  Bytes Cut = One;
  Cut.pop_back();
  Bytes Unsigned = One;
  // FileHeaderSize is the index of the font's first signature byte, just after the file header.
  Unsigned[FileHeaderSize] = 0;
  const struct {
    const char* What;
    Bytes Loaded;
    Bytes Later;  // the file's bytes once it is loaded
  } Cases[] = {
      {"a glyph block past the end", FileBytes({PastEnd}), FileBytes({PastEnd})},
      {"a block that lost its last byte", One, Cut},
      {"a header that lost its signature", One, Unsigned},
  };
  for (const auto& C : Cases) {
    ASSERT_TRUE(LoadFontFile(Write("one.tdf", C.Loaded))) << C.What;
    // The file is good when loaded and is then overwritten, so the export meets the damage on
    // disk.
    Write("one.tdf", C.Later);
    Write("old.tdf", {9, 9});
    EXPECT_EQ(ExportCurrentFont(Path("new.tdf")), TExportResult::Damaged) << C.What;
    EXPECT_EQ(ExportCurrentFont(Path("old.tdf")), TExportResult::Damaged) << C.What;
    // Neither export wrote anything: old.tdf keeps its two bytes and new.tdf was never created.
    EXPECT_EQ(Read("old.tdf"), (Bytes{9, 9})) << C.What;
    EXPECT_EQ(Listing(), "old.tdf one.tdf") << C.What;
  }
}

TEST_F(FontExport, ShouldFailWhereNoFileCanBeWritten) {
  ASSERT_TRUE(LoadFontFile(Write("one.tdf", FileBytes({Named("ONE")}))));
  std::filesystem::create_directory(Path("dir"));
  // The names are a path under a regular file, a path under a missing directory, a directory, a
  // device and an empty name; each is expected to send the notice once.
  const std::string Names[] = {Path("one.tdf/x.tdf"), Path("none/x.tdf"), Path("dir"), "/dev/null",
                               ""};
  for (const std::string& Name : Names) {
    Sent();
    EXPECT_EQ(ExportCurrentFont(Name), TExportResult::NotWritten) << Name;
    EXPECT_EQ(Sent(), "Error Opening File!") << Name;
  }
  EXPECT_EQ(Listing(), "dir one.tdf");
  EXPECT_TRUE(std::filesystem::is_empty(Path("dir")));
}

TEST_F(FontExport, ShouldTellWhenTheFontFileCannotBeOpened) {
  ASSERT_TRUE(LoadFontFile(Write("one.tdf", FileBytes({Named("ONE")}))));
  std::filesystem::remove(Path("one.tdf"));
  Sent();
  // The font file is removed after loading, so the export finds nothing to read and creates no
  // copy.
  EXPECT_EQ(ExportCurrentFont(Path("copy.tdf")), TExportResult::NotRead);
  EXPECT_EQ(Sent(), "Error Opening File!");
  EXPECT_EQ(Listing(), "");
}

TEST_F(FontExport, ShouldLeaveTheOldFileWhenAWriteFails) {
  Font Big = Named("BIG");
  // The 3000-byte tail makes the export larger than the 1000-byte limit below.
  Big.Tail = Bytes(3000, 'x');
  ASSERT_TRUE(LoadFontFile(Write("big.tdf", FileBytes({Big}))));
  Write("old.tdf", Bytes(100, 1));
  EXPECT_TRUE(WithFileSizeLimit(1000, [&] {
    return ExportCurrentFont(Path("old.tdf")) == TExportResult::NotWritten;
  }));
  // The failed write must leave the old content of the destination in place.
  EXPECT_EQ(Read("old.tdf"), Bytes(100, 1));
  EXPECT_EQ(Listing(), "big.tdf old.tdf");
}

class FontAppend : public FontFileTest {
 protected:
  void SetUp() override {
    FontFileTest::SetUp();
    // Every append test starts with this one-font file loaded as the target.
    Target_ = FileBytes({Named("T")});
    ASSERT_TRUE(LoadFontFile(Write("target.tdf", Target_)));
  }
  Bytes Target_;
};

TEST_F(FontAppend, ShouldAppendTheFontsOfAnotherFile) {
  std::vector<Font> Two = {Named("X", Color), Named("Y")};
  std::string Other = Write("other.tdf", FileBytes(Two));
  const TAppendOutcome Outcome = AppendFontsFrom(Other);
  ASSERT_EQ(Outcome.Result, TAppendResult::Appended);
  EXPECT_EQ(Outcome.NotAdded, 0u);
  // The fonts are copied byte for byte after the target's own; the source's file header is not
  // copied.
  EXPECT_EQ(Read("target.tdf"), Concat({Target_, FontBytes(Two[0]), FontBytes(Two[1])}));
  ASSERT_TRUE(LoadFontFile(Path("target.tdf")));
  EXPECT_EQ(FontCount, 3);
  EXPECT_EQ(Fonts[2].Name, "Y");
}

TEST_F(FontAppend, ShouldAppendOnlyValidCompleteFonts) {
  Font NoSig = Named("BAD");
  NoSig.Signature = {0, 0, 0, 0};
  NoSig.Glyphs.clear();  // a stretch of 213 bytes without signature
  Font Cut = Named("CUT");
  Cut.BlockSize = 2000;  // past the end of the file
  // The source holds a 213-byte stretch with no signature, a good font, and a font whose block
  // runs past the end; only GOOD is a whole font.
  Bytes Source = Concat({FileHead(), FontBytes(NoSig), FontBytes(Named("GOOD")), FontBytes(Cut)});
  const TAppendOutcome Outcome = AppendFontsFrom(Write("mixed.tdf", Source));
  ASSERT_EQ(Outcome.Result, TAppendResult::Appended);
  EXPECT_EQ(Outcome.NotAdded, 0u) << "only whole fonts count";
  EXPECT_EQ(Read("target.tdf"), Concat({Target_, FontBytes(Named("GOOD"))}));
}

TEST_F(FontAppend, ShouldRefuseWhatIsNoFontFile) {
  Font Cut = Named("CUT");
  Cut.BlockSize = 2000;
  Bytes WrongText = FileHead("Some other file...");
  Append(WrongText, FontBytes(Named("X")));
  // Each source holds no whole font: the wrong header text, zeros only, a cut font, a file header
  // alone, or no bytes at all.
  const std::pair<const char*, Bytes> Cases[] = {
      {"another text", WrongText},
      {"no valid font", Concat({FileHead(), Bytes(213, 0)})},
      {"only a font cut short", FileBytes({Cut})},
      {"a file header only", FileHead()},
      {"empty", {}},
  };
  for (const auto& [What, Content] : Cases) {
    EXPECT_EQ(AppendFontsFrom(Write("source.tdf", Content)).Result, TAppendResult::NoWholeFont)
        << What;
    EXPECT_EQ(Read("target.tdf"), Target_) << What;
  }
  Sent();
  // A missing path and an empty name each give NotRead and send the notice once.
  EXPECT_EQ(AppendFontsFrom(Path("missing.tdf")).Result, TAppendResult::NotRead);
  EXPECT_EQ(AppendFontsFrom(Path("")).Result, TAppendResult::NotRead);
  EXPECT_EQ(Sent(), "Error Opening File!Error Opening File!");
  EXPECT_EQ(Read("target.tdf"), Target_);
}

TEST_F(FontAppend, ShouldRefuseAFileTooLargeToBeAFontFileUnread) {
  // Both sizes are sparse files, so the test stays cheap; 2^41 bytes would be too large to read,
  // and both sizes are expected to be refused with a notice.
  for (const uint64_t Size : {MaxFontFileSize + 1, uint64_t{1} << 41}) {
    Sent();
    EXPECT_EQ(AppendFontsFrom(Sparse("large.tdf", FileBytes({Named("X")}), Size)).Result,
              TAppendResult::NotRead)
        << Size;
    EXPECT_EQ(Sent(), "Not A TheDraw Font File!") << Size;
    EXPECT_EQ(Read("target.tdf"), Target_) << Size;
  }
}

TEST_F(FontAppend, ShouldRefuseTheOpenFileByAnyName) {
  // These give the target two more names for the same-file check.
  ASSERT_EQ(link(Path("target.tdf").c_str(), Path("hard.tdf").c_str()), 0);
  ASSERT_EQ(symlink("target.tdf", Path("soft.tdf").c_str()), 0);
  const std::string Names[] = {Path("target.tdf"), Path("./target.tdf"), Path("hard.tdf"),
                               Path("soft.tdf")};
  for (const std::string& Name : Names) {
    EXPECT_EQ(AppendFontsFrom(Name).Result, TAppendResult::SameFile) << Name;
    EXPECT_EQ(Read("target.tdf"), Target_) << Name;
  }
}

TEST_F(FontAppend, ShouldLeaveTheTargetAsItWasWhenAWriteFails) {
  Font Big = Named("BIG");
  Big.Tail = Bytes(3000, 'x');
  std::string Other = Write("big.tdf", FileBytes({Big}));
  // The target may grow by only 1000 bytes, less than the font with its 3000-byte tail.
  rlim_t Limit = static_cast<rlim_t>(Target_.size() + 1000);
  EXPECT_TRUE(WithFileSizeLimit(
      Limit, [&] { return AppendFontsFrom(Other).Result == TAppendResult::NotWritten; }));
  EXPECT_EQ(Read("target.tdf"), Target_);
  EXPECT_EQ(Listing(), "big.tdf target.tdf") << "no temporary file is left";
}

TEST_F(FontAppend, ShouldFailWithoutAnOpenFile) {
  std::string Other = Write("other.tdf", FileBytes({Named("X")}));
  // The target is removed after it was loaded, so there is no file to append to.
  std::filesystem::remove(Path("target.tdf"));
  Sent();
  EXPECT_EQ(AppendFontsFrom(Other).Result, TAppendResult::NotRead);
  EXPECT_EQ(Sent(), "Error Opening File!");
  EXPECT_EQ(Listing(), "other.tdf");
}

// Fonts appended after these would lie where the scan never reaches: inside
// a glyph block said to run past the end, or shifted by a short stretch.
TEST_F(FontAppend, ShouldRefuseAFileThatDoesNotEndWithAWholeFont) {
  Font PastEnd = Named("CUT");
  PastEnd.BlockSize = 5000;
  Bytes ShortHeader = FontBytes(Named("HALF"));
  // The 200 bytes are less than one 213-byte font header.
  ShortHeader.resize(200);
  const std::pair<const char*, Bytes> Cases[] = {
      {"a glyph block past the end", Concat({Target_, FontBytes(PastEnd)})},
      {"a partial header at the end", Concat({Target_, ShortHeader})},
  };
  const std::string Other = Write("other.tdf", FileBytes({Named("X")}));
  for (const auto& [What, Damaged] : Cases) {
    // The damaged target still loads; its listed count is kept so the reload after the refused
    // append can be compared with it.
    ASSERT_TRUE(LoadFontFile(Write("target.tdf", Damaged))) << What;
    const uint8_t Listed = FontCount;
    const TAppendOutcome Outcome = AppendFontsFrom(Other);
    EXPECT_EQ(Outcome.Result, TAppendResult::Damaged) << What;
    EXPECT_EQ(Outcome.NotAdded, 0u) << What;
    // Damaged must leave the target's bytes exactly as they were.
    EXPECT_EQ(Read("target.tdf"), Damaged) << What;
    ASSERT_TRUE(LoadFontFile(Path("target.tdf"))) << What;
    EXPECT_EQ(FontCount, Listed) << What;
    EXPECT_EQ(Listing(), "other.tdf target.tdf") << What;
  }
}

// Fonts named Prefix + "1", Prefix + "2", ...
std::vector<Font> Numbered(const std::string& Prefix, int Count) {
  std::vector<Font> Fonts = NumberedFonts(Count);
  // substr(1) drops the "F", so the fourth of "T" becomes "T4".
  for (Font& F : Fonts) F.Name = Prefix + F.Name.substr(1);
  return Fonts;
}

Bytes FontsBytes(const std::vector<Font>& Fonts, std::size_t Count) {
  Bytes All;
  for (std::size_t I = 0; I < Count; ++I) Append(All, FontBytes(Fonts[I]));
  return All;
}

TEST_F(FontAppend, ShouldAppendOnlyAsManyFontsAsAFileHolds) {
  struct Case {
    int Target;
    int Source;
    TAppendResult Result;
    std::size_t Added;
    std::size_t NotAdded;
    const char* Last;  // the last font listed on reload
  };
  // The rows cap the listed fonts at 255. For 6 + 256, the source lists only 255, and 6 + 249 =
  // 255, so NotAdded is 256 - 249 = 7. For 254 + 2, one fits. For 261 + 3, the target already
  // holds more than are listed, so nothing is added.
  const Case Cases[] = {
      {6, 256, TAppendResult::Appended, 249, 7, "S249"},  // the source's 256th is not listed in it
      {250, 5, TAppendResult::Appended, 5, 0, "S5"},      // exactly 255
      {254, 2, TAppendResult::Appended, 1, 1, "S1"},
      {255, 1, TAppendResult::Full, 0, 1, "T255"},
      {261, 3, TAppendResult::Full, 0, 3, "T255"},  // more than are listed already
  };
  for (const Case& C : Cases) {
    const std::string Row = std::to_string(C.Target) + " + " + std::to_string(C.Source);
    const Bytes Target = FileBytes(Numbered("T", C.Target));
    const std::vector<Font> Source = Numbered("S", C.Source);
    ASSERT_TRUE(LoadFontFile(Write("target.tdf", Target))) << Row;
    const TAppendOutcome Outcome = AppendFontsFrom(Write("source.tdf", FileBytes(Source)));
    EXPECT_EQ(Outcome.Result, C.Result) << Row;
    EXPECT_EQ(Outcome.NotAdded, C.NotAdded) << Row;
    // The target keeps its bytes, followed by the first Added source fonts in order.
    EXPECT_EQ(Read("target.tdf"), Concat({Target, FontsBytes(Source, C.Added)})) << Row;
    ASSERT_TRUE(LoadFontFile(Path("target.tdf"))) << Row;
    // The reload lists no more than MaxFonts, even for a target that holds more.
    const int Listed = std::min(C.Target + static_cast<int>(C.Added), MaxFonts);
    EXPECT_EQ(FontCount, Listed) << Row;
    EXPECT_EQ(Fonts.back().Name, C.Last) << Row;
  }
}

// A font of Length bytes, header and glyph block.
Font OfLength(const std::string& Name, std::size_t Length) {
  Font F = Named(Name);
  // Length must be at least the font's size without a tail, or the subtraction wraps around.
  F.Tail = Bytes(Length - FontBytes(F).size(), 'x');
  return F;
}

// A merge never makes a file larger than the font reader takes, which
// whole fonts alone never reach: the targets are Target fonts and then
// 213-byte stretches of zeros, without a signature, up to Room bytes short
// of MaxFontFileSize.
TEST_F(FontAppend, ShouldAppendOnlyAsManyFontsAsTheLargestFileHolds) {
  constexpr std::size_t Big = 60000;
  // Size and Count name which limit stopped the append.
  constexpr auto Size = TAppendLimit::FileSize;
  constexpr auto Count = TAppendLimit::FontCount;
  struct Case {
    const char* What;
    int Target;
    std::size_t Room;
    std::vector<std::size_t> Source;  // the lengths of its fonts
    TAppendResult Result;
    std::size_t Added;
    TAppendLimit Limit;
  };
  const Case Cases[] = {
      {"two of three fill it exactly", 1, 2 * Big, {Big, Big, Big}, TAppendResult::Appended, 2, Size},
      {"one byte short of two", 1, 2 * Big - 1, {Big, Big, Big}, TAppendResult::Appended, 1, Size},
      {"none fits", 1, Big - 1, {Big, Big}, TAppendResult::Full, 0, Size},
      {"a smaller font after one that does not fit stays out", 1, Big + 1000, {Big, 2000, 500},
       TAppendResult::Appended, 1, Size},
      {"the font count stops it first", 253, 3 * Big, {Big, Big, Big}, TAppendResult::Appended, 2,
       Count},
      {"the size stops it first", 253, Big, {Big, Big, Big}, TAppendResult::Appended, 1, Size},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // The first font's tail makes the stretches come out whole.
    std::vector<Font> Own = Numbered("T", C.Target);
    // Padded is the space between the target's fonts and TargetSize. The tail takes Padded % 213,
    // so the rest is a whole number of 213-byte stretches: for a Padded of 1000, the tail is 148
    // and 852 = 4 * 213 is left.
    const std::size_t Padded = MaxFontFileSize - C.Room - FileBytes(Own).size();
    Own[0].Tail = Bytes(Padded % FontHeaderSize, 't');
    const Bytes Head = FileBytes(Own);
    const std::size_t TargetSize = MaxFontFileSize - C.Room;
    ASSERT_EQ((TargetSize - Head.size()) % FontHeaderSize, 0u);
    // As a sparse file, the target's zeros take no room on disk.
    ASSERT_TRUE(LoadFontFile(Sparse("target.tdf", Head, TargetSize)));
    ASSERT_EQ(FontCount, C.Target);

    std::vector<Font> Source;
    for (const std::size_t Length : C.Source)
      Source.push_back(OfLength("S" + std::to_string(Source.size() + 1), Length));
    const TAppendOutcome Outcome = AppendFontsFrom(Write("source.tdf", FileBytes(Source)));
    EXPECT_EQ(Outcome.Result, C.Result);
    EXPECT_EQ(Outcome.NotAdded, Source.size() - C.Added);
    EXPECT_EQ(Outcome.Limit, C.Limit);

    // Compared in parts: 16 MiB would not be worth printing.
    const Bytes After = Read("target.tdf");
    const Bytes Appended = FontsBytes(Source, C.Added);
    ASSERT_EQ(After.size(), TargetSize + Appended.size());
    // The merged file must never exceed MaxFontFileSize.
    EXPECT_LE(After.size(), MaxFontFileSize);
    EXPECT_TRUE(std::equal(Head.begin(), Head.end(), After.begin()));
    const Bytes Zeros(TargetSize - Head.size(), 0);
    // The zero stretches between the target's fonts and the appended ones must come through
    // unchanged.
    EXPECT_TRUE(std::equal(Zeros.begin(), Zeros.end(), After.begin() + Head.size()));
    EXPECT_TRUE(std::equal(Appended.begin(), Appended.end(), After.begin() + TargetSize));
    ASSERT_TRUE(LoadFontFile(Path("target.tdf"))) << "the reader still takes it";
    // The reload counts only fonts with a signature, so the zero stretches add none.
    EXPECT_EQ(FontCount, C.Target + static_cast<int>(C.Added));
  }
}

class FontCreate : public FontFileTest {};

TEST_F(FontCreate, ShouldWriteOneFontWithoutGlyphs) {
  ASSERT_TRUE(CreateFontFile(Path("new.tdf"), "Hello", Color));
  Bytes Expected = FileHead();
  // The name length byte is expected to be 12, the padded field length, not the length of "Hello".
  Append(Expected, {0x55, 0xAA, 0x00, 0xFF, 12});
  Append(Expected, Text("Hello       "));
  Append(Expected, {0, 0, 0, 0, Color, 1, 0, 0});
  // Block size 0 and every slot FF FF: the font has no glyphs.
  Append(Expected, Bytes(188, 0xFF));
  EXPECT_EQ(Read("new.tdf"), Expected);
  // 233 is the 20-byte file header, 1 + 18 + 1, plus the 213-byte font header.
  ASSERT_EQ(Expected.size(), 233u);
}

TEST_F(FontCreate, ShouldCutALongNameAndLoadWithNoGlyphs) {
  ASSERT_TRUE(CreateFontFile(Path("new.tdf"), "ABCDEFGHIJKLMNOP", Block));
  ASSERT_TRUE(LoadFontFile(Path("new.tdf")));
  EXPECT_EQ(FontCount, 1);
  EXPECT_EQ(Fonts[0].Name, "ABCDEFGHIJKL");
  // There is one mark for each of the 94 slots, codes 33 to 126.
  EXPECT_EQ(GlyphList, std::string(94, NoGlyphMark));
  EXPECT_TRUE(IsFontFile());
}

TEST_F(FontCreate, ShouldReplaceAWholeLongerFile) {
  Write("old.tdf", Bytes(1000, 3));
  ASSERT_TRUE(CreateFontFile(Path("old.tdf"), "X", Block));
  EXPECT_EQ(Read("old.tdf").size(), 233u);
}

TEST_F(FontCreate, ShouldFailWhereNoFileCanBeWritten) {
  Write("file", {});
  std::filesystem::create_directory(Path("dir"));
  const std::string Names[] = {Path("file/x.tdf"), Path("dir"), "/dev/null", ""};
  for (const std::string& Name : Names) EXPECT_FALSE(CreateFontFile(Name, "X", Block)) << Name;
  // Unlike export, a failed create sends no notice.
  EXPECT_EQ(Sent(), "") << "no notice";
  EXPECT_EQ(Listing(), "dir file");
  // A limit of 100 bytes is below the 233 a new file needs, so the create fails and leaves no
  // file.
  EXPECT_FALSE(WithFileSizeLimit(100, [&] { return CreateFontFile(Path("small.tdf"), "X", 1); }));
  EXPECT_EQ(Listing(), "dir file");
}

TEST_F(FontCreate, ShouldNotTouchTheUnitState) {
  // The state is captured before creating; writing a new file must leave the loaded font state
  // unchanged.
  std::string State = StateText();
  ASSERT_TRUE(CreateFontFile(Path("new.tdf"), "X", Block));
  EXPECT_EQ(StateText(), State);
}

}  // namespace
