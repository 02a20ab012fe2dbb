// The font workshop from the editor: Alt-F, a font chosen, lettering with
// it, and the editor's font kept when the workshop is left with Esc.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "../editor/TestFont.h"
#include "ansi_render.h"
#include "e2e_fixture.h"

using namespace e2e;

namespace {

class FontWorkshop : public TE2eTest {
 protected:
  // Alt-F and the first file of the font browser, until Shown stands on
  // the screen.
  bool OpenFirstFontFile(std::string_view Shown, TWhere Where = TWhere::current()) {
    return Alt('f', Where) && WaitFor("Load Font", Where) && Key(Enter, Where) && WaitFor(Shown, Where);
  }

  // The editor started with the one font of the file Name holding Glyph,
  // and "A" lettered in it at column 78 of row 1.
  bool LetterAAtColumn78(const std::string& Name, const TTestGlyph& Glyph, TWhere Where = TWhere::current()) {
    if (!WriteFile(Name, TestFontFile(TestBlockFont, 1, {Glyph}), Where) || !Start(Where) ||
        !OpenFirstFontFile("Font: 1/1", Where) || !Key(Enter, Where) || !Key(Home, Where)) {
      return false;
    }
    for (int X = 1; X < 78; ++X) {
      if (!Key(Right, Where)) return false;
    }
    return Type("A", Where);
  }
};

// The font directory is the start directory: no quiltrix.ini names one.
bool WriteFonts(TE2eTest& Test) {
  return Test.WriteFile("block.tdf", TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}})) &&
         Test.WriteFile("color.tdf", TestFontFile(TestColorFont, 1,
                                                  {{'a', 1, 1, "a\x1C"}, {'d', 1, 1, "d\x2E"}}));
}

TEST_F(FontWorkshop, ShouldLetterWithTheColourFontChosenAndKeepItAfterEsc) {
  ASSERT_TRUE(WriteFonts(*this));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('f'));
  ASSERT_TRUE(WaitFor("Load Font"));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Font: 1/1"));
  EXPECT_EQ(Screen().Row(1).substr(0, 9), "color.tdf");
  ASSERT_TRUE(Key(Enter));

  ASSERT_TRUE(Type("ada"));
  TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 6), "a d a ") << S.Text();
  EXPECT_EQ(int(S.AttrAt(1, 1)), 0x1C);
  EXPECT_EQ(int(S.AttrAt(3, 1)), 0x2E);
  EXPECT_EQ(int(S.AttrAt(5, 1)), 0x1C);
  ASSERT_TRUE(Key(Backspace));
  S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 6), "a d   ") << S.Text();
  // Fonts have no glyph for a blank: it moves nothing.
  ASSERT_TRUE(Type(" "));
  EXPECT_EQ(Screen().CursorX(), 5);

  // The block font is looked at, then the workshop is left.
  ASSERT_TRUE(OpenFirstFontFile("block.tdf"));
  ASSERT_TRUE(Key(Esc));
  S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 6), "a d   ") << S.Text();
  // The layer comes back with the cursor it keeps; a place of our own.
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Type("d"));
  S = Screen();
  EXPECT_EQ(S.Row(3).substr(0, 2), "d ") << S.Text();
  EXPECT_EQ(int(S.AttrAt(1, 3)), 0x2E);
}

// Regression: the screen showed a glyph typed near the right edge one
// column short, while the layer (and so a repaint, a save, an export) held
// column 80 too.
TEST_F(FontWorkshop, ShouldShowAGlyphTypedNearTheEdgeUpToColumn80AtOnce) {
  ASSERT_TRUE(LetterAAtColumn78("wide.tdf", {'A', 4, 2, "ABCD\rEFGH"}));
  const TScreen Typed = Screen();
  EXPECT_EQ(Typed.Row(1).substr(76), " ABC") << Typed.Text();
  EXPECT_EQ(Typed.Row(2).substr(76), " EFG") << Typed.Text();

  ASSERT_TRUE(Alt('h'));  // the help screen, then the layer drawn again
  ASSERT_TRUE(Type(" "));
  const TScreen Repainted = Screen();
  EXPECT_EQ(Repainted.Rows(1, 2), Typed.Rows(1, 2)) << Repainted.Text();
}

// Regression: a letter typed at column 80, where no glyph has room, made
// Backspace rub out nothing from then on.
TEST_F(FontWorkshop, ShouldRubOutTheGlyphAtTheEdgeAfterALetterWithNoRoom) {
  ASSERT_TRUE(LetterAAtColumn78("three.tdf", {'A', 3, 1, "ABC"}));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(77) == "ABC"; }, "the glyph at 78-80"));
  ASSERT_TRUE(Type("A"));
  ASSERT_TRUE(Key(Backspace));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(76) == "    "; },
                        "columns 78-80 rubbed out"));
  EXPECT_EQ(Screen().CursorX(), 78);
}

// Regression: the workshop's sample lettering took the place of the size of
// the glyph typed last, so Backspace after a visit rubbed out only its
// first row.
TEST_F(FontWorkshop, ShouldRubOutTheWholeGlyphTypedBeforeAVisit) {
  ASSERT_TRUE(WriteFile("tall.tdf", TestFontFile(TestBlockFont, 1,
                                                 {{'A', 3, 4, "AAA\rAAA\rAAA\rAAA"}, {'a', 2, 1, "aA"}})));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Type("A"));
  ASSERT_EQ(Screen().CursorX(), 5);

  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return !S.Contains("Font: 1/1"); }, "the workshop to end"));
  ASSERT_TRUE(Key(Home));
  for (int X = 1; X < 5; ++X) ASSERT_TRUE(Key(Right));
  ASSERT_TRUE(Key(Backspace));
  const TScreen S = Screen();
  for (int Y = 1; Y <= 4; ++Y) EXPECT_EQ(S.Row(Y).substr(0, 4), "    ") << "row " << Y << "\n" << S.Text();
  EXPECT_EQ(S.CursorX(), 1);
}

// A glyph cell holding 26 (the arrow glyph) reaches Save Screen's file as
// a blank, and the " Info " box says so once the file is written.
TEST_F(FontWorkshop, ShouldSaveTheScreenWithABlankForACharacterAReaderActsOn) {
  ASSERT_TRUE(WriteFile("arrow.tdf", TestFontFile(TestColorFont, 1, {{'a', 2, 1, "\x1A\x1C" "b\x1C"}})));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));
  ASSERT_EQ(Screen().Row(3).substr(0, 2), "\x1A" "b") << Screen().Text();
  ASSERT_TRUE(Type("s"));
  ASSERT_TRUE(WaitFor(" Save Screen "));
  ASSERT_TRUE(Type("\t\t\x19" "shot.ans\r"));
  ASSERT_TRUE(WaitFor("1 cells hold characters an ANSI file cannot carry: written as blanks"));
  const std::string Saved = ReadFile("shot.ans").value_or("");
  ASSERT_TRUE(Key(Enter));
  EXPECT_FALSE(Screen().Contains("cells hold characters")) << Screen().Text();
  EXPECT_EQ(Saved.find('\x1A'), std::string::npos) << "rows 2 to 21 carry no end-of-file byte";
  const TArt Shown = RenderArt(Saved, 21);
  EXPECT_EQ(std::string{Shown[1][0].Ch} + Shown[1][1].Ch, " b") << "the glyph's row, as its second";
  EXPECT_EQ(Shown[1][0].Back, 1) << "the blank keeps the cell's colours";
}

// The editor runs as nobody in a working directory that takes no new file,
// with font files it may write: a new name or merged fonts would have to be
// written over the file in its place, so each is refused and the file stays.
TEST_F(FontWorkshop, ShouldNeverChangeAFontFileInItsPlace) {
  ASSERT_TRUE(WriteFonts(*this));
  for (const char* Name : {"block.tdf", "color.tdf"})
    ASSERT_EQ(chmod((Dir() + "/" + Name).c_str(), 0666), 0) << Name;
  const std::string Before = ReadFile("block.tdf").value_or("");
  SetLaunch({.SubDir = "", .Environment = {}, .AsNobody = true});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("block.tdf"));

  const auto ExpectRefused = [&](const char* Change) {
    ASSERT_TRUE(WaitFor("Error Writing File!")) << Change;
    ASSERT_TRUE(Key(Enter));
    EXPECT_EQ(ReadFile("block.tdf").value_or(""), Before) << Change;
    EXPECT_EQ(Files(), (std::vector<std::string>{"block.tdf", "color.tdf"})) << Change;
  };

  ASSERT_TRUE(Type("n\x19NEWNAME\r"));
  ExpectRefused("a new name");

  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitFor("Select Font"));
  ASSERT_TRUE(Key(Down));  // color.tdf
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Are you sure"));
  ASSERT_TRUE(Type("y"));
  ExpectRefused("fonts merged in");
}

constexpr std::size_t FileHeaderLength = 20;

// A font file holding the only font of One Count times over.
std::string RepeatedFont(const std::string& One, int Count) {
  std::string File = One.substr(0, FileHeaderLength);
  for (int I = 0; I < Count; ++I) File += One.substr(FileHeaderLength);
  return File;
}

// Six fonts and 256 merged: 249 fit under 255, the box says 7 did not, and
// the file read again lists all 255.
TEST_F(FontWorkshop, ShouldMergeOnlyAsManyFontsAsAFileHoldsAndSaySo) {
  const std::string Block = TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}});
  const std::string Color = TestFontFile(TestColorFont, 1, {{'a', 1, 1, "a\x1C"}});
  const std::string Base = RepeatedFont(Block, 6);
  ASSERT_TRUE(WriteFile("base.tdf", Base));
  ASSERT_TRUE(WriteFile("many.tdf", RepeatedFont(Color, 256)));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 6/6"));

  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitFor("Select Font"));
  ASSERT_TRUE(Key(Down));  // many.tdf
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Are you sure"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(WaitFor("7 Fonts Not Added: A File Holds 255 At Most"));
  EXPECT_EQ(ReadFile("base.tdf").value_or(""),
            Base + RepeatedFont(Color, 249).substr(FileHeaderLength))
      << "the six fonts, then the first 249 merged";
  EXPECT_EQ(Files(), (std::vector<std::string>{"base.tdf", "many.tdf"}));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Font: 255/255"));
}

// Regression: a merge through a mask with a directory part listed the
// font files of that directory but merged the file of the same name in the
// directory shown, one the user never chose.
TEST_F(FontWorkshop, ShouldMergeTheFontFileListedByAMaskWithADirectoryPart) {
  const std::string Base = TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}});
  const std::string Top = TestFontFile(TestColorFont, 1, {{'t', 1, 1, "t\x1C"}});
  const std::string Sub = TestFontFile(TestColorFont, 1, {{'s', 1, 1, "s\x2E"}});
  ASSERT_EQ(mkdir((Dir() + "/sub").c_str(), 0755), 0);
  ASSERT_TRUE(WriteFile("base.tdf", Base));
  ASSERT_TRUE(WriteFile("other.tdf", Top));
  ASSERT_TRUE(WriteFile("sub/other.tdf", Sub));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));

  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitFor("Select Font"));
  ASSERT_TRUE(Type("\t\t\x19" "sub/*.tdf\r"));
  const TScreen Listed = Screen();
  EXPECT_NE(Listed.Row(7).find("/sub/ "), std::string::npos) << "the path shown is sub's\n"
                                                               << Listed.Text();
  EXPECT_EQ(Listed.Row(10).substr(7, 11), " other.tdf ") << Listed.Text();
  EXPECT_EQ(Listed.Row(11).substr(7, 2), "  ") << "sub holds one font file\n" << Listed.Text();
  ASSERT_TRUE(Type("\t\t"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Are you sure"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(WaitFor("Font: 2/2"));
  EXPECT_EQ(ReadFile("base.tdf").value_or(""), Base + Sub.substr(FileHeaderLength))
      << "the font of sub/other.tdf merged";
  EXPECT_EQ(ReadFile("other.tdf").value_or(""), Top);
  EXPECT_EQ(ReadFile("sub/other.tdf").value_or(""), Sub);
}

// Each refusal leaves every file as it was, and its box names the cause.
TEST_F(FontWorkshop, ShouldNameTheCauseWhenAFontIsNotExportedOrMerged) {
  const std::string Block = TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}});
  const std::string Cut = Block.substr(0, Block.size() - 1);  // the glyph block runs past the end
  const std::string HeaderOnly = Block.substr(0, FileHeaderLength);
  ASSERT_TRUE(WriteFile("a.tdf", Block));
  ASSERT_TRUE(WriteFile("b.tdf", Cut));
  ASSERT_TRUE(WriteFile("c.tdf", HeaderOnly));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));

  const auto ExpectBox = [&](const char* Box) {
    ASSERT_TRUE(WaitFor(Box));
    ASSERT_TRUE(Key(Enter));
    EXPECT_EQ(ReadFile("a.tdf").value_or(""), Block) << Box;
    EXPECT_EQ(ReadFile("b.tdf").value_or(""), Cut) << Box;
    EXPECT_EQ(ReadFile("c.tdf").value_or(""), HeaderOnly) << Box;
    EXPECT_EQ(Files(), (std::vector<std::string>{"a.tdf", "b.tdf", "c.tdf"})) << Box;
  };
  // The save browser starts in the working directory, which holds a.tdf.
  ASSERT_TRUE(Type("e"));
  ASSERT_TRUE(WaitFor("Save Font As..."));
  ASSERT_TRUE(Type("\t\t\x19" "a.tdf\r"));
  ASSERT_TRUE(WaitFor("File Exists. Overwrite?"));
  ASSERT_TRUE(Type("y"));
  ExpectBox("That Is The Open Font File! Nothing Exported");

  const auto MergeWith = [&](int Downs) {
    ASSERT_TRUE(Type("m"));
    ASSERT_TRUE(WaitFor("Select Font"));
    for (int I = 0; I < Downs; ++I) ASSERT_TRUE(Key(Down));
    ASSERT_TRUE(Key(Enter));
    ASSERT_TRUE(WaitFor("Are you sure"));
    ASSERT_TRUE(Type("y"));
  };
  MergeWith(0);  // a.tdf itself
  ExpectBox("That Is The Open Font File! Nothing Merged");
  MergeWith(1);  // b.tdf, only a font cut short
  ExpectBox("No Whole Font In That File! Nothing Merged");
  MergeWith(2);  // c.tdf, a file header only
  ExpectBox("No Whole Font In That File! Nothing Merged");

  ASSERT_TRUE(Type("l"));
  ASSERT_TRUE(WaitFor("Load Font"));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 6) == "b.tdf "; }, "b.tdf shown"));
  ASSERT_TRUE(Type("e"));
  ASSERT_TRUE(WaitFor("Save Font As..."));
  ASSERT_TRUE(Type("\t\t\x19" "new.tdf\r"));
  ExpectBox("Damaged Font File! Nothing Exported");
}

// An export reads the font afresh: once its file is gone, nothing is
// written and the box says it cannot be read, not that it cannot be written.
TEST_F(FontWorkshop, ShouldSayTheOpenFontFileCannotBeReadWhenItIsGoneOnExport) {
  ASSERT_TRUE(WriteFile("a.tdf", TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}})));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));
  ASSERT_EQ(unlink((Dir() + "/a.tdf").c_str()), 0);
  ASSERT_TRUE(Type("e"));
  ASSERT_TRUE(WaitFor("Save Font As..."));
  ASSERT_TRUE(Type("\t\t\x19" "new.tdf\r"));
  ASSERT_TRUE(WaitFor("Error Opening File!"));
  EXPECT_FALSE(Screen().Contains("Error Writing File!")) << Screen().Text();
  EXPECT_TRUE(Files().empty()) << "nothing written";
}

// The base file is one font and then 213-byte stretches of zeros, without
// a signature, up to some 90,000 bytes short of the largest file the font
// reader takes; each of the two fonts merged is 60,000 bytes. One fits,
// and the file still loads with both.
TEST_F(FontWorkshop, ShouldMergeOnlyTheFontsThatKeepTheFileReadable) {
  constexpr std::size_t MostBytes = std::size_t{16} << 20;
  constexpr std::size_t FontLength = 60000;
  const std::string Base = TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}});
  const std::size_t Stretches = (MostBytes - 90000 - Base.size()) / 213;
  const std::size_t BaseSize = Base.size() + Stretches * 213;
  ASSERT_TRUE(WriteFile("base.tdf", Base));
  ASSERT_EQ(truncate((Dir() + "/base.tdf").c_str(), static_cast<off_t>(BaseSize)), 0);
  // A glyph of blanks makes each font FontLength bytes: header, size prefix, end byte.
  const std::string Big = TestFontFile(TestColorFont, 1, {{'z', 1, 1, std::string(FontLength - 216, ' ')}});
  ASSERT_TRUE(WriteFile("two.tdf", RepeatedFont(Big, 2)));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font: 1/1"));

  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitFor("Select Font"));
  ASSERT_TRUE(Key(Down));  // two.tdf
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Are you sure"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(WaitFor("1 Font Not Added: A File Holds 16 MiB At Most"));
  struct stat St {};
  ASSERT_EQ(stat((Dir() + "/base.tdf").c_str(), &St), 0);
  EXPECT_EQ(static_cast<std::size_t>(St.st_size), BaseSize + FontLength);
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Font: 2/2"));
}

TEST_F(FontWorkshop, ShouldListItsKeysOnH) {
  ASSERT_TRUE(WriteFonts(*this));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("block.tdf"));
  ASSERT_TRUE(Type("h"));
  ASSERT_TRUE(WaitFor("Fontorium v1.1"));
  const TScreen S = Screen();
  EXPECT_TRUE(S.Contains("ESC : Quit")) << S.Text();
  EXPECT_TRUE(S.Contains("C   : Substitute Color in X,Y Position")) << S.Text();
}

// A font file followed by two terabytes of a sparse run of zeros: refused
// before it is read, and the editor goes on.
TEST_F(FontWorkshop, ShouldRefuseAFontFileLargerThanAnyRealOne) {
  ASSERT_TRUE(WriteFile("huge.tdf", TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}})));
  ASSERT_EQ(truncate((Dir() + "/huge.tdf").c_str(), off_t{1} << 41), 0);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFirstFontFile("Font Loading Error"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Load Font"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return !S.Contains("Load Font"); },
                        "the workshop to end"));
  ASSERT_TRUE(Type("ok"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 3), "ok ") << S.Text();
}

}  // namespace
