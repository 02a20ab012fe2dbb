// The Tools menu on the real binary: the NES tile viewer taking its screen
// into the layer, and a Mystic pipe code written at the cursor.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using Tools = TE2eTest;

constexpr char FullBlock = '\xDB';

using TTile = std::array<std::string, 8>;  // 8 rows of 8 shade digits "0"-"3"

// The 16 bytes of a tile in the NES layout: the low bit of each pixel of
// row r in byte r, the high bit in byte r + 8, the leftmost pixel in bit 7.
std::string NesTile(const TTile& Rows) {
  std::string Bytes(16, '\0');
  for (int R = 0; R < 8; ++R)
    for (int C = 0; C < 8; ++C) {
      const int Shade = Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] - '0';
      const auto Bit = static_cast<char>(0x80 >> C);
      if (Shade & 1) Bytes[static_cast<std::size_t>(R)] |= Bit;
      if (Shade & 2) Bytes[static_cast<std::size_t>(R + 8)] |= Bit;
    }
  return Bytes;
}

// Every shade in every row; a second tile unlike it and unlike its mirror
// in the GameBoy layout.
const TTile EveryShade = {"01233210", "12300321", "23011032", "30122103",
                          "33221100", "00112233", "01230123", "32103210"};
const TTile Stripes = {"33333333", "00000000", "11111111", "22222222",
                       "33330000", "00003333", "13131313", "20202020"};

// Tile (A, B) of the screen as shade digits: a full block in a shade's grey
// (15, 7, 8, 0 for 0-3), "." for a blank in attribute 7, "?" for anything else.
TTile TileOnScreen(const TScreen& S, int A, int B) {
  static constexpr uint8_t ShadeAttrs[4] = {15, 7, 8, 0};
  TTile Rows;
  for (int R = 0; R < 8; ++R)
    for (int C = 0; C < 8; ++C) {
      const int X = 8 * B + C + 1, Y = 8 * A + R + 1;
      char Shown = '?';
      if (S.CharAt(X, Y) == FullBlock)
        for (int Shade = 0; Shade < 4; ++Shade)
          if (S.AttrAt(X, Y) == ShadeAttrs[Shade]) Shown = static_cast<char>('0' + Shade);
      if (S.CharAt(X, Y) == ' ' && S.AttrAt(X, Y) == 7) Shown = '.';
      Rows[static_cast<std::size_t>(R)] += Shown;
    }
  return Rows;
}

std::string Joined(const TTile& Tile) {
  std::string Text;
  for (const std::string& Row : Tile) Text += Row + "\n";
  return Text;
}

const TTile Blank = {"........", "........", "........", "........",
                     "........", "........", "........", "........"};
const TTile White = {"00000000", "00000000", "00000000", "00000000",
                     "00000000", "00000000", "00000000", "00000000"};

TEST_F(Tools, ShouldTakeTheTilesOfANesRomIntoTheLayer) {
  // 272 bytes: the first tile row of 16 tiles, then one tile, the last of
  // the file, at the start of the second tile row.
  std::string Rom = NesTile(EveryShade) + std::string(15 * 16, '\0') + NesTile(Stripes);
  ASSERT_EQ(Rom.size(), 272u);
  ASSERT_TRUE(WriteFile("tiles.nes", Rom));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("t"));
  ASSERT_TRUE(Type("n"));
  ASSERT_TRUE(WaitFor("ROM File"));
  ASSERT_TRUE(Screen().Row(10).find("tiles.nes") != std::string::npos) << Screen().Text();
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("0 / 272"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Layer #1"));

  const TScreen S = Screen();
  EXPECT_EQ(Joined(TileOnScreen(S, 0, 0)), Joined(EveryShade)) << S.Text();
  for (int B = 1; B < 10; ++B)
    EXPECT_EQ(Joined(TileOnScreen(S, 0, B)), Joined(White)) << "tile 0," << B << " of zero bytes";
  EXPECT_EQ(Joined(TileOnScreen(S, 1, 0)), Joined(Stripes)) << "the last tile of the file";
  for (int B = 1; B < 10; ++B)
    EXPECT_EQ(Joined(TileOnScreen(S, 1, B)), Joined(Blank)) << "tile 1," << B << " past the end";
  EXPECT_EQ(S.Rows(17, 24), std::string(7, '\n')) << S.Text();
  EXPECT_NE(S.Row(25).find("Ins:"), std::string::npos) << "the status bar is back\n" << S.Text();

  // The tiles are in the layer: they stay when the screen is drawn again.
  ASSERT_TRUE(Alt('h'));
  ASSERT_TRUE(WaitFor("Press A key to continue..."));
  ASSERT_TRUE(Key(Enter));
  const TScreen Again = Screen();
  EXPECT_EQ(Joined(TileOnScreen(Again, 0, 0)), Joined(EveryShade)) << Again.Text();
  EXPECT_EQ(Joined(TileOnScreen(Again, 1, 0)), Joined(Stripes)) << Again.Text();
}

TEST_F(Tools, ShouldWriteTheMysticColourCodeChosenAtTheCursor) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ab"));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("t"));
  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitFor("Mystic Codes"));
  ASSERT_TRUE(Key(Enter));  // Colors
  ASSERT_TRUE(WaitFor("Mystic Colors"));
  for (int I = 1; I < 12; ++I) ASSERT_TRUE(Key(Down));
  EXPECT_TRUE(Screen().Contains("11 : Sets the current foreground to Light Cyan")) << Screen().Text();
  ASSERT_TRUE(Key(Enter));
  // The Tools menu stays open after the code is written.
  ASSERT_TRUE(WaitUntil(
      [](const TScreen& S) { return !S.Contains("Mystic Colors") && S.Contains("Mystic Codes"); },
      "the Tools menu again"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitFor("Layer #1"));

  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 3), "ab ") << S.Text();
  EXPECT_EQ(S.Row(3).substr(0, 7), "  |11  ") << S.Text();
  for (int X = 3; X <= 5; ++X) EXPECT_EQ(int(S.AttrAt(X, 3)), 7) << "column " << X;
}

TEST_F(Tools, ShouldListTheUserCodesWithTheirHelp) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("t"));
  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitFor("Mystic Codes"));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));  // User Related
  ASSERT_TRUE(WaitFor("Mystic User Commands"));
  ASSERT_TRUE(Key(End));
  EXPECT_TRUE(Screen().Contains("UM - User's lightbar message index setting (On or Off)")) << Screen().Text();
}

}  // namespace
