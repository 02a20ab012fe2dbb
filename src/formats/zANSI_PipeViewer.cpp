// PlayPipeFile: the file byte by byte through the emulator, its pipe
// colour codes as SGR text.
#include "zANSI_PipeViewer.h"

#include <limits>

#include "zANSI_BlockReader.h"
#include "zBlock_AnsiText.h"
#include "zConsole.h"

namespace zANSI {

namespace {

constexpr char EscKey = 27;
constexpr char EndOfFile = 26;
constexpr int32_t StarPace = 20;
constexpr int32_t PaceStep = 3;
constexpr uint16_t PacePauseMs = 6;
constexpr uint8_t LastPipeColor = 23;

// The next byte, 26 at the end of the file.
char Next(TBlockReader& Reader) {
  char Ch = EndOfFile;
  return Reader.Take(Ch) ? Ch : EndOfFile;
}

bool IsDigit(char Ch) { return Ch >= '0' && Ch <= '9'; }

// The colour of "|" First Second, or -1 when it is none of 00..23.
int PipeColor(char First, char Second) {
  if (!IsDigit(First) || !IsDigit(Second)) return -1;
  const int Color = (First - '0') * 10 + (Second - '0');
  return Color <= LastPipeColor ? Color : -1;
}

// The SGR text of a colour code in the console's attribute, which stands
// for the cell's: codes 0..7 keep the background in force.
std::string PipeColorText(uint8_t Color) { return zBlock::ColorToSgr(Color, zConsole::GetTextAttr()); }

// A key waiting is read, an extended key whole; False for Esc.
bool ReadPaceKey(int32_t Given, int32_t& Pace) {
  if (!zConsole::KeyPressed()) return true;
  const char Key = zConsole::ReadKey();
  if (Key == 0) {
    zConsole::ReadKey();  // its scan code is no key of its own
    return true;
  }
  return PipePaceKey(Key, Given, Pace);
}

}  // namespace

bool PipePaceKey(char Key, int32_t Given, int32_t& Pace) {
  constexpr int32_t Most = std::numeric_limits<int32_t>::max();
  constexpr int32_t Least = std::numeric_limits<int32_t>::min();
  switch (Key) {
    case EscKey:
      return false;
    case '*':
      Pace = StarPace;
      break;
    case '+':
      if (Pace <= Most - PaceStep) Pace += PaceStep;
      break;
    case '-':
      if (Pace >= Least + PaceStep) Pace -= PaceStep;
      break;
    case '/':
      Pace = Given;
      break;
    default:
      break;
  }
  return true;
}

void PlayPipeFile(const std::string& FileName, int32_t Pace) {
  TBlockReader Reader;
  if (!Reader.Open(FileName)) {
    zConsole::WriteLine("File " + FileName + " not found.");
    return;
  }
  const int32_t Given = Pace;
  TPipeEmulator Emulator;
  bool Done = false;
  while (!Done) {
    const char C = Next(Reader);
    // Esc ends the playing once this byte is carried out.
    Done = !ReadPaceKey(Given, Pace);
    // A larger pace pauses less often.
    if (Pace > 0 && Reader.BlockPosition() % Pace == 0) zConsole::Delay(PacePauseMs);
    if (C == EndOfFile) return;
    if (C != '|') {
      Emulator.Emulate(C);
      continue;
    }
    const char First = Next(Reader);
    const char Second = Next(Reader);
    const int Color = PipeColor(First, Second);
    if (Color >= 0) {
      Emulator.EmulateText(PipeColorText(static_cast<uint8_t>(Color)), false);
    } else {
      Emulator.Emulate(C);
      Reader.GiveBack(First, Second);
    }
  }
}

void ShowPipeFile(const std::string& FileName) { PlayPipeFile(FileName, 0); }

}  // namespace zANSI
