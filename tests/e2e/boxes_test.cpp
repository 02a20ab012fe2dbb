// The quiltrix binary on a pseudo-terminal: a box opened over a picture
// casts its shadow on the picture's cells whatever characters they hold,
// the cursor controls 8, 10 and 13 included.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"
#include "screen_text.h"

using namespace e2e;

namespace {

using Boxes = TE2eTest;

constexpr int PictureCells = 80 * 50;

// A QLX document of one layer: every cell Ch(10) in attribute 7, but
// columns 49 and 50, which hold 8 and 13.
std::string ControlBytePicture() {
  std::string Rec(128, '\0');
  Rec[0] = 1;
  Rec[1] = 'c';
  std::string Cells;
  for (int N = 0; N < PictureCells; ++N) {
    const int X = N % 80 + 1;
    Cells += '\x07';
    Cells += X == 49 ? Ch(8) : X == 50 ? Ch(13) : Ch(10);
  }
  // Cursor (1, 1) in attribute 7, the window 1-80 by 1-25.
  const std::string Tail = {1, 1, 7, 1, 80, 1, 25};
  return Rec + Cells + Tail;
}

TEST_F(Boxes, ShouldShadeThePicturesCellsHoldingCursorControls) {
  ASSERT_TRUE(WriteFile("controls.qlx", ControlBytePicture()));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('o'));
  ASSERT_TRUE(Type("\t\t\x19" "controls.qlx\r\t\t\r"));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(5)[0] == Ch(10); }, "the picture"));

  // The layer list: (30, 8) to (48, 19), its shadow on columns 49 and 50
  // from row 9 and on row 20.
  ASSERT_TRUE(Alt('e'));
  ASSERT_TRUE(WaitFor(" Layers "));
  const TScreen S = Screen();
  for (int Y = 9; Y <= 20; ++Y) {
    EXPECT_EQ(Text(S, 49, Y, 2), std::string() + Ch(8) + Ch(13)) << "row " << Y << "\n" << S.Text();
    EXPECT_EQ(int(S.AttrAt(49, Y)), 8) << "row " << Y;
    EXPECT_EQ(int(S.AttrAt(50, Y)), 8) << "row " << Y;
  }
  EXPECT_EQ(Text(S, 32, 20, 17), std::string(17, Ch(10))) << S.Text();
  EXPECT_EQ(int(S.AttrAt(32, 20)), 8);
  EXPECT_EQ(int(S.AttrAt(48, 20)), 8);
  // Beside and below the shadow the picture is as it was.
  EXPECT_EQ(int(S.AttrAt(51, 12)), 7);
  EXPECT_EQ(int(S.AttrAt(40, 21)), 7);
  EXPECT_EQ(Text(S, 30, 21, 22), std::string(19, Ch(10)) + Ch(8) + Ch(13) + Ch(10)) << S.Text();
}

}  // namespace
