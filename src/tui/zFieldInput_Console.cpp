/*
 * Puts text on the screen and reads keys for the fields. WriteColorCoded splits its text into runs
 * at each colour code and hands each run to WriteOnScreen, which blanks cursor controls before
 * passing it to the box writer. ReadKeyPair folds the reader's two-byte extended keys into one
 * TKey.
 */
#include "zFieldInput_Console.h"

#include <algorithm>
#include <cstddef>

#include "m_Types.h"
#include "zConsole.h"
#include "zMenuBox_Write.h"
#include "zStrings.h"

using namespace m_Types;

namespace zFieldInput {

void WriteOnScreen(int32_t X, int32_t Y, uint8_t Attr, const std::string& S) {
  std::string Shown = S;
  for (char& Ch : Shown)
    if (Ch == '\b' || Ch == '\n' || Ch == '\r') Ch = ' ';
  zMenuBox::WriteOnScreen(X, Y, Attr, Shown);
}

void WriteColorCoded(int32_t X, int32_t Y, uint8_t Attr, int32_t Width, const std::string& S) {
  int32_t Column = X;
  int32_t Left = Width;  // columns still to fill
  std::string Run;       // characters waiting to be written in Attr
  const auto WriteRun = [&] {
    WriteOnScreen(Column, Y, Attr, Run);
    Column += static_cast<int32_t>(Run.size());
    Run.clear();
  };
  for (std::size_t I = 0; I < S.size() && Left > 0; ++I) {
    if (S[I] == '|') {
      const std::string Code = S.substr(I + 1, 2);
      const uint8_t N = static_cast<uint8_t>(zStrings::StrToLong(Code));
      if (Code == "00" || N > 0) {
        // Flushes the text before the code so that it keeps the old colour.
        WriteRun();
        // For example "|20" on $1F keeps foreground F and sets background 4, giving $4F; "|03" on
        // $9F gives $13, with blink dropped.
        Attr = N < 16 ? static_cast<uint8_t>((Attr & 0x70) + N)
                      : static_cast<uint8_t>((Attr & 0x0F) + (N - 16) * 16);
        I += Code.size();
        continue;
      }
    }
    Run += S[I];
    // Only shown characters use up Width; colour codes take no column.
    --Left;
  }
  if (Left > 0) Run += std::string(static_cast<std::size_t>(Left), ' ');
  WriteRun();
}

void PlaceCursor(int32_t X, int32_t Y) {
  zConsole::GotoXY(static_cast<uint8_t>(std::clamp(X, 1, ScreenColumns)),
                   static_cast<uint8_t>(std::clamp(Y, 1, ShownLines)));
}

TKey ReadKeyPair() {
  const char Key = zConsole::ReadKey();
  if (Key != 0) return {false, static_cast<uint8_t>(Key)};
  // A #0 byte marks an extended key, and the next byte read is its scan code.
  return {true, static_cast<uint8_t>(zConsole::ReadKey())};
}

bool KeyIn(const std::string& Keys, uint8_t Ch) {
  return Keys.find(static_cast<char>(Ch)) != std::string::npos;
}

}  // namespace zFieldInput
