#include "quiltrix_undo.h"

namespace quiltrix {

// No snapshot is written yet: the weights are dropped.
void UndoTick(uint8_t /*Weight*/, const m_Types::TConsoleImageRec& /*Layer*/) {}

}  // namespace quiltrix
