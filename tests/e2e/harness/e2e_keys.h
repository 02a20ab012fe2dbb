// Keys as an xterm sends them.
#pragma once

#include <string>

namespace e2e {

enum TKeyName {
  Up, Down, Right, Left, Home, End, PgUp, PgDn, Ins, Del,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  CtrlLeft, CtrlRight,
  Esc, Enter, Backspace, Tab,
};

// The bytes an xterm sends for Key.
std::string KeyBytes(TKeyName Key);

// Alt plus a character: Esc then the character (xterm's metaSendsEscape).
std::string AltBytes(char C);

// Ctrl plus a letter: the letter's control code (Ctrl-A is 1).
std::string CtrlBytes(char Letter);

}  // namespace e2e
