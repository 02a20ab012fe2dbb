// Typing in TheDraw font mode: each key is lettered as a glyph of the
// current font, on the screen and into the current layer.
#pragma once

namespace quiltrix {

// Letters LastKey's glyph at the cursor and moves the cursor past it and
// the font's spacing (at most to column 80), remembering the advance in
// GrChar.GlyphW. A key without a glyph, or a font that is neither a block
// nor a colour font, only beeps, and so does a glyph the font file cannot
// give (cut short, or placed outside its glyph block). A font file that no
// longer holds the font (gone, or changed on disk) draws nothing either and
// says "Error Opening File!". At column 80, where no glyph has room,
// nothing happens. True when a glyph was lettered.
bool TypeGlyph();

// The Backspace of TheDraw font mode: the cells of the last glyph typed
// (GrChar.GlyphW columns left of the cursor, as many rows as that glyph
// had) are blanked in GrChar.Attr and the cursor goes back to where the
// glyph began.
void FontBackspace();

}  // namespace quiltrix
