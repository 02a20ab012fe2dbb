// The menu bar's items and the seven pull-downs as tables, and the
// commands their items run. Used by the menu system and its tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quiltrix {

// What the menu system does after a command.
enum class TMenuExit {
  Leave,  // back to the key loop
  Stay,   // the same pull-down again
};

using TMenuCommand = TMenuExit (*)();

struct TBarItem {
  char HotKey;
  const char* Label;
  uint8_t X;
  uint8_t Width;
  const char* Help;
};

struct TMenuItem {
  uint8_t Row;
  char HotKey;
  const char* Label;
  const char* Help;
  TMenuCommand Command;
};

struct TPullDown {
  uint8_t X1, Y1, X2, Y2;  // the box
  const char* Title;       // highlighted on the bar
  uint8_t TitleX;
  uint8_t ItemX;
  uint8_t Width;           // of every label
  std::span<const TMenuItem> Items;
};

// Written on row 1, padded to 80 columns, before the bar's items.
extern const char* const BarText;
extern const std::span<const TBarItem> BarItems;
// Pull-down n (mnFile .. mnHelp) is PullDowns[n - 1].
extern const std::span<const TPullDown> PullDowns;

// The Fonts pull-down's separator on row 8.
constexpr uint8_t FontsSeparatorX = 29;
constexpr uint8_t FontsSeparatorY = 8;
constexpr uint8_t FontsSeparatorAttr = 8;
extern const char* const FontsSeparator;

// ---- Commands with a result the tests can reach directly

// Mystic Codes: Code written at the loop cursor in GrChar.Attr, on the
// screen and in the layer, cut at column 80; marks the document modified
// unless nothing was written.
void InsertPipeCode(const std::string& Code);

}  // namespace quiltrix
