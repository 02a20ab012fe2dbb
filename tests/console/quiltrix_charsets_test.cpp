/*
 * Checks CharSetChar, which looks up a character by set number and position, against the expected
 * code page byte values, and checks that any set or position outside the table gives a blank.
 */
#include "quiltrix_charsets.h"

#include <gtest/gtest.h>

using namespace quiltrix;

namespace {

// Casts through unsigned char so bytes above 127 compare as 128 to 255 and not as negative values.
int Code(char Ch) { return static_cast<unsigned char>(Ch); }

TEST(CharSets, ShouldGiveTheBlockCharactersOfSetFive) {
  const int Expected[CharSetSize] = {176, 177, 178, 219, 220, 223, 221, 222, 254, 249};
  for (int K = 1; K <= CharSetSize; ++K) {
    EXPECT_EQ(Code(CharSetChar(5, K)), Expected[K - 1]) << "F" << K;
  }
}

TEST(CharSets, ShouldHoldTheLineCharactersOfTheFirstSetsAndTheLastRow) {
  // Corners, horizontal, vertical: single, double, double horizontal.
  const int Lines[3][6] = {
      {218, 191, 192, 217, 196, 179},
      {201, 187, 200, 188, 205, 186},
      {213, 184, 212, 190, 205, 179},
  };
  for (int Set = 1; Set <= 3; ++Set) {
    for (int K = 1; K <= 6; ++K) {
      EXPECT_EQ(Code(CharSetChar(Set, K)), Lines[Set - 1][K - 1]) << "set " << Set << " char " << K;
    }
  }
  EXPECT_EQ(Code(CharSetChar(10, 1)), 232);
  EXPECT_EQ(Code(CharSetChar(10, 10)), 247);
}

TEST(CharSets, ShouldGiveABlankOutsideTheTable) {
  // Each pair is a set and a position: one step outside the 1 to 10 range on either side of each,
  // then far values.
  const int Outside[][2] = {{0, 1}, {11, 1}, {1, 0}, {1, 11}, {-1, 5}, {255, 255}};
  for (const auto& P : Outside) {
    EXPECT_EQ(CharSetChar(P[0], P[1]), ' ') << "set " << P[0] << " char " << P[1];
  }
}

}  // namespace
