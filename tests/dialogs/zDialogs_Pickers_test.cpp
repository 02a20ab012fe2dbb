/*
 * Drives the list, colour, character and layer-title dialogs with key scripts on a ScreenKeys rig.
 * Each test fills the 80×25 screen with dots in attribute 7, queues keys with Press, calls one
 * dialog, and checks its return value. Table tests also check that the dialog puts back every
 * screen cell and reads no more keys than the script holds. Picture tests build a TScreenAtEnd
 * before the call and call Show after it, then compare character and attribute pictures of the
 * dialog's box, with Pad and Dots building the expected rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogRig.h"
#include "ScreenKeys.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput.h"

using namespace zDialogs;
using namespace TermKeys;

namespace {

// Cuts S to Width or pads it on the right with blanks, so an expected row has an exact width; e.g.
// Pad("Clouds", 35) is "Clouds" and 29 blanks. It counts bytes, so it is only given ASCII text
// here.
std::string Pad(const std::string& S, std::size_t Width) {
  return S.size() >= Width ? S.substr(0, Width) : S + std::string(Width - S.size(), ' ');
}

// The picture of an untouched area: Rows strings of Width dots, matching Fill('.', 7).
std::vector<std::string> Dots(int Rows, int Width) {
  return std::vector<std::string>(static_cast<std::size_t>(Rows),
                                  std::string(static_cast<std::size_t>(Width), '.'));
}

// ---- List pickers

TEST(ListPickers, ShouldReturnTheLineChosenOrTheirEscValue) {
  // Pick wraps each dialog so that pickers taking a start value fit the same table; Keys is the
  // whole script and Result the expected return.
  struct Case {
    const char* Name;
    std::function<uint8_t()> Pick;
    std::string Keys;
    uint8_t Result;
  };
  const Case Cases[] = {
      {"save format, Enter", SelectSaveFormat, Enter, 1},
      {"save format, last", SelectSaveFormat, Down + Down + Enter, 3},
      {"save format, Esc", SelectSaveFormat, Esc, 0},
      {"load format, second", SelectLoadFormat, Down + Enter, 2},
      {"load format, Esc", SelectLoadFormat, Down + Esc, 0},
      {"preparation, past the last", SelectPreparation, Down + Down + Down + Enter, 3},
      {"pipe preparation, last", SelectPipePreparation, Times(4, Down) + Enter, 5},
      {"pipe preparation, End", SelectPipePreparation, End + Enter, 5},
      {"pipe preparation, Esc", SelectPipePreparation, Esc, 0},
      {"font type, Block", SelectFontType, Down + Enter, 2},
      {"font type, Esc", SelectFontType, Esc, 0},
      {"draw mode from Color", [] { return SelectDrawMode(2); }, Enter, 2},
      {"draw mode from Line, up", [] { return SelectDrawMode(3); }, Up + Enter, 2},
      {"draw mode from Elite starts on Normal", [] { return SelectDrawMode(5); }, Enter, 1},
      {"draw mode from the font mode starts on Normal", [] { return SelectDrawMode(6); }, Enter, 1},
      {"draw mode, Esc", [] { return SelectDrawMode(3); }, Esc, PickerCancelled},
      {"charset from 4", [] { return SelectCharset(4); }, Enter, 4},
      {"charset, last", [] { return SelectCharset(1); }, End + Enter, 10},
      {"charset from 0 starts on the first", [] { return SelectCharset(0); }, Enter, 1},
      {"charset, Esc", [] { return SelectCharset(7); }, Esc, PickerCancelled},
  };
  // A fresh rig per case keeps one case's keys and screen out of the next.
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    EXPECT_EQ(C.Pick(), C.Result) << C.Name;
    EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), Dots(25, 80)) << C.Name << ": the screen comes back";
    // This fails if the picker wanted more keys than the script holds, that is, if Enter or Esc
    // did not end it.
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

// Letters for AttrPicture and Attrs: each stands for the attribute paired with it, e.g. 'b' is
// 0x70 and 'f' is 8.
const TLegend ListColours = {{'.', 7}, {'f', 8}, {'h', 15}, {'t', 11}, {'b', 0x70}};

TEST(ListPickers, ShouldDrawTheirItemsInTheStandardBox) {
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  Rig.Press(Down);
  TScreenAtEnd Waiting;
  EXPECT_EQ(SelectPipePreparation(), 0);
  Waiting.Show();
  // The frame covers columns 30-49 and rows 11-17. Its shadow, in attribute 8, takes the two
  // columns to the right and the row below, offset by two.
  ExpectPicture(
      {
          "┌ Preparation ─────┐..",
          "│ Clear Screen     │..",
          "│ No Pause         │..",
          "│ Clear & No Pause │..",
          "│ Home             │..",
          "│ None             │..",
          "└──────────────────┘..",
          "......................",
      },
      Rig.CharPicture(30, 11, 51, 18), "pipe preparation");
  ExpectPicture(
      {
          "ftttttttttttttfffffh..",
          "f..................fff",
          "fbbbbbbbbbbbbbbbbbbfff",
          "f..................fff",
          "f..................fff",
          "f..................fff",
          ".fffffffffffffffffffff",
          "..ffffffffffffffffffff",
      },
      Rig.AttrPicture(30, 11, 51, 18, ListColours), "pipe preparation colours");
}

// Start 2 plus one Down puts the bar on set 3, which is row 11 because set 1 is on row 9.
TEST(ListPickers, ShouldShowEachCharacterSetAsItsTenCharactersAndPutTheCursorBack) {
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  Rig.Press(Down);
  // The cursor is placed at (12,3) first, so the two checks below prove the picker restores it.
  zConsole::GotoXY(12, 3);
  TScreenAtEnd Waiting;
  EXPECT_EQ(SelectCharset(2), PickerCancelled);
  EXPECT_EQ(zConsole::WhereX(), 12);
  EXPECT_EQ(zConsole::WhereY(), 3);
  Waiting.Show();
  // Ten sets of ten characters each, inside a 14-wide box at columns 30-43 and rows 8-19.
  ExpectPicture(
      {
          "┌ Charset ───┐",
          "│ ┌┐└┘─│├┤┴┬ │",
          "│ ╔╗╚╝═║╟╣╩╦ │",
          "│ ╒╕╘╛═│╞╜╧╤ │",
          "│ ┼╬╪╫ƒΘ¢£Ö∩ │",
          "│ ░▒▓█▄▀▌▐■∙ │",
          "│ ╓╖╙╜─║╟╢╨╥ │",
          "│ «»≥≤⌠⌡÷≈≡√ │",
          "│ ªº¿⌐¬½¼°ⁿ² │",
          "│ αßΓδεφΩΣσµ │",
          "│ ΦΘΩ¢£¥ƒæÆ≈ │",
          "└────────────┘",
      },
      Rig.CharPicture(30, 8, 43, 19), "character sets");
  // Started on set 2, one down.
  EXPECT_EQ(Rig.Attrs(11, 30, 43, ListColours), "fbbbbbbbbbbbbf");
}

// ---- The colour picker

TEST(SelectColors, ShouldReturnTheColourChosenOrTheOldOneOnEsc) {
  struct Case {
    const char* Name;
    uint8_t Start;
    std::string Keys;
    uint8_t Result;
    bool Cancelled;
  };
  // The foreground is the low nibble (0-15), moved by Left and Right. The background is bits 4-6
  // (0-7), moved by Up and Down. Each stops at its ends. Example: from 0x07, Down twice takes
  // background 0 to 2 and Right takes foreground 7 to 8, giving 0x28. A start with bit 7 set, such
  // as 0x8F, becomes 0x7F on Enter. Esc returns the start untouched.
  const Case Cases[] = {
      {"Enter keeps the start", 0x1E, Enter, 0x1E, false},
      {"a blinking start is on background 7, and Enter drops the blink", 0x8F, Enter, 0x7F, false},
      {"Esc gives the start back, blink and all", 0x8F, Esc, 0x8F, true},
      {"Esc after moving", 0x12, Right + Down + Esc, 0x12, true},
      {"Enter on the start colour is no cancel", 0x07, Left + Right + Enter, 0x07, false},
      {"foreground 15 ignores Right", 0x0F, Right + Enter, 0x0F, false},
      {"background 0 ignores Up", 0x07, Up + Enter, 0x07, false},
      {"background 7 ignores Down", 0x70, Down + Enter, 0x70, false},
      {"foreground 0 ignores Left", 0x07, Times(8, Left) + Enter, 0x00, false},
      {"Down twice, Right", 0x07, Down + Down + Right + Enter, 0x28, false},
      {"other keys change nothing", 0x12, "x " + Home + Tab + Enter, 0x12, false},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    // The flag starts as the opposite of the expected value, so the next check proves SelectColors
    // writes it both ways.
    bool Cancelled = !C.Cancelled;
    EXPECT_EQ(SelectColors(C.Start, &Cancelled), C.Result) << C.Name;
    EXPECT_EQ(Cancelled, C.Cancelled) << C.Name;
    EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), Dots(25, 80)) << C.Name << ": the screen comes back";
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

// Without the flag pointer, Esc still gives back the start 0x34, even though Right had moved it.
TEST(SelectColors, ShouldWorkWithoutACancelFlag) {
  ScreenKeys Rig;
  Rig.Press(Right + Esc);
  EXPECT_EQ(SelectColors(0x34), 0x34);
}

// The start 0x1E is foreground 14 on background 1; the header shows the whole attribute as decimal
// 030.
TEST(SelectColors, ShouldShowSwatchesMarkersValuesAndSamples) {
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  Rig.Press("");
  zConsole::GotoXY(2, 24);
  TScreenAtEnd Waiting;
  SelectColors(0x1E);
  EXPECT_EQ(zConsole::WhereX(), 2);
  EXPECT_EQ(zConsole::WhereY(), 24);
  Waiting.Show();
  // Foreground 14 is marked on row 8, background 1 at the left on row 9.
  ExpectPicture(
      {"B Foreground" + std::string(11, ' ') + "FG: 14    BG: 01    AT: 030" + std::string(17, ' '),
       "a" + std::string(66, ' '), "c      " + Times(12, "██  ") + "██ │██│ ██  ",
       "k │  │ !\"#$%&'()*+,-./0123456789:;<=>? " + Times(26, "▓") + "  "},
      Rig.CharPicture(7, 6, 73, 9), "top of the picker");
  EXPECT_EQ(Rig.Chars(10, 13, 44), "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_");
  EXPECT_EQ(Rig.Chars(16, 13, 66), "Left/Right: Foreground Color  Up/Down:Background Color");
  // The swatches in their colours.
  for (int C = 1; C <= 15; ++C)
    EXPECT_EQ(zConsole::GetAttrAt(static_cast<uint8_t>(10 + 4 * C), 8), C)
        << "foreground swatch " << C;
  // Background swatch B sits in column 10 on row 8+B, in attribute 16*B, e.g. 0x70 on row 15.
  for (int B = 0; B <= 7; ++B)
    EXPECT_EQ(zConsole::GetAttrAt(10, static_cast<uint8_t>(8 + B)), 16 * B)
        << "background swatch " << B;
  // The sample text in the colour chosen; the shade rows 9, 12 and 14 in it
  // with foreground and background swapped.
  EXPECT_EQ(zConsole::GetAttrAt(13, 9), 0x1E);
  EXPECT_EQ(zConsole::GetAttrAt(44, 15), 0x1E);
  const char* Shades[] = {"▓", "░", "▒", "▒", "▓", "░", "█"};
  // Rows 9-15, columns 46-71, each hold 26 copies of one shade. 0xE1 is 0x1E with its nibbles
  // swapped.
  const uint8_t ShadeAttrs[] = {0xE1, 0x1E, 0x1E, 0xE1, 0x1E, 0xE1, 0x1E};
  for (int Row = 0; Row < 7; ++Row) {
    EXPECT_EQ(Rig.Chars(9 + Row, 46, 71), Times(26, Shades[Row])) << "shade row " << 9 + Row;
    EXPECT_EQ(zConsole::GetAttrAt(46, static_cast<uint8_t>(9 + Row)), ShadeAttrs[Row])
        << "shade row " << 9 + Row;
    EXPECT_EQ(zConsole::GetAttrAt(71, static_cast<uint8_t>(9 + Row)), ShadeAttrs[Row])
        << "shade row " << 9 + Row;
  }
  // On row 6, "FG: " at columns 30-33 is in attribute 15, and the value at 34-35 is in 7.
  EXPECT_EQ(Rig.Attrs(6, 30, 35, {{'h', 15}, {'.', 7}}), "hhhh..");
}

// ---- The character pickers

TEST(SelectChar, ShouldReturnTheCharacterChosenAndTellACancel) {
  // Start and Result are ints so cases can name 0-255 directly. They go to SelectChar as char and
  // come back through uint8_t.
  struct Case {
    const char* Name;
    int Start;
    std::string Keys;
    int Result;
    bool Cancelled;
  };
  // The grid has 16 columns and 16 rows, with code = row*16 + column. 'A' (65) is row 4, column 1;
  // Up and Left give row 3, column 0, which is 48 '0'. Twenty Rights stop at column 15, giving 79
  // 'O'. Twenty Downs stop at row 15, giving 241. Esc returns 0 with the flag set. Choosing
  // character 0 leaves the flag clear, so only the flag tells the two apart.
  const Case Cases[] = {
      {"Enter on the start", 'A', Enter, 'A', false},
      {"A is row 4, column 1: Up, Left", 'A', Up + Left + Enter, '0', false},
      {"Right stops at column 15", 'A', Times(20, Right) + Enter, 'O', false},
      {"Down stops at row 15", 'A', Times(20, Down) + Enter, 0xF1, false},
      {"255 ignores Right and Down", 255, Right + Down + Enter, 255, false},
      {"0 ignores Up and Left", 0, Up + Left + Enter, 0, false},
      {"character 0 chosen is no cancel", 1, Left + Enter, 0, false},
      {"Esc", 'A', Right + Esc, 0, true},
      {"other keys change nothing", 'A', "z" + Home + Enter, 'A', false},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    bool Cancelled = !C.Cancelled;
    EXPECT_EQ(static_cast<uint8_t>(SelectChar(static_cast<char>(C.Start), &Cancelled)), C.Result)
        << C.Name;
    EXPECT_EQ(Cancelled, C.Cancelled) << C.Name;
    EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), Dots(25, 80)) << C.Name << ": the screen comes back";
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

TEST(SelectChar, ShouldShowAll256CharactersAsGlyphsWithTheCurrentOneMarked) {
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  Rig.Press("");
  // The cursor starts in the bottom-right corner and must end there again after cells 8, 10 and 13
  // are drawn.
  zConsole::GotoXY(79, 25);
  TScreenAtEnd Waiting;
  SelectChar('A');
  EXPECT_EQ(zConsole::WhereX(), 79);
  EXPECT_EQ(zConsole::WhereY(), 25);
  Waiting.Show();
  // 8, 10 and 13 are cells like the others: nothing moves the cursor.
  ExpectPicture(
      {
          "┌ Chars ───────────┐",
          "│ Dec: 65 Hex: 41  │",
          "│  ☺☻♥♦♣♠•◘○◙♂♀♪♫☼ │",
          "│ ►◄↕‼¶§▬↨↑↓→←∟↔▲▼ │",
          "│  !\"#$%&'()*+,-./ │",
          "│ 0123456789:;<=>? │",
          "│ @ABCDEFGHIJKLMNO │",
      },
      Rig.CharPicture(30, 4, 49, 10), "top rows of the grid");
  EXPECT_EQ(Rig.Chars(20, 30, 49), "│ αßΓπΣσµτΦΘΩδ∞φε∩ │");
  EXPECT_EQ(Rig.Chars(22, 30, 49), "└──────────────────┘");
  // Row 10 from column 31: padding blank in 8, '@' in 7, 'A' at column 33 marked 0x7F, and the
  // closing blank at 48 in 8.
  EXPECT_EQ(Rig.Attrs(10, 31, 48, {{'f', 8}, {'.', 7}, {'y', 0x7F}}), "f.y..............f");
  EXPECT_EQ(Rig.Attrs(5, 32, 47, {{'h', 15}}), std::string(16, 'h'));
}

// A start of 100 and one Left give 99. The line must read two digits with no third digit left over
// from 100.
TEST(SelectChar, ShouldLeaveNoDigitOfALongerCodeBehind) {
  ScreenKeys Rig;
  Rig.Press(Left);
  TScreenAtEnd Waiting;
  SelectChar(100);
  Waiting.Show();
  EXPECT_EQ(Rig.Chars(5, 32, 47), "Dec: 99 Hex: 63 ");
}

// The font grid has two rows of 47 cells. Row 0 holds '!' to 'O' (33-79) and row 1 'P' to '~'
// (80-126), so code = 33 + row*47 + column. Right 46 times from '!' gives 79 'O', and Down from
// there gives 126 '~'. 'A' is column 32. A start outside 33-126 begins on '!', and Esc returns 0.
TEST(SelectTdfChar, ShouldReachEveryFontCharacterOfTheTwoRows) {
  struct Case {
    const char* Name;
    int Start;
    std::string Keys;
    int Result;
  };
  const Case Cases[] = {
      {"Enter on the first cell", '!', Enter, '!'},
      {"Right 46 times reaches O", '!', Times(46, Right) + Enter, 'O'},
      {"then Down reaches ~", '!', Times(46, Right) + Down + Enter, '~'},
      {"Right stops at the last column", '!', Times(50, Right) + Enter, 'O'},
      {"End", '!', End + Enter, 'O'},
      {"End, Home", '!', End + Home + Enter, '!'},
      {"Down stops at the second row", '!', Down + Down + Enter, 'P'},
      {"Up from ~", '~', Up + Enter, 'O'},
      {"A starts on column 32", 'A', Left + Enter, '@'},
      {"Left stops at column 0", 'P', Left + Enter, 'P'},
      {"a start outside the font starts on !", 200, Enter, '!'},
      {"Esc", 'A', Esc, 0},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    EXPECT_EQ(static_cast<uint8_t>(SelectTdfChar(static_cast<char>(C.Start))), C.Result) << C.Name;
    EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), Dots(25, 80)) << C.Name << ": the screen comes back";
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

// '#' (35) is column 2. Down adds 47 to give 82, which the Dec/Hex line shows as 82 and hex 52.
TEST(SelectTdfChar, ShouldDrawTheTwoRowsOfFortySevenCells) {
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  Rig.Press(Down);
  TScreenAtEnd Waiting;
  SelectTdfChar('#');
  Waiting.Show();
  // The title takes 12 columns, then 39 dashes and the corner, 52 columns in all: 14 to 65.
  std::string Top = "┌ TDF Chars ";
  for (int I = 0; I < 39; ++I) Top += "─";
  std::string Bottom = "└";
  for (int I = 0; I < 50; ++I) Bottom += "─";
  ExpectPicture(
      {
          Top + "┐",
          "│ " + Pad("Dec: 82 Hex: 52", 49) + "│",
          "│ !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNO  │",
          "│ PQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~  │",
          Bottom + "┘",
      },
      Rig.CharPicture(14, 8, 65, 12), "font characters");
  // The bar is on column 18 of row 11, which is 'R' (82).
  EXPECT_EQ(Rig.Attrs(11, 16, 19, {{'.', 7}, {'y', 0x7F}}), "..y.");
}

// ---- The layer-title form

TEST(EditLayerAttributes, ShouldKeepAnEditAnsweredYesAndTakeItBackOnNo) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::string Title;
  };
  // Title is the text after the form. Answering YES keeps the edit, and answering NO restores
  // "Layer #1". Enter starts an edit that keeps the old text and appends to it. Esc with nothing
  // edited ends the form without a question.
  const Case Cases[] = {
      // Esc before a letter would be an Alt key: the question is answered
      // by Enter and Space here.
      {"edited, YES", "t\x19Sky" + Enter + Esc + Enter, "Sky"},
      {"edited, NO", "t\x19Sky" + Enter + Esc + " " + Enter, "Layer #1"},
      {"Enter edits too, then YES", Enter + "s" + Enter + Esc + Enter, "Layer #1s"},
      {"not edited: no question", Esc, "Layer #1"},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    // zFieldInput keeps state between calls, so it is reset before each case and again after the
    // loop for later tests.
    zFieldInput::ResetFieldInput();
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    std::string Title = "Layer #1";
    EditLayerAttributes(Title);
    EXPECT_EQ(Title, C.Title) << C.Name;
    // Row 5 is where the form's item row is drawn (see the next test).
    EXPECT_EQ(Rig.Chars(5, 1, 80), std::string(80, '.')) << C.Name << ": the screen comes back";
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
  zFieldInput::ResetFieldInput();
}

TEST(EditLayerAttributes, ShouldShowTheTitleItemInItsBox) {
  ScreenKeys Rig;
  zFieldInput::ResetFieldInput();
  Rig.Fill('.', 7);
  Rig.Press("");
  TScreenAtEnd Waiting;
  std::string Title = "Clouds";
  EditLayerAttributes(Title);
  Waiting.Show();
  std::string Top = "┌ Layer Attributes ";
  for (int I = 0; I < 39; ++I) Top += "─";
  // The item row is a border, a blank, the label padded to 11, a blank, the value padded to 35,
  // then 9 blanks and the right border: 59 columns, 10 to 68.
  ExpectPicture(
      {
          Top + "┐",
          "│ " + Pad(" Title", 11) + " " + Pad("Clouds", 35) + Pad("", 9) + "│",
      },
      Rig.CharPicture(10, 4, 68, 5), "form");
  // The only item is the current one: its label highlighted, T in white.
  EXPECT_EQ(Rig.Attrs(5, 12, 29, {{'.', 7}, {'b', 0x70}, {'y', 0x7F}, {'f', 8}}),
            "bybbbbbbbbbf......");
}

}  // namespace
