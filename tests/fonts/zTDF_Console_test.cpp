/*
 * Checks that the block and colour glyph renderers write cells, attributes and the cursor onto the
 * console, and that the lettering functions lay glyphs out with spacing and wrapping on the
 * console or in an image. Each fixture writes a font file into the test's directory, loads it and
 * drains the console stream. Results are read back through the shadow screen, the cursor and the
 * text sent, and the image tests also check that the console is left untouched.
 */
#include <gtest/gtest.h>

#include "FontConsoleRig.h"
#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zScreenImage.h"
#include "zTDF.h"

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;

namespace {

std::string Cursor() {
  return std::to_string(zConsole::WhereX()) + "," + std::to_string(zConsole::WhereY());
}

// Every cell of the image that is not zero, as "x,y:Ch/attr" in row order.
std::string ImageCells(const m_Types::TConsoleImageRec& Image) {
  std::string S;
  for (int Y = 1; Y <= m_Types::ShownLines; ++Y) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const m_Types::TCharInfo& C = m_Types::CellAt(Image.Data, X, Y);
      // A zeroed image has 0 in both fields, so only the cells the lettering wrote are listed.
      if (C.Attr == 0 && C.Ch == 0) continue;
      if (!S.empty()) S += " ";
      S += std::to_string(X) + "," + std::to_string(Y) + ":" + C.Ch + "/" + std::to_string(C.Attr);
    }
  }
  return S;
}

class GlyphOnConsole : public FontFileTest {
 protected:
  void Load(const std::vector<Font>& Fonts) {
    ASSERT_TRUE(LoadFontFile(Write("font.tdf", FileBytes(Fonts))));
    // This drops what loading sent, so each test's later Sent or Stream sees only its own drawing.
    Sent();
  }
};

Font BlockFont() {
  Font F;
  F.Type = Block;
  // The renderer is expected to return this width byte, 7, even though each row holds two cells.
  F.Glyphs['A'] = BlockGlyph(7, 2, "AB\rCD");  // width byte 7, two cells wide
  F.Glyphs['E'] = BlockGlyph(8, 2, "12345678\rabcdefgh");
  F.Glyphs['T'] = BlockGlyph(1, 3, "1\r2\r3");
  F.Glyphs['R'] = BlockGlyph(1, 2, "r\r");  // ends with a row break
  // Cells 8 and 10 are control codes; ShouldSendCells8And10AsCharacters uses this glyph.
  F.Glyphs['C'] = BlockGlyph(3, 1, "\x08\x0A!");
  // A slot of FF FF stands for no glyph, the same as a slot the fixture leaves unset.
  F.Slots['Z'] = {0xFF, 0xFF};
  return F;
}

TEST_F(GlyphOnConsole, ShouldDrawBlockCellsInTheCurrentAttribute) {
  Load({BlockFont()});
  zConsole::SetTextAttr(0x1E);
  // Attribute 0x1E shows as 30 in the shadow, and the cursor ends one column past the last cell of
  // the last row, at 12,6.
  EXPECT_EQ(DrawBlockGlyph(10, 5, 'A'), 7);
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "10,5:A/30 11,5:B/30 10,6:C/30 11,6:D/30");
  EXPECT_EQ(zConsole::GetTextAttr(), 0x1E);
  EXPECT_EQ(Cursor(), "12,6");
  EXPECT_EQ(LastGlyphSize.Height, 2);
}

// The cells an image renderer puts in a layer, column 80 included.
TEST_F(GlyphOnConsole, ShouldWriteUpToColumn80AndRow25) {
  Load({BlockFont()});
  struct Case {
    const char* What;
    uint8_t X, Y;
    char Ch;
    std::string Cells;
    std::string Cursor;
  };
  // "E" at column 75 keeps columns 75-80 and drops 81-82, and the cursor stops at 80. "T" at row
  // 24 loses its third row. "A" at column 80 or at row 26 writes nothing.
  const Case Cases[] = {
      {"eight wide at column 75", 75, 1, 'E',
       "75,1:1/7 76,1:2/7 77,1:3/7 78,1:4/7 79,1:5/7 80,1:6/7 "
       "75,2:a/7 76,2:b/7 77,2:c/7 78,2:d/7 79,2:e/7 80,2:f/7",
       "80,2"},
      {"three rows at row 24", 1, 24, 'T', "1,24:1/7 1,25:2/7", "2,25"},
      {"at column 80 nothing", 80, 1, 'A', "", "80,2"},
      {"below row 25 nothing", 1, 26, 'A', "", "1,25"},
      {"a last row break moves the cursor", 5, 5, 'R', "5,5:r/7", "5,6"},
  };
  for (const Case& C : Cases) {
    zConsole::SetTextAttr(7);
    zConsole::ClearScreen();
    DrawBlockGlyph(C.X, C.Y, C.Ch);
    EXPECT_EQ(FontConsoleRig::ShadowCells(), C.Cells) << C.What;
    EXPECT_EQ(Cursor(), C.Cursor) << C.What;
  }
}

TEST_F(GlyphOnConsole, ShouldDrawColourCellsInTheirOwnAttributes) {
  Font F;
  F.Type = Color;
  // An attribute of 13 or 0 stays a cell attribute; ColorGlyph treats only a character of 13 as a
  // row break.
  F.Glyphs['A'] = ColorGlyph(3, 2, {{'a', 0x1F}, {'b', 13}, {'c', 0}, RowBreak, {'d', 0x8F}});
  F.Glyphs['W'] = ColorGlyph(
      8, 1, {{'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 0x4E}});
  Load({F});
  EXPECT_EQ(DrawColorGlyph(10, 5, 'A'), 3);
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "10,5:a/31 11,5:b/13 12,5:c/0 10,6:d/143");
  EXPECT_EQ(zConsole::GetTextAttr(), 0x8F) << "the blink bit is taken too";

  // A cell past column 80 is not written, but its attribute is taken.
  zConsole::SetTextAttr(7);
  zConsole::ClearScreen();
  // The eighth cell would land in column 82 and is not written, yet 0x4E is still expected as the
  // text attribute afterwards.
  DrawColorGlyph(75, 1, 'W');
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "75,1:1/1 76,1:2/2 77,1:3/3 78,1:4/4 79,1:5/5 80,1:6/6");
  EXPECT_EQ(zConsole::GetTextAttr(), 0x4E);
}

TEST_F(GlyphOnConsole, ShouldDrawNothingAndGiveOneWithoutAGlyph) {
  Load({BlockFont()});
  // Code 200 lies past the fixture's slots, which end at code 126; each case is expected to return
  // 1 and draw nothing.
  const std::pair<const char*, char> Cases[] = {
      {"space", ' '},         {"code 200", static_cast<char>(200)},
      {"no glyph", 'Q'},      {"FF FF slot", 'Z'},
  };
  for (const auto& [What, Ch] : Cases) {
    EXPECT_EQ(DrawBlockGlyph(1, 1, Ch), 1) << What;
    EXPECT_EQ(DrawColorGlyph(1, 1, Ch), 1) << What;
    EXPECT_EQ(FontConsoleRig::ShadowCells(), "") << What;
  }
}

TEST_F(GlyphOnConsole, ShouldTestTheSignatureInBothRenderers) {
  Load({BlockFont()});
  // Only the in-memory header is changed after loading; both renderers must then refuse, and send
  // nothing.
  CurrentHeader.Signature[0] = 0;
  EXPECT_EQ(DrawColorGlyph(1, 1, 'A'), 1);
  EXPECT_EQ(DrawBlockGlyph(1, 1, 'A'), 1);
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "");
  EXPECT_EQ(Sent(), "");
}

TEST_F(GlyphOnConsole, ShouldDrawNothingWhenTheFileHasGone) {
  Load({BlockFont()});
  // Once the file is gone the expected result is nothing drawn, so drawing depends on the file
  // still being there.
  std::filesystem::remove(Path("font.tdf"));
  EXPECT_EQ(DrawBlockGlyph(1, 1, 'A'), 1);
  EXPECT_EQ(DrawColorGlyph(1, 1, 'A'), 1);
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "");
}

TEST_F(GlyphOnConsole, ShouldSendCells8And10AsCharacters) {
  Load({BlockFont()});
  // Its constructor attaches the console to this UTF-8 writer, so the draw below goes to this
  // rig's socket.
  FontConsoleRig Utf8(m_Output_Linux::TEncodingMode::Utf8);
  EXPECT_EQ(DrawBlockGlyph(1, 1, 'C'), 3);
  // The shadow and the cursor as for any other cell.
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "1,1:#8/7 2,1:#10/7 3,1:!/7");
  EXPECT_EQ(Cursor(), "4,1");
  const std::string Stream = Utf8.Stream();
  EXPECT_NE(Stream.find("\xE2\x97\x98"), std::string::npos) << "the glyph of 8";
  EXPECT_NE(Stream.find("\xE2\x97\x99"), std::string::npos) << "the glyph of 10";
  // The raw control bytes must not reach the terminal; they are expected only as the glyph
  // sequences above.
  EXPECT_EQ(Stream.find('\x08'), std::string::npos);
  EXPECT_EQ(Stream.find('\x0A'), std::string::npos);
}

class Lettering : public GlyphOnConsole {
 protected:
  // A font whose "A" is 10 columns wide and 2 rows high but shows one cell.
  void LoadWide(uint8_t Type) {
    Font F;
    F.Type = Type;
    F.Spacing = 1;
    if (Type == Color) {
      F.Glyphs['A'] = ColorGlyph(10, 2, {{'A', 0x1C}});
    } else {
      F.Glyphs['A'] = BlockGlyph(10, 2, "A");
    }
    Load({F});
  }
};

TEST_F(Lettering, ShouldWrapBelowTheLastGlyph) {
  LoadWide(Block);
  // Each glyph advances 10 columns plus spacing 1, giving 20, 31, 42 and 53, and the fifth wraps
  // to column 1 of row 6.
  DrawFontString(20, 3, "AAAAA");
  // After the fourth glyph the next column is 64, and 64 + 20 passes 79.
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "20,3:A/7 31,3:A/7 42,3:A/7 53,3:A/7 1,6:A/7");
}

TEST_F(Lettering, ShouldAdvanceOnePlusSpacingForASpace) {
  LoadWide(Block);
  // The space advances 1 plus spacing 1, so the second "A" lands at 12 + 2 = 14.
  DrawFontString(1, 1, "A A");
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "1,1:A/7 14,1:A/7");
}

TEST_F(Lettering, ShouldRunOffTheEdgeWithoutWrap) {
  LoadWide(Block);
  // Glyphs land at 1, 12, ..., 78; the ninth would start at 89 and is not drawn at all.
  DrawFontStringNoWrap(1, 1, "AAAAAAAAA");
  EXPECT_EQ(FontConsoleRig::ShadowCells(),
            "1,1:A/7 12,1:A/7 23,1:A/7 34,1:A/7 45,1:A/7 56,1:A/7 67,1:A/7 78,1:A/7");
}

TEST_F(Lettering, ShouldDrawNothingInAnOutlineFont) {
  LoadWide(Outline);
  DrawFontString(30, 10, "AAA");
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "");
  // An outline font draws nothing and leaves the cursor where it was.
  EXPECT_EQ(Cursor(), "30,10");
}

TEST_F(Lettering, ShouldLetterIntoAnImageWithoutTouchingTheConsole) {
  m_Types::TConsoleImageRec Image;
  struct Case {
    uint8_t Type;
    bool Wrap;
    std::string Expected;
  };
  const Case Cases[] = {
      {Block, true, "20,3:A/42 31,3:A/42 42,3:A/42 53,3:A/42 1,6:A/42"},
      {Block, false, "20,3:A/42 31,3:A/42 42,3:A/42 53,3:A/42 64,3:A/42"},
      {Color, true, "20,3:A/28 31,3:A/28 42,3:A/28 53,3:A/28 1,6:A/28"},
      {Outline, true, ""},
  };
  for (const Case& C : Cases) {
    LoadWide(C.Type);
    zConsole::GotoXY(5, 5);
    zConsole::SetTextAttr(0x2A);
    // This drains the stream so the check at the end of the loop sees only what the lettering
    // sent.
    Sent();
    zScreenImage::ZeroImage(Image);
    if (C.Wrap) {
      DrawFontStringToImage(Image, 20, 3, "AAAAA");
    } else {
      DrawFontStringToImageNoWrap(Image, 20, 3, "AAAAA");
    }
    EXPECT_EQ(ImageCells(Image), C.Expected) << int(C.Type) << " " << C.Wrap;
    EXPECT_EQ(Cursor(), "5,5");
    EXPECT_EQ(Sent(), "");
  }
}

}  // namespace
