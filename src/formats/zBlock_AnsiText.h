// Screen cells as ANSI, pipe-code or plain text: ColorToSgr and the one
// row loop that every writer of such files in the program goes through, so
// that they all agree on colours, empty cells and line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "m_Types.h"

namespace zBlock {

// The colour codes of the writers, taken from a cell attribute: the
// foreground 0-15, and the background 16-23, or 24-31 with the blink bit.
constexpr uint8_t ForegroundCode(uint8_t Attr) { return Attr & 15; }
constexpr uint8_t BackgroundCode(uint8_t Attr) { return static_cast<uint8_t>(16 + Attr / 16); }

// The SGR text of a colour code. A foreground 0-7 is "\e[0;3Nm", whose
// reset also clears the background, so the background of Attr follows it;
// 8-15 is "\e[1;3Nm" alone. A background 16-31 is "\e[4Nm": a blinking one
// keeps its colour, and blink itself is never written. Other codes give ''.
std::string ColorToSgr(uint8_t Color, uint8_t Attr);

enum class TColourCodes : uint8_t {
  Sgr,   // ANSI: ColorToSgr
  Pipe,  // "|00".."|15" foreground, "|16".."|31" background
  None,  // plain text: the characters only
};

// The colours a stream of text has been given so far. A new stream has
// been given none, so its first cell writes both of its codes. Blanked
// counts the cells it wrote as blanks because the form cannot carry their
// characters.
struct TStreamColours {
  bool Started = false;
  uint8_t Attr = 0;
  uint8_t Fore = 0;
  uint8_t Back = 0;
  uint32_t Blanked = 0;
};

// Whether a reader of the form would act on the character instead of
// showing it: tab, line feed, form feed, carriage return, end of file and
// ESC for ANSI and pipe codes; line feed, carriage return and end of file
// for plain text.
bool CannotCarry(char Ch, TColourCodes Codes);

// A block of image cells, 1-based, both ends included.
struct TCellRange {
  uint8_t FirstCol = 1;
  uint8_t LastCol = m_Types::ScreenColumns;
  uint8_t FirstRow = 1;
  uint8_t LastRow = m_Types::ShownLines;
};

// Appends one cell: when its attribute differs from the stream's, the codes
// that changed (the foreground code, then the background code), then the
// character, #0 as a blank (terminals drop NUL bytes), and one the form
// cannot carry as a blank too, counted in Colours.Blanked.
void AppendCell(std::string& Out, const m_Types::TCharInfo& Cell, TColourCodes Codes,
                TStreamColours& Colours);

// A reader wraps by itself after column 80, so a row that wrote 80 cells
// takes no line end; a line end there would add an empty row.
constexpr bool RowTakesLineEnd(int CellsWritten) { return CellsWritten < m_Types::ScreenColumns; }

// Appends the cells of Range row by row, left to right, each row followed
// by LineEnd when it takes one; the last row only when EndLastRow is set.
// The range is cut to columns 1-80 and rows 1-50 of the image.
void AppendRows(std::string& Out, const m_Types::TConsoleImageRec& Image, const TCellRange& Range,
                TColourCodes Codes, TStreamColours& Colours, std::string_view LineEnd = "\r\n",
                bool EndLastRow = false);

}  // namespace zBlock
