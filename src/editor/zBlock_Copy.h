// The move and copy submodes of block mode: the selection becomes a block
// floating over the working copy, moved with the cursor keys and dropped
// over everything ("Over") or only into empty cells ("Under").
#pragma once

#include <string>

#include "m_Types.h"
#include "zBlock_State.h"

namespace zBlock {

// Pos (corners in order) after the movement key with scan code Scan: one
// cell with Left, Right, Up, Down, or to the screen's edge with Home, End,
// PgUp, PgDn, its size kept and never leaving the 80 x 25 screen. Any
// other key leaves it where it is.
TBlock MoveFloatingBlock(const TBlock& Pos, char Scan);

// Both float Block (corners in order) over the source rectangle OrigBlock.
// Move: Enter blanks the source in Image and drops the block; Esc leaves
// Image as it was. Copy: "C" drops a stamp and goes on, "P" drops one and
// ends, "S" saves the cells under the block, "F" adds them to the font file
// as a glyph; Esc ends, keeping the stamps. Every drop copies the cells of
// Image as they were when the submode began.
void BlockMove(m_Types::TConsoleImageRec& Image);
void BlockCopy(m_Types::TConsoleImageRec& Image);

// Shows the picture of the ANSI file FileName and lets the movement keys
// place Block over it; Enter copies the cells under the block into Image at
// the rectangle where Block stood when it began. False on Esc, or when the
// file cannot be loaded.
bool PlaceBlockFromFile(const std::string& FileName, m_Types::TConsoleImageRec& Image);

extern const std::string MovePrompt;
extern const std::string CopyPrompt;

}  // namespace zBlock
