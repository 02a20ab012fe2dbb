/*
 * Runs the line tools on the row the console cursor stands on. LineTools reads that row and lets
 * ChooseToolItem pick an entry of LineItems. RunLineItem then acts on the current layer's image,
 * which is shown again. The align items strip the row's text and rewrite it from a column worked
 * out from its length. The fill items pass each cell from column 1 to ScreenColumns to a lambda,
 * always in GrChar.Attr as it is at the time of the call.
 */
#include "quiltrix_linetools_line.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "quiltrix_layers.h"
#include "quiltrix_linetools.h"
#include "quiltrix_linetools_list.h"
#include "quiltrix_state.h"
#include "zBlock_Rows.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zStrings.h"

namespace quiltrix {

using m_Types::CellAt;
using m_Types::ScreenColumns;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

// Kept in the order of the lt numbers below: ChooseToolItem returns the 1-based position, so entry
// N here runs case N of RunLineItem.
const char* const LineItems[] = {
    "Center Text", "Right Text", "Left Text", "Clear Line", "Fill FG", "Fill BG", "Fill Char.",
};

// Item numbers of the list.
constexpr uint8_t ltCenter = 1;
constexpr uint8_t ltRight = 2;
constexpr uint8_t ltLeft = 3;
constexpr uint8_t ltClear = 4;
constexpr uint8_t ltFillFg = 5;
constexpr uint8_t ltFillBg = 6;
constexpr uint8_t ltFillChar = 7;

// The row's text without its outer blanks, rewritten on zero cells from
// the column Place gives for its length. A text of 79 or 80 characters
// centred, or of 80 right-aligned, starts at column 1.
template <typename TPlace>
void AlignText(TConsoleImageRec& Image, uint8_t Y, TPlace Place) {
  // Both ends are stripped first, so a row already aligned one way is realigned from its bare
  // text; an all-blank row gives an empty text.
  const std::string Text = zStrings::StripBoth(zBlock::RowText(Image, Y), ' ');
  // Worked example for a 10-character text: centred gives (80 - 10) / 2 = 35, and right-aligned
  // gives 80 - 10 = 70. The max keeps a result of 0 or less at column 1.
  const int First = std::max(1, Place(static_cast<int>(Text.size())));
  // WriteRowText puts the text from the column after the one it is given.
  zBlock::WriteRowText(Image, First - 1, Y, Text, GrChar.Attr);
}

// Each cell is passed by reference, so the lambda edits the layer in place.
template <typename TChange>
void ForEveryCellOfRow(TConsoleImageRec& Image, uint8_t Y, TChange Change) {
  for (int X = 1; X <= ScreenColumns; ++X) Change(CellAt(Image.Data, X, Y));
}

// Both character and attribute are overwritten; Clear Line passes Ch 0, which leaves zero cells in
// the current attribute rather than blanks.
void FillRow(TConsoleImageRec& Image, uint8_t Y, char Ch) {
  ForEveryCellOfRow(Image, Y, [Ch](TCharInfo& Cell) { Cell = {GrChar.Attr, Ch}; });
}

void RunLineItem(uint8_t Item, TConsoleImageRec& Image, uint8_t Y) {
  // Copied once so the fill lambdas capture the current colour by value.
  const uint8_t Attr = GrChar.Attr;
  switch (Item) {
    case ltCenter:
      AlignText(Image, Y, [](int Length) { return (ScreenColumns - Length) / 2; });
      break;
    case ltRight:
      AlignText(Image, Y, [](int Length) { return ScreenColumns - Length; });
      break;
    case ltLeft:
      AlignText(Image, Y, [](int) { return 1; });
      break;
    case ltClear:
      FillRow(Image, Y, 0);
      break;
    // Only the foreground half of each attribute is replaced; characters and backgrounds stay.
    case ltFillFg:
      ForEveryCellOfRow(Image, Y,
                        [Attr](TCharInfo& Cell) { Cell.Attr = WithForegroundOf(Cell.Attr, Attr); });
      break;
    case ltFillBg:
      ForEveryCellOfRow(Image, Y,
                        [Attr](TCharInfo& Cell) { Cell.Attr = WithBackgroundOf(Cell.Attr, Attr); });
      break;
    case ltFillChar: {
      bool Cancelled = false;
      // Esc is reported through Cancelled, so the character returned is used only when the picker
      // was not cancelled.
      const char Ch = zDialogs::SelectChar(' ', &Cancelled);
      if (!Cancelled) FillRow(Image, Y, Ch);
      break;
    }
    // Item 0 or a number past the list changes nothing.
    default: break;
  }
}

}  // namespace

void LineTools() {
  const uint8_t Y = zConsole::WhereY();
  // A cursor row outside 1..ShownLines ends the tool before any list is drawn.
  if (Y < 1 || Y > m_Types::ShownLines) return;
  // The list box spans (30, 11)-(55, 19); Item 0 means Esc.
  const uint8_t Item = ChooseToolItem(" Line Tools ", LineItems, 30, 11, 55, 19);
  if (Item == 0) return;
  RunLineItem(Item, LayerImages[CurLayer], Y);
  // The whole layer is redrawn so the changed row appears on screen.
  ShowImage(LayerImages[CurLayer]);
}

}  // namespace quiltrix
