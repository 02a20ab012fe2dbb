// Every extended key the key reader hands out, as a terminal sends it, for
// tests that check no scan code is ever taken as a command letter.
#pragma once

#include <string>
#include <vector>

#include "m_Input_Linux.h"

struct TExtendedKey {
  std::string Name;
  std::string Bytes;
  int Scan;
};

// One sequence for every scan code the key reader hands out. Many share
// their value with a command letter: Right 77 "M", Ins 82 "R", F8 66 "B",
// F9 67 "C", Down 80 "P", End 79 "O", Shift-F5 88 "X", Shift-F6 89 "Y",
// Ctrl-Left 115 "s", Ctrl-Right 116 "t", Alt-1 120 "x", Alt-2 121 "y".
inline std::vector<TExtendedKey> EveryExtendedKey() {
  std::vector<TExtendedKey> Keys = {
      {"Up", "\x1B[A", 72},
      {"Down", "\x1B[B", 80},
      {"Right", "\x1B[C", 77},
      {"Left", "\x1B[D", 75},
      {"Home", "\x1B[1~", 71},
      {"End", "\x1B[4~", 79},
      {"PgUp", "\x1B[5~", 73},
      {"PgDn", "\x1B[6~", 81},
      {"Ins", "\x1B[2~", 82},
      {"Del", "\x1B[3~", 83},
      {"F1", "\x1BOP", 59},
      {"F2", "\x1BOQ", 60},
      {"F3", "\x1BOR", 61},
      {"F4", "\x1BOS", 62},
      {"F5", "\x1B[15~", 63},
      {"F6", "\x1B[17~", 64},
      {"F7", "\x1B[18~", 65},
      {"F8", "\x1B[19~", 66},
      {"F9", "\x1B[20~", 67},
      {"F10", "\x1B[21~", 68},
      {"F11", "\x1B[23~", 133},
      {"F12", "\x1B[24~", 134},
      {"Shift-F3", "\x1B[25~", 86},
      {"Shift-F4", "\x1B[26~", 87},
      {"Shift-F5", "\x1B[28~", 88},
      {"Shift-F6", "\x1B[29~", 89},
      {"Shift-F7", "\x1B[31~", 90},
      {"Shift-F8", "\x1B[32~", 91},
      {"Shift-F9", "\x1B[33~", 92},
      {"Shift-F10", "\x1B[34~", 93},
      {"Ctrl-Left", "\x1B[1;5D", 115},
      {"Ctrl-Right", "\x1B[1;5C", 116},
  };
  // Alt and a letter, digit, "-" or "=": Esc, then the character.
  static const char* const AltNames[] = {
      "Alt-q", "Alt-w", "Alt-e", "Alt-r", "Alt-t", "Alt-y", "Alt-u", "Alt-i", "Alt-o", "Alt-p",
      "Alt-a", "Alt-s", "Alt-d", "Alt-f", "Alt-g", "Alt-h", "Alt-j", "Alt-k", "Alt-l", "Alt-z",
      "Alt-x", "Alt-c", "Alt-v", "Alt-b", "Alt-n", "Alt-m", "Alt-1", "Alt-2", "Alt-3", "Alt-4",
      "Alt-5", "Alt-6", "Alt-7", "Alt-8", "Alt-9", "Alt-0", "Alt--", "Alt-="};
  for (const char* Name : AltNames) {
    const char C = Name[4];
    Keys.push_back({Name, std::string("\x1B") + C, m_Input_Linux::AltKey(C)});
  }
  return Keys;
}

