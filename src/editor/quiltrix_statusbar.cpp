/*
 * Draws the bottom screen row and the cursor crosshair. The status bar is built from left to right
 * out of fields, where each WriteField returns the column after its text, so the position of each
 * field depends on the widths before it. RedrawBottomRow paints the current layer's own row 25
 * back over the bar. DrawRuler repaints the current layer and overlays marks through the cursor on
 * the screen only.
 */
#include "quiltrix_statusbar.h"

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "quiltrix_charsets.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

using namespace zConsole;
using m_Types::CellAt;
using m_Types::ScreenColumns;
using m_Types::ShownLines;
using m_Types::TConsoleImageRec;
using zStrings::PadLeft;
using zStrings::PadRight;

namespace {

// The bar shares the last shown line with the picture, which is why RedrawBottomRow puts the
// layer's row back.
constexpr uint8_t BarRow = ShownLines;
constexpr uint8_t TextAttr = 7;
constexpr uint8_t SeparatorAttr = 8;
constexpr uint8_t NumberAttr = 15;
constexpr char Separator = '\xB3';
constexpr char FullBlock = '\xDB';
constexpr char PositionMark = '\xF6';

// Widths of the fields from column 28.
constexpr uint8_t ModeWidth = 15;
// Names are forced to exactly 12 columns, so the layer numbers and the position after them stay at
// fixed columns.
constexpr uint8_t NameWidth = 12;

// Writes S at column X of the bar and returns the column after it.
uint8_t WriteField(uint8_t X, uint8_t Attr, const std::string& S) {
  WriteXY(X, BarRow, Attr, S);
  // For example, three blocks written at column 1 return 4, so the separator lands on column 4 and
  // returns 5.
  return static_cast<uint8_t>(X + S.size());
}

// Shown text cut or padded to the width of a name field.
std::string ShownName(const std::string& Shown) {
  // Cut first, then padded: "untitled.ans" is exactly 12 characters and passes unchanged.
  return PadRight(Shown.substr(0, NameWidth), NameWidth, ' ');
}

// ---- The crosshair

constexpr uint8_t RulerAttr = 15;
constexpr char VerticalMark = '\xB3';
constexpr char HorizontalMark = '\xC4';
constexpr char CrossMark = '\xC5';
constexpr char FarRowMark = '\xD7';
constexpr char FarColumnMark = '\xD8';
constexpr uint8_t NearTick = 4;
// Ticks are placed four and nine cells from the cursor along both axes.
constexpr uint8_t FarTick = 9;

// Positions wrap as bytes; GotoXY keeps what lies beyond the screen on
// column 80 or row 25.
void Mark(uint8_t X, uint8_t Y, char Ch) { WriteXY(X, Y, RulerAttr, std::string(1, Ch)); }

}  // namespace

void RedrawBottomRow() {
  // Painted as an image window, so every character shows as a glyph.
  TConsoleImageRec Row{};
  // Copies the 80 cells of the layer's row BarRow into row 1 of a one-row image, whose window is
  // then placed at BarRow.
  for (int X = 1; X <= ScreenColumns; ++X)
    CellAt(Row.Data, X, 1) = CellAt(LayerImages[CurLayer].Data, X, BarRow);
  Row.X1 = 1;
  Row.X2 = ScreenColumns;
  Row.Y1 = BarRow;
  Row.Y2 = BarRow;
  // The cursor and attribute are recorded so that the restore puts them back as they were.
  Row.CursorX = WhereX();
  Row.CursorY = WhereY();
  Row.CursorA = GetTextAttr();
  RestoreScreen(Row);
}

void DrawStatusBar() {
  const uint8_t Attr = GrChar.Attr;
  const std::string Sep(1, Separator);
  uint8_t X = 1;
  // Foreground as blocks (Attr % 16), background as spaces with (Attr / 16) * 16. For Attr 0x1E
  // the blocks get 14 and the spaces get 0x10.
  X = WriteField(X, Attr % 16, std::string(3, FullBlock));
  X = WriteField(X, SeparatorAttr, Sep);
  X = WriteField(X, static_cast<uint8_t>((Attr / 16) * 16), "   ");
  X = WriteField(X, SeparatorAttr, Sep);
  std::string Set;
  // The CharSetSize characters of the current F-key set, in key order.
  for (int K = 1; K <= CharSetSize; ++K) Set += CharSetChar(GrChar.CharSet, K);
  X = WriteField(X, TextAttr, Set);
  X = WriteField(X, SeparatorAttr, Sep);
  X = WriteField(X, TextAttr, "Ins:" + zStrings::YesNo(GrChar.Insert));
  X = WriteField(X, SeparatorAttr, Sep);
  X = WriteField(X, TextAttr, PadRight(zDialogs::DrawModeName(DrawMode), ModeWidth, ' '));
  X = WriteField(X, SeparatorAttr, Sep);
  X = WriteField(X, TextAttr,
                 ShownName(zDialogs::ShowableFileName(zFileIO::FileNamePart(FileName))));
  X = WriteField(X, SeparatorAttr, Sep);
  // The trailing space separates the name from the layer number.
  X = WriteField(X, TextAttr,
                 ShownName(zDialogs::ShowableName(zBlock::GetLayerName(LayerRecs[CurLayer]))) + " ");
  X = WriteField(X, NumberAttr, zStrings::LongToStr(CurLayer));
  X = WriteField(X, SeparatorAttr, "/");
  X = WriteField(X, NumberAttr, zStrings::LongToStr(LayerCount));
  X = WriteField(X, SeparatorAttr, Sep);
  // Column and row are padded to two digits each, so column 5, row 12 shows "05", the mark, then
  // "12".
  WriteField(X, TextAttr,
             PadLeft(zStrings::LongToStr(WhereX()), 2, '0') + PositionMark +
                 PadLeft(zStrings::LongToStr(WhereY()), 2, '0'));
}

void DrawRuler() {
  // Repainting first wipes the marks of any earlier crosshair.
  ShowImage(LayerImages[CurLayer]);
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  for (uint8_t Row = 1; Row <= ShownLines; ++Row) Mark(X, Row, VerticalMark);
  // The full-width line is drawn after the vertical marks, so the cursor-row cell of the vertical
  // is overwritten and 602 puts the cross there.
  WriteXY(1, Y, RulerAttr, std::string(ScreenColumns, HorizontalMark));
  Mark(X, Y, CrossMark);
  // Near the edges the offsets wrap: with X = 2, X - 4 becomes 254, which Mark's GotoXY keeps on
  // column 80.
  Mark(static_cast<uint8_t>(X - NearTick), Y, CrossMark);
  Mark(static_cast<uint8_t>(X + NearTick), Y, CrossMark);
  Mark(X, static_cast<uint8_t>(Y - NearTick), CrossMark);
  Mark(X, static_cast<uint8_t>(Y + NearTick), CrossMark);
  Mark(static_cast<uint8_t>(X - FarTick), Y, FarRowMark);
  Mark(static_cast<uint8_t>(X + FarTick), Y, FarRowMark);
  Mark(X, static_cast<uint8_t>(Y - FarTick), FarColumnMark);
  Mark(X, static_cast<uint8_t>(Y + FarTick), FarColumnMark);
}

}  // namespace quiltrix
