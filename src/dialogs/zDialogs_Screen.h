// What the dialogs share among themselves and with the side tools: key
// codes, whole keys and the cursor kept across a dialog.
#pragma once

#include <cstdint>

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

}  // namespace zDialogs
