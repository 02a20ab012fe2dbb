// The undo snapshots: edits add their weight before they change a layer.
#pragma once

#include <cstdint>

#include "m_Types.h"

namespace quiltrix {

// Adds Weight for an edit of Layer, which still holds the picture as it was
// before the edit.
void UndoTick(uint8_t Weight, const m_Types::TConsoleImageRec& Layer);

}  // namespace quiltrix
