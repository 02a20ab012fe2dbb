/*
 * Checks how typed keys reach the picture. TypedChar is tested on its own: it maps a key and a
 * draw mode to the character to write, or to nothing. The Typing fixture sends keys through
 * EditorRig and reads back both the layer and the screen, so each test can confirm the two agree.
 * It also counts beeps through SetBeepCall. The cases cover overwrite and insert mode, the last
 * column, the colour and line modes, the case and fade effects, the font mode with no font, and
 * InsertTab.
 */
#include "quiltrix_typing.h"

#include <gtest/gtest.h>

#include <string>

#include "EditorRig.h"
#include "quiltrix_beep.h"
#include "quiltrix_cursor.h"
#include "quiltrix_effects.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::TCharInfo;

namespace {

// Casts a code to char so that codes above 127, such as 146, can sit in char cases and strings.
constexpr char Ch(int Code) { return static_cast<char>(Code); }

// CountBeep raises this counter; SetUp installs CountBeep and zeroes the count, and TearDown
// removes it by passing nullptr, so later tests never call into it.
int Beeps = 0;
void CountBeep() { ++Beeps; }

class Typing : public ::testing::Test {
 protected:
  void SetUp() override {
    Beeps = 0;
    SetBeepCall(CountBeep);
  }
  void TearDown() override { SetBeepCall(nullptr); }

  // Types Keys from (X, Y) and returns the attributes of the cells typed.
  std::string AttrsTyped(const std::string& Keys, int X = 1, int Y = 1) {
    EditorRig::GoTo(X, Y);
    Rig.Keys(Keys);
    std::string Attrs;
    for (std::size_t I = 0; I < Keys.size(); ++I) {
      if (!Attrs.empty()) Attrs += ' ';
      Attrs += std::to_string(EditorRig::LayerCell(X + static_cast<int>(I), Y).Attr);
    }
    return Attrs;
  }

  EditorRig Rig;
};

TEST(TypedChar, ShouldTypeLettersByTheDrawMode) {
  struct {
    char K;
    uint8_t Mode;
    int Typed;  // -1: nothing
  } const Cases[] = {
      {'A', dmElite, 146},  {'o', dmElite, '0'}, {'[', dmElite, '['}, {'`', dmElite, '`'},
      {'z', dmElite, 'z'},  {'t', dmElite, 194}, {'S', dmElite, '$'}, {'5', dmElite, '5'},
      {'A', dmNormal, 'A'}, {'z', dmNormal, 'z'}, {'{', dmNormal, '{'}, {' ', dmNormal, ' '},
      {'@', dmNormal, '@'}, {'~', dmNormal, '~'},
      {'A', dmColor, -1},   {'[', dmColor, -1},  {'7', dmColor, '7'},
      {'q', dmLine, -1},    {'#', dmLine, '#'},
      {'A', 4, -1},         {'1', 4, '1'},
      {Ch(127), dmNormal, -1}, {Ch(31), dmNormal, -1}, {Ch(200), dmNormal, -1},
  };
  for (const auto& Case : Cases) {
    // The raw byte goes through unsigned char so that codes like 146 and 194 compare as positive
    // ints against Typed rather than as negative chars.
    const std::optional<char> Got = TypedChar(Case.K, Case.Mode);
    const int GotCode = Got ? static_cast<unsigned char>(*Got) : -1;
    EXPECT_EQ(GotCode, Case.Typed) << "key " << int(static_cast<unsigned char>(Case.K)) << " in mode "
                                   << int(Case.Mode);
  }
}

TEST_F(Typing, ShouldTypeAtTheCursorAndMoveRight) {
  GrChar.Attr = 0x1E;
  EditorRig::GoTo(10, 4);
  Rig.Keys("Hi 5!");
  EXPECT_EQ(EditorRig::LayerText(10, 4, 5), "Hi 5!");
  EXPECT_EQ(EditorRig::ScreenText(10, 4, 5), "Hi 5!");
  for (int X = 10; X < 15; ++X) {
    EXPECT_EQ(EditorRig::LayerCell(X, 4).Attr, 0x1E) << X;
    EXPECT_EQ(EditorRig::ScreenCell(X, 4).Attr, 0x1E) << X;
  }
  // Five keys from column 10 leave the cursor at 10 + 5 = 15.
  EXPECT_EQ(EditorRig::Cursor(), "(15, 4)");
  EXPECT_TRUE(Modified);
}

TEST_F(Typing, ShouldStayOnTheLastColumnAndOverwriteIt) {
  EditorRig::GoTo(79, 2);
  Rig.Keys("abc");
  // 'a' goes to column 79 and moves to 80, 'b' is written at 80 and the cursor stays, then 'c'
  // overwrites 'b', which leaves "ac".
  EXPECT_EQ(EditorRig::LayerText(79, 2, 2), "ac");
  EXPECT_EQ(EditorRig::Cursor(), "(80, 2)");
  EXPECT_EQ(EditorRig::LayerCell(1, 3).Ch, ' ') << "nothing runs on into the next row";
}

TEST_F(Typing, ShouldTypeEliteLookAlikes) {
  DrawMode = dmElite;
  EditorRig::GoTo(1, 1);
  Rig.Keys("Ao[1");
  const std::string Typed = {Ch(146), '0', '[', '1'};
  EXPECT_EQ(EditorRig::LayerText(1, 1, 4), Typed);
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 4), Typed);
}

TEST_F(Typing, ShouldWriteNoLettersInColorAndLineMode) {
  // Color mode: the letter writes nothing, the move right recolours the next
  // cell; a digit is written.
  DrawMode = dmColor;
  GrChar.Attr = 0x5D;
  LayerWriteStr(1, 1, 0x07, "xyz");
  // Copies the layer to the screen so the screen shows "xyz" before the keys, just as the layer
  // holds it.
  zConsole::RestoreScreen(LayerImages[CurLayer]);
  EditorRig::GoTo(1, 1);
  Rig.Keys("a7");
  // 'a' writes nothing and keeps cell 1's attribute 0x07, and its move right colours cell 2; '7'
  // is written at column 2 and its move right colours cell 3, so the cursor ends on column 3.
  EXPECT_EQ(EditorRig::LayerText(1, 1, 3), "x7z");
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Attr, 0x07);
  EXPECT_EQ(EditorRig::LayerCell(2, 1).Attr, 0x5D);
  EXPECT_EQ(EditorRig::LayerCell(3, 1).Attr, 0x5D);
  EXPECT_EQ(EditorRig::ScreenCell(3, 1).Attr, 0x5D);
  EXPECT_EQ(EditorRig::Cursor(), "(3, 1)");

  // Line mode: the moves right join line characters into the typed cells.
  DrawMode = dmLine;
  GrChar.CharSet = 1;
  GrChar.Attr = 0x07;
  LineDir = dirNone;
  EditorRig::GoTo(1, 5);
  Rig.Keys("ab1");
  const std::string Joined = {' ', Ch(196), Ch(196), ' '};
  EXPECT_EQ(EditorRig::LayerText(1, 5, 4), Joined);
  EXPECT_EQ(EditorRig::Cursor(), "(4, 5)");
}

TEST_F(Typing, ShouldShiftTheRowRightInInsertMode) {
  EditorRig::GoTo(1, 3);
  // Home returns to column 1 and Ins turns insert on, so 'x' pushes "ABC" one cell right.
  Rig.Keys("ABC" + keys::Home + keys::Ins + "x");
  EXPECT_EQ(EditorRig::LayerText(1, 3, 5), "xABC ");
  EXPECT_EQ(EditorRig::ScreenText(1, 3, 5), "xABC ");
  EXPECT_EQ(EditorRig::Cursor(), "(2, 3)");
  Rig.Keys("y");
  EXPECT_EQ(EditorRig::LayerText(1, 3, 5), "xyABC");
}

TEST_F(Typing, ShouldLoseTheLastCellOfARowShiftedInInsertMode) {
  LayerWriteStr(1, 2, 0x07, std::string(80, '.'));
  LayerWriteChar(80, 2, 0x07, 'Q');
  LayerWriteChar(79, 2, 0x07, 'P');
  GrChar.Insert = true;
  EditorRig::GoTo(78, 2);
  Rig.Keys("z");
  // Typing 'z' at column 78 shifts columns 78 and 79 right, so 'P' moves to 80 and 'Q' drops off
  // the row instead of wrapping to row 3.
  EXPECT_EQ(EditorRig::LayerText(77, 2, 4), ".z.P");
  // At column 80 nothing shifts: the character replaces the cell.
  EditorRig::GoTo(80, 2);
  Rig.Keys("w");
  EXPECT_EQ(EditorRig::LayerText(77, 2, 4), ".z.w");
  EXPECT_EQ(EditorRig::ScreenText(77, 2, 4), ".z.w");
  EXPECT_EQ(EditorRig::LayerCell(1, 3).Ch, ' ');
}

TEST_F(Typing, ShouldColourEachCharacterByItsKindWithCaseFx) {
  WriteFx = fxCase;
  GrChar.CaseCaps = "|15|17";
  GrChar.CaseLowers = "|07";
  GrChar.CaseNumbers = "|12";
  GrChar.CaseSymbols = "|10";
  // Capital 31, lower 7, digit 12; the blank and '-' both take the symbols' 10.
  EXPECT_EQ(AttrsTyped("Aa1 -"), "31 7 12 10 10");
}

TEST_F(Typing, ShouldFadeEachWordWithFadeFx) {
  WriteFx = fxFade;
  GrChar.FadeList = "|08|07|15";
  GrChar.FadeCount = FadeWordCount(GrChar.FadeList);
  GrChar.FadePos = 1;
  // A blank restarts the fade, and takes its first colour itself.
  EXPECT_EQ(AttrsTyped("abcd ef"), "8 7 15 15 8 7 15");
}

TEST_F(Typing, ShouldApplyTheEffectInEliteModeToo) {
  DrawMode = dmElite;
  WriteFx = fxCase;
  GrChar.CaseCaps = "|14";
  EXPECT_EQ(AttrsTyped("A"), "14");
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, Ch(146));
}

TEST_F(Typing, ShouldOnlyBeepInTheDrawFontModeWithoutAFont) {
  DrawMode = dmTheDrawFont;
  EditorRig::GoTo(5, 5);
  Rig.Keys("A !");
  // Each of the three keys beeps; none moves the cursor or writes a cell.
  EXPECT_EQ(Beeps, 3);
  EXPECT_EQ(EditorRig::Cursor(), "(5, 5)");
  EXPECT_EQ(EditorRig::LayerText(5, 5, 3), "   ");
}

TEST_F(Typing, ShouldShiftTheRowByTheTabWidthFromTheLayer) {
  GrChar.Attr = 0x1F;
  LayerWriteStr(1, 6, 0x07, "abcdefghij");
  LayerWriteChar(80, 6, 0x07, 'Z');
  zConsole::RestoreScreen(LayerImages[CurLayer]);
  // What the screen shows over the picture must not get into it.
  zConsole::WriteXY(4, 6, 0x70, "S");
  GrChar.Tabs = 3;
  EditorRig::GoTo(3, 6);
  InsertTab();
  // Three blanks go in at column 3 and "cdefghij" moves three cells right. The blanks take
  // GrChar.Attr 0x1F while the moved cells keep 0x07, and the cursor does not move.
  EXPECT_EQ(EditorRig::LayerText(1, 6, 13), "ab   cdefghij");
  EXPECT_EQ(EditorRig::ScreenText(1, 6, 13), "ab   cdefghij");
  EXPECT_EQ(EditorRig::LayerCell(3, 6).Attr, 0x1F);
  EXPECT_EQ(EditorRig::LayerCell(6, 6).Attr, 0x07);
  EXPECT_EQ(EditorRig::LayerCell(80, 6).Ch, ' ') << "Z was pushed out";
  EXPECT_EQ(EditorRig::Cursor(), "(3, 6)");
}

TEST_F(Typing, ShouldKeepAWideTabWithinTheRow) {
  struct {
    int Tabs, X;
    const char* Row;  // columns 75..80
  } const Cases[] = {
      {0, 76, "uvwxyz"},    // nothing moves
      {90, 78, "uvw   "},   // more than the row: only blanks up to column 80
      {255, 1, "      "},
      {4, 77, "uv    "},
  };
  for (const auto& Case : Cases) {
    LayerWriteStr(75, 7, 0x07, "uvwxyz");
    GrChar.Tabs = static_cast<uint8_t>(Case.Tabs);
    EditorRig::GoTo(Case.X, 7);
    InsertTab();
    EXPECT_EQ(EditorRig::LayerText(75, 7, 6), Case.Row) << "tabs " << Case.Tabs << " at " << Case.X;
    EXPECT_EQ(EditorRig::LayerCell(1, 8).Ch, ' ');
  }
}

}  // namespace
