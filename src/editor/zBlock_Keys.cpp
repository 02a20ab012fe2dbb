/*
 * Reads keys whole: a zero first byte marks an extended key, whose second byte is then kept as a
 * scan code.
 */
#include "zBlock_Keys.h"

#include "zConsole.h"
#include "zStrings.h"

namespace zBlock {

TBlockKey ReadBlockKey() {
  const char Ch = zConsole::ReadKey();
  if (Ch != 0) return {false, Ch};
  return {true, zConsole::ReadKey()};
}

bool IsCommandKey(const TBlockKey& Key, char Letter) {
  return !Key.Extended && zStrings::UpperChar(Key.Key) == zStrings::UpperChar(Letter);
}

}  // namespace zBlock
