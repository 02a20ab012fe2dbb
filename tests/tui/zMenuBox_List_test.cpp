/*
 * Checks the scrolling pick list drawn inside a framed box, driving it with keys queued on a
 * ScreenKeys rig and reading console cells afterwards. A test fills a TMenuList, queues keys with
 * Press and then calls Open, which lays out the box, draws the page and reads keys until an exit
 * key. It leaves Current, TopItem, ExitKey and the tags behind for the test to check. A status
 * callback installed by Watch records the list and the 17-column search display before every key
 * into the shared Steps vector, so type-ahead searching can be traced one key at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "zConsole.h"
#include "zMenuBox.h"
#include "zStrings.h"

using namespace zMenuBox;
using namespace TermKeys;

namespace {

// "Item 01" to "Item <Count>".
void AddNumbered(TMenuList& List, int Count) {
  // TwoDigits keeps the names the same width, so every name from 'Item 01' to 'Item 20' takes
  // seven columns and none holds an x; a Count below 1 adds nothing.
  for (int N = 1; N <= Count; ++N) List.Add("Item " + zStrings::TwoDigits(N), TagNone);
}

// What the list showed before each key it read: OnStatus is called then.
struct TStep {
  // Current and TopItem are read from the list itself, while Num and Str are what the callback was
  // handed, so a test can compare what the list holds with what it reported.
  int32_t Current;
  int32_t TopItem;
  uint16_t Num;
  std::string Str;
  std::string Search;  // the 17 columns of the search display, as glyphs
  uint8_t SearchAttr;  // the colour of its first column
};

// SetStatusProc takes a plain function, which carries neither the list nor the rig, so RecordStep
// reaches them through these file-scope pointers; they point at whichever list was watched last.
const TMenuList* Watched = nullptr;
const ScreenKeys* WatchedScreen = nullptr;
std::vector<TStep> Steps;

// The search display is read from the screen rather than from the list, so a step shows what the
// user saw before the key: columns SearchCol to SearchCol + 16 of SearchRow, plus the colour of
// the first of them.
void RecordStep(uint16_t Num, const std::string& Str) {
  const TMenuList& L = *Watched;
  Steps.push_back({L.Current, L.TopItem, Num, Str,
                   WatchedScreen->Chars(L.SearchRow, L.SearchCol, L.SearchCol + 16),
                   zConsole::GetAttrAt(L.SearchCol, L.SearchRow)});
}

// Must run before Open, because Open calls the callback before the first key; clearing Steps makes
// each watched list start its trace at index 0.
void Watch(TMenuList& List, const ScreenKeys& Rig) {
  Watched = &List;
  WatchedScreen = &Rig;
  Steps.clear();
  List.SetStatusProc(RecordStep);
}

// The look of the editor's pick lists.
void PickListLook(TMenuList& List) {
  ApplyBoxStyle(List.Box);
  List.BarAttr = 0x70;
  List.ListAttr = 0x07;
}

// The rows of a list opened at (X1, Y1) show items TopItem on, the bar on
// Current's row and nothing else in the bar colour.
void ExpectRowsShow(const ScreenKeys& Rig, const TMenuList& List) {
  // Walks only the VisibleRows interior rows, so a box with no rows checks nothing. Example:
  // opened at (1, 1) with TopItem 4, the first row is screen row 2 and must read ' Item 04' in
  // columns 2 to 9.
  for (int32_t I = 0; I < List.VisibleRows; ++I) {
    const int32_t N = List.TopItem + I;
    const int Y = List.BoxY + 1 + I;
    // A row past the last item must hold at least a blank in its first column; only as many
    // columns as the text has are compared.
    const std::string Text = N <= List.Count() ? " " + List.Item(N).ItemText : " ";
    const int Last = List.BoxX + static_cast<int>(Text.size());
    EXPECT_EQ(Rig.Chars(Y, List.BoxX + 1, Last), Text) << "row " << Y;
    // Only the first interior column is checked for colour, which is enough to tell the bar row
    // from the others.
    const uint8_t Want = N == List.Current ? List.BarAttr : List.ListAttr;
    EXPECT_EQ(zConsole::GetAttrAt(List.BoxX + 1, Y), Want) << "colour of row " << Y;
  }
}

TEST(TMenuList, ShouldDrawAPickListWithItsBarAndScrollBar) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuList List;
  PickListLook(List);
  for (const char* Name : {"Apple", "Apricot", "Cherry", "Damson", "Elder"})
    List.Add(Name, TagNone);
  // Down moves the bar from item 1 to item 2, and Enter ends Open with ExitKey '\r'.
  Rig.Press(Down + Enter);
  List.Open(10, 5, 25, 9);
  EXPECT_EQ(List.Current, 2);
  EXPECT_EQ(List.ExitKey, '\r');
  // Rows 6 to 8 show three items. The scroll bar replaces the right edge in column 25, and its
  // thumb sits on the second row because 2 * 3 div 5 = 1.
  ExpectPicture({"┌──────────────┐..",
                 "│ Apple        ░..",
                 "│ Apricot      ▓..",
                 "│ Cherry       ░..",
                 "└──────────────┘..",
                 ".................."},
                Rig.CharPicture(10, 5, 27, 10), "characters");
  const TLegend Legend = {{'d', 0x08}, {'w', 0x0F}, {'g', 0x07}, {'b', 0x70}};
  // The bar colour covers the inner columns 11 to 24 and stops at the scroll bar. The shadow
  // colour covers columns 26 and 27 and the row below from column 12 on, and the bottom-left
  // corner keeps its light grey.
  ExpectPicture({"dddddddddddddddwgg",
                 "dggggggggggggggddd",
                 "dbbbbbbbbbbbbbbddd",
                 "dggggggggggggggddd",
                 "gddddddddddddddddd",
                 "ggdddddddddddddddd"},
                Rig.AttrPicture(10, 5, 27, 10, Legend), "attributes");
}

TEST(TMenuList, ShouldOpenAnEmptyListAndIgnoreMovingAndTagging) {
  ScreenKeys Rig;
  TMenuList List;
  List.Tagging = true;
  List.Current = 5;
  // Moving keys, the tag key and a letter with nothing to find all leave an empty list as it is,
  // and Current 5 is pulled back to 1 even though there is no item 1.
  Rig.Press(Down + Up + PgDn + PgUp + Home + End + Left + Right + Tab + "x" + Enter);
  List.Open(10, 5, 25, 9);
  EXPECT_EQ(List.Current, 1);
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.TaggedCount, 0);
  EXPECT_EQ(List.ExitKey, '\r');
  for (int Y = 6; Y <= 8; ++Y) EXPECT_EQ(Rig.Chars(Y, 11, 24), std::string(14, ' ')) << "row " << Y;
  EXPECT_EQ(zConsole::GetAttrAt(12, 6), List.BarAttr);  // the bar stands on the first, empty row
  EXPECT_EQ(zConsole::GetAttrAt(12, 7), List.ListAttr);
  EXPECT_EQ(Rig.Chars(6, 25, 25), "░");  // a track with no thumb
}

struct TMoveCase {
  const char* Name;
  std::string Keys;
  int32_t Current, TopItem;
};

// Twenty items in five rows.
TEST(TMenuList, ShouldMoveAndPageTheBar) {
  // Five rows (2 to 6) show twenty items. Stepping past a page edge scrolls by one item, while
  // PgDn and PgUp move Current and TopItem together by five, held to 1 and 20, so the bar keeps
  // its row when it can: from item 3, PgDn gives 8 with TopItem 6.
  const TMoveCase Cases[] = {
      {"Down", Down, 2, 1},
      {"Down past the last row scrolls by one", Times(5, Down), 6, 2},
      {"Up on the first item", Up, 1, 1},
      {"Down on the last item", End + Down, 20, 16},
      {"Up above the top row scrolls by one", End + Times(5, Up), 15, 15},
      {"Up within the page", End + Up, 19, 16},
      {"Home", End + Home, 1, 1},
      {"End", End, 20, 16},
      {"PgDn", PgDn, 6, 6},
      {"Right pages like PgDn", Right, 6, 6},
      {"PgDn stops at the last item", Times(4, PgDn), 20, 16},
      {"PgUp from the second page", PgDn + PgUp, 1, 1},
      {"PgUp near the top stops at item 1", Times(2, Down) + PgUp, 1, 1},
      {"PgUp from the end", End + PgUp, 15, 11},
      {"Left pages like PgUp", End + Left, 15, 11},
      {"PgDn keeps the bar's row", Times(2, Down) + PgDn, 8, 6},
  };
  // Each case gets a fresh rig and list, so no queued keys or scroll state carry over into the
  // next case.
  for (const TMoveCase& Case : Cases) {
    ScreenKeys Rig;
    TMenuList List;
    AddNumbered(List, 20);
    Rig.Press(Case.Keys + Enter);
    List.Open(1, 1, 20, 7);
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(List.Current, Case.Current);
    EXPECT_EQ(List.TopItem, Case.TopItem);
    ExpectRowsShow(Rig, List);
  }
}

// A box with no interior row shows no item; paging moves by a page of no
// rows, and every key leaves the current item within the five items, as
// the status callback and tagging read it.
TEST(TMenuList, ShouldKeepTheBarWithinTheItemsInABoxWithoutRows) {
  // The three boxes have no interior row in different ways: in rows 5 to 6 both rows are frame, in
  // 5 to 5 the bottom row lands on the top, and in 9 to 4 the bottom lies above the top.
  struct TBox {
    uint8_t Y1, Y2;
  };
  const TMoveCase Cases[] = {
      {"PgUp on the first item", PgUp + PgUp + Left, 1, 0},
      {"PgDn and PgUp do not move", Down + Down + PgDn + PgUp + Right, 3, 0},
      {"End then PgDn and Down", End + PgDn + Down, 5, 0},
      {"End then PgUp and Up", End + PgUp + Up, 4, 0},
      {"tagging walks to the last item", Times(6, Tab), 5, 0},
      {"Home", End + Home + PgUp, 1, 0},
  };
  for (const TBox Box : {TBox{5, 6}, TBox{5, 5}, TBox{9, 4}}) {
    for (const bool NoBox : {false, true}) {
      for (const TMoveCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Name) + ", rows " + std::to_string(Box.Y1) + " to " +
                     std::to_string(Box.Y2) + (NoBox ? ", no box" : ""));
        ScreenKeys Rig;
        Rig.Fill('.', 0x07);
        const std::vector<std::string> Before = Rig.CharPicture(1, 1, 80, 25);
        TMenuList List;
        List.NoBox = NoBox;
        List.Tagging = true;
        AddNumbered(List, 5);
        Watch(List, Rig);
        Rig.Press(Case.Keys + Enter);
        List.Open(10, Box.Y1, 25, Box.Y2);
        EXPECT_EQ(List.VisibleRows, 0);
        EXPECT_EQ(List.Current, Case.Current);
        // Each status call must name one of the five items with its matching text, whatever key
        // came before it.
        for (const TStep& Step : Steps) {
          ASSERT_GE(Step.Num, 1);
          ASSERT_LE(Step.Num, 5);
          EXPECT_EQ(Step.Str, "Item 0" + std::to_string(Step.Num));
        }
        int Tagged = 0;
        for (int32_t N = 1; N <= List.Count(); ++N) Tagged += List.Item(N).TagState == TagOn;
        EXPECT_EQ(List.TaggedCount, Tagged);
        // With NoBox the screen is untouched: no frame is drawn, and there are no rows to draw.
        if (NoBox) ExpectPicture(Before, Rig.CharPicture(1, 1, 80, 25), "no row drawn");
      }
    }
  }
}

// PgDn from item 1 would reach item 6, but only three items exist, so it stops at 3; all three
// already fit on the page, so TopItem stays 1.
TEST(TMenuList, ShouldPageAShortListToItsLastItemWithoutScrolling) {
  ScreenKeys Rig;
  TMenuList List;
  AddNumbered(List, 3);
  Rig.Press(PgDn + Enter);
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.Current, 3);
  EXPECT_EQ(List.TopItem, 1);
  ExpectRowsShow(Rig, List);
}

TEST(TMenuList, ShouldShowTheCurrentItemOnOpening) {
  ScreenKeys Rig;
  TMenuList List;
  AddNumbered(List, 50);
  List.Current = 40;
  List.TopItem = 1;
  Rig.Press(Enter);
  List.Open(1, 1, 30, 12);  // ten rows
  // Rows 2 to 11 hold ten items. Item 40 is below the page that starts at 1, so Open scrolls only
  // far enough to put it on the bottom row: 40 - 10 + 1 = 31.
  EXPECT_EQ(List.TopItem, 31);
  EXPECT_EQ(Rig.Chars(2, 2, 9), " Item 31");
  EXPECT_EQ(Rig.Chars(11, 2, 9), " Item 40");
  EXPECT_EQ(zConsole::GetAttrAt(2, 11), List.BarAttr);
  ExpectRowsShow(Rig, List);
}

TEST(TMenuList, ShouldStartOverWhenCurrentOrTopIsNoLongerValid) {
  struct TCase {
    int32_t Current, TopItem;
  };
  // A Current outside 1 to 20, a TopItem outside 1 to 20, or a TopItem after Current all make Open
  // start again at item 1 at the top, rather than repair one field.
  for (const TCase Case : {TCase{0, 1}, TCase{21, 1}, TCase{3, 5}, TCase{3, 0}, TCase{3, 21}}) {
    ScreenKeys Rig;
    TMenuList List;
    AddNumbered(List, 20);
    List.Current = Case.Current;
    List.TopItem = Case.TopItem;
    Rig.Press(Enter);
    List.Open(1, 1, 20, 7);
    EXPECT_EQ(List.Current, 1) << Case.Current << "," << Case.TopItem;
    EXPECT_EQ(List.TopItem, 1) << Case.Current << "," << Case.TopItem;
  }
}

TEST(TMenuList, ShouldComeBackWhereItWasWhenOpenedAgain) {
  ScreenKeys Rig;
  TMenuList List;
  AddNumbered(List, 20);
  // Seven Downs take the bar to item 8, and the last three of them each scroll by one, to TopItem
  // 4. The second Enter stays queued and ends the second Open.
  Rig.Press(Times(7, Down) + Enter + Enter);
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.Current, 8);
  EXPECT_EQ(List.TopItem, 4);
  // Thumb offset 8 * 5 div 20 = 2 puts it on screen row 4; the second Open must reach the same row
  // from the kept Current.
  const uint8_t Thumb = List.ThumbRow;
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.Current, 8);
  EXPECT_EQ(List.TopItem, 4);
  EXPECT_EQ(List.ThumbRow, Thumb);
  EXPECT_EQ(Rig.Chars(Thumb, 20, 20), "▓");  // drawn again on the same row
}

// ExitKeys holds plain characters and ExitScanKeys holds scan codes of extended keys; ExitKey
// reports whichever ended the list, as the character or as the scan code.
struct TExitCase {
  const char* Name;
  std::string Keys;
  std::string ExitKeys, ExitScanKeys;
  char ExitKey;
  int32_t Current;
};

TEST(TMenuList, ShouldEndOnItsExitKeys) {
  // A key named in ExitScanKeys ends the list instead of doing its usual job: Left after PgDn ends
  // on item 6 rather than paging back, and Down leaves Current at 1. 0x4B, 0x4D, 0x50 and 0x3B are
  // the PC scan codes of Left, Right, Down and F1, and ESC O P is the terminal sequence for F1.
  const TExitCase Cases[] = {
      {"Enter", Down + Enter, "\r\x1B", "", '\r', 2},
      {"Esc", Down + Esc, "\r\x1B", "", 27, 2},
      {"Tab among the exit keys", Down + Tab, "\t\r\x1B", "", '\t', 2},
      {"Left as an exit scan key, not paging", PgDn + Left, "\r\x1B", "\x4B", 75, 6},
      {"Right as an exit scan key", Right, "\r\x1B", "\x4B\x4D", 77, 1},
      {"Down as an exit scan key", Down, "\r\x1B", "\x50", 80, 1},
      {"F1 as an exit scan key", "\x1BOP", "\r\x1B", "\x3B", 59, 1},
      {"a plain exit key", "q", "q", "", 'q', 1},
  };
  for (const TExitCase& Case : Cases) {
    ScreenKeys Rig;
    TMenuList List;
    AddNumbered(List, 20);
    List.ExitKeys = Case.ExitKeys;
    List.ExitScanKeys = Case.ExitScanKeys;
    Rig.Press(Case.Keys);
    List.Open(1, 1, 20, 7);
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(List.ExitKey, Case.ExitKey);
    EXPECT_EQ(List.Current, Case.Current);
  }
}

TEST(TMenuList, ShouldTellTheStatusBeforeEveryKey) {
  ScreenKeys Rig;
  TMenuList List;
  List.Add("One", TagNone);
  List.Add("Two", TagNone);
  Watch(List, Rig);
  // Three keys are read, and the callback runs before each. The second Down finds the bar on the
  // last item and moves nothing, so the third step still reports item 2; the second Enter stays
  // queued.
  Rig.Press(Down + Down + Enter + Enter);
  List.Open(1, 1, 20, 7);
  ASSERT_EQ(Steps.size(), 3u);
  EXPECT_EQ(Steps[0].Num, 1);
  EXPECT_EQ(Steps[0].Str, "One");
  EXPECT_EQ(Steps[1].Num, 2);
  EXPECT_EQ(Steps[1].Str, "Two");
  EXPECT_EQ(Steps[2].Num, 2);

  EXPECT_EQ(Steps[2].Str, "Two");

  TMenuList Empty;
  Watch(Empty, Rig);
  // No keys are pressed here: the Enter left over from the first Press ends this list. With no
  // items the callback still runs once, naming item 1 with empty text.
  Empty.Open(1, 10, 20, 17);
  ASSERT_EQ(Steps.size(), 1u);
  EXPECT_EQ(Steps[0].Num, 1);
  EXPECT_EQ(Steps[0].Str, "");
}

// ---- Type-ahead

const std::string CtrlA = "\x01";  // search again
const std::string CtrlY = "\x19";  // drop the search text

// Text followed by bottom-edge lines of the single frame up to 17 columns.
std::string Shown(const std::string& Text) {
  // Counts bytes, so it is given only ASCII text, where bytes and columns agree; each '─' added is
  // one column however many bytes it takes.
  std::string Line = Text;
  for (std::size_t I = Text.size(); I < 17; ++I) Line += "─";
  return Line;
}

// A list of Names in a box at (10, 5, 40, 9) with the standard look, so the
// search display lies at column 12 of row 9 in white.
void FruitList(TMenuList& List, std::initializer_list<const char*> Names) {
  // Only styles and fills the list; the callers open it at (10, 5, 40, 9), or at (10, 5, 40, 10)
  // for four items.
  ApplyBoxStyle(List.Box);
  for (const char* Name : Names) List.Add(Name, TagNone);
}

TEST(TMenuList, ShouldSearchAsTheUserTypes) {
  ScreenKeys Rig;
  TMenuList List;
  FruitList(List, {"Apple", "Apricot", "Cherry"});
  Watch(List, Rig);
  // Four keys give four steps: before 'a', 'p', Backspace and Enter. Matching ignores case, and
  // each new text is looked for from the item after the current one, wrapping round to item 1.
  Rig.Press("a" + std::string("p") + Backspace + Enter);
  List.Open(10, 5, 40, 9);
  ASSERT_EQ(Steps.size(), 4u);
  EXPECT_EQ(Steps[0].Current, 1);
  EXPECT_EQ(Steps[0].Search, Shown(""));  // the frame line
  EXPECT_EQ(Steps[1].Current, 2);  // A: the next item holding it, Apricot
  EXPECT_EQ(Steps[1].Search, Shown("[a]"));
  EXPECT_EQ(Steps[1].SearchAttr, 0x0F);  // the box's top-right corner colour
  EXPECT_EQ(Steps[2].Current, 1);  // AP: from Apricot on, round to Apple
  EXPECT_EQ(Steps[2].Search, Shown("[ap]"));
  EXPECT_EQ(Steps[3].Current, 2);  // A again: Apricot
  EXPECT_EQ(Steps[3].Search, Shown("[a]"));
  EXPECT_EQ(List.Current, 2);
  EXPECT_EQ(Rig.Chars(9, 12, 28), Shown(""));  // Enter erased the display
  EXPECT_EQ(zConsole::GetAttrAt(12, 9), 0x0F);
  EXPECT_EQ(Rig.Chars(9, 10, 11), "└─");
  EXPECT_EQ(Rig.Chars(9, 29, 40), Times(11, "─") + "┘");
  ExpectRowsShow(Rig, List);
}

TEST(TMenuList, ShouldShowASearchThatFindsNothingAndKeepTheBar) {
  ScreenKeys Rig;
  TMenuList List;
  FruitList(List, {"Apple", "Apricot", "Cherry"});
  List.Current = 3;
  Watch(List, Rig);
  Rig.Press("ZQ" + Enter);
  List.Open(10, 5, 40, 9);
  ASSERT_EQ(Steps.size(), 3u);
  EXPECT_EQ(Steps[1].Search, Shown("[z]"));
  EXPECT_EQ(Steps[2].Search, Shown("[zq]"));
  EXPECT_EQ(Steps[2].Current, 3);
  EXPECT_EQ(List.Current, 3);
}

TEST(TMenuList, ShouldShowTheLastFifteenCharactersOfALongSearch) {
  ScreenKeys Rig;
  TMenuList List;
  FruitList(List, {"Apple"});
  Watch(List, Rig);
  Rig.Press("abcdeFGHIJklmnoPQRST" + Down + Enter);
  List.Open(10, 5, 40, 9);
  // Twenty letters, Down and Enter make 22 keys. The step before the sixteenth letter holds 15
  // letters, which fill the 17 columns with the brackets exactly, so from 16 letters on only the
  // last 15 show, lower-cased.
  ASSERT_EQ(Steps.size(), 22u);
  EXPECT_EQ(Steps[15].Search, "[abcdefghijklmno]");
  EXPECT_EQ(Steps[16].Search, "[bcdefghijklmnop]");
  EXPECT_EQ(Steps[20].Search, "[fghijklmnopqrst]");
  // any other key puts the frame line back, in the search colour
  EXPECT_EQ(Steps[21].Search, Shown(""));
  EXPECT_EQ(Steps[21].SearchAttr, 0x0F);
}

TEST(TMenuList, ShouldShowTheSearchWhereTheCallerSaid) {
  ScreenKeys Rig;
  TMenuList List;
  FruitList(List, {"Apple", "Cherry"});
  // The display goes where these fields say, even outside the box, so here the bottom edge of the
  // box keeps its plain line.
  List.SearchCol = 12;
  List.SearchRow = 23;
  List.SearchAttr = 8;
  Watch(List, Rig);
  Rig.Press("c" + Enter);
  List.Open(10, 5, 40, 9);
  ASSERT_EQ(Steps.size(), 2u);
  EXPECT_EQ(Steps[1].Search, Shown("[c]"));
  EXPECT_EQ(Steps[1].SearchAttr, 8);
  EXPECT_EQ(Rig.Chars(9, 10, 40), "└" + Times(29, "─") + "┘");
  EXPECT_EQ(List.Current, 2);
}

TEST(TMenuList, ShouldStepThroughTheMatchesInACircleWithCtrlA) {
  ScreenKeys Rig;
  TMenuList List;
  // 'Green' also holds 're', but after 'r' the bar is on Green and the search for 're' starts from
  // the item after it, so it lands on Reed.
  FruitList(List, {"Red", "Green", "Blue", "Reed"});
  Watch(List, Rig);
  Rig.Press("re" + Times(3, CtrlA) + Enter);
  List.Open(10, 5, 40, 10);
  std::vector<int32_t> Currents;
  for (const TStep& Step : Steps) Currents.push_back(Step.Current);
  // R: Green; RE: Reed; then from the last item round to Red, Green, Reed
  EXPECT_EQ(Currents, (std::vector<int32_t>{1, 2, 4, 1, 2, 4}));
}

TEST(TMenuList, ShouldDropTheSearchTextOnCtrlYAndOtherKeys) {
  ScreenKeys Rig;
  TMenuList List;
  FruitList(List, {"Red", "Green", "Blue", "Reed"});
  Watch(List, Rig);
  Rig.Press("re" + CtrlY + "b" + Up + "g" + Backspace + Enter);
  List.Open(10, 5, 40, 10);
  ASSERT_EQ(Steps.size(), 8u);
  EXPECT_EQ(Steps[2].Search, Shown("[re]"));
  EXPECT_EQ(Steps[3].Search, Shown(""));  // Ctrl-Y: gone before the next key
  EXPECT_EQ(Steps[4].Current, 3);  // B alone, not REB: Blue
  EXPECT_EQ(Steps[4].Search, Shown("[b]"));
  EXPECT_EQ(Steps[5].Current, 2);  // Up, and the search is over
  EXPECT_EQ(Steps[5].Search, Shown(""));
  EXPECT_EQ(Steps[6].Current, 2);  // G: only Green holds it, and the current item is not tested
  EXPECT_EQ(Steps[6].Search, Shown("[g]"));
  EXPECT_EQ(Steps[7].Search, Shown(""));  // Backspace to an empty text erases the display
  EXPECT_EQ(Steps[7].Current, 2);
}

TEST(TMenuList, ShouldScrollAsLittleAsPossibleToAMatch) {
  ScreenKeys Rig;
  TMenuList List;
  AddNumbered(List, 20);
  // Only items 3 and 12 hold an x; every other name is 'Item NN'.
  List.Item(3).ItemText = "Xeno";
  List.Item(12).ItemText = "Xylo";
  List.Current = 4;  // not on the bottom row
  Watch(List, Rig);
  Rig.Press("x" + CtrlA + Enter);
  List.Open(1, 1, 20, 7);
  // From item 4 the search for 'x' goes on to item 12 and scrolls just enough to put it on the
  // bottom row (12 - 5 + 1 = 8). Ctrl-A then wraps to item 3, above the page, which becomes the
  // top row.
  ASSERT_EQ(Steps.size(), 3u);
  EXPECT_EQ(Steps[1].Current, 12);  // down to the bottom row
  EXPECT_EQ(Steps[1].TopItem, 8);
  EXPECT_EQ(Steps[2].Current, 3);  // round and up to the top row
  EXPECT_EQ(Steps[2].TopItem, 3);
  ExpectRowsShow(Rig, List);
}

// ---- Tags

TEST(TMenuList, ShouldToggleTagsAndWalkDown) {
  ScreenKeys Rig;
  TMenuList List;
  List.Tagging = true;
  List.Add("A", TagNone);
  List.Add("B", TagNone);
  List.Add("C", TagFixed);
  List.Add("D", TagNone);
  // A and B tagged; C cannot be; D tagged; back up and A untagged again
  Rig.Press(Tab + Tab + Tab + Down + Tab + Times(3, Up) + Tab + Enter);
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.Current, 2);
  EXPECT_EQ(List.TaggedCount, 2);
  std::vector<uint8_t> States;
  for (int32_t N = 1; N <= List.Count(); ++N) States.push_back(List.Item(N).TagState);
  EXPECT_EQ(States, (std::vector<uint8_t>{TagNone, TagOn, TagFixed, TagOn}));
  std::string Marks;
  for (int Y = 2; Y <= 5; ++Y) Marks += Rig.Chars(Y, 2, 2);
  EXPECT_EQ(Marks, " * *");
  // The mark column takes the tag colour on every row, the empty fifth row included.
  for (int Y = 2; Y <= 6; ++Y) EXPECT_EQ(zConsole::GetAttrAt(2, Y), List.TagAttr) << "row " << Y;
}

// The Down step after a tag does nothing on the last item, so the mark is
// drawn there by itself.
TEST(TMenuList, ShouldShowTheTagOfTheLastItem) {
  ScreenKeys Rig;
  TMenuList List;
  List.Tagging = true;
  List.TagMark = '+';
  List.Add("A", TagNone);
  List.Add("B", TagNone);
  List.Current = 2;
  // The tag is set, the Down after it has nowhere to go, and the bar stays on item 2, so the mark
  // must be repainted there in the bar colour.
  Rig.Press(Tab + Enter);
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.TaggedCount, 1);
  EXPECT_EQ(Rig.Chars(3, 2, 3), "+B");
  EXPECT_EQ(zConsole::GetAttrAt(3, 3), List.BarAttr);
}

TEST(TMenuList, ShouldLetTheTagKeyEndTheListWhenTaggingIsOff) {
  ScreenKeys Rig;
  TMenuList List;
  // With Tagging off, Tab is an ordinary key, and here it is one of the exit keys.
  List.ExitKeys = "\t\r\x1B";
  List.Add("A", TagNone);
  Rig.Press(Tab);
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.ExitKey, '\t');
  EXPECT_EQ(List.TaggedCount, 0);
}

// ---- Items

TEST(TMenuList, ShouldAddDeleteAndReadItems) {
  TMenuList List;
  List.Add("one", TagNone);
  List.Add("two", TagOn);
  List.Add("three", TagFixed);
  EXPECT_EQ(List.Count(), 3);
  EXPECT_EQ(List.TaggedCount, 1);

  std::string S = "old";
  bool Tagged = false;
  // GetItem overwrites both outputs, and a fixed tag reads as untagged.
  List.GetItem(2, S, Tagged);
  EXPECT_EQ(S, "two");
  EXPECT_TRUE(Tagged);
  List.GetItem(3, S, Tagged);
  EXPECT_EQ(S, "three");
  EXPECT_FALSE(Tagged);  // fixed is not tagged
  // Outside 1 to Count, including 0 and the largest uint16_t, the text is emptied and the flag
  // cleared rather than left as they were.
  for (uint16_t Outside : {0, 4, 65535}) {
    S = "old";
    Tagged = true;
    List.GetItem(Outside, S, Tagged);
    EXPECT_EQ(S, "") << Outside;
    EXPECT_FALSE(Tagged) << Outside;
  }

  // Numbers outside 1 to Count are ignored.
  List.Delete(0);
  List.Delete(4);
  EXPECT_EQ(List.Count(), 3);
  List.Delete(2);  // the tagged one: the later item moves down
  EXPECT_EQ(List.Count(), 2);
  EXPECT_EQ(List.TaggedCount, 0);
  EXPECT_EQ(List.Item(2).ItemText, "three");

  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.TaggedCount, 0);
}

TEST(TMenuList, ShouldHoldAtMostTenThousandItems) {
  TMenuList List;
  // Fills the list to the limit; the next Add is dropped whole, so its TagOn is not counted
  // either.
  for (int32_t N = 0; N < MaxListItems; ++N) List.Add("x", TagNone);
  List.Add("one too many", TagOn);
  EXPECT_EQ(List.Count(), MaxListItems);
  EXPECT_EQ(List.TaggedCount, 0);
  EXPECT_EQ(List.Item(MaxListItems).ItemText, "x");
}

// ---- Layout and drawing

TEST(TMenuList, ShouldOnlyLayOutWhenPreparing) {
  ScreenKeys Rig;
  TMenuList List;
  AddNumbered(List, 20);
  List.PrepareOnly = true;
  List.ExitKey = 'k';
  // Since nothing is queued, the list must return before reading any key, and ExitKey keeps the
  // value set above.
  Rig.Press("");  // reading a key would run out
  List.Open(1, 1, 20, 7);
  EXPECT_EQ(List.ExitKey, 'k');
  // Columns 2 to 19 are the inner width, and column 20 holds the scroll bar track, drawn without a
  // thumb while ThumbRow is still 0.
  EXPECT_EQ(List.InnerWidth, 18);
  EXPECT_EQ(List.VisibleRows, 5);
  EXPECT_EQ(List.ThumbRow, 0);
  for (int Y = 2; Y <= 6; ++Y) {
    EXPECT_EQ(Rig.Chars(Y, 2, 19), std::string(18, ' ')) << "row " << Y;
    EXPECT_EQ(Rig.Chars(Y, 20, 20), "░") << "row " << Y;
  }
  // the file dialogs draw the page themselves
  List.DrawPage();
  // Drawing the page puts the thumb for item 1 on the first row: 1 * 5 div 20 = 0.
  ExpectRowsShow(Rig, List);
  EXPECT_EQ(Rig.Chars(2, 20, 20), "▓");
}

TEST(TMenuList, ShouldLeaveTheFrameToTheCallerWithNoBox) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuList List;
  List.NoBox = true;
  AddNumbered(List, 3);
  Rig.Press(Enter);
  List.Open(1, 1, 20, 7);
  // NoBox leaves the frame rows and the left edge column untouched, but the items still start one
  // column right of X1.
  EXPECT_EQ(Rig.Chars(1, 1, 21), std::string(21, '.'));
  EXPECT_EQ(Rig.Chars(7, 1, 21), std::string(21, '.'));
  EXPECT_EQ(Rig.Chars(2, 1, 1), ".");
  EXPECT_EQ(Rig.Chars(2, 2, 9), " Item 01");
  List.Close();  // nothing to restore
  EXPECT_EQ(Rig.Chars(2, 2, 9), " Item 01");
}

TEST(TMenuList, ShouldRestoreTheScreenOnClose) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  TMenuList List;
  AddNumbered(List, 3);
  Rig.Press(Enter);
  List.Open(1, 1, 20, 7);
  List.Close();
  // Rows 1 to 8 and columns 1 to 22 cover the box and its shadow, one row below and two columns
  // right.
  for (int Y = 1; Y <= 8; ++Y) EXPECT_EQ(Rig.Chars(Y, 1, 22), std::string(22, '.')) << "row " << Y;
}

struct TAlignCase {
  uint8_t Align;
  std::string Text;
  std::string Row;  // columns 1-20 of the item's row
};

// The box spans columns 1-12: ten columns for the items.
TEST(TMenuList, ShouldAlignItemTexts) {
  // The ten inner columns are 2 to 11, and column 12 is the scroll bar. Forms 0 to 2 pad the text
  // with a blank on each side, align it and cut it to ten columns, so a long text keeps nine
  // letters after its leading blank; form 3 writes the text as it is.
  const TAlignCase Cases[] = {
      {0, "Hi", "│ Hi       ░........"},
      {1, "Hi", "│       Hi ░........"},
      {2, "Hi", "│    Hi    ░........"},  // " Hi " centred, the odd blank right
      {2, "Odd", "│   Odd    ░........"},
      {3, "Hi", "│ Hi       ░........"},  // unpadded: the box's blanks stay
      {0, "ABCDEFGHIJKLMN", "│ ABCDEFGHI░........"},
      {1, "ABCDEFGHIJKLMN", "│ ABCDEFGHI░........"},
      {2, "ABCDEFGHIJKLMN", "│ ABCDEFGHI░........"},
      {3, "ABCDEFGHIJKLMN", "│ ABCDEFGHIJKLMN ..."},  // unpadded runs over the frame
  };
  for (const TAlignCase& Case : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 0x07);
    TMenuList List;
    List.Box.FrameStyle = 1;
    List.Box.DropShadow = false;
    List.ItemAlign = Case.Align;
    List.Add("first", TagNone);
    List.Add(Case.Text, TagNone);
    Rig.Press(Enter);
    List.Open(1, 1, 12, 4);
    EXPECT_EQ(Rig.Chars(3, 1, 20), Case.Row)
        << "align " << int(Case.Align) << ", '" << Case.Text << "'";
  }
}

struct TThumbCase {
  int32_t Count, Current;
  int ThumbRow;
};

// Five rows, screen rows 2 to 6. The thumb lies Current * 5 div Count rows below row 2, held to
// the last row: 15 of 20 gives 3, row 5; 20 of 20 gives 5, held to row 6; 2 of 3 gives 3, row 5.
TEST(TMenuList, ShouldPlaceTheThumbByTheCurrentItem) {
  // five rows, 2 to 6
  const TThumbCase Cases[] = {
      {20, 1, 2},  {20, 2, 2},  {20, 4, 3},  {20, 10, 4}, {20, 15, 5},
      {20, 16, 6}, {20, 19, 6}, {20, 20, 6}, {3, 2, 5},   {3, 3, 6},
  };
  for (const TThumbCase& Case : Cases) {
    ScreenKeys Rig;
    TMenuList List;
    AddNumbered(List, Case.Count);
    List.Current = Case.Current;
    Rig.Press(Enter);
    List.Open(1, 1, 20, 7);
    std::string Column;
    for (int Y = 2; Y <= 6; ++Y) Column += Rig.Chars(Y, 20, 20);
    std::string Expected;
    for (int Y = 2; Y <= 6; ++Y) Expected += Y == Case.ThumbRow ? "▓" : "░";
    EXPECT_EQ(Column, Expected) << Case.Count << " items, current " << Case.Current;
    EXPECT_EQ(List.ThumbRow, Case.ThumbRow);
  }
}

TEST(TMenuList, ShouldMoveTheThumbAndLeaveTheTrackBehind) {
  ScreenKeys Rig;
  TMenuList List;
  AddNumbered(List, 20);
  // Nine Downs and four Ups leave Current at 6, so the thumb has moved down and back, and every
  // row it left must show the track again in the edge colour.
  Rig.Press(Times(9, Down) + Times(4, Up) + Enter);
  List.Open(1, 1, 20, 7);
  std::string Column;
  for (int Y = 2; Y <= 6; ++Y) Column += Rig.Chars(Y, 20, 20);
  EXPECT_EQ(Column, "░▓░░░");  // current 6: 6 * 5 div 20 = 1, the second row
  for (int Y = 2; Y <= 6; ++Y)
    EXPECT_EQ(zConsole::GetAttrAt(20, Y), List.Box.EdgeAttr) << "row " << Y;
}

TEST(TMenuList, ShouldLeaveTheRightEdgeAloneWithoutAScrollBar) {
  ScreenKeys Rig;
  TMenuList List;
  ApplyBoxStyle(List.Box);
  List.ScrollBar = false;
  AddNumbered(List, 20);
  Rig.Press(Down + Enter);
  List.Open(1, 1, 20, 7);
  // With ScrollBar off, the right edge keeps its frame character and no thumb row is recorded.
  for (int Y = 2; Y <= 6; ++Y) EXPECT_EQ(Rig.Chars(Y, 20, 20), "│") << "row " << Y;
  EXPECT_EQ(List.ThumbRow, 0);
}

// The 17 columns of the search display end at column 80 when the box
// stands at the right edge; nothing wraps onto the next row.
TEST(TMenuList, ShouldKeepTheSearchDisplayOnTheScreen) {
  ScreenKeys Rig;
  TMenuList List;
  FruitList(List, {"Apple", "Cherry"});
  Watch(List, Rig);
  Rig.Press("c" + Enter);
  // The box ends at column 80, so of the display's 17 columns from column 72 only nine are on the
  // screen.
  List.Open(70, 1, 80, 5);
  ASSERT_EQ(Steps.size(), 2u);
  EXPECT_EQ(Steps[1].Search, "[c]──────        ");  // columns 81-88 read as blanks
  EXPECT_EQ(Rig.Chars(6, 1, 20), std::string(20, ' '));
  EXPECT_EQ(Rig.Chars(5, 70, 80), "└" + Times(10, "─"));  // over the corner too
}

struct TSearchTextCase {
  uint8_t Style;
  std::string Str;
  std::string Shown;
};

TEST(DrawSearchText, ShouldFillSeventeenColumnsWithTheBottomEdge) {
  // Empty text gives 17 columns of the given style's bottom-edge character, with style 7 giving
  // blanks and style 8 '-'. Text is shown lower-cased in brackets, and past 15 characters only the
  // last 15 show.
  const TSearchTextCase Cases[] = {
      {1, "", "─────────────────"},
      {2, "", "═════════════════"},
      {5, "", "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄"},
      {7, "AB", "[ab]             "},
      {8, "Xy", "[xy]-------------"},
      {8, "ABCDEFGHIJKLMNOPQRST", "[fghijklmnopqrst]"},
  };
  for (const TSearchTextCase& Case : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 0x07);
    TMenuList List;
    List.Box.FrameStyle = Case.Style;
    List.SearchCol = 5;
    List.SearchRow = 3;
    List.SearchAttr = 0x1E;
    DrawSearchText(List, Case.Str);
    // Reading one column on each side shows that nothing outside the 17 columns starting at
    // SearchCol 5 was drawn.
    EXPECT_EQ(Rig.Chars(3, 4, 22), "." + Case.Shown + ".")
        << "style " << int(Case.Style) << ", '" << Case.Str << "'";
    // Column 21 is the seventeenth column; its colour shows that SearchAttr covers the whole
    // display and not just the text.
    EXPECT_EQ(zConsole::GetAttrAt(21, 3), 0x1E);
  }
}

}  // namespace
