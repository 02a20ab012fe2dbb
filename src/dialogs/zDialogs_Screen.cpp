#include "zDialogs_Screen.h"

#include "m_Types.h"
#include "zConsole.h"

namespace zDialogs {

using namespace zConsole;

TWholeKey ReadWholeKey() {
  const char Ch = ReadKey();
  if (Ch != 0) return {false, Ch};
  return {true, ReadKey()};
}

TCursorKeeper::TCursorKeeper() : X(WhereX()), Y(WhereY()), Attr(GetTextAttr()) {}

TCursorKeeper::~TCursorKeeper() {
  SetTextAttr(Attr);
  GotoXY(X, Y);
}

void PaintCells(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) { PaintXY(X, Y, Attr, S); }

}  // namespace zDialogs
