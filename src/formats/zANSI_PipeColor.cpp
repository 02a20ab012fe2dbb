// PipeColorToSgr: the shortest SGR text for a pipe colour.
#include "zANSI_PipeViewer.h"
#include "zANSI_Shared.h"
#include "zConsole.h"

namespace zANSI {

namespace {

// The ANSI digit of PC colour C, 0..7.
char AnsiDigit(uint8_t C) { return static_cast<char>('0' + AnsiToPc[C]); }

}  // namespace

void PipeColorToSgr(uint8_t Color, std::string& S) {
  const uint8_t A = zConsole::GetTextAttr();
  const uint8_t F = A & 15;
  const uint8_t B = (A >> 4) & 7;
  S.clear();
  if (Color < 16) {
    if (Color == F) return;
    // Bright to dark takes a reset, which also resets the background.
    const bool Reset = Color < 8 && F > 7;
    S = "\x1B[";
    if (Reset) S += "0;";
    if (Color > 7 && F < 8) S += "1;";
    S += '3';
    S += AnsiDigit(Color % 8);
    if (Reset) {
      S += ";4";
      S += AnsiDigit(B);
    }
    S += 'm';
    return;
  }
  if (Color < 24 && Color - 16 != B) {
    S = "\x1B[4";
    S += AnsiDigit(Color - 16);
    S += 'm';
  }
}

}  // namespace zANSI
