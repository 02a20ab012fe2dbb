/*
 * Turns console image cells into ANSI, pipe-code or plain text. AppendRows walks a range cut to
 * the screen and hands each cell to AppendCell. AppendCell writes a colour code only for what
 * changed since the stream's last cell, then the character. TStreamColours carries that state
 * between calls, so one output stream must keep a single Colours value throughout.
 */
#include "zBlock_AnsiText.h"

#include <algorithm>

#include "zANSI_Shared.h"

namespace zBlock {

namespace {

// The digit of the ANSI colour of PC colour C, 0..7.
char AnsiDigit(uint8_t C) { return static_cast<char>('0' + zANSI::AnsiToPc[C]); }

void AppendPipeCode(std::string& Out, uint8_t Code) {
  Out += '|';
  // Codes 0-31 always give two digits, so 7 becomes "|07".
  Out += static_cast<char>('0' + Code / 10);
  Out += static_cast<char>('0' + Code % 10);
}

void AppendCode(std::string& Out, uint8_t Code, uint8_t Attr, TColourCodes Codes) {
  if (Codes == TColourCodes::Sgr) Out += ColorToSgr(Code, Attr);
  if (Codes == TColourCodes::Pipe) AppendPipeCode(Out, Code);
}

}  // namespace

std::string ColorToSgr(uint8_t Color, uint8_t Attr) {
  std::string S;
  if (Color < 16) {
    // Colour 1 in attribute 0x41 gives "\e[0;34m", then the background (0x41 >> 4) & 7 = 4, code
    // 20, appended as "\e[41m".
    S = Color < 8 ? "\x1B[0;3" : "\x1B[1;3";
    S += AnsiDigit(Color & 7);
    S += 'm';
    if (Color >= 8) return S;
    // "0;" reset the background: bring Attr's back.
    Color = static_cast<uint8_t>(16 + ((Attr >> 4) & 7));
  }
  if (Color >= 16 && Color < 32) {
    S += "\x1B[4";
    // Code 28 keeps colour 4 and drops blink, also giving "\e[41m".
    S += AnsiDigit((Color - 16) & 7);  // 24-31 blink: the colour without it
    S += 'm';
  }
  return S;
}

bool CannotCarry(char Ch, TColourCodes Codes) {
  switch (Ch) {
    case '\n':
    case '\r':
    case '\x1A':  // end of file
      return true;
    case '\t':
    case '\f':
    case '\x1B':  // ESC
      return Codes != TColourCodes::None;
    default:
      return false;
  }
}

void AppendCell(std::string& Out, const m_Types::TCharInfo& Cell, TColourCodes Codes,
                TStreamColours& Colours) {
  // The first cell of a stream writes both codes; after that only a changed one is written.
  if (!Colours.Started || Cell.Attr != Colours.Attr) {
    const uint8_t Fore = ForegroundCode(Cell.Attr);
    const uint8_t Back = BackgroundCode(Cell.Attr);
    if (!Colours.Started || Fore != Colours.Fore) AppendCode(Out, Fore, Cell.Attr, Codes);
    if (!Colours.Started || Back != Colours.Back) AppendCode(Out, Back, Cell.Attr, Codes);
    Colours.Fore = Fore;
    Colours.Back = Back;
    Colours.Started = true;
  }
  if (CannotCarry(Cell.Ch, Codes)) {
    Out += ' ';
    ++Colours.Blanked;
  } else {
    // A NUL cell is written as a blank, since terminals drop NUL bytes.
    Out += Cell.Ch == 0 ? ' ' : Cell.Ch;
  }
  Colours.Attr = Cell.Attr;
}

void AppendRows(std::string& Out, const m_Types::TConsoleImageRec& Image, const TCellRange& Range,
                TColourCodes Codes, TStreamColours& Colours, std::string_view LineEnd,
                bool EndLastRow) {
  const int FirstCol = std::max<int>(Range.FirstCol, 1);
  const int LastCol = std::min<int>(Range.LastCol, m_Types::ScreenColumns);
  const int FirstRow = std::max<int>(Range.FirstRow, 1);
  const int LastRow = std::min<int>(Range.LastRow, m_Types::ScreenLines);
  const int Cells = LastCol - FirstCol + 1;
  // A column range left empty by the cut appends nothing at all.
  if (Cells <= 0) return;
  for (int Row = FirstRow; Row <= LastRow; ++Row) {
    for (int Col = FirstCol; Col <= LastCol; ++Col) {
      AppendCell(Out, m_Types::CellAt(Image.Data, Col, Row), Codes, Colours);
    }
    // A full 80-cell row takes no line end, because the reader wraps there by itself.
    if ((Row < LastRow || EndLastRow) && RowTakesLineEnd(Cells)) Out += LineEnd;
  }
}

}  // namespace zBlock
