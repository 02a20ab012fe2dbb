// Drawing glyphs into screen images.
#include "m_Types.h"
#include "zScreenImage.h"
#include "zTDF.h"
#include "zTDF_Render.h"

namespace zTDF {

namespace {

using m_Types::ScreenColumns;
using m_Types::ShownLines;
using m_Types::TConsoleImageRec;

// Rows 0 .. 25 of a glyph can reach the screen (row 0 when Y is 0).
constexpr int GlyphRowsShown = ShownLines + 1;

void PutGlyph(TConsoleImageRec& Image, uint8_t X, uint8_t Y, const TGlyph& Glyph) {
  if (X > LastGlyphStartColumn) return;
  for (const TGlyphCell& Cell : Glyph.Cells) {
    // Counted in int, so a long row never wraps round to the left edge.
    const int Col = X + Cell.Col;
    const int Row = Y + Cell.Row;
    if (Row > ShownLines) break;
    if (Col > ScreenColumns) continue;
    zScreenImage::PutImageCell(Image, static_cast<uint8_t>(Col), static_cast<uint8_t>(Row),
                               Cell.Attr, Cell.Ch);
  }
}

uint8_t DrawGlyphToImage(TConsoleImageRec& Image, uint8_t X, uint8_t Y, bool Color, uint8_t Attr,
                         char Ch) {
  TGlyph Glyph;
  if (ReadSelectedGlyph(Ch, Color, Attr, Glyph, GlyphRowsShown) != TGlyphState::Readable) return 1;
  PutGlyph(Image, X, Y, Glyph);
  return Glyph.Size.Width;
}

}  // namespace

uint8_t DrawColorGlyphToImage(TConsoleImageRec& Image, uint8_t X, uint8_t Y, char Ch) {
  return DrawGlyphToImage(Image, X, Y, true, 0, Ch);
}

uint8_t DrawBlockGlyphToImage(TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr,
                              char Ch) {
  return DrawGlyphToImage(Image, X, Y, false, Attr, Ch);
}

}  // namespace zTDF
