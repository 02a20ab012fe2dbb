// The global commands: the list, and what each item does to every cell of
// the picture.
#include "quiltrix_linetools_global.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyStages.h"
#include "MenuScreen.h"
#include "m_Types.h"
#include "quiltrix_charsets.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;
using m_Types::CellAt;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

// A picture of three colours, with the zero cells a loaded file leaves
// at (10..12, 3) and a blank at (1, 2).
TConsoleImageRec Sample() {
  // Each column's attribute is picked by X % 3: column 1 gets 0xC3, column 2 gets 0x07 and column
  // 3 gets 0x1E. Each character is a lowercase letter from (X + Y) % 26, so (1, 1) holds 'c'.
  static const uint8_t Attrs[] = {0x1E, 0xC3, 0x07};
  // Starting from layer 1 keeps its other fields, so Sample differs from it only in the cells.
  TConsoleImageRec Image = LayerImages[1];
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X)
      CellAt(Image.Data, X, Y) = {Attrs[X % 3], static_cast<char>('a' + (X + Y) % 26)};
  // Cells {0, 0} hold attribute 0 and character #0, the only zero characters in the picture.
  for (int X = 10; X <= 12; ++X) CellAt(Image.Data, X, 3) = {0, 0};
  // All other cells hold letters, so this blank is the one cell that Replace Character with the
  // blank can change.
  CellAt(Image.Data, 1, 2) = {0x1E, ' '};
  return Image;
}

using TRule = TCharInfo (*)(TCharInfo Before, int X, int Y);

// The character is printed as an unsigned number, so #0 and high characters read clearly in a
// failure.
std::string Cell(TCharInfo C) {
  return "(" + std::to_string(C.Attr) + ", " + std::to_string(static_cast<unsigned char>(C.Ch)) + ")";
}

// The first cell of rows 1-25 that Rule does not account for, or "".
std::string FirstDifference(const TConsoleImageRec& Before, const TConsoleImageRec& After,
                            TRule Rule) {
  // Each cell of After is checked against Rule applied to the same cell of Before, row by row.
  // Only the first mismatch is reported, so a broken rule gives one message instead of 2000.
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      const TCharInfo Expected = Rule(CellAt(Before.Data, X, Y), X, Y);
      const TCharInfo Got = CellAt(After.Data, X, Y);
      if (Got.Attr != Expected.Attr || Got.Ch != Expected.Ch)
        return "(" + std::to_string(X) + ", " + std::to_string(Y) + ") holds " + Cell(Got) +
               ", expected " + Cell(Expected);
    }
  return "";
}

// This is the rule for cases that expect no cell to change.
TCharInfo Unchanged(TCharInfo Before, int, int) { return Before; }

// Item N of the list chosen.
std::string Item(int N) { return Times(N - 1, Down) + Enter; }

// The character picker starts on the blank, the colour picker on the
// current colour: the arrows step from there.
const std::string PickBlank = Enter;
const std::string PickBang = Right + Enter;     // "!"
const std::string PickZero = Up + Up + Enter;   // #0
const std::string PickCurrent = Enter;
// With GrChar.Attr 0x1E this picks 0x1F, and with 0x1D it picks 0x1E.
const std::string PickNextColour = Right + Enter;  // the next foreground

// One run of GlobalCommands on layer 1: the keys, the current colour, and the rule that every cell
// must satisfy afterwards.
struct GlobalCase {
  const char* Name;
  uint8_t Attr;                     // GrChar.Attr
  std::vector<std::string> Stages;  // a notice drops keys typed ahead: each stage ends with its OK
  TRule Rule;
  // When false, the screen at (40, 20) must still show the '.' that RunCase filled it with.
  bool Shown;  // the layer painted afterwards
};

void RunCase(const GlobalCase& C) {
  SCOPED_TRACE(C.Name);
  MenuScreen Screen;
  // The '.' fill lets the check at the end tell a repainted screen from an untouched one.
  Screen.Fill('.', 0x70);
  GrChar.Attr = C.Attr;
  LayerImages[1] = Sample();
  const TConsoleImageRec Before = LayerImages[1];
  // The cursor is placed here so the checks can show that GlobalCommands puts it back.
  zConsole::GotoXY(7, 9);
  Screen.Press(C.Stages[0]);
  {
    // The block ends Later's lifetime as soon as GlobalCommands returns, before the checks run.
    const TKeyStages Later(std::vector<std::string>(C.Stages.begin() + 1, C.Stages.end()));
    GlobalCommands(LayerImages[1]);
  }
  EXPECT_EQ(FirstDifference(Before, LayerImages[1], C.Rule), "");
  // Modified is expected even in the Esc cases, where no cell changes.
  EXPECT_TRUE(Modified) << "set whatever happened";
  EXPECT_EQ(zConsole::WhereX(), 7);
  EXPECT_EQ(zConsole::WhereY(), 9);
  const TCharInfo Layer = CellAt(LayerImages[1].Data, 40, 20);
  EXPECT_EQ(zConsole::GetCharAt(40, 20), C.Shown ? Layer.Ch : '.') << "the screen";
}

TEST(GlobalCommands, ShouldShowTheListInTheDialogLook) {
  MenuScreen Screen;
  Screen.Press("");
  RunUntilWaiting([] { GlobalCommands(LayerImages[1]); });
  ExpectPicture({"┌ Global ─────────────────────┐",
                 "│ Fill With Character         │",
                 "│ Fill With Foreground Color  │",
                 "│ Fill With BackGround Color  │",
                 "│ Fill With Current Color     │",
                 "│ Box                         │",
                 "│ Replace Color               │",
                 "│ Replace Character           │",
                 "│                             │",
                 "│                             │",
                 "└─────────────────────────────┘"},
                Screen.CharPicture(25, 9, 55, 19), "the list");
  const TLegend Legend = {{'i', 7}, {'H', 0x70}, {'d', 8}, {'w', 15}, {'c', 11}};
  // On the title row, column 25 is in 8, " Global " in 11, the rest of the frame in 8, and the
  // top-right corner in 15.
  EXPECT_EQ(Screen.Attrs(9, 25, 55, Legend), "dccccccccdddddddddddddddddddddw");
  EXPECT_EQ(Screen.Attrs(10, 26, 54, Legend), std::string(29, 'H')) << "the first item highlighted";
  EXPECT_EQ(Screen.Attrs(11, 26, 54, Legend), std::string(29, 'i'));
}

TEST(GlobalCommands, ShouldFillEveryCell) {
  // With 0xCB, Fill With Foreground Color keeps each cell's high nibble, so 0x1E becomes 0x1B.
  // Fill With BackGround Color keeps the low nibble, so 0x1E becomes 0xCE.
  const GlobalCase Cases[] = {
      {"Fill With Character", 0x4B, {Item(1) + PickBang},
       [](TCharInfo, int, int) { return TCharInfo{0x4B, '!'}; }, true},
      {"Fill With Character #0 chosen with Enter", 0x4B, {Item(1) + PickZero},
       [](TCharInfo, int, int) { return TCharInfo{0x4B, 0}; }, true},
      {"Fill With Foreground Color keeps background and blink", 0xCB, {Item(2)},
       [](TCharInfo B, int, int) { return TCharInfo{uint8_t((B.Attr & 0xF0) | 0x0B), B.Ch}; }, true},
      {"Fill With BackGround Color keeps the foreground", 0xCB, {Item(3)},
       [](TCharInfo B, int, int) { return TCharInfo{uint8_t(0xC0 | (B.Attr & 0x0F)), B.Ch}; }, true},
      {"Fill With Current Color", 0x4B, {Item(4)},
       [](TCharInfo B, int, int) { return TCharInfo{0x4B, B.Ch}; }, true},
  };
  for (const GlobalCase& C : Cases) RunCase(C);
}

TEST(GlobalCommands, ShouldChangeNothingButMarkTheDocumentOnEsc) {
  // Esc in the list leaves the screen unpainted. Leaving the character picker with Esc still
  // repaints the layer.
  const GlobalCase Cases[] = {
      {"Esc in the list", 0x4B, {Esc}, Unchanged, false},
      {"Fill With Character left with Esc", 0x4B, {Item(1) + Esc}, Unchanged, true},
  };
  for (const GlobalCase& C : Cases) RunCase(C);
}

// Set s drawn around the picture: the sides, then the corners over them.
TEST(GlobalCommands, ShouldFrameThePictureWithEachCharacterSet) {
  // Every set from 1 to CharSetCount is checked, each on a fresh screen and a fresh Sample.
  for (uint8_t Set = 1; Set <= CharSetCount; ++Set) {
    SCOPED_TRACE("set " + std::to_string(Set));
    MenuScreen Screen;
    GrChar.Attr = 0x4B;
    GrChar.CharSet = Set;
    LayerImages[1] = Sample();
    const TConsoleImageRec Before = LayerImages[1];
    zConsole::GotoXY(7, 9);
    Screen.Press(Item(5));
    GlobalCommands(LayerImages[1]);
    auto At = [](int X, int Y) { return CellAt(LayerImages[1].Data, X, Y); };
    // Positions 1-4 are the corners clockwise from top-left with bottom-right last, 5 is the
    // horizontal side and 6 the vertical side; each must also carry attribute 0x4B.
    auto Is = [Set](TCharInfo C, int Position) {
      return C.Attr == 0x4B && C.Ch == CharSetChar(Set, Position);
    };
    EXPECT_TRUE(Is(At(1, 1), 1) && Is(At(80, 1), 2) && Is(At(1, 25), 3) && Is(At(80, 25), 4))
        << "the corners";
    for (int X = 2; X <= 79; ++X) {
      EXPECT_TRUE(Is(At(X, 1), 5)) << "top, column " << X;
      EXPECT_TRUE(Is(At(X, 25), 5)) << "bottom, column " << X;
    }
    for (int Y = 2; Y <= 24; ++Y) {
      EXPECT_TRUE(Is(At(1, Y), 6)) << "left, row " << Y;
      EXPECT_TRUE(Is(At(80, Y), 6)) << "right, row " << Y;
      // Inside the frame only the characters are compared, not the attributes.
      for (int X = 2; X <= 79; ++X)
        if (At(X, Y).Ch != CellAt(Before.Data, X, Y).Ch) ADD_FAILURE() << "inside: " << X << ", " << Y;
    }
    EXPECT_EQ(zConsole::WhereX(), 7) << "the cursor back";
    EXPECT_EQ(zConsole::WhereY(), 9);
  }
}

TEST(GlobalCommands, ShouldReplaceOneColourOrCharacterWithAnother) {
  // For Replace Color, the first Enter closes the "Choose Original Color" notice. PickCurrent +
  // Enter then picks 0x1E and closes "Replace With...", and PickNextColour picks 0x1F. So only
  // column-3 cells and the blank at (1, 2) change.
  const GlobalCase Cases[] = {
      {"Replace Color", 0x1E, {Item(6) + Enter, PickCurrent + Enter, PickNextColour},
       [](TCharInfo B, int, int) { return B.Attr == 0x1E ? TCharInfo{0x1F, B.Ch} : B; }, true},
      {"Replace Color with the same colour", 0x1E, {Item(6) + Enter, PickCurrent + Enter, PickCurrent},
       Unchanged, true},
      {"Replace Color left with Esc in the first picker", 0x1E, {Item(6) + Enter, Esc}, Unchanged,
       true},
      // Esc would give the current colour 0x1D, which the picture does not hold.
      {"Replace Color left with Esc in the second picker", 0x1D,
       {Item(6) + Enter, PickNextColour + Enter, Esc}, Unchanged, true},
      {"Replace Character", 0x4B, {Item(7) + Enter, PickBlank + Enter, PickBang},
       [](TCharInfo B, int, int) { return B.Ch == ' ' ? TCharInfo{B.Attr, '!'} : B; }, true},
      // #0 chosen with Enter is a real choice: the zero cells take the character.
      {"Replace Character #0", 0x4B, {Item(7) + Enter, PickZero + Enter, PickBang},
       [](TCharInfo B, int, int) { return B.Ch == 0 ? TCharInfo{B.Attr, '!'} : B; }, true},
      {"Replace Character left with Esc in the first picker", 0x4B, {Item(7) + Enter, Esc},
       Unchanged, true},
      // Esc would give #0.
      {"Replace Character left with Esc in the second picker", 0x4B,
       {Item(7) + Enter, PickBlank + Enter, Esc}, Unchanged, true},
  };
  for (const GlobalCase& C : Cases) RunCase(C);
}

// Each of the 25 rows is searched, so a notice is found wherever it was drawn.
bool OnScreen(const ScreenKeys& Screen, const std::string& Text) {
  for (int Y = 1; Y <= 25; ++Y)
    if (Screen.Chars(Y, 1, 80).find(Text) != std::string::npos) return true;
  return false;
}

TEST(GlobalCommands, ShouldAskForTheOriginalThenTheReplacement) {
  const struct {
    std::vector<std::string> Stages;
    const char* Notice;
  } Cases[] = {
      {{Item(6)}, "Choose Original Color"},
      {{Item(6) + Enter, PickCurrent}, "Replace With..."},
      {{Item(7)}, "Choose Original Character"},
      {{Item(7) + Enter, PickBlank}, "Replace With..."},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Notice);
    MenuScreen Screen;
    Screen.Press(C.Stages[0]);
    // Each case stops at the picker that follows its notice. The check then reads the screen,
    // after Later.Show(), for the notice's text.
    const TKeyStages Later(std::vector<std::string>(C.Stages.begin() + 1, C.Stages.end()),
                           TKeyStages::TAtEnd::KeepScreen);
    GlobalCommands(LayerImages[1]);
    Later.Show();
    EXPECT_TRUE(OnScreen(Screen, C.Notice));
  }
}

}  // namespace
