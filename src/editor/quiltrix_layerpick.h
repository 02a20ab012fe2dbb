// Choosing a layer from a list, and taking the transparency key from a
// layer's cell.
#pragma once

#include <cstdint>
#include <string>

namespace quiltrix {

// A list of the layers, the current one highlighted: the number of the
// layer chosen with Enter, or CurLayer on Esc. The cursor stays.
uint8_t SelectLayer();

// The list line of layer Number: its name (control bytes shown as a
// stand-in) padded to 12, a blank and the number in two digits.
std::string LayerListLine(uint8_t Number);

// Settings.TransChar and TransAttr := the cell (X, Y) of Layer; nothing
// for a cell or a layer that does not exist.
void GrabTransparency(uint8_t X, uint8_t Y, uint8_t Layer);

}  // namespace quiltrix
