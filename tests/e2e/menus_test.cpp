// The quiltrix binary on a pseudo-terminal: the start-up splash and the
// status bar, the menu bar and its pull-downs, the layer and option
// commands, the pickers on their Alt keys, and the help screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e_fixture.h"
#include "screen_text.h"

using namespace e2e;

namespace {

using Menus = TE2eTest;

// Bar is one code page 437 character, 179, the separator between status bar fields that the
// expected rows below are built from.
const std::string Bar(1, Ch(179));

// The status bar's layer numbers stand after the layer name's 12 columns.
bool ShowsLayer(const TScreen& S, int Current, int Count) {
  // Text reads 12 columns of row 25 from column 69, and starts_with lets the rest vary. For
  // Current 1 and Count 2 the check is that those columns begin with " 1/2" and a Bar. For 10 of
  // 10 the text is " 10/10" and a Bar, seven columns, which still fits.
  return Text(S, 69, 25, 12).starts_with(" " + std::to_string(Current) + "/" + std::to_string(Count) + Bar);
}

TEST_F(Menus, ShouldShowTheSplashThenABlankScreenWithTheStatusBar) {
  // The splash stands for a second before it is wiped.
  const std::string BottomRule = "   " + std::string(74, Ch(220)) + "   ";
  ASSERT_TRUE(StartProgram(QuiltrixBinary()));
  // Polling for the bottom rule on row 12 catches the splash while it stands. The wait for "Layer
  // #1" further on then sees the screen after it is wiped.
  ASSERT_TRUE(WaitUntil([&](const TScreen& S) { return S.Row(12) == BottomRule; }, "the splash"));
  TScreen S = Screen();
  EXPECT_EQ(S.Row(7), "  " + std::string(75, Ch(223)) + "   ") << S.Text();
  for (int Y = 8; Y <= 11; ++Y) {
    EXPECT_EQ(Text(S, 1, Y, 2), "  ") << S.Text();
    EXPECT_NE(S.Row(Y), std::string(80, ' ')) << "logo row " << Y << "\n" << S.Text();
    EXPECT_EQ(int(S.AttrAt(8, Y)), 8) << "logo row " << Y;
  }
  // Rows drops each row's trailing blanks and joins the rows with '\n'. So the 13 blank rows 13 to
  // 25 come out as 12 newlines, and 24 blank rows as 23.
  EXPECT_EQ(S.Rows(13, 25), std::string(12, '\n')) << S.Text();

  ASSERT_TRUE(WaitFor("Layer #1"));
  S = Screen();
  EXPECT_EQ(S.Rows(1, 24), std::string(23, '\n')) << S.Text();
  // The last field is the cursor column, then character 246, then the cursor row, each in two
  // digits. The next test shows "03" then "02" after typing "ab" and pressing Down.
  EXPECT_EQ(S.Row(25), std::string(3, Ch(219)) + Bar + "   " + Bar + BlockSet + Bar + "Ins:No " + Bar +
                           "Normal Mode    " + Bar + "untitled.ans" + Bar + "Layer #1     1/1" +
                           Bar + "01" + Ch(246) + "01  ")
      << S.Text();
  EXPECT_EQ(int(S.AttrAt(1, 25)), 7) << "the current colour";
  EXPECT_EQ(int(S.AttrAt(4, 25)), 8) << "a separator";
  EXPECT_EQ(int(S.AttrAt(70, 25)), 15) << "the layer number";
  EXPECT_EQ(At(S), "(1, 1)");
}

TEST_F(Menus, ShouldUpdateTheCursorPositionOnTheStatusBar) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ab"));
  ASSERT_TRUE(Key(Down));
  const TScreen S = Screen();
  EXPECT_EQ(Text(S, 74, 25, 5), std::string("03") + Ch(246) + "02") << S.Text();
  EXPECT_EQ(At(S), "(3, 2)");
}

TEST_F(Menus, ShouldShowTheBarOnEscAndTakeItAwayOnTheNextEsc) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("hi"));
  ASSERT_TRUE(Key(Esc));
  TScreen S = Screen();
  // The titles take 62 columns, and 18 blanks bring the row to the full 80.
  EXPECT_EQ(S.Row(1), "  File    Layer    Screen    Fonts    Tools    Options    Help" + std::string(18, ' '))
      << S.Text();
  EXPECT_EQ(int(S.AttrAt(3, 1)), 0x70) << "the first title is highlighted";
  // 26 columns hold the three shade bytes, the Bar in column 4, and the 22 characters of the first
  // title's help.
  EXPECT_EQ(Text(S, 1, 25, 26), "\xB2\xB1\xB0" + Bar + "Main Program Functions") << S.Text();
  ASSERT_TRUE(Key(Esc));
  S = Screen();
  // The second Esc puts the picture back, and Row keeps the blanks that Rows would drop.
  EXPECT_EQ(S.Row(1), "hi" + std::string(78, ' ')) << S.Text();
  EXPECT_TRUE(S.Contains("Layer #1")) << "the status bar is back\n" << S.Text();
  EXPECT_EQ(At(S), "(3, 1)");
}

// TitleX is the bar column where Title starts. X1,Y1 and X2,Y2 are the box's top-left and
// bottom-right corners. Labels gives screen rows, and Help[I] belongs to Labels[I], so the two
// lists must stay the same length and order.
struct TPullDown {
  const char* Title;
  int TitleX;
  int X1, Y1, X2, Y2;
  std::vector<std::pair<int, std::string>> Labels;  // row, label
  std::vector<std::string> Help;                    // of each label, in order
};

// The entries follow the bar from left to right, and the tests rely on it: PullDowns[1] is Layer,
// [5] is Options and [6] is Help. Each box starts on row 2, and Y2 is one row below the last
// label. Fonts has no label on row 8.
const TPullDown PullDowns[] = {
    {" File ", 2, 1, 2, 14, 9,
     {{3, " New        "}, {4, " Open       "}, {5, " Save File  "}, {6, " Export     "},
      {7, " Sauce      "}, {8, " Exit       "}},
     {"Create New File", "Open ANS/QLX File", "Save to QLX Format", "Export to Other Formats",
      "Edit Sauce Data", "Exit Quiltrix"}},
    {" Layer  ", 10, 9, 2, 24, 12,
     {{3, " Add Layer    "}, {4, " Clear        "}, {5, " Merge Down   "}, {6, " Copy To      "},
      {7, " Flatten Img. "}, {8, " Delete Layer "}, {9, " Rename Layer "}, {10, " Save Layer   "},
      {11, " Open Layer   "}},
     {"Add New Layer", "Clear Layer", "Merge Down Layer", "Copy This Layer to Another",
      "Merge All Layers Down", "Delete This Layer", "Rename layer", "Save Only This Layer",
      "Open File as Layer"}},
    {" Screen ", 19, 18, 2, 33, 11,
     {{3, " Insert Line  "}, {4, " Delete Line  "}, {5, " Insert Col.  "}, {6, " Delete Col.  "},
      {7, " Move Left    "}, {8, " Move Right   "}, {9, " Move Up      "}, {10, " Move Down    "}},
     {"Insert New Lines", "Delete Line", "Insert Column", "Delete Column", "Move Image Left",
      "Move Image Right", "Move Image Up", "Move Image Down"}},
    {" Fonts ", 29, 28, 2, 47, 13,
     {{3, " Normal Font      "}, {4, " Elite Mode       "}, {5, " TheDraw Font     "},
      {6, " Fade FX          "}, {7, " Case FX          "}, {9, " TheDraw Font Gal."},
      {10, " Create Empty TDF "}, {11, " Edit Fade FX     "}, {12, " Edit Case FX     "}},
     {"Select Normal Font", "Select Elite Write Mode", "Write With TDF Font", "Use FadeFX Write Mode",
      "Use CaseFX Write Mode", "TheDraw Font Gallery and Other Font Tools", "Create an Empty TDF File",
      "Customize FadeFX Formats", "Customize CaseFX Formats"}},
    {" Tools ", 38, 37, 2, 51, 11,
     {{3, " Pick Color  "}, {4, " ASCII Table "}, {5, " Charset     "}, {6, " Draw Mode   "},
      {7, " Global      "}, {8, " GameBoy Exp."}, {9, " NES Export  "}, {10, " Mystic Codes"}},
     {"Choose Color Dialog", "ASCII Table", "Select CharSet", "Select DrawMode (Normal, Line, Color)",
      "Global Functions", "Import GameBoy Graphics", "Import NES Graphics",
      "Insert Mystic BBS Pipe Command"}},
    {" Options ", 47, 46, 2, 69, 11,
     {{3, " Edit Tab            "}, {4, " Save To Cursor       "}, {5, " PGKeys Change Layers"},
      {6, " Set Transparent Char"}, {7, " Set Transparent Attr"}, {8, " Get Trans Ch. & Attr"},
      {9, " Block Cursor        "}, {10, " Underl.Cursor       "}},
     {"Edit TAB Spaces", "Save File up to Cursor Position", "Change PGUP/PGDOWN Keys Behavior",
      "Select Char for Transparency", "Select Color for Transparency",
      "Select Char/Color Under Cursor for Transparency", "Make the Terminal's Cursor a Block",
      "Make the Terminal's Cursor an Underline"}},
    {" Help ", 58, 57, 2, 70, 5, {{3, " About      "}, {4, " Help       "}},
     {"About Quiltrix", "Key Shortcuts and other..."}},
};

// The title highlighted on the bar and the box in its corners.
void ExpectPullDownFrame(const TScreen& S, const TPullDown& P) {
  // Each column of the title must carry 0x70, the same highlight that the bar's first title shows
  // on Esc.
  const int Len = static_cast<int>(std::string(P.Title).size());
  EXPECT_EQ(Text(S, P.TitleX, 1, Len), P.Title) << S.Text();
  for (int X = P.TitleX; X < P.TitleX + Len; ++X) EXPECT_EQ(int(S.AttrAt(X, 1)), 0x70) << "title column " << X;
  EXPECT_EQ(S.CharAt(P.X1, P.Y1), Ch(218)) << S.Text();
  EXPECT_EQ(S.CharAt(P.X2, P.Y2), Ch(217)) << S.Text();
}

TEST_F(Menus, ShouldWalkThePullDownsWithRightAndWrapAround) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Key(Down));
  // There are eight steps over seven entries, so step 7 checks PullDowns[0] again. This proves
  // that Right from Help wraps round to File.
  for (int Step = 0; Step <= 7; ++Step) {
    const TPullDown& P = PullDowns[Step % 7];
    SCOPED_TRACE(P.Title);
    ExpectPullDownFrame(Screen(), P);
    ASSERT_TRUE(Key(Right));
  }
  // The loop's last Right moved on from File to Layer. The first Left comes back to File, and the
  // second wraps round to Help.
  ASSERT_TRUE(Key(Left));
  ASSERT_TRUE(Key(Left));
  ExpectPullDownFrame(Screen(), PullDowns[6]);  // Left from File shows Help
}

TEST_F(Menus, ShouldShowEveryPullDownsItemsAndTheHelpOfTheHighlightedOne) {
  ASSERT_TRUE(Start());
  // Each pull-down, reached from the bar, with every item highlighted in turn.
  for (std::size_t N = 0; N < std::size(PullDowns); ++N) {
    const TPullDown& P = PullDowns[N];
    SCOPED_TRACE(P.Title);
    // Each pull-down is reached afresh: the bar, N presses of Right, then Down to open it.
    ASSERT_TRUE(Key(Esc));
    for (std::size_t R = 0; R < N; ++R) ASSERT_TRUE(Key(Right));
    ASSERT_TRUE(Key(Down));
    for (std::size_t I = 0; I < P.Labels.size(); ++I) {
      const TScreen S = Screen();
      ExpectPullDownFrame(S, P);
      for (std::size_t J = 0; J < P.Labels.size(); ++J) {
        const auto& [Row, Label] = P.Labels[J];
        const int Len = static_cast<int>(Label.size());
        EXPECT_EQ(Text(S, P.TitleX, Row, Len), Label) << S.Text();
        // The label in its colour, its hot-key letter (where the label holds
        // it) in the brighter one.
        const int Base = J == I ? 0x70 : 7;
        const int Hot = J == I ? 0xF0 : 15;
        int Others = 0, HotCells = 0;
        for (int X = P.TitleX; X < P.TitleX + Len; ++X) {
          const int A = S.AttrAt(X, Row);
          HotCells += A == Hot;
          Others += A != Base && A != Hot;
        }
        EXPECT_TRUE(Others == 0 && HotCells <= 1) << (J == I ? "highlighted: " : "plain: ") << Label;
      }
      // Column 4 keeps what stood there: the status bar's separator.
      EXPECT_EQ(Text(S, 1, 25, 3), "\xB2\xB1\xB0") << S.Text();
      // The one blank after the help text checks that the line was cleared past it. Otherwise a
      // longer help text from before would leave letters behind.
      EXPECT_EQ(Text(S, 5, 25, static_cast<int>(P.Help[I].size()) + 1), P.Help[I] + " ") << S.Text();
      EXPECT_EQ(int(S.AttrAt(1, 25)), 8);
      EXPECT_EQ(int(S.AttrAt(5, 25)), 15);
      // Moving down past the last item ends the inner loop, and the Esc below leaves the
      // pull-down.
      ASSERT_TRUE(Key(e2e::Down));
    }
    ASSERT_TRUE(Key(Esc));
  }
}

TEST_F(Menus, ShouldGoBackToTheBarWithUpOnTheFirstItem) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  // "h" on the bar opens Help directly, without Down.
  ASSERT_TRUE(Type("h"));
  ExpectPullDownFrame(Screen(), PullDowns[6]);
  ASSERT_TRUE(Key(Up));
  const TScreen S = Screen();
  // (57, 2) is the Help box's top-left corner, PullDowns[6].X1 and Y1.
  EXPECT_EQ(S.CharAt(57, 2), ' ') << "the box has gone\n" << S.Text();
  // The bar is built afresh: its first title highlighted.
  EXPECT_EQ(int(S.AttrAt(3, 1)), 0x70) << S.Text();
  EXPECT_EQ(Text(S, 5, 25, 22), "Main Program Functions") << S.Text();
}

// As the README says: after a command, Esc opens its pull-down straight
// away, so Esc M after a Screen command is no File menu; Esc there goes back
// to the picture, and the next Esc opens the bar.
TEST_F(Menus, ShouldOpenThePullDownUsedLastOnEscThenThePictureThenTheBar) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("hi"));
  ASSERT_TRUE(Key(Esc));
  // "si" from the bar is Screen > Insert Line, which pushes row 1 down to row 2.
  ASSERT_TRUE(Type("si"));  // Screen > Insert Line: "hi" goes to row 2
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(2).substr(0, 3) == "hi "; }, "a line inserted"));

  // Screen was the pull-down used last, so this Esc opens it rather than the bar. The File
  // pull-down's " Save File " must not be on screen.
  ASSERT_TRUE(Key(Esc));
  TScreen S = Screen();
  EXPECT_TRUE(S.Contains(" Insert Line ")) << "the Screen pull-down at once\n" << S.Text();
  EXPECT_FALSE(S.Contains(" Save File ")) << S.Text();
  ASSERT_TRUE(Key(Esc));
  S = Screen();
  EXPECT_FALSE(S.Contains(" Insert Line ")) << S.Text();
  EXPECT_EQ(S.Row(1), std::string(80, ' ')) << "the picture\n" << S.Text();
  ASSERT_TRUE(Key(Esc));
  S = Screen();
  EXPECT_EQ(S.Row(1), "  File    Layer    Screen    Fonts    Tools    Options    Help" + std::string(18, ' '))
      << S.Text();
  EXPECT_FALSE(S.Contains(" Insert Line ")) << "the bar alone\n" << S.Text();
}

TEST_F(Menus, ShouldAddTwoLayersAndListThemWithAltE) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("l"));
  ASSERT_TRUE(Type("a"));
  // "Layer #2" is the name the input box offers, and Enter accepts it.
  ASSERT_TRUE(WaitFor("Layer #2"));  // offered in the input box
  ASSERT_TRUE(Key(Enter));
  // Adding a layer raises the count but leaves the current layer at 1.
  EXPECT_TRUE(ShowsLayer(Screen(), 1, 2)) << Screen().Text();
  // The Layer pull-down is the one the next Esc opens.
  ASSERT_TRUE(Key(Esc));
  ExpectPullDownFrame(Screen(), PullDowns[1]);
  ASSERT_TRUE(Type("a"));
  ASSERT_TRUE(Key(Enter));
  EXPECT_TRUE(ShowsLayer(Screen(), 1, 3)) << Screen().Text();

  ASSERT_TRUE(Alt('e'));
  TScreen S = Screen();
  // The Alt-E box has its corner at (30, 8). Each layer follows on its own row from row 9, with
  // its name padded and a two-digit number.
  EXPECT_EQ(Text(S, 30, 8, 8), Ch(218) + std::string(" Layers")) << S.Text();
  EXPECT_EQ(Text(S, 32, 9, 15), "Layer #1     01") << S.Text();
  EXPECT_EQ(Text(S, 32, 10, 15), "Layer #2     02") << S.Text();
  EXPECT_EQ(Text(S, 32, 11, 15), "Layer #3     03") << S.Text();
  // Two presses of Down from Layer #1 select Layer #3, which Enter makes current.
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));
  S = Screen();
  EXPECT_TRUE(ShowsLayer(S, 3, 3)) << S.Text();
  EXPECT_EQ(S.Rows(1, 24), std::string(23, '\n')) << "the list has gone\n" << S.Text();
}

TEST_F(Menus, ShouldStepThroughTheLayersWithPgUpAndPgDnWhenPgKeysIsSet) {
  // PGKeys=1 in quiltrix.ini makes PgUp and PgDn change layers instead of moving the cursor.
  ASSERT_TRUE(WriteFile("quiltrix.ini", "[Various]\nPGKeys=1\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("l"));
  ASSERT_TRUE(Type("a"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Key(Esc));  // the Layer pull-down again
  ASSERT_TRUE(Type("a"));
  ASSERT_TRUE(Key(Enter));
  // A letter on each layer, each one column further on.
  ASSERT_TRUE(Type("a"));
  ASSERT_TRUE(Key(PgUp));
  ASSERT_TRUE(Type("b"));
  ASSERT_TRUE(Key(PgUp));
  ASSERT_TRUE(Type("c"));
  // Traced from layer 3: PgUp wraps to 1, PgDn wraps back to 3, then PgDn steps to 2 and 1, and
  // PgUp returns to 2. Row 1 shows only the letter of the layer being checked.
  struct {
    TKeyName Key;
    int Layer;
    const char* Row1;
  } const Steps[] = {
      {PgUp, 1, "a"}, {PgDn, 3, "  c"}, {PgDn, 2, " b"}, {PgDn, 1, "a"}, {PgUp, 2, " b"},
  };
  for (const auto& Step : Steps) {
    ASSERT_TRUE(Key(Step.Key));
    const TScreen S = Screen();
    EXPECT_TRUE(ShowsLayer(S, Step.Layer, 3)) << "layer " << Step.Layer << "\n" << S.Text();
    EXPECT_EQ(S.Rows(1, 1), Step.Row1) << "layer " << Step.Layer << "\n" << S.Text();
  }
}

TEST_F(Menus, ShouldShowBothPgKeysNoticesAndStayInTheOptionsPullDown) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("o"));
  ASSERT_TRUE(Type("p"));
  // Options > "p" flips the setting, and each notice names the new state. The Options pull-down
  // stays open after each notice.
  ASSERT_TRUE(WaitFor("Page Up/Down will change layers"));
  ASSERT_TRUE(Key(Enter));
  ExpectPullDownFrame(Screen(), PullDowns[5]);
  ASSERT_TRUE(Type("p"));
  ASSERT_TRUE(WaitFor("Page Up/Down returned to normal"));
  ASSERT_TRUE(Key(Enter));
  ExpectPullDownFrame(Screen(), PullDowns[5]);
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Key(PgDn));
  // With PGKeys back off, PgDn moves the cursor from row 1 to row 25.
  EXPECT_EQ(At(Screen()), "(1, 25)") << "PgDn moves the cursor again";
}

class LineMode : public TE2eTest {
 protected:
  // Started with the single-line set, then Line mode chosen with Alt-D.
  bool StartInLineMode(TWhere Where = TWhere::current()) {
    // The && chain stops at the first step that fails. Where is handed down so that a failure is
    // reported at the test's line. Two presses of Down in the Alt-D list select its third entry,
    // Line.
    return WriteFile("quiltrix.ini", "[Various]\nSelCharSet=1\n", Where) && Start(Where) &&
           Alt('d', Where) && WaitFor("Line", Where) && Key(Down, Where) && Key(Down, Where) &&
           Key(Enter, Where);
  }
};

TEST_F(LineMode, ShouldDrawJoinedLinesInLineModeChosenWithAltD) {
  ASSERT_TRUE(StartInLineMode());
  EXPECT_TRUE(Screen().Contains("Line Mode")) << Screen().Text();
  // Traced from (1,1): the first Down leaves row 1 blank. Then each cell the cursor leaves, from
  // (1,2) to (3,4), gets the piece joining its way in and its way out. The last cell, (2,4), where
  // the cursor stops, holds nothing yet.
  for (TKeyName K : {Down, Right, Right, Down, Down, Left}) ASSERT_TRUE(Key(K));
  const TScreen S = Screen();
  // Each move draws the piece it leaves: a corner where the line turns.
  EXPECT_EQ(S.Rows(1, 4), std::string("\n") + Ch(192) + Ch(196) + Ch(191) + "\n" + "  " + Ch(179) + "\n" +
                              "  " + Ch(217))
      << S.Text();
}

// Down 3, right 8, down 3, left 8, up 3: the line closes onto the box's
// first corner, which turns into a tee as the cursor reaches it.
TEST_F(LineMode, ShouldJoinALineClosedOntoItsFirstCorner) {
  ASSERT_TRUE(StartInLineMode());
  // The legs go from (1,1) to (1,4), (9,4), (9,7), (1,7) and back to (1,4). The line crosses its
  // own first corner at column 1, row 4, and that cell turns into character 195.
  const std::pair<TKeyName, int> Legs[] = {{Down, 3}, {Right, 8}, {Down, 3}, {Left, 8}, {Up, 3}};
  for (const auto& [K, Count] : Legs)
    for (int I = 0; I < Count; ++I) ASSERT_TRUE(Key(K));
  const TScreen S = Screen();
  // The expected rows start at row 2 because, as in the test above, the first move leaves its
  // start cell blank.
  EXPECT_EQ(At(S), "(1, 4)");
  EXPECT_EQ(S.Rows(2, 7), std::string() + Ch(179) + "\n" + Ch(179) + "\n" + Ch(195) +
                              std::string(7, Ch(196)) + Ch(191) + "\n" + Ch(179) + "       " +
                              Ch(179) + "\n" + Ch(179) + "       " + Ch(179) + "\n" + Ch(192) +
                              std::string(7, Ch(196)) + Ch(217))
      << S.Text();
}

TEST_F(Menus, ShouldTypeInTheColourPickedWithAltA) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('a'));
  // The attribute holds the background in its high nibble and the foreground in the low one.
  // Foreground 8 on background 1 gives 0x18, and the status bar shows them apart as 0x08 and 0x10.
  ASSERT_TRUE(Key(Right));  // foreground 8
  ASSERT_TRUE(Key(Down));   // background 1
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Type("x"));
  const TScreen S = Screen();
  EXPECT_EQ(S.CharAt(1, 1), 'x') << S.Text();
  EXPECT_EQ(int(S.AttrAt(1, 1)), 0x18);
  EXPECT_EQ(int(S.AttrAt(1, 25)), 0x08) << "the status bar's foreground";
  EXPECT_EQ(int(S.AttrAt(5, 25)), 0x10) << "the status bar's background";
}

TEST_F(Menus, ShouldCloseTheHelpScreenOnAnyKeyWithNothingTyped) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ok"));
  // Each of the keys must close the help screen without being typed or moving the cursor. The
  // picture stays "ok" and the cursor stays at (3, 1).
  for (TKeyName K : {Up, F1, Enter, PgDn}) {
    SCOPED_TRACE(K);
    ASSERT_TRUE(Alt('h'));
    ASSERT_TRUE(WaitFor("Press A key to continue..."));
    EXPECT_TRUE(Screen().Contains("Show/Hide StatusBar"));
    EXPECT_TRUE(Screen().Contains("Use color under cursor"));
    // substr is zero-based, so this reads columns 44 to 63 of row 8.
    EXPECT_EQ(Screen().Row(8).substr(43, 20), "Alt\xFAO Open File     ") << "Open replaces the document";
    ASSERT_TRUE(Key(K));
    const TScreen S = Screen();
    EXPECT_EQ(S.Rows(1, 24), "ok" + std::string(23, '\n')) << S.Text();
    EXPECT_EQ(At(S), "(3, 1)");
  }
}

TEST_F(Menus, ShouldSayNoFontSelectedForTheDrawFontWithoutAFont) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(Type("t"));
  // Fonts > TheDraw Font with no font loaded gives the notice. After Enter the write mode is still
  // Normal.
  ASSERT_TRUE(WaitFor("No Font Selected!"));
  ASSERT_TRUE(Key(Enter));
  EXPECT_TRUE(Screen().Contains("Normal Mode")) << Screen().Text();
}

TEST_F(Menus, ShouldEndThroughFileExitWhenTheUserConfirms) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(Type("x"));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  // The confirmation box starts on No, and a space moves it to Yes.
  ASSERT_TRUE(Type(" "));  // from No to Yes
  ASSERT_TRUE(Key(Enter));
  EXPECT_EQ(WaitForExit(), 0);
}

// With ten layers the status bar reaches column 80; the help line covers it.
TEST_F(Menus, ShouldClearTheHelpLineToTheLastColumn) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  // "la\r" from the bar adds layer 2. The loop adds layers 3 to 10, reopening the Layer pull-down
  // with Esc each time, for ten layers in all.
  ASSERT_TRUE(Type("la\r"));
  for (int Layer = 3; Layer <= 10; ++Layer) {
    ASSERT_TRUE(Key(Esc));  // the Layer pull-down again
    ASSERT_TRUE(Type("a\r"));
  }
  ASSERT_TRUE(Alt('j'));
  // Byte 7F is Backspace, which rubs out the number the box offers before "10" is typed.
  ASSERT_TRUE(Type("\x7F" "10\r"));
  TScreen S = Screen();
  ASSERT_TRUE(ShowsLayer(S, 10, 10)) << S.Text();
  // With " 10/10" the status bar runs to column 80, where the cursor row "01" ends in '1'.
  ASSERT_EQ(S.CharAt(80, 25), '1') << "the cursor row's last digit\n" << S.Text();
  ASSERT_TRUE(Key(Esc));
  S = Screen();
  // Esc reopens the Layer pull-down with Add Layer highlighted. Rows trims trailing blanks, so the
  // equality proves that columns after "Add New Layer" are blank out to column 80.
  EXPECT_EQ(S.Rows(25, 25), "\xB2\xB1\xB0" + Bar + "Add New Layer") << S.Text();
  EXPECT_EQ(int(S.AttrAt(80, 25)), 15);
}

// The cursor shapes go out in the form xterm-like terminals take, without a bell.
TEST_F(Menus, ShouldSetTheCursorShapeFromTheOptionsWithoutABell) {
  using TShape = TScreen::TCursorShape;
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ok"));
  // The bell count is taken before any shape change, so each case must leave it as it was.
  const int Bells = Screen().Bells();
  const struct {
    const char* Item;
    TShape Shape;
  } Cases[] = {{"u", TShape::Underline}, {"b", TShape::Block}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Item);
    ASSERT_TRUE(Key(Esc));
    ASSERT_TRUE(Type("o"));
    ASSERT_TRUE(Type(C.Item));
    const TScreen S = Screen();
    EXPECT_EQ(S.CursorShape(), C.Shape);
    EXPECT_EQ(S.Bells(), Bells);
    EXPECT_EQ(S.Rows(1, 24), "ok" + std::string(23, '\n')) << S.Text();
    EXPECT_EQ(At(S), "(3, 1)");
  }
}

// Alt-R off takes the crosshair away at once, before any other key.
TEST_F(Menus, ShouldTakeTheCrosshairAwayWithAltR) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("picture"));
  ASSERT_TRUE(Key(Down));
  // "picture" and Down put the cursor at (8, 2), and Right moves it to (9, 2). The crosshair shows
  // character 196 along row 2 and character 179 down column 9.
  ASSERT_TRUE(Alt('r'));
  ASSERT_TRUE(Key(Right));
  TScreen S = Screen();
  ASSERT_EQ(S.CharAt(2, 2), Ch(196)) << S.Text();
  ASSERT_EQ(S.CharAt(9, 1), Ch(179)) << S.Text();
  // The second Alt-R must clear the crosshair at once, with no further key pressed.
  ASSERT_TRUE(Alt('r'));
  S = Screen();
  EXPECT_EQ(S.Rows(1, 24), "picture" + std::string(23, '\n')) << S.Text();
  EXPECT_EQ(At(S), "(9, 2)");
}

}  // namespace
