// Decoding a glyph's bytes into cells.
#include "zTDF.h"
#include "zTDF_Cursor.h"

namespace zTDF {

namespace {

constexpr uint8_t GlyphEnd = 0;
constexpr uint8_t RowBreak = 13;

}  // namespace

bool DecodeGlyph(std::span<const uint8_t> Bytes, bool Color, uint8_t Attr, TGlyph& Glyph,
                 int RowLimit) {
  Glyph = TGlyph{};
  TByteCursor Cursor(Bytes);
  if (!Cursor.Read(&Glyph.Size, sizeof Glyph.Size)) return false;

  int Col = 0;
  int Row = 0;
  uint8_t B = 0;
  // Only a byte where a character is expected ends a row or the glyph.
  while (Cursor.ReadByte(B) && B != GlyphEnd) {
    if (B == RowBreak) {
      if (Row + 1 >= RowLimit) break;
      ++Row;
      Col = 0;
      continue;
    }
    uint8_t CellAttr = Attr;
    // A character whose attribute byte is missing is no cell.
    if (Color && !Cursor.ReadByte(CellAttr)) break;
    Glyph.Cells.push_back({Col, Row, CellAttr, static_cast<char>(B)});
    ++Col;
  }
  Glyph.Rows = Row + 1;
  return true;
}

}  // namespace zTDF
