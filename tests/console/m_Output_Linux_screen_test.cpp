// Saving the writer's shadow screen as images and painting images back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OutputRig.h"
#include "m_Output_Linux.h"

using namespace m_Types;
using m_Output_Linux::TOutputLinux;
using Writes = std::vector<std::string>;

namespace {

// Tests how TOutputLinux moves cells between its shadow screen and TConsoleImageRec images.
// Capturing copies the shadow and the cursor into an image and sends nothing. Painting puts image
// cells into the shadow, and what then differs from the terminal goes out at the next Flush, so a
// repeated paint sends nothing. A window X1..X2 by Y1..Y2 ties screen cell (X, Y) to Data cell (X
// - X1 + 1, Y - Y1 + 1), clipped where the screen or Data ends. Tests read the rig's writes first
// whenever earlier output must not count.
TConsoleImageRec ZeroedImage() {
  TConsoleImageRec Image;
  std::memset(&Image, 0, sizeof Image);
  return Image;
}

// A screen with colours, blanks, control characters and a full last row.
void DrawSample(TOutputLinux& Out) {
  Out.WriteXY(1, 1, 0x1F, "Title \xC9\xCD\xBB");
  Out.WriteXY(70, 12, 0x4E, "\x01\x07\x1B\x7F\xDB\xB0 end");
  // Row 25 gets 79 cells in 0x8A, leaving the cursor at (80, 25) before the final GotoXY.
  Out.GotoXY(1, 25);
  Out.SetTextAttr(0x8A);
  Out.WriteStr(std::string(79, '\xB2'));
  // The attribute and cursor left here, 0x2C at (33, 7), are what captures and repaints must
  // carry.
  Out.SetTextAttr(0x2C);
  Out.GotoXY(33, 7);
}

// Only the 25 showing rows are compared, and the first mismatch stops the check.
void ExpectSameShadow(const TOutputLinux& A, const TOutputLinux& B) {
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      ASSERT_EQ(A.GetCharAt(X, Y), B.GetCharAt(X, Y)) << X << "," << Y;
      ASSERT_EQ(A.GetAttrAt(X, Y), B.GetAttrAt(X, Y)) << X << "," << Y;
    }
}

void ExpectSameScreen(const TOutputLinux& A, const TOutputLinux& B) {
  ExpectSameShadow(A, B);
  EXPECT_EQ(A.CursorX, B.CursorX);
  EXPECT_EQ(A.CursorY, B.CursorY);
  EXPECT_EQ(A.TextAttr, B.TextAttr);
}

TEST(ScreenImages, ShouldCaptureTheShowingRowsAndTheCursor) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  DrawSample(Out);
  TConsoleImageRec Image;
  // Prefilled with 0xAA so any byte the capture does not set shows.
  std::memset(&Image, 0xAA, sizeof Image);
  Out.CaptureImage(Image);
  EXPECT_EQ(CellAt(Image.Data, 1, 1).Ch, 'T');
  EXPECT_EQ(CellAt(Image.Data, 1, 1).Attr, 0x1F);
  EXPECT_EQ(CellAt(Image.Data, 71, 12).Ch, '\x07');
  EXPECT_EQ(CellAt(Image.Data, 79, 25).Attr, 0x8A);
  const auto* Bytes = reinterpret_cast<const uint8_t*>(&Image);
  // A cell is two bytes and a row 160, so bytes 4000..7999 are Data rows 26-50, which a capture of
  // the 25-row screen zeroes.
  for (std::size_t I = 25 * 160; I < 8000; ++I) ASSERT_EQ(Bytes[I], 0) << "byte " << I;
  EXPECT_EQ(Image.CursorX, 33);
  EXPECT_EQ(Image.CursorY, 7);
  EXPECT_EQ(Image.CursorA, 0x2C);
  // The window fields name the whole screen, so painting this image back covers all of it.
  EXPECT_EQ(Image.X1, 1);
  EXPECT_EQ(Image.X2, 80);
  EXPECT_EQ(Image.Y1, 1);
  EXPECT_EQ(Image.Y2, 25);
  (void)Rig.Writes();
  Out.CaptureImage(Image);
  EXPECT_TRUE(Rig.Writes().empty()) << "capturing sends nothing";
}

TEST(ScreenImages, ShouldReproduceACapturedScreenCellForCell) {
  OutputRig Drawn;
  DrawSample(Drawn.Out());
  TConsoleImageRec Image;
  Drawn.Out().CaptureImage(Image);
  OutputRig Painted;
  Painted.Out().WriteXY(5, 5, 0x70, "to be covered");
  // The paint covers the text at (5, 5), since every showing cell comes from the image.
  Painted.Out().PaintImage(Image);
  ExpectSameScreen(Drawn.Out(), Painted.Out());
  // the terminal shows it already
  Painted.Out().Flush();
  // The flush sent the image, so the same image painted again differs from the terminal nowhere.
  Painted.Writes();
  Painted.Out().PaintImage(Image);
  Painted.Out().Flush();
  EXPECT_TRUE(Painted.Writes().empty());
}

TEST(ScreenImages, ShouldPaintAWindowFromTheTopLeftOfData) {
  OutputRig Rig;
  TConsoleImageRec Image = ZeroedImage();
  CellAt(Image.Data, 1, 1) = {0x1F, 'a'};
  CellAt(Image.Data, 2, 1) = {0x1F, 'b'};
  CellAt(Image.Data, 1, 2) = {0x07, 'c'};
  CellAt(Image.Data, 2, 2) = {0x1F, 'd'};
  // This window places Data (1, 1) at screen (3, 2). The image's cursor is sent after the cells.
  Image.X1 = 3;
  Image.X2 = 4;
  Image.Y1 = 2;
  Image.Y2 = 3;
  Image.CursorX = 9;
  Image.CursorY = 9;
  Image.CursorA = 7;
  Rig.Out().PaintImage(Image);
  Rig.Out().Flush();
  // One write carries the whole paint: a move to (3, 2), the rendition of 0x1F and "ab", then a
  // move to (3, 3). Next come the rendition of 7 for "c" and 0x1F again for "d". Last is the image
  // cursor at (9, 9).
  EXPECT_EQ(Rig.Writes(),
            (Writes{"\x1B[2;3H\x1B[0;97;44mab\x1B[3;3H\x1B[0;37;40mc\x1B[0;97;44md\x1B[9;9H"}));
  EXPECT_EQ(Rig.Out().GetCharAt(3, 2), 'a');
  EXPECT_EQ(Rig.Out().GetCharAt(4, 3), 'd');
  EXPECT_EQ(Rig.Out().GetAttrAt(4, 3), 0x1F);
}

// Left, Right, Top and Bottom are the screen cells expected to be painted after clipping.
struct WindowCase {
  uint8_t X1, X2, Y1, Y2;
  // the screen cells painted; Left > Right for none
  int Left, Right, Top, Bottom;
};

// Data cell (c, n) carries its own place: attribute n, character c.
TConsoleImageRec PlaceImage(const WindowCase& C) {
  TConsoleImageRec Image = ZeroedImage();
  for (int N = 1; N <= 50; ++N)
    for (int Col = 1; Col <= 80; ++Col)
      CellAt(Image.Data, Col, N) = {static_cast<uint8_t>(N), static_cast<char>(Col)};
  Image.X1 = C.X1;
  Image.X2 = C.X2;
  Image.Y1 = C.Y1;
  Image.Y2 = C.Y2;
  Image.CursorX = 5;
  Image.CursorY = 6;
  Image.CursorA = 0x1E;
  return Image;
}

TEST(ScreenImages, ShouldClipADamagedWindowToTheScreenKeepingItsPlace) {
  const WindowCase Cases[] = {
      {1, 80, 1, 25, 1, 80, 1, 25},
      {10, 20, 5, 8, 10, 20, 5, 8},
      {1, 80, 1, 50, 1, 80, 1, 25},
      {0, 255, 0, 255, 1, 79, 1, 25},  // screen column 0 and row 0 do not exist
      {70, 255, 20, 255, 70, 80, 20, 25},
      {200, 255, 1, 25, 1, 0, 1, 0},
      {1, 80, 26, 40, 1, 0, 1, 0},
      {5, 2, 1, 25, 1, 0, 1, 0},  // inverted
      {1, 80, 9, 3, 1, 0, 1, 0},
      {0, 0, 0, 0, 1, 0, 1, 0},
  };
  // Each case starts from a blank 25-row screen with the cursor at (44, 22), its writes read out
  // so only the paint counts.
  for (const WindowCase& C : Cases) {
    OutputRig Rig;
    TOutputLinux& Out = Rig.Out();
    Out.GotoXY(44, 22);
    (void)Rig.Writes();
    Out.PaintImage(PlaceImage(C));
    const bool Empty = C.Left > C.Right;
    for (int Y = 1; Y <= 50; ++Y)
      for (int X = 1; X <= 80; ++X) {
        // In window 10-20 by 5-8, screen (12, 6) holds character 3 in attribute 2. Window 0-255
        // stops at column 79, because screen column 80 would need Data column 81. Window 1-80 by
        // 1-50 stops at row 25, though the shadow has 50 rows.
        const bool Painted = X >= C.Left && X <= C.Right && Y >= C.Top && Y <= C.Bottom;
        const int WantAttr = Painted ? Y - C.Y1 + 1 : 7;
        const char WantChar = Painted ? static_cast<char>(X - C.X1 + 1) : ' ';
        ASSERT_EQ(Out.GetAttrAt(X, Y), WantAttr)
            << "window " << int(C.X1) << "-" << int(C.X2) << " by " << int(C.Y1) << "-" << int(C.Y2)
            << " at " << X << "," << Y;
        ASSERT_EQ(Out.GetCharAt(X, Y), WantChar)
            << "window " << int(C.X1) << "-" << int(C.X2) << " by " << int(C.Y1) << "-" << int(C.Y2)
            << " at " << X << "," << Y;
      }
    // A window that clips to nothing sends nothing and leaves the cursor and TextAttr. Any other
    // paint takes them from the image.
    if (Empty) {
      EXPECT_TRUE(Rig.Writes().empty()) << "an empty window paints nothing";
      EXPECT_EQ(Out.CursorX, 44);
      EXPECT_EQ(Out.CursorY, 22);
      EXPECT_EQ(Out.TextAttr, 7);
    } else {
      EXPECT_EQ(Out.CursorX, 5);
      EXPECT_EQ(Out.CursorY, 6);
      EXPECT_EQ(Out.TextAttr, 0x1E);
    }
  }
}

TEST(ScreenImages, ShouldClampThePaintedCursor) {
  OutputRig Rig;
  TConsoleImageRec Image;
  Rig.Out().CaptureImage(Image);
  // The painted cursor is clamped to the screen: column 0 becomes 1, and row 200 becomes 25, the
  // last showing row.
  Image.CursorX = 0;
  Image.CursorY = 200;
  Rig.Out().PaintImage(Image);
  EXPECT_EQ(Rig.Out().CursorX, 1);
  EXPECT_EQ(Rig.Out().CursorY, 25);
}

TEST(ScreenImages, ShouldCaptureARectangleIntoTheTopLeftOfData) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.WriteXY(2, 3, 0x1F, "abc");
  Out.WriteXY(2, 4, 0x2E, "def");
  Out.GotoXY(9, 8);
  TConsoleImageRec Image;
  std::memset(&Image, 0xAA, sizeof Image);
  // Data beyond the 3 by 2 cells is zeroed over the 0xAA. The window fields keep the rectangle,
  // and the cursor fields take the writer's (9, 8) and attribute 7.
  Out.CaptureRect(2, 3, 4, 4, Image);
  TConsoleImageRec Expected = ZeroedImage();
  CellAt(Expected.Data, 1, 1) = {0x1F, 'a'};
  CellAt(Expected.Data, 2, 1) = {0x1F, 'b'};
  CellAt(Expected.Data, 3, 1) = {0x1F, 'c'};
  CellAt(Expected.Data, 1, 2) = {0x2E, 'd'};
  CellAt(Expected.Data, 2, 2) = {0x2E, 'e'};
  CellAt(Expected.Data, 3, 2) = {0x2E, 'f'};
  Expected.CursorX = 9;
  Expected.CursorY = 8;
  Expected.CursorA = 7;
  Expected.X1 = 2;
  Expected.X2 = 4;
  Expected.Y1 = 3;
  Expected.Y2 = 4;
  EXPECT_EQ(std::memcmp(&Image, &Expected, sizeof Image), 0);
  // painting it back on another screen puts it where it was taken
  OutputRig Other;
  Other.Out().PaintImage(Image);
  EXPECT_EQ(Other.Out().GetCharAt(2, 3), 'a');
  EXPECT_EQ(Other.Out().GetCharAt(4, 4), 'f');
  EXPECT_EQ(Other.Out().GetAttrAt(4, 4), 0x2E);
  EXPECT_EQ(Other.Out().GetCharAt(5, 4), ' ');
}

TEST(ScreenImages, ShouldCaptureADamagedRectangleWithinBothBuffers) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.WriteXY(1, 1, 0x1F, "ab");
  TConsoleImageRec Image;
  // The rectangle is clipped only where the screen or Data ends, and the window fields keep what
  // was asked: X2 stays 255.
  Out.CaptureRect(0, 0, 255, 255, Image);
  // screen cell (1, 1) belongs at Data (2, 2): column 0 and row 0 have no cells
  EXPECT_EQ(CellAt(Image.Data, 2, 2).Ch, 'a');
  EXPECT_EQ(CellAt(Image.Data, 3, 2).Ch, 'b');
  EXPECT_EQ(CellAt(Image.Data, 1, 2).Ch, 0);
  EXPECT_EQ(CellAt(Image.Data, 80, 2).Ch, ' ');  // screen column 79
  EXPECT_EQ(CellAt(Image.Data, 2, 1).Ch, 0);
  EXPECT_EQ(Image.X2, 255);
  TConsoleImageRec Nothing;
  // A rectangle wholly right of column 80 copies no cell, so Data stays zero.
  Out.CaptureRect(90, 1, 95, 5, Nothing);
  const TConsoleImageRec Zero = [] { TConsoleImageRec I; std::memset(&I, 0, sizeof I); return I; }();
  EXPECT_EQ(std::memcmp(&Nothing.Data, &Zero.Data, sizeof Zero.Data), 0);
}

TEST(ScreenImages, ShouldClearTheShadowAndTheImageWithoutSending) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.WriteStr("text");
  Out.SetTextAttr(0x3B);
  Out.Flush();
  (void)Rig.Writes();
  TConsoleImageRec Image;
  std::memset(&Image, 0xAA, sizeof Image);
  // ClearImage blanks all 50 shadow rows in TextAttr 0x3B and sends nothing. The image gets zero
  // cells, cursor (1, 1) in attribute 7, and the 80 by 25 window.
  Out.ClearImage(Image);
  EXPECT_TRUE(Rig.Writes().empty());
  for (int Y = 1; Y <= 50; ++Y)
    for (int X = 1; X <= 80; ++X) {
      ASSERT_EQ(Out.GetCharAt(X, Y), ' ');
      ASSERT_EQ(Out.GetAttrAt(X, Y), 0x3B);
    }
  TConsoleImageRec Expected = ZeroedImage();
  Expected.CursorX = 1;
  Expected.CursorY = 1;
  Expected.CursorA = 7;
  Expected.X1 = 1;
  Expected.X2 = 80;
  Expected.Y1 = 1;
  Expected.Y2 = 25;
  EXPECT_EQ(std::memcmp(&Image, &Expected, sizeof Image), 0);
  EXPECT_EQ(Out.CursorX, 5);  // the cursor stays
}

TEST(ScreenImages, ShouldCopyOneImageLineIntoTheShadow) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  TConsoleImageRec Image = ZeroedImage();
  for (int X = 1; X <= 80; ++X) {
    CellAt(Image.Data, X, 3) = {0x41, 'r'};
    CellAt(Image.Data, X, 50) = {0x42, 's'};
  }
  // Rows 0 and 51 fall outside Data and are skipped; the copies change only the shadow.
  Out.ImageLineToShadow(Image, 3);
  Out.ImageLineToShadow(Image, 50);
  Out.ImageLineToShadow(Image, 0);
  Out.ImageLineToShadow(Image, 51);
  EXPECT_TRUE(Rig.Writes().empty());
  // The flush sends only row 3, then returns the terminal cursor, moved by row 3's 80 cells, to
  // the writer's (1, 1).
  Out.Flush();
  EXPECT_EQ(Rig.Stream(), "\x1B[3H\x1B[0;34;41m" + std::string(80, 'r') + "\x1B[H")
      << "shown from the next flush; row 50 is not on the screen";
  EXPECT_EQ(Out.GetCharAt(80, 3), 'r');
  EXPECT_EQ(Out.GetAttrAt(1, 50), 0x42);
  EXPECT_EQ(Out.GetCharAt(1, 2), ' ');
  EXPECT_EQ(Out.GetCharAt(1, 4), ' ');
}

std::string RowText(const TOutputLinux& Out, int Y, int Width) {
  std::string Text;
  for (int X = 1; X <= Width; ++X) Text += Out.GetCharAt(X, Y);
  return Text;
}

TEST(ScreenImages, ShouldDecodeAPackedScreen) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  // "Hi" in yellow; next row: blue background, 3 blanks, 2 x's, an ignored 28, "!"
  const std::vector<uint8_t> Packed = {14, 'H', 'i', 24, 17, 25, 2, 26, 1, 'x', 28, '!'};
  // In this trace, 14 sets attribute 14 for "Hi" and 24 moves to the next row. Then 17 keeps
  // foreground 14 and sets background 1, giving 0x1E. The counts after 25 and 26 give one more
  // cell than their value: 2 makes 3 blanks and 1 makes 2 x's.
  Out.PaintPacked(Packed.data(), static_cast<int32_t>(Packed.size()), 80, 1, 1);
  EXPECT_EQ(RowText(Out, 1, 2), "Hi");
  EXPECT_EQ(Out.GetAttrAt(2, 1), 14);
  EXPECT_EQ(RowText(Out, 2, 6), "   xx!");
  EXPECT_EQ(Out.GetAttrAt(1, 2), 0x1E);
  EXPECT_EQ(Out.GetAttrAt(6, 2), 0x1E);
  // the rest of the work image is zero bytes, painted as they are
  EXPECT_EQ(Out.GetCharAt(3, 1), 0);
  EXPECT_EQ(Out.GetAttrAt(80, 2), 0);
  EXPECT_EQ(Out.GetCharAt(1, 3), ' ');  // row 3 is outside the window
  // The cursor ends one past the "!", at (7, 2), and TextAttr keeps the last attribute set.
  EXPECT_EQ(Out.CursorX, 7);
  EXPECT_EQ(Out.CursorY, 2);
  EXPECT_EQ(Out.TextAttr, 0x1E);
}

TEST(ScreenImages, ShouldUseWidthAsTheRightColumnOfAPackedScreen) {
  OutputRig Rig;
  const std::vector<uint8_t> Packed = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  // From column 5, Width 10 is the right edge, so "abcdef" fills columns 5-10 and nothing on row 1
  // passes column 10.
  Rig.Out().PaintPacked(Packed.data(), static_cast<int32_t>(Packed.size()), 10, 5, 1);
  EXPECT_EQ(RowText(Rig.Out(), 1, 12), "    abcdef  ");  // columns 5-10
}

TEST(ScreenImages, ShouldStopAtTruncatedOrOverlongPackedData) {
  const std::vector<std::vector<uint8_t>> Inputs = {
      {'a', 25},           // count missing
      {'a', 26, 3},        // character missing
      {'a', 26},           // both missing
      {},
  };
  for (const std::vector<uint8_t>& Input : Inputs) {
    OutputRig Rig;
    // an exact-size heap copy, so a read past the end shows
    std::vector<uint8_t> Data(Input);
    // Empty data is passed as a null pointer with length 0, and decoding must read nothing from
    // it.
    Rig.Out().PaintPacked(Data.empty() ? nullptr : Data.data(), static_cast<int32_t>(Data.size()),
                          80, 1, 1);
    if (!Input.empty()) {
      EXPECT_EQ(Rig.Out().GetCharAt(1, 1), 'a') << Input.size();
    }
  }
  // rows far below the screen: their cells are dropped and the cursor row is cut
  std::vector<uint8_t> Long(100, 24);
  Long.insert(Long.end(), {26, 255, 'z', 26, 255, 'z'});
  OutputRig Rig;
  Rig.Out().PaintPacked(Long.data(), static_cast<int32_t>(Long.size()), 80, 1, 1);
  EXPECT_EQ(Rig.Out().CursorY, 25);
  EXPECT_EQ(Rig.Out().GetCharAt(1, 1), 0);
  OutputRig Negative;
  // A negative length reads no byte, so the cursor stays on row 1.
  Negative.Out().PaintPacked(Long.data(), -5, 80, 1, 1);
  EXPECT_EQ(Negative.Out().CursorY, 1);
}

}  // namespace

namespace {

TEST(ScreenImages, ShouldPaintCellsAsGlyphsClippedToTheirRow) {
  OutputRig Rig(m_Output_Linux::TEncodingMode::Utf8);
  TOutputLinux& Out = Rig.Out();
  (void)Rig.Writes();
  // 8 and 10 are cells here, not cursor moves; the third cell passes column 80.
  Out.PaintCells(79, 3, 0x1E, std::string("\x08\x0A!", 3));
  Out.Flush();
  // In UTF-8 mode the two cells go out as three-byte glyphs and the "!" at column 81 is dropped.
  // The cursor is then set to column 80, the last cell painted.
  EXPECT_EQ(Rig.Stream(), "\x1B[3;79H\x1B[0;93;44m\xE2\x97\x98\xE2\x97\x99\x1B[80G");
  EXPECT_EQ(Out.GetCharAt(79, 3), '\x08');
  EXPECT_EQ(Out.GetCharAt(80, 3), '\x0A');
  EXPECT_EQ(Out.GetAttrAt(80, 3), 0x1E);
  EXPECT_EQ(Out.GetCharAt(1, 4), ' ') << "nothing wraps onto the next row";
  EXPECT_EQ(Out.CursorX, 80);
  EXPECT_EQ(Out.CursorY, 3);
  Out.PaintCells(5, 4, 0x1E, "ab");
  Out.Flush();
  EXPECT_EQ(Rig.Stream(), "\x1B[4;5Hab") << "the cursor stands after the cells already";
  EXPECT_EQ(Out.CursorX, 7);
  EXPECT_EQ(Out.CursorY, 4);
  Out.PaintCells(1, 26, 0x1E, "x");
  EXPECT_EQ(Rig.Stream(), "") << "row 26 is not on the screen";
}

}  // namespace

namespace {

// After an erase in attribute 7, every cell of the shadow that is not such
// a blank goes out again, as on a fresh screen, from a cursor put home
// first; nothing the writer knows changes.
TEST(ScreenImages, ShouldRepaintEveryCellOfTheShadowAfterAnErase) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  DrawSample(Out);
  TConsoleImageRec Image;
  Out.CaptureImage(Image);
  OutputRig Fresh;
  (void)Fresh.Writes();
  Fresh.Out().PaintImage(Image);
  Fresh.Out().Flush();
  // What a fresh writer sends to paint the captured image is exactly what the repaint must send
  // after its erase and home.
  const std::string Painted = Fresh.Stream();

  Out.Flush();
  (void)Rig.Writes();
  Out.RepaintScreen();
  // The repaint erases in attribute 7 whatever TextAttr is, homes the cursor, then resends every
  // cell that is not such a blank.
  EXPECT_EQ(Rig.Stream(), "\x1B[0;37;40m\x1B[2J\x1B[H" + Painted);
  ExpectSameScreen(Out, Fresh.Out());
  EXPECT_EQ(Out.CursorX, 33);
  EXPECT_EQ(Out.CursorY, 7);
  EXPECT_EQ(Out.TextAttr, 0x2C);
}

struct NoticeCase {
  uint16_t Cols, Rows;
  const char* Stream;  // after the erase
};

TEST(ScreenImages, ShouldCentreANoticeOnTheTerminalsOwnSize) {
  const NoticeCase Cases[] = {
      {60, 20, "\x1B[10;13HQuiltrix needs 80 x 25 (now 60 x 20)"},
      {79, 25, "\x1B[13;22HQuiltrix needs 80 x 25 (now 60 x 20)"},  // odd room: the extra column right
      {37, 1, "\x1B[1;1HQuiltrix needs 80 x 25 (now 60 x 20)"},
      {20, 3, "\x1B[2;1HQuiltrix needs 80 x "},  // cut to the width
      {200, 60, "\x1B[30;83HQuiltrix needs 80 x 25 (now 60 x 20)"},  // beyond 80 x 25
  };
  // The 36-character notice starts at row (Rows + 1) / 2 and column (Cols - 36) / 2 + 1. So 60 by
  // 20 gives (10, 13), 79 by 25 gives (13, 22), and 200 by 60 gives (30, 83). On 20 columns it is
  // cut to 20 characters from column 1.
  for (const NoticeCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Cols << " x " << C.Rows);
    OutputRig Rig;
    TOutputLinux& Out = Rig.Out();
    DrawSample(Out);
    // A second rig drawn the same way holds the shadow that the notice must leave unchanged.
    OutputRig Same;
    DrawSample(Same.Out());
    Out.Flush();
    (void)Rig.Writes();
    Out.ShowNotice("Quiltrix needs 80 x 25 (now 60 x 20)", C.Cols, C.Rows);
    // The notice goes out after an erase in attribute 7 and is not written into the shadow.
    EXPECT_EQ(Rig.Stream(), std::string("\x1B[0;37;40m\x1B[2J") + C.Stream);
    // the shadow and the attribute keep the screen to come back
    ExpectSameShadow(Out, Same.Out());
    EXPECT_EQ(Out.TextAttr, 0x2C);
  }
}

}  // namespace
