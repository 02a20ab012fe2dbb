// Typing at the cursor in the current draw mode, with the colour effects
// and the insert mode, and the TheDraw-font glyphs.
#pragma once

#include <cstdint>
#include <optional>

namespace quiltrix {

// Undo weights of typing.
constexpr uint8_t TypeWeight = 2;   // a character, its effect, its insert shift: each
constexpr uint8_t GlyphWeight = 10;  // a TheDraw glyph, typed or rubbed out

// The character draw mode Mode types for key K (32..126): K itself outside
// the letter range 65..122; a letter as it is in Normal mode and as its
// EliteTo look-alike in Elite mode; nothing in every other mode (and for a
// key outside 32..126).
std::optional<char> TypedChar(char K, uint8_t Mode);

// Types LastKey at the cursor and moves right (with the draw mode's
// effects); in TheDraw font mode TypeGlyph letters it instead. False when
// the key changed nothing: a glyph that was not lettered.
bool TypeChar();

// The cursor row from the cursor on shifted right by GrChar.Tabs cells
// (those pushed past column 80 are lost) and the gap blanked in
// GrChar.Attr, on the screen and in the current layer.
void InsertTab();

}  // namespace quiltrix
