/*
 * Tests BitTest, BitSet and BitFlip, which address bit 1 to 32 of a 1-, 2- or 4-byte variable
 * through a void pointer, with bit 1 as the lowest bit of the first byte. Variable places the
 * variable between guard bytes. This lets the last test compare all eight bytes and catch a write
 * outside the variable. It also catches any change made by a request whose bit is out of range or
 * whose size is not 1, 2 or 4.
 */
#include "zBits.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zBits;

namespace {

struct TestCase {
  uint8_t Bit;
  uint8_t Size;
  uint32_t Value;  // the variable's contents, in its own width
  bool Expected;
};

// Holds a variable of Size bytes between guard bytes, so a write past its
// width shows.
struct Variable {
  uint8_t Bytes[8];

  Variable(uint8_t Size, uint32_t Value) {
    // 0xA5 marks the guard bytes; the variable starts at byte 2, so two guard bytes lie before it
    // and at least two after it, even at size 4.
    std::memset(Bytes, 0xA5, sizeof Bytes);
    if (Size == 1) {
      Bytes[2] = static_cast<uint8_t>(Value);
    } else if (Size == 2) {
      uint16_t V = static_cast<uint16_t>(Value);
      // memcpy stores the value in the host's byte order, which is the order BitTest reads back
      // through Data.
      std::memcpy(Bytes + 2, &V, 2);
    } else {
      std::memcpy(Bytes + 2, &Value, 4);
    }
  }
  void* Data() { return Bytes + 2; }
};

TEST(Bits, ShouldTestBitsInTheVariablesWidth) {
  // For {8, 2, 0x0100} only bit 9 is set, so bit 8 is false; the out-of-range rows fill the
  // variable with ones so that a false answer cannot come from a zero value.
  const TestCase Cases[] = {
      {1, 1, 0x01, true},
      {8, 1, 0x80, true},
      {7, 1, 0x80, false},
      {16, 2, 0x8000, true},
      {9, 2, 0x0100, true},
      {8, 2, 0x0100, false},
      {32, 4, 0x80000000u, true},
      {17, 4, 0x00010000u, true},
      {1, 4, 0xFFFFFFFEu, false},
      // Beyond the width of the variable, outside 1-32, or a bad size.
      {9, 1, 0xFF, false},
      {17, 2, 0xFFFF, false},
      {0, 4, 0xFFFFFFFFu, false},
      {33, 4, 0xFFFFFFFFu, false},
      {1, 3, 0xFFFFFFFFu, false},
      {1, 0, 0xFFFFFFFFu, false},
      {1, 8, 0xFFFFFFFFu, false},
  };
  for (const TestCase& C : Cases) {
    Variable V(C.Size == 1 || C.Size == 2 ? C.Size : 4, C.Value);  // a bad size gets a 4-byte variable
    EXPECT_EQ(BitTest(C.Bit, C.Size, V.Data()), C.Expected)
        << "bit " << int(C.Bit) << " size " << int(C.Size) << " value " << std::hex << C.Value;
  }
}

TEST(Bits, ShouldReadTheLowBytesFirst) {
  // Little-endian: the first byte of a word holds bits 1-8.
  const uint8_t Word[2] = {0x00, 0x01};
  // The lowest bit of the second byte is bit 9, so bit 1 in the first byte stays clear.
  EXPECT_TRUE(BitTest(9, 2, Word));
  EXPECT_FALSE(BitTest(1, 2, Word));
  const uint8_t Long[4] = {0x00, 0x00, 0x00, 0x80};
  // 0x80 in the fourth byte is the top bit of the long, bit 32.
  EXPECT_TRUE(BitTest(32, 4, Long));
}

TEST(Bits, ShouldSetAndFlipOnlyTheirBit) {
  uint8_t B = 0;
  // Bit 3 is the mask 1 << 2, which is 4.
  BitSet(3, 1, &B, true);
  EXPECT_EQ(B, 4);
  BitFlip(3, 1, &B);
  EXPECT_EQ(B, 0);
  BitFlip(8, 1, &B);
  EXPECT_EQ(B, 0x80);
  BitSet(8, 1, &B, true);
  EXPECT_EQ(B, 0x80);
  BitSet(8, 1, &B, false);
  EXPECT_EQ(B, 0);

  uint16_t W = 0x00FF;
  // Bit 16 is the top bit of the word: 0x00FF becomes 0x80FF, and the low byte is untouched.
  BitSet(16, 2, &W, true);
  EXPECT_EQ(W, 0x80FF);
  BitFlip(1, 2, &W);
  EXPECT_EQ(W, 0x80FE);

  uint32_t L = 0xFFFFFFFFu;
  BitSet(32, 4, &L, false);
  EXPECT_EQ(L, 0x7FFFFFFFu);
  BitFlip(32, 4, &L);
  EXPECT_EQ(L, 0xFFFFFFFFu);
}

TEST(Bits, ShouldLeaveNeighboursAndBadRequestsAlone) {
  struct Change {
    uint8_t Bit;
    uint8_t Size;
  };
  const Change Changes[] = {
      {1, 1}, {8, 1}, {9, 1}, {16, 2}, {17, 2}, {32, 4}, {0, 4}, {33, 4}, {1, 3}, {1, 0},
  };
  struct Operation {
    const char* Name;
    void (*Apply)(uint8_t Bit, uint8_t Size, void* Data);
    bool SetsTheBit;  // on a variable holding 0
  };
  const Operation Operations[] = {
      {"BitSet true", [](uint8_t Bit, uint8_t Size, void* Data) { BitSet(Bit, Size, Data, true); }, true},
      {"BitFlip", [](uint8_t Bit, uint8_t Size, void* Data) { BitFlip(Bit, Size, Data); }, true},
      {"BitSet false", [](uint8_t Bit, uint8_t Size, void* Data) { BitSet(Bit, Size, Data, false); }, false},
  };
  for (const Change& C : Changes) {
    const bool GoodSize = C.Size == 1 || C.Size == 2 || C.Size == 4;
    const uint8_t Width = GoodSize ? C.Size : 4;
    // For example {9, 1} has Width 1 and 9 > 8, so it is invalid, and no operation may change a
    // single byte.
    const bool Valid = GoodSize && C.Bit >= 1 && C.Bit <= Width * 8;
    for (const Operation& Op : Operations) {
      Variable V(Width, 0);
      Op.Apply(C.Bit, C.Size, V.Data());
      // On a zero variable only a valid set or flip changes anything, to 1 << (Bit - 1), so {16,
      // 2} expects 0x8000; memcmp over all eight bytes also requires the guards to be untouched.
      Variable Expected(Width, Valid && Op.SetsTheBit ? uint32_t{1} << (C.Bit - 1) : 0);
      EXPECT_EQ(std::memcmp(V.Bytes, Expected.Bytes, sizeof V.Bytes), 0)
          << Op.Name << " bit " << int(C.Bit) << " size " << int(C.Size);
    }
  }
}

}  // namespace
