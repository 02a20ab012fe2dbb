/*
 * Tests loading a TheDraw font file and selecting fonts in it, using files written under a
 * FontFileTest directory. LoadFontFile fills Fonts, FontCount, CurrentFont, CurrentHeader and
 * GlyphList and selects the last font, numbered from 1. SelectFont reads the chosen header again
 * from the file on disk, so a change made to the file after loading decides whether a select
 * succeeds. Sent() returns the console text written since its last call, so tests call it once to
 * discard older text before comparing a notice. A refused load or select must leave StateText
 * exactly as it was.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "zConsole.h"
#include "zTDF.h"
#include "zTDF_Disk.h"

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;
using FontTestFiles::StateText;

namespace {

// The glyph list with the marks for missing glyphs shown as ".".
std::string Shown(std::string List) {
  // NoGlyphMark is what GlyphList holds for a character without a glyph; replacing it lets
  // expected lists be written with '.'.
  std::replace(List.begin(), List.end(), NoGlyphMark, '.');
  return List;
}

// A glyph list holding only the given characters.
std::string ListOf(const std::string& Chars) {
  // The 94 slots cover codes 33 ('!') to 126 ('~'), so character C sits at index C - 33; for
  // example 'A' (65) goes to index 32.
  std::string List(94, '.');
  for (char C : Chars) List[static_cast<unsigned char>(C) - 33] = C;
  return List;
}

// Every listed character gets a 1 x 1 block glyph that draws the character itself.
Font Named(const std::string& Name, uint8_t Type, const std::string& GlyphChars) {
  Font F;
  F.Name = Name;
  F.Type = Type;
  for (char C : GlyphChars) F.Glyphs[C] = BlockGlyph(1, 1, std::string(1, C));
  return F;
}

// The three fonts have three types and disjoint glyph sets, so GlyphList alone shows which font is
// selected.
std::vector<Font> ThreeFonts() {
  return {Named("OUT", Outline, "!A"), Named("BLK", Block, "B"), Named("COL", Color, "CD~")};
}

class FontLoad : public FontFileTest {};

TEST_F(FontLoad, ShouldSelectTheLastOfThreeFonts) {
  std::string File = Write("three.tdf", FileBytes(ThreeFonts()));
  ASSERT_TRUE(LoadFontFile(File));
  EXPECT_EQ(FontFileName, File);
  EXPECT_EQ(FontCount, 3);
  // The last font is selected after a load, so CurrentFont is 3 and GlyphList belongs to COL.
  EXPECT_EQ(CurrentFont, 3);
  ASSERT_EQ(Fonts.size(), 3u);
  EXPECT_EQ(Fonts[0].Name, "OUT");
  EXPECT_EQ(Fonts[0].FontType, Outline);
  EXPECT_EQ(Fonts[1].Name, "BLK");
  EXPECT_EQ(Fonts[2].Name, "COL");
  EXPECT_EQ(Fonts[2].FontType, Color);
  EXPECT_EQ(std::string(CurrentHeader.Name, 3), "COL");
  EXPECT_EQ(Shown(GlyphList), ListOf("CD~"));
  EXPECT_EQ(std::string(FileHeader.Text, 18), "TheDraw FONTS file");

  // Selecting number 1 swaps in the first font's header and glyph list.
  ASSERT_TRUE(SelectFont(1));
  EXPECT_EQ(CurrentFont, 1);
  EXPECT_EQ(CurrentHeader.FontType, Outline);
  EXPECT_EQ(Shown(GlyphList), ListOf("!A"));
}

TEST_F(FontLoad, ShouldLoadAFileOfOneFont) {
  ASSERT_TRUE(LoadFontFile(Write("one.tdf", FileBytes({Named("ONLY", Block, "xyz")}))));
  EXPECT_EQ(FontCount, 1);
  EXPECT_EQ(CurrentFont, 1);
  EXPECT_EQ(Shown(GlyphList), ListOf("xyz"));
}

TEST_F(FontLoad, ShouldKeepTheFirst255Of256Fonts) {
  ASSERT_TRUE(LoadFontFile(Write("many.tdf", FileBytes(NumberedFonts(256)))));
  // The list stops at 255 fonts, so the 256th is dropped and F255 becomes both the last and the
  // selected font.
  EXPECT_EQ(FontCount, 255);
  EXPECT_EQ(CurrentFont, 255);
  ASSERT_EQ(Fonts.size(), 255u);
  EXPECT_EQ(Fonts.back().Name, "F255");
  EXPECT_EQ(std::string(CurrentHeader.Name, CurrentHeader.NameLength), "F255");
  ASSERT_TRUE(SelectFont(1));
  EXPECT_EQ(std::string(CurrentHeader.Name, CurrentHeader.NameLength), "F1");
}

TEST_F(FontLoad, ShouldChangeNothingWhenALoadFails) {
  // NoFonts is a file header followed by 213 filler bytes with no font signature, Short is a
  // header one byte short, and OtherText differs from "TheDraw FONTS file" in its last letter.
  Bytes Junk(213, 0x41);
  Bytes NoFonts = FileHead();
  Append(NoFonts, Junk);
  Bytes Short = FileHead();
  Short.pop_back();
  Bytes OtherText = FileHead("TheDraw FONTS fill");
  Append(OtherText, FontBytes(Named("X", Block, "A")));

  const std::string OpenError = "Error Opening File!";
  const std::string TooLarge = "Not A TheDraw Font File!";
  struct Case {
    const char* What;
    std::function<std::string()> Make;  // gives the name to load
    std::string Notice;                 // the line written
  };
  // Most failures are silent; only the FIFO, which the load must give up on rather than block
  // waiting for a writer, and the two oversized files write a notice.
  const Case Cases[] = {
      {"missing file", [&] { return Path("missing.tdf"); }, ""},
      {"a directory", [&] { return Path(""); }, ""},
      {"a path through a file", [&] { return Path("good.tdf/x.tdf"); }, ""},
      {"empty file", [&] { return Write("empty.tdf", {}); }, ""},
      {"shorter than a file header", [&] { return Write("short.tdf", Short); }, ""},
      {"another text", [&] { return Write("other.tdf", OtherText); }, ""},
      {"no font with a valid signature", [&] { return Write("nofonts.tdf", NoFonts); }, ""},
      {"a FIFO, which is never waited for",
       [&] {
         std::string P = Path("fifo.tdf");
         // If mkfifo fails, the failure is reported but the path is still returned, so the case
         // still runs.
         EXPECT_EQ(mkfifo(P.c_str(), 0600), 0);
         return P;
       },
       OpenError},
      // Fonts, then a sparse run of zeros: refused before it is read.
      {"one byte larger than any font file",
       [&] { return Sparse("large.tdf", FileBytes(ThreeFonts()), MaxFontFileSize + 1); }, TooLarge},
      {"two terabytes", [&] { return Sparse("huge.tdf", FileBytes(ThreeFonts()), uint64_t{1} << 41); },
       TooLarge},
  };
  // A good file with font 2 selected gives a known state that every failed load must leave
  // untouched.
  std::string Good = Write("good.tdf", FileBytes(ThreeFonts()));
  ASSERT_TRUE(LoadFontFile(Good));
  ASSERT_TRUE(SelectFont(2));
  const std::string Before = StateText();
  for (const auto& [What, Make, Notice] : Cases) {
    std::string Name = Make();
    // Discards any text written while the case's file was made, so only the load's notice is
    // compared.
    Sent();
    EXPECT_FALSE(LoadFontFile(Name)) << What;
    EXPECT_EQ(Sent(), Notice) << What;
    EXPECT_EQ(StateText(), Before) << What;
    // The old list still reads the old file.
    EXPECT_TRUE(SelectFont(1)) << What;
    EXPECT_TRUE(SelectFont(2)) << What;
    EXPECT_EQ(StateText(), Before) << What;
  }
}

TEST_F(FontLoad, ShouldLoadAFileOfTheLargestSize) {
  // Exactly MaxFontFileSize bytes is still accepted; one byte more is refused in the cases above.
  ASSERT_TRUE(LoadFontFile(Sparse("largest.tdf", FileBytes(ThreeFonts()), MaxFontFileSize)));
  EXPECT_EQ(FontCount, 3);
  EXPECT_EQ(Sent(), "");
}

TEST_F(FontLoad, ShouldListAFontWhoseBlockRunsPastTheEnd) {
  Font Cut = Named("CUT", Block, "A");
  // A block size of 500 runs past the end of the file, yet the font is still listed.
  Cut.BlockSize = 500;
  ASSERT_TRUE(LoadFontFile(Write("cut.tdf", FileBytes({Named("ONE", Block, "A"), Cut}))));
  EXPECT_EQ(FontCount, 2);
  EXPECT_EQ(Fonts[1].Name, "CUT");
}

// Each test starts with three.tdf loaded and its third font selected.
class FontSelect : public FontFileTest {
 protected:
  void SetUp() override {
    FontFileTest::SetUp();
    File_ = Write("three.tdf", FileBytes(ThreeFonts()));
    ASSERT_TRUE(LoadFontFile(File_));
  }
  std::string File_;
};

TEST_F(FontSelect, ShouldRefuseANumberOutsideTheList) {
  const std::string Before = StateText();
  // 0 lies below the 1-based numbering; 4 and 255 lie above the three fonts.
  for (uint8_t Index : {0, 4, 255}) {
    EXPECT_FALSE(SelectFont(Index)) << int(Index);
    EXPECT_EQ(StateText(), Before) << int(Index);
  }
}

TEST_F(FontSelect, ShouldRefuseAHeaderThatIsNoLongerValid) {
  // Another program has damaged the first font's signature.
  Bytes Changed = Read("three.tdf");
  // Offset 20 follows the file header and is the first byte of the first font's signature.
  Changed[20] = 0;
  Write("three.tdf", Changed);
  const std::string Before = StateText();
  EXPECT_FALSE(SelectFont(1));
  EXPECT_EQ(StateText(), Before);
  EXPECT_TRUE(SelectFont(2));
}

TEST_F(FontSelect, ShouldRefuseAHeaderCutShort) {
  Bytes Cut = Read("three.tdf");
  // The cut keeps 212 bytes from the third font's offset, one short of its header, so the header
  // cannot be read whole.
  Cut.resize(static_cast<std::size_t>(Fonts[2].Offset) + 212);
  Write("three.tdf", Cut);
  const std::string Before = StateText();
  EXPECT_FALSE(SelectFont(3));
  EXPECT_EQ(StateText(), Before);
}

TEST_F(FontSelect, ShouldRefuseAFileThatHasGone) {
  // Once the file is removed, SelectFont has to reopen it and reports the open error.
  std::filesystem::remove(File_);
  const std::string Before = StateText();
  EXPECT_FALSE(SelectFont(1));
  EXPECT_EQ(Sent(), "Error Opening File!");
  EXPECT_EQ(StateText(), Before);
}

TEST_F(FontSelect, ShouldCheckTheWholeFileHeaderInIsFontFile) {
  EXPECT_TRUE(IsFontFile());
  struct Case {
    const char* What;
    std::size_t At;
    uint8_t Value;
  };
  // Each case changes one byte of the leading 24: the first byte, a letter of the text, the byte
  // after the text, and bytes of the first font's signature.
  const Case Cases[] = {
      {"sign byte", 0, 0},      {"letter case", 1, 't'},        {"stop byte", 19, 0},
      {"signature byte 0", 20, 0}, {"signature byte 1", 21, 0}, {"signature byte 3", 23, 0},
  };
  const Bytes Good = Read("three.tdf");
  for (const Case& C : Cases) {
    Bytes Changed = Good;
    Changed[C.At] = C.Value;
    Write("three.tdf", Changed);
    EXPECT_FALSE(IsFontFile()) << C.What;
  }
  // 23 bytes stop one short of the last signature byte.
  Write("three.tdf", Bytes(Good.begin(), Good.begin() + 23));
  EXPECT_FALSE(IsFontFile()) << "23 bytes";
  Sent();
  std::filesystem::remove(File_);
  EXPECT_FALSE(IsFontFile()) << "missing";
  EXPECT_EQ(Sent(), "Error Opening File!");
}

TEST_F(FontSelect, ShouldWriteTheOffsetTableInHex) {
  Sent();
  // Every offset byte is FF except the first and the 188th, so the expected text holds 188 fields
  // of two hex digits and a space, 564 characters in all.
  TFontHeader H{};
  std::fill(std::begin(H.Offsets), std::end(H.Offsets), 0xFF);
  H.Offsets[0] = 0x0A;
  H.Offsets[187] = 0x12;
  WriteOffsetTable(H);
  std::string Expected = "0A ";
  for (int I = 1; I < 187; ++I) Expected += "FF ";
  Expected += "12 ";
  // Row after row: the text wraps at column 80.
  std::string Shown;
  for (std::size_t I = 0; I < Expected.size(); ++I)
    Shown += zConsole::GetCharAt(static_cast<uint8_t>(I % 80 + 1), static_cast<uint8_t>(I / 80 + 1));
  EXPECT_EQ(Shown, Expected);
  // 564 characters fill seven rows and 4 cells of the eighth, so the cursor ends at column 5.
  EXPECT_EQ(zConsole::WhereX(), Expected.size() % 80 + 1);
}

}  // namespace
