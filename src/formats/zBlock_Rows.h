// Reading and writing rows of a screen image. A cell is empty when its
// character is #0; a space is a used cell. A row counts as used when a cell
// holds a character or a colour. Rows outside 1-50 hold nothing.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace zBlock {

// The highest column whose character is not #0; 0 for an empty row.
uint8_t RowLength(const m_Types::TConsoleImageRec& Image, uint8_t Row);
// The characters of columns 1..RowLength, #0 among them given as " ".
std::string RowText(const m_Types::TConsoleImageRec& Image, uint8_t Row);
// True when every cell of the row is empty and uncoloured (attribute 0,
// #0): an empty cell given a colour is used.
bool RowIsEmpty(const m_Types::TConsoleImageRec& Image, uint8_t Row);
// The highest of rows 2..25 that is not empty; 1 when they all are, so an
// image always has at least one row.
uint8_t LastUsedRow(const m_Types::TConsoleImageRec& Image);
// Empties the row (every cell attribute 0, character #0), then stores S in
// Attr with S[i] at column X + i (i from 1). A start before column 1 moves
// the text to column 1; characters past column 80 are dropped.
void WriteRowText(m_Types::TConsoleImageRec& Image, int32_t X, int32_t Row, const std::string& S,
                  uint8_t Attr);
// True when every cell of rows 1..25 is a blank in attribute 7.
bool ImageIsBlank(const m_Types::TConsoleImageRec& Image);
// True when a character of the row is below 32 (#0 too) or above 128.
bool RowHasSpecialChar(const m_Types::TConsoleImageRec& Image, int32_t Row);

}  // namespace zBlock
