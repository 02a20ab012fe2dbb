// The letter tables of typing: Normal mode types the letters A..z through
// EliteFrom (each stands for itself), Elite mode through EliteTo (a
// look-alike from code page 437).
#pragma once

#include <array>
#include <cstddef>

namespace quiltrix {

constexpr unsigned char FirstEliteKey = 65;  // "A"
constexpr unsigned char LastEliteKey = 122;  // "z"
constexpr std::size_t EliteKeyCount = LastEliteKey - FirstEliteKey + 1;  // 58

using TEliteTable = std::array<char, EliteKeyCount>;

// Key K (65..122) is element K - 65: read them through EliteIndex.
extern const TEliteTable EliteFrom;
extern const TEliteTable EliteTo;

// True for the keys 65..122, which the tables cover.
bool IsEliteKey(char K);
// The table element of K. Pre: IsEliteKey(K).
std::size_t EliteIndex(char K);

}  // namespace quiltrix
