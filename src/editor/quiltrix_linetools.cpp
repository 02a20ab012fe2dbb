/*
 * Shifts rows or columns of an image by one around the loop cursor, filling the row or cell that
 * opens or is vacated with ZeroCell. It also gives the two attribute mixers used by the global
 * fill commands. The position comes from GrChar.LoopX and LoopY, recorded at the start of the key
 * loop pass, not from the live cursor.
 */
#include "quiltrix_linetools.h"

#include "quiltrix_state.h"

namespace quiltrix {

using m_Types::ScreenColumns;
using m_Types::ShownLines;
using m_Types::TConsoleImageRec;
using m_Types::TConsoleLineRec;

namespace {

// Row Y (1-based) of the image.
TConsoleLineRec& LineAt(TConsoleImageRec& Image, int Y) { return Image.Data.Line[Y - 1]; }
// Cell X (1-based) of the row.
m_Types::TCharInfo& CellOf(TConsoleLineRec& Line, int X) { return Line.Cell[X - 1]; }

void EmptyLine(TConsoleLineRec& Line) {
  for (int X = 1; X <= ScreenColumns; ++X) CellOf(Line, X) = ZeroCell;
}

bool IsPictureRow(int Y) { return Y >= 1 && Y <= ShownLines; }
bool IsPictureColumn(int X) { return X >= 1 && X <= ScreenColumns; }

}  // namespace

void InsertLine(TConsoleImageRec& Image) {
  const int R = GrChar.LoopY;
  if (!IsPictureRow(R)) return;
  // Bottom up, so each row is moved before it is overwritten: with R = 10, row 25 takes 24, and so
  // on down to 11 taking 10; then row 10 is emptied.
  for (int Y = ShownLines; Y > R; --Y) LineAt(Image, Y) = LineAt(Image, Y - 1);
  EmptyLine(LineAt(Image, R));
}

void DeleteLine(TConsoleImageRec& Image) {
  const int R = GrChar.LoopY;
  if (!IsPictureRow(R)) return;
  // Top down, for the same reason in the other direction.
  for (int Y = R; Y < ShownLines; ++Y) LineAt(Image, Y) = LineAt(Image, Y + 1);
  EmptyLine(LineAt(Image, ShownLines));
}

void InsertColumn(TConsoleImageRec& Image) {
  const int C = GrChar.LoopX;
  if (!IsPictureColumn(C)) return;
  for (int Y = 1; Y <= ShownLines; ++Y) {
    TConsoleLineRec& Line = LineAt(Image, Y);
    // Right to left within each row, so no cell is overwritten before it moves.
    for (int X = ScreenColumns; X > C; --X) CellOf(Line, X) = CellOf(Line, X - 1);
    CellOf(Line, C) = ZeroCell;
  }
}

void DeleteColumn(TConsoleImageRec& Image) {
  const int C = GrChar.LoopX;
  if (!IsPictureColumn(C)) return;
  for (int Y = 1; Y <= ShownLines; ++Y) {
    TConsoleLineRec& Line = LineAt(Image, Y);
    for (int X = C; X < ScreenColumns; ++X) CellOf(Line, X) = CellOf(Line, X + 1);
    CellOf(Line, ScreenColumns) = ZeroCell;
  }
}

uint8_t WithForegroundOf(uint8_t CellAttr, uint8_t Attr) {
  // Example: CellAttr 0x1E with Attr 0x4C gives 0x1C.
  return static_cast<uint8_t>((CellAttr & 0xF0) | (Attr & 0x0F));
}

uint8_t WithBackgroundOf(uint8_t CellAttr, uint8_t Attr) {
  // Example: CellAttr 0x1E with Attr 0x4C gives 0x4E; the high nibble carries the blink bit too.
  return static_cast<uint8_t>((Attr & 0xF0) | (CellAttr & 0x0F));
}

}  // namespace quiltrix
