// The screen oracle on its own: bytes straight into the virtual terminal.
#include <gtest/gtest.h>

#include <string>

#include "e2e_screen.h"
#include "m_Output_Linux.h"

using namespace e2e;

namespace {

struct TAttrCase {
  const char* Sgr;  // what the program sends before the character "x"
  uint8_t Attr;
  bool Exact;
  bool Default = false;  // in the terminal's own colours
  bool Bold = false;
};

TEST(VirtualTerminal, ShouldReadColoursBackAsPcAttributes) {
  const TAttrCase Cases[] = {
      // The eight ANSI foregrounds land in PC order (red and blue swap).
      {"\x1B[30;40m", 0x00, true}, {"\x1B[31;40m", 0x04, true}, {"\x1B[32;40m", 0x02, true},
      {"\x1B[33;40m", 0x06, true}, {"\x1B[34;40m", 0x01, true}, {"\x1B[35;40m", 0x05, true},
      {"\x1B[36;40m", 0x03, true}, {"\x1B[37;40m", 0x07, true},
      // Bold and the 90-97 codes both give the bright half.
      {"\x1B[1;31;40m", 0x0C, true, false, true},
      {"\x1B[1;30;40m", 0x08, true, false, true}, {"\x1B[94;40m", 0x09, true},
      {"\x1B[97;40m", 0x0F, true},
      // Backgrounds, and blink as bit 7.
      {"\x1B[37;41m", 0x47, true}, {"\x1B[37;44m", 0x17, true}, {"\x1B[37;46m", 0x37, true},
      {"\x1B[5;1;33;44m", 0x9E, true, false, true}, {"\x1B[5;30;47m", 0xF0, true},
      // The terminal's defaults read as light grey on black, and are told apart.
      {"\x1B[0m", 0x07, true, true}, {"\x1B[39;49m", 0x07, true, true},
      {"\x1B[37;49m", 0x07, true, true}, {"\x1B[39;40m", 0x07, true, true},
      // What a PC attribute cannot show.
      {"\x1B[7;37;40m", 0x07, false}, {"\x1B[4;37;40m", 0x07, false},
      {"\x1B[3;37;40m", 0x07, false}, {"\x1B[9;37;40m", 0x07, false},
      {"\x1B[38;5;200;40m", 0x07, false}, {"\x1B[38;2;1;2;3;40m", 0x07, false},
      {"\x1B[37;101m", 0x47, false},
  };
  for (const TAttrCase& C : Cases) {
    TVirtualTerminal Term;
    Term.Write(std::string(C.Sgr) + "x");
    TCell Cell = Term.Screen().Cell(1, 1);
    EXPECT_EQ(int(Cell.Attr), int(C.Attr)) << "after " << C.Sgr + 1;
    EXPECT_EQ(Cell.Exact, C.Exact) << "after " << C.Sgr + 1;
    EXPECT_EQ(Cell.DefaultColour, C.Default) << "after " << C.Sgr + 1;
    EXPECT_EQ(Cell.Bold, C.Bold) << "after " << C.Sgr + 1;
    EXPECT_EQ(Cell.Ch, 'x') << "after " << C.Sgr + 1;
  }
}

// What the writer sends for each attribute, read back by a real terminal:
// the attribute itself, in palette colours and without bold.
TEST(VirtualTerminal, ShouldShowEveryAttributeTheWriterSendsInItsOwnColours) {
  for (int Attr = 0; Attr < 256; ++Attr) {
    TVirtualTerminal Term;
    Term.Write("\x1B[1;5;7;35;42m" + m_Output_Linux::FullSgr(static_cast<uint8_t>(Attr)) + "x");
    const TCell Cell = Term.Screen().Cell(1, 1);
    EXPECT_EQ(int(Cell.Attr), Attr);
    EXPECT_TRUE(Cell.Exact) << "attribute " << Attr;
    EXPECT_FALSE(Cell.DefaultColour) << "attribute " << Attr;
    EXPECT_FALSE(Cell.Bold) << "attribute " << Attr;
  }
}

TEST(VirtualTerminal, ShouldReadGlyphsBackAsCodePage437Bytes) {
  TVirtualTerminal Term;
  // Box drawing, shades, a low glyph, the house at 127 and 255's no-break space.
  Term.Write("\u2554\u2550\u2557\u2591\u2592\u2593\u2588\u263A\u2302\u00A0A\u20AC");
  TScreen S = Term.Screen();
  EXPECT_EQ(S.Row(1).substr(0, 13), "\xC9\xCD\xBB\xB0\xB1\xB2\xDB\x01\x7F\xFF" "A?" " ");
  EXPECT_TRUE(S.Cell(1, 1).Exact);
  // The euro sign has no code page 437 byte.
  EXPECT_EQ(S.Cell(12, 1).Glyph, U'\u20AC');
  EXPECT_FALSE(S.Cell(12, 1).Exact);
  // A cell nothing was written to is a blank.
  EXPECT_EQ(S.CharAt(80, 25), ' ');
  EXPECT_EQ(S.Row(25), std::string(80, ' '));
}

TEST(VirtualTerminal, ShouldFindTextWithinOneRowOnly) {
  TVirtualTerminal Term;
  Term.Write("\x1B[3;75Hleft\x1B[4;1Hright\x1B[25;77H\u2554\u2550");
  TScreen S = Term.Screen();
  EXPECT_TRUE(S.Contains("left"));
  EXPECT_TRUE(S.Contains("right"));
  EXPECT_TRUE(S.Contains("\xC9\xCD"));
  EXPECT_FALSE(S.Contains("leftright"));
  EXPECT_FALSE(S.Contains("gone"));
}

TEST(VirtualTerminal, ShouldTrackTheCursor) {
  TVirtualTerminal Term;
  Term.Write("\x1B[12;34H");
  TScreen S = Term.Screen();
  EXPECT_EQ(S.CursorX(), 34);
  EXPECT_EQ(S.CursorY(), 12);
  EXPECT_TRUE(S.CursorVisible());
  Term.Write("\x1B[?25l\x1B[H");
  S = Term.Screen();
  EXPECT_EQ(S.CursorX(), 1);
  EXPECT_EQ(S.CursorY(), 1);
  EXPECT_FALSE(S.CursorVisible());
}

TEST(VirtualTerminal, ShouldDecodeUtf8SplitAnywhere) {
  TVirtualTerminal Term;
  const std::string Bytes = "\u2554\x1B[1;31m\u2591";
  for (char B : Bytes) Term.Write(std::string(1, B));
  TScreen S = Term.Screen();
  EXPECT_EQ(S.Row(1).substr(0, 2), "\xC9\xB0");
  EXPECT_EQ(int(S.AttrAt(2, 1)), 0x0C);
}

TEST(VirtualTerminal, ShouldRestoreTheMainScreenAfterTheAlternateOne) {
  TVirtualTerminal Term;
  Term.Write("shell prompt\x1B[?1049h\x1B[2J\x1B[Hfull screen");
  EXPECT_TRUE(Term.Screen().Contains("full screen"));
  Term.Write("\x1B[?1049l");
  EXPECT_TRUE(Term.Screen().Contains("shell prompt"));
  EXPECT_FALSE(Term.Screen().Contains("full screen"));
}

TEST(VirtualTerminal, ShouldAnswerACursorPositionQuery) {
  std::string Answer;
  TVirtualTerminal Term([&Answer](std::string_view Bytes) { Answer += Bytes; });
  Term.Write("\x1B[7;9H\x1B[6n");
  EXPECT_EQ(Answer, "\x1B[7;9R");
}

TEST(VirtualTerminal, ShouldPrintTheScreenReadably) {
  TVirtualTerminal Term;
  Term.Write("\u2554\u2550 top\x1B[25;1Hbottom\x1B[5;6H");
  std::string Text = Term.Screen().Text();
  EXPECT_NE(Text.find(" 1 |\u2554\u2550 top\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find(" 2 |\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("25 |bottom\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("cursor at column 6, row 5"), std::string::npos) << Text;
}

}  // namespace
