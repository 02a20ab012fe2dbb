/*
 * Offers seven whole-layer commands through ChooseToolItem and runs the one picked on the image
 * given, then shows the current layer again. The fills and replacements walk rows 1..25 and
 * columns 1..80 through ForEveryCell; the box writes only the edges. Colours come from GrChar.Attr
 * and box characters from the current F-key set. The commands that use pickers return before
 * touching the image when a picker is cancelled.
 */
#include "quiltrix_linetools_global.h"

#include <cstdint>

#include "quiltrix_charsets.h"
#include "quiltrix_layers.h"
#include "quiltrix_linetools.h"
#include "quiltrix_linetools_list.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zDialogs.h"

namespace quiltrix {

using m_Types::CellAt;
using m_Types::ScreenColumns;
using m_Types::ShownLines;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;
using zDialogs::ibNotice;
using zDialogs::InfoBox;

namespace {

// Item numbers below are positions in this list counted from 1; ChooseToolItem's 0 means no
// choice, as GlobalCommands tests.
const char* const GlobalItems[] = {
    "Fill With Character",        "Fill With Foreground Color", "Fill With BackGround Color",
    "Fill With Current Color",    "Box",                        "Replace Color",
    "Replace Character",
};

// Item numbers of the list.
constexpr uint8_t gcFillChar = 1;
constexpr uint8_t gcFillFg = 2;
constexpr uint8_t gcFillBg = 3;
constexpr uint8_t gcFillColor = 4;
constexpr uint8_t gcBox = 5;
constexpr uint8_t gcReplaceColor = 6;
constexpr uint8_t gcReplaceChar = 7;

// Change receives each cell by reference and edits it in place.
template <typename TChange>
void ForEveryCell(TConsoleImageRec& Image, TChange Change) {
  for (int Y = 1; Y <= ShownLines; ++Y)
    for (int X = 1; X <= ScreenColumns; ++X) Change(CellAt(Image.Data, X, Y));
}

void FillWithCharacter(TConsoleImageRec& Image) {
  bool Cancelled = false;
  const char Ch = zDialogs::SelectChar(' ', &Cancelled);
  if (Cancelled) return;
  // Each cell takes the character and also the current attribute.
  ForEveryCell(Image, [Ch](TCharInfo& Cell) { Cell = {GrChar.Attr, Ch}; });
}

// Character Position of the current F-key set.
char SetChar(int Position) { return CharSetChar(GrChar.CharSet, Position); }

// The sides first, then the corners over them.
void DrawBox(TConsoleImageRec& Image) {
  // Set positions 5 and 6 are the horizontal and vertical sides, and 1 to 4 the corners (top left,
  // top right, bottom left, bottom right).
  const uint8_t Attr = GrChar.Attr;
  for (int X = 1; X <= ScreenColumns; ++X) {
    CellAt(Image.Data, X, 1) = {Attr, SetChar(5)};
    CellAt(Image.Data, X, ShownLines) = {Attr, SetChar(5)};
  }
  for (int Y = 1; Y <= ShownLines; ++Y) {
    CellAt(Image.Data, 1, Y) = {Attr, SetChar(6)};
    CellAt(Image.Data, ScreenColumns, Y) = {Attr, SetChar(6)};
  }
  CellAt(Image.Data, 1, 1) = {Attr, SetChar(1)};
  CellAt(Image.Data, ScreenColumns, 1) = {Attr, SetChar(2)};
  CellAt(Image.Data, 1, ShownLines) = {Attr, SetChar(3)};
  CellAt(Image.Data, ScreenColumns, ShownLines) = {Attr, SetChar(4)};
}

// Esc in either picker ends the command before anything changes.
void ReplaceColor(TConsoleImageRec& Image) {
  bool Cancelled = false;
  InfoBox(ibNotice, "Choose Original Color");
  // Both pickers start on GrChar.Attr; a cell is replaced only when its whole attribute, both
  // halves, equals From.
  const uint8_t From = zDialogs::SelectColors(GrChar.Attr, &Cancelled);
  if (Cancelled) return;
  InfoBox(ibNotice, "Replace With...");
  const uint8_t To = zDialogs::SelectColors(GrChar.Attr, &Cancelled);
  // The same colour twice leaves nothing to change.
  if (Cancelled || From == To) return;
  ForEveryCell(Image, [From, To](TCharInfo& Cell) {
    if (Cell.Attr == From) Cell.Attr = To;
  });
}

// Character #0 chosen with Enter is a real choice: it reaches the empty
// cells a loaded picture leaves.
void ReplaceCharacter(TConsoleImageRec& Image) {
  bool Cancelled = false;
  InfoBox(ibNotice, "Choose Original Character");
  const char From = zDialogs::SelectChar(' ', &Cancelled);
  if (Cancelled) return;
  InfoBox(ibNotice, "Replace With...");
  const char To = zDialogs::SelectChar(' ', &Cancelled);
  // The same character twice leaves nothing to change.
  if (Cancelled || From == To) return;
  ForEveryCell(Image, [From, To](TCharInfo& Cell) {
    if (Cell.Ch == From) Cell.Ch = To;
  });
}

void RunGlobalItem(uint8_t Item, TConsoleImageRec& Image) {
  // Read once, so every cell of the fill takes the same value.
  const uint8_t Attr = GrChar.Attr;
  switch (Item) {
    case gcFillChar: FillWithCharacter(Image); break;
    case gcFillFg:
      ForEveryCell(Image,
                   [Attr](TCharInfo& Cell) { Cell.Attr = WithForegroundOf(Cell.Attr, Attr); });
      break;
    case gcFillBg:
      ForEveryCell(Image,
                   [Attr](TCharInfo& Cell) { Cell.Attr = WithBackgroundOf(Cell.Attr, Attr); });
      break;
    case gcFillColor:
      // Only attributes change; the characters stay.
      ForEveryCell(Image, [Attr](TCharInfo& Cell) { Cell.Attr = Attr; });
      break;
    case gcBox: DrawBox(Image); break;
    case gcReplaceColor: ReplaceColor(Image); break;
    case gcReplaceChar: ReplaceCharacter(Image); break;
    // Any other number, 0 included, changes nothing.
    default: break;
  }
}

}  // namespace

void GlobalCommands(TConsoleImageRec& Image) {
  // Kept in locals rather than the SaveCursor bookmark, which ShowImage overwrites.
  const uint8_t X = zConsole::WhereX();
  const uint8_t Y = zConsole::WhereY();
  const uint8_t Item = ChooseToolItem(" Global ", GlobalItems, 25, 9, 55, 19);
  if (Item != 0) {
    RunGlobalItem(Item, Image);
    // Redraws the current layer, not Image; the two are the same when called from Alt-G, which
    // passes LayerImages[CurLayer].
    ShowImage(LayerImages[CurLayer]);
  }
  MarkModified();
  zConsole::GotoXY(X, Y);
}

}  // namespace quiltrix
