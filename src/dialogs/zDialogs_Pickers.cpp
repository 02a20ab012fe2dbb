// The colour picker and the two character pickers.
#include <string>

#include "zConsole.h"
#include "zDialogs.h"
#include "zDialogs_Screen.h"
#include "zMenuBox.h"
#include "zStrings.h"

namespace zDialogs {

using namespace zConsole;
using zMenuBox::TMenuBox;

namespace {

constexpr char FullBlock = '\xDB';
constexpr char VerticalLine = '\xB3';
constexpr uint8_t CharAttr = 7;
// Attribute of the current cell in both character grids; every other cell uses CharAttr.
constexpr uint8_t CurrentAttr = 0x7F;
constexpr uint8_t InfoAttr = 15;
// "Dec: 255 Hex: ff", the longest: shorter codes are padded to it so that
// no digit of an earlier code stays.
constexpr uint8_t InfoWidth = 16;

void OpenStyledBox(TMenuBox& Box, const std::string& Title, uint8_t X1, uint8_t Y1, uint8_t X2,
                   uint8_t Y2) {
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = Title;
  Box.Open(X1, Y1, X2, Y2);
}

// Steps Value by Delta when it stays within Low..High.
int StepWithin(int Value, int Delta, int Low, int High) {
  // A step off either end leaves Value as it is, so the cursor stops at an edge: StepWithin(15, 1,
  // 0, 15) is 15, StepWithin(3, 1, 0, 15) is 4.
  const int Next = Value + Delta;
  return Next < Low || Next > High ? Value : Next;
}

// The pickers' key loop: the arrows move (Column, Row) on a grid of
// Columns x Rows, and Home and End reach the ends of a row where HomeEnd is
// set; Draw shows the grid before every key. True for Enter, false for Esc.
template <typename DrawGrid>
bool PickOnGrid(int& Column, int& Row, int Columns, int Rows, bool HomeEnd, DrawGrid Draw) {
  // The grid is redrawn before each key, so Draw must repaint the highlight at the new position.
  for (;;) {
    Draw(Column, Row);
    const TWholeKey Key = ReadWholeKey();
    if (Key.Extended) {
      // Home and End jump to the row's first or last column.
      if (HomeEnd && Key.Key == ScanHome) Column = 0;
      if (HomeEnd && Key.Key == ScanEnd) Column = Columns - 1;
      if (Key.Key == ScanLeft) Column = StepWithin(Column, -1, 0, Columns - 1);
      if (Key.Key == ScanRight) Column = StepWithin(Column, 1, 0, Columns - 1);
      if (Key.Key == ScanUp) Row = StepWithin(Row, -1, 0, Rows - 1);
      if (Key.Key == ScanDown) Row = StepWithin(Row, 1, 0, Rows - 1);
    } else if (Key.Key == KeyEnter) {
      return true;
    } else if (Key.Key == KeyEsc) {
      return false;
    }
  }
}

// Padding to InfoWidth clears what a longer earlier line left: the shorter line for code 7 is
// padded with spaces to 16 columns.
void WriteCodeInfo(uint8_t X, uint8_t Y, char Ch) {
  const auto Code = static_cast<uint8_t>(Ch);
  const std::string Info =
      "Dec: " + zStrings::LongToStr(Code) + " Hex: " + zStrings::ByteToHex(Code);
  WriteXY(X, Y, InfoAttr, zStrings::PadRight(Info, InfoWidth, ' '));
}

// Left-fills with zeros to Digits places: ZeroPadded(7, 3) gives 007, as the AT value of
// foreground 7 on background 0.
std::string ZeroPadded(int N, int Digits) {
  return zStrings::FillLeft(zStrings::LongToStr(N), '0', Digits);
}

// ---- The colour picker

constexpr uint8_t ColorHelpRow = 16;
constexpr uint8_t SwatchRow = 8;
constexpr uint8_t SampleColumn = 13;
constexpr uint8_t ShadeColumn = 46;
constexpr uint8_t ShadeWidth = 26;
// Rows 9-15 of the shade samples; a swapped row shows foreground and
// background exchanged.
constexpr char ShadeChars[7] = {'\xB2', '\xB0', '\xB1', '\xB1', '\xB2', '\xB0', '\xDB'};
constexpr bool ShadeSwapped[7] = {true, false, false, true, false, true, false};

void WriteValue(uint8_t Column, const std::string& Label, const std::string& Number) {
  GotoXY(Column, 6);
  TextColor(15);
  WriteStr(Label);
  TextColor(7);
  WriteStr(Number);
}

// Repaints the whole picker for foreground Fg (0-15) and background Bg (0-7): swatches, markers,
// the numbers and the samples.
void DrawColorPicker(int Fg, int Bg) {
  for (uint8_t Y = 7; Y <= 15; ++Y) WriteXY(9, Y, 0, std::string(65, ' '));
  for (int C = 0; C <= 15; ++C)
    WriteXY(static_cast<uint8_t>(10 + 4 * C), SwatchRow, static_cast<uint8_t>(C),
            std::string(2, FullBlock));
  // Attribute 16 * B is background B with a black foreground, so the two spaces show as a block of
  // that background.
  for (int B = 0; B <= 7; ++B)
    WriteXY(10, static_cast<uint8_t>(SwatchRow + B), static_cast<uint8_t>(16 * B), "  ");
  WriteXY(9, 6, 8, "Foreground");
  const std::string Vertical = "Background";
  for (std::size_t I = 0; I < Vertical.size(); ++I)
    WriteXY(7, static_cast<uint8_t>(6 + I), 8, std::string(1, Vertical[I]));

  const std::string Marker(1, VerticalLine);
  // Markers stand one column before and one after the two-column swatch: foreground 3 is drawn at
  // 22-23 and marked at 21 and 24.
  WriteXY(static_cast<uint8_t>(9 + 4 * Fg), SwatchRow, 15, Marker);
  WriteXY(static_cast<uint8_t>(12 + 4 * Fg), SwatchRow, 15, Marker);
  WriteXY(9, static_cast<uint8_t>(SwatchRow + Bg), 15, Marker);
  WriteXY(12, static_cast<uint8_t>(SwatchRow + Bg), 15, Marker);

  WriteValue(30, "FG: ", ZeroPadded(Fg, 2));
  WriteValue(40, "BG: ", ZeroPadded(Bg, 2));
  WriteValue(50, "AT: ", ZeroPadded(Bg * 16 + Fg, 3));

  // Chosen is the picked attribute and Swapped its inverse: foreground 14 on background 1 gives 30
  // and 225.
  const auto Chosen = static_cast<uint8_t>(Bg * 16 + Fg);
  const auto Swapped = static_cast<uint8_t>(Fg * 16 + Bg);
  for (int Row = 0; Row < 7; ++Row) {
    std::string Sample;
    // Each sample row shows 32 consecutive codes: row 0 has codes 32-63, row 6 has codes 224-255.
    for (int Ch = 32 + 32 * Row; Ch < 64 + 32 * Row; ++Ch) Sample += static_cast<char>(Ch);
    const auto Y = static_cast<uint8_t>(9 + Row);
    WriteXY(SampleColumn, Y, Chosen, Sample);
    WriteXY(ShadeColumn, Y, ShadeSwapped[Row] ? Swapped : Chosen,
            std::string(ShadeWidth, ShadeChars[Row]));
  }
}

// ---- The character grids

constexpr uint8_t CharGridX = 32, CharGridY = 6;
constexpr uint8_t TdfGridX = 16, TdfGridY = 10;
constexpr int TdfColumns = 47;
constexpr int TdfFirst = 33;  // "!"
constexpr int TdfLast = 126;  // "~"

// Code 16 * R + C sits at column C of row R; the current code is highlighted and its numbers are
// written above the grid.
void DrawCharGrid(int Column, int Row) {
  for (int R = 0; R < 16; ++R) {
    std::string Line;
    for (int C = 0; C < 16; ++C) Line += static_cast<char>(16 * R + C);
    PaintXY(CharGridX, static_cast<uint8_t>(CharGridY + R), CharAttr, Line);
  }
  const auto Ch = static_cast<char>(16 * Row + Column);
  PaintXY(static_cast<uint8_t>(CharGridX + Column), static_cast<uint8_t>(CharGridY + Row),
             CurrentAttr, std::string(1, Ch));
  WriteCodeInfo(CharGridX, CharGridY - 1, Ch);
}

// Two rows of 47 cover codes 33 to 126 exactly: row 1 column 0 is 80, and row 1 column 46 is 126.
char TdfCell(int Column, int Row) {
  return static_cast<char>(TdfFirst + TdfColumns * Row + Column);
}

void DrawTdfGrid(int Column, int Row) {
  for (int R = 0; R < 2; ++R) {
    std::string Line;
    for (int C = 0; C < TdfColumns; ++C) Line += TdfCell(C, R);
    WriteXY(TdfGridX, static_cast<uint8_t>(TdfGridY + R), CharAttr, Line);
  }
  WriteXY(static_cast<uint8_t>(TdfGridX + Column), static_cast<uint8_t>(TdfGridY + Row),
          CurrentAttr, std::string(1, TdfCell(Column, Row)));
  WriteCodeInfo(TdfGridX, TdfGridY - 1, TdfCell(Column, Row));
}

}  // namespace

// Fg and Bg are the low and high nibble of Attr; a background above 7 is clamped, so 158 starts at
// foreground 14, background 7. Esc returns Attr unchanged, clamped or not.
uint8_t SelectColors(uint8_t Attr, bool* Cancelled) {
  const TCursorKeeper Keep;
  TMenuBox Box;
  OpenStyledBox(Box, " Colors ", 5, 5, 76, 17);
  int Fg = Attr % 16;
  int Bg = Attr / 16;
  if (Bg > 7) Bg = 7;
  WriteCentered("Left/Right: Foreground Color  Up/Down:Background Color", ColorHelpRow);

  const bool Chosen = PickOnGrid(Fg, Bg, 16, 8, false, DrawColorPicker);
  Box.Close();
  // Cancelled may be null when the caller only needs the attribute.
  if (Cancelled) *Cancelled = !Chosen;
  return Chosen ? static_cast<uint8_t>(Bg * 16 + Fg) : Attr;
}

// Starts on Start's cell (code 65 is row 4, column 1) and returns 0 on Esc; choosing code 0 also
// returns 0, so only Cancelled tells the two apart.
char SelectChar(char Start, bool* Cancelled) {
  const TCursorKeeper Keep;
  TMenuBox Box;
  OpenStyledBox(Box, " Chars ", 30, 4, 49, 22);
  const auto Code = static_cast<uint8_t>(Start);
  int Column = Code % 16;
  int Row = Code / 16;

  const bool Chosen = PickOnGrid(Column, Row, 16, 16, false, DrawCharGrid);
  Box.Close();
  if (Cancelled) *Cancelled = !Chosen;
  return Chosen ? static_cast<char>(16 * Row + Column) : 0;
}

// A Start outside 33-126 begins on code 33; 'A', code 65, begins at row 0, column 32. Esc returns
// 0, which no cell holds.
char SelectTdfChar(char Start) {
  const TCursorKeeper Keep;
  TMenuBox Box;
  OpenStyledBox(Box, " TDF Chars ", 14, 8, 65, 12);
  int Code = static_cast<uint8_t>(Start);
  if (Code < TdfFirst || Code > TdfLast) Code = TdfFirst;
  int Column = (Code - TdfFirst) % TdfColumns;
  int Row = (Code - TdfFirst) / TdfColumns;

  const bool Chosen = PickOnGrid(Column, Row, TdfColumns, 2, true, DrawTdfGrid);
  Box.Close();
  return Chosen ? TdfCell(Column, Row) : 0;
}

}  // namespace zDialogs
