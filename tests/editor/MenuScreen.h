// Tests of the menus, status bar and help screens: the shared screen + keys
// fixture with the editor's state as start-up leaves it (one blank layer,
// attribute 7, character set 1), the field settings as the program starts
// with them, and the menu form made.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "ScreenKeys.h"
#include "TempDir.h"

// Keys as an xterm sends them, beside those of TermKeys.
namespace MenuKeys {
inline const std::string F1 = "\x1BOP";
inline const std::string CtrlY = "\x19";
// Alt plus a letter.
inline std::string Alt(char Letter) { return std::string("\x1B") + Letter; }
}  // namespace MenuKeys

class MenuScreen : public ScreenKeys {
 public:
  MenuScreen();
  ~MenuScreen();

 private:
  // Settings.Path: the undo snapshots that commands take go there.
  TTempDir UndoDir;
};

// The menu form as start-up makes it, and freed with the menus' box.
void MakeMenuForm();
void FreeMenuForm();

// Runs Widget on the keys pressed and leaves it where it waits for the next
// one, as it is on the screen then. A widget that ends instead fails.
void RunUntilWaiting(const std::function<void()>& Widget);

// 80 blanks with each text (code page 437 bytes) placed from its column.
std::string Placed(std::initializer_list<std::pair<int, std::string>> Pieces);
// Code page 437 bytes as UTF-8 glyphs, as ScreenKeys::Chars shows them.
std::string Glyphs(const std::string& Bytes);
