/*
 * Checks TCharsetDecoder against a table of inputs, each with the text UTF-8 mode and code page
 * mode must store. Every input is decoded in two Decode calls split at every position, so state
 * carried between calls is exercised. A second test round-trips every glyph from 128 to 255.
 */
#include "m_Input_Linux_Charset.h"
#include "zCodePage437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace m_Input_Linux;

namespace {

struct CharsetCase {
  const char* Name;
  std::string Input;
  std::string InUtf8;   // what UTF-8 mode stores
  std::string InBytes;  // what Bytes mode stores
};

// Code page bytes, written as numbers so that the table shows them.
std::string Cp(std::initializer_list<int> Bytes) {
  std::string Out;
  for (int B : Bytes) Out += static_cast<char>(B);
  return Out;
}

const std::vector<CharsetCase>& Cases() {
  static const std::vector<CharsetCase> Table = {
      {"ascii", "Hello", "Hello", "Hello"},
      {"escape sequence", "\x1B[A", "\x1B[A", "\x1B[A"},
      {"NUL dropped", std::string("a\0b", 3), "ab", "ab"},
      {"e acute", "\xC3\xA9", Cp({130}), "\xC3\xA9"},
      {"n tilde", "\xC3\xB1", Cp({164}), "\xC3\xB1"},
      {"light shade", "\xE2\x96\x91", Cp({176}), "\xE2\x96\x91"},
      {"no-break space is 255", "\xC2\xA0", Cp({255}), "\xC2\xA0"},
      // Glyphs of control bytes must not become those controls.
      {"left arrow is not Esc", "\xE2\x86\x90", "", "\xE2\x86\x90"},
      {"eighth note is not CR", "\xE2\x99\xAA", "", "\xE2\x99\xAA"},
      {"house is not DEL", "\xE2\x8C\x82", "", "\xE2\x8C\x82"},
      {"smiley is not 1", "\xE2\x98\xBA", "", "\xE2\x98\xBA"},
      {"not in the code page", "x\xE2\x82\xACy", "xy", "x\xE2\x82\xACy"},
      {"four-byte character", "\xF0\x9F\x98\x80!", "!", "\xF0\x9F\x98\x80!"},
      {"letters around", "caf\xC3\xA9!", std::string("caf") + Cp({130}) + "!", "caf\xC3\xA9!"},
      // Malformed UTF-8 is dropped without swallowing what follows.
      {"overlong Esc", "\xC0\x9B" "a", "a", "\xC0\x9B" "a"},
      {"overlong e acute", "\xE0\x83\xA9" "a", "a", "\xE0\x83\xA9" "a"},
      {"surrogate", "\xED\xA0\x80" "a", "a", "\xED\xA0\x80" "a"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80" "a", "a", "\xF4\x90\x80\x80" "a"},
      {"stray continuation", "\xA9" "a", "a", "\xA9" "a"},
      {"lead cut by ASCII", "\xC3" "a", "a", "\xC3" "a"},
      {"lead cut by Esc", "\xE2\x96\x1B[A", "\x1B[A", "\xE2\x96\x1B[A"},
      {"lead cut by lead", "\xE2\xC3\xA9", Cp({130}), "\xE2\xC3\xA9"},
      {"unfinished at the end", "a\xE2\x96", "a", "a\xE2\x96"},
      {"C1 control", "\xC2\x9B" "A", "A", "\xC2\x9B" "A"},
  };
  return Table;
}

// A single decoder receives both halves, so a lead byte left at the end of the first call must be
// finished or dropped by the second. The buffer holds only Input.size() bytes, which relies on
// Decode storing no more bytes than it is given.
std::string DecodeInTwo(TEncodingMode Encoding, const std::string& Input, std::size_t Split) {
  TCharsetDecoder Decoder(Encoding);
  std::string Out(Input.size(), '?');
  std::size_t Stored = Decoder.Decode(Input.data(), Split, Out.data());
  Stored += Decoder.Decode(Input.data() + Split, Input.size() - Split, Out.data() + Stored);
  Out.resize(Stored);
  return Out;
}

TEST(CharsetDecoder, ShouldDecodeInBothModesSplitAnywhere) {
  for (const CharsetCase& C : Cases()) {
    // Split runs from 0 to the full size, so an empty first or second half is included. A two-byte
    // input is tried at splits 0, 1 and 2, and split 1 parts the lead byte from its continuation.
    for (std::size_t Split = 0; Split <= C.Input.size(); ++Split) {
      EXPECT_EQ(DecodeInTwo(TEncodingMode::Utf8, C.Input, Split), C.InUtf8)
          << C.Name << ", UTF-8, split at " << Split;
      EXPECT_EQ(DecodeInTwo(TEncodingMode::CodePage437, C.Input, Split), C.InBytes)
          << C.Name << ", bytes, split at " << Split;
    }
  }
}

// Every code page glyph in 128-255 typed as UTF-8 comes back as its byte.
TEST(CharsetDecoder, ShouldTurnEveryUpperGlyphIntoItsByte) {
  // Each glyph is encoded to UTF-8 and split after its first byte, so every multi-byte glyph
  // crosses two calls. The expected result is the single code page byte B.
  for (int B = 128; B < 256; ++B) {
    char Utf8[4];
    const std::size_t Length = zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(B), Utf8);
    EXPECT_EQ(DecodeInTwo(TEncodingMode::Utf8, std::string(Utf8, Length), 1), Cp({B}))
        << "byte " << B;
  }
}

}  // namespace
