/*
 * Turns a screen image into the bytes of an ANSI, pipe-code, plain-text or Pascal-source file and
 * hands them to WriteFileReplacing. The ANSI, pipe and text writers share three things:
 * RowsToWrite for the row count, AppendRows to render the cells, and WriteTextFile, which reports
 * blanked cells after a successful write. The question and notice callbacks and the save-to-cursor
 * switch are module state that the editor sets; ResetWriters puts all of them back.
 */
#include "zBlock_Writers.h"

#include <algorithm>

#include "zBlock_AnsiText.h"
#include "zBlock_Rows.h"
#include "zFileIO.h"

namespace zBlock {

bool SaveToCursor = false;
uint8_t SaveToCursorRow = 1;

namespace {

// Both callbacks start unset. Ask then answers 0, which every writer takes as no preparation.
TPrepareQuestion PrepareQuestion = nullptr;
TBlankedNotice BlankedNotice = nullptr;

uint8_t Ask(TPreparationList List) { return PrepareQuestion ? PrepareQuestion(List) : 0; }

// The most one cell can take: two colour sequences and its character.
constexpr std::size_t MostBytesPerCell = 18;

// Reserves for 25 rows of 80 cells at 18 bytes each, plus 2 bytes per row and 32 spare: 36,082
// bytes, so appending rarely reallocates.
std::string TextBuffer() {
  std::string Out;
  Out.reserve(m_Types::ShownLines * (m_Types::ScreenColumns * MostBytesPerCell + 2) + 32);
  return Out;
}

// Rows 1..RowsToWrite and columns FirstCol..80.
TCellRange RowsFrom(uint8_t FirstCol, const m_Types::TConsoleImageRec& Image) {
  return {FirstCol, m_Types::ScreenColumns, 1, RowsToWrite(Image)};
}

// The image's window byte X1 as a column; every image the editor makes has 1.
uint8_t FirstColumn(const m_Types::TConsoleImageRec& Image) {
  // An X1 of 0 gives column 1, and an X1 of 90 gives column 80.
  return std::clamp<uint8_t>(Image.X1, 1, m_Types::ScreenColumns);
}

}  // namespace

uint8_t RowsToWrite(const m_Types::TConsoleImageRec& Image) {
  // A SaveToCursorRow of 0 gives 1 and 40 gives 25. LastUsedRow is not consulted here, so empty
  // rows above the cursor row are still written.
  if (SaveToCursor) return std::clamp<uint8_t>(SaveToCursorRow, 1, m_Types::ShownLines);
  return LastUsedRow(Image);
}

void SetPrepareQuestion(TPrepareQuestion Question) { PrepareQuestion = Question; }

void SetBlankedNotice(TBlankedNotice Notice) { BlankedNotice = Notice; }

void ResetWriters() {
  SaveToCursor = false;
  SaveToCursorRow = 1;
  PrepareQuestion = nullptr;
  BlankedNotice = nullptr;
}

bool WriteTextFile(const std::string& FileName, const std::string& Text,
                   const TStreamColours& Colours, TColourCodes Codes) {
  if (!zFileIO::WriteFileReplacing(FileName, Text)) return false;
  // The notice only follows a successful write, so a failed write reports nothing.
  if (Colours.Blanked > 0 && BlankedNotice) BlankedNotice(Colours.Blanked, Codes);
  return true;
}

bool ExportAnsi(const std::string& FileName, const m_Types::TConsoleImageRec& Image,
                bool AskPreparation) {
  // The question comes before the empty-name check, so it still appears when nothing will be
  // written. Esc (0) and choice 1 (None) match neither preparation constant.
  const uint8_t Choice = AskPreparation ? Ask(TPreparationList::Ansi) : 0;
  if (FileName.empty()) return true;
  std::string Out = TextBuffer();
  // The clear-screen sequence goes before the rows; the home sequence goes after them.
  if (Choice == PrepareClearScreen) Out += "\x1B[2J";
  TStreamColours Colours;
  AppendRows(Out, Image, RowsFrom(FirstColumn(Image), Image), TColourCodes::Sgr, Colours);
  if (Choice == PrepareHome) Out += "\x1B[1;1H";
  return WriteTextFile(FileName, Out, Colours, TColourCodes::Sgr);
}

bool ExportPipe(const std::string& FileName, const m_Types::TConsoleImageRec& Image) {
  // Asked on every call, unlike ExportAnsi, which asks only when its flag is set.
  const uint8_t Choice = Ask(TPreparationList::Pipe);
  if (FileName.empty()) return true;
  std::string Out = TextBuffer();
  // Commands of the bulletin-board package that reads these files.
  if (Choice == PipePrepareClearScreen || Choice == PipePrepareClearNoPause) Out += "|CL";
  if (Choice == PipePrepareNoPause || Choice == PipePrepareClearNoPause) Out += "|PO";
  TStreamColours Colours;
  AppendRows(Out, Image, RowsFrom(FirstColumn(Image), Image), TColourCodes::Pipe, Colours);
  if (Choice == PipePrepareHome) Out += "|[X01|[Y01";
  return WriteTextFile(FileName, Out, Colours, TColourCodes::Pipe);
}

bool ExportText(const std::string& FileName, const m_Types::TConsoleImageRec& Image) {
  if (FileName.empty()) return true;
  std::string Out = TextBuffer();
  TCellRange Range = RowsFrom(1, Image);
  Range.LastCol = m_Types::ScreenColumns - 1;  // column 80 is never written
  TStreamColours Colours;
  AppendRows(Out, Image, Range, TColourCodes::None, Colours);
  return WriteTextFile(FileName, Out, Colours, TColourCodes::None);
}

bool ExportPascalImage(const std::string& FileName, const m_Types::TConsoleImageRec& Image) {
  if (FileName.empty()) return true;
  // Each cell becomes its quoted character, " ,#", and its attribute padded to three characters,
  // with six cells to a line: 'A' in attribute 7 gives 'A' ,#7 followed by two spaces. The 2000th
  // cell closes the array with ");" instead of a comma.
  constexpr int CellsPerLine = 6;
  constexpr int Cells = m_Types::ScreenColumns * m_Types::ShownLines;  // 2000
  std::string Out =
      "{ TheDraw Pascal Screen Image. }\n"
      "IMAGEDATA_WIDTH=80;\n"
      "IMAGEDATA_DEPTH=25;\n"
      "IMAGEDATA_LENGTH=4000;\n"
      "IMAGEDATA : array [1..4000] of Char = (\n";
  Out.reserve(Out.size() + Cells * 12);
  int Cell = 0;
  for (int Y = 1; Y <= m_Types::ShownLines; ++Y) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const m_Types::TCharInfo& C = m_Types::CellAt(Image.Data, X, Y);
      std::string Attr = std::to_string(C.Attr);
      Attr.resize(3, ' ');
      Out += '\'';
      // #0 is written as a space, so the quoted literal never holds a zero byte.
      Out += C.Ch == 0 ? ' ' : C.Ch;
      Out += "' ,#" + Attr;
      ++Cell;
      if (Cell == Cells) {
        Out += ");\n";
      } else {
        Out += ',';
        if (Cell % CellsPerLine == 0) Out += '\n';
      }
    }
  }
  // This goes straight to WriteFileReplacing: no stream colours are kept, so no blanked-cell
  // notice is given.
  return zFileIO::WriteFileReplacing(FileName, Out);
}

}  // namespace zBlock
