#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zMenuBox.h"

using namespace zMenuBox;
using m_Types::TConsoleImageRec;

namespace {

// Colours no two of which are alike, so a piece drawn in the wrong one shows.
constexpr uint8_t Frame = 0x1A, Edge = 0x2B, LowCorner = 0x3C, HighCorner = 0x4D,
                  ShadowColour = 0x05, TitleColour = 0x6E;
const TLegend Distinct = {{'f', Frame},      {'e', Edge},         {'l', LowCorner},
                          {'h', HighCorner}, {'s', ShadowColour}, {'t', TitleColour},
                          {'g', 0x07}};

void UseDistinctColours(TMenuBox& Box) {
  Box.FrameStyle = 1;
  Box.FrameAttr = Frame;
  Box.EdgeAttr = Edge;
  Box.LowCornerAttr = LowCorner;
  Box.HighCornerAttr = HighCorner;
  Box.ShadowAttr = ShadowColour;
  Box.TitleAttr = TitleColour;
}

TConsoleImageRec Capture() {
  TConsoleImageRec Image;
  zConsole::SaveScreen(Image);
  return Image;
}

// Rows 1-25, the cursor and the colour of two captures are the same.
void ExpectSameScreen(const TConsoleImageRec& Expected, const TConsoleImageRec& Actual) {
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      const auto& E = CellAt(Expected.Data, X, Y);
      const auto& A = CellAt(Actual.Data, X, Y);
      ASSERT_TRUE(E.Ch == A.Ch && E.Attr == A.Attr)
          << "cell " << X << "," << Y << ": expected '" << E.Ch << "' in " << int(E.Attr)
          << ", got '" << A.Ch << "' in " << int(A.Attr);
    }
  EXPECT_EQ(Expected.CursorX, Actual.CursorX);
  EXPECT_EQ(Expected.CursorY, Actual.CursorY);
  EXPECT_EQ(Expected.CursorA, Actual.CursorA);
}

const std::vector<std::string> InfoBoxChars = {".................",
                                               "..┌ Info ────┐...",
                                               "..│          │...",
                                               "..│          │...",
                                               "..│          │...",
                                               "..└──────────┘...",
                                               "................."};

TEST(TMenuBox, ShouldDrawARaisedBoxWithTitleAndShadow) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuBox Box;
  UseDistinctColours(Box);
  Box.Title = " Info ";
  Box.TitleAlign = 1;
  Box.Open(3, 2, 14, 6);
  ExpectPicture(InfoBoxChars, Rig.CharPicture(1, 1, 17, 7), "characters");
  // The interior takes the left edge's colour; the shadow lies one row
  // below and two columns right, and keeps the characters under it.
  ExpectPicture({"ggggggggggggggggg",
                 "ggfttttttffffhggg",
                 "ggfffffffffffessg",
                 "ggfffffffffffessg",
                 "ggfffffffffffessg",
                 "ggleeeeeeeeeeessg",
                 "ggggssssssssssssg"},
                Rig.AttrPicture(1, 1, 17, 7, Distinct), "attributes");
}

TEST(TMenuBox, ShouldSwapTheColoursWhenSunken) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuBox Box;
  UseDistinctColours(Box);
  Box.Sunken = true;
  Box.DropShadow = false;
  Box.Title = "T";
  Box.TitleAlign = 1;
  Box.Open(2, 1, 6, 4);
  ExpectPicture({".┌T──┐.", ".│   │.", ".│   │.", ".└───┘."}, Rig.CharPicture(1, 1, 7, 4),
                "characters");
  ExpectPicture({"ghthhfg", "geeeefg", "geeeefg", "gellllg"}, Rig.AttrPicture(1, 1, 7, 4, Distinct),
                "attributes");
}

TEST(TMenuBox, ShouldDrawSunkenDefaultsDarkOnTopAndLightAtTheBottom) {
  ScreenKeys Rig;
  TMenuBox Box;
  Box.Sunken = true;
  Box.Open(10, 5, 20, 8);
  const TLegend Legend = {{'d', 0x78}, {'l', 0x7F}};
  EXPECT_EQ(Rig.Attrs(5, 10, 19, Legend), "dddddddddd");  // top row
  EXPECT_EQ(Rig.Attrs(6, 10, 19, Legend), "dddddddddd");  // left edge and interior
  EXPECT_EQ(Rig.Attrs(8, 11, 20, Legend), "llllllllll");  // bottom row
}

TEST(TMenuBox, ShouldDrawTheStandardDialogLook) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuBox Box;
  ApplyBoxStyle(Box);
  Box.Title = " Info ";
  Box.Open(3, 2, 14, 6);
  ExpectPicture(InfoBoxChars, Rig.CharPicture(1, 1, 17, 7), "characters");
  // dark grey frame and shadow, white top-right corner, light grey
  // bottom-left corner, light cyan title
  const TLegend Legend = {{'d', 0x08}, {'w', 0x0F}, {'g', 0x07}, {'c', 0x0B}};
  ExpectPicture({"ggggggggggggggggg",
                 "ggdccccccddddwggg",
                 "ggddddddddddddddg",
                 "ggddddddddddddddg",
                 "ggddddddddddddddg",
                 "gggdddddddddddddg",
                 "ggggddddddddddddg"},
                Rig.AttrPicture(1, 1, 17, 7, Legend), "attributes");
}

struct TStyleCase {
  uint8_t Style;
  std::vector<std::string> Rows;
};

TEST(TMenuBox, ShouldDrawEachFrameStyle) {
  const TStyleCase Cases[] = {
      {1, {"┌─┐", "│ │", "└─┘"}}, {2, {"╔═╗", "║ ║", "╚═╝"}}, {3, {"╓─╖", "║ ║", "╙─╜"}},
      {4, {"╒═╕", "│ │", "╘═╛"}}, {5, {"█▀█", "█ █", "█▄█"}}, {6, {"█▀▄", "█ █", "▀▄█"}},
      {7, {"   ", "   ", "   "}}, {8, {".-.", "| |", "`-'"}},
  };
  for (const TStyleCase& Case : Cases) {
    ScreenKeys Rig;
    Rig.Fill('x', 0x07);
    TMenuBox Box;
    Box.FrameStyle = Case.Style;
    Box.DropShadow = false;
    Box.Open(5, 5, 7, 7);
    SCOPED_TRACE("style " + std::to_string(Case.Style));
    ExpectPicture(Case.Rows, Rig.CharPicture(5, 5, 7, 7), "frame");
  }
}

TEST(TMenuBox, ShouldDrawTheSmallestBoxes) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuBox Narrow;
  Narrow.FrameStyle = 1;
  Narrow.DropShadow = false;
  Narrow.Open(2, 2, 3, 4);  // no interior columns
  ExpectPicture({"┌┐", "││", "└┘"}, Rig.CharPicture(2, 2, 3, 4), "X2 = X1 + 1");

  TMenuBox Flat;
  Flat.FrameStyle = 1;
  Flat.DropShadow = false;
  Flat.Open(10, 8, 14, 8);  // the bottom row lands on the top row
  EXPECT_EQ(Rig.Chars(8, 9, 15), ".└───┘.");
  EXPECT_EQ(Rig.Chars(9, 9, 15), ".......");
}

struct TTitleCase {
  std::string Title;
  uint8_t Align;
  std::string Row;  // columns 1-26 of the top row
};

// The box spans columns 10-21: an inner width of 10, a whole row of 12.
TEST(TMenuBox, ShouldPlaceTheTitleByAlignment) {
  const TTitleCase Cases[] = {
      {"Hi", 0, ".........┌────Hi────┐....."},
      {"Odd", 0, ".........┌───Odd────┐....."},
      {"Hi", 1, ".........┌Hi────────┐....."},
      {"Hi", 2, ".........┌────────Hi┐....."},
      {"Hi", 3, ".........┌──────────┐....."},
      {"Hi", 4, ".........     Hi     ....."},
      {"Odd", 4, ".........    Odd     ....."},  // the odd blank goes right
      {"Hi", 5, ".........Hi          ....."},
      {"Hi", 6, ".........          Hi....."},
      {"Hi", 7, ".........┌──────────┐....."},
      {"Hi", 200, ".........┌──────────┐....."},
      // longer than the box: centring runs over both corners; (10 - 15) div 2
      // rounds toward zero, to -2
      {"ABCDEFGHIJKLMNOP", 0, ".......ABCDEFGHIJKLMNOP..."},
      {"ABCDEFGHIJKLMNO", 0, "........ABCDEFGHIJKLMNO..."},
      {"ABCDEFGHIJKLMNOP", 2, "....ABCDEFGHIJKLMNOP┐....."},
      // the padded forms are cut to the row
      {"ABCDEFGHIJKLMNOP", 4, ".........ABCDEFGHIJKL....."},
      {"ABCDEFGHIJKLMNOP", 5, ".........ABCDEFGHIJKL....."},
      {"ABCDEFGHIJKLMNOP", 6, ".........ABCDEFGHIJKL....."},
  };
  for (const TTitleCase& Case : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 0x07);
    TMenuBox Box;
    UseDistinctColours(Box);
    Box.DropShadow = false;
    Box.Title = Case.Title;
    Box.TitleAlign = Case.Align;
    Box.Open(10, 3, 21, 5);
    EXPECT_EQ(Rig.Chars(3, 1, 26), Case.Row)
        << "title '" << Case.Title << "', align " << int(Case.Align);
    // every title character is in the title colour
    for (int X = 1; X <= 26; ++X) {
      const char Ch = zConsole::GetCharAt(X, 3);
      if (Ch >= 'A' && Ch <= 'Z') {
        EXPECT_EQ(zConsole::GetAttrAt(X, 3), TitleColour) << "column " << X;
      }
    }
    EXPECT_EQ(Rig.Chars(2, 1, 26), std::string(26, '.'));
    EXPECT_EQ(Rig.Chars(4, 9, 9), ".");
  }
}

TEST(TMenuBox, ShouldDrawNoTitleWhenItIsEmpty) {
  for (uint8_t Align = 0; Align <= 7; ++Align) {
    ScreenKeys Rig;
    Rig.Fill('.', 0x07);
    TMenuBox Box;
    UseDistinctColours(Box);
    Box.DropShadow = false;
    Box.TitleAlign = Align;
    Box.Open(10, 3, 21, 5);
    EXPECT_EQ(Rig.Chars(3, 9, 22), ".┌──────────┐.") << "align " << int(Align);
    EXPECT_EQ(Rig.Attrs(3, 10, 21, Distinct), "fffffffffffh") << "align " << int(Align);
  }
}

struct TClipCase {
  uint8_t X1, Y1, X2, Y2, Align;
  std::string Title;
  int Row;
  std::string Expected;  // columns 1-80 of the title row
};

// A title that would start left of column 1 or end past column 80 is cut
// there; it never wraps round to the other side or onto the next row.
TEST(TMenuBox, ShouldClipALongTitleToItsRow) {
  const std::string Alphabet = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
  const TClipCase Cases[] = {
      // starts at 1 + 1 + (4 - 20) div 2 = -6: characters 8 onwards show from column 1
      {1, 1, 6, 3, 0, Alphabet, 1, "HIJKLMNOPQRST" + std::string(67, '.')},
      // starts at 4 - 22 = -18: the last three show
      {1, 5, 4, 7, 2, "ABCDEFGHIJKLMNOPQRSTUV", 5, "TUV\xBF" + std::string(76, '.')},
      // starts at column 71: ten characters fit
      {70, 1, 79, 3, 1, Alphabet, 1, std::string(69, '.') + "\xDA" "ABCDEFGHIJ"},
  };
  for (const TClipCase& Case : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 0x07);
    TMenuBox Box;
    Box.FrameStyle = 1;
    Box.DropShadow = false;
    Box.Title = Case.Title;
    Box.TitleAlign = Case.Align;
    Box.Open(Case.X1, Case.Y1, Case.X2, Case.Y2);
    SCOPED_TRACE("box at " + std::to_string(Case.X1) + "," + std::to_string(Case.Y1));
    std::string Row;
    for (uint8_t X = 1; X <= 80; ++X) Row += zConsole::GetCharAt(X, static_cast<uint8_t>(Case.Row));
    EXPECT_EQ(Row, Case.Expected);
    // the rows of the frame below the title row are the frame's alone
    std::string Next;
    for (uint8_t X = 1; X <= 80; ++X)
      Next += zConsole::GetCharAt(X, static_cast<uint8_t>(Case.Row + 1));
    EXPECT_EQ(Next.find_first_not_of(".\xB3 "), std::string::npos) << Next;
  }
}

TEST(TMenuBox, ShouldRestoreTheScreenFromBeforeTheFirstOpen) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  zConsole::GotoXY(7, 9);
  zConsole::SetTextAttr(0x1E);
  const TConsoleImageRec Before = Capture();
  TMenuBox Box;
  Box.Open(5, 5, 20, 10);
  zConsole::WriteXY(40, 20, 0x4F, "between the opens");
  Box.Open(30, 5, 50, 10);  // the file dialogs open their boxes again
  Box.Close();
  ExpectSameScreen(Before, Capture());
  EXPECT_EQ(zConsole::WhereX(), 7);
  EXPECT_EQ(zConsole::WhereY(), 9);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x1E);
}

TEST(TMenuBox, ShouldCloseOnlyWhatItSaved) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  const TConsoleImageRec Before = Capture();
  TMenuBox Never;
  Never.Close();  // never opened: draws nothing
  ExpectSameScreen(Before, Capture());
  EXPECT_FALSE(Never.ScreenSaved);

  TMenuBox Box;
  Box.Open(5, 5, 20, 10);
  Box.Close();
  EXPECT_TRUE(Box.ScreenSaved);
  zConsole::WriteXY(1, 1, 0x4F, "later");
  Box.Close();  // the same screen again
  ExpectSameScreen(Before, Capture());
}

TEST(TMenuBox, ShouldGiveOneTonedFramesTheFrameColour) {
  ScreenKeys Rig;
  TMenuBox Box;
  UseDistinctColours(Box);
  Box.TwoTone = false;
  Box.DropShadow = false;
  Box.Open(2, 2, 6, 4);
  EXPECT_EQ(Box.EdgeAttr, Frame);
  EXPECT_EQ(Box.LowCornerAttr, Frame);
  EXPECT_EQ(Box.HighCornerAttr, Frame);
  ExpectPicture({"fffff", "fffff", "fffff"}, Rig.AttrPicture(2, 2, 6, 4, Distinct), "one tone");
  // the fields themselves changed: a later two-toned Open keeps them
  Box.TwoTone = true;
  Box.FrameAttr = Edge;
  Box.Open(2, 2, 6, 4);
  EXPECT_EQ(Box.EdgeAttr, Frame);
  EXPECT_EQ(Box.LowCornerAttr, Frame);
  EXPECT_EQ(Box.HighCornerAttr, Frame);
}

TEST(TMenuBox, ShouldLeaveTheBoxOnTheScreenWhenDestroyed) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  {
    TMenuBox Box;
    Box.FrameStyle = 1;
    Box.Open(2, 2, 5, 4);
  }
  ExpectPicture({"┌──┐", "│  │", "└──┘"}, Rig.CharPicture(2, 2, 5, 4), "after Destroy");
}

TEST(TMenuBox, ShouldHideAndShowOnlyScreensItKept) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  const TConsoleImageRec Before = Capture();

  TMenuBox Unopened;
  Unopened.Show();  // no Hide yet: nothing to paint
  ExpectSameScreen(Before, Capture());
  Unopened.Hide();  // no covered screen: the screen stays
  ExpectSameScreen(Before, Capture());

  TMenuBox Box;
  Box.Open(5, 5, 20, 10);
  const TConsoleImageRec WithBox = Capture();
  Box.Hide();
  ExpectSameScreen(Before, Capture());
  Box.Show();
  ExpectSameScreen(WithBox, Capture());
  Box.Hide();
  ExpectSameScreen(Before, Capture());
}

// Shadow cells beyond column 80 or row 25 are skipped; nothing wraps or
// lands on the last column or row instead.
TEST(TMenuBox, ShouldKeepTheShadowOnTheScreen) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  zConsole::WriteXY(80, 22, 0x07, "Q");
  TMenuBox Box;
  Box.FrameStyle = 1;
  Box.ShadowAttr = 0x05;
  Box.Open(70, 20, 79, 24);
  const TLegend Legend = {{'s', 0x05}, {'g', 0x07}, {'f', 0x7F}, {'e', 0x78}};
  for (int Y = 21; Y <= 25; ++Y) EXPECT_EQ(Rig.Attrs(Y, 80, 80, Legend), "s") << "row " << Y;
  EXPECT_EQ(Rig.Chars(22, 80, 80), "Q");  // the shadow keeps the character
  EXPECT_EQ(Rig.Attrs(25, 70, 80, Legend), "ggsssssssss");
  EXPECT_EQ(Rig.Attrs(20, 80, 80, Legend), "g");
}

// Bytes 8, 10 and 13 are cursor moves to text output; in a box's title, in
// a list item and under the shadow they are characters of cells like any
// other, and nothing moves to another row.
TEST(TMenuBox, ShouldPaintControlBytesOfTitlesItemsAndShadowedCellsAsCells) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  const char Controls[] = {8, 10, 13};
  // Under the right shadow (columns 15, 16) and the bottom one (row 7).
  for (int I = 0; I < 3; ++I) {
    zConsole::SetCharAt(Controls[I], 15, static_cast<uint8_t>(3 + I));
    zConsole::SetCharAt(Controls[I], 16, static_cast<uint8_t>(3 + I));
    zConsole::SetCharAt(Controls[I], static_cast<uint8_t>(6 + I), 7);
  }
  zConsole::GotoXY(40, 12);
  TMenuList List;
  UseDistinctColours(List.Box);
  List.Box.Title = std::string("T\nU\rV\bW");
  List.Box.TitleAlign = 1;
  List.ScrollBar = false;
  List.ListAttr = 0x07;
  List.BarAttr = 0x70;
  List.Add(std::string("a\nb"), TagNone);
  List.Add(std::string("c\rd\be"), TagNone);
  Rig.Press(TermKeys::Enter);
  List.Open(3, 2, 14, 6);
  const char Shown[] = "\x08\x0A\x0D";
  for (int I = 0; I < 3; ++I) {
    for (int X : {15, 16}) {
      const auto Y = static_cast<uint8_t>(3 + I);
      EXPECT_EQ(zConsole::GetCharAt(static_cast<uint8_t>(X), Y), Shown[I]) << X << "," << int(Y);
      EXPECT_EQ(zConsole::GetAttrAt(static_cast<uint8_t>(X), Y), ShadowColour) << X << "," << int(Y);
    }
    EXPECT_EQ(zConsole::GetCharAt(static_cast<uint8_t>(6 + I), 7), Shown[I]);
    EXPECT_EQ(zConsole::GetAttrAt(static_cast<uint8_t>(6 + I), 7), ShadowColour);
  }
  auto Row = [](int Y, int X1, int Len) {
    std::string Text;
    for (int X = X1; X < X1 + Len; ++X)
      Text += zConsole::GetCharAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y));
    return Text;
  };
  EXPECT_EQ(Row(2, 4, 7), std::string("T\nU\rV\bW"));
  EXPECT_EQ(zConsole::GetAttrAt(4, 2), TitleColour);
  EXPECT_EQ(Row(3, 4, 5), std::string(" a\nb "));
  EXPECT_EQ(Row(4, 4, 7), std::string(" c\rd\be "));
  EXPECT_EQ(Row(5, 4, 10), std::string(10, ' ')) << "no item text carried to the next row";
  EXPECT_EQ(Row(8, 1, 20), std::string(20, '.'));
  EXPECT_EQ(zConsole::WhereX(), 40);
  EXPECT_EQ(zConsole::WhereY(), 12);
}

TEST(TMenuBox, ShouldSkipShadowCellsOffTheScreen) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  const TConsoleImageRec Before = Capture();
  TMenuBox Last;
  Last.Open(71, 21, 80, 25);  // every shadow cell is off the screen
  const TConsoleImageRec After = Capture();
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      if (X >= 71 && Y >= 21) continue;  // the box itself
      ASSERT_EQ(CellAt(After.Data, X, Y).Attr, CellAt(Before.Data, X, Y).Attr) << X << "," << Y;
      ASSERT_EQ(CellAt(After.Data, X, Y).Ch, CellAt(Before.Data, X, Y).Ch) << X << "," << Y;
    }
}

}  // namespace
