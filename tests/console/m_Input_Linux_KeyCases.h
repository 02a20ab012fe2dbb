// Bytes a terminal sends and the keys they stand for, shared by the decoder
// and the reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "m_Input_Linux_Decoder.h"

namespace KeyCases {

// PC scan codes, as the rest of the program reads them.
enum : int {
  F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77,
  End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83,
  ShiftF3 = 86, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF9, ShiftF10,
  CtrlLeft = 115, CtrlRight = 116, F11 = 133, F12 = 134,
  AltQ = 16, AltO = 24, AltA = 30, AltM = 50, AltX = 45, Alt1 = 120, Alt0 = 129, AltMinus = 130, AltEquals = 131,
};

// The extended key Scan: 0, then the scan code.
inline std::string X(int Scan) { return {'\0', static_cast<char>(Scan)}; }

// A byte given by its number.
inline std::string B(int Byte) { return std::string(1, static_cast<char>(Byte)); }

inline const std::string EscKey = "\x1B";

// Keys and texts joined in order.
template <typename... TParts>
std::string Cat(const TParts&... Parts) {
  std::string Out;
  ((Out += Parts), ...);
  return Out;
}

struct KeyCase {
  const char* Name;
  std::string Input;  // bytes; the input ends with a pause
  std::string Keys;   // the keys, in order
};

// Escape sequences and plain keys, all ASCII, so both encodings read them alike.
inline const std::vector<KeyCase>& SequenceCases() {
  static const std::vector<KeyCase> Cases = {
      {"plain letters", "abc", "abc"},
      {"Enter", "\r", "\r"},
      {"Tab", "\t", "\t"},
      {"Ctrl-C", "\x03", "\x03"},
      {"DEL is Backspace", "\x7F", "\b"},
      {"Backspace", "\b", "\b"},
      {"Up", "\x1B[A", X(Up)},
      {"Down", "\x1B[B", X(Down)},
      {"Right", "\x1B[C", X(Right)},
      {"Left", "\x1B[D", X(Left)},
      {"application Up", "\x1BOA", X(Up)},
      {"application Down", "\x1BOB", X(Down)},
      {"application Right", "\x1BOC", X(Right)},
      {"application Left", "\x1BOD", X(Left)},
      {"Home [H", "\x1B[H", X(Home)},
      {"Home OH", "\x1BOH", X(Home)},
      {"Home [1~", "\x1B[1~", X(Home)},
      {"Home [7~", "\x1B[7~", X(Home)},
      {"End [F", "\x1B[F", X(End)},
      {"End OF", "\x1BOF", X(End)},
      {"End [K", "\x1B[K", X(End)},
      {"End [4~", "\x1B[4~", X(End)},
      {"End [8~", "\x1B[8~", X(End)},
      {"PgUp [V", "\x1B[V", X(PgUp)},
      {"PgUp [5~", "\x1B[5~", X(PgUp)},
      {"PgDn [U", "\x1B[U", X(PgDn)},
      {"PgDn [6~", "\x1B[6~", X(PgDn)},
      {"Ins", "\x1B[2~", X(Ins)},
      {"Del", "\x1B[3~", X(Del)},
      {"keypad 5", "\x1B[G", "5"},
      {"F1 [[A", "\x1B[[A", X(F1)},
      {"F2 [[B", "\x1B[[B", X(F2)},
      {"F3 [[C", "\x1B[[C", X(F3)},
      {"F4 [[D", "\x1B[[D", X(F4)},
      {"F5 [[E", "\x1B[[E", X(F5)},
      {"F1 OP", "\x1BOP", X(F1)},
      {"F2 OQ", "\x1BOQ", X(F2)},
      {"F3 OR", "\x1BOR", X(F3)},
      {"F4 OS", "\x1BOS", X(F4)},
      {"F1 [11~", "\x1B[11~", X(F1)},
      {"F2 [12~", "\x1B[12~", X(F2)},
      {"F3 [13~", "\x1B[13~", X(F3)},
      {"F4 [14~", "\x1B[14~", X(F4)},
      {"F5 [15~", "\x1B[15~", X(F5)},
      {"F6", "\x1B[17~", X(F6)},
      {"F7", "\x1B[18~", X(F7)},
      {"F8", "\x1B[19~", X(F8)},
      {"F9", "\x1B[20~", X(F9)},
      {"F10", "\x1B[21~", X(F10)},
      {"F11", "\x1B[23~", X(F11)},
      {"F12", "\x1B[24~", X(F12)},
      {"Shift-F3", "\x1B[25~", X(ShiftF3)},
      {"Shift-F4", "\x1B[26~", X(ShiftF4)},
      {"Shift-F5", "\x1B[28~", X(ShiftF5)},
      {"Shift-F6", "\x1B[29~", X(ShiftF6)},
      {"Shift-F7", "\x1B[31~", X(ShiftF7)},
      {"Shift-F8", "\x1B[32~", X(ShiftF8)},
      {"Shift-F9", "\x1B[33~", X(ShiftF9)},
      {"Shift-F10", "\x1B[34~", X(ShiftF10)},
      {"Ctrl-Left", "\x1B[1;5D", X(CtrlLeft)},
      {"Ctrl-Right", "\x1B[1;5C", X(CtrlRight)},
      {"NUL ignored", std::string("a\0\x1B[\0A", 6), Cat("a", X(Up))},
      {"keys in a row", "a\x1B[Ab\x1BOPc", Cat("a", X(Up), "b", X(F1), "c")},
      // The byte after "[4", "[5", "[6" and "[17" to "[34" is swallowed unread.
      {"End swallows any final", "\x1B[4zq", X(End) + "q"},
      {"F6 swallows any final", "\x1B[17Aq", X(F6) + "q"},
      // Alt keys.
      {"Alt-X", "\x1Bx", X(AltX)},
      {"Alt-Q", "\x1Bq", X(AltQ)},
      {"Alt-M", "\x1Bm", X(AltM)},
      {"Alt-O", "\x1Bo", X(AltO)},
      {"Alt-1", "\x1B" "1", X(Alt1)},
      {"Alt-0", "\x1B" "0", X(Alt0)},
      {"Alt-minus", "\x1B-", X(AltMinus)},
      {"Alt-equals", "\x1B=", X(AltEquals)},
      {"Esc capital", "\x1BY", EscKey + "Y"},
      {"Esc space", "\x1B ", EscKey + " "},
      {"Esc line feed", "\x1B\n", "\n"},
      // A control byte after Esc: Esc, then the control byte as a key of its own.
      {"Esc Esc", "\x1B\x1B", EscKey + EscKey},
      {"Esc Esc Up", "\x1B\x1B[A", EscKey + X(Up)},
      {"Esc DEL", "\x1B\x7F", EscKey + "\b"},
      {"Esc Enter", "\x1B\r", EscKey + "\r"},
      {"Esc Ctrl-C", "\x1B\x03", EscKey + "\x03"},
      // Sequences of no key are read to their final byte and give nothing.
      {"Ctrl-Up", "\x1B[1;5Ax", "x"},
      {"Shift-F5", "\x1B[15;2~x", "x"},
      {"Shift-F6", "\x1B[17;2~x", "x"},
      {"Ctrl-End", "\x1B[4;5~x", "x"},
      {"Shift-Tab", "\x1B[Zx", "x"},
      {"device attributes", "\x1B[?1;2cx", "x"},
      {"[0~", "\x1B[0~x", "x"},
      {"[1A", "\x1B[1Ax", "x"},
      {"[2A", "\x1B[2Ax", "x"},
      {"[15A", "\x1B[15Ax", "x"},
      {"[[ and another", "\x1B[[Zx", "x"},
      {"O and another", "\x1BOZx", "x"},
      {"O and a digit", "\x1BO5A", "A"},
      {"too many parameters", "\x1B[1;2;3;4;5;6;7;8;9;10;11~x", "x"},
      {"parameters too long for a key", "\x1B[11111111111111111111~x", "x"},
      {"SGR mouse report", "\x1B[<0;12;5Mx", "x"},
      // rxvt and urxvt: Shift keys end with "$", Ctrl keys with "^". Where
      // the table reads a key from the bytes before (PgUp, F6, F12), the
      // final is swallowed as any other; the rest are keys of no use here.
      {"rxvt Shift-Home", "\x1B[7$abc", "abc"},
      {"rxvt Shift-End", "\x1B[8$x", "x"},
      {"rxvt Shift-Ins", "\x1B[2$x", "x"},
      {"rxvt Shift-Del", "\x1B[3$x", "x"},
      {"rxvt Shift-PgUp", "\x1B[5$x", X(PgUp) + "x"},
      {"rxvt Shift-F11", "\x1B[23$x", X(F11) + "x"},
      {"rxvt Shift-F12", "\x1B[24$x", X(F12) + "x"},
      {"rxvt Ctrl-Home", "\x1B[7^x", "x"},
      {"rxvt Ctrl-Del", "\x1B[3^x", "x"},
      {"rxvt Ctrl-PgUp", "\x1B[5^x", X(PgUp) + "x"},
      {"rxvt Ctrl-F1", "\x1B[11^x", "x"},
      {"rxvt Ctrl-F6", "\x1B[17^x", X(F6) + "x"},
      {"rxvt Ctrl-Shift-F1", "\x1B[23@x", X(F11) + "x"},
      {"rxvt Shift-Up", "\x1B[ax", "x"},
      {"rxvt Shift-Left", "\x1B[dx", "x"},
      {"rxvt Ctrl-Up", "\x1BOax", "x"},
      {"rxvt Ctrl-Right", "\x1BOcx", "x"},
      {"rxvt keypad Enter", "\x1BOMx", "x"},
      {"a lone $ after [", "\x1B[$x", "x"},
      {"$ then Up", "\x1B[7$\x1B[A", X(Up)},
      // PuTTY's SCO function keys: Esc "[M" is F1 there, never a mouse
      // report, as the editor asks for none.
      {"PuTTY SCO F1", "\x1B[Mabcd", "abcd"},
      {"PuTTY SCO F2", "\x1B[Nx", "x"},
      {"PuTTY SCO F1 then Up", "\x1B[M\x1B[A", X(Up)},
      {"PuTTY SCO F1 then DEL and Alt-A", "\x1B[M\x7F\x1B" "ax", "\b" + X(AltA) + "x"},
      // Esc and the byte that would begin a terminal's reply string are
      // the two keys: the editor asks for no reply, and a user types these
      // (Alt with Caps Lock, Alt-]), so none swallows the keys after it.
      {"Esc X", "\x1BXhello", EscKey + "Xhello"},
      {"Esc P", "\x1BPhello", EscKey + "Phello"},
      {"Esc ]", "\x1B]hello", EscKey + "]hello"},
      {"Esc ^", "\x1B^hello", EscKey + "^hello"},
      {"Esc _", "\x1B_hello", EscKey + "_hello"},
      {"Esc ], then Up", "\x1B]\x1B[A", EscKey + "]" + X(Up)},
      {"what an OSC reply holds is typed", "\x1B]0;t\x07x", EscKey + "]0;t\x07x"},
      // A control byte inside a sequence ends it and is read afresh.
      {"Esc cuts a sequence", "\x1B[1;5\x1B[A", X(Up)},
      {"Enter cuts [", "\x1B[\r", "\r"},
      {"Enter after [4", "\x1B[4\r", X(End) + "\r"},
      {"Esc after [17", "\x1B[17\x1B[B", X(F6) + X(Down)},
      {"Esc cuts O", "\x1BO\x1BOA", X(Up)},
      {"DEL cuts [[", "\x1B[[\x7F", "\b"},
      // The input pauses after these: a lone Esc is the Esc key; a prefix
      // gives the key the table gave it before its last byte.
      {"lone Esc", "\x1B", EscKey},
      {"Esc [ alone", "\x1B[", ""},
      {"Esc [1 alone", "\x1B[1", ""},
      {"Esc [15 alone", "\x1B[15", ""},
      {"Esc [4 alone", "\x1B[4", X(End)},
      {"Esc [17 alone", "\x1B[17", X(F6)},
      {"Esc O alone", "\x1BO", ""},
      {"Esc [[ alone", "\x1B[[", ""},
      {"Ctrl-Up alone", "\x1B[1;5", ""},
      {"rxvt Shift-Home alone", "\x1B[7$", ""},
      {"PuTTY SCO F1 alone", "\x1B[M", ""},
  };
  return Cases;
}

// Sequences with code page characters (bytes 128-255) in them.
inline const std::vector<KeyCase>& CodePageCases() {
  static const std::vector<KeyCase> Cases = {
      {"PgUp swallows a character", "\x1B[5\xB0q", X(PgUp) + "q"},
      {"Esc character", "\x1B\x82", EscKey + B(130)},
      {"[ and a character", "\x1B[\x82", EscKey + "[" + B(130)},
      {"character alone", "\xB0", B(176)},
  };
  return Cases;
}

// Input with a pause of GapMs after Before.
struct PauseCase {
  const char* Name;
  std::string Before;
  int32_t GapMs;
  std::string After;
  std::string Keys;
};

inline const std::vector<PauseCase>& PauseCases() {
  using m_Input_Linux::TKeyDecoder;
  constexpr int32_t Long = TKeyDecoder::SequenceWaitMs;
  // Longer than the Esc wait, shorter than the rest of a sequence may take.
  constexpr int32_t Short = 3 * TKeyDecoder::EscapeWaitMs;
  static_assert(Short < Long);
  static const std::vector<PauseCase> Cases = {
      {"lone Esc, then a letter", "\x1B", Short, "x", EscKey + "x"},
      {"lone Esc, then a sequence's tail", "\x1B", Short, "[A", EscKey + "[A"},
      {"lone Esc, then Esc", "\x1B", Short, "\x1B", EscKey + EscKey},
      {"Esc [ cut short", "\x1B[", Long, "A", "A"},
      {"Ctrl-Up cut short", "\x1B[1;5", Long, "A", "A"},
      {"End before its final", "\x1B[4", Long, "~", X(End) + "~"},
      {"Esc O cut short", "\x1BO", Long, "P", "P"},
      {"F5 cut short", "\x1B[1", Long, "5~", "5~"},
      {"Shift-Home cut short before its $", "\x1B[7", Long, "$x", "$x"},
      // A begun sequence waits for its rest, as when a line splits it.
      {"F5 split", "\x1B[1", Short, "5~", X(F5)},
      {"Up split after [", "\x1B[", Short, "A", X(Up)},
      {"F1 split after O", "\x1BO", Short, "P", X(F1)},
      {"Ctrl-Up split", "\x1B[1;", Short, "5Ax", "x"},
      {"Shift-Home split before its $", "\x1B[7", Short, "$x", "x"},
      {"PuTTY SCO F1, then a pause", "\x1B[M", Short, "ab", "ab"},
  };
  return Cases;
}

}  // namespace KeyCases
