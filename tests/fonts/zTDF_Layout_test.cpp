/*
 * Tests the font layout helpers: joining two bytes into a word, two-digit hex text, font type
 * names, the signature check and the glyph list built from the header's offset table. FontTypeName
 * and BuildGlyphList read the global CurrentHeader, so the tests write that header directly before
 * calling them. The fixture resets the font state before and after each test, so a header one test
 * leaves behind never reaches the next.
 */
#include <gtest/gtest.h>

#include "zTDF.h"

using namespace zTDF;

namespace {

class FontLayout : public testing::Test {
 protected:
  // Reset on both sides because tests assign CurrentHeader directly, and that state is global.
  void SetUp() override { ResetFontState(); }
  void TearDown() override { ResetFontState(); }
};

TEST_F(FontLayout, ShouldJoinHighAndLowByte) {
  EXPECT_EQ(WordFromBytes(0, 0), 0);
  // The first argument becomes the high byte: 0x12 and 0xFF give 0x12FF, and swapping them gives
  // 0xFF12.
  EXPECT_EQ(WordFromBytes(0x12, 0xFF), 0x12FF);
  EXPECT_EQ(WordFromBytes(0xFF, 0x12), 0xFF12);
  EXPECT_EQ(WordFromBytes(0xFF, 0xFF), 0xFFFF);
}

TEST_F(FontLayout, ShouldWriteTwoUpperCaseHexDigits) {
  const std::pair<uint8_t, const char*> Cases[] = {
      {0x00, "00"}, {0x0F, "0F"}, {0xA0, "A0"}, {0x55, "55"}, {0xFF, "FF"}};
  for (const auto& [B, Expected] : Cases) EXPECT_EQ(FontHexByte(B), Expected) << int(B);
}

TEST_F(FontLayout, ShouldNameTheFontTypeAndCallOthersUnknown) {
  const std::pair<uint8_t, const char*> Cases[] = {
      {0, "Outline"}, {1, "Block"}, {2, "Color"}, {3, "Unknown"}, {255, "Unknown"}};
  for (const auto& [Type, Expected] : Cases) {
    // FontTypeName takes no argument and reads CurrentHeader.FontType, so the type is set before
    // each call.
    CurrentHeader.FontType = Type;
    EXPECT_EQ(FontTypeName(), Expected) << int(Type);
  }
}

TEST_F(FontLayout, ShouldTestSignatureBytesZeroTwoAndThree) {
  struct Case {
    uint8_t Sig[4];
    bool Valid;
  };
  const Case Cases[] = {
      {{0x55, 0xAA, 0x00, 0xFF}, true},
      {{0x55, 0x00, 0x00, 0xFF}, true},  // byte 1 is not looked at
      {{0x54, 0xAA, 0x00, 0xFF}, false},
      {{0x55, 0xAA, 0x01, 0xFF}, false},
      {{0x55, 0xAA, 0x00, 0xFE}, false},
      {{0x00, 0x00, 0x00, 0x00}, false},
  };
  for (const Case& C : Cases) {
    TFontHeader H{};
    // H{} leaves every other header field zero, so only the four signature bytes differ between
    // cases.
    std::copy(std::begin(C.Sig), std::end(C.Sig), H.Signature);
    EXPECT_EQ(SignatureValid(H), C.Valid)
        << FontHexByte(C.Sig[0]) << FontHexByte(C.Sig[1]) << FontHexByte(C.Sig[2])
        << FontHexByte(C.Sig[3]);
  }
}

TEST_F(FontLayout, ShouldListOnlyFFFFSlotsAsMissing) {
  struct Case {
    uint8_t Lo, Hi;
    bool Listed;
  };
  const Case Cases[] = {
      {0xFF, 0xFF, false},
      {0xFF, 0x12, true},  // offset 0x12FF
      {0x12, 0xFF, true},
      {0x00, 0x00, true},
      {0xFF, 0x00, true},  // offset 255
  };
  for (const Case& C : Cases) {
    CurrentHeader = TFontHeader{};
    // Every slot starts at 0xFFFF, so each character except the one under test is missing.
    std::fill(std::begin(CurrentHeader.Offsets), std::end(CurrentHeader.Offsets), 0xFF);
    // The slot of "B" (code 66).
    CurrentHeader.Offsets[2 * (66 - 33)] = C.Lo;
    // Slot k takes bytes 2k (low) and 2k+1 (high). For "B", k is 33, so the bytes are 66 and 67,
    // and {0xFF, 0x12} reads as offset 0x12FF.
    CurrentHeader.Offsets[2 * (66 - 33) + 1] = C.Hi;
    std::string List = BuildGlyphList();
    // The list has one entry per code from 33 to 126, 94 in all, and code c sits at index c − 33.
    ASSERT_EQ(List.size(), 94u);
    EXPECT_EQ(List[66 - 33], C.Listed ? 'B' : NoGlyphMark)
        << FontHexByte(C.Lo) << " " << FontHexByte(C.Hi);
    // "!" (index 0) and "~" (index 93) stay at 0xFFFF and show NoGlyphMark, so only the slot of
    // "B" changed.
    EXPECT_EQ(List[0], NoGlyphMark);
    EXPECT_EQ(List[93], NoGlyphMark);
  }
}

TEST_F(FontLayout, ShouldListEveryCharacterOfAFullFontInCodeOrder) {
  std::string List = BuildGlyphList();  // the all-zero header: every slot is offset 0
  std::string Expected;
  // Expected holds the 94 printable codes in ascending order.
  for (int C = 33; C <= 126; ++C) Expected += static_cast<char>(C);
  EXPECT_EQ(List, Expected);
}

}  // namespace
