// Layer > Copy To: the current layer copied onto another one.
#pragma once

namespace quiltrix {

// Asks for a layer number in a small box (the current layer's number as
// the default) and copies the current layer there, marking the document
// modified. A number that names no other layer, or Esc, copies nothing.
// The screen is put back afterwards.
void CopyLayerDialog();

}  // namespace quiltrix
