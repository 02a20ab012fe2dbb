// Whole keys for the side tools: a plain key, or an extended key whose scan
// code is never taken for a letter.
#pragma once

namespace zToolKeys {

constexpr char KeyEnter = 13;
constexpr char KeyEsc = 27;

constexpr char ScanAltX = 45;
constexpr char ScanUp = 72;
constexpr char ScanDown = 80;

struct TWholeKey {
  bool Extended = false;
  char Key = 0;  // the character, or the scan code of an extended key
};

// Waits for a key and reads both halves of an extended one.
TWholeKey ReadWholeKey();

}  // namespace zToolKeys
