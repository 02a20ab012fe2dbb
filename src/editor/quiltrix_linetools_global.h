// The global commands: the whole picture filled, framed or recoloured from
// a list (Alt-G and Tools > Global).
#pragma once

#include "m_Types.h"

namespace quiltrix {

// The " Global " list; the item chosen acts on every cell of rows 1-25 of
// Image, the current layer, which is then shown. A picker left with Esc
// cancels its item. Modified is set either way and the cursor put back.
void GlobalCommands(m_Types::TConsoleImageRec& Image);

}  // namespace quiltrix
