#include "zBlock_Junctions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zBlock;

namespace {

constexpr int FirstBoxChar = 179;
constexpr int LastBoxChar = 218;

char Ch(int Code) { return static_cast<char>(Code); }
int Code(char C) { return static_cast<unsigned char>(C); }

struct JoinCase {
  int Old;
  int New;
  int Expected;
};

TEST(Junctions, ShouldJoinLinesIntoCornersTeesAndCrosses) {
  const JoinCase Cases[] = {
      {179, 196, 197},  // single cross
      {179, 205, 216},  // single vertical, double horizontal
      {196, 186, 215},  // double vertical, single horizontal
      {191, 201, 203},  // old single left arm turns double beside the new right arm
      {183, 217, 180},  // old double down arm turns single below the new up arm
      {179, 181, 181},  // tee over its own stem
      {201, 188, 206},  // two double corners make a double cross
      {205, 186, 206},
      {218, 217, 197},  // opposite single corners make a single cross
  };
  for (const JoinCase& C : Cases) {
    EXPECT_EQ(Code(JoinLineChar(1, 1, Ch(C.Old), Ch(C.New))), C.Expected)
        << "old " << C.Old << " new " << C.New;
  }
}

TEST(Junctions, ShouldGiveABoxCharForEveryPairOfBoxChars) {
  for (int Old = FirstBoxChar; Old <= LastBoxChar; ++Old) {
    for (int New = FirstBoxChar; New <= LastBoxChar; ++New) {
      int Result = Code(JoinLineChar(40, 12, Ch(Old), Ch(New)));
      EXPECT_TRUE(Result >= FirstBoxChar && Result <= LastBoxChar)
          << "old " << Old << " new " << New << " gave " << Result;
    }
  }
}

TEST(Junctions, ShouldKeepNewCharOverACellWithoutALine) {
  // Blank, NUL, a letter, the blocks around the box range, the last byte.
  const int OldCells[] = {' ', 0, 'A', 176, 178, 219, 255};
  for (int Old : OldCells) {
    for (int New = FirstBoxChar; New <= LastBoxChar; ++New) {
      EXPECT_EQ(Code(JoinLineChar(1, 1, Ch(Old), Ch(New))), New)
          << "old " << Old << " new " << New;
    }
  }
}

TEST(Junctions, ShouldKeepACharDrawnOverItself) {
  for (int C = FirstBoxChar; C <= LastBoxChar; ++C) {
    EXPECT_EQ(Code(JoinLineChar(1, 1, Ch(C), Ch(C))), C) << "char " << C;
  }
}

TEST(Junctions, ShouldDrawACharThatIsNotALineAsItIs) {
  // The block character set draws over lines, blanks and other blocks.
  const int OldCells[] = {179, 197, 206, ' ', 219};
  const int NewChars[] = {176, 177, 178, 219, 220, 223, 'x', ' '};
  for (int Old : OldCells) {
    for (int New : NewChars) {
      EXPECT_EQ(Code(JoinLineChar(1, 1, Ch(Old), Ch(New))), New)
          << "old " << Old << " new " << New;
    }
  }
}

TEST(Junctions, ShouldMapEveryBoxCharToItsOwnCode) {
  std::set<std::string> Seen;
  for (int C = FirstBoxChar; C <= LastBoxChar; ++C) {
    std::string Arms = CharToArms(Ch(C));
    ASSERT_EQ(Arms.size(), 4u) << "char " << C;
    EXPECT_TRUE(Seen.insert(Arms).second) << "char " << C << " repeats " << Arms;
    EXPECT_EQ(Code(ArmsToChar(Arms)), C) << "char " << C << " arms " << Arms;
    // No single and double arm on one axis.
    EXPECT_FALSE(Arms[0] != 'N' && Arms[2] != 'N' && Arms[0] != Arms[2])
        << "char " << C << " arms " << Arms;
    EXPECT_FALSE(Arms[1] != 'N' && Arms[3] != 'N' && Arms[1] != Arms[3])
        << "char " << C << " arms " << Arms;
  }
}

TEST(Junctions, ShouldGiveNoCodeOutsideTheBoxChars) {
  // 178 and 219 are the blocks on either side of the box range.
  const int Chars[] = {0, ' ', 'A', 176, 177, 178, 219, 220, 255};
  for (int C : Chars) {
    EXPECT_EQ(CharToArms(Ch(C)), "") << "char " << C;
  }
}

TEST(Junctions, ShouldFindCharsForCodes) {
  const std::pair<std::string, int> Cases[] = {
      {"SNSN", 179}, {"DDDD", 206}, {"NSSN", 218},
      // Horizontal lines missing one side.
      {"NSNN", 196}, {"NSND", 196}, {"NDNN", 205}, {"NDNS", 205},
      // No character.
      {"", 0}, {"NNNN", 0}, {"SNNN", 0}, {"SNDN", 0}, {"SSSD", 0},
      {"SNS", 0}, {"SNSNS", 0}, {"snsn", 0}, {"XXXX", 0},
  };
  for (const auto& [Arms, Expected] : Cases) {
    EXPECT_EQ(Code(ArmsToChar(Arms)), Expected) << "arms '" << Arms << "'";
  }
}

struct MergeCase {
  std::string Old;
  std::string New;
  std::string Expected;
};

TEST(Junctions, ShouldMergeArmCodes) {
  const MergeCase Cases[] = {
      {"", "", ""},
      {"", "SNSN", "SNSN"},
      {"SNSN", "", ""},
      {"DDDD", "", ""},
      {"SNSN", "NSNS", "SSSS"},
      // New's arm wins over Old's in the same direction.
      {"SSSS", "DDDD", "DDDD"},
      // Evening-out keeps the side New reaches and changes the other.
      {"NNSS", "NDDN", "NDDD"},
      {"NNDS", "SNNS", "SNSS"},
      // New reaches only the far side: the near side follows it.
      {"NSNN", "NNND", "NDND"},
      {"DNNN", "NNSN", "SNSN"},
      // Strings that are not arm codes count as ''.
      {"SN", "SNSN", "SNSN"},
      {"SNSN", "SN", ""},
      {"SNSN", "XXXX", ""},
  };
  for (const MergeCase& C : Cases) {
    EXPECT_EQ(MergeArms(C.Old, C.New), C.Expected)
        << "old '" << C.Old << "' new '" << C.New << "'";
  }
}

// A line entering a cell through one side: the arm it brings takes the
// style of the drawn character's arm towards that side.
TEST(Junctions, ShouldJoinTheArmALineEntersByIntoTheCellEntered) {
  struct {
    int Old;
    int Drawn;
    TSide Side;
    int Expected;
  } const Cases[] = {
      {192, 179, TSide::Down, 195},   // a corner entered from below: a tee
      {196, 179, TSide::Down, 194},
      {196, 179, TSide::Up, 193},
      {205, 179, TSide::Down, 209},   // single arm on a double line
      {186, 196, TSide::Left, 182},
      {179, 196, TSide::Right, 195},
      {197, 179, TSide::Up, 197},     // the arm is there already
      {192, 186, TSide::Down, 199},   // a double arm evens out the single up arm
      {192, 196, TSide::Down, 192},   // the drawn character has no arm that way
      {' ', 179, TSide::Down, ' '},   // a blank has no line to join
      {192, 220, TSide::Down, 192},   // nor has a block character
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Code(JoinEnteringLine(Ch(C.Old), Ch(C.Drawn), C.Side)), C.Expected)
        << "old " << C.Old << " drawn " << C.Drawn << " side " << int(C.Side);
  }
}

}  // namespace
