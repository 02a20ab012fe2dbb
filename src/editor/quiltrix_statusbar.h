// The status bar on row 25 and the picture row it covers, and the crosshair
// ruler through the cursor.
#pragma once

#include <cstdint>

namespace quiltrix {

// Row 25 of the current layer painted back on the screen.
void RedrawBottomRow();

// Row 25: the colour, the F-key set, insert mode, the draw mode, the file
// and layer names, the layer numbers and the cursor position. Names are
// shown as they are spelt ("|" included), a control byte as a stand-in. The
// cursor and the text attribute stay.
void DrawStatusBar();

// The current layer repainted, then a crosshair through the cursor drawn on
// the screen only; the cursor stays.
void DrawRuler();

}  // namespace quiltrix
