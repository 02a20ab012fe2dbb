#include "zBlock_Keys.h"

#include "zConsole.h"

namespace zBlock {

namespace {

// ASCII letters only.
char UpperLetter(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

}  // namespace

TBlockKey ReadBlockKey() {
  const char Ch = zConsole::ReadKey();
  if (Ch != 0) return {false, Ch};
  return {true, zConsole::ReadKey()};
}

bool IsCommandKey(const TBlockKey& Key, char Letter) {
  return !Key.Extended && UpperLetter(Key.Key) == UpperLetter(Letter);
}

}  // namespace zBlock
