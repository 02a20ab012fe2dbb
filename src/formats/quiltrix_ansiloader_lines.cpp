// Reading the buffer back and editing whole lines.
#include "quiltrix_ansiloader.h"

#include <algorithm>

namespace quiltrix_ansiloader {

// Reads a buffer line back as its 80 stored characters, recolours a whole line, or removes one by
// moving later lines up.
std::string TMsgBaseAnsi::BufferLineText(uint16_t ALine) const {
  std::string Text;
  if (ALine < 1 || ALine > Lines) return Text;
  Text.reserve(AnsiBufferCols);
  for (uint8_t C = 1; C <= AnsiBufferCols; ++C) Text += CellAt(ALine, C).Ch;
  return Text;
}

void TMsgBaseAnsi::PaintBufferLine(uint16_t AAttr, uint16_t ALine) noexcept {
  // Only the 5000-line buffer bounds this, not Lines.
  if (ALine < 1 || ALine > AnsiBufferLines) return;
  for (uint8_t C = 1; C <= AnsiBufferCols; ++C) Cell(ALine, C).Attr = static_cast<uint8_t>(AAttr & 0xFF);
}

void TMsgBaseAnsi::RemoveBufferLine(uint16_t ALine) noexcept {
  if (ALine < 1 || ALine > Lines) return;
  const auto Line0 = Buffer.begin();
  std::copy(Line0 + ToIndex(ALine + 1), Line0 + ToIndex(Lines + 1), Line0 + ToIndex(ALine));
  --Lines;
}

}  // namespace quiltrix_ansiloader
