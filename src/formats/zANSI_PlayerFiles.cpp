// ShowAnsiFile and AnimateAnsiFile: a file played line by line.
#include <algorithm>
#include <limits>

#include "zANSI_BlockReader.h"
#include "zANSI_Player.h"
#include "zConsole.h"
#include "zFileIO.h"

namespace zANSI {

namespace {

constexpr char EscKey = 27;
constexpr int32_t StarPause = 1000;
constexpr int32_t PauseStep = 5;

// A line longer than this goes to WriteAnsi in pieces of this size.
constexpr std::size_t PieceSize = TBlockReader::BlockSize;

// Pause and keys after each line; False when the playing stops.
struct TLinePause {
  bool Animate = false;
  int32_t Given = 0;
  int32_t Pause = 0;

  bool AfterLine() {
    if (!Animate) return true;
    zConsole::Delay(static_cast<uint16_t>(std::min<int32_t>(Pause, std::numeric_limits<uint16_t>::max())));
    if (!zConsole::KeyPressed()) return true;
    const char Key = zConsole::ReadKey();
    // An extended key is read whole: its scan code is no key of its own.
    if (Key == 0) {
      zConsole::ReadKey();
      return true;
    }
    return AnimatePauseKey(Key, Given, Pause);
  }
};

// The file split at its line ends, CR LF, LF or CR, with no limit on the
// length of a line.
void PlayAnsiFile(const std::string& FileName, TLinePause& Lines) {
  TBlockReader Reader;
  if (!zFileIO::FileExists(FileName) || !Reader.Open(FileName)) return;
  std::string Piece;
  Piece.reserve(PieceSize);
  bool LineOpen = false;  // a byte of a line not yet ended was read
  char Ch = 0;
  while (Reader.Take(Ch)) {
    if (Ch != '\r' && Ch != '\n') {
      LineOpen = true;
      Piece += Ch;
      if (Piece.size() == PieceSize) {
        WriteAnsi(Piece);
        Piece.clear();
      }
      continue;
    }
    char Next = 0;
    if (Ch == '\r' && Reader.Peek(Next) && Next == '\n') Reader.Take(Next);
    WriteAnsi(Piece);
    Piece.clear();
    LineOpen = false;
    // The file's last line takes no line end.
    if (Reader.Peek(Next)) WriteAnsi("\r\n");
    if (!Lines.AfterLine()) return;
  }
  if (!LineOpen) return;
  WriteAnsi(Piece);
  Lines.AfterLine();
}

}  // namespace

bool AnimatePauseKey(char Key, int32_t Given, int32_t& Pause) {
  int64_t Next = Pause;
  switch (Key) {
    case EscKey:
      return false;
    case '*':
      Next = StarPause;
      break;
    case '+':
      Next += PauseStep;
      break;
    case '-':
      Next -= PauseStep;
      break;
    case '/':
      Next = Given;
      break;
    default:
      break;
  }
  Pause = static_cast<int32_t>(std::clamp<int64_t>(Next, 0, std::numeric_limits<int32_t>::max()));
  return true;
}

void ShowAnsiFile(const std::string& FileName) {
  TLinePause Lines;
  PlayAnsiFile(FileName, Lines);
}

void AnimateAnsiFile(const std::string& FileName, int32_t Pause) {
  TLinePause Lines{true, Pause, std::max(Pause, 0)};
  PlayAnsiFile(FileName, Lines);
}

}  // namespace zANSI
