// What every loader must give back for a layer: an image of the whole
// 80 x 25 screen with its cursor on it, and a name that fits its record.
#pragma once

#include "m_Types.h"
#include "zBlock_LayerRec.h"

namespace fuzz_layers {

inline bool SafeToPaint(const m_Types::TConsoleImageRec& Image, const zBlock::TLayerRec& Layer) {
  return Image.X1 == 1 && Image.X2 == 80 && Image.Y1 == 1 && Image.Y2 == 25 &&
         Image.CursorX >= 1 && Image.CursorX <= 81 && Image.CursorY >= 1 && Image.CursorY <= 25 &&
         Layer.Name[0] <= zBlock::LayerNameMax;
}

}  // namespace fuzz_layers
