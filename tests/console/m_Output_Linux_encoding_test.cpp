// Characters and sequences reach the terminal apart: sequences pass as they
// are, characters go out as UTF-8 glyphs or, in code page mode, as bytes with
// controls turned into blanks. The shadow keeps the code page 437 byte.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "OutputRig.h"
#include "m_Output_Linux.h"

using namespace m_Types;
using m_Output_Linux::TEncodingMode;
using m_Output_Linux::TOutputLinux;

namespace {

struct EncodingCase {
  const char* Name;
  std::function<void(TOutputLinux&)> Op;
  std::string Utf8;       // the stream in UTF-8 mode
  std::string CodePage;   // the stream in code page mode
};

TConsoleImageRec OneRowImage(const std::string& Chars) {
  TConsoleImageRec Image{};
  for (std::size_t I = 0; I < Chars.size(); ++I)
    Image.Data.Line[0].Cell[I] = {7, Chars[I]};
  Image.X1 = 1;
  Image.X2 = static_cast<uint8_t>(Chars.size());
  Image.Y1 = 1;
  Image.Y2 = 1;
  Image.CursorX = 1;
  Image.CursorY = 1;
  Image.CursorA = 7;
  return Image;
}

TEST(TerminalEncoding, ShouldEncodeCharactersAndPassSequences) {
  const EncodingCase Cases[] = {
      {"box drawing and blocks", [](TOutputLinux& O) { O.WriteStr("\xC9\xCD\xDB\xB0"); },
       "\u2554\u2550\u2588\u2591", "\xC9\xCD\xDB\xB0"},
      {"ASCII", [](TOutputLinux& O) { O.WriteStr("Az 09~"); }, "Az 09~", "Az 09~"},
      {"an escape in text is a character",
       [](TOutputLinux& O) { O.WriteStr("a\x1B[31mb"); }, "a\u2190[31mb", "a [31mb"},
      {"bell, NUL, tab and shift-out in text",
       [](TOutputLinux& O) { O.WriteStr(std::string("\x07\0\t\x0E", 4)); },
       "\u2022 \u25CB\u266B", "    "},
      {"the house and the last byte", [](TOutputLinux& O) { O.WriteStr("\x7F\xFF"); },
       "\u2302\u00A0", "\x7F\xFF"},
      {"cursor controls in text pass",
       [](TOutputLinux& O) { O.WriteStr("a\b\r\n"); }, "a\b\r\n", "a\b\r\n"},
      {"sequences pass", [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.GotoXY(2, 3); O.ClearEOL(); O.Flush(); },
       "\x1B[1;44m\x1B[3;2H\x1B[K", "\x1B[1;44m\x1B[3;2H\x1B[K"},
      {"BufferText passes bytes", [](TOutputLinux& O) { O.BufferText("\x1B(U\xC9\x07"); O.Flush(); },
       "\x1B(U\xC9\x07", "\x1B(U\xC9\x07"},
      {"WriteDirect passes bytes", [](TOutputLinux& O) { O.WriteDirect("\x1B[?2c\x07\xDB"); },
       "\x1B[?2c\x07\xDB", "\x1B[?2c\x07\xDB"},
      {"painted cells are always glyphs",
       [](TOutputLinux& O) { O.PaintImage(OneRowImage(std::string("\x0A\x0D\x08\x1B\0\xDB", 6))); },
       "\x1B[1;1H\u25D9\u266A\u25D8\u2190 \u2588\x1B[1;1H", "\x1B[1;1H     \xDB\x1B[1;1H"},
      {"BufferChar is a painted cell",
       [](TOutputLinux& O) { O.BufferChar('\n'); O.BufferChar('\xB1'); O.Flush(); },
       "\u25D9\u2592", " \xB1"},
      {"WriteCodedXY text is text",
       [](TOutputLinux& O) { O.WriteCodedXY(1, 2, 7, 3, "\x1B\xC4"); },
       "\x1B[2;1H\u2190\u2500 \x1B[1;1H", "\x1B[2;1H \xC4 \x1B[1;1H"},
  };
  for (const EncodingCase& C : Cases) {
    OutputRig Utf8(TEncodingMode::Utf8);
    C.Op(Utf8.Out());
    EXPECT_EQ(Utf8.Stream(), C.Utf8) << C.Name << " (UTF-8)";
    OutputRig CodePage(TEncodingMode::CodePage437);
    C.Op(CodePage.Out());
    EXPECT_EQ(CodePage.Stream(), C.CodePage) << C.Name << " (code page)";
  }
}

TEST(TerminalEncoding, ShouldKeepTheCodePageByteInTheShadow) {
  for (const TEncodingMode Mode : {TEncodingMode::Utf8, TEncodingMode::CodePage437}) {
    OutputRig Rig(Mode);
    Rig.Out().WriteStr("\xC9\x1B\x07");
    EXPECT_EQ(Rig.Out().GetCharAt(1, 1), '\xC9');
    EXPECT_EQ(Rig.Out().GetCharAt(2, 1), '\x1B');
    EXPECT_EQ(Rig.Out().GetCharAt(3, 1), '\x07');
    EXPECT_EQ(Rig.Out().CursorX, 4);  // one column each, whatever the bytes sent
  }
}

// A glyph may be split between two writes; the stream stays whole and no
// write carries more than the buffer.
TEST(TerminalEncoding, ShouldSplitGlyphsOnlyAtTheBufferEdge) {
  OutputRig Rig(TEncodingMode::Utf8);
  Rig.Out().BufferText(std::string(1023, 'a'));
  Rig.Out().BufferChar('\xDB');
  Rig.Out().Flush();
  const std::vector<std::string> Writes = Rig.Writes();
  ASSERT_EQ(Writes.size(), 2u);
  EXPECT_EQ(Writes[0].size(), 1024u);
  EXPECT_EQ(Writes[0] + Writes[1], std::string(1023, 'a') + "\u2588");
}

TEST(TerminalEncoding, ShouldFollowTheLocaleByDefault) {
  const char* Saved = std::getenv("LC_ALL");
  const std::string Restore = Saved ? Saved : "";
  const std::pair<const char*, TEncodingMode> Cases[] = {
      {"C.UTF-8", TEncodingMode::Utf8},
      {"C", TEncodingMode::CodePage437},
      {"POSIX", TEncodingMode::CodePage437},
  };
  for (const auto& [Locale, Mode] : Cases) {
    setenv("LC_ALL", Locale, 1);
    EXPECT_EQ(m_Output_Linux::LocaleEncodingMode(), Mode) << Locale;
  }
  if (Saved)
    setenv("LC_ALL", Restore.c_str(), 1);
  else
    unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
