// The line tools: the cursor row aligned, cleared and filled.
#include "quiltrix_linetools_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MenuScreen.h"
#include "m_Types.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;
using m_Types::CellAt;
using m_Types::TConsoleImageRec;

namespace {

// Every case works on this row, with the cursor placed on it.
constexpr uint8_t Row = 12;
constexpr uint8_t Current = 0x4B;  // GrChar.Attr

// Row Y of the current layer: its characters with #0 as ".", and its
// attributes as letters: C the current colour, y 0x1E, r 0xC3, 0 for 0,
// w 7, and the fill results F (0x1B), f (0xCB), g (0x0B), B (0x4E),
// b (0x43), h (0x47).
std::string Chars(int Y) {
  // #0 cells read as '.', so they can be told apart from blanks.
  std::string Text;
  for (int X = 1; X <= 80; ++X) {
    const char Ch = CellAt(LayerImages[CurLayer].Data, X, Y).Ch;
    Text += Ch == 0 ? '.' : Ch;
  }
  return Text;
}

std::string Attrs(int Y) {
  std::string Text;
  for (int X = 1; X <= 80; ++X) {
    switch (CellAt(LayerImages[CurLayer].Data, X, Y).Attr) {
      case Current: Text += 'C'; break;
      case 0x1E: Text += 'y'; break;
      case 0xC3: Text += 'r'; break;
      case 0x00: Text += '0'; break;
      case 0x1B: Text += 'F'; break;
      case 0x4E: Text += 'B'; break;
      case 0xCB: Text += 'f'; break;
      case 0x43: Text += 'b'; break;
      case 0x0B: Text += 'g'; break;
      case 0x47: Text += 'h'; break;
      case 0x07: Text += 'w'; break;
      // An attribute with no letter gives '?', so the comparison fails and shows where.
      default: Text += '?'; break;
    }
  }
  return Text;
}

// Text from column X (1-based) on a row of Fill, Width columns in all.
std::string At(int X, const std::string& Text, char Fill = '.', int Width = 80) {
  // The row starts as all Fill, and Text overwrites it from column X. So At(39, "ab") is 38 dots,
  // "ab", then 40 dots.
  std::string Line(static_cast<std::size_t>(Width), Fill);
  Line.replace(static_cast<std::size_t>(X - 1), Text.size(), Text);
  return Line;
}

std::string Item(int N) { return Times(N - 1, Down) + Enter; }

struct LineCase {
  const char* Name;
  std::string Text;  // from column 1 of a blank row, in 0x1E and 0xC3 by turns
  std::string Keys;
  std::string Chars;  // the row afterwards
  std::string Attrs;
};

void RunCases(const LineCase* First, const LineCase* Last) {
  for (const LineCase* C = First; C != Last; ++C) {
    SCOPED_TRACE(C->Name);
    MenuScreen Screen;
    GrChar.Attr = Current;
    TConsoleImageRec& Layer = LayerImages[1];
    // Characters past 80 are ignored. Index 0 takes 0x1E and index 1 takes 0xC3, so "abcdef" reads
    // "yryryr".
    for (std::size_t I = 0; I < C->Text.size() && I < 80; ++I)
      CellAt(Layer.Data, static_cast<int>(I) + 1, Row) = {I % 2 == 0 ? uint8_t{0x1E} : uint8_t{0xC3},
                                                          C->Text[I]};
    // This copy is compared, row by row, to show that the tool changed no other row.
    const TConsoleImageRec Before = Layer;
    // Column 20 is away from every result column, so the cursor check cannot pass by chance.
    zConsole::GotoXY(20, Row);
    Screen.Press(C->Keys);
    LineTools();
    EXPECT_EQ(Chars(Row), C->Chars);
    EXPECT_EQ(Attrs(Row), C->Attrs);
    // Each row is 160 bytes of cells and is compared whole.
    for (int Y = 1; Y <= m_Types::ScreenLines; ++Y) {
      if (Y == Row) continue;
      EXPECT_EQ(std::memcmp(&Layer.Data.Line[Y - 1], &Before.Data.Line[Y - 1], 160), 0)
          << "row " << Y << " is not touched";
    }
    // A single cell at column 40 shows the layer was drawn back onto the screen.
    EXPECT_EQ(zConsole::GetCharAt(40, Row), CellAt(Layer.Data, 40, Row).Ch) << "shown";
    EXPECT_EQ(zConsole::WhereX(), 20) << "the cursor stays";
    EXPECT_EQ(zConsole::WhereY(), Row);
  }
}

const std::string Blanks(80, ' ');
const std::string Eighty = std::string(40, 'x') + std::string(40, 'y');
const std::string SeventyNine = Eighty.substr(0, 79);

TEST(LineTools, ShouldAlignTheTrimmedTextInTheCurrentColour) {
  // Align trims blanks at both ends and keeps blanks inside the text. The text gets the current
  // colour, and every cell outside it becomes #0 in attribute 0. Right alignment ends the text at
  // column 79: five characters start at 75.
  const LineCase Cases[] = {
      {"two characters centred from column 39", "     ab   ", Item(1), At(39, "ab"), At(39, "CC", '0')},
      {"five characters centred", "Title", Item(1), At(37, "Title"), At(37, "CCCCC", '0')},
      {"an empty row centred leaves 80 zero cells", "", Item(1), At(1, ""), At(1, "", '0')},
      {"a row of blanks centred", Blanks, Item(1), At(1, ""), At(1, "", '0')},
      {"empty cells inside the text read as blanks", std::string("a\0\0b", 4), Item(1),
       At(38, "a  b"), At(38, "CCCC", '0')},
      {"79 characters centred start at column 1", SeventyNine, Item(1), At(1, SeventyNine),
       At(1, std::string(79, 'C'), '0')},
      {"80 characters centred fill the row", Eighty, Item(1), Eighty, std::string(80, 'C')},
      {"right: the text ends at column 79", "  Title", Item(2), At(75, "Title"),
       At(75, "CCCCC", '0')},
      {"79 characters right start at column 1", SeventyNine, Item(2), At(1, SeventyNine),
       At(1, std::string(79, 'C'), '0')},
      {"80 characters right fill the row", Eighty, Item(2), Eighty, std::string(80, 'C')},
      {"left", "   left  text ", Item(3), At(1, "left  text"), At(1, std::string(10, 'C'), '0')},
  };
  RunCases(std::begin(Cases), std::end(Cases));
}

TEST(LineTools, ShouldClearAndFillTheRow) {
  const std::string Before = "abcdef";
  // Past "abcdef", the row holds blanks in 0x07. With 0x4B, Fill FG turns 0x1E into 0x1B, 0xC3
  // into 0xCB and 0x07 into 0x0B. Fill BG gives 0x4E, 0x43 and 0x47. Clear Line leaves every cell
  // #0 in the current colour.
  const LineCase Cases[] = {
      {"Clear Line", Before, Item(4), At(1, ""), std::string(80, 'C')},
      {"Fill FG keeps background and blink", Before, Item(5), At(1, Before, ' '),
       At(1, "FfFfFf", 'g')},
      {"Fill BG keeps the foreground", Before, Item(6), At(1, Before, ' '), At(1, "BbBbBb", 'h')},
      {"Fill Char.", Before, Item(7) + Right + Enter, std::string(80, '!'), std::string(80, 'C')},
      {"Fill Char. with #0 chosen with Enter", Before, Item(7) + Up + Up + Enter, At(1, ""),
       std::string(80, 'C')},
  };
  RunCases(std::begin(Cases), std::end(Cases));
}

TEST(LineTools, ShouldChangeNothingOnEsc) {
  const std::string Before = "abcdef";
  // After Esc the row still shows its set-up: "abcdef" in alternating 0x1E and 0xC3, followed by
  // blanks in 0x07.
  const LineCase Cases[] = {
      {"Esc in the list", Before, Esc, At(1, Before, ' '), At(1, "yryryr", 'w')},
      {"Esc in the character picker", Before, Item(7) + Esc, At(1, Before, ' '),
       At(1, "yryryr", 'w')},
  };
  RunCases(std::begin(Cases), std::end(Cases));
}

TEST(LineTools, ShouldShowTheListInTheDialogLook) {
  MenuScreen Screen;
  Screen.Press("");
  RunUntilWaiting(LineTools);
  ExpectPicture({"┌ Line Tools ────────────┐",
                 "│ Center Text            │",
                 "│ Right Text             │",
                 "│ Left Text              │",
                 "│ Clear Line             │",
                 "│ Fill FG                │",
                 "│ Fill BG                │",
                 "│ Fill Char.             │",
                 "└────────────────────────┘"},
                Screen.CharPicture(30, 11, 55, 19), "the list");
  const TLegend Legend = {{'i', 7}, {'H', 0x70}};
  // The first item is highlighted in 0x70, and the items below it are in 7.
  EXPECT_EQ(Screen.Attrs(12, 31, 54, Legend), std::string(24, 'H'));
  EXPECT_EQ(Screen.Attrs(13, 31, 54, Legend), std::string(24, 'i'));
}

}  // namespace
