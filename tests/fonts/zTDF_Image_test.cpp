/*
 * Tests DrawBlockGlyphToImage and DrawColorGlyphToImage, which draw one glyph of the selected font
 * into a TConsoleImageRec at a 1-based column and row. Both return the glyph's width byte, or 1
 * when no glyph is drawn. Each test writes and loads a font file, draws, and then reads the image
 * back with Cells or Rows. The cases cover clipping at the screen edges, characters without a
 * usable glyph, reads limited to the font's block and to the file's end, and the cursor and window
 * fields a draw leaves alone.
 */
#include <gtest/gtest.h>

#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "m_Types.h"
#include "zScreenImage.h"
#include "zTDF.h"

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;
using m_Types::TConsoleImageRec;

namespace {

// Every cell that is not zero, as "x,y:Ch/attr" in row order.
std::string Cells(const TConsoleImageRec& Image) {
  std::string S;
  for (int Y = 1; Y <= m_Types::ScreenLines; ++Y) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const m_Types::TCharInfo& C = m_Types::CellAt(Image.Data, X, Y);
      // All-zero cells are the empty image and are skipped.
      if (C.Attr == 0 && C.Ch == 0) continue;
      unsigned char Ch = static_cast<unsigned char>(C.Ch);
      if (!S.empty()) S += " ";
      S += std::to_string(X) + "," + std::to_string(Y) + ":";
      // Codes of 32 and below or 127 and above appear as '#' and their code, so a space cell shows
      // as #32.
      S += (Ch > 32 && Ch < 127) ? std::string(1, C.Ch) : "#" + std::to_string(Ch);
      S += "/" + std::to_string(C.Attr);
    }
  }
  return S;
}

// The cells of rows Y1..Y2 from column X1 to 80 as text, "." for an empty cell.
std::string Rows(const TConsoleImageRec& Image, int X1, int Y1, int Y2) {
  std::string S;
  for (int Y = Y1; Y <= Y2; ++Y) {
    for (int X = X1; X <= m_Types::ScreenColumns; ++X) {
      char Ch = m_Types::CellAt(Image.Data, X, Y).Ch;
      // An empty cell shows as '.', so a row of dots shows that nothing was drawn there.
      S += Ch == 0 ? '.' : Ch;
    }
    S += "\n";
  }
  return S;
}

class GlyphToImage : public FontFileTest {
 protected:
  void SetUp() override {
    FontFileTest::SetUp();
    // Every test starts from a zeroed image.
    zScreenImage::ZeroImage(Image_);
  }

  void Load(const std::vector<Font>& Fonts) {
    ASSERT_TRUE(LoadFontFile(Write("font.tdf", FileBytes(Fonts))));
  }

  TConsoleImageRec Image_;
};

Font BlockFont() {
  Font F;
  F.Type = Block;
  F.Glyphs['A'] = BlockGlyph(7, 2, "AB\rCD");                      // width byte 7, two cells wide
  F.Glyphs['E'] = BlockGlyph(8, 2, "12345678\rabcdefgh");
  F.Glyphs['T'] = BlockGlyph(1, 3, "1\r2\r3");
  F.Glyphs['C'] = BlockGlyph(2, 1, "\x08\x0A");                     // backspace and line feed
  F.Glyphs['L'] = BlockGlyph(255, 1, std::string(80, 'a') + std::string(190, 'b'));
  return F;
}

TEST_F(GlyphToImage, ShouldDrawBlockCellsInTheGivenAttribute) {
  Load({BlockFont()});
  // The width byte, 7, is returned even though only two cells per row are drawn.
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 10, 5, 14, 'A'), 7);
  EXPECT_EQ(Cells(Image_), "10,5:A/14 11,5:B/14 10,6:C/14 11,6:D/14");
  EXPECT_EQ(LastGlyphSize.Width, 7);
  EXPECT_EQ(LastGlyphSize.Height, 2);
}

TEST_F(GlyphToImage, ShouldClipAtTheRightAndBottomEdge) {
  Load({BlockFont()});
  struct Case {
    const char* What;
    uint8_t X, Y;
    char Ch;
    std::string Expected;
  };
  // At row 0 or column 0 the part off the screen is dropped: 'T' at row 0 loses its first row, and
  // 'A' at column 0 loses its left column.
  const Case Cases[] = {
      {"eight wide at column 75", 75, 1, 'E', "75,1:1/7 76,1:2/7 77,1:3/7 78,1:4/7 79,1:5/7 "
                                              "80,1:6/7 75,2:a/7 76,2:b/7 77,2:c/7 78,2:d/7 "
                                              "79,2:e/7 80,2:f/7"},
      {"three rows at row 24", 1, 24, 'T', "1,24:1/7 1,25:2/7"},
      {"at column 79", 79, 1, 'A', "79,1:A/7 80,1:B/7 79,2:C/7 80,2:D/7"},
      {"at column 80 nothing", 80, 1, 'A', ""},
      {"at column 255 nothing", 255, 1, 'A', ""},
      {"below row 25 nothing", 1, 26, 'A', ""},
      {"row 0 is off the screen", 1, 0, 'T', "1,1:2/7 1,2:3/7"},
      {"column 0 is off the screen", 0, 1, 'A', "1,1:B/7 1,2:D/7"},
      {"cells 8 and 10 are plain cells", 1, 1, 'C', "1,1:#8/7 2,1:#10/7"},
  };
  for (const Case& C : Cases) {
    zScreenImage::ZeroImage(Image_);
    DrawBlockGlyphToImage(Image_, C.X, C.Y, 7, C.Ch);
    EXPECT_EQ(Cells(Image_), C.Expected) << C.What;
  }
}

TEST_F(GlyphToImage, ShouldNeverWrapALongRowToTheLeft) {
  Load({BlockFont()});
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'L'), 255);
  // 'L' has 270 cells in one row; only the first 80 reach row 1, and row 2 stays empty, so no cell
  // wraps.
  EXPECT_EQ(Rows(Image_, 1, 1, 2), std::string(80, 'a') + "\n" + std::string(80, '.') + "\n");
}

TEST_F(GlyphToImage, ShouldDrawColourCellsInTheirOwnAttributes) {
  Font F;
  F.Type = Color;
  F.Glyphs['A'] = ColorGlyph(3, 2, {{'a', 0x1F}, {'b', 13}, {'c', 0}, RowBreak, {'d', 0x8F}});
  Load({F});
  EXPECT_EQ(DrawColorGlyphToImage(Image_, 10, 5, 'A'), 3);
  EXPECT_EQ(Cells(Image_), "10,5:a/31 11,5:b/13 12,5:c/0 10,6:d/143");
}

TEST_F(GlyphToImage, ShouldDrawNothingAndGiveOneWithoutAGlyph) {
  Font F = BlockFont();
  F.Slots['Z'] = {0xFF, 0xFF};
  F.Slots['Y'] = {0x00, 0x10};  // offset 4096, past the end of the block
  Load({F});
  DrawBlockGlyphToImage(Image_, 1, 20, 7, 'A');  // sets LastGlyphSize to 7 x 2
  zScreenImage::ZeroImage(Image_);
  // Space, codes 0, 127 and 200, a character without a slot, an FF FF slot and an offset past the
  // block each draw nothing, return 1 and keep LastGlyphSize at 7 x 2.
  const std::pair<const char*, char> Cases[] = {
      {"space", ' '},          {"code 200", static_cast<char>(200)}, {"code 127", 127},
      {"code 0", 0},           {"no glyph", 'Q'},                     {"FF FF slot", 'Z'},
      {"past the block", 'Y'},
  };
  for (const auto& [What, Ch] : Cases) {
    EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, Ch), 1) << What;
    EXPECT_EQ(DrawColorGlyphToImage(Image_, 1, 1, Ch), 1) << What;
    EXPECT_EQ(Cells(Image_), "") << What;
    EXPECT_EQ(LastGlyphSize.Width, 7) << What;
    EXPECT_EQ(LastGlyphSize.Height, 2) << What;
  }
}

TEST_F(GlyphToImage, ShouldDrawAGlyphAtOffset255) {
  // A slot holding FF in one byte only is a real offset.
  Font F;
  // 255 filler bytes put the glyph at offset 255 of the block, which is the offset slot FF 00
  // names.
  F.Tail = Bytes(255, 'x');
  Append(F.Tail, BlockGlyph(2, 1, "ok"));
  F.Slots['A'] = {0xFF, 0x00};
  Load({F});
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'A'), 2);
  EXPECT_EQ(Cells(Image_), "1,1:o/7 2,1:k/7");
}

TEST_F(GlyphToImage, ShouldReadOnlyWithinTheFontsGlyphBlock) {
  // The glyph has no end byte: its block ends after "xy", and the next
  // font's header follows.
  Font First;
  // Slot 00 00 points at the start of the first font's block.
  First.Tail = Bytes{3, 1, 'x', 'y'};
  First.Slots['A'] = {0, 0};
  Font Second;
  Second.Name = "SECOND";
  Load({First, Second});
  // Loading selects the last font, so the first one is selected by hand.
  ASSERT_TRUE(SelectFont(1));
  // Width 3 is returned, but only x and y lie inside the block and are drawn.
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'A'), 3);
  EXPECT_EQ(Cells(Image_), "1,1:x/7 2,1:y/7");
}

TEST_F(GlyphToImage, ShouldDrawAsMuchAsTheFileHolds) {
  Font Cut;
  Cut.Tail = Bytes{4, 1, 'a', 'b'};
  Cut.Slots['A'] = {0, 0};
  Cut.BlockSize = 1000;  // the file ends first
  Load({Cut});
  // The width, 4, is returned, and the two cells the file holds are drawn.
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'A'), 4);
  EXPECT_EQ(Cells(Image_), "1,1:a/7 2,1:b/7");
}

TEST_F(GlyphToImage, ShouldDrawNothingWithoutAFontOrAFile) {
  // With nothing loaded, the draw returns 1.
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'A'), 1) << "nothing loaded";
  Load({BlockFont()});
  std::filesystem::remove(Path("font.tdf"));
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'A'), 1) << "file gone";
  EXPECT_EQ(DrawColorGlyphToImage(Image_, 1, 1, 'A'), 1) << "file gone";
  EXPECT_EQ(Cells(Image_), "");
}

TEST_F(GlyphToImage, ShouldDrawNothingForAHeaderWithoutSignature) {
  Load({BlockFont()});
  // A damaged signature in the cached header stops both draws and leaves LastGlyphSize.Width at 0.
  CurrentHeader.Signature[3] = 0;
  EXPECT_EQ(DrawBlockGlyphToImage(Image_, 1, 1, 7, 'A'), 1);
  EXPECT_EQ(DrawColorGlyphToImage(Image_, 1, 1, 'A'), 1);
  EXPECT_EQ(Cells(Image_), "");
  EXPECT_EQ(LastGlyphSize.Width, 0);
}

TEST_F(GlyphToImage, ShouldLeaveTheCursorAndWindowBytes) {
  Load({BlockFont()});
  Image_.CursorX = 3;
  Image_.CursorY = 4;
  Image_.CursorA = 5;
  Image_.X1 = 6;
  // Drawing 'E' writes cells only: the cursor fields and X1 keep their values, and X2 stays at the
  // zero ZeroImage set.
  DrawBlockGlyphToImage(Image_, 10, 10, 7, 'E');
  EXPECT_EQ(Image_.CursorX, 3);
  EXPECT_EQ(Image_.CursorY, 4);
  EXPECT_EQ(Image_.CursorA, 5);
  EXPECT_EQ(Image_.X1, 6);
  EXPECT_EQ(Image_.X2, 0);
}

}  // namespace
