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

// The writer's cell entry sends a character without moving its idea of the
// cursor, so the shadow cell is set here and the cursor is placed again
// afterwards.
void PaintCells(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  const TCursorKeeper Keep;
  GotoXY(X, Y);
  SetTextAttr(Attr);
  int Column = X;
  for (char Ch : S) {
    if (!m_Types::IsScreenCell(Column, Y) || Y > m_Types::ShownLines) break;
    Screen->BufferChar(Ch);
    m_Types::CellAt(Screen->Shadow, Column, Y) = {Attr, Ch};
    ++Column;
  }
  Screen->Flush();
}

}  // namespace zDialogs
