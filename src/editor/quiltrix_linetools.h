// The row and column tools: a row or a column of a layer image inserted or
// deleted at the loop cursor (GrChar.LoopY, GrChar.LoopX), and the cell
// rules the line tools and the global commands share. Only rows 1-25 and
// columns 1-80 take part; a row never gives a cell to another row.
#pragma once

#include <cstdint>

#include "m_Types.h"

namespace quiltrix {

// What an inserted or vacated cell receives: attribute 0, character #0.
constexpr m_Types::TCharInfo ZeroCell = {0, 0};

// Rows LoopY..24 move down one (row 25 is lost); row LoopY becomes zero cells.
void InsertLine(m_Types::TConsoleImageRec& Image);
// Rows LoopY + 1..25 move up one; row 25 becomes zero cells.
void DeleteLine(m_Types::TConsoleImageRec& Image);
// In every row, cells LoopX..79 move right one (cell 80 is lost); cell
// LoopX becomes a zero cell.
void InsertColumn(m_Types::TConsoleImageRec& Image);
// In every row, cells LoopX + 1..80 move left one; cell 80 becomes a zero cell.
void DeleteColumn(m_Types::TConsoleImageRec& Image);
// Each routine does nothing while the loop cursor lies outside the picture.

// CellAttr with its foreground replaced by that of Attr.
uint8_t WithForegroundOf(uint8_t CellAttr, uint8_t Attr);
// CellAttr with its background and blink replaced by those of Attr.
uint8_t WithBackgroundOf(uint8_t CellAttr, uint8_t Attr);

}  // namespace quiltrix
