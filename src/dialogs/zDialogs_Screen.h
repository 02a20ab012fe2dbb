// What the dialogs share among themselves and with the side tools: key
// codes, whole keys, the cursor kept across a dialog, and painting
// characters as cells.
#pragma once

#include <cstdint>
#include <string>

namespace zDialogs {

constexpr char KeyEnter = 13;
constexpr char KeyEsc = 27;
constexpr char KeyTab = 9;

constexpr char ScanHome = 71;
constexpr char ScanUp = 72;
constexpr char ScanLeft = 75;
constexpr char ScanRight = 77;
constexpr char ScanEnd = 79;
constexpr char ScanDown = 80;

// One key: a plain key's character, or an extended key's scan code.
struct TWholeKey {
  bool Extended = false;
  char Key = 0;
};

// Reads a whole key, both halves of an extended one.
TWholeKey ReadWholeKey();

// The cursor position and text attribute when it was made, put back when
// it goes.
class TCursorKeeper {
 public:
  TCursorKeeper();
  ~TCursorKeeper();
  TCursorKeeper(const TCursorKeeper&) = delete;
  TCursorKeeper& operator=(const TCursorKeeper&) = delete;

 private:
  uint8_t X;
  uint8_t Y;
  uint8_t Attr;
};

// S from (X, Y) in Attr, every character shown as its glyph (8, 10 and 13
// too, which text output takes as cursor moves); cursor and attribute are
// put back.
void PaintCells(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);

}  // namespace zDialogs
