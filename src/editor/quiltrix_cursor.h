// Cursor movement and what each move draws in the current draw mode. Every
// routine works at the console cursor and writes each cell both on the
// screen and into the current layer.
#pragma once

#include <cstdint>
#include <string>

namespace quiltrix {

// Values of LineDir: the direction of the last one-cell move.
constexpr uint8_t dirNone = 0;
constexpr uint8_t dirLeft = 1;
constexpr uint8_t dirRight = 2;
constexpr uint8_t dirDown = 3;
constexpr uint8_t dirUp = 4;

// The line character (1..6 of the character set: the four corners,
// horizontal, vertical) Line mode leaves in the cell a move in direction
// Move starts from, after a move in direction Previous; 0 for none.
uint8_t LineCharIndex(uint8_t Previous, uint8_t Move);

// One cell in that direction; at the edge the cursor stays. Color mode
// recolours the cell reached in GrChar.Attr; Line mode joins a line
// character into the cell left and, when the cell reached holds a box
// character, the arm the line enters it by. Every move sets LineDir.
void CursorLeft();
void CursorRight();
void CursorUp();
void CursorDown();

// To column 1 or 80 of the row; Color mode recolours the cells passed.
void CursorHome();
void CursorEnd();
// To row 1 or 25 of the column.
void CursorTop();
void CursorBottom();
// CursorDown, then CursorHome.
void CursorEnter();
// CursorLeft, then a blank in GrChar.Attr at the cell reached.
void Backspace();
void ToggleInsert();

// Line character Index of the current set at (X, Y), joined with the box
// character the layer holds there, in GrChar.Attr.
void DrawLineChar(uint8_t X, uint8_t Y, uint8_t Index);

// Blanks in GrChar.Attr over columns X1..X2 and rows Y1..Y2; cells outside
// the 80 x 25 picture are skipped.
void ClearRect(int X1, int Y1, int X2, int Y2);

// The column the Tab key goes to from column X: the next stop of Ruler
// after X, or X itself when it is a stop other than LastTab; the search
// goes on at column 1 after column 80. 0 when Ruler has no stop.
uint8_t NextTabStop(const std::string& Ruler, uint8_t X, uint8_t LastTab);
// The Tab key: to the next stop of Settings.TabRuler on the same row,
// remembered in LastTabCol. Nothing is written.
void CursorTab();

}  // namespace quiltrix
