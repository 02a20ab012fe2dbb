/*
 * Tests the row helpers over a console image. A row's length is the column of its last used cell,
 * and a cell counts as used when its character or its attribute is non-zero. Rows 0 and above 50
 * always read as empty and are never written. The other cases cover the last used row among rows
 * 1-25, writing text over a cleared row, telling a blank image, and which bytes count as special.
 */
#include "zBlock_Rows.h"

#include <gtest/gtest.h>

#include <string>

#include "test_images.h"

using namespace zBlock;
using namespace test_images;
using m_Types::CellAt;
using m_Types::TConsoleImageRec;

namespace {

// Each case puts Text at column X of row 7. RowText shows every empty cell before the last used
// one as a blank, so "ab" at column 3 gives length 4 and "  ab".
TEST(BlockRows, ShouldMeasureRowsByTheirLastCharacter) {
  const struct {
    const char* Why;
    int X;
    std::string Text;
    int Length;
    std::string RowText;
  } Cases[] = {
      {"an empty row", 1, "", 0, ""},
      {"a space is a used cell", 1, " ", 1, " "},
      {"empty cells inside the row read as blanks", 3, "ab", 4, "  ab"},
      {"a #0 between characters too", 1, std::string("a\0b", 3), 3, "a b"},
      {"the last column", 80, "z", 80, std::string(79, ' ') + "z"},
      {"a full row", 1, std::string(80, 'x'), 80, std::string(80, 'x')},
  };
  for (const auto& C : Cases) {
    TConsoleImageRec Image = Empty();
    Put(Image, C.X, 7, 0x1E, C.Text);
    EXPECT_EQ(RowLength(Image, 7), C.Length) << C.Why;
    EXPECT_EQ(RowText(Image, 7), C.RowText) << C.Why;
    EXPECT_EQ(RowIsEmpty(Image, 7), C.Length == 0) << C.Why;
  }
}

TEST(BlockRows, ShouldTreatRowsOutsideTheImageAsEmpty) {
  TConsoleImageRec Image = Blank();
  // Row 0 and rows past 50 are outside the picture; 255 is the largest row a uint8_t can name.
  for (uint8_t Row : {0, 51, 255}) {
    EXPECT_EQ(RowLength(Image, Row), 0) << int(Row);
    EXPECT_EQ(RowText(Image, Row), "") << int(Row);
    EXPECT_TRUE(RowIsEmpty(Image, Row)) << int(Row);
    EXPECT_FALSE(RowHasSpecialChar(Image, Row)) << int(Row);
  }
}

TEST(BlockRows, ShouldFindTheLastUsedRow) {
  const struct {
    const char* Why;
    std::vector<int> Used;
    int Last;
  } Cases[] = {
      {"an empty image still has one row", {}, 1},
      {"row 1 alone", {1}, 1},
      {"a gap before the last used row", {3, 9}, 9},
      {"row 25", {25}, 25},
      {"rows below 25 are not looked at", {2, 26, 50}, 2},
  };
  // Only rows 1-25 count. With none used the answer is still 1, and rows 26 and 50 are ignored, so
  // {2, 26, 50} gives 2.
  for (const auto& C : Cases) {
    TConsoleImageRec Image = Empty();
    for (int Row : C.Used) Put(Image, 40, Row, 7, " ");
    EXPECT_EQ(LastUsedRow(Image), C.Last) << C.Why;
  }
  // Blank() fills the picture with used blank cells, so its last used row is 25.
  EXPECT_EQ(LastUsedRow(Blank()), 25) << "blanks are used cells";
  TConsoleImageRec Coloured = Empty();
  CellAt(Coloured.Data, 40, 12).Attr = 0x10;
  EXPECT_EQ(LastUsedRow(Coloured), 12) << "an empty cell given a colour is used";
}

// The row as "text" with empty cells shown as "." and the attributes of the
// used cells as one letter each: "A" for Attr 0x1E, "0" for 0.
std::string Shown(const TConsoleImageRec& Image, int Row) {
  // Empty cells print as '.', attribute 0x1E as 'A', 0 as '0', and any other attribute as '?', so
  // a leftover colour shows in the second line.
  std::string Text, Attrs;
  for (int X = 1; X <= 80; ++X) {
    const m_Types::TCharInfo& Cell = CellAt(Image.Data, X, Row);
    Text += Cell.Ch == 0 ? '.' : Cell.Ch;
    Attrs += Cell.Attr == 0x1E ? 'A' : Cell.Attr == 0 ? '0' : '?';
  }
  return Text + "\n" + Attrs;
}

// The expected picture of an emptied row holding Text in attribute 0x1E from 1-based column Start;
// Start minus one is the string offset.
std::string Expected(int Start, const std::string& Text) {
  std::string Row(80, '.'), Attrs(80, '0');
  Row.replace(Start - 1, Text.size(), Text);
  Attrs.replace(Start - 1, Text.size(), std::string(Text.size(), 'A'));
  return Row + "\n" + Attrs;
}

TEST(BlockRows, ShouldWriteRowTextOverAnEmptiedRow) {
  const std::string Eighty(80, 'w');
  const std::string SeventyNine(79, 'v');
  const struct {
    const char* Why;
    int X;
    std::string S;
    std::string Row;
  } Cases[] = {
      {"empty text leaves the row empty", 0, "", Expected(1, "")},
      {"flush left: X 0 is column 1", 0, "Title", Expected(1, "Title")},
      {"centred: (80 - 5) div 2 - 1", 36, "Title", Expected(37, "Title")},
      {"the line tools' right alignment: 80 - 5 - 1", 74, "Title", Expected(75, "Title")},
      // The line tools centre 79 and 80 characters, and right-align 80, from -1.
      {"79 characters centred start at column 1", -1, SeventyNine, Expected(1, SeventyNine)},
      {"80 characters centred start at column 1", -1, Eighty, Expected(1, Eighty)},
      {"what passes column 80 is dropped", 78, "abcd", Expected(79, "ab")},
      {"a start past the row writes nothing", 80, "abc", Expected(1, "")},
  };
  // X is a 0-based offset: 36 puts "Title" at column 37, -1 also starts at column 1, text past
  // column 80 is cut, and X 80 writes nothing.
  for (const auto& C : Cases) {
    // Starting from Blank() means any cell not written showing '.' with attribute 0 proves the
    // whole row was emptied first.
    TConsoleImageRec Image = Blank();
    WriteRowText(Image, C.X, 5, C.S, 0x1E);
    EXPECT_EQ(Shown(Image, 5), C.Row) << C.Why;
    EXPECT_EQ(RowText(Image, 4), std::string(80, ' ')) << C.Why << ": the row above is untouched";
    EXPECT_EQ(RowText(Image, 6), std::string(80, ' ')) << C.Why << ": the row below is untouched";
  }
}

TEST(BlockRows, ShouldWriteNoRowOutsideTheImage) {
  TConsoleImageRec Image = Blank();
  const TConsoleImageRec Before = Image;
  // Rows at or below 0 and above 50 must leave every cell exactly as it was.
  for (int32_t Row : {0, -1, 51, 1 << 20}) WriteRowText(Image, 0, Row, "text", 0x1E);
  EXPECT_TRUE(SameImage(Image, Before));
}

TEST(BlockRows, ShouldTellABlankImage) {
  // Blank means rows 1-25 hold only blanks in attribute 7. Empty() fails because its cells have no
  // character, and a blank in another colour fails too.
  EXPECT_TRUE(ImageIsBlank(Blank()));
  EXPECT_FALSE(ImageIsBlank(Empty()));
  TConsoleImageRec Image = Blank();
  Put(Image, 80, 25, 0x07, "x");
  EXPECT_FALSE(ImageIsBlank(Image)) << "a character";
  Image = Blank();
  Put(Image, 80, 25, 0x17, " ");
  EXPECT_FALSE(ImageIsBlank(Image)) << "a coloured blank";
  Image = Blank();
  Put(Image, 1, 26, 0x17, "below the picture");
  EXPECT_TRUE(ImageIsBlank(Image)) << "rows 26-50 are not looked at";
}

TEST(BlockRows, ShouldFindSpecialCharacters) {
  const struct {
    std::string Ch;
    bool Special;
  } Cases[] = {
      {std::string(1, '\0'), true}, {"\x1F", true}, {" ", false}, {"~", false},
      {"\x7F", false},  {"\x80", false}, {"\x81", true}, {"\xFF", true},
  };
  // Of the bytes tried, 0 and 0x1F below the space and 0x81 and 0xFF above 0x80 are special; the
  // space, '~', 0x7F and 0x80 are not.
  for (const auto& C : Cases) {
    TConsoleImageRec Image = Blank();
    Put(Image, 80, 3, 7, C.Ch);
    EXPECT_EQ(RowHasSpecialChar(Image, 3), C.Special) << int(static_cast<unsigned char>(C.Ch[0]));
  }
}

}  // namespace
