/*
 * Builds a list box of the layers, one line per layer with its padded name and two-digit number,
 * opens it on the current layer and returns the layer picked, or the current one when the list is
 * left with Esc. The cursor position is read before and put back after. The second routine copies
 * one cell of a layer into the transparency key (Settings.TransChar and TransAttr) that layer
 * merging tests.
 */
#include "quiltrix_layerpick.h"

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zMenuBox.h"
#include "zStrings.h"

namespace quiltrix {

using m_Types::CellAt;
using m_Types::TCharInfo;

namespace {

// Corners of the list box, in screen columns and rows.
constexpr uint8_t ListX1 = 30;
constexpr uint8_t ListY1 = 8;
constexpr uint8_t ListX2 = 48;
constexpr uint8_t ListY2 = 19;
constexpr uint8_t NameWidth = 12;

}  // namespace

std::string LayerListLine(uint8_t Number) {
  const std::string Name = zDialogs::ShowableName(zBlock::GetLayerName(LayerRecs[Number]));
  return zStrings::PadRight(Name, NameWidth, ' ') + " " + zStrings::TwoDigits(Number);
}

uint8_t SelectLayer() {
  const uint8_t X = zConsole::WhereX();
  const uint8_t Y = zConsole::WhereY();
  zMenuBox::TMenuList List;
  zMenuBox::ApplyBoxStyle(List.Box);
  List.Box.Title = " Layers ";
  List.ScrollBar = true;
  List.BarAttr = 0x70;
  List.ListAttr = 7;
  // List.Current is set from CurLayer and read back as a layer number, so the items go in from
  // layer 1 upward and item N is layer N.
  for (uint8_t N = 1; N <= LayerCount; ++N) List.Add(LayerListLine(N), zMenuBox::TagNone);
  List.Current = CurLayer;
  List.Open(ListX1, ListY1, ListX2, ListY2);
  List.Close();
  // Esc (27) gives back CurLayer; any other exit key takes the highlighted item.
  const uint8_t Chosen = List.ExitKey == '\x1B' ? CurLayer : static_cast<uint8_t>(List.Current);
  zConsole::GotoXY(X, Y);
  return Chosen;
}

void GrabTransparency(uint8_t X, uint8_t Y, uint8_t Layer) {
  // Both checks come before LayerImages is indexed, so a bad number never reads outside the store.
  if (Layer < 1 || Layer > LayerCount) return;
  if (X < 1 || X > m_Types::ScreenColumns || Y < 1 || Y > m_Types::ShownLines) return;
  const TCharInfo Cell = CellAt(LayerImages[Layer].Data, X, Y);
  Settings.TransChar = Cell.Ch;
  Settings.TransAttr = Cell.Attr;
}

}  // namespace quiltrix
