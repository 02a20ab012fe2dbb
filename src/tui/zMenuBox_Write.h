// The writes every drawing of the unit goes through: whatever a caller's
// coordinates, nothing lands off the 80 x 25 screen or wraps to the next row.
// They paint cells, so a title, an item or a shadowed cell holding 8, 10 or
// 13 shows its glyph and never moves the cursor.
#pragma once

#include <cstdint>
#include <string>

namespace zMenuBox {

// The part of S that falls on columns 1-80 of row Y (1-25), written from
// (X, Y) in Attr as one write; nothing when no part does.
void WriteOnScreen(int32_t X, int32_t Y, uint8_t Attr, const std::string& S);

// Cell (X, Y) keeps its character and takes Attr; nothing off the screen.
void ShadeCell(int32_t X, int32_t Y, uint8_t Attr);

}  // namespace zMenuBox
