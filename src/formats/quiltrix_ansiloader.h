// The ANSI and pipe-code interpreter: turns a stream of code page 437 text
// with ANSI control sequences and pipe colour codes into a buffer of up to
// 5000 lines of 80 cells. It draws nothing while it interprets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quiltrix_ansiloader {

constexpr uint16_t AnsiBufferLines = 5000;
constexpr uint8_t AnsiBufferCols = 80;

#pragma pack(push, 1)

// One buffer cell. The character comes before the attribute, the opposite
// order to TCharInfo: loaders swap the two bytes when they copy cells into
// a screen image.
struct RecAnsiBufferChar {
  char Ch;
  uint8_t Attr;
};
static_assert(sizeof(RecAnsiBufferChar) == 2);
static_assert(offsetof(RecAnsiBufferChar, Ch) == 0);
static_assert(offsetof(RecAnsiBufferChar, Attr) == 1);

using RecAnsiBufferLine = std::array<RecAnsiBufferChar, AnsiBufferCols>;
static_assert(sizeof(RecAnsiBufferLine) == 160);  // 80 * 2

// Line-major: Buffer[line index][column index], see TMsgBaseAnsi::CellAt.
using AnsiImage = std::array<RecAnsiBufferLine, AnsiBufferLines>;
static_assert(sizeof(AnsiImage) == 800000);  // 5000 * 80 * 2

// Declared for other units; nothing here uses them.
using RecAnsiBuffer = std::array<RecAnsiBufferLine, 1000>;
static_assert(sizeof(RecAnsiBuffer) == 160000);  // 1000 * 80 * 2

struct RecMessageChar {
  char Ch;
  uint8_t Attr;
};
using RecMessageLine = std::array<RecMessageChar, 80>;
static_assert(sizeof(RecMessageLine) == 160);  // 80 * 2

struct RecPercent {
  uint8_t Byte1;
  char Char1;
  uint8_t Byte2;
  char Char2;
  uint8_t Byte3;
  uint8_t Byte4;
  uint8_t Byte5;
  bool Flag;
  uint8_t Byte6;
  uint8_t Byte7;
  std::array<uint8_t, 3> Reserved;
};
static_assert(sizeof(RecPercent) == 13);  // 10 * 1 + 3
static_assert(offsetof(RecPercent, Flag) == 7);
static_assert(offsetof(RecPercent, Reserved) == 10);

#pragma pack(pop)

// Room for the parameter characters of one control sequence.
constexpr std::size_t MaxParamsLength = 255;

// The parameters of one control sequence, parsed once at its final byte.
// Every parameter takes at least one character, so MaxParamsLength of
// them always fit.
struct TSequenceParams {
  std::array<int32_t, MaxParamsLength> Values;
  std::size_t Count = 0;

  // Parameter I (0-based), 0 when it is missing.
  int32_t Value(std::size_t I) const noexcept;
  // Parameter I as a count or position: 0 or missing counts as 1.
  int32_t Amount(std::size_t I) const noexcept;
};

// Where a sequence moves the cursor, before it is clamped to the buffer.
struct TCursorTarget {
  int64_t Col;
  int64_t Line;
};

// The parser states.
constexpr uint8_t StatePlain = 0;
constexpr uint8_t StateEscape = 1;     // after ESC
constexpr uint8_t StateSequence = 2;   // inside ESC [

// The object holds its whole 800,000-byte buffer: create it on the heap.
class TMsgBaseAnsi {
 public:
  // Owner is kept and never used; the second argument is ignored.
  TMsgBaseAnsi(void* AOwner, int32_t Unused) noexcept;
  TMsgBaseAnsi(const TMsgBaseAnsi&) = delete;
  TMsgBaseAnsi& operator=(const TMsgBaseAnsi&) = delete;

  // Empties the buffer and resets the cursor, colour and parser; the saved
  // cursor is kept.
  void Clear() noexcept;
  void ClearSequence() noexcept;

  // Interprets Len bytes. True means stop feeding: byte 26 (end of file)
  // was met, or a line feed arrived on the last line. The parser state
  // carries over from one call to the next.
  bool FeedBuffer(const void* Buf, uint16_t Len) noexcept;
  // The input has ended: a "|" still waiting for its code is stored as
  // text. FeedBuffer does this itself when it answers True; a caller that
  // reaches the end of its file calls it.
  void FinishInput() noexcept;

  // One byte that is not a line feed, carriage return or 26.
  void FeedChar(char Ch) noexcept;
  // Pre: ESC [ has been read.
  void HandleSequenceChar(char Ch) noexcept;
  // Stores Ch at the cursor and advances; true when the cursor is held at
  // the last cell of the buffer.
  bool WriteChar(char Ch) noexcept;
  void PlaceCursor(int64_t X, int64_t Y) noexcept;
  // Takes the leading number and the byte that ends it off Text; no digits
  // give 0, a number beyond the int32_t range its largest value.
  static int32_t TakeNumber(std::string_view& Text) noexcept;
  void SetForeground(uint8_t Color) noexcept;
  void SetBackground(uint8_t Color) noexcept;

  // The cursor finals A, B, C, D and H/f move Target; the caller clamps it.
  void CursorUp(const TSequenceParams& P, TCursorTarget& Target) const noexcept;
  void CursorDown(const TSequenceParams& P, TCursorTarget& Target) const noexcept;
  void CursorForward(const TSequenceParams& P, TCursorTarget& Target) const noexcept;
  void CursorBack(const TSequenceParams& P, TCursorTarget& Target) const noexcept;
  void CursorPosition(const TSequenceParams& P, TCursorTarget& Target) const noexcept;

  // Reading the buffer back. Lines and columns are 1-based.
  const RecAnsiBufferChar& CellAt(uint16_t ALine, uint8_t ACol) const noexcept;
  // The 80 characters of the line as stored (#0 included); "" past Lines.
  std::string BufferLineText(uint16_t ALine) const;
  // Gives all 80 cells of the line the attribute AAttr (its low byte).
  void PaintBufferLine(uint16_t AAttr, uint16_t ALine) noexcept;
  // Moves the lines after ALine up by one and drops one from Lines; the
  // former last line stays behind the new end.
  void RemoveBufferLine(uint16_t ALine) noexcept;
  // Shows buffer line ALine at screen row Row through the console layer:
  // its 80 cells as characters (#0 and 255 as blanks), or, past Lines, the
  // row blank in attribute 7. The shadow follows; the console's cursor and
  // attribute are the same afterwards. Flush sends it at once.
  void ShowBufferLine(uint16_t Row, uint16_t ALine, bool Flush) const;

  bool InSequence = false;   // set by ESC [; nothing reads it
  bool PipePending = false;  // a "|" waits for its code digits
  std::array<char, 2> PipeDigits{};
  uint8_t PipeDigitsLength = 0;
  void* Owner = nullptr;
  AnsiImage Buffer;
  std::array<char, MaxParamsLength> Params{};
  uint8_t ParamsLength = 0;
  uint16_t Lines = 1;     // lines that hold a stored cell, at least 1
  uint16_t Line = 1;      // cursor line, 1..5000
  uint8_t State = StatePlain;
  uint8_t SavedCol = 0;   // stored by ESC [ s
  uint16_t SavedLine = 0;
  uint8_t Col = 1;        // cursor column, 1..80
  uint8_t Attr = 7;       // attribute of the next stored character

 private:
  // 1-based buffer coordinates to 0-based indices.
  static std::size_t ToIndex(uint16_t OneBased) noexcept { return std::size_t(OneBased) - 1; }
  RecAnsiBufferChar& Cell(uint16_t ALine, uint8_t ACol) noexcept;
  void CountLine() noexcept;
  void FeedPlain(char Ch) noexcept;
  void CollectPipeDigit(char Ch) noexcept;
  void ReleasePipe() noexcept;
  TSequenceParams ParseParams() const noexcept;
  void EraseToEndOfLine() noexcept;
  void SelectGraphicRendition(const TSequenceParams& P) noexcept;
  void SelectRendition(int32_t N) noexcept;
};

// "\e[Y;XH", the cursor position sequence; a 0 stands for the console
// cursor's column or row.
std::string CursorPositionCode(uint8_t X, uint8_t Y);

}  // namespace quiltrix_ansiloader
