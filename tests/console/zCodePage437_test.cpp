/*
 * Tests the code page 437 mapping. GlyphOf gives a Unicode code point for each byte, ByteOfGlyph
 * reverses it or gives -1, and EncodeUtf8 writes one code point as UTF-8. Utf8ToCodePage and
 * CodePageToUtf8 convert whole texts. The cases fix how malformed or unmappable UTF-8 becomes a
 * mark character, which is '?' unless the caller passes another. They also fix that all 256 bytes
 * survive a round trip through both string functions.
 */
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
  // Starts at 1 because byte 0 shows as a space, and the space maps back to 32, so byte 0 cannot
  // round-trip through its glyph.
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
    // Four bytes hold the longest UTF-8 sequence; EncodeUtf8 returns how many it wrote, for
    // example 3 for U+2591.
    char Out[4];
    std::size_t Len = EncodeUtf8(Cp, Out);
    EXPECT_EQ(std::string(Out, Len), Expected) << "code point " << uint32_t(Cp);
  }
}

}  // namespace

namespace {

struct NameCase {
  const char* Why;
  std::string Utf8;
  std::string Text;  // code page bytes
};

TEST(CodePage437, ShouldTakeUtf8ToCodePageTextWithAMarkForWhatHasNoByte) {
  // Each bad byte gets its own mark: the overlong slash gives two, the encoded surrogate three,
  // and a sequence cut off by ASCII marks each byte it already had before the ASCII byte passes
  // through.
  const NameCase Cases[] = {
      {"ASCII", "plain.ans", "plain.ans"},
      {"accented letters", "caf\u00E9 na\u00EFve.qlx", "caf\x82 na\x8Bve.qlx"},
      {"box drawing and the no-break space", "\u2554\u2550\u00A0", "\xC9\xCD\xFF"},
      {"a character the code page lacks", "\u20AC5", "?5"},
      {"a four-byte character", "\U0001F600!", "?!"},
      // A glyph of a control byte is no name character: it would be a control.
      {"the glyphs of 1 and 127", "\u263A\u2302", "??"},
      {"ASCII controls stay for the caller to show", "a\x01" "b", "a\x01" "b"},
      {"a byte that begins nothing", "a\xFF" "b", "a?b"},
      {"a lone continuation byte", "\x80" "x", "?x"},
      {"a character cut off at the end", "ab\xC3", "ab?"},
      {"a character cut off by ASCII: each byte of it", "\xE2\x95" "x", "??x"},
      {"an overlong slash", "\xC0\xAF", "??"},
      {"a surrogate", "\xED\xA0\x80", "???"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
  };
  for (const NameCase& C : Cases) EXPECT_EQ(Utf8ToCodePage(C.Utf8), C.Text) << C.Why;
  EXPECT_EQ(Utf8ToCodePage("\xFF", '#'), "#") << "the mark is the caller's";
}

TEST(CodePage437, ShouldCrossBetweenTextAndUtf8ExactlyBothWays) {
  EXPECT_EQ(CodePageToUtf8("caf\x82 \xC9\xFF"), "caf\u00E9 \u2554\u00A0");
  // Bytes below 128 pass through as themselves, though GlyphOf gives glyphs for 1 and 127; this is
  // also why byte 0 survives the round trip below.
  EXPECT_EQ(CodePageToUtf8(std::string("\0\x01\x7F", 3)), std::string("\0\x01\x7F", 3))
      << "bytes below 128 stay as they are";
  std::string Every;
  for (int B = 0; B < 256; ++B) Every += static_cast<char>(B);
  EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(Every)), Every);
}

}  // namespace
