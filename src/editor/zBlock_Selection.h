// A block of the layer saved as an ANSI text file.
#pragma once

#include <string>

#include "m_Types.h"
#include "zBlock_AnsiText.h"
#include "zBlock_State.h"

namespace zBlock {

// The cells of Sel (cut to the screen) as ANSI text, row by row, each row
// followed by a line feed unless it spans all 80 columns (the reader then
// wraps by itself). The first cell writes both its colours, every later
// cell the colours that changed; #0 is written as a blank, and so is a
// character the file cannot carry. Colours is the new stream's state.
std::string SelectionText(const m_Types::TConsoleImageRec& Image, const TBlock& Sel,
                          TStreamColours& Colours);

// Asks for a file name (" Save Selection ", "selection.ans" in the current
// directory) and writes Block's cells of Image there as SelectionText,
// replacing the file in one step. Esc writes nothing; a failed write is
// told in the " Info " box, cells written as blanks by the writers' notice.
void SaveSelection(const m_Types::TConsoleImageRec& Image);

}  // namespace zBlock
