// What the terminal shows, as far as the bytes the writer sent it tell:
// each cell, where its cursor stands and the rendition it is in. What the
// writer cannot follow is unknown, and is sent again before it is relied on.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace m_Output_Linux {

class TShownScreen {
 public:
  TShownScreen() { Forget(); }

  // Nothing is known: no cell, no cursor, no rendition.
  void Forget();

  // True when the terminal is known to show Cell at (X, Y).
  bool Shows(int X, int Y, m_Types::TCharInfo Cell) const;
  bool IsKnown(int X, int Y) const { return m_Types::IsScreenCell(X, Y) && Known[Y - 1][X - 1]; }
  // What the terminal shows at (X, Y); Pre: IsKnown.
  m_Types::TCharInfo At(int X, int Y) const { return m_Types::CellAt(Cells, X, Y); }
  // A character was sent in Cell.Attr to (X, Y), where the cursor stood.
  // The cursor moves on one column; from column 80 the terminal holds it
  // there until it wraps, so its column is then unknown.
  void Put(int X, int Y, m_Types::TCharInfo Cell);
  // An erase left columns X..80 of row Y blank in Attr.
  void EraseRow(int X, int Y, uint8_t Attr);
  void EraseAll(uint8_t Attr);

  // The cursor: 0 where the column or the row is not known.
  uint8_t CursorX = 0;
  uint8_t CursorY = 0;
  void ForgetCursor() { CursorX = CursorY = 0; }
  bool CursorAt(int X, int Y) const { return CursorX == X && CursorY == Y; }

  // The rendition: the attribute of the last SGR sent, when it is known.
  bool RenditionKnown = false;
  uint8_t Rendition = 0;

 private:
  m_Types::TConsoleScreenRec Cells;
  bool Known[m_Types::ScreenLines][m_Types::ScreenColumns];
};

// The shortest sequence that takes the terminal's cursor from (FromX,
// FromY) to (X, Y): a carriage return, a step along the row, a column on
// the row, or a cursor position. FromX or FromY is 0 when it is not known;
// then only what does not depend on it is used.
std::string CursorMove(int FromX, int FromY, int X, int Y);

}  // namespace m_Output_Linux
