// The writer's image writers: they touch only the image they are given.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "m_Output_Linux.h"

using namespace m_Types;
using m_Output_Linux::TOutputLinux;

namespace {

// Checks the static image writers of TOutputLinux, which change only the TConsoleImageRec passed
// in. Each test starts from a zero-filled image and compares whole records byte for byte, so a
// stray write to any cell or cursor field fails it. A position (X, Y) becomes the cell number (Y -
// 1) * 80 + X over 80 by 50 cells. Columns past 80 therefore run on to later rows, and numbers
// outside 1..4000 write nothing. The cursor fields are single bytes.
TConsoleImageRec ZeroedImage() {
  TConsoleImageRec Image;
  std::memset(&Image, 0, sizeof Image);
  return Image;
}

bool SameBytes(const TConsoleImageRec& A, const TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

struct CellPlace {
  int X, Y;
};

// Cell is where the character lands after the cell-number step. CursorX is X + 1 cut to 8 bits, so
// X = 255 gives 256 and thus 0.
struct CharToImageCase {
  int32_t X, Y;
  std::optional<CellPlace> Cell;  // none: the image stays as it was
  uint8_t CursorX;
};

TEST(ImageWriters, ShouldWriteACharByItsCellNumber) {
  const CharToImageCase Cases[] = {
      {1, 1, CellPlace{1, 1}, 2},
      {80, 1, CellPlace{80, 1}, 81},
      {81, 1, CellPlace{1, 2}, 82},   // past column 80: the next row
      {255, 1, CellPlace{15, 4}, 0},  // CursorX kept to 8 bits
      {0, 2, CellPlace{80, 1}, 1},    // cell number 80
      {80, 50, CellPlace{80, 50}, 81},
      {81, 50, std::nullopt, 0},  // cell 4001
      {0, 1, std::nullopt, 0},    // cell 0
      {1, 0, std::nullopt, 0},
      {-3, -7, std::nullopt, 0},
      {INT32_MAX, INT32_MAX, std::nullopt, 0},
      {INT32_MIN, INT32_MIN, std::nullopt, 0},
  };
  for (const CharToImageCase& C : Cases) {
    TConsoleImageRec Image = ZeroedImage();
    TOutputLinux::WriteCharToImage(Image, C.X, C.Y, 0x1E, 'q');
    TConsoleImageRec Expected = ZeroedImage();
    // A written character moves the image cursor: CursorX comes from X + 1, CursorY from Y as
    // given rather than the row the cell fell on, and CursorA from the attribute. For (81, 1) the
    // cell is (1, 2), but CursorY stays 1.
    if (C.Cell) {
      CellAt(Expected.Data, C.Cell->X, C.Cell->Y) = {0x1E, 'q'};
      Expected.CursorX = C.CursorX;
      Expected.CursorY = static_cast<uint8_t>(C.Y);
      Expected.CursorA = 0x1E;
    }
    EXPECT_TRUE(SameBytes(Image, Expected)) << "at " << C.X << "," << C.Y;
  }
}

TEST(ImageWriters, ShouldContinueALongStringOnTheNextRow) {
  TConsoleImageRec Image = ZeroedImage();
  // From (78, 5), "ABC" fills columns 78-80 and "D" to "J" fill columns 1-7 of row 6. The cursor
  // column counts on to 78 + 10 = 88 while the row stays 5.
  TOutputLinux::WriteStrToImage(Image, 78, 5, 0x4F, "ABCDEFGHIJ");
  EXPECT_EQ(CellAt(Image.Data, 77, 5).Ch, 0);
  EXPECT_EQ(CellAt(Image.Data, 78, 5).Ch, 'A');
  EXPECT_EQ(CellAt(Image.Data, 80, 5).Ch, 'C');
  EXPECT_EQ(CellAt(Image.Data, 1, 6).Ch, 'D');
  EXPECT_EQ(CellAt(Image.Data, 7, 6).Ch, 'J');
  EXPECT_EQ(CellAt(Image.Data, 7, 6).Attr, 0x4F);
  EXPECT_EQ(CellAt(Image.Data, 8, 6).Ch, 0);
  EXPECT_EQ(Image.CursorX, 88);  // column 87 was the last
  EXPECT_EQ(Image.CursorY, 5);
  EXPECT_EQ(Image.CursorA, 0x4F);
}

TEST(ImageWriters, ShouldStopAStringAtTheLastCell) {
  TConsoleImageRec Image = ZeroedImage();
  // Cells 78-80 of row 50 are numbers 3998-4000; "def" would be 4001-4003 and is dropped. CursorX
  // stops at 81, one past the last cell written.
  TOutputLinux::WriteStrToImage(Image, 78, 50, 7, "abcdef");
  EXPECT_EQ(CellAt(Image.Data, 80, 50).Ch, 'c');
  EXPECT_EQ(Image.CursorX, 81);
  EXPECT_EQ(Image.CursorY, 50);
  TOutputLinux::WriteStrToImage(Image, INT32_MAX - 1, 1, 7, "abcdef");  // nothing, no overflow
  // No cell was written, so the cursor keeps the 81 from the call before.
  EXPECT_EQ(Image.CursorX, 81);
}

TEST(ImageWriters, ShouldLeaveTheImageAloneForAnEmptyString) {
  TConsoleImageRec Image = ZeroedImage();
  Image.CursorX = 9;
  Image.CursorY = 8;
  Image.CursorA = 0x33;
  const TConsoleImageRec Before = Image;
  // When there is nothing to write, both string writers leave even the cursor fields alone.
  TOutputLinux::WriteStrToImage(Image, 1, 1, 7, "");
  TOutputLinux::ImageWriteStr(Image, 7, "");
  EXPECT_TRUE(SameBytes(Image, Before));
}

TEST(ImageWriters, ShouldWriteAtTheImagesOwnCursor) {
  TConsoleImageRec Image = ZeroedImage();
  // ImageGotoXY and ImageTextAttr set only the image's own cursor. The writes that follow take
  // their attribute from the call, and CursorA follows the last one used.
  TOutputLinux::ImageGotoXY(Image, 79, 3);
  TOutputLinux::ImageTextAttr(Image, 0x5A);
  EXPECT_EQ(Image.CursorA, 0x5A);
  TOutputLinux::ImageWriteChar(Image, 0x12, 'a');
  TOutputLinux::ImageWriteStr(Image, 0x13, "bcd");
  EXPECT_EQ(CellAt(Image.Data, 79, 3).Ch, 'a');
  EXPECT_EQ(CellAt(Image.Data, 79, 3).Attr, 0x12);
  EXPECT_EQ(CellAt(Image.Data, 80, 3).Ch, 'b');
  EXPECT_EQ(CellAt(Image.Data, 1, 4).Ch, 'c');  // column 81 of row 3
  EXPECT_EQ(CellAt(Image.Data, 2, 4).Ch, 'd');
  EXPECT_EQ(CellAt(Image.Data, 2, 4).Attr, 0x13);
  // Four characters from column 79 leave CursorX at 83 and CursorY at 3, though the last two cells
  // lie on row 4.
  EXPECT_EQ(Image.CursorX, 83);
  EXPECT_EQ(Image.CursorY, 3);
  EXPECT_EQ(Image.CursorA, 0x13);
}

TEST(ImageWriters, ShouldCopyAllBytes) {
  TConsoleImageRec Source;
  auto* Bytes = reinterpret_cast<uint8_t*>(&Source);
  // Neighbouring bytes differ, so any byte CopyImage skipped or moved would show.
  for (std::size_t I = 0; I < sizeof Source; ++I) Bytes[I] = static_cast<uint8_t>(I * 7 + 3);
  TConsoleImageRec Dest = ZeroedImage();
  TOutputLinux::CopyImage(Source, Dest);
  EXPECT_TRUE(SameBytes(Source, Dest));
  // Copying an image onto itself must leave it unchanged.
  TOutputLinux::CopyImage(Dest, Dest);
  EXPECT_TRUE(SameBytes(Source, Dest));
}

TEST(ImageWriters, ShouldSetOneLineWithinTheImage) {
  TConsoleLineRec Line;
  for (int X = 1; X <= 80; ++X) Line.Cell[X - 1] = {static_cast<uint8_t>(X), 'L'};
  for (const uint16_t Row : {1, 3, 50}) {
    TConsoleImageRec Image = ZeroedImage();
    TConsoleImageRec Expected = ZeroedImage();
    TOutputLinux::SetImageLine(Line, Image, Row);
    Expected.Data.Line[Row - 1] = Line;
    EXPECT_TRUE(SameBytes(Image, Expected)) << "row " << Row;
  }
  // Rows outside 1..50, 0 included, leave every byte untouched.
  for (const uint16_t Row : {0, 51, 65535}) {
    TConsoleImageRec Image = ZeroedImage();
    TOutputLinux::SetImageLine(Line, Image, Row);
    EXPECT_TRUE(SameBytes(Image, ZeroedImage())) << "row " << Row;
  }
}

}  // namespace
