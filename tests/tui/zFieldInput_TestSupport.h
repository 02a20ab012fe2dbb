// Field and form tests on the shared screen + keys fixture: the field
// settings reset around each test, the keys the fixture does not name, and
// a run that leaves a widget waiting so the screen can be read mid-run.
#pragma once

#include <functional>
#include <string>

#include "ScreenKeys.h"

// Keys as a terminal (xterm) sends them, beside those of TermKeys.
namespace FieldKeys {
inline const std::string Del = "\x1B[3~";
inline const std::string CtrlY = "\x19";
inline const std::string CtrlLeft = "\x1B[1;5D";
inline const std::string CtrlRight = "\x1B[1;5C";
inline const std::string F1 = "\x1BOP";
}  // namespace FieldKeys

// The fixture with the field settings as the program starts with them.
class FieldScreen : public ScreenKeys {
 public:
  FieldScreen();
  ~FieldScreen();
};

// Runs Widget on the keys pressed and leaves it where it waits for the next
// one, as it is on the screen then. A widget that ends instead fails.
void RunUntilOutOfKeys(const std::function<void()>& Widget);
