// The editor on a terminal writer whose output is dropped and a key reader
// on a pipe: tests type keys as a terminal sends them, the key loop runs
// them, and the tests read the writer's shadow screen and the layers.
#pragma once

#include <cstdint>
#include <string>

#include "ScreenKeys.h"
#include "m_Types.h"

class EditorRig {
 public:
  // The editor state as start-up leaves it before the settings file is
  // read: Normal mode, attribute 7, character set 1, one blank layer.
  EditorRig();
  ~EditorRig();
  EditorRig(const EditorRig&) = delete;
  EditorRig& operator=(const EditorRig&) = delete;

  // Bytes as the terminal would send them, each key run by the key loop.
  void Keys(const std::string& Bytes);

  // The screen cell (X, Y) and the cell of layer Layer (the current one when 0).
  static m_Types::TCharInfo ScreenCell(int X, int Y);
  static m_Types::TCharInfo LayerCell(int X, int Y, int Layer = 0);
  // Characters Len of row Y from column X, on the screen and in the current layer.
  static std::string ScreenText(int X, int Y, int Len);
  static std::string LayerText(int X, int Y, int Len);
  // The cursor, as "(X, Y)".
  static std::string Cursor();
  // The console cursor to (X, Y).
  static void GoTo(int X, int Y);

 private:
  int NullFd = -1;
  int KeyPipe[2] = {-1, -1};
};

// Keys as a terminal sends them, and those the shared table lacks.
namespace keys {
using namespace TermKeys;
inline const std::string Ins = "\x1B[2~";
// F1..F10.
std::string F(int N);
// Alt plus a letter.
std::string Alt(char C);
}  // namespace keys
