// The editor's way into the font workshop.
#pragma once

namespace quiltrix {

// Runs the workshop on the editor's font, its open browsers starting in
// FontDir. When a font is chosen and loads, it becomes GrChar.FontFile and
// GrChar.FontIndex, is selected, the draw mode becomes TheDraw font mode
// and the result is True. A chosen font that no longer loads leaves no
// font file and says so. Otherwise the editor's font stays, and False.
bool RunFontWorkshop();

}  // namespace quiltrix
