// The pull-down menu system: the menu bar on row 1 and its seven
// pull-downs, all run in the editor's one form MenuForm; the box the
// pull-downs and several dialogs use; the menu help line, the about box,
// the cursor shapes and a small menu built from a string.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zMenuBox {
class TMenuBox;
}

namespace quiltrix {

// Values of OpenMenu.
constexpr uint8_t mnBar = 0;
constexpr uint8_t mnFile = 1;
constexpr uint8_t mnLayer = 2;
constexpr uint8_t mnScreen = 3;
constexpr uint8_t mnFonts = 4;
constexpr uint8_t mnTools = 5;
constexpr uint8_t mnOptions = 6;
constexpr uint8_t mnHelp = 7;
constexpr uint8_t PullDownCount = 7;

// The box of the pull-downs, there between OpenMenuBox and CloseBox.
extern std::unique_ptr<zMenuBox::TMenuBox> EditorBox;

// Esc in the key loop: the bar, or the pull-down OpenMenu names, until a
// command leaves or Esc ends it; then the current layer is shown again and
// the cursor put at the loop position, unless the command cleared
// RedrawAfterMenu.
void MenuSystem();

// EditorBox, in the standard dialog look, opened at (X1, Y1)-(X2, Y2).
void OpenMenuBox(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2);
// EditorBox closed (the screen it covered comes back) and freed.
void CloseBox();
// The same box drawn and forgotten: the caller puts the screen back.
void OpenDialogBox(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2);
// Title highlighted at (X, 1).
void WriteMenuTitle(uint8_t X, const std::string& Title);
// The help line of MenuForm: three shades, then the current item's help
// text as it is spelt.
void MenuHelpLine();
// The about box, until a key is pressed.
void ShowAbout();
// The terminal's cursor shapes.
void SetBlockCursor();
void SetUnderlineCursor();

// A menu of at most ten entries, each "<key><any><text>|", in a box from
// row Y: the hot key chosen, #27 for Esc.
char QuickMenu(uint8_t Y, const std::string& Items);

}  // namespace quiltrix
