// The console for targets that draw and read keys: a terminal writer whose
// output is dropped (its shadow screen still follows every write) and a
// key reader on a pipe that the target fills with the keys an input needs.
// One per process, handed to the console layer when first used.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "m_Input.h"
#include "m_Output.h"
#include "zConsole.h"

namespace fuzz_console {

// The pipe the keys come through; its write end never blocks.
struct TKeyPipe {
  TKeyPipe() {
    if (pipe2(Ends, O_CLOEXEC) != 0 || fcntl(Ends[1], F_SETFL, O_NONBLOCK) != 0) std::abort();
  }
  int Ends[2] = {-1, -1};
};

struct TConsole {
  TConsole() {
    zConsole::InitConsole(&Writer, &Reader);
    // Running out of keys would wait for ever: the target gives each
    // widget the keys it reads.
    Reader.SetEndOfInputHandler([] { std::abort(); });
  }
  TKeyPipe Pipe;
  // UTF-8: every painted cell goes through the glyph table.
  m_Output::TOutput Writer{false, open("/dev/null", O_WRONLY | O_CLOEXEC),
                           zCodePage437::TEncodingMode::Utf8};
  m_Input::TInput Reader{Pipe.Ends[0], zCodePage437::TEncodingMode::CodePage437};
};

inline TConsole& Console() {
  static TConsole The;
  return The;
}

// No key left from the last input, attribute 7 and the cursor at (1, 1).
inline void Start() {
  Console().Reader.DrainKeys();
  zConsole::SetTextAttr(7);
  zConsole::GotoXY(1, 1);
}

// Bytes as the terminal would send them, for the reads that follow.
inline void Keys(const std::string& Bytes) {
  if (write(Console().Pipe.Ends[1], Bytes.data(), Bytes.size()) != static_cast<ssize_t>(Bytes.size()))
    std::abort();
}

// The cursor is on the screen.
inline bool CursorOnScreen() {
  return zConsole::WhereX() >= 1 && zConsole::WhereX() <= m_Types::ScreenColumns &&
         zConsole::WhereY() >= 1 && zConsole::WhereY() <= m_Types::ScreenLines;
}

}  // namespace fuzz_console
