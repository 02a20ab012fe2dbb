#include "zDialogs_Screen.h"

#include "m_Output.h"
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

// Cells keep the glyphs of 8, 10 and 13 instead of moving the cursor.
void PaintCells(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  const TCursorKeeper Keep;
  Screen->PaintCells(X, Y, Attr, S);
}

}  // namespace zDialogs
