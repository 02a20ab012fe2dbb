// The pick list of the line tools and the global commands.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quiltrix {

// Items in a list titled Title at (X1, Y1)-(X2, Y2), in the standard dialog
// look without a scroll bar; its box is closed again before this returns.
// The number of the item Enter chose, 0 for Esc.
uint8_t ChooseToolItem(const std::string& Title, std::span<const char* const> Items, uint8_t X1,
                       uint8_t Y1, uint8_t X2, uint8_t Y2);

}  // namespace quiltrix
