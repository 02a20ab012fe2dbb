// The pipe-code viewer's terminal emulator.
#include <string_view>

#include "quiltrix_ansiloader.h"
#include "zANSI_Player.h"
#include "zANSI_PipeViewer.h"
#include "zANSI_Shared.h"
#include "zConsole.h"

using namespace zConsole;

namespace zANSI {

namespace {

constexpr uint8_t BrightBit = 0x08;
constexpr uint8_t BlinkBit = 0x80;
constexpr int TabWidth = 8;

// The next parameter off Text, as the interpreter takes it.
int32_t TakeParam(std::string_view& Text) { return quiltrix_ansiloader::TMsgBaseAnsi::TakeNumber(Text); }

// A count or a position: 0 or missing counts as 1.
int32_t Amount(int32_t V) { return V == 0 ? 1 : V; }

// Some finals take their values as a byte.
int32_t LowByte(int32_t V) { return V % 256; }

bool IsParamByte(char C) { return (C >= '0' && C <= '9') || C == ';' || C == '?'; }

uint8_t Rendition(uint8_t A, int32_t N) {
  if (N >= 30 && N <= 37) return static_cast<uint8_t>((A & 0xF8) + AnsiToPc[N - 30]);
  if (N >= 40 && N <= 47) return static_cast<uint8_t>((A & 0x0F) + 16 * AnsiToPc[N - 40]);  // blink off
  switch (N) {
    case 0:  // reset
      return 7;
    case 1:  // bold
      return A | BrightBit;
    case 5:  // blink
      return A | BlinkBit;
    case 7: {  // reverse: bright off, colours exchanged, blink kept
      const uint8_t Dim = A & ~BrightBit;
      return static_cast<uint8_t>(((Dim & 0x07) << 4) | ((Dim & 0x70) >> 4) | (Dim & BlinkBit));
    }
    default:
      return A;
  }
}

}  // namespace

void TPipeEmulator::Emulate(char C, bool FromFile) {
  switch (State) {
    case StatePlain:
      Plain(C);
      break;
    case StateEscape:
      // Only ESC [ is known; any other byte is dropped with the ESC.
      if (C == '[') {
        State = StateSequence;
        ParamText.clear();
      } else {
        State = StatePlain;
      }
      break;
    default:
      SequenceByte(C);
      break;
  }
  if (FromFile) Previous = C;
}

void TPipeEmulator::EmulateText(const std::string& S, bool FromFile) {
  for (char C : S) Emulate(C, FromFile);
}

void TPipeEmulator::Plain(char C) {
  switch (C) {
    case '\0':
      break;
    case '\t':
      GotoXY(KeepColumn(WhereX() + TabWidth), WhereY());
      break;
    case '\n':
      // A bare line feed starts the next line at its first column.
      WriteStr(Previous == '\r' ? "\n" : "\r\n");
      break;
    case '\f':
      ClearScreen();
      break;
    case 14:
    case 15:
      // Shift out and shift in would switch the terminal's character set.
      WriteStr("X");
      break;
    case EscChar:
      State = StateEscape;
      break;
    default:
      WriteStr(std::string(1, C));
      break;
  }
}

void TPipeEmulator::SequenceByte(char C) {
  if (IsParamByte(C)) {
    if (ParamText.size() < MaxAnsiParamText) ParamText += C;
    return;
  }
  // Every other byte ends the sequence, a final or not.
  Final(C);
  State = StatePlain;
  ParamText.clear();
}

void TPipeEmulator::Final(char C) {
  std::string_view Text(ParamText);
  const int32_t First = TakeParam(Text);
  switch (C) {
    case 'A':  // CUU: cursor up
      GotoXY(WhereX(), KeepRow(int64_t(WhereY()) - Amount(First)));
      break;
    case 'B':  // CUD: cursor down
      GotoXY(WhereX(), KeepRow(WhereY() + Amount(LowByte(First))));
      break;
    case 'C':  // CUF: cursor forward
      GotoXY(KeepColumn(int64_t(WhereX()) + Amount(First)), WhereY());
      break;
    case 'D':  // CUB: cursor back
      GotoXY(KeepColumn(int64_t(WhereX()) - Amount(First)), WhereY());
      break;
    case 'E':  // CNL: first column of a line further down
      GotoXY(1, KeepRow(WhereY() + Amount(LowByte(First))));
      break;
    case 'G':  // CHA: taken as the first column, whatever the parameter
      GotoXY(1, WhereY());
      break;
    case 'H':  // CUP: cursor position, row first
    case 'f': {  // HVP: the same
      const int32_t Column = TakeParam(Text);
      GotoXY(KeepColumn(Amount(LowByte(Column))), KeepRow(Amount(LowByte(First))));
      break;
    }
    case 'J':  // ED: the whole screen, whatever the parameter
      ClearScreen();
      break;
    case 'K':  // EL: to the end of the line, the cursor staying
      ClearEOL();
      break;
    case 'm':  // SGR
      SelectGraphicRendition();
      break;
    case 'n':  // DSR: the report is shown as text, never sent
      WriteStr("\x1B[" + std::to_string(WhereY()) + ";" + std::to_string(WhereX()) + "R");
      break;
    case 's':  // save the cursor
      SavedX = WhereX();
      SavedY = WhereY();
      break;
    case 'u':  // restore it
      GotoXY(SavedX, SavedY);
      break;
    default:  // "h" and every other byte: nothing
      break;
  }
}

void TPipeEmulator::SelectGraphicRendition() {
  std::string_view Text(ParamText);
  uint8_t A = Text.empty() ? 7 : GetTextAttr();
  while (!Text.empty()) A = Rendition(A, LowByte(TakeParam(Text)));
  SetTextAttr(A);
}

}  // namespace zANSI
