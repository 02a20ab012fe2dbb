// What the ANSI player, the pipe-code viewer and the text writers share:
// the colour map and the cursor kept to the 80 x 25 screen.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "m_Types.h"

namespace zANSI {

constexpr char EscChar = '\x1B';

// ANSI colour number to PC colour number; the map is its own inverse.
constexpr std::array<uint8_t, 8> AnsiToPc = {0, 4, 2, 6, 1, 5, 3, 7};

// A column or row worked out past the screen's edge, put back on it.
inline uint8_t KeepColumn(int64_t X) {
  return static_cast<uint8_t>(std::clamp<int64_t>(X, 1, m_Types::ScreenColumns));
}
inline uint8_t KeepRow(int64_t Y) {
  return static_cast<uint8_t>(std::clamp<int64_t>(Y, 1, m_Types::ShownLines));
}

}  // namespace zANSI
