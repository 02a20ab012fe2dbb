/*
 * Turns the key names the tests use into the bytes written to the terminal. Cursor and function
 * keys become escape sequences, Alt becomes a leading Esc, and Ctrl becomes a control code.
 */
#include "e2e_keys.h"

namespace e2e {

std::string KeyBytes(TKeyName Key) {
  switch (Key) {
    case Up: return "\x1B[A";
    case Down: return "\x1B[B";
    case Right: return "\x1B[C";
    case Left: return "\x1B[D";
    case Home: return "\x1B[H";
    case End: return "\x1B[F";
    case PgUp: return "\x1B[5~";
    case PgDn: return "\x1B[6~";
    case Ins: return "\x1B[2~";
    case Del: return "\x1B[3~";
    case F1: return "\x1BOP";
    case F2: return "\x1BOQ";
    case F3: return "\x1BOR";
    case F4: return "\x1BOS";
    case F5: return "\x1B[15~";
    case F6: return "\x1B[17~";
    case F7: return "\x1B[18~";
    case F8: return "\x1B[19~";
    case F9: return "\x1B[20~";
    case F10: return "\x1B[21~";
    case F11: return "\x1B[23~";
    case F12: return "\x1B[24~";
    case CtrlLeft: return "\x1B[1;5D";
    case CtrlRight: return "\x1B[1;5C";
    case Esc: return "\x1B";
    case Enter: return "\r";
    case Backspace: return "\x7F";
    case Tab: return "\t";
  }
  // Reached only for a value outside the enum; the empty string sends nothing.
  return "";
}

std::string AltBytes(char C) { return std::string("\x1B") + C; }

// Masking to the low five bits treats both cases alike: 'a' (0x61) and 'A' (0x41) both give 1.
std::string CtrlBytes(char Letter) {
  return std::string(1, static_cast<char>(Letter & 0x1F));
}

}  // namespace e2e
