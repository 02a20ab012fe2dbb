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

// Cells are written while the cursor column is at most 79.
constexpr int LastWrittenColumn = ScreenColumns - 1;

// A glyph reaches at most rows 1 .. 25.
constexpr int GlyphRowsShown = ShownLines;

// One cell at the cursor, in the current attribute; the cursor moves one
// column on. Every cell is a character: WriteStr would take 8 and 10 as
// cursor moves, so those two are painted as cells.
void WriteGlyphCell(char Ch) {
  if (Ch != 8 && Ch != 10) {
    zConsole::WriteStr(std::string(1, Ch));
    return;
  }
  zConsole::Screen->PaintCells(zConsole::WhereX(), zConsole::WhereY(), zConsole::GetTextAttr(),
                               std::string(1, Ch));
}

// Row breaks move the cursor to column X of the next row; one that would
// pass row 25 ends the glyph.
bool NextRow(uint8_t X) {
  const int Row = zConsole::WhereY() + 1;
  if (Row > ShownLines) return false;
  zConsole::GotoXY(X, static_cast<uint8_t>(Row));
  return true;
}

void PutGlyph(uint8_t X, uint8_t Y, bool Color, const TGlyph& Glyph) {
  zConsole::GotoXY(X, Y);
  if (Y > ShownLines) return;
  int Row = 0;  // the glyph row the cursor is on
  for (const TGlyphCell& Cell : Glyph.Cells) {
    for (; Row < Cell.Row; ++Row) {
      if (!NextRow(X)) return;
    }
    // The attribute is taken whether or not the cell is then written.
    if (Color) zConsole::SetTextAttr(Cell.Attr);
    if (zConsole::WhereX() <= LastWrittenColumn) WriteGlyphCell(Cell.Ch);
  }
  for (; Row < Glyph.Rows - 1; ++Row) {
    if (!NextRow(X)) return;
  }
}

uint8_t DrawGlyph(uint8_t X, uint8_t Y, bool Color, char Ch) {
  TGlyph Glyph;
  if (!ReadSelectedGlyph(Ch, Color, zConsole::GetTextAttr(), Glyph, GlyphRowsShown)) return 1;
  PutGlyph(X, Y, Color, Glyph);
  return Glyph.Size.Width;
}

}  // namespace

uint8_t DrawColorGlyph(uint8_t X, uint8_t Y, char Ch) { return DrawGlyph(X, Y, true, Ch); }

uint8_t DrawBlockGlyph(uint8_t X, uint8_t Y, char Ch) { return DrawGlyph(X, Y, false, Ch); }

}  // namespace zTDF
