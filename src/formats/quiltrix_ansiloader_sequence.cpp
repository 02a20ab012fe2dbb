// Control sequences: ESC [ parameters final.
#include "quiltrix_ansiloader.h"

#include <limits>

namespace quiltrix_ansiloader {

namespace {

// ANSI colour number to PC colour number; the map is its own inverse.
constexpr std::array<uint8_t, 8> AnsiToPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint8_t BrightBit = 0x08;
constexpr uint8_t BlinkBit = 0x80;

bool IsDigit(unsigned char B) noexcept { return B >= '0' && B <= '9'; }

bool IsParameterByte(unsigned char B) noexcept { return IsDigit(B) || B == ';' || B == '?'; }

}  // namespace

int32_t TSequenceParams::Value(std::size_t I) const noexcept {
  return I < Count ? Values[I] : 0;
}

int32_t TSequenceParams::Amount(std::size_t I) const noexcept {
  const int32_t V = Value(I);
  return V == 0 ? 1 : V;
}

int32_t TMsgBaseAnsi::TakeNumber(std::string_view& Text) noexcept {
  constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
  std::size_t End = 0;
  int64_t Number = 0;
  bool Overflow = false;
  for (; End < Text.size() && IsDigit(static_cast<unsigned char>(Text[End])); ++End) {
    if (Overflow) continue;
    Number = Number * 10 + (Text[End] - '0');
    Overflow = Number > Largest;
  }
  // The number goes, and so does the ";" or "?" that ended it.
  Text.remove_prefix(End < Text.size() ? End + 1 : End);
  // Too large a number counts as the largest, so a move goes to the edge.
  return Overflow ? static_cast<int32_t>(Largest) : static_cast<int32_t>(Number);
}

TSequenceParams TMsgBaseAnsi::ParseParams() const noexcept {
  TSequenceParams P;
  std::string_view Text(Params.data(), ParamsLength);
  while (!Text.empty()) P.Values[P.Count++] = TakeNumber(Text);
  return P;
}

void TMsgBaseAnsi::HandleSequenceChar(char Ch) noexcept {
  const unsigned char B = static_cast<unsigned char>(Ch);
  if (IsParameterByte(B)) {
    if (ParamsLength < Params.size()) Params[ParamsLength++] = Ch;  // later ones are lost
    return;
  }
  const TSequenceParams P = ParseParams();
  TCursorTarget Target{Col, Line};
  switch (B) {
    case 'A':  // CUU: cursor up
      CursorUp(P, Target);
      break;
    case 'B':  // CUD: cursor down
      CursorDown(P, Target);
      break;
    case 'C':  // CUF: cursor forward, at most one line down
      CursorForward(P, Target);
      break;
    case 'D':  // CUB: cursor back
      CursorBack(P, Target);
      break;
    case 'H':  // CUP: cursor position (line; column)
    case 'f':  // HVP: the same
      CursorPosition(P, Target);
      break;
    case 'K':  // EL: erase to end of line, whatever the parameter
      EraseToEndOfLine();
      break;
    case 'm':  // SGR: select graphic rendition
      SelectGraphicRendition(P);
      break;
    case 's':  // save cursor
      SavedCol = Col;
      SavedLine = Line;
      break;
    case 'u':  // restore cursor: (0, 0) before any save, lifted to (1, 1)
      Target = {SavedCol, SavedLine};
      break;
    default:  // J, h and every other final: nothing
      break;
  }
  PlaceCursor(Target.Col, Target.Line);
  ClearSequence();
}

void TMsgBaseAnsi::CursorUp(const TSequenceParams& P, TCursorTarget& Target) const noexcept {
  Target.Line -= P.Amount(0);
}

void TMsgBaseAnsi::CursorDown(const TSequenceParams& P, TCursorTarget& Target) const noexcept {
  Target.Line += P.Amount(0);
}

// Past column 80 the cursor goes one line down, to the column it overshot
// by (at most 80).
void TMsgBaseAnsi::CursorForward(const TSequenceParams& P, TCursorTarget& Target) const noexcept {
  const int64_t To = Target.Col + P.Amount(0);
  if (To > AnsiBufferCols) {
    Target.Line += 1;
    Target.Col = To - AnsiBufferCols;
  } else {
    Target.Col = To;
  }
}

void TMsgBaseAnsi::CursorBack(const TSequenceParams& P, TCursorTarget& Target) const noexcept {
  Target.Col -= P.Amount(0);
}

void TMsgBaseAnsi::CursorPosition(const TSequenceParams& P, TCursorTarget& Target) const noexcept {
  Target.Line = P.Amount(0);
  Target.Col = P.Amount(1);
}

// Spaces in the current colour from the cursor through column 80; the
// cursor stays.
void TMsgBaseAnsi::EraseToEndOfLine() noexcept {
  for (uint8_t C = Col; C <= AnsiBufferCols; ++C) Cell(Line, C) = {' ', Attr};
  CountLine();
}

// "ESC [ m" with no parameter acts as "ESC [ 0 m".
void TMsgBaseAnsi::SelectGraphicRendition(const TSequenceParams& P) noexcept {
  if (P.Count == 0) {
    SelectRendition(0);
    return;
  }
  for (std::size_t I = 0; I < P.Count; ++I) SelectRendition(P.Values[I]);
}

void TMsgBaseAnsi::SelectRendition(int32_t N) noexcept {
  if (N == 0) {
    Attr = 7;
  } else if (N == 1) {
    Attr |= BrightBit;
  } else if (N == 5) {
    Attr |= BlinkBit;
  } else if (N == 7) {
    // Reverse: bright dropped, foreground and background swapped, blink kept.
    const uint8_t A = Attr & ~BrightBit;
    Attr = static_cast<uint8_t>((A & BlinkBit) | ((A & 0x07) << 4) | ((A >> 4) & 0x07));
  } else if (N >= 30 && N <= 37) {
    Attr = static_cast<uint8_t>((Attr & 0xF8) + AnsiToPc[N - 30]);
  } else if (N >= 40 && N <= 47) {
    // Blink is kept: "ESC [ 0;5;41 m" is a blinking cell.
    Attr = static_cast<uint8_t>((Attr & 0x8F) + 16 * AnsiToPc[N - 40]);
  }
}

}  // namespace quiltrix_ansiloader
