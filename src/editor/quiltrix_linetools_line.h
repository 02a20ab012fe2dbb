// The line tools (Alt-T): the cursor row of the current layer aligned,
// cleared or filled, chosen from a list.
#pragma once

namespace quiltrix {

// The " Line Tools " list; the item chosen acts on the cursor row of the
// current layer, which is then shown. Esc in the list or in the character
// picker changes nothing.
void LineTools();

}  // namespace quiltrix
