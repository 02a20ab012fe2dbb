// The menu system: the bar, moving between the pull-downs, and the
// commands of their items.
#include "quiltrix_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreen.h"
#include "TempDir.h"
#include "m_Types.h"
#include "quiltrix_layers.h"
#include "quiltrix_menus_items.h"
#include "quiltrix_state.h"
#include "zBlock_LayerRec.h"
#include "zBlock_Writers.h"
#include "zConsole.h"
#include "zDialogs_PipeCodes.h"
#include "zStrings.h"

using namespace quiltrix;
using namespace TermKeys;
using m_Types::CellAt;
using MenuKeys::CtrlY;

namespace {

// Esc is a one-character key string, so it can be appended to the key sequences below.
const std::string Esc = "\x1B";

// Whether Text stands on row Y.
bool OnRow(const ScreenKeys& Screen, int Y, const std::string& Text) {
  // OnRow looks for Text anywhere in the 80 columns of row Y, not at a fixed column.
  return Screen.Chars(Y, 1, 80).find(Text) != std::string::npos;
}

bool OnScreen(const ScreenKeys& Screen, const std::string& Text) {
  // OnScreen searches rows 1-25 only.
  for (int Y = 1; Y <= 25; ++Y)
    if (OnRow(Screen, Y, Text)) return true;
  return false;
}

// ---- The bar and the pull-downs

TEST(MenuSystem, ShouldShowTheBarWithItsFirstTitleHighlighted) {
  MenuScreen Screen;
  Screen.Fill('.', 0x1E);
  // With no keys queued, RunUntilWaiting stops when the menu asks for its first key, so the bar is
  // checked in its opening state.
  Screen.Press("");
  RunUntilWaiting(MenuSystem);
  // The items stand one column right of the words of the bar text.
  EXPECT_EQ(Screen.Chars(1, 1, 80),
            zStrings::PadRight("  File    Layer    Screen    Fonts    Tools    Options    Help", 80, ' '));
  // Column 1 keeps attribute 7, columns 2-7 (" File ", 6 characters) are highlighted in 0x70, and
  // columns 8-10 are back to 7.
  EXPECT_EQ(Screen.Attrs(1, 1, 10, {{'g', 7}, {'H', 0x70}}), "gHHHHHHggg");
  // The screen was filled with '.', so column 4 keeps its '.' between the shades and the text that
  // starts at column 5.
  EXPECT_EQ(Screen.Chars(25, 1, 30), "▓▒░.Main Program Functions    ");
}

TEST(MenuSystem, ShouldRedrawTheLayerAndPutTheCursorBackWhenEscEndsIt) {
  MenuScreen Screen;
  Screen.Fill('.', 0x1E);
  CellAt(LayerImages[1].Data, 1, 1) = {0x4F, 'L'};
  // Esc on the bar ends MenuSystem. The test then expects layer 1 redrawn over the menus, row 25
  // blank, and the console cursor at the loop cursor (12, 7).
  GrChar.LoopX = 12;
  GrChar.LoopY = 7;
  Screen.Press(Esc);
  MenuSystem();
  EXPECT_EQ(Screen.Chars(1, 1, 80), "L" + std::string(79, ' '));
  EXPECT_EQ(Screen.Chars(25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(zConsole::WhereX(), 12);
  EXPECT_EQ(zConsole::WhereY(), 7);
  EXPECT_EQ(OpenMenu, mnBar);
}

struct MoveCase {
  const char* Name;
  std::string Keys;
  uint8_t Showing;  // OpenMenu while the menu waits for the next key
};

TEST(MenuSystem, ShouldMoveBetweenTheBarAndThePullDowns) {
  // Down on File followed by six Rights passes Layer, Screen, Fonts, Tools and Options to reach
  // Help, and a seventh Right wraps back to File. In "a key no item has", 't' opens Tools and 'z'
  // matches no item, so Tools stays open.
  const MoveCase Cases[] = {
      {"Down opens File", Down, mnFile},
      {"Right on the bar, then Down", Right + Right + Down, mnScreen},
      {"Right six times walks to Help", Down + Times(6, Right), mnHelp},
      {"Right on Help wraps to File", Down + Times(7, Right), mnFile},
      {"Left on File wraps to Help", Down + Left, mnHelp},
      {"a bar letter in either case", "l", mnLayer},
      {"Enter on a bar title", Right + Enter, mnLayer},
      {"H opens Help", "H", mnHelp},
      {"Up on File's first item back to the bar", Down + Up, mnBar},
      {"Up on Help's first item back to the bar", "h" + Up, mnBar},
      {"Up from the second item stays in the pull-down", "o" + Down + Up, mnOptions},
      {"Down on the last item stays", "h" + Down + Down + Down, mnHelp},
      {"a key no item has", "t" + std::string("z"), mnTools},
      {"back on the bar Right moves along it", "f" + Up + Right, mnBar},
  };
  for (const MoveCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    Screen.Press(Case.Keys);
    RunUntilWaiting(MenuSystem);
    EXPECT_EQ(OpenMenu, Case.Showing);
  }
}

TEST(MenuSystem, ShouldEndAltogetherOnEscInAPullDownAndStartAtTheBarNextTime) {
  MenuScreen Screen;
  // 's' opens Screen, and Esc inside that pull-down ends the whole menu system. OpenMenu must be
  // back at mnBar so the next call starts on the bar.
  Screen.Press("s" + Esc);
  MenuSystem();
  EXPECT_EQ(OpenMenu, mnBar);
}

struct PullDownCase {
  // Letter is the key that opens the pull-down: File opens on 'm' because 'f' opens Fonts. The
  // four numbers are the top-left and bottom-right corners of its box.
  std::string Letter;
  int X1, Y1, X2, Y2;
  std::string Title;
  int TitleX;
  int ItemX;
  std::vector<std::pair<int, std::string>> Labels;  // row, label as it stands on the screen
  std::string FirstHelp;
};

// The labels as the menus show them, padded to their pull-down's width.
const PullDownCase PullDownCases[] = {
    {"m", 1, 2, 14, 9, " File ", 2, 2,
     {{3, " New        "}, {4, " Open       "}, {5, " Save File  "}, {6, " Export     "},
      {7, " Sauce      "}, {8, " Exit       "}},
     "Create New File"},
    {"l", 9, 2, 24, 12, " Layer  ", 10, 10,
     {{3, " Add Layer    "}, {4, " Clear        "}, {5, " Merge Down   "}, {6, " Copy To      "},
      {7, " Flatten Img. "}, {8, " Delete Layer "}, {9, " Rename Layer "}, {10, " Save Layer   "},
      {11, " Open Layer   "}},
     "Add New Layer"},
    {"s", 18, 2, 33, 11, " Screen ", 19, 19,
     {{3, " Insert Line  "}, {4, " Delete Line  "}, {5, " Insert Col.  "}, {6, " Delete Col.  "},
      {7, " Move Left    "}, {8, " Move Right   "}, {9, " Move Up      "}, {10, " Move Down    "}},
     "Insert New Lines"},
    {"f", 28, 2, 47, 13, " Fonts ", 29, 29,
     {{3, " Normal Font      "}, {4, " Elite Mode       "}, {5, " TheDraw Font     "},
      {6, " Fade FX          "}, {7, " Case FX          "}, {8, " ====---------===="},
      {9, " TheDraw Font Gal."}, {10, " Create Empty TDF "}, {11, " Edit Fade FX     "},
      {12, " Edit Case FX     "}},
     "Select Norma Font"},
    {"t", 37, 2, 51, 11, " Tools ", 38, 38,
     {{3, " Pick Color  "}, {4, " ASCII Table "}, {5, " Charset     "}, {6, " Draw Mode   "},
      {7, " Global      "}, {8, " GameBoy Exp."}, {9, " NES Export  "}, {10, " Mystic Codes"}},
     "Choose Color Dialog"},
    {"o", 46, 2, 69, 11, " Options ", 47, 47,
     {{3, " Edit Tab            "}, {4, " Save To Cursor       "}, {5, " PGKeys Change Layers"},
      {6, " Set Transparent Char"}, {7, " Set Transparent Attr"}, {8, " Get Trans Ch. & Attr"},
      {9, " Block Cursor        "}, {10, " Underl.Cursor       "}},
     "Edit TAB Spaces"},
    {"h", 57, 2, 70, 5, " Help ", 58, 58, {{3, " About      "}, {4, " Help       "}},
     "About Quiltrix"},
};

TEST(MenuSystem, ShouldShowEachPullDownInItsBoxWithItsItems) {
  for (const PullDownCase& Case : PullDownCases) {
    SCOPED_TRACE(Case.Title);
    MenuScreen Screen;
    Screen.Press(Case.Letter);
    RunUntilWaiting(MenuSystem);
    // Only the top-left and bottom-right corners are checked, which pins the box's position and
    // size.
    EXPECT_EQ(Screen.Chars(Case.Y1, Case.X1, Case.X1), "┌");
    EXPECT_EQ(Screen.Chars(Case.Y2, Case.X2, Case.X2), "┘");
    EXPECT_EQ(Screen.Chars(1, Case.TitleX, Case.TitleX + int(Case.Title.size()) - 1), Case.Title);
    EXPECT_EQ(Screen.Attrs(1, Case.TitleX, Case.TitleX + int(Case.Title.size()) - 1, {{'H', 0x70}}),
              std::string(Case.Title.size(), 'H'));
    for (const auto& [Row, Label] : Case.Labels)
      EXPECT_EQ(Screen.Chars(Row, Case.ItemX, Case.ItemX + int(Label.size()) - 1), Label) << "row " << Row;
    // The first item highlighted, its hot-key letter brighter still.
    const std::string& First = Case.Labels.front().second;
    // The attributes of the first item's label are read with legend 'H' for 0x70 and 'K' for 0xF0.
    const std::string FirstAttrs = Screen.Attrs(3, Case.ItemX, Case.ItemX + int(First.size()) - 1,
                                                {{'H', 0x70}, {'K', 0xF0}});
    // The checks require every cell of the highlighted label to be one of the two highlight
    // colours, with exactly one cell, the hot-key letter, in 0xF0.
    EXPECT_EQ(FirstAttrs.find('?'), std::string::npos) << FirstAttrs;
    EXPECT_EQ(std::count(FirstAttrs.begin(), FirstAttrs.end(), 'K'), 1) << FirstAttrs;
    // The screen is not filled here, so column 4 is a space, and the first item's help text starts
    // at column 5.
    EXPECT_EQ(Screen.Chars(25, 1, 4 + int(Case.FirstHelp.size())), "▓▒░ " + Case.FirstHelp);
  }
}

TEST(MenuSystem, ShouldDrawTheFontsSeparatorInDarkGrey) {
  MenuScreen Screen;
  Screen.Press("f");
  RunUntilWaiting(MenuSystem);
  // Row 8 of Fonts holds the separator; its 18 label columns, 29-46, must all be drawn in
  // attribute 8.
  EXPECT_EQ(Screen.Attrs(8, 29, 46, {{'d', 8}}), std::string(18, 'd'));
}

TEST(MenuSystem, ShouldOpenThePullDownOfTheLastCommandThatLeft) {
  MenuScreen Screen;
  // 'f' opens Fonts and 'e' picks Elite Mode, a command that leaves the menu. OpenMenu stays
  // mnFonts, so the next MenuSystem call opens Fonts again.
  Screen.Press("f" + std::string("e"));
  MenuSystem();
  EXPECT_EQ(DrawMode, dmElite);
  EXPECT_EQ(OpenMenu, mnFonts);
}

TEST(FileMenu, ShouldComeBackFromExitWhenTheUserDoesNotConfirm) {
  MenuScreen Screen;
  // 'm' opens File, 'x' chooses Exit, and Enter takes the preselected No. MenuSystem must return
  // without waiting for more keys, leaving File as the menu to open and MenuForm still in place.
  Screen.Press("mx" + Enter);  // No is preselected
  MenuSystem();
  EXPECT_FALSE(Screen.RanOutOfKeys());
  EXPECT_EQ(OpenMenu, mnFile);
  EXPECT_NE(MenuForm, nullptr);
}

// ---- Layer commands

struct LayerCase {
  const char* Name;
  // Layer 1 exists after the reset; the loop below adds layers 2 to Layers and makes the last one
  // current.
  int Layers;  // made before the menu runs, the last one current
  std::string Keys;
  int LayersAfter;
  bool Modified;
  uint8_t OpenMenuAfter;
};

TEST(LayerMenu, ShouldAddDeleteMergeAndFlattenLayers) {
  // Commands that leave the menu return without further keys, so OpenMenu stays mnLayer. A command
  // that stays in the pull-down needs a closing Esc, which ends the menu and sets OpenMenu back to
  // mnBar. Add Layer refuses a 31st layer.
  const LayerCase Cases[] = {
      {"Add Layer with its offered name", 1, "l" + std::string("a") + Enter, 2, true, mnLayer},
      {"Add Layer with the name cleared stays", 1, "la" + CtrlY + Enter + Esc, 1, false, mnBar},
      {"Add Layer with 30 layers adds nothing", 30, "la" + Enter, 30, false, mnLayer},
      {"Delete Layer answered YES", 3, "lt" + std::string("y"), 2, true, mnLayer},
      {"Delete Layer answered NO stays", 3, "ltn" + Esc, 3, false, mnBar},
      {"Delete Layer: Enter alone answers NO", 3, "lt" + Enter + Esc, 3, false, mnBar},
      {"Flatten three layers", 3, "lf", 1, true, mnLayer},
      {"Flatten one layer changes nothing", 1, "lf", 1, false, mnLayer},
      {"Merge Down on layer 1 changes nothing", 1, "lm", 1, false, mnLayer},
  };
  for (const LayerCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    for (int N = 2; N <= Case.Layers; ++N) AddLayer("L" + std::to_string(N));
    CurLayer = static_cast<int8_t>(LayerCount);
    Screen.Press(Case.Keys);
    MenuSystem();
    EXPECT_FALSE(Screen.RanOutOfKeys());
    EXPECT_EQ(LayerCount, Case.LayersAfter);
    EXPECT_EQ(Modified, Case.Modified);
    EXPECT_EQ(OpenMenu, Case.OpenMenuAfter);
  }
}

TEST(LayerMenu, ShouldNameTheAddedLayerAsTyped) {
  MenuScreen Screen;
  // Ctrl-Y clears the offered name before "Clouds" is typed. The new layer becomes layer 2, and
  // the current layer stays 1.
  Screen.Press("la" + CtrlY + "Clouds" + Enter);
  MenuSystem();
  ASSERT_EQ(LayerCount, 2);
  EXPECT_EQ(zBlock::GetLayerName(LayerRecs[2]), "Clouds");
  EXPECT_EQ(CurLayer, 1) << "the current layer stays";
}

TEST(LayerMenu, ShouldOfferTheNextLayerNumberAsTheName) {
  MenuScreen Screen;
  // With two layers, the input box offers "Layer #3", one past the count.
  AddLayer("Two");
  Screen.Press("la");
  RunUntilWaiting(MenuSystem);
  EXPECT_TRUE(OnScreen(Screen, "Layer #3")) << "the input box offers the name";
}

TEST(LayerMenu, ShouldRenameTheCurrentLayer) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::string LayerName;
    bool Modified;
  };
  // A longer name is cut to its first 12 characters. An empty name keeps "Layer #1", leaves
  // Modified false and keeps the pull-down open, so it needs the Esc.
  const Case Cases[] = {
      {"a new name", "lx" + CtrlY + "Sky" + Enter, "Sky", true},
      {"the name cut to 12", "lx" + CtrlY + "ABCDEFGHIJKLMNOP" + Enter, "ABCDEFGHIJKL", true},
      {"an empty name stays and changes nothing", "lx" + CtrlY + Enter + Esc, "Layer #1", false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    Screen.Press(C.Keys);
    MenuSystem();
    EXPECT_EQ(zBlock::GetLayerName(LayerRecs[1]), C.LayerName);
    EXPECT_EQ(Modified, C.Modified);
  }
}

TEST(LayerMenu, ShouldClearTheLayerOnlyWhenAnsweredYesAndMarkTheChange) {
  struct Case {
    const char* Name;
    std::string Keys;
    char Cell;
    bool Modified;
  };
  // The question starts on NO, so Enter alone keeps the 'Q', while Left moves to YES. A cleared
  // cell reads ' '.
  const Case Cases[] = {
      {"YES", "lc" + std::string("y"), ' ', true},
      {"Enter alone: the question starts on NO", "lc" + Enter + Esc, 'Q', false},
      {"Left, Enter", "lc" + Left + Enter, ' ', true},
      {"NO stays in the pull-down", "lcn" + Esc, 'Q', false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    CellAt(LayerImages[1].Data, 5, 5) = {0x1F, 'Q'};
    Screen.Press(C.Keys);
    MenuSystem();
    EXPECT_EQ(CellAt(LayerImages[1].Data, 5, 5).Ch, C.Cell);
    EXPECT_EQ(Modified, C.Modified);
  }
}

TEST(LayerMenu, ShouldMergeDownAndMarkTheChangeOnlyWhenACellCameDown) {
  struct Case {
    const char* Name;
    m_Types::TCharInfo Top;
    bool Modified;
  };
  // Only the first case copies a cell down. {0x07, ' '} counts as transparent and leaves layer 1's
  // ' ' at (3, 3) and Modified false. In both cases the merge leaves two layers.
  const Case Cases[] = {
      {"a letter in colour comes down", {0x1F, 'A'}, true},
      {"a transparent blank does not", {0x07, ' '}, false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    AddLayer("Top");
    CurLayer = 2;
    CellAt(LayerImages[2].Data, 3, 3) = C.Top;
    Screen.Press("lm");
    MenuSystem();
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(Modified, C.Modified);
    EXPECT_EQ(CellAt(LayerImages[1].Data, 3, 3).Ch, C.Modified ? 'A' : ' ');
  }
}

// ---- Fonts, Tools and Options

TEST(FontsMenu, ShouldChooseTheWriteModes) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::string FontFile;
    uint8_t Mode;
  };
  // DrawMode and WriteFx are first set to other values, so each choice must visibly set the mode.
  // The font-based mode needs a FontFile name set, or it is refused as the next test shows.
  const Case Cases[] = {
      {"Normal Font", "fn", "", dmNormal},
      {"Elite Mode", "fe", "", dmElite},
      {"TheDraw Font with a font", "ft", "fonts.tdf", dmTheDrawFont},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    DrawMode = dmColor;
    WriteFx = fxFade;
    GrChar.FontFile = C.FontFile;
    Screen.Press(C.Keys);
    MenuSystem();
    EXPECT_EQ(DrawMode, C.Mode);
  }
}

TEST(FontsMenu, ShouldSayNoFontSelectedAndKeepTheMode) {
  MenuScreen Screen;
  DrawMode = dmLine;
  // GrChar.FontFile is empty after the reset, so choosing the font mode shows the notice and
  // dmLine stays.
  Screen.Press("ft");
  RunUntilWaiting(MenuSystem);
  EXPECT_TRUE(OnScreen(Screen, "No Font Selected!"));
  EXPECT_EQ(DrawMode, dmLine);
}

TEST(FontsMenu, ShouldStayWhenTheFontWorkshopIsLeftWithoutAFont) {
  TTempDir Dir;
  ASSERT_TRUE(Dir.Ok());
  MenuScreen Screen;
  FontDir = Dir.Name();
  // The font directory is empty and 'g' opens the gallery, which Esc leaves with no font chosen.
  // The Fonts pull-down is drawn again and the mode stays dmNormal.
  Screen.Press("fg" + Esc);
  RunUntilWaiting(MenuSystem);
  EXPECT_EQ(OpenMenu, mnFonts);
  EXPECT_EQ(Screen.Chars(1, 29, 35), " Fonts ") << "the Fonts pull-down again";
  EXPECT_EQ(DrawMode, dmNormal);
}

TEST(FontsMenu, ShouldCreateAnEmptyFontFileOfTheChosenType) {
  TTempDir Dir;
  ASSERT_TRUE(Dir.Ok());
  MenuScreen Screen;
  FontDir = Dir.Name();
  // The name on the browser's bottom line, the font's name, then Block.
  Screen.Press("fd" + Tab + Tab + CtrlY + "new.tdf" + Enter + "Mine" + Enter + Down + Enter);
  RunUntilWaiting(MenuSystem);
  EXPECT_TRUE(OnScreen(Screen, "Font created!"));
  const std::string Font = FileText(Dir.Path("new.tdf"));
  ASSERT_NE(Font, "<missing>");
  EXPECT_NE(Font.find("Mine"), std::string::npos);
}

TEST(FontsMenu, ShouldCreateNoFontOfAnUnsupportedType) {
  struct Case {
    const char* Name;
    std::string TypeKeys;
  };
  // Enter on Outline, the first type, or Esc in the type list must both end with the notice and
  // create no file; FileText returns "<missing>" for a file that does not exist.
  for (const Case& C : {Case{"Outline", Enter}, Case{"Esc in the type list", Esc}}) {
    SCOPED_TRACE(C.Name);
    TTempDir Dir;
    MenuScreen Screen;
    FontDir = Dir.Name();
    Screen.Press("fd" + Tab + Tab + CtrlY + "new.tdf" + Enter + "Mine" + Enter + C.TypeKeys);
    RunUntilWaiting(MenuSystem);
    EXPECT_TRUE(OnScreen(Screen, "Unsupported type"));
    EXPECT_EQ(FileText(Dir.Path("new.tdf")), "<missing>");
  }
}

TEST(ToolsMenu, ShouldTakeWhatThePickersChoose) {
  MenuScreen Screen;
  // Line is the third draw mode.
  Screen.Press("td" + Down + Down + Enter);
  MenuSystem();
  EXPECT_EQ(DrawMode, dmLine);
}

TEST(ToolsMenu, ShouldKeepTheSettingWhenAPickerIsLeftWithEsc) {
  struct Case {
    const char* Name;
    std::string Keys;
  };
  // Each picker is opened, moved once and left with Esc. None of the three settings may change.
  for (const Case& C : {Case{"draw mode", "td" + Down + Esc}, Case{"character set", "ts" + Down + Esc},
                        Case{"colour", "tp" + Right + Esc}}) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    DrawMode = dmColor;
    GrChar.CharSet = 4;
    GrChar.Attr = 0x1E;
    Screen.Press(C.Keys);
    MenuSystem();
    EXPECT_EQ(DrawMode, dmColor);
    EXPECT_EQ(GrChar.CharSet, 4);
    EXPECT_EQ(GrChar.Attr, 0x1E);
  }
}

TEST(ToolsMenu, ShouldSetTheCharacterSetAndTheColour) {
  {
    MenuScreen Screen;
    // Down once in the character-set picker, starting from the reset state, chooses set 2.
    Screen.Press("ts" + Down + Enter);
    MenuSystem();
    EXPECT_EQ(GrChar.CharSet, 2);
  }
  {
    MenuScreen Screen;
    GrChar.Attr = 0x07;
    // Starting from 0x07, Right then Down in the colour picker ends on 0x18.
    Screen.Press("tp" + Right + Down + Enter);
    MenuSystem();
    EXPECT_EQ(GrChar.Attr, 0x18);
  }
}

TEST(OptionsMenu, ShouldTogglePgKeysWithItsNoticeAndStay) {
  struct Case {
    bool Before;
    const char* Notice;
  };
  for (const Case& C : {Case{false, "Page Up/Down will change layers"},
                        Case{true, "Page Up/Down returned to normal"}}) {
    SCOPED_TRACE(C.Notice);
    MenuScreen Screen;
    Settings.PgKeys = C.Before;
    // 'p' toggles Settings.PgKeys and shows a notice naming the new state. The menu stays open, so
    // RunUntilWaiting stops at the next key it waits for.
    Screen.Press("op");
    RunUntilWaiting(MenuSystem);
    EXPECT_TRUE(OnScreen(Screen, C.Notice));
    EXPECT_EQ(Settings.PgKeys, !C.Before);
  }
}

TEST(OptionsMenu, ShouldShowItsPullDownAgainAfterACommandThatStays) {
  MenuScreen Screen;
  // Down twice, then the hot key 'g' runs Get Trans Ch. & Attr. The pull-down is then rebuilt, so
  // the help line shows the first item's 15-character help at columns 5-19, not the help of the
  // item that was highlighted.
  Screen.Press("o" + Down + Down + "g");
  RunUntilWaiting(MenuSystem);
  EXPECT_EQ(OpenMenu, mnOptions);
  EXPECT_EQ(Screen.Chars(1, 47, 55), " Options ");
  EXPECT_EQ(Screen.Chars(25, 5, 19), "Edit TAB Spaces") << "built afresh: its first item highlighted";
}

TEST(OptionsMenu, ShouldTakeTheTransparencyKey) {
  {
    SCOPED_TRACE("from the cell at the loop cursor");
    MenuScreen Screen;
    // 'g' copies both the character and the attribute of the layer-1 cell under the loop cursor at
    // (6, 4) into the transparency key.
    CellAt(LayerImages[1].Data, 6, 4) = {0x2C, '\xB2'};
    GrChar.LoopX = 6;
    GrChar.LoopY = 4;
    Screen.Press("og" + Esc);
    MenuSystem();
    EXPECT_EQ(Settings.TransChar, '\xB2');
    EXPECT_EQ(Settings.TransAttr, 0x2C);
  }
  {
    SCOPED_TRACE("a colour picked");
    MenuScreen Screen;
    Screen.Press("on" + Right + Enter + Esc);
    MenuSystem();
    EXPECT_EQ(Settings.TransAttr, 8);
  }
  {
    SCOPED_TRACE("a character picked, and Esc in the table keeps it");
    MenuScreen Screen;
    Settings.TransChar = 'A';
    // 'e' opens the character table, Right moves from 'A' to 'B' and Enter takes it. A second 'e'
    // reopens the table and Esc leaves it keeping 'B', and the last Esc leaves the menu.
    Screen.Press("oe" + Right + Enter + "e" + Esc + Esc);
    MenuSystem();
    EXPECT_EQ(Settings.TransChar, 'B');
  }
}

TEST(OptionsMenu, ShouldAskWhetherToSaveUpToTheCursor) {
  for (bool Yes : {true, false}) {
    SCOPED_TRACE(Yes ? "YES" : "NO");
    MenuScreen Screen;
    // The setting starts opposite to the answer, so each answer must change it, and both GrChar's
    // flag and zBlock's must follow.
    GrChar.SaveToCursor = !Yes;
    Screen.Press("oc" + std::string(Yes ? "y" : "n") + Esc);
    MenuSystem();
    EXPECT_EQ(GrChar.SaveToCursor, Yes);
    EXPECT_EQ(zBlock::SaveToCursor, Yes) << "the exporters' own switch";
  }
}

TEST(InsertPipeCode, ShouldWriteTheCodeAtTheLoopCursorUpToColumn80) {
  struct Case {
    const char* Name;
    int X;
    std::string Code;
    std::string Row25;  // columns 75-80 of the layer afterwards
    bool Modified;
  };
  // At X 78 only columns 78-80 are left, so "|01|02" is cut to "|01". An empty code writes nothing
  // and leaves Modified false. Row 25 is used so that any spill past column 80 would land on row
  // 26, which must stay zero.
  const Case Cases[] = {
      {"inside the row", 75, "|01", "|01   ", true},
      {"cut at column 80", 78, "|01|02", "   |01", true},
      {"nothing to write", 78, "", "      ", false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    GrChar.LoopX = static_cast<uint8_t>(C.X);
    GrChar.LoopY = 25;
    GrChar.Attr = 0x1E;
    InsertPipeCode(C.Code);
    std::string Row;
    for (int X = 75; X <= 80; ++X) Row += CellAt(LayerImages[1].Data, X, 25).Ch;
    EXPECT_EQ(Row, C.Row25);
    EXPECT_EQ(Screen.Chars(25, 75, 80), C.Row25);
    EXPECT_EQ(CellAt(LayerImages[1].Data, 1, 26).Ch, 0) << "the hidden row is not touched";
    EXPECT_EQ(Modified, C.Modified);
  }
}

TEST(ToolsMenu, ShouldLeaveTheLayerAsItWasWhenARomViewerIsLeftWithEsc) {
  for (const char* Keys : {"te", "tn"}) {
    SCOPED_TRACE(Keys);
    TTempDir Dir;
    ASSERT_TRUE(Dir.Ok());
    // The working directory and Settings.Path both point to the empty temporary directory, so the
    // file browser finds no file to choose.
    TChangeDir Into(Dir.Name());
    MenuScreen Screen;
    Settings.Path = Dir.Name();
    CellAt(LayerImages[1].Data, 2, 2) = {0x1E, 'R'};
    // No ROM chosen; the notice that says so reads all keys there are.
    Screen.Press(Keys + Esc + Enter);
    RunUntilWaiting(MenuSystem);
    EXPECT_TRUE(OnScreen(Screen, "No ROM Specified"));
    // The test cell 'R' must survive and Modified stay false when no ROM is loaded.
    EXPECT_EQ(CellAt(LayerImages[1].Data, 2, 2).Ch, 'R');
    EXPECT_FALSE(Modified);
  }
}

TEST(ToolsMenu, ShouldMarkTheDocumentModifiedWhenARomViewerTakesItsScreen) {
  for (const char* Keys : {"te", "tn"}) {
    SCOPED_TRACE(Keys);
    TTempDir Dir;
    ASSERT_TRUE(Dir.Ok());
    TChangeDir Into(Dir.Name());
    // 64 bytes of 0xFF are written under both extensions, so either viewer finds a file in the
    // browser.
    PutFile("tiles.gb", std::string(64, '\xFF'));
    PutFile("tiles.nes", std::string(64, '\xFF'));
    MenuScreen Screen;
    // The ROM chosen in the browser, then its screen taken.
    Screen.Press(Keys + Enter + Enter);
    MenuSystem();
    EXPECT_FALSE(Screen.RanOutOfKeys());
    EXPECT_TRUE(Modified);
  }
}

TEST(ToolsMenu, ShouldInsertTheMysticCodeChosenAndStay) {
  MenuScreen Screen;
  GrChar.LoopX = 79;
  GrChar.LoopY = 3;
  // Code is the first code in the first list of the pipe-code dialog, which two Enters choose.
  // Writing it at (79, 3) leaves room for only its first two characters.
  const std::string Code = zDialogs::PipeCodeItems(zDialogs::pcColors).front().Code;
  ASSERT_GE(Code.size(), 2u);
  Screen.Press("tm" + Enter + Enter);
  RunUntilWaiting(MenuSystem);
  EXPECT_EQ(OpenMenu, mnTools);
  EXPECT_EQ(std::string(1, CellAt(LayerImages[1].Data, 79, 3).Ch) + CellAt(LayerImages[1].Data, 80, 3).Ch,
            Code.substr(0, 2));
  // Nothing wraps into row 4, and the menu stays on Tools, so RunUntilWaiting is needed.
  EXPECT_EQ(CellAt(LayerImages[1].Data, 1, 4).Ch, ' ') << "cut at column 80";
  EXPECT_TRUE(Modified);
}

// ---- Help

TEST(HelpMenu, ShouldShowTheAboutBoxAndTheHelpScreenAndLeave) {
  // 'a' shows the About box and 'h' the help screen, and Up closes either one. The 'z' queued
  // after Up must still be unread, so closing used that one key only, and the menu returns with
  // Help as the menu to open.
  for (const std::string& Keys : {"ha" + Up, "hh" + Up}) {
    MenuScreen Screen;
    Screen.Press(Keys + "z");
    MenuSystem();
    EXPECT_EQ(zConsole::ReadKey(), 'z') << "nothing of the closing key is left";
    EXPECT_EQ(OpenMenu, mnHelp);
  }
}

}  // namespace
