#include "m_Output_Linux_Shown.h"

#include <cstring>

using namespace m_Types;

namespace m_Output_Linux {

void TShownScreen::Forget() {
  std::memset(&Known, 0, sizeof Known);
  ForgetCursor();
  RenditionKnown = false;
}

bool TShownScreen::Shows(int X, int Y, TCharInfo Cell) const {
  if (!IsKnown(X, Y)) return false;
  const TCharInfo& Shown = CellAt(Cells, X, Y);
  return Shown.Attr == Cell.Attr && Shown.Ch == Cell.Ch;
}

void TShownScreen::Put(int X, int Y, TCharInfo Cell) {
  if (IsScreenCell(X, Y)) {
    CellAt(Cells, X, Y) = Cell;
    Known[Y - 1][X - 1] = true;
  }
  CursorX = X < ScreenColumns ? static_cast<uint8_t>(X + 1) : 0;
  CursorY = static_cast<uint8_t>(Y);
}

void TShownScreen::EraseRow(int X, int Y, uint8_t Attr) {
  for (int Column = X; Column <= ScreenColumns; ++Column) {
    if (!IsScreenCell(Column, Y)) continue;
    CellAt(Cells, Column, Y) = {Attr, ' '};
    Known[Y - 1][Column - 1] = true;
  }
}

void TShownScreen::EraseAll(uint8_t Attr) {
  for (int Y = 1; Y <= ScreenLines; ++Y) EraseRow(1, Y, Attr);
}

namespace {

constexpr char Csi[] = "\x1B[";

// A parameter of 1 is the default, and is left out.
std::string CsiWithCount(int N, char Final) {
  return Csi + (N == 1 ? std::string() : std::to_string(N)) + Final;
}

// CUP: row first; a column of 1 and a row of 1 are the defaults.
std::string CursorPosition(int X, int Y) {
  if (X == 1) return Y == 1 ? std::string(Csi) + "H" : Csi + std::to_string(Y) + "H";
  return Csi + std::to_string(Y) + ";" + std::to_string(X) + "H";
}

}  // namespace

std::string CursorMove(int FromX, int FromY, int X, int Y) {
  std::string Best = CursorPosition(X, Y);
  auto Consider = [&Best](std::string Move) {
    if (Move.size() < Best.size()) Best = std::move(Move);
  };
  if (FromY == Y) {
    if (X == 1) Consider("\r");                              // CR
    Consider(CsiWithCount(X, 'G'));                          // CHA: column on the row
    if (FromX != 0 && X > FromX) Consider(CsiWithCount(X - FromX, 'C'));  // CUF
    if (FromX != 0 && X < FromX) Consider(CsiWithCount(FromX - X, 'D'));  // CUB
  }
  return Best;
}

}  // namespace m_Output_Linux
