#include "quiltrix_typing.h"

#include <algorithm>

#include "quiltrix_cursor.h"
#include "quiltrix_effects.h"
#include "quiltrix_elite.h"
#include "quiltrix_glyphs.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zConsole.h"

namespace quiltrix {

using namespace zConsole;
using m_Types::TConsoleLineRec;

namespace {

constexpr int LastColumn = m_Types::ScreenColumns;  // 80

void Tick(uint8_t Weight) { UndoTick(Weight, LayerImages[CurLayer]); }

// The attribute of the next typed character K, by the colour effect.
uint8_t TypedAttr(char K) {
  switch (WriteFx) {
    case fxCase:
      Tick(TypeWeight);
      return CaseAttr(K);
    case fxFade:
      Tick(TypeWeight);
      return FadeAttr(K);
    default:
      return GrChar.Attr;
  }
}

// Cells X..79 of row Y of the current layer one column right; cell 80 is
// lost and cell X keeps its content.
void ShiftLayerRow(uint8_t X, uint8_t Y) {
  TConsoleLineRec& Row = LayerImages[CurLayer].Data.Line[Y - 1];
  std::copy_backward(&Row.Cell[X - 1], &Row.Cell[LastColumn - 1], &Row.Cell[LastColumn]);
}

void TypeCell() {
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  const char K = LastKey;
  const uint8_t Attr = TypedAttr(K);
  Tick(TypeWeight);
  if (GrChar.Insert) {
    // Both weights before the shift: a snapshot never holds a row shifted
    // but not yet typed into, which the screen never showed.
    Tick(TypeWeight);
    ShiftLayerRow(X, Y);
    ShowImage(LayerImages[CurLayer]);  // and the cursor back at (X, Y)
  }
  if (const std::optional<char> Ch = TypedChar(K, DrawMode)) DrawCell(X, Y, Attr, *Ch);
  CursorRight();
}

}  // namespace

std::optional<char> TypedChar(char K, uint8_t Mode) {
  const unsigned char U = static_cast<unsigned char>(K);
  if (U < 32 || U > 126) return std::nullopt;
  if (!IsEliteKey(K)) return K;
  if (Mode == dmElite) return EliteTo[EliteIndex(K)];
  if (Mode == dmNormal) return EliteFrom[EliteIndex(K)];
  return std::nullopt;
}

bool TypeChar() {
  if (DrawMode == dmTheDrawFont) return TypeGlyph();
  TypeCell();
  return true;
}

void InsertTab() {
  const int X = WhereX();
  const uint8_t Y = WhereY();
  const int Tabs = GrChar.Tabs;
  for (int C = LastColumn - Tabs; C >= X; --C) {
    const m_Types::TCharInfo Cell = LayerCellAt(static_cast<uint8_t>(C), Y);
    DrawCell(static_cast<uint8_t>(C + Tabs), Y, Cell.Attr, Cell.Ch);
  }
  for (int C = X; C < X + Tabs && C <= LastColumn; ++C) DrawCell(static_cast<uint8_t>(C), Y, GrChar.Attr, ' ');
}

}  // namespace quiltrix
