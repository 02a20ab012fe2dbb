// What the workshop shows: the status line, the lettering, the character
// summary, the prompts, the help screen, the colour legend and the
// recoloured preview.
#include "WorkshopRig.h"

using namespace WorkshopRig;
using namespace ToolKeys;

namespace {

// Checks what the font workshop draws on the screen. Each test writes font files into the work
// directory and runs Screen with keys. The keys begin with PickFile(1), the first file in the
// browser, and go on with the workshop's commands. Characters are read back with Row and colours
// with Rig->Attrs, which turns each cell's attribute into a letter through a legend.
// zFontorium::BlockColor keeps its value from one Screen call to the next, so later checks can
// depend on keys pressed earlier. The last three tests call the drawing helpers directly on a
// fresh ScreenKeys screen.
std::string PadRight(const std::string& S, std::size_t Width) {
  return S.size() >= Width ? S.substr(0, Width) : S + std::string(Width - S.size(), ' ');
}
// Like PadRight, this keeps only the first Width characters of a string that is too long. A
// shorter string gets spaces on the left: PadLeft("Name: WIDE [Block]", 30) gives 12 spaces
// followed by the 18-character text.
std::string PadLeft(const std::string& S, std::size_t Width) {
  return S.size() >= Width ? S.substr(0, Width) : std::string(Width - S.size(), ' ') + S;
}

// The summary's mark for a character that has no glyph. It takes several bytes in UTF-8, so
// Dots(N) matches N screen cells, not N bytes; a Count of zero or less gives an empty string.
const std::string Dot = "∙";  // no glyph
std::string Dots(int Count) {
  std::string S;
  for (int I = 0; I < Count; ++I) S += Dot;
  return S;
}

// The status line is built from four pieces of 25, 15, 10 and 30 columns, 80 in all: the file name
// padded or cut, the font position, the spacing, and the right-aligned name with its type.
TEST_F(WorkshopTest, ShouldFillTheStatusLineWithItsFourPiecesExactly) {
  struct Case {
    const char* Why;
    std::string File;
    Font Shown;
    std::string Line;
  };
  // A spacing of 12 would print "Spacing: 12", which is 11 columns, so its 10-column piece keeps
  // only "Spacing: 1".
  Font Spaced = BlockFont("WIDE", 12);
  // The carriage return and the escape in the name each show as "?".
  Font Controls = ColorFont(std::string("A\rB\x1B", 4));
  // The name stops at the embedded zero, so only "AB" is shown.
  Font Zero = BlockFont(std::string("AB\0CD", 5));
  Font Odd = BlockFont("ODD");
  // The workshop knows no type 7, so the name ends in "[Unknown]".
  Odd.Type = 7;
  // The long file name is cut to 25 characters, which leaves "a_very_long_font_file_nam".
  const Case Cases[] = {
      {"a block font", "block.tdf", BlockFont(),
       PadRight("block.tdf", 25) + PadRight("Font: 1/1", 15) + "Spacing: 1" +
           PadLeft("Name: BLOCKY [Block]", 30)},
      {"a long file name", "a_very_long_font_file_name.tdf", ColorFont(),
       "a_very_long_font_file_nam" + PadRight("Font: 1/1", 15) + "Spacing: 1" +
           PadLeft("Name: COLORS [Color]", 30)},
      {"a spacing of two digits", "wide.tdf", Spaced,
       PadRight("wide.tdf", 25) + PadRight("Font: 1/1", 15) + "Spacing: 1" +
           PadLeft("Name: WIDE [Block]", 30)},
      {"control bytes in the name", "ctrl.tdf", Controls,
       PadRight("ctrl.tdf", 25) + PadRight("Font: 1/1", 15) + "Spacing: 1" +
           PadLeft("Name: A?B? [Color]", 30)},
      {"a zero in the name", "zero.tdf", Zero,
       PadRight("zero.tdf", 25) + PadRight("Font: 1/1", 15) + "Spacing: 1" +
           PadLeft("Name: AB [Block]", 30)},
      {"an unknown type", "odd.tdf", Odd,
       PadRight("odd.tdf", 25) + PadRight("Font: 1/1", 15) + "Spacing: 1" +
           PadLeft("Name: ODD [Unknown]", 30)},
  };
  // Each case removes its file again at the end, so the browser lists one file at a time and
  // PickFile(1) chooses it.
  for (const Case& C : Cases) {
    FontFile(C.File, {C.Shown});
    Screen(PickFile(1));
    EXPECT_EQ(Row(1), C.Line) << C.Why;
    // The whole status row is in 0x70, not only the cells that hold text.
    EXPECT_EQ(Rig->Attrs(1, 1, 80, {{'p', 0x70}}), std::string(80, 'p')) << C.Why;
    std::filesystem::remove(Dir.Path("fonts/" + C.File));
  }
}

// The sample "adf1" is lettered two rows high from column 1 of row 3. The glyph cells use the
// default block colour 15, and the cells between them use 7.
TEST_F(WorkshopTest, ShouldLetterTheSampleAndSummariseTheGlyphs) {
  FontFile("block.tdf", {BlockFont()});
  Screen(PickFile(1));
  const TLegend Colours = {{'w', 15}, {'.', 7}, {'h', 8}, {'b', 0x70}};
  ExpectPicture({"aA dD fF 11", "AA DD FF 11"}, Rig->CharPicture(1, 3, 11, 4), "lettering");
  // The last two cells of row 3 stay in 7, because only the row where the lettering ended gets the
  // hint colour.
  EXPECT_EQ(Rig->Attrs(3, 1, 13, Colours), "ww.ww.ww.ww..");
  // The rest of the row where the lettering ended is cleared in the hint colour.
  EXPECT_EQ(Rig->Attrs(4, 1, 80, Colours), "ww.ww.ww.ww" + std::string(69, 'h'));
  // Row 2 lies between the status line and the lettering, and it is blank in attribute 7.
  EXPECT_EQ(Row(2), std::string(80, ' '));
  EXPECT_EQ(Rig->Attrs(2, 1, 80, Colours), std::string(80, '.'));

  // "!" .. "L" on row 23, "M" .. "~" on row 24, each centred.
  EXPECT_EQ(Row(23),
            std::string(14, ' ') + "Chars.:" + Dots(16) + "1" + Dots(27) + std::string(15, ' '));
  // Both summary rows are centred. Row 23 holds the 7-character label and the 44 characters from
  // "!" to "L", which leaves 29 columns, split as 14 before and 15 after. Row 24 holds the 50
  // characters from "M" to "~", with 15 columns on each side. "1" comes 16 places after "!" and
  // "a" comes 20 places after "M", so that many dots come before each.
  EXPECT_EQ(Row(24), std::string(15, ' ') + Dots(20) + "a" + Dots(2) + "d" + Dot + "f" + Dots(24) +
                         std::string(15, ' '));
  EXPECT_EQ(Rig->Attrs(23, 1, 80, {{'c', 3}}), std::string(80, 'c'));
  // The bottom row starts with the key label of the help command. Its first three cells are in
  // 0x70 and the cells after them in 7.
  EXPECT_EQ(Row(25, 1, 8), "▌H▐Help ");
  EXPECT_EQ(Rig->Attrs(25, 1, 7, Colours), "bbb....");
}

TEST_F(WorkshopTest, ShouldLetterAColourFontInItsOwnColoursWhereTheUserPutIt) {
  FontFile("color.tdf", {ColorFont()});
  // "y" and "x" set the lettering's row to 7 and its column to 3.
  Screen(PickFile(1) + "y" + "7" + Enter + "x" + "3" + Enter);
  const TLegend Colours = {{'r', 0x1C}, {'.', 7}, {'h', 8}};
  EXPECT_EQ(Row(7, 1, 12), "  a d f 1   ");
  // A colour font keeps its own attribute, 0x1C, on the glyph cells in columns 3, 5, 7 and 9.
  // After the last glyph, the hint colour fills the rest of the row.
  EXPECT_EQ(Rig->Attrs(7, 1, 12, Colours), "..r.r.r.rhhh");
  // Nothing is drawn at the default place on row 3.
  EXPECT_EQ(Row(3), std::string(80, ' '));
}

TEST_F(WorkshopTest, ShouldShowEachPromptOnTheBottomRow) {
  FontFile("block.tdf", {BlockFont()});
  // Marks a free position in an input field.
  const std::string Free = "▓";
  auto Fill = [&](int N) {
    std::string S;
    for (int I = 0; I < N; ++I) S += Free;
    return S;
  };
  struct Case {
    std::string Key;
    std::string Shown;
  };
  // Shown at the right end of the recolour and substitution prompts. It is 19 columns wide.
  const std::string Hint = "Attr = FG + BG * 16";
  // Each prompt row adds up to 80 columns. "Y: " and its 3-place field leave 74 spaces. "Text: "
  // is followed by the current sample, 65 free places and 5 spaces. " Recolor: " and its field
  // take 13 columns, and the hint fills the end of the row.
  const Case Cases[] = {
      {"y", "Y: " + Fill(3) + std::string(74, ' ')},
      {"x", "X: " + Fill(3) + std::string(74, ' ')},
      {"t", "Text: adf1" + Fill(65) + std::string(5, ' ')},
      {"n", ""},
      {"i", "New Spacing: " + Fill(3) + std::string(64, ' ')},
      {"r", " Recolor: " + Fill(3) + std::string(80 - 13 - Hint.size(), ' ') + Hint},
      {"c", " X: " + Fill(3) + std::string(80 - 7 - Hint.size(), ' ') + Hint},
  };
  for (const Case& C : Cases) {
    Screen(PickFile(1) + C.Key);
    // The field is drawn over the label's tail ("n": the "Up to 12 chars." is past it).
    const std::string Got = Row(25);
    if (C.Key == "n") {
      // The name field has 12 places: the current name "BLOCKY" followed by six free marks. The
      // check finds them by looking for the first free mark.
      EXPECT_EQ(Got.substr(0, Got.find(Free) + 6 * Free.size()), "Font Name: BLOCKY" + Fill(6));
      // Only the name prompt has text after its field.
      EXPECT_NE(Got.find("Up to 12 chars."), std::string::npos) << Got;
      continue;
    }
    EXPECT_EQ(Got, C.Shown) << C.Key;
  }
}

TEST_F(WorkshopTest, ShouldAskTheThreeNumbersOfASubstitutionInTurn) {
  FontFile("block.tdf", {BlockFont()});
  // Each answer stays on the row while the next number is asked for: X first, then Y, then the
  // attribute.
  Screen(PickFile(1) + "c" + "1" + Enter + "3" + Enter);
  EXPECT_EQ(Row(25, 1, 12), " X: 1▓▓Y: 3▓");
  EXPECT_EQ(Row(25, 16, 24), "Attr: ▓▓▓");
}

TEST_F(WorkshopTest, ShouldShowTheHelpScreenUntilAKey) {
  FontFile("block.tdf", {BlockFont()});
  Screen(PickFile(1) + "h");
  // The help screen's title row and bottom row are both in 0x70.
  EXPECT_EQ(Row(1), PadRight(" Fontorium v1.1", 80));
  EXPECT_EQ(Rig->Attrs(1, 1, 80, {{'b', 0x70}}), std::string(80, 'b'));
  EXPECT_EQ(Rig->Attrs(25, 1, 80, {{'b', 0x70}}), std::string(80, 'b'));
  const std::vector<std::string> Lines = {
      "ESC : Quit",
      "E   : Extract Font",
      "M   : Merge Font",
      "L   : Load Font File",
      "S   : Save ANSI Image",
      "N   : Change Name",
      "I   : Change Spacing",
      "T   : Change Displayed Text",
      "F   : Change Type of Font",
      "X   : Change X Position of Text",
      "Y   : Change Y Position of Text",
      "P   : Color Palette",
      "R   : Recolor Font",
      "C   : Substitute Color in X,Y Position",
  };
  // The 14 command lines fill rows 4 to 17, each indented by two columns, and row 18 is blank.
  for (std::size_t I = 0; I < Lines.size(); ++I)
    EXPECT_EQ(Row(static_cast<int>(4 + I)), "  " + PadRight(Lines[I], 78));
  // In "ESC : Quit", the key column and its space are in 15, the colon and its space in 8, and the
  // description in 7.
  EXPECT_EQ(Rig->Attrs(4, 3, 12, {{'w', 15}, {'d', 8}, {'g', 7}}), "wwwwddgggg");
  EXPECT_EQ(Row(18), std::string(80, ' '));

  // The next key brings the workshop back.
  Screen(PickFile(1) + "h" + "q");
  // The lettering is drawn again on row 3.
  EXPECT_EQ(Row(3, 1, 2), "aA");
}

TEST_F(WorkshopTest, ShouldListTheColoursOfThePreviewAndTheBoxTopEdge) {
  FontFile("block.tdf", {BlockFont()});
  // Block lettering in 12; 7 and 8 around it; 15 only in the frame's top-right corner.
  Screen(PickFile(1) + "---" + "p");
  EXPECT_EQ(Row(22, 2, 36), "│ Used Colors:  ██7 ██8 ██12 ██15  ");
  // Each swatch is drawn in its own colour, and each number with the space after it in 15. The
  // space before the first swatch is in 7.
  EXPECT_EQ(Rig->Attrs(22, 17, 33, {{'g', 7}, {'d', 8}, {'r', 12}, {'w', 15}}),
            "gggwwddwwrrwwwwww");
  // The frame runs over rows 21 to 23 and columns 2 to 78.
  ExpectPicture({"┌", "└"}, {Row(21, 2, 2), Row(23, 2, 2)}, "the frame's corners");
  EXPECT_EQ(Row(21, 78, 78), "┐");

  // A key puts the screen back as it was.
  Screen(PickFile(1) + "p" + "q");
  EXPECT_EQ(Row(22), std::string(80, ' '));
  // The value is still 12, because BlockColor keeps what the earlier run gave it.
  EXPECT_EQ(AttrAt(1, 3), 12);
}

TEST_F(WorkshopTest, ShouldRecolourThePreviewRowsUntilTheNextKey) {
  FontFile("block.tdf", {BlockFont()});
  const TLegend Colours = {{'B', 0x1F}, {'w', 15}, {'.', 7}, {'h', 8}, {'0', 0}};
  // Recolours the preview with attribute 31, which is 0x1F.
  Screen(PickFile(1) + "r" + "31" + Enter);
  EXPECT_EQ(Row(3, 1, 11), "aA dD fF 11");
  // Row 2 is cleared again: the status line leaves the cursor there.
  EXPECT_EQ(Rig->Attrs(2, 1, 80, Colours), std::string(80, 'h'));
  // Every preview row from 3 to 21 takes the new attribute across all 80 columns, while the status
  // line keeps 0x70.
  for (int Y = 3; Y <= 21; ++Y)
    EXPECT_EQ(Rig->Attrs(Y, 1, 80, Colours), std::string(80, 'B')) << "row " << Y;
  EXPECT_EQ(Rig->Attrs(1, 1, 1, {{'b', 0x70}}), "b");

  Screen(PickFile(1) + "r" + Enter);
  EXPECT_EQ(Rig->Attrs(10, 1, 80, Colours), std::string(80, '0')) << "an empty answer is 0";

  // Any key pressed after the recolouring brings the lettering back in its usual colours.
  Screen(PickFile(1) + "r" + "31" + Enter + "z");
  EXPECT_EQ(Rig->Attrs(3, 1, 3, Colours), "ww.") << "redrawn";
}

TEST_F(WorkshopTest, ShouldSubstituteTheColourFoundAtACellOfTheScreen) {
  FontFile("block.tdf", {BlockFont()});
  const TLegend Colours = {{'r', 12}, {'w', 15}, {'.', 7}, {'h', 8}};
  struct Case {
    std::string X, Y;
    std::string Row3, Row4;
  };
  const std::string Lettered3 = "ww.ww.ww.ww..", Lettered4 = "ww.ww.ww.wwhh";
  // The attribute found at column X, row Y is replaced with 12 across the preview. At 1,3 that
  // attribute is the glyph colour 15. At 30,4 it is the hint colour 8, which covers row 4 from
  // column 12 onward. A place outside columns 1 to 80 or outside the preview rows changes nothing,
  // and empty answers count as 0.
  const Case Cases[] = {
      {"1", "3", "rr.rr.rr.rr..", "rr.rr.rr.rrhh"},
      {"30", "4", Lettered3, "ww.ww.ww.wwrr"},
      {"1", "1", Lettered3, Lettered4},   // the status line's colour is not in the preview
      {"0", "3", Lettered3, Lettered4},   // no column 0
      {"81", "3", Lettered3, Lettered4},  // nor 81
      {"-1", "3", Lettered3, Lettered4},  // 255
      {"1", "0", Lettered3, Lettered4},
      {"1", "26", Lettered3, Lettered4},
      {"1", "255", Lettered3, Lettered4},
      {"", "", Lettered3, Lettered4},
  };
  for (const Case& C : Cases) {
    Screen(PickFile(1) + "c" + C.X + Enter + C.Y + Enter + "12" + Enter);
    EXPECT_EQ(Rig->Attrs(3, 1, 13, Colours), C.Row3) << C.X << "," << C.Y;
    EXPECT_EQ(Rig->Attrs(4, 1, 13, Colours), C.Row4) << C.X << "," << C.Y;
  }
}

TEST_F(WorkshopTest, ShouldStepTheBlockColourWithWrapAndLeaveColourFontsAlone) {
  FontFile("block.tdf", {BlockFont()});
  Screen(PickFile(1) + "+");
  // One step up from 15 wraps round to 1, and the lettering on row 3 is redrawn in the new colour
  // at once.
  EXPECT_EQ(zFontorium::BlockColor, 1);
  EXPECT_EQ(AttrAt(1, 3), 1);
  Screen(PickFile(1) + "-");
  EXPECT_EQ(zFontorium::BlockColor, 15) << "1 - 1 wraps to 15";
  Screen(PickFile(1) + "--");
  EXPECT_EQ(zFontorium::BlockColor, 13);

  // The block font's file is removed so that the colour font is the only file listed.
  std::filesystem::remove(Dir.Path("fonts/block.tdf"));
  FontFile("color.tdf", {ColorFont()});
  Screen(PickFile(1) + "+++-");
  // With a colour font shown, "+" and "-" leave BlockColor at 13, and the glyphs keep the font's
  // own 0x1C.
  EXPECT_EQ(zFontorium::BlockColor, 13);
  EXPECT_EQ(AttrAt(1, 3), 0x1C);
}

// ---- The helpers on their own

TEST_F(WorkshopTest, ShouldRecolourOnlyThePreviewRows) {
  Rig = std::make_unique<ScreenKeys>();
  // The fresh screen is all "x" in 0x1E, with "yy" in 0x2A on rows 2 and 21, the two edges of the
  // area the helpers work on.
  Rig->Fill('x', 0x1E);
  zConsole::WriteXY(5, 2, 0x2A, "yy");
  zConsole::WriteXY(5, 21, 0x2A, "yy");
  // The cursor and the text attribute are set here so the test can see that both helpers put them
  // back.
  zConsole::GotoXY(7, 9);
  zConsole::SetTextAttr(0x31);
  const TLegend Colours = {{'x', 0x1E}, {'y', 0x2A}, {'N', 0x4F}, {'S', 0x05}};

  // Only cells with attribute 0x2A in rows 2 to 21 change, and their characters stay as they were.
  zFontorium::ReplaceWorkAttr(0x2A, 0x4F);
  EXPECT_EQ(Rig->Attrs(2, 1, 8, Colours), "xxxxNNxx");
  EXPECT_EQ(Rig->Attrs(21, 1, 8, Colours), "xxxxNNxx");
  EXPECT_EQ(Row(2, 1, 8), "xxxxyyxx");

  // Sets the attribute of every cell in rows 2 to 21, whatever it was before; rows 1 and 22 to 25
  // keep 0x1E.
  zFontorium::SetWorkAttr(0x05);
  for (int Y = 1; Y <= 25; ++Y)
    EXPECT_EQ(Rig->Attrs(Y, 1, 80, Colours), std::string(80, Y >= 2 && Y <= 21 ? 'S' : 'x'))
        << "row " << Y;
  EXPECT_EQ(zConsole::WhereX(), 7);
  EXPECT_EQ(zConsole::WhereY(), 9);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x31);
}

TEST_F(WorkshopTest, ShouldCountTheForegroundOfEveryPreviewCell) {
  Rig = std::make_unique<ScreenKeys>();
  Rig->Fill(' ', 0x17);                  // foreground 7
  zConsole::WriteXY(80, 21, 0x9A, "!");  // 10, in the last cell
  zConsole::WriteXY(1, 1, 0x03, "!");    // 3, not in the preview
  zConsole::WriteXY(1, 22, 0x04, "!");   // 4, nor here
  // The flags are cleared before counting. The legend then lists each foreground found in rows 2
  // to 21 once, in rising order.
  zFontorium::ClearUsedColors();
  EXPECT_EQ(zFontorium::UsedColorLegend(), " |07\xDB\xDB|15|167 |10\xDB\xDB|15|1610");
  // Flags already set stay until cleared.
  Rig->Fill(' ', 0x01);
  EXPECT_EQ(zFontorium::UsedColorLegend(),
            " |01\xDB\xDB|15|161 |07\xDB\xDB|15|167 |10\xDB\xDB|15|1610");
}

TEST_F(WorkshopTest, ShouldLeaveTheBoxAndTheBackdropOnTheScreen) {
  Rig = std::make_unique<ScreenKeys>();
  // Draws a frame with its corners at 2,21 and 78,23.
  zFontorium::FontoriumBox(2, 21, 78, 23);
  EXPECT_EQ(Row(21, 2, 3), "┌─");
  EXPECT_EQ(Row(23, 77, 78), "─┘");

  // Fills every row with 79 shade characters and a space, all in attribute 7, drawing over the
  // frame.
  zFontorium::FillBackdrop();
  std::string Shade;
  for (int I = 0; I < 79; ++I) Shade += "░";
  for (int Y = 1; Y <= 25; ++Y) {
    EXPECT_EQ(Row(Y), Shade + " ") << "row " << Y;
    EXPECT_EQ(Rig->Attrs(Y, 1, 80, {{'.', 7}}), std::string(80, '.')) << "row " << Y;
  }
}

}  // namespace
