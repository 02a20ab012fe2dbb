/*
 * Checks the pipe-code tables and the SelectPipeCode dialog. PipeCodeCategories names five
 * categories, and PipeCodeItems gives each category's rows as Shown text and inserted Code.
 * SelectPipeCode takes a category from one list, then a code from that category's list, and
 * returns the code's text; Esc at either level returns "". The dialog tests use the ScreenKeys
 * rig: a dotted screen and queued keys, then checks that every character and attribute comes back
 * and that no key was lacking.
 */
#include "zDialogs_PipeCodes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DialogRig.h"
#include "ScreenKeys.h"
#include "zConsole.h"

using namespace zDialogs;
using namespace TermKeys;

namespace {

// Rows strings of Width dots, the picture of a screen left as Fill('.', 7) made it.
std::vector<std::string> Dots(int Rows, int Width) {
  return std::vector<std::string>(static_cast<std::size_t>(Rows),
                                  std::string(static_cast<std::size_t>(Width), '.'));
}

// Keys that choose item N of a list whose highlight is on item 1.
std::string ItemKeys(int N) { return Times(N - 1, Down) + Enter; }

// ---- The lists

TEST(PipeCodeLists, ShouldHoldTheCategoriesAndTheirCodesInOrder) {
  EXPECT_EQ(PipeCodeCategories(), (std::vector<std::string>{"Colors", "Boxes", "User Related",
                                                            "BBS Related", "Various"}));
  struct Case {
    uint8_t Category;
    std::size_t Count;
  };
  // The counts per category are 42 colour codes, 5 box codes, 66 user codes, 17 BBS codes and 13
  // various codes. Category numbers 0 and 6 give empty lists.
  for (const Case C : {Case{pcColors, 42}, Case{pcBoxes, 5}, Case{pcUser, 66}, Case{pcBBS, 17},
                       Case{pcVarious, 13}})
    EXPECT_EQ(PipeCodeItems(C.Category).size(), C.Count) << "category " << int{C.Category};
  EXPECT_TRUE(PipeCodeItems(0).empty());
  EXPECT_TRUE(PipeCodeItems(6).empty());
}

TEST(PipeCodeLists, ShouldNameTheColourOfEveryColourCode) {
  const auto& Colors = PipeCodeItems(pcColors);
  // The ASSERT stops the test before the indexing below could read past a shorter table.
  ASSERT_EQ(Colors.size(), 42u);
  struct Case {
    int Item;
    const char* Shown;
    const char* Code;
  };
  // Item numbers are 1-based. Items 1-16 set foreground 0-15 and items 17-32 set background 0-15,
  // with 24-31 marked [iCE]. Items 33-42 are theme colours T1 to T9, then T0. The names are padded
  // so the marks line up, and "Light Magenta", the longest, leaves one blank before its mark.
  const Case Cases[] = {
      {1, "00 : Sets the current foreground to Black", "|00"},
      {12, "11 : Sets the current foreground to Light Cyan", "|11"},
      {16, "15 : Sets the current foreground to White", "|15"},
      {17, "16 : Sets the current background to Black", "|16"},
      {24, "23 : Sets the current background to Grey", "|23"},
      {25, "24 : Sets the current background to Dark Grey     [iCE]", "|24"},
      // the longest name, one blank before the mark
      {30, "29 : Sets the current background to Light Magenta [iCE]", "|29"},
      {31, "30 : Sets the current background to light Yellow  [iCE]", "|30"},
      {32, "31 : Sets the current background to light White   [iCE]", "|31"},
      {33, "T1 : Sets current color to theme's color #1", "|T1"},
      {41, "T9 : Sets current color to theme's color #9", "|T9"},
      {42, "T0 : Sets current color to theme's color #0", "|T0"},
  };
  for (const Case& C : Cases) {
    const TPipeCodeItem& Got = Colors[static_cast<std::size_t>(C.Item - 1)];
    EXPECT_EQ(Got.Shown, C.Shown) << "item " << C.Item;
    EXPECT_EQ(Got.Code, C.Code) << "item " << C.Item;
  }
  // Items 1-32 return their number less one, as two digits.
  for (int K = 1; K <= 32; ++K) {
    std::ostringstream Want;
    // E.g. K = 12 gives "|11" and K = 1 gives "|00", zero-padded to two digits.
    Want << '|' << (K - 1 < 10 ? "0" : "") << K - 1;
    EXPECT_EQ(Colors[static_cast<std::size_t>(K - 1)].Code, Want.str()) << "item " << K;
  }
}

TEST(PipeCodeLists, ShouldListTheUserCodesInOrderEachWithADescription) {
  const auto& User = PipeCodeItems(pcUser);
  // The codes in table order. Each row must start "XX - ", have text after that, and return "|XX".
  std::istringstream Codes(
      "AG AS AV BD BI CM CS CT DA DK DL DT FB FG FK FO FU HK IL KT LO MB ME MG ML MP PC QA QE "
      "QL RD RK SB SC SD SK SL SX TB TE TL TO U# U1 U2 U3 UA UB UC UD UE UF UG UH UI UJ UK UL "
      "UM UN UP UQ US UX UY UZ");
  std::size_t I = 0;
  for (std::string Code; Codes >> Code; ++I) {
    // This stops before indexing past the end if the table is shorter. The check after the loop
    // catches a longer table.
    ASSERT_LT(I, User.size()) << Code;
    EXPECT_EQ(User[I].Shown.substr(0, 5), Code + " - ") << "item " << I + 1;
    EXPECT_GT(User[I].Shown.size(), 5u) << Code << ": a description";
    EXPECT_EQ(User[I].Code, "|" + Code) << "item " << I + 1;
  }
  EXPECT_EQ(I, User.size());
}

TEST(PipeCodeLists, ShouldKeepTheQuotedUserRowsExactlyAndSXTheLongest) {
  const auto& User = PipeCodeItems(pcUser);
  auto Row = [&](const std::string& Code) -> std::string {
    for (const TPipeCodeItem& Item : User)
      if (Item.Code == "|" + Code) return Item.Shown;
    return "<none>";
  };
  // Each row's text is expected exactly as the table holds it, trailing blanks included.
  const std::pair<const char*, const char*> Quoted[] = {
      {"AG", "AG - User's age in years"},
      {"BD", "BD - User's baud rate (returns TELNET or LOCAL) (may be removed)"},
      {"FK", "FK - User's total uploads in kilobytes "},
      {"U1", "U1 - User's optional data answer for question #1"},
      {"U2", "U2 - User's optional data answer for question #1"},
      {"U3", "U3 - User's optional data answer for question #1"},
      {"UD", "UD - User's data phone number  "},
      {"UE", "UE - User's message editor type (Line, Full, or Ask)End;"},
      {"UF", "UF - User's Date input format (MM/DD/YY, DD/MM/YY, YY/DD/MM)  "},
      {"UG", "UG - User's gender (Male or Female)Begin"},
      {"UI", "UI - User's User information fieldEnd."},
      {"UM", "UM - User's lightbar message index setting (On or Off)"},
      {"SX", "SX - User's max allowed downloaded files per day for current security level"},
  };
  for (const auto& [Code, Text] : Quoted) EXPECT_EQ(Row(Code), Text) << Code;
  // SX's row is 75 characters and every other user row is shorter, so SX is the widest.
  EXPECT_EQ(Row("SX").size(), 75u);
  for (const TPipeCodeItem& Item : User) {
    if (Item.Code == "|SX") continue;
    EXPECT_LT(Item.Shown.size(), 75u) << Item.Shown;
  }
  // Every description names a value of the user.
  for (const TPipeCodeItem& Item : User) EXPECT_EQ(Item.Shown.substr(5, 6), "User's") << Item.Shown;
}

TEST(PipeCodeLists, ShouldReturnThePipeAndTheCodeForTheBBSCodes) {
  const auto& BBS = PipeCodeItems(pcBBS);
  ASSERT_EQ(BBS.size(), 17u);
  EXPECT_EQ(BBS[0].Shown, "BN - BBS name from System configuration");
  EXPECT_EQ(BBS[7].Shown, "OS - Operating system (Windows, Linux, Raspberry Pi, etc)");
  EXPECT_EQ(BBS[16].Shown, "XS - Security level in which the user's account will expire to");
  // Each BBS row starts with its two-letter code, and its Code is "|" plus those letters; e.g. "BN
  // - ..." gives "|BN".
  for (const TPipeCodeItem& Item : BBS) EXPECT_EQ(Item.Code, "|" + Item.Shown.substr(0, 2));
}

// ---- The picker

TEST(SelectPipeCode, ShouldReturnTheChosenCodesText) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::string Result;
  };
  // Enter alone picks Colors, ItemKeys(N) picks category N, and a second ItemKeys or End picks
  // within the code list. Box items 1 and 2 return a code that is not their whole shown text,
  // while items 3 and 5 return it as shown. Typing "uz" jumps to UZ. End on the categories reaches
  // Various, whose first code is "|AO". Esc at either level gives "".
  const Case Cases[] = {
      {"Colors, item 12", Enter + ItemKeys(12), "|11"},
      {"Colors, item 1", Enter + Enter, "|00"},
      {"Colors, item 32", Enter + ItemKeys(32), "|31"},
      {"Colors, item 33", Enter + ItemKeys(33), "|T1"},
      {"Colors, item 42", Enter + End + Enter, "|T0"},
      {"Boxes, item 1 without its note", ItemKeys(2) + Enter,
       "|#B#<style>#<Y position>#<header>#<text>#"},
      {"Boxes, item 2 without its note", ItemKeys(2) + ItemKeys(2), "|#I<header>#<notification>#"},
      {"Boxes, item 3 as shown", ItemKeys(2) + ItemKeys(3),
       "|#V#<style#>#<X position>#<Y pos>#<header>#<commands>#"},
      {"Boxes, item 5 as shown", ItemKeys(2) + End + Enter,
       "|#Y#<style #>#<Y position>#<header>#<text>#"},
      {"User Related, first", ItemKeys(3) + Enter, "|AG"},
      {"User Related, U#", ItemKeys(3) + ItemKeys(43), "|U#"},
      {"User Related, last", ItemKeys(3) + End + Enter, "|UZ"},
      {"User Related, by type-ahead", ItemKeys(3) + "uz" + Enter, "|UZ"},
      {"BBS Related, first", ItemKeys(4) + Enter, "|BN"},
      {"BBS Related, last", ItemKeys(4) + End + Enter, "|XS"},
      {"Various, item 10", ItemKeys(5) + ItemKeys(10), "|RP##"},
      {"Various, item 12", ItemKeys(5) + ItemKeys(12), "|DF<file>|"},
      {"Various, by End on the categories", End + Enter + Enter, "|AO"},
      {"Esc on the categories", Esc, ""},
      {"Esc on the categories after moving", Down + Down + Esc, ""},
      {"Esc on Colors", Enter + Down + Esc, ""},
      {"Esc on Boxes", ItemKeys(2) + Esc, ""},
      {"Esc on User Related", ItemKeys(3) + End + Esc, ""},
      {"Esc on BBS Related", ItemKeys(4) + Esc, ""},
      {"Esc on Various", ItemKeys(5) + Esc, ""},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    EXPECT_EQ(SelectPipeCode(), C.Result) << C.Name;
    EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), Dots(25, 80)) << C.Name << ": the screen comes back";
    // Attributes must return to 7 on every row, not only the characters.
    for (uint8_t Y = 1; Y <= 25; ++Y)
      EXPECT_EQ(Rig.Attrs(Y, 1, 80, {{'.', 7}}), std::string(80, '.'))
          << C.Name << ": colours of row " << int{Y};
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

// The same letters and attributes as the list pickers use.
const TLegend ListColours = {{'.', 7}, {'f', 8}, {'h', 15}, {'t', 11}, {'b', 0x70}};

// With one Down queued, the bar is on category 2. The right border at column 49 acts as a scroll
// bar, with ░ for the track.
TEST(SelectPipeCode, ShouldOfferTheCategoriesInTheStandardBox) {
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  Rig.Press(Down);
  TScreenAtEnd Waiting;
  EXPECT_EQ(SelectPipeCode(), "");
  Waiting.Show();
  ExpectPicture(
      {
          "┌ Mystic Codes ────┐..",
          "│ Colors           ░..",
          "│ Boxes            ░..",
          "│ User Related     ▓..",  // the thumb as the list places it for item 2
          "│ BBS Related      ░..",
          "│ Various          ░..",
          "└──────────────────┘..",
          "......................",
      },
      Rig.CharPicture(30, 11, 51, 18), "categories");
  ExpectPicture(
      {
          "fttttttttttttttffffh..",
          "f..................fff",
          "fbbbbbbbbbbbbbbbbbbfff",
          "f..................fff",
          "f..................fff",
          "f..................fff",
          ".fffffffffffffffffffff",
          "..ffffffffffffffffffff",
      },
      Rig.AttrPicture(30, 11, 51, 18, ListColours), "category colours");
}

// X1 to Y2 are the corners of the code list's box. Top is the start of its top border, and
// FirstItem is the text on row Y1+1 from column X1+2.
TEST(SelectPipeCode, ShouldShowEachCodeListInItsBoxWithTheHighlightOnItsFirstItem) {
  struct Case {
    const char* Name;
    std::string Keys;  // to the code list
    int X1, Y1, X2, Y2;
    std::string Top;
    std::string FirstItem;
  };
  const Case Cases[] = {
      {"Colors", Enter, 10, 3, 70, 23, "┌ Mystic Colors ─", "00 : Sets the current foreground"},
      {"Boxes", ItemKeys(2), 5, 3, 75, 9, "┌ Mystic Boxes ─", "|#B#<style>#<Y position>#"},
      {"User Related", ItemKeys(3), 5, 3, 75, 23, "┌ Mystic User Commands ─", "AG - User's"},
      {"BBS Related", ItemKeys(4), 5, 3, 75, 23, "┌ Mystic BBS Commands ─", "BN - BBS name"},
      {"Various", ItemKeys(5), 5, 3, 75, 23, "┌ Mystic Various Commands ─", "AO   - Used"},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    // Down and Up on the code list: the highlight starts where the category's did not.
    Rig.Press(C.Keys + Down + Up);
    TScreenAtEnd Waiting;
    EXPECT_EQ(SelectPipeCode(), "") << C.Name;
    Waiting.Show();
    // GetAttrAt takes uint8_t coordinates.
    const auto X1 = static_cast<uint8_t>(C.X1);
    const auto Y1 = static_cast<uint8_t>(C.Y1);
    const std::string TopRow = Rig.Chars(C.Y1, C.X1, C.X2);
    EXPECT_EQ(TopRow.substr(0, C.Top.size()), C.Top) << C.Name;
    EXPECT_EQ(Rig.Chars(C.Y2, C.X2, C.X2), "┘") << C.Name << ": the bottom-right corner";
    EXPECT_EQ(Rig.Chars(C.Y1 + 1, C.X1 + 2, C.X1 + 1 + static_cast<int>(C.FirstItem.size())),
              C.FirstItem)
        << C.Name;
    // The bar on the first item, the rows below it plain.
    EXPECT_EQ(zConsole::GetAttrAt(static_cast<uint8_t>(X1 + 1), static_cast<uint8_t>(Y1 + 1)), 0x70)
        << C.Name;
    EXPECT_EQ(zConsole::GetAttrAt(static_cast<uint8_t>(X1 + 1), static_cast<uint8_t>(Y1 + 2)), 7)
        << C.Name;
    // The scroll bar is the box's right column, and its thumb is on the first item's row.
    EXPECT_EQ(Rig.Chars(C.Y1 + 1, C.X2, C.X2), "▓") << C.Name << ": the scroll bar's thumb";
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

// The typed text appears on row 23 for both lists: on the Colors box's bottom border, and also for
// Boxes, whose box ends on row 9.
TEST(SelectPipeCode, ShouldShowTheTypeAheadTextOnRow23EvenBelowTheBoxesBox) {
  struct Case {
    const char* Name;
    std::string Keys;
  };
  const Case Cases[] = {{"Colors", Enter + "t9"}, {"Boxes", ItemKeys(2) + "t9"}};
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    TScreenAtEnd Waiting;
    EXPECT_EQ(SelectPipeCode(), "") << C.Name;
    Waiting.Show();
    // "[t9]" then 13 dashes, 17 columns in all, every one in attribute 8.
    EXPECT_EQ(Rig.Chars(23, 12, 28), "[t9]─────────────") << C.Name;
    EXPECT_EQ(Rig.Attrs(23, 12, 28, {{'s', 8}}), std::string(17, 's')) << C.Name;
  }
}

}  // namespace
