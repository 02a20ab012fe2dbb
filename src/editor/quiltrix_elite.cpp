#include "quiltrix_elite.h"

namespace quiltrix {

namespace {

constexpr TEliteTable MakeEliteFrom() {
  TEliteTable Table{};
  for (std::size_t I = 0; I < EliteKeyCount; ++I) Table[I] = static_cast<char>(FirstEliteKey + I);
  return Table;
}

constexpr char C(int Code) { return static_cast<char>(Code); }

}  // namespace

const TEliteTable EliteFrom = MakeEliteFrom();

const TEliteTable EliteTo = {
    // A .. M
    C(146), C(225), C(128), C(239), C(228), C(159), 'G', 'H', C(173), 'J', 'K', C(156), 'M',
    // N .. Z
    C(227), C(229), 'P', 'Q', C(158), '$', 'T', C(239), C(251), 'W', C(145), C(157), 'Z',
    // the six between Z and a stand for themselves
    '[', '\\', ']', '^', '_', '`',
    // a .. m
    C(224), C(225), C(155), C(235), C(238), C(159), 'g', 'h', C(173), C(245), 'k', C(156), 'm',
    // n .. z
    C(252), '0', 'p', 'q', C(231), '$', C(194), 'u', C(251), 'w', C(247), C(230), 'z',
};

bool IsEliteKey(char K) {
  // Read as unsigned, so bytes above 127 fall outside the range instead of going negative.
  const unsigned char U = static_cast<unsigned char>(K);
  return U >= FirstEliteKey && U <= LastEliteKey;
}

// Example: 'a' (97) is element 32 of either table.
std::size_t EliteIndex(char K) { return static_cast<unsigned char>(K) - FirstEliteKey; }

}  // namespace quiltrix
