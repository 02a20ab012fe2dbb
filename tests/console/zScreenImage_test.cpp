#include "zScreenImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace m_Types;
using namespace zScreenImage;

namespace {

// An image with every byte 0xEE, so any byte written shows.
TConsoleImageRec MarkedImage() {
  TConsoleImageRec Image;
  std::memset(&Image, 0xEE, sizeof Image);
  return Image;
}

bool SameBytes(const TConsoleImageRec& A, const TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

TEST(ScreenImage, ShouldPutACellOnTheScreenOnly) {
  TConsoleImageRec Image = MarkedImage();
  TConsoleImageRec Expected = MarkedImage();
  PutImageCell(Image, 80, 25, 0x1F, 'x');
  PutImageCell(Image, 1, 1, 0x07, 'y');
  CellAt(Expected.Data, 80, 25) = {0x1F, 'x'};
  CellAt(Expected.Data, 1, 1) = {0x07, 'y'};
  EXPECT_TRUE(SameBytes(Image, Expected));  // cursor and window untouched
  const std::pair<uint8_t, uint8_t> Outside[] = {{0, 1}, {81, 1}, {1, 0}, {1, 26}, {255, 255}};
  for (auto [X, Y] : Outside) {
    PutImageCell(Image, X, Y, 0x1F, 'z');
    EXPECT_TRUE(SameBytes(Image, Expected)) << X << "," << Y;
  }
}

TEST(ScreenImage, ShouldDropCharactersPastColumn80) {
  TConsoleImageRec Image = MarkedImage();
  PutImageStr(Image, 78, 4, 0x21, "abcde");
  EXPECT_EQ(CellAt(Image.Data, 78, 4).Ch, 'a');
  EXPECT_EQ(CellAt(Image.Data, 80, 4).Ch, 'c');
  EXPECT_EQ(CellAt(Image.Data, 80, 4).Attr, 0x21);
  EXPECT_EQ(CellAt(Image.Data, 1, 5).Ch, '\xEE');
  PutImageStr(Image, 250, 4, 0x21, std::string(300, 'q'));  // no wrap of the column
  EXPECT_EQ(CellAt(Image.Data, 1, 4).Ch, '\xEE');
}

TEST(ScreenImage, ShouldZeroAllBytes) {
  TConsoleImageRec Image = MarkedImage();
  ZeroImage(Image);
  const auto* Bytes = reinterpret_cast<const uint8_t*>(&Image);
  for (std::size_t I = 0; I < sizeof Image; ++I) ASSERT_EQ(Bytes[I], 0) << "byte " << I;
}

TEST(ScreenImage, ShouldFillARectangleWithoutItsLastColumn) {
  TConsoleImageRec Image = MarkedImage();
  FillImageRect(Image, 2, 3, 5, 4, 0x30, '#');
  for (int Y = 1; Y <= 6; ++Y)
    for (int X = 1; X <= 7; ++X) {
      const bool Filled = X >= 2 && X <= 4 && Y >= 3 && Y <= 4;
      EXPECT_EQ(CellAt(Image.Data, X, Y).Ch, Filled ? '#' : '\xEE') << X << "," << Y;
    }
  TConsoleImageRec Untouched = MarkedImage();
  FillImageRect(Untouched, 5, 1, 5, 25, 0x30, '#');
  FillImageRect(Untouched, 6, 1, 5, 25, 0x30, '#');
  EXPECT_TRUE(SameBytes(Untouched, MarkedImage()));
  FillImageRect(Untouched, 70, 20, 255, 255, 0x30, '#');  // clipped to the screen
  EXPECT_EQ(CellAt(Untouched.Data, 80, 25).Ch, '#');
}

// The cells of a row that differ from the marked image, as "column:attr:char".
std::string WrittenCells(const TConsoleImageRec& Image, int Y) {
  std::string Text;
  for (int X = 1; X <= 80; ++X) {
    const TCharInfo Cell = CellAt(Image.Data, X, Y);
    if (Cell.Attr == 0xEE && Cell.Ch == '\xEE') continue;
    char Item[32];
    std::snprintf(Item, sizeof Item, "%d:%02X:%c ", X, Cell.Attr, Cell.Ch);
    Text += Item;
  }
  return Text;
}

struct CodedCell {
  int X;
  uint8_t Attr;
  char Ch;
};

struct CodedCase {
  const char* Text;
  uint8_t X, Attr;
  std::vector<CodedCell> Cells;  // the written cells of row 2, in order
};

TEST(ScreenImage, ShouldReadPipeColourCodes) {
  const CodedCase Cases[] = {
      {"|04A|17B", 10, 0x07, {{10, 0x04, 'A'}, {11, 0x14, 'B'}}},
      {"|XY", 1, 0x07, {{1, 0x07, 'X'}, {2, 0x07, 'Y'}}},  // the pipe alone is dropped
      {"a|b", 1, 0x07, {{1, 0x07, 'a'}, {2, 0x07, 'b'}}},
      {"|00z", 1, 0x9F, {{1, 0x10, 'z'}}},   // foreground 0, blink cleared
      {"|12z", 1, 0x97, {{1, 0x1C, 'z'}}},
      {"|24z", 1, 0x07, {{1, 0x87, 'z'}}},   // background 0 with blink
      {"|32z", 1, 0x17, {{1, 0x07, 'z'}}},   // wraps to background 0
      {"|99z", 1, 0x07, {{1, 0x37, 'z'}}},   // (99 - 16) * 16 kept to 8 bits
      {"|$Fz", 1, 0x07, {{1, 0x0F, 'z'}}},   // read as the number 15
      {"|-1z", 1, 0x07, {{1, 0xF7, 'z'}}},   // -1 kept to 8 bits is 255
      {"z|5", 1, 0x07, {{1, 0x07, 'z'}}},    // a short code at the end still counts
      {"z|", 1, 0x07, {{1, 0x07, 'z'}}},
      {"ab|0", 79, 0x07, {{79, 0x07, 'a'}, {80, 0x07, 'b'}}},  // "0" is no colour code
  };
  for (const CodedCase& C : Cases) {
    TConsoleImageRec Image = MarkedImage();
    PutImageCodedStr(Image, C.X, 2, C.Attr, C.Text);
    TConsoleImageRec Expected = MarkedImage();
    for (const CodedCell& Cell : C.Cells) CellAt(Expected.Data, Cell.X, 2) = {Cell.Attr, Cell.Ch};
    EXPECT_EQ(WrittenCells(Image, 2), WrittenCells(Expected, 2)) << C.Text;
    EXPECT_TRUE(SameBytes(Image, Expected)) << C.Text;
  }
}

}  // namespace
