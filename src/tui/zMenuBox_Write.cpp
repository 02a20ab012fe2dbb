/*
 * Clips every drawing to the visible screen. WriteOnScreen trims a string to the columns of a row
 * within ShownLines and paints it in one write; ShadeCell repaints one cell's own character in a
 * new attribute.
 */
#include "zMenuBox_Write.h"

#include <algorithm>

#include "m_Types.h"
#include "zConsole.h"

using namespace m_Types;

namespace zMenuBox {

void WriteOnScreen(int32_t X, int32_t Y, uint8_t Attr, const std::string& S) {
  if (Y < 1 || Y > ShownLines) return;
  // X -3 with 10 characters gives columns 1 to 6, taken from S[4] onward.
  const int64_t First = std::max<int64_t>(X, 1);
  const int64_t Last =
      std::min<int64_t>(int64_t{X} + static_cast<int64_t>(S.size()) - 1, ScreenColumns);
  if (First > Last) return;
  zConsole::PaintXY(
      static_cast<uint8_t>(First), static_cast<uint8_t>(Y), Attr,
      S.substr(static_cast<std::size_t>(First - X), static_cast<std::size_t>(Last - First + 1)));
}

void ShadeCell(int32_t X, int32_t Y, uint8_t Attr) {
  if (!IsScreenCell(X, Y) || Y > ShownLines) return;
  const auto CX = static_cast<uint8_t>(X);
  const auto CY = static_cast<uint8_t>(Y);
  zConsole::PaintXY(CX, CY, Attr, std::string(1, zConsole::GetCharAt(CX, CY)));
}

}  // namespace zMenuBox
