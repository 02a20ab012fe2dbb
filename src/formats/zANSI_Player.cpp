// WriteAnsi and the sequences it carries out.
#include "zANSI_Player.h"

#include <algorithm>
#include <string_view>

#include "quiltrix_ansiloader.h"
#include "zANSI_Shared.h"
#include "zConsole.h"

using namespace zConsole;

namespace zANSI {

bool AnsiEscSeen = false;
bool AnsiInCsi = false;
std::string AnsiParamText;
uint8_t AnsiParamIndex = 1;
std::array<int32_t, AnsiParamCount> AnsiParams = {AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent,
                                                  AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent,
                                                  AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent,
                                                  AnsiParamAbsent};
uint16_t AnsiSavedPos = 0x0101;

namespace {

// Parameter N, 1..10.
int32_t& Param(uint8_t N) { return AnsiParams[N - 1]; }

// A count or a position: below 1 counts as 1.
int32_t AtLeastOne(int32_t V) { return std::max(V, 1); }

void OpenSequence() {
  AnsiInCsi = true;
  AnsiParamText.clear();
  AnsiParamIndex = 1;
  AnsiParams.fill(AnsiParamAbsent);
}

// The parameter text holds digits only, taken as the interpreter takes a
// number: one beyond the range counts as the largest, so a move goes to
// the edge.
void StoreParam() {
  std::string_view Digits(AnsiParamText);
  Param(AnsiParamIndex) = quiltrix_ansiloader::TMsgBaseAnsi::TakeNumber(Digits);
}

void SequenceChar(char C, std::string& Pending) {
  switch (C) {
    case ' ':
    case '<':
    case '=':
    case '>':
    case '?':
      return;  // private markers and intermediates: skipped
    case ';':
      StoreParam();
      AnsiParamText.clear();
      if (AnsiParamIndex < AnsiParamCount) ++AnsiParamIndex;  // more overwrite the tenth
      return;
    default:
      break;
  }
  if (C >= '0' && C <= '9') {
    if (AnsiParamText.size() < MaxAnsiParamText) AnsiParamText += C;
    return;
  }
  // The final: the text before the sequence goes out first.
  WriteStr(Pending);
  Pending.clear();
  StoreParam();
  ExecuteAnsiCommand(C);
  AnsiInCsi = false;
}

void SelectRendition(int32_t P) {
  const uint8_t A = GetTextAttr();
  if (P >= 30 && P <= 37) {
    const uint8_t Bright = (A & 15) > 7 ? 8 : 0;
    TextColor(static_cast<uint8_t>(AnsiToPc[P - 30] + Bright));
    return;
  }
  if (P >= 40 && P <= 47) {
    TextBackground(AnsiToPc[P - 40]);
    return;
  }
  switch (P) {
    case 0:  // reset
      SetTextAttr(7);
      break;
    case 1:  // bold: bright foreground
      HighVideo();
      break;
    case 7:  // reverse: colours exchanged, bright and blink lost
      SetTextAttr(static_cast<uint8_t>(((A & 0x70) >> 4) + ((A & 7) << 4)));
      break;
    case 8:  // concealed
      SetTextAttr(0);
      break;
    default:  // blink (5) and the rest
      break;
  }
}

void SelectGraphicRendition() {
  for (uint8_t N = 1; N <= AnsiParamCount; ++N) {
    int32_t P = Param(N);
    if (N == 1 && P < 1) P = 0;  // "\e[m" is "\e[0m"
    if (P == AnsiParamAbsent) break;
    SelectRendition(P);
  }
}

}  // namespace

void WriteAnsi(const std::string& S) {
  std::string Pending;
  for (char C : S) {
    if (C == EscChar) {
      AnsiInCsi = false;
      AnsiEscSeen = true;
      continue;
    }
    if (AnsiEscSeen) {
      // Only the byte right after ESC can open a sequence.
      AnsiEscSeen = false;
      if (C == '[') {
        OpenSequence();
        continue;
      }
    }
    if (AnsiInCsi)
      SequenceChar(C, Pending);
    else
      Pending += C;
  }
  if (!Pending.empty()) WriteStr(Pending);
}

void ExecuteAnsiCommand(char Final) {
  const int64_t N = AtLeastOne(Param(1));
  switch (Final) {
    case 'A':  // CUU: cursor up
      GotoXY(WhereX(), KeepRow(WhereY() - N));
      break;
    case 'B':  // CUD: cursor down
      GotoXY(WhereX(), KeepRow(WhereY() + N));
      break;
    case 'C':  // CUF: cursor forward
      GotoXY(KeepColumn(WhereX() + N), WhereY());
      break;
    case 'D':  // CUB: cursor back
      GotoXY(KeepColumn(WhereX() - N), WhereY());
      break;
    case 'H':  // CUP: cursor position, row first
    case 'f':  // HVP: the same
      GotoXY(KeepColumn(AtLeastOne(Param(2))), KeepRow(AtLeastOne(Param(1))));
      break;
    case 'J':  // ED: only "2", the whole screen
      if (Param(1) == 2) ClearScreen();
      break;
    case 'K':  // EL: to the end of the line
      ClearEOL();
      break;
    case 'm':  // SGR
      SelectGraphicRendition();
      break;
    case 's':  // save the cursor
      AnsiSavedPos = static_cast<uint16_t>(WhereX() + 256 * WhereY());
      break;
    case 'u':  // restore it
      GotoXY(static_cast<uint8_t>(AnsiSavedPos & 0xFF), static_cast<uint8_t>(AnsiSavedPos >> 8));
      break;
    default:
      break;
  }
}

}  // namespace zANSI
