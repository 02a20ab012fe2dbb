#include "quiltrix_ansiloader.h"

#include <algorithm>
#include <cassert>

namespace quiltrix_ansiloader {

namespace {

constexpr unsigned char Tab = 9;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char FormFeed = 12;
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char EndOfFile = 26;
constexpr unsigned char Escape = 0x1B;
constexpr unsigned char Pipe = '|';

constexpr uint8_t TabStep = 8;

bool IsDigit(unsigned char B) noexcept { return B >= '0' && B <= '9'; }

}  // namespace

TMsgBaseAnsi::TMsgBaseAnsi(void* AOwner, int32_t /*Unused*/) noexcept : Owner(AOwner) {
  Clear();
}

void TMsgBaseAnsi::Clear() noexcept {
  Lines = 1;
  Line = 1;
  Col = 1;
  Attr = 7;
  InSequence = false;
  PipePending = false;
  PipeDigits = {};
  PipeDigitsLength = 0;
  Buffer.fill(RecAnsiBufferLine{});
  ClearSequence();
}

void TMsgBaseAnsi::ClearSequence() noexcept {
  State = StatePlain;
  ParamsLength = 0;
}

RecAnsiBufferChar& TMsgBaseAnsi::Cell(uint16_t ALine, uint8_t ACol) noexcept {
  assert(ALine >= 1 && ALine <= AnsiBufferLines && ACol >= 1 && ACol <= AnsiBufferCols);
  return Buffer[ToIndex(ALine)][ToIndex(ACol)];
}

const RecAnsiBufferChar& TMsgBaseAnsi::CellAt(uint16_t ALine, uint8_t ACol) const noexcept {
  assert(ALine >= 1 && ALine <= AnsiBufferLines && ACol >= 1 && ACol <= AnsiBufferCols);
  return Buffer[ToIndex(ALine)][ToIndex(ACol)];
}

// A line counts once a cell has been stored on it; moving the cursor past
// the end (a final line feed, a SAUCE record after byte 26) adds nothing.
void TMsgBaseAnsi::CountLine() noexcept {
  if (Line > Lines) Lines = Line;
}

bool TMsgBaseAnsi::FeedBuffer(const void* Buf, uint16_t Len) noexcept {
  const auto* Bytes = static_cast<const unsigned char*>(Buf);
  for (uint16_t I = 0; I < Len; ++I) {
    // Line feed, carriage return and 26 act in every state: a sequence
    // simply goes on with the next byte. A pipe code ends first, its "|"
    // and digits stored where they stood (a "|" closing a framed row).
    const unsigned char B = Bytes[I];
    if (PipePending && (B == LineFeed || B == CarriageReturn || B == EndOfFile)) ReleasePipe();
    switch (B) {
      case LineFeed:
        if (Line == AnsiBufferLines) {
          InSequence = false;
          return true;
        }
        ++Line;
        Col = 1;
        break;
      case CarriageReturn:
        Col = 1;
        break;
      case EndOfFile:  // whatever follows (a SAUCE record) is never read
        return true;
      default:
        FeedChar(static_cast<char>(B));
        break;
    }
  }
  return false;
}

void TMsgBaseAnsi::FinishInput() noexcept {
  if (PipePending) ReleasePipe();
}

void TMsgBaseAnsi::FeedChar(char Ch) noexcept {
  if (PipePending) {
    if (IsDigit(static_cast<unsigned char>(Ch))) {
      CollectPipeDigit(Ch);
      return;
    }
    // Not a colour code: the "|" is text, and Ch is read as ordinary input.
    ReleasePipe();
  }
  switch (State) {
    case StatePlain:
      FeedPlain(Ch);
      break;
    case StateEscape:
      if (Ch == '[') {
        State = StateSequence;
        ParamsLength = 0;
        InSequence = true;
      } else {
        State = StatePlain;  // ESC and this byte are dropped
      }
      break;
    default:
      HandleSequenceChar(Ch);
      break;
  }
}

void TMsgBaseAnsi::FeedPlain(char Ch) noexcept {
  switch (static_cast<unsigned char>(Ch)) {
    case Tab:  // a fixed step that stops at column 80 and never wraps
      PlaceCursor(int64_t(Col) + TabStep, Line);
      break;
    case FormFeed:
      break;
    case Escape:
      State = StateEscape;
      break;
    case Pipe:
      PipePending = true;
      ClearSequence();
      break;
    default:  // #0 and the other control bytes are stored too
      WriteChar(Ch);
      ClearSequence();
      break;
  }
}

// "|" and two decimal digits: 00-15 foreground, 16-23 background, and any
// other number is text.
void TMsgBaseAnsi::CollectPipeDigit(char Ch) noexcept {
  PipeDigits[PipeDigitsLength++] = Ch;
  if (PipeDigitsLength < PipeDigits.size()) return;
  const int Code = (PipeDigits[0] - '0') * 10 + (PipeDigits[1] - '0');
  PipePending = false;
  PipeDigitsLength = 0;
  if (Code <= 15) {
    SetForeground(static_cast<uint8_t>(Code));
  } else if (Code <= 23) {
    SetBackground(static_cast<uint8_t>(Code - 16));
  } else {
    WriteChar(Pipe);
    WriteChar(PipeDigits[0]);
    WriteChar(PipeDigits[1]);
  }
}

// Stores the pending "|" as text and reads the digits collected after it
// again as ordinary input.
void TMsgBaseAnsi::ReleasePipe() noexcept {
  const std::array<char, 2> Held = PipeDigits;
  const uint8_t HeldLength = PipeDigitsLength;
  PipePending = false;
  PipeDigitsLength = 0;
  WriteChar(Pipe);
  for (uint8_t I = 0; I < HeldLength; ++I) FeedChar(Held[I]);
}

bool TMsgBaseAnsi::WriteChar(char Ch) noexcept {
  Cell(Line, Col) = {Ch, Attr};
  CountLine();
  if (Col < AnsiBufferCols) {
    ++Col;
    return false;
  }
  if (Line == AnsiBufferLines) return true;  // the last cell takes every later character
  Col = 1;
  ++Line;
  return false;
}

void TMsgBaseAnsi::PlaceCursor(int64_t X, int64_t Y) noexcept {
  Col = static_cast<uint8_t>(std::clamp<int64_t>(X, 1, AnsiBufferCols));
  Line = static_cast<uint16_t>(std::clamp<int64_t>(Y, 1, AnsiBufferLines));
}

void TMsgBaseAnsi::SetForeground(uint8_t Color) noexcept {
  Attr = static_cast<uint8_t>((Attr & 0x70) + Color);
}

void TMsgBaseAnsi::SetBackground(uint8_t Color) noexcept {
  Attr = static_cast<uint8_t>((Attr & 0x0F) + Color * 16);
}

}  // namespace quiltrix_ansiloader
