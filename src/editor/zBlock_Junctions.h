// Box-drawing junctions: how a line character drawn over another one joins
// with it into a corner, tee or cross.
//
// An arm code is four letters, one per direction in the order Up, Right,
// Down, Left: 'N' no arm, 'S' a single line, 'D' a double line. The empty
// code stands for a character that is not a box-drawing character.
#pragma once

#include <cstdint>
#include <string>

namespace zBlock {

// The arm code of Ch, '' unless Ch is one of the box-drawing characters
// 179..218.
std::string CharToArms(char Ch);

// The character whose arm code is Arms, or 0 when no character has it.
// Also accepts the horizontal codes without vertical arms: NSNN and NSND
// give 196, NDNN and NDNS give 205.
char ArmsToChar(const std::string& Arms);

// The arm code of the junction left by drawing the character with code New
// over the one with code Old. A string that is not a four-letter arm code
// counts as ''.
std::string MergeArms(const std::string& Old, const std::string& New);

// The character to write at cell (X, Y) when New is drawn over Old. The
// result depends on Old and New only.
char JoinLineChar(uint8_t X, uint8_t Y, char Old, char New);

// The sides of a cell, in the order of an arm code.
enum class TSide : uint8_t { Up, Right, Down, Left };

// The character for a cell holding Old that a line enters through its side
// Side: Old joined with an arm on that side, in the style of the arm that
// Drawn (the line character of the cell the line comes from) has towards
// it. Old itself unless both are box-drawing characters and Drawn has that
// arm.
char JoinEnteringLine(char Old, char Drawn, TSide Side);

}  // namespace zBlock
