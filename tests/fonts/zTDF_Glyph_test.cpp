/*
 * Tests DecodeGlyph, which turns a glyph's bytes into TGlyph cells. The bytes are a width and
 * height prefix, then cells with '\r' row breaks, and a zero byte ends the data. Block glyphs give
 * every cell the attribute passed in, while colour glyphs read a character and attribute pair for
 * each cell. Trace prints the cells in decode order, so each case compares a single string.
 */
#include <gtest/gtest.h>

#include "FontFixtures.h"
#include "zTDF.h"

using namespace zTDF;
using namespace FontFixtures;

namespace {

// The cells as "col,row:Ch/attr" in the order decoded.
std::string Trace(const TGlyph& G) {
  std::string S;
  for (const TGlyphCell& C : G.Cells) {
    if (!S.empty()) S += " ";
    S += std::to_string(C.Col) + "," + std::to_string(C.Row) + ":";
    unsigned char Ch = static_cast<unsigned char>(C.Ch);
    // Printable characters appear as themselves and all others as '#' with their code, so bytes
    // such as 8 and 10 stay readable.
    S += (Ch >= 33 && Ch < 127) ? std::string(1, C.Ch) : "#" + std::to_string(Ch);
    S += "/" + std::to_string(C.Attr);
  }
  return S;
}

struct DecodeCase {
  const char* What;
  Bytes Glyph;
  bool Color;
  uint8_t Width, Height;
  std::string Expected;
  // The number of rows the decoder counted, which is 1 even for an empty glyph.
  int Rows;
};

TEST(GlyphDecode, ShouldDecodeCellsRowByRow) {
  const DecodeCase Cases[] = {
      {"block glyph in the given attribute", BlockGlyph(2, 2, "AB\rCD"), false, 2, 2,
       "0,0:A/14 1,0:B/14 0,1:C/14 1,1:D/14", 2},
      {"the size prefix is returned whatever the cells", BlockGlyph(9, 7, "A"), false, 9, 7,
       "0,0:A/14", 1},
      {"empty glyph", BlockGlyph(3, 3, ""), false, 3, 3, "", 1},
      {"empty rows", BlockGlyph(1, 3, "\r\rA"), false, 1, 3, "0,2:A/14", 3},
      {"a trailing row break", BlockGlyph(1, 2, "A\r"), false, 1, 2, "0,0:A/14", 2},
      {"block cells 8 and 10 are cells", BlockGlyph(2, 1, "\x08\x0A"), false, 2, 1,
       "0,0:#8/14 1,0:#10/14", 1},
      {"colour glyph with own attributes",
       ColorGlyph(2, 2, {{'A', 0x1F}, {'B', 0x8F}, RowBreak, {'C', 0x07}}), true, 2, 2,
       "0,0:A/31 1,0:B/143 0,1:C/7", 2},
      {"colour attributes 13 and 0 are attributes", ColorGlyph(2, 1, {{'A', 13}, {'B', 0}}), true,
       2, 1, "0,0:A/13 1,0:B/0", 1},
      {"data ending without the end byte", Bytes{2, 1, 'A', 'B'}, false, 2, 1,
       "0,0:A/14 1,0:B/14", 1},
      {"a colour character without its attribute is dropped", Bytes{2, 1, 'A', 0x1F, 'B'}, true, 2,
       1, "0,0:A/31", 1},
      {"bytes after the end byte are not read", Bytes{1, 1, 'A', 0, 'B'}, false, 1, 1, "0,0:A/14",
       1},
      {"size prefix only", Bytes{4, 2}, false, 4, 2, "", 1},
  };
  for (const DecodeCase& C : Cases) {
    TGlyph G;
    // 14 is the attribute every block cell is given.
    ASSERT_TRUE(DecodeGlyph(C.Glyph, C.Color, 14, G)) << C.What;
    EXPECT_EQ(G.Size.Width, C.Width) << C.What;
    EXPECT_EQ(G.Size.Height, C.Height) << C.What;
    EXPECT_EQ(Trace(G), C.Expected) << C.What;
    EXPECT_EQ(G.Rows, C.Rows) << C.What;
  }
}

TEST(GlyphDecode, ShouldStopAtTheRowLimit) {
  // For "A\rBC\rD", a limit of N keeps the first N rows and sets Rows to N; for example, limit 2
  // keeps A, B and C.
  const std::pair<int, std::string> Cases[] = {
      {1, "0,0:A/7"}, {2, "0,0:A/7 0,1:B/7 1,1:C/7"}, {3, "0,0:A/7 0,1:B/7 1,1:C/7 0,2:D/7"}};
  for (const auto& [Limit, Expected] : Cases) {
    TGlyph G;
    ASSERT_TRUE(DecodeGlyph(BlockGlyph(2, 3, "A\rBC\rD"), false, 7, G, Limit));
    EXPECT_EQ(Trace(G), Expected) << Limit;
    EXPECT_EQ(G.Rows, Limit) << Limit;
  }
}

TEST(GlyphDecode, ShouldRefuseBytesTooShortForTheSizePrefix) {
  // Fewer than two bytes leave no room for the width and height, so the call fails with no cells.
  const Bytes Cases[] = {{}, {5}};
  for (const Bytes& B : Cases) {
    TGlyph G;
    G.Size = {7, 7};
    EXPECT_FALSE(DecodeGlyph(B, false, 7, G)) << B.size();
    EXPECT_TRUE(G.Cells.empty());
  }
}

}  // namespace
