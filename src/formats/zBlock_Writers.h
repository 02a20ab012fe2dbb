// Writers that save one screen image as an ANSI file, a pipe-code file, a
// plain-text file or a TheDraw Pascal screen image, and the switch that
// makes them stop at the editing cursor's row.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "zBlock_AnsiText.h"

namespace zBlock {

// When set, the ANSI, pipe-code and plain-text writers write rows
// 1..SaveToCursorRow instead of rows 1..LastUsedRow. The editor keeps both
// current: the switch from its option, the row from its editing cursor.
extern bool SaveToCursor;
extern uint8_t SaveToCursorRow;

// The rows those writers take from Image: SaveToCursorRow (kept to 1-25)
// when SaveToCursor is set, otherwise LastUsedRow.
uint8_t RowsToWrite(const m_Types::TConsoleImageRec& Image);

// The preparation questions, asked through a function that the editor
// installs. The answers are the list's choice, 0 for Esc.
enum class TPreparationList : uint8_t {
  Ansi,  // 1 None, 2 Clear Screen, 3 Home
  Pipe,  // 1 Clear Screen, 2 No Pause, 3 Clear & No Pause, 4 Home, 5 None
};
constexpr uint8_t PrepareClearScreen = 2;
constexpr uint8_t PrepareHome = 3;
constexpr uint8_t PipePrepareClearScreen = 1;
constexpr uint8_t PipePrepareNoPause = 2;
constexpr uint8_t PipePrepareClearNoPause = 3;
constexpr uint8_t PipePrepareHome = 4;

using TPrepareQuestion = uint8_t (*)(TPreparationList List);
// nullptr: no question is asked and every answer is 0.
void SetPrepareQuestion(TPrepareQuestion Question);

// The notice that a file of the form Codes was written with Cells cells as
// blanks, because the file cannot carry their characters; told through a
// function that the editor installs. nullptr: nothing is told.
using TBlankedNotice = void (*)(uint32_t Cells, TColourCodes Codes);
void SetBlankedNotice(TBlankedNotice Notice);

// SaveToCursor off, row 1, no question, no notice: as at start-up.
void ResetWriters();

// Replaces FileName with Text, written in the form Codes, in one step;
// once it is written, tells the notice (once) when the stream Colours wrote
// cells as blanks. False when it could not be written. Every writer of
// ANSI, pipe-code and plain text ends with this.
bool WriteTextFile(const std::string& FileName, const std::string& Text,
                   const TStreamColours& Colours, TColourCodes Codes);

// Each writer replaces the file in one step and answers False when it could
// not be written (the old file is then as it was). An empty FileName writes
// nothing and is no failure.

// ANSI: rows 1..RowsToWrite, columns X1..80. With AskPreparation the ANSI
// preparation is asked first; Esc writes the file without one.
bool ExportAnsi(const std::string& FileName, const m_Types::TConsoleImageRec& Image,
                bool AskPreparation);
// Pipe codes: the pipe preparation is asked first, also for an empty name.
bool ExportPipe(const std::string& FileName, const m_Types::TConsoleImageRec& Image);
// The characters of rows 1..RowsToWrite, columns 1..79.
bool ExportText(const std::string& FileName, const m_Types::TConsoleImageRec& Image);
// Rows 1..25 as a Pascal array constant of 4000 characters.
bool ExportPascalImage(const std::string& FileName, const m_Types::TConsoleImageRec& Image);

}  // namespace zBlock
