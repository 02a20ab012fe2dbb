// Keys and waiting, for zConsole.
#include "m_Input.h"
#include "zConsole.h"
#include "zConsole_Internal.h"

namespace zConsole {

bool KeyPressed() { return Keyboard->KeyPressed(); }
char ReadKey() { return Keyboard->ReadKey(); }
bool WaitForKey(int32_t MS) { return Keyboard->WaitForKey(MS); }
char AltKey(char Ch) { return Keyboard->AltKey(Ch); }

namespace {

// The next key; for an extended key (0) its scan code is read too, so it
// cannot be taken later as a key of its own.
char ReadWholeKey() {
  const char Ch = ReadKey();
  if (Ch == 0) ReadKey();
  return Ch;
}

}  // namespace

void SkipKey() { ReadWholeKey(); }

bool CheckCtrlC() {
  if (!KeyPressed()) return false;
  if (ReadWholeKey() != 3) return false;
  WriteLine("Ctrl-C pressed");
  return true;
}

void Delay(uint16_t MS) {
  if (Screen) FlushOutput();
  if (Keyboard) {
    Keyboard->Delay(MS);
  } else {
    m_Input_Linux::Sleep(MS);
  }
}

}  // namespace zConsole
