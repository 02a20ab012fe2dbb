/*
 * Tests the template fields. ScanFields and ScanLetterFields find fields on the drawn screen,
 * record them in ScreenFields as X, Y, Attr and Len, and paint their cells with a fill character
 * kept in FieldFillChar. WriteField writes into a recorded field, and ClearFields, FinalizeAnsi
 * and InitializeAnsi reset the state. A field must be scanned before WriteField can write it; each
 * scan replaces the whole list.
 */
#include "zANSI_Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zANSI_TestScreen.h"
#include "zConsole.h"

using namespace zANSI;

namespace {

class TemplateTest : public AnsiScreenTest {
 protected:
  // Text at (X, Y) in Attr, as a drawn template leaves it.
  static void Draw(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& Text) {
    zConsole::WriteXY(X, Y, Attr, Text);
  }
  // Len cells of row Y from column X, as text.
  static std::string Row(uint8_t Y, uint8_t X = 1, int Len = 80) { return ConsoleRig::RowText(X, Y, Len); }
};

// One "(X,Y,Attr,Len)" per entry in list order, attribute in decimal, so 0x1F prints 31.
std::string Fields() {
  std::string Text;
  for (const TCoord& F : ScreenFields)
    Text += "(" + std::to_string(F.X) + "," + std::to_string(F.Y) + "," + std::to_string(F.Attr) + "," +
            std::to_string(F.Len) + ")";
  return Text;
}

// The 'x' at column 22 splits the runs; (13,3) takes 0x1F from the run's first cell.
TEST_F(TemplateTest, ScanFieldsFindsTheRunsAndPaintsThemOver) {
  Draw(10, 3, 0x1F, "____");
  Draw(20, 3, 0x2E, "__");
  Draw(22, 3, 0x07, "x");
  Draw(23, 3, 0x4F, "_");
  ScanFields('_', ' ');
  EXPECT_EQ(Fields(), "(10,3,31,4)(20,3,46,2)(23,3,79,1)");
  EXPECT_EQ(Row(3, 10, 14), "            x ");
  // Painted in the attribute of the field's first cell.
  EXPECT_EQ(zConsole::GetAttrAt(13, 3), 0x1F);
  EXPECT_EQ(FieldFillChar, ' ');
}

// Columns 78 to 80 of row 4 and 1 to 2 of row 5 make one field of 5 cells. Cell (2,5) gets 0x1E
// although it was drawn in 0x07.
TEST_F(TemplateTest, ARunGoesOnFromColumn80ToTheNextRow) {
  Draw(78, 4, 0x1E, "___");
  Draw(1, 5, 0x07, "__");
  ScanFields('_', '.');
  EXPECT_EQ(Fields(), "(78,4,30,5)");
  EXPECT_EQ(Row(4, 78, 3), "...");
  EXPECT_EQ(Row(5, 1, 3), ".. ");
  EXPECT_EQ(zConsole::GetAttrAt(2, 5), 0x1E);
}

// 320 cells: the first 255 are rows 2 to 4 (240) and 15 of row 5, so the next field starts at
// (16,5) with 320 - 255 = 65.
TEST_F(TemplateTest, ARunLongerThan255CellsGoesOnAsANewField) {
  // Rows 2-5 full: 320 cells.
  for (uint8_t Y = 2; Y <= 5; ++Y) Draw(1, Y, 0x07, std::string(80, '_'));
  ScanFields('_', ' ');
  ASSERT_EQ(ScreenFields.size(), 2u);
  EXPECT_EQ(Fields(), "(1,2,7,255)(16,5,7,65)");
}

// The second scan drops the '_' field of the first.
TEST_F(TemplateTest, ScanFieldsStartsAfresh) {
  Draw(1, 1, 0x07, "__");
  ScanFields('_', ' ');
  Draw(5, 6, 0x07, "#");
  ScanFields('#', ' ');
  EXPECT_EQ(Fields(), "(5,6,7,1)");
}

// Entries are indexed by letter, ignoring case, and there are always 26 of them. Len runs from the
// marker through the end mark: 5 to 12 is 8. Only the marker and its letter are painted; the
// blanks and the '#' stay.
TEST_F(TemplateTest, ScanLetterFieldsNamesFieldsByLetter) {
  Draw(5, 7, 0x3B, "%A     #");
  Draw(20, 7, 0x07, "%b#");
  Draw(1, 9, 0x07, "#");  // no field open: stays, changes nothing
  ScanLetterFields('%', '#', '-');
  ASSERT_EQ(ScreenFields.size(), 26u);
  EXPECT_EQ(Fields().substr(0, 20), "(5,7,59,8)(20,7,7,3)");
  EXPECT_EQ(Row(7, 5, 18), "--     #       --#");
  EXPECT_EQ(zConsole::GetAttrAt(6, 7), 0x3B);
  EXPECT_EQ(Row(9, 1, 1), "#");
  EXPECT_EQ(FieldFillChar, '-');
  // A letter no marker names keeps its zeroed entry.
  EXPECT_EQ(ScreenFields[2].Len, 0);
  EXPECT_EQ(ScreenFields[2].X, 0);
}

// 'c' and 'C' share entry 2, and the later marker in reading order wins: (10,4) to the '#' at 14
// is 5 cells.
TEST_F(TemplateTest, ASecondMarkerForALetterReplacesItsEntry) {
  Draw(1, 2, 0x07, "%c#");
  Draw(10, 4, 0x1F, "%C  #");
  ScanLetterFields('%', '#', ' ');
  EXPECT_EQ(ScreenFields[2].X, 10);
  EXPECT_EQ(ScreenFields[2].Y, 4);
  EXPECT_EQ(ScreenFields[2].Attr, 0x1F);
  EXPECT_EQ(ScreenFields[2].Len, 5);
}

// Len counts cells in reading order, capped at 255. From (70,3) to (5,4) is 11 + 5 = 16; from
// (1,1) to (15,4) is 240 + 15 = 255.
TEST_F(TemplateTest, AFieldEndsOnALaterRowInReadingOrder) {
  struct TCase {
    uint8_t MarkX, MarkY, EndX, EndY;
    uint8_t Len;
  };
  const TCase Cases[] = {
      {70, 3, 5, 4, 16},     // end at a smaller column of the next row
      {1, 1, 80, 3, 240},
      {1, 1, 15, 4, 255},    // 255 cells exactly
      {1, 1, 16, 4, 255},    // 256: stopped at 255
      {40, 2, 1, 20, 255},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.MarkX) + "," + std::to_string(Case.MarkY) + " to " +
                 std::to_string(Case.EndX) + "," + std::to_string(Case.EndY));
    zConsole::ClearScreen();
    Draw(Case.MarkX, Case.MarkY, 0x07, "%z");
    Draw(Case.EndX, Case.EndY, 0x07, "#");
    ScanLetterFields('%', '#', ' ');
    EXPECT_EQ(ScreenFields[25].Len, Case.Len);
  }
}

// None of these markers gets a letter, including one at column 80, where the 'a' that starts the
// next row is not taken.
TEST_F(TemplateTest, AMarkerWithoutALetterNamesNoField) {
  struct TCase {
    const char* Name;
    uint8_t X;
    std::string Text;
  };
  const TCase Cases[] = {
      {"a digit", 1, "%1  #"},
      {"a blank", 1, "% x #"},
      {"a letter above 127", 1, "%\x84 #"},
      {"a second marker", 1, "%%  #"},
      {"column 80", 80, "%"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    zConsole::ClearScreen();
    Draw(Case.X, 6, 0x07, Case.Text);
    Draw(1, 7, 0x07, "a");  // the cell after column 80 in reading order
    ScanLetterFields('%', '#', '-');
    for (const TCoord& F : ScreenFields) EXPECT_EQ(F.Len, 0);
    // The marker stays on the screen.
    EXPECT_EQ(Row(6, Case.X, 1), "%");
    EXPECT_EQ(Row(7, 1, 1), "a");
  }
}

// A field of length 4 keeps "abcd" of "abcdef" and pads "ab" with the fill '.'. Cell X+1 must
// carry the field's attribute.
TEST_F(TemplateTest, WriteFieldCutsOrPadsToTheFieldsLength) {
  Draw(10, 3, 0x1E, "____");
  Draw(30, 3, 0x2F, "_");
  ScanFields('_', '.');
  Start(40, 20, 0x07);
  struct TCase {
    uint8_t Index;
    const char* Text;
    uint8_t X;
    const char* Shown;
  };
  const TCase Cases[] = {
      {0, "abcdef", 10, "abcd  "},
      {0, "ab", 10, "ab..  "},
      // A field of length 1 takes the whole text.
      {1, "wxyz", 30, "wxyz  "},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    WriteField(Case.Index, Case.Text);
    EXPECT_EQ(Row(3, Case.X, 6), Case.Shown);
    EXPECT_EQ(zConsole::GetAttrAt(Case.X + 1, 3), ScreenFields[Case.Index].Attr);
  }
  // Cursor and attribute as they were.
  EXPECT_EQ(zConsole::WhereX(), 40);
  EXPECT_EQ(zConsole::WhereY(), 20);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x07);
}

// The fill is a blank here, so the padding erases the rest of the longer text.
TEST_F(TemplateTest, AShorterTextErasesALongerOneAfterScanFields) {
  Draw(10, 3, 0x07, "______");
  ScanFields('_', ' ');
  WriteField(0, "abcdef");
  WriteField(0, "ab");
  EXPECT_EQ(Row(3, 10, 6), "ab    ");
}

// An index past the list, 255, a letter whose entry is zeroed, and any index after ClearFields all
// leave the screen as it was.
TEST_F(TemplateTest, WriteFieldWithNoSuchFieldWritesNothing) {
  Draw(10, 3, 0x07, "__");
  ScanFields('_', ' ');
  const std::string Before = Row(3) + Row(1);
  WriteField(1, "never");
  WriteField(255, "never");
  ScanLetterFields('%', '#', ' ');
  WriteField(4, "never");  // "e": no marker named it
  EXPECT_EQ(Row(3) + Row(1), Before);
  ClearFields();
  WriteField(0, "never");
  EXPECT_EQ(Row(3) + Row(1), Before);
  EXPECT_TRUE(ScreenFields.empty());
}

// FinalizeAnsi empties the list and InitializeAnsi resets FieldFillChar to '\0'.
TEST_F(TemplateTest, InitializeAnsiStartsTheUnitAfresh) {
  Draw(1, 1, 0x07, "__");
  ScanFields('_', '*');
  FinalizeAnsi();
  EXPECT_TRUE(ScreenFields.empty());
  InitializeAnsi();
  EXPECT_EQ(FieldFillChar, '\0');
}

}  // namespace
