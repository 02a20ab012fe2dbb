// Showing buffer lines on the terminal.
#include <algorithm>

#include "m_Types.h"
#include "quiltrix_ansiloader.h"
#include "zConsole.h"

namespace quiltrix_ansiloader {

namespace {

// The attribute of a row past the buffer's lines.
constexpr uint8_t EraseAttr = 7;

}  // namespace

std::string CursorPositionCode(uint8_t X, uint8_t Y) {
  if (X == 0) X = zConsole::WhereX();
  if (Y == 0) Y = zConsole::WhereY();
  return "\x1B[" + std::to_string(Y) + ";" + std::to_string(X) + "H";  // CUP: row first
}

// The row is painted as an image window, so the writer sends only the
// cells the terminal does not show yet, each in its own colour, and every
// character as a glyph: a stored ESC never reaches the terminal.
void TMsgBaseAnsi::ShowBufferLine(uint16_t Row, uint16_t ALine, bool Flush) const {
  m_Types::TConsoleImageRec Image{};
  for (uint8_t C = 1; C <= AnsiBufferCols; ++C) {
    m_Types::TCharInfo& Cell = m_Types::CellAt(Image.Data, C, 1);
    if (ALine < 1 || ALine > Lines) {
      Cell = {EraseAttr, ' '};
      continue;
    }
    const RecAnsiBufferChar& Stored = CellAt(ALine, C);
    const auto Ch = static_cast<unsigned char>(Stored.Ch);
    Cell = {Stored.Attr, Ch == 0 || Ch == 255 ? ' ' : Stored.Ch};
  }
  Image.X1 = 1;
  Image.X2 = AnsiBufferCols;
  Image.Y1 = static_cast<uint8_t>(std::min<uint16_t>(Row, 255));
  Image.Y2 = Image.Y1;
  Image.CursorX = zConsole::WhereX();
  Image.CursorY = zConsole::WhereY();
  Image.CursorA = zConsole::GetTextAttr();
  zConsole::RestoreScreen(Image);
  if (Flush) zConsole::FlushOutput();
}

}  // namespace quiltrix_ansiloader
