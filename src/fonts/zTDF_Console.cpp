// Drawing glyphs on the console, which keeps the screen's shadow in step.
#include <string>

#include "m_Output.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zTDF.h"
#include "zTDF_Render.h"

namespace zTDF {

namespace {

using m_Types::ScreenColumns;
using m_Types::ShownLines;

// A glyph reaches at most rows 1 .. 25.
constexpr int GlyphRowsShown = ShownLines;

// Row breaks move the cursor to column X of the next row; one that would
// pass row 25 ends the glyph.
bool NextRow(uint8_t X) {
  const int Row = zConsole::WhereY() + 1;
  if (Row > ShownLines) return false;
  zConsole::GotoXY(X, static_cast<uint8_t>(Row));
  return true;
}

// The cells an image renderer puts in a layer, column 80 included, each
// painted as a cell in the current attribute: nothing wraps or scrolls,
// and 8 and 10 are glyphs too. The cursor ends after the last cell painted
// (at column 80 when that is the last column), or at the last row break.
void PutGlyph(uint8_t X, uint8_t Y, bool Color, const TGlyph& Glyph) {
  zConsole::GotoXY(X, Y);
  if (Y > ShownLines) return;
  int Row = 0;  // the glyph row the cursor is on
  for (const TGlyphCell& Cell : Glyph.Cells) {
    for (; Row < Cell.Row; ++Row) {
      if (!NextRow(X)) return;
    }
    // The attribute is taken whether or not the cell is then painted.
    if (Color) zConsole::SetTextAttr(Cell.Attr);
    const int Col = X + Cell.Col;
    if (X > LastGlyphStartColumn || Col > ScreenColumns) continue;
    zConsole::Screen->PaintCells(static_cast<uint8_t>(Col), zConsole::WhereY(), zConsole::GetTextAttr(),
                                 std::string(1, Cell.Ch));
  }
  for (; Row < Glyph.Rows - 1; ++Row) {
    if (!NextRow(X)) return;
  }
}

uint8_t DrawGlyph(uint8_t X, uint8_t Y, bool Color, char Ch) {
  TGlyph Glyph;
  const uint8_t Attr = zConsole::GetTextAttr();
  if (ReadSelectedGlyph(Ch, Color, Attr, Glyph, GlyphRowsShown) != TGlyphState::Readable) return 1;
  PutGlyph(X, Y, Color, Glyph);
  return Glyph.Size.Width;
}

}  // namespace

uint8_t DrawColorGlyph(uint8_t X, uint8_t Y, char Ch) { return DrawGlyph(X, Y, true, Ch); }

uint8_t DrawBlockGlyph(uint8_t X, uint8_t Y, char Ch) { return DrawGlyph(X, Y, false, Ch); }

}  // namespace zTDF
