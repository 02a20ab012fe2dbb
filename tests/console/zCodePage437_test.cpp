#include "zCodePage437.h"

#include <gtest/gtest.h>

#include <string>

using namespace zCodePage437;

namespace {

struct GlyphCase {
  uint8_t Byte;
  char32_t Glyph;
};

TEST(CodePage437, ShouldShowKnownGlyphs) {
  const GlyphCase Cases[] = {
      {0xB0, 0x2591}, {0xDB, 0x2588}, {0xC9, 0x2554}, {0x01, 0x263A},
      {0x1B, 0x2190}, {0x7F, 0x2302}, {0xE1, 0x00DF}, {0xFE, 0x25A0},
      {0x00, 0x0020}, {0x41, 0x0041}, {0xFF, 0x00A0},
  };
  for (const GlyphCase& C : Cases) {
    EXPECT_EQ(GlyphOf(C.Byte), C.Glyph) << "byte " << int(C.Byte);
  }
}

TEST(CodePage437, ShouldMapEveryGlyphBackToItsByte) {
  for (int B = 1; B < 256; ++B) {
    EXPECT_EQ(ByteOfGlyph(GlyphOf(static_cast<uint8_t>(B))), B) << "byte " << B;
  }
  EXPECT_EQ(ByteOfGlyph(U' '), 32);
  EXPECT_EQ(ByteOfGlyph(U'\u20AC'), -1);  // euro sign: not in the code page
}

TEST(CodePage437, ShouldEncodeUtf8) {
  const std::pair<char32_t, std::string> Cases[] = {
      {U'A', "A"},
      {U'\u00DF', "\xC3\x9F"},
      {U'\u2591', "\xE2\x96\x91"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
  };
  for (const auto& [Cp, Expected] : Cases) {
    char Out[4];
    std::size_t Len = EncodeUtf8(Cp, Out);
    EXPECT_EQ(std::string(Out, Len), Expected) << "code point " << uint32_t(Cp);
  }
}

}  // namespace
