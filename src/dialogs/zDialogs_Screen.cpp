/*
 * Reads whole keys, pairing an extended key's zero with its following scan code, and restores
 * cursor and attribute after dialogs.
 */
#include "zDialogs_Screen.h"

#include "zConsole.h"

namespace zDialogs {

using namespace zConsole;

TWholeKey ReadWholeKey() {
  const char Ch = ReadKey();
  if (Ch != 0) return {false, Ch};
  return {true, ReadKey()};
}

TCursorKeeper::TCursorKeeper() : X(WhereX()), Y(WhereY()), Attr(GetTextAttr()) {}

TCursorKeeper::~TCursorKeeper() {
  SetTextAttr(Attr);
  GotoXY(X, Y);
}

}  // namespace zDialogs
