// Showing buffer lines on the terminal.
#include "m_Output.h"
#include "quiltrix_ansiloader.h"
#include "zConsole.h"

namespace quiltrix_ansiloader {

namespace {

constexpr uint8_t EraseAttr = 7;
constexpr char ElSequence[] = "\x1B[K";  // EL

}  // namespace

std::string CursorPositionCode(uint8_t X, uint8_t Y) {
  if (X == 0) X = zConsole::WhereX();
  if (Y == 0) Y = zConsole::WhereY();
  return "\x1B[" + std::to_string(Y) + ";" + std::to_string(X) + "H";  // CUP: row first
}

// Each cell's colour goes through SetTextAttr, so the writer always knows
// the terminal's rendition: a change worked out from an attribute the
// terminal no longer has would leave the previous cell's background behind.
void TMsgBaseAnsi::ShowBufferLine(uint16_t Row, uint16_t ALine, bool Flush) const {
  const uint8_t Kept = zConsole::GetTextAttr();
  zConsole::WriteRaw(CursorPositionCode(1, static_cast<uint8_t>(Row)));
  if (ALine < 1 || ALine > Lines) {
    zConsole::SetTextAttr(EraseAttr);
    zConsole::WriteRaw(ElSequence);
  } else {
    for (uint8_t C = 1; C <= AnsiBufferCols; ++C) {
      const RecAnsiBufferChar& Cell = CellAt(ALine, C);
      const auto Ch = static_cast<unsigned char>(Cell.Ch);
      zConsole::SetTextAttr(Cell.Attr);
      // A character, never a raw byte: a stored ESC must not reach the terminal.
      zConsole::Screen->BufferChar(Ch == 0 || Ch == 255 ? ' ' : Cell.Ch);
    }
  }
  zConsole::SetTextAttr(Kept);
  if (Flush) zConsole::FlushOutput();
}

}  // namespace quiltrix_ansiloader
