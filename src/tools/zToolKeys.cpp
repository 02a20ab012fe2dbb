/*
 * Reads one whole key, a zero byte announcing an extended scan code.
 */
#include "zToolKeys.h"

#include "zConsole.h"

namespace zToolKeys {

TWholeKey ReadWholeKey() {
  const char First = zConsole::ReadKey();
  if (First != 0) return {false, First};
  return {true, zConsole::ReadKey()};
}

}  // namespace zToolKeys
