// Block mode's selection record and the unit state it shares between the
// selection loop, its commands and the move and copy submodes.
#pragma once

#include <cstdint>
#include <string>

namespace zBlock {

// A rectangle of screen cells by two corners, columns 1-80 and rows 1-25:
// (X1, Y1) the anchor where the selection started, (X2, Y2) the moving
// corner. The corners are kept in no order; OrderedBlock sorts them.
struct TBlock {
  uint8_t X1 = 0;
  uint8_t Y1 = 0;
  uint8_t X2 = 0;
  uint8_t Y2 = 0;
};

// The live selection; in the move and copy submodes the floating block's
// place, with its corners in order.
extern TBlock Block;
// The source rectangle of a move or copy, corners in order.
extern TBlock OrigBlock;
// The ten characters BlockBox frames with, from LoadBoxCharset.
extern std::string BoxCharSet;
// The character set number and the drawing attribute BlockMode was given.
extern uint8_t BoxSetNumber;
extern uint8_t BlockAttr;
// The TheDraw font file the copy submode adds glyphs to; '' for none. The
// editor sets it before it calls BlockMode.
extern std::string BlockFontFile;

// Every variable above back to its start-up value: zero corners, no box
// characters, no font file.
void ResetBlockState();

}  // namespace zBlock
