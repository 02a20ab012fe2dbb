// The tab-ruler editor: the stops of the Tab key on row 24, edited with
// the arrow keys and the letters of its button line.
#pragma once

#include <cstdint>
#include <string>

namespace quiltrix {

// The steps the increment prompt offers.
constexpr int32_t MinTabStep = 1;
constexpr int32_t MaxTabStep = 40;

// Edits Settings.TabRuler until Q; then stores the 80 characters of row 24,
// writes the settings file (an " Info " box tells when that fails) and
// puts the screen back.
void EditTabRuler();

// The ruler as the editor shows it: Ruler padded with "-" (or cut) to 80.
std::string ShownTabRuler(const std::string& Ruler);

}  // namespace quiltrix
