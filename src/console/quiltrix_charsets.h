// The ten F-key character sets. F1..F10 type the characters 1..10 of the
// current set; Line mode draws with its characters 1..6 (top-left corner,
// top-right, bottom-left, bottom-right, horizontal, vertical).
#pragma once

#include <array>

namespace quiltrix {

constexpr int CharSetCount = 10;
constexpr int CharSetSize = 10;

using TCharSetTable = std::array<std::array<char, CharSetSize>, CharSetCount>;

// Set s is row s - 1, its character k element k - 1: read it through
// CharSetChar.
extern const TCharSetTable DefaultCharSets;

// Character Index (1..10) of the set Set (1..10); a blank when either lies
// outside 1..10.
char CharSetChar(int Set, int Index);

}  // namespace quiltrix
