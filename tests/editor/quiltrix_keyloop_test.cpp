/*
 * Checks the editor's key loop. The three attribute steppers are tried as plain functions on a
 * table of values. Every other case feeds key strings through an EditorRig, then inspects the
 * current layer, the screen, the cursor and shared editor state such as GrChar, CurLayer,
 * DrawMode, LastKey and Modified. Typed characters go into whichever layer CurLayer names, so
 * tests with several layers set CurLayer before each key. The PgUp and PgDn cases switch
 * Settings.PgKeys on first, and the row-25 cases switch the status bar off so it is not drawn over
 * what they read.
 */
#include "quiltrix_keyloop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EditorRig.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::TCharInfo;

namespace {

// Turns a code above 127 into a plain char, so such codes can sit in a brace list without a
// narrowing error.
constexpr char Ch(int Code) { return static_cast<char>(Code); }

TEST(AttributeKeys, ShouldStepTheForegroundTheBackgroundOrSwapThem) {
  struct {
    const char* Key;
    uint8_t (*Step)(uint8_t);
    uint8_t Before, After;
  } const Cases[] = {
      {"Alt-Q", NextForeground, 0x0F, 0x00}, {"Alt-Q", NextForeground, 0x1F, 0x10},
      {"Alt-Q", NextForeground, 0x8F, 0x80}, {"Alt-Q", NextForeground, 0x07, 0x08},
      {"Alt-W", NextBackground, 0x07, 0x17}, {"Alt-W", NextBackground, 0x77, 0x07},
      {"Alt-W", NextBackground, 0x87, 0x07}, {"Alt-W", NextBackground, 0x6E, 0x7E},
      {"Alt-I", SwapAttrHalves, 0x1E, 0xE1}, {"Alt-I", SwapAttrHalves, 0x07, 0x70},
  };
  // Foreground wraps the low four bits from 0x0F to 0x00 and keeps the high bits (0x8F gives
  // 0x80). Background adds 0x10 (0x07 to 0x17, 0x6E to 0x7E), but 0x77 and 0x87 both go back to
  // 0x07. The swap exchanges the halves, so 0x1E becomes 0xE1.
  for (const auto& Case : Cases)
    EXPECT_EQ(Case.Step(Case.Before), Case.After) << Case.Key << " on " << int(Case.Before);
}

class KeyLoop : public ::testing::Test {
 protected:
  EditorRig Rig;
};

TEST_F(KeyLoop, ShouldChangeTheAttributeOfTheNextTypedCharacter) {
  // From the starting attribute 7, Alt-Q gives 0x08 for 'a', Alt-W then gives 0x18 for 'b', and
  // Alt-I swaps that to 0x81 for 'c'. Each change lasts until the next one.
  EditorRig::GoTo(1, 1);
  Rig.Keys(keys::Alt('q') + "a" + keys::Alt('w') + "b" + keys::Alt('i') + "c");
  EXPECT_EQ(EditorRig::LayerText(1, 1, 3), "abc");
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Attr, 0x08);
  EXPECT_EQ(EditorRig::LayerCell(2, 1).Attr, 0x18);
  EXPECT_EQ(EditorRig::LayerCell(3, 1).Attr, 0x81);
  EXPECT_EQ(EditorRig::ScreenCell(3, 1).Attr, 0x81);
}

TEST_F(KeyLoop, ShouldTakeTheColourUnderTheCursorFromTheLayer) {
  LayerWriteChar(5, 25, 0x3C, 'x');
  // The status bar covers row 25 on the screen.
  zConsole::WriteXY(1, 25, 0x1F, std::string(80, '='));
  EditorRig::GoTo(5, 25);
  // The screen cell under the cursor holds 0x1F, so 0x3C can only come from the layer.
  Rig.Keys(keys::Alt('u'));
  EXPECT_EQ(GrChar.Attr, 0x3C);
}

TEST_F(KeyLoop, ShouldTypeTheCharacterSetWithTheFunctionKeys) {
  GrChar.CharSet = 5;
  GrChar.Attr = 0x1E;
  EditorRig::GoTo(3, 2);
  std::string Keys;
  // F1 to F10 each type one character of set 5 in 0x1E and move the cursor right, ten steps from
  // column 3 to 13.
  for (int N = 1; N <= 10; ++N) Keys += keys::F(N);
  Rig.Keys(Keys);
  const std::string Blocks = {Ch(176), Ch(177), Ch(178), Ch(219), Ch(220),
                              Ch(223), Ch(221), Ch(222), Ch(254), Ch(249)};
  EXPECT_EQ(EditorRig::LayerText(3, 2, 10), Blocks);
  EXPECT_EQ(EditorRig::ScreenText(3, 2, 10), Blocks);
  for (int X = 3; X <= 12; ++X) EXPECT_EQ(EditorRig::LayerCell(X, 2).Attr, 0x1E) << X;
  EXPECT_EQ(EditorRig::Cursor(), "(13, 2)");
  EXPECT_TRUE(Modified);
}

// The F-key character is written as it is, and the move right then joins
// into it as every Line mode move does.
TEST_F(KeyLoop, ShouldNotJoinTheFunctionKeyCharacterInLineMode) {
  DrawMode = dmLine;
  GrChar.CharSet = 1;
  LayerWriteChar(10, 4, 0x07, Ch(179));
  EditorRig::GoTo(10, 4);
  Rig.Keys(keys::F(5));
  EXPECT_EQ(EditorRig::LayerCell(10, 4).Ch, Ch(196)) << "written over the vertical line as it is";
  Rig.Keys(keys::F(6));
  EXPECT_EQ(EditorRig::LayerCell(11, 4).Ch, Ch(197)) << "the move right joins into the vertical";
}

// Marks layer k with its number at (1, 1).
void MarkLayers(int Count) {
  while (LayerCount < Count) ASSERT_TRUE(AddLayer("L"));
  // LayerWriteChar writes into the current layer, so CurLayer is pointed at each layer in turn and
  // ends at Count.
  for (int K = 1; K <= Count; ++K) {
    CurLayer = static_cast<int8_t>(K);
    LayerWriteChar(1, 1, 0x07, static_cast<char>('0' + K));
  }
}

TEST_F(KeyLoop, ShouldStepThroughTheLayersWithPgUpAndPgDn) {
  Settings.PgKeys = true;
  MarkLayers(3);
  struct {
    int From;
    std::string Key;
    int To;
  } const Cases[] = {
      {1, keys::PgUp, 2}, {3, keys::PgUp, 1}, {2, keys::PgDn, 1}, {1, keys::PgDn, 3},
  };
  // With three layers, PgUp climbs and wraps from 3 to 1, and PgDn descends and wraps from 1 to 3.
  for (const auto& Case : Cases) {
    CurLayer = static_cast<int8_t>(Case.From);
    // A text attribute other than 7 set beforehand shows that the switch resets it to 7.
    zConsole::SetTextAttr(0x4F);
    EditorRig::GoTo(30, 12);
    Rig.Keys(Case.Key);
    EXPECT_EQ(CurLayer, Case.To) << "from layer " << Case.From;
    EXPECT_EQ(EditorRig::ScreenCell(1, 1).Ch, '0' + Case.To) << "the layer is shown";
    EXPECT_EQ(EditorRig::Cursor(), "(30, 12)");
    EXPECT_EQ(zConsole::GetTextAttr(), 7);
  }
}

TEST_F(KeyLoop, ShouldRedrawTheOneLayerWithPgUpAndPgDn) {
  Settings.PgKeys = true;
  LayerWriteChar(1, 1, 0x07, 'L');
  // With one layer, both keys stay on layer 1 but still redraw it: the '-' written to the screen
  // is replaced by the layer's 'L'.
  for (const std::string& Key : {keys::PgUp, keys::PgDn}) {
    zConsole::WriteXY(1, 1, 0x07, "-");
    EditorRig::GoTo(30, 12);
    Rig.Keys(Key);
    EXPECT_EQ(CurLayer, 1);
    EXPECT_EQ(EditorRig::ScreenCell(1, 1).Ch, 'L');
    EXPECT_EQ(EditorRig::Cursor(), "(30, 12)");
  }
}

TEST_F(KeyLoop, ShouldGoToTheLayerNumberedOnRowTwentyFive) {
  MarkLayers(3);
  ShowStatusBar = false;  // row 25 as the command leaves it
  CurLayer = 1;
  EditorRig::GoTo(30, 12);
  // The field holds the current layer's number; Backspace takes it away.
  Rig.Keys(keys::Alt('j') + keys::Backspace + "3\r");
  EXPECT_EQ(CurLayer, 3);
  EXPECT_EQ(EditorRig::ScreenCell(1, 1).Ch, '3') << "the layer is shown";
  // Row 25 is blank because the screen is cleared before the layer is shown, and the cursor ends
  // at (1, 1) rather than where it was.
  EXPECT_EQ(EditorRig::ScreenText(1, 25, 20), std::string(20, ' ')) << "over a cleared screen";
  EXPECT_EQ(EditorRig::Cursor(), "(1, 1)");
  EXPECT_EQ(zConsole::GetTextAttr(), 7);
}

TEST_F(KeyLoop, ShouldKeepTheLayerForANumberThatNamesNone) {
  MarkLayers(3);
  ShowStatusBar = false;  // the status bar would be drawn over the prompt
  // Zero, a number above 30, 4 with only three layers, letters, a negative number and an empty
  // answer are each refused.
  for (const char* Answer : {"0", "31", "4", "xy", "-1", ""}) {
    CurLayer = 2;
    EditorRig::GoTo(30, 12);
    Rig.Keys(keys::Alt('j') + keys::Backspace + Answer + "\r");
    EXPECT_EQ(CurLayer, 2) << "answer \"" << Answer << "\"";
    // A refused answer leaves the prompt on row 25 and puts the cursor back where it was.
    EXPECT_EQ(EditorRig::ScreenText(1, 25, 21), "Select Layer 1 to 30 ") << "the prompt stays";
    EXPECT_EQ(EditorRig::Cursor(), "(30, 12)") << "answer \"" << Answer << "\"";
  }
  // The prompt is drawn on the screen only and never written into the layer.
  EXPECT_EQ(EditorRig::LayerText(1, 25, 6), "      ") << "the prompt is not part of the picture";
}

TEST_F(KeyLoop, ShouldTakeTheCursorBeforeEveryKey) {
  EditorRig::GoTo(20, 6);
  // The loop stores the cursor before it handles each key. After "ab" the stored position is (22,
  // 6), taken before Down moves the cursor, and an extended key leaves LastKey at 0.
  Rig.Keys("ab" + keys::Down);
  EXPECT_EQ(GrChar.LoopX, 22);
  EXPECT_EQ(GrChar.LoopY, 6);
  EXPECT_EQ(LastKey, 0) << "an extended key";
  Rig.Keys("c");
  // The next key records the row that Down moved to.
  EXPECT_EQ(GrChar.LoopY, 7);
  EXPECT_EQ(LastKey, 'c');
}

TEST_F(KeyLoop, ShouldToggleTheRulerAndTheStatusBar) {
  // The ruler starts off and the status bar on, so one press of each flips them and a second press
  // flips them back.
  Rig.Keys(keys::Alt('r'));
  EXPECT_TRUE(ShowRuler);
  Rig.Keys(keys::Alt('z'));
  EXPECT_FALSE(ShowStatusBar);
  Rig.Keys(keys::Alt('r') + keys::Alt('z'));
  EXPECT_FALSE(ShowRuler);
  EXPECT_TRUE(ShowStatusBar);
}

// Keys outside the tables, and the keys whose commands are not there yet,
// leave the picture, the cursor and the drawing state alone.
TEST_F(KeyLoop, ShouldIgnoreKeysWithoutACommand) {
  LayerWriteStr(1, 1, 0x07, "picture");
  zConsole::RestoreScreen(LayerImages[CurLayer]);
  EditorRig::GoTo(4, 4);
  // The whole layer record, cursor fields included, and the drawing state are copied, so any
  // change made by an ignored key shows up.
  const m_Types::TConsoleImageRec Before = LayerImages[1];
  const TGrChar Drawing = GrChar;
  const std::string Keys[] = {
      "\x01", "\x03", "\x1B[3~" /* Del */, "\x1B[24~" /* F12 */, keys::Alt('y'),
      // Block mode, the open browser and the save format list, left at once with Esc.
      keys::Alt('b') + "\x1B", keys::Alt('o') + "\x1B", keys::Alt('s') + "\x1B",
  };
  for (const std::string& Key : Keys) Rig.Keys(Key);
  EXPECT_EQ(std::memcmp(&Before, &LayerImages[1], sizeof Before), 0);
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 7), "picture");
  EXPECT_EQ(EditorRig::Cursor(), "(4, 4)");
  EXPECT_EQ(GrChar.Attr, Drawing.Attr);
  EXPECT_EQ(GrChar.CharSet, Drawing.CharSet);
  EXPECT_EQ(DrawMode, dmNormal);
  EXPECT_EQ(CurLayer, 1);
  EXPECT_FALSE(Modified);
}

}  // namespace
