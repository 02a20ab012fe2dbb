#include "zConsole.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace m_Types;

namespace {

void ExpectBlankRowsAndTrailer(const TConsoleImageRec& Image) {
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      ASSERT_EQ(CellAt(Image.Data, X, Y).Attr, 7) << X << "," << Y;
      ASSERT_EQ(CellAt(Image.Data, X, Y).Ch, ' ') << X << "," << Y;
    }
  EXPECT_EQ(Image.CursorX, 1);
  EXPECT_EQ(Image.CursorY, 1);
  EXPECT_EQ(Image.CursorA, 7);
  EXPECT_EQ(Image.X1, 1);
  EXPECT_EQ(Image.X2, 80);
  EXPECT_EQ(Image.Y1, 1);
  EXPECT_EQ(Image.Y2, 25);
}

// Rows 26-50 keep whatever they held: zero bytes in a zero-filled image, so a
// file that stores it holds zeros there.
TEST(BlankImage, ShouldBlankRowsOneToTwentyFiveOnly) {
  for (const uint8_t Fill : {0x00, 0xAA}) {
    TConsoleImageRec Image;
    std::memset(&Image, Fill, sizeof Image);
    zConsole::BlankImage(Image);
    ExpectBlankRowsAndTrailer(Image);
    const auto* Bytes = reinterpret_cast<const uint8_t*>(&Image);
    for (std::size_t I = 25 * 160; I < 8000; ++I) ASSERT_EQ(Bytes[I], Fill) << "byte " << I;
  }
}

TEST(BlankImage, ShouldPutTheTrailerAtTheStoredOffsets) {
  TConsoleImageRec Image{};
  zConsole::BlankImage(Image);
  const auto* Bytes = reinterpret_cast<const uint8_t*>(&Image);
  const uint8_t Trailer[] = {1, 1, 7, 1, 80, 1, 25};  // X, Y, A, X1, X2, Y1, Y2
  EXPECT_EQ(std::memcmp(Bytes + 8000, Trailer, sizeof Trailer), 0);
  // the cell (X, Y) at byte (Y - 1) * 160 + (X - 1) * 2, attribute first
  CellAt(Image.Data, 7, 3) = {0x1F, 'q'};
  EXPECT_EQ(Bytes[2 * 160 + 6 * 2], 0x1F);
  EXPECT_EQ(Bytes[2 * 160 + 6 * 2 + 1], 'q');
}

}  // namespace
