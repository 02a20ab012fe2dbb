// What the writer knows of the terminal's screen, and the cursor moves it
// sends within it.
#include "m_Output_Linux_Shown.h"

#include <gtest/gtest.h>

#include <string>

using namespace m_Output_Linux;

namespace {

struct MoveCase {
  int FromX, FromY, X, Y;
  const char* Move;
};

TEST(CursorMove, ShouldTakeTheShortestMove) {
  const MoveCase Cases[] = {
      {0, 0, 1, 1, "\x1B[H"},        // not known: a cursor position, its defaults left out
      {0, 0, 1, 7, "\x1B[7H"},
      {0, 0, 5, 7, "\x1B[7;5H"},
      {0, 7, 1, 7, "\r"},            // the row known, the column not (a row ended at 80)
      {0, 7, 30, 7, "\x1B[30G"},
      {10, 7, 1, 7, "\r"},
      {10, 7, 11, 7, "\x1B[C"},
      {10, 7, 14, 7, "\x1B[4C"},
      {10, 7, 9, 7, "\x1B[D"},
      {10, 7, 2, 7, "\x1B[2G"},       // the column, as short as 8 steps back
      {40, 7, 80, 7, "\x1B[80G"},
      {10, 7, 10, 8, "\x1B[8;10H"},   // another row
      {10, 7, 1, 25, "\x1B[25H"},
  };
  for (const MoveCase& C : Cases)
    EXPECT_EQ(CursorMove(C.FromX, C.FromY, C.X, C.Y), C.Move)
        << C.FromX << "," << C.FromY << " to " << C.X << "," << C.Y;
}

TEST(ShownScreen, ShouldKnowOnlyWhatWasSentOrErased) {
  TShownScreen Shown;
  EXPECT_FALSE(Shown.Shows(1, 1, {7, ' '})) << "a new screen is not known";
  Shown.EraseAll(0x1F);
  EXPECT_TRUE(Shown.Shows(80, 50, {0x1F, ' '}));
  EXPECT_FALSE(Shown.Shows(80, 50, {0x1E, ' '}));
  Shown.CursorX = 79;
  Shown.CursorY = 3;
  Shown.Put(79, 3, {7, 'a'});
  EXPECT_TRUE(Shown.CursorAt(80, 3));
  Shown.Put(80, 3, {7, 'b'});
  EXPECT_EQ(Shown.CursorX, 0) << "the terminal holds its cursor at column 80 until it wraps";
  EXPECT_EQ(Shown.CursorY, 3);
  EXPECT_TRUE(Shown.Shows(80, 3, {7, 'b'}));
  Shown.EraseRow(40, 3, 7);
  EXPECT_TRUE(Shown.Shows(79, 3, {7, ' '}));
  EXPECT_FALSE(Shown.Shows(0, 3, {7, ' '})) << "outside the screen nothing is shown";
  Shown.Forget();
  EXPECT_FALSE(Shown.Shows(1, 1, {0x1F, ' '}));
  EXPECT_FALSE(Shown.RenditionKnown);
  EXPECT_EQ(Shown.CursorX, 0);
}

}  // namespace
