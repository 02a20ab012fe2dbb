// Characters and sequences reach the terminal apart: sequences pass as they
// are, characters go out as UTF-8 glyphs or, in code page mode, as bytes with
// controls turned into blanks. The shadow keeps the code page 437 byte.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "OutputRig.h"
#include "m_Output_Linux.h"
#include "zStrings.h"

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
  // Each case ends with a flush, which puts the cursor where the program left it.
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
       "\u2302\u00A0", " \xFF"},
      // DEL and the C1 controls (155 is CSI, 157 OSC to a terminal that takes
      // 8-bit controls) must never reach a code page terminal; 160 may.
      {"DEL and 128-159 in text", [](TOutputLinux& O) { O.WriteStr("\x7F\x80\x9B\x9D\x9F\xA0"); },
       "\u2302\u00C7\u00A2\u00A5\u0192\u00E1", "     \xA0"},
      {"DEL and 128-159 painted",
       [](TOutputLinux& O) { O.PaintCells(1, 1, 7, "a\x7F\x9B" "31m\x9D" "b"); },
       "a\u2302\u00A2" "31m\u00A5" "b", "a  31m b"},
      {"cursor controls in text move the cursor",
       [](TOutputLinux& O) { O.WriteStr("a\b\r\n"); }, "a\x1B[2H", "a\x1B[2H"},
      {"sequences pass", [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.GotoXY(2, 3); O.ClearEOL(); },
       "\x1B[3;2H\x1B[0;97;44m\x1B[K", "\x1B[3;2H\x1B[0;97;44m\x1B[K"},
      {"WriteDirect passes bytes", [](TOutputLinux& O) { O.WriteDirect("\x1B[?2c\x07\xDB"); },
       "\x1B[?2c\x07\xDB", "\x1B[?2c\x07\xDB"},
      {"painted cells are always glyphs",
       [](TOutputLinux& O) { O.PaintImage(OneRowImage(std::string("\x0A\x0D\x08\x1B\0\xDB", 6))); },
       "\u25D9\u266A\u25D8\u2190 \u2588\r", "     \xDB\r"},
      {"WriteCodedXY text is text",
       [](TOutputLinux& O) { O.WriteCodedXY(1, 2, 7, 3, "\x1B\xC4"); },
       "\x1B[2H\u2190\u2500\x1B[H", "\x1B[2H \xC4\x1B[H"},
  };
  for (const EncodingCase& C : Cases) {
    OutputRig Utf8(TEncodingMode::Utf8);
    C.Op(Utf8.Out());
    Utf8.Out().Flush();
    EXPECT_EQ(Utf8.Stream(), C.Utf8) << C.Name << " (UTF-8)";
    OutputRig CodePage(TEncodingMode::CodePage437);
    C.Op(CodePage.Out());
    CodePage.Out().Flush();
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

TEST(TerminalEncoding, ShouldPassTheBytesOfBufferText) {
  for (const TEncodingMode Mode : {TEncodingMode::Utf8, TEncodingMode::CodePage437}) {
    OutputRig Rig(Mode);
    Rig.Out().BufferText("\x1B(U\xC9\x07");
    Rig.Out().Flush();
    EXPECT_TRUE(Rig.Stream().starts_with("\x1B(U\xC9\x07\x1B[H"));
  }
}

// A glyph may be split between two writes; the stream stays whole and no
// write carries more than the buffer.
TEST(TerminalEncoding, ShouldSplitGlyphsOnlyAtTheBufferEdge) {
  OutputRig Rig(TEncodingMode::Utf8);
  // The text, then 3 bytes of cursor move and 10 of rendition: the glyph
  // starts at the buffer's last byte. The rest of the screen follows.
  Rig.Out().BufferText(std::string(1010, 'a'));
  Rig.Out().PaintCells(1, 1, 7, "\xDB");
  Rig.Out().Flush();
  const std::vector<std::string> Writes = Rig.Writes();
  ASSERT_GE(Writes.size(), 2u);
  EXPECT_EQ(Writes[0].size(), 1024u);
  EXPECT_TRUE((Writes[0] + Writes[1]).starts_with(std::string(1010, 'a') + "\x1B[H\x1B[0;37;40m\u2588"));
  for (const std::string& One : Writes) EXPECT_LE(One.size(), 1024u);
}

// The locale variables of one case, and the program's locale, put back
// afterwards. An empty value is an unset variable.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* Name : Names) {
      const char* Value = std::getenv(Name);
      Saved.emplace_back(Value != nullptr, Value != nullptr ? Value : "");
    }
  }
  ~LocaleVariables() {
    for (std::size_t I = 0; I < std::size(Names); ++I)
      Set(Names[I], Saved[I].first ? Saved[I].second : "");
    std::setlocale(LC_ALL, "C");
  }
  static void Set(const char* Name, const std::string& Value) {
    if (Value.empty())
      unsetenv(Name);
    else
      setenv(Name, Value.c_str(), 1);
  }

 private:
  static constexpr const char* Names[] = {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LANG", "LOCPATH"};
  std::vector<std::pair<bool, std::string>> Saved;
};

struct LocaleCase {
  const char* Why;
  std::string All, Ctype, Lang;
  TEncodingMode Mode;
};

// "xx_XX" is installed nowhere, as "en_US.UTF-8" often is not on servers
// and in containers: then the variables still say how the terminal speaks.
TEST(TerminalEncoding, ShouldFollowTheLocaleByDefault) {
  const LocaleCase Cases[] = {
      {"an installed UTF-8 locale", "C.UTF-8", "", "", TEncodingMode::Utf8},
      {"LANG alone", "", "", "C.UTF-8", TEncodingMode::Utf8},
      {"the C locale", "C", "", "", TEncodingMode::CodePage437},
      {"POSIX", "POSIX", "", "", TEncodingMode::CodePage437},
      {"nothing set", "", "", "", TEncodingMode::CodePage437},
      {"an installed locale decides, whatever LANG says", "C", "", "xx_XX.UTF-8",
       TEncodingMode::CodePage437},
      {"not installed, LC_ALL names UTF-8", "xx_XX.UTF-8", "", "", TEncodingMode::Utf8},
      {"lower case without the hyphen", "", "xx_XX.utf8", "", TEncodingMode::Utf8},
      {"mixed case and a modifier", "", "", "xx_XX.Utf-8@euro", TEncodingMode::Utf8},
      {"the codeset alone, as a Mac sends it over ssh", "", "UTF-8", "", TEncodingMode::Utf8},
      {"the first one set decides", "xx_XX.ISO-8859-1", "", "xx_XX.UTF-8",
       TEncodingMode::CodePage437},
      {"LC_CTYPE before LANG", "", "xx_XX.ISO-8859-1", "xx_XX.UTF-8", TEncodingMode::CodePage437},
      {"no codeset named", "", "", "xx_XX", TEncodingMode::CodePage437},
      {"UTF-8 not as the codeset", "", "", "utf8_XX.ISO-8859-1", TEncodingMode::CodePage437},
  };
  for (const LocaleCase& C : Cases) {
    LocaleVariables Guard;
    LocaleVariables::Set("LC_ALL", C.All);
    LocaleVariables::Set("LC_CTYPE", C.Ctype);
    LocaleVariables::Set("LANG", C.Lang);
    EXPECT_EQ(m_Output_Linux::LocaleEncodingMode(), C.Mode) << C.Why;
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << C.Why << ": only the character type follows";
  }
}

// The locale is built into a directory of the test's own (LOCPATH), so the
// test needs no locale installed, only the locales package's sources.
TEST(TerminalEncoding, ShouldKeepNumbersInTheirOwnFormUnderAGermanLocale) {
  std::string Dir = (std::filesystem::temp_directory_path() / "quiltrix-locale-XXXXXX").string();
  ASSERT_NE(mkdtemp(Dir.data()), nullptr);
  const std::string Locale = "de_DE.ISO-8859-1";
  const std::string Build = "localedef -i de_DE -f ISO-8859-1 " + Dir + "/" + Locale + " >/dev/null 2>&1";
  const int Built = std::system(Build.c_str());
  LocaleVariables Guard;
  LocaleVariables::Set("LOCPATH", Dir);
  LocaleVariables::Set("LC_ALL", Locale);
  if (Built == 0) {
    // The locale is there, and it writes 1.5 as "1,5".
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    EXPECT_EQ(zStrings::RealToStr(1.5, 1), "       1,5");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(m_Output_Linux::LocaleEncodingMode(), TEncodingMode::CodePage437);
    EXPECT_EQ(zStrings::RealToStr(1.5, 1), "       1.5");
  }
  std::filesystem::remove_all(Dir);
  ASSERT_EQ(Built, 0) << "localedef cannot build " << Locale << " (the locales package has its sources)";
}

}  // namespace
