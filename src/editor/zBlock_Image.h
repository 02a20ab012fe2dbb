// Block mode's work on a screen image: each routine changes the cells of
// one image by a selection and its arguments, and nothing else. Every one
// writes only cells of the 80 x 25 screen; a selection reaching past it is
// cut to it.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "zBlock_State.h"

namespace zBlock {

// Sel with X1 <= X2 and Y1 <= Y2.
TBlock OrderedBlock(const TBlock& Sel);

// Cut := Sel ordered and cut to the 80 x 25 screen; false when no cell of
// Sel lies on the screen.
bool BlockOnScreen(const TBlock& Sel, TBlock& Cut);

// Every cell of the rectangle: a blank in attribute 7.
void BlockErase(m_Types::TConsoleImageRec& Image, const TBlock& Sel);

// A raised button: a light top row and left column, a dark bottom row and
// right column, half blocks at the corners, blanks in $70 inside.
void Block3D(m_Types::TConsoleImageRec& Image, const TBlock& Sel);

// A frame of characters of CharSet (ten characters, position k at index
// k - 1; a missing one is a blank) in Attr. Set 5 (the shades) takes other
// positions than the line sets, so that it draws a frame of half blocks.
void BlockBox(m_Types::TConsoleImageRec& Image, const TBlock& Sel, const std::string& CharSet,
              uint8_t SetNumber, uint8_t Attr);

// Fill modes, the numbers of the " Fill Mode " list.
constexpr uint8_t fmNone = 0;
constexpr uint8_t fmAttribute = 1;    // attribute := Attr
constexpr uint8_t fmForeground = 2;   // the low four bits from Attr
constexpr uint8_t fmBackground = 3;   // the high four bits (background, blink) from Attr
constexpr uint8_t fmCharacter = 4;    // character := Ch
constexpr uint8_t fmCharAndAttr = 5;  // both

// Every cell of the rectangle changed by Mode; fmNone and any other number
// change nothing.
void FillBlock(m_Types::TConsoleImageRec& Image, const TBlock& Sel, uint8_t Mode, uint8_t Attr,
               char Ch);

// The rectangle mirrored left to right, or top to bottom: cells move whole,
// the characters themselves stay as they are.
void BlockFlipX(m_Types::TConsoleImageRec& Image, const TBlock& Sel);
void BlockFlipY(m_Types::TConsoleImageRec& Image, const TBlock& Sel);

// A straight line of Ch in Attr from (X1, Y1) to (X2, Y2), both ends
// included, by the integer line algorithm.
void DrawImageLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Attr,
                   m_Types::TConsoleImageRec& Image, char Ch);

// A circle of radius (X2 - X1) div 2 with its centre that far right of and
// below (X1, Y1), stretched for cells twice as tall as wide. A cell the
// curve stays in gets Ch, one it crosses in a single step "."; Y2 is not
// used.
void BlockCircle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Attr,
                 m_Types::TConsoleImageRec& Image, char Ch);

// A midpoint circle of radius (X2 - X1) div 2 centred in the rectangle,
// without aspect correction.
void BlockMidpointCircle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Attr,
                         m_Types::TConsoleImageRec& Image, char Ch);

// An unfinished octant walk of "*" characters (attributes stay).
void BlockCircleDraft(int32_t X1, int32_t Y1, int32_t X2, m_Types::TConsoleImageRec& Image);

// Shown with the selection highlighted: every cell of Sel in $70 with its
// character. Pasting: the block at Sel instead, in $70, showing the
// characters of the same-sized rectangle at Orig of Source; with Under only
// where Shown's cell is empty (a blank or #0).
m_Types::TConsoleImageRec BlockPreview(const m_Types::TConsoleImageRec& Shown,
                                       const m_Types::TConsoleImageRec& Source, const TBlock& Sel,
                                       const TBlock& Orig, bool Pasting, bool Under);

// The cells of Source's rectangle From copied to the same-sized rectangle
// whose top-left corner is To's, attribute and character; with Under only
// into cells that are empty (a blank or #0).
void DropBlock(m_Types::TConsoleImageRec& Result, const m_Types::TConsoleImageRec& Source,
               const TBlock& From, const TBlock& To, bool Under);

}  // namespace zBlock
