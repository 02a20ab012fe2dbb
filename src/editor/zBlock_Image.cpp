/*
 * Edits a console image in place for block mode: clearing, filling, flipping, framing and shading
 * rectangles, drawing lines and circles, and building the floating-block preview and drop.
 * OrderedBlock first puts a rectangle's corners in order and BlockOnScreen clips it. Single cells
 * go through PutCell, which drops any cell off the screen, so shapes may reach past the edges.
 * Shape coordinates are widened to int64_t, so corner differences cannot overflow before the
 * on-screen check.
 */
#include "zBlock_Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zBlock {

using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

constexpr uint8_t BlankAttr = 7;
constexpr uint8_t HighlightAttr = 0x70;

constexpr char FullBlock = '\xDB';   // 219
constexpr char LowerHalf = '\xDC';   // 220
constexpr char UpperHalf = '\xDF';   // 223
constexpr uint8_t LightEdge = 0x7F;  // white on grey
constexpr uint8_t DarkEdge = 0x78;   // dark grey on grey

constexpr int ScreenRight = m_Types::ScreenColumns;
constexpr int ScreenBottom = m_Types::ShownLines;

// Taking int64_t lets points far off the screen be refused here instead of wrapping when they are
// narrowed.
bool OnScreen(int64_t X, int64_t Y) {
  return X >= 1 && X <= ScreenRight && Y >= 1 && Y <= ScreenBottom;
}

// The cell at (X, Y); the caller has checked OnScreen.
TCharInfo& Cell(TConsoleImageRec& Image, int64_t X, int64_t Y) {
  return m_Types::CellAt(Image.Data, static_cast<int>(X), static_cast<int>(Y));
}

void PutCell(TConsoleImageRec& Image, int64_t X, int64_t Y, uint8_t Attr, char Ch) {
  if (OnScreen(X, Y)) Cell(Image, X, Y) = {Attr, Ch};
}

// A blank or #0, which shows as one.
bool IsEmptyCell(const TCharInfo& C) { return C.Ch == ' ' || C.Ch == 0; }

// Change is called once for each cell of Sel clipped to the screen, row by row. A selection wholly
// off the screen calls it not at all.
template <typename TCellChange>
void ForEachCell(TConsoleImageRec& Image, const TBlock& Sel, TCellChange Change) {
  TBlock R;
  if (!BlockOnScreen(Sel, R)) return;
  for (int Y = R.Y1; Y <= R.Y2; ++Y)
    for (int X = R.X1; X <= R.X2; ++X) Change(Cell(Image, X, Y));
}

void PutRow(TConsoleImageRec& Image, int X1, int X2, int Y, uint8_t Attr, char Ch) {
  for (int X = X1; X <= X2; ++X) PutCell(Image, X, Y, Attr, Ch);
}

void PutColumn(TConsoleImageRec& Image, int X, int Y1, int Y2, uint8_t Attr, char Ch) {
  for (int Y = Y1; Y <= Y2; ++Y) PutCell(Image, X, Y, Attr, Ch);
}

// Position (1-10) of the set; a blank past its end.
char SetChar(const std::string& CharSet, int Position) {
  // Positions count from 1, so position 5 reads CharSet[4]. Position 0 wraps to a huge index and
  // so also yields a blank.
  const auto Index = static_cast<std::size_t>(Position - 1);
  return Index < CharSet.size() ? CharSet[Index] : ' ';
}

// The positions BlockBox takes from the set, in drawing order.
struct TBoxPositions {
  int Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
};
// Line sets draw top and bottom from position 5, the sides from 6, and the four corners from 1 to
// 4. The shade set draws the sides from 6, 5, 7 and 8, and every corner from 4.
constexpr TBoxPositions LineSetPositions = {5, 5, 6, 6, 1, 2, 3, 4};
constexpr TBoxPositions ShadeSetPositions = {6, 5, 7, 8, 4, 4, 4, 4};
constexpr uint8_t ShadeSet = 5;

}  // namespace

TBlock OrderedBlock(const TBlock& Sel) {
  return {std::min(Sel.X1, Sel.X2), std::min(Sel.Y1, Sel.Y2), std::max(Sel.X1, Sel.X2),
          std::max(Sel.Y1, Sel.Y2)};
}

bool BlockOnScreen(const TBlock& Sel, TBlock& Cut) {
  const TBlock O = OrderedBlock(Sel);
  // Coordinates are unsigned, so X2 < 1 means column 0. A block reaching past an edge is cut:
  // columns 70..90 give 70..ScreenRight.
  if (O.X2 < 1 || O.Y2 < 1 || O.X1 > ScreenRight || O.Y1 > ScreenBottom) return false;
  Cut = {std::max<uint8_t>(O.X1, 1), std::max<uint8_t>(O.Y1, 1),
         std::min<uint8_t>(O.X2, ScreenRight), std::min<uint8_t>(O.Y2, ScreenBottom)};
  return true;
}

void BlockErase(TConsoleImageRec& Image, const TBlock& Sel) {
  ForEachCell(Image, Sel, [](TCharInfo& C) { C = {BlankAttr, ' '}; });
}

// A later write wins, which settles blocks of one row or one column.
void Block3D(TConsoleImageRec& Image, const TBlock& Sel) {
  // Trace of a one-row block. The bottom row overwrites the top row, so the middle shows a dark
  // LowerHalf. The left end ends as a light UpperHalf and the right end as a dark FullBlock. The
  // interior loop does not run.
  const TBlock O = OrderedBlock(Sel);
  const int L = O.X1, R = O.X2, T = O.Y1, B = O.Y2;
  PutRow(Image, L, R, T, LightEdge, UpperHalf);
  PutRow(Image, L, R, B, DarkEdge, LowerHalf);
  PutColumn(Image, L, T, B, LightEdge, FullBlock);
  PutColumn(Image, R, T, B, DarkEdge, FullBlock);
  PutCell(Image, L, T, LightEdge, FullBlock);
  PutCell(Image, R, T, DarkEdge, LowerHalf);
  PutCell(Image, L, B, LightEdge, UpperHalf);
  PutCell(Image, R, B, DarkEdge, FullBlock);
  // Cells inside the frame become highlighted blanks. A block under three rows or three columns
  // has no such cells.
  for (int Y = T + 1; Y <= B - 1; ++Y) PutRow(Image, L + 1, R - 1, Y, HighlightAttr, ' ');
}

void BlockBox(TConsoleImageRec& Image, const TBlock& Sel, const std::string& CharSet,
              uint8_t SetNumber, uint8_t Attr) {
  const TBoxPositions& P = SetNumber == ShadeSet ? ShadeSetPositions : LineSetPositions;
  const TBlock O = OrderedBlock(Sel);
  const int L = O.X1, R = O.X2, T = O.Y1, B = O.Y2;
  // Sides are drawn first and corners last, so the corners win where they meet. Every cell takes
  // Attr.
  PutRow(Image, L, R, T, Attr, SetChar(CharSet, P.Top));
  PutRow(Image, L, R, B, Attr, SetChar(CharSet, P.Bottom));
  PutColumn(Image, L, T, B, Attr, SetChar(CharSet, P.Left));
  PutColumn(Image, R, T, B, Attr, SetChar(CharSet, P.Right));
  PutCell(Image, L, T, Attr, SetChar(CharSet, P.TopLeft));
  PutCell(Image, R, T, Attr, SetChar(CharSet, P.TopRight));
  PutCell(Image, L, B, Attr, SetChar(CharSet, P.BottomLeft));
  PutCell(Image, R, B, Attr, SetChar(CharSet, P.BottomRight));
}

void FillBlock(TConsoleImageRec& Image, const TBlock& Sel, uint8_t Mode, uint8_t Attr, char Ch) {
  switch (Mode) {
    case fmAttribute: ForEachCell(Image, Sel, [Attr](TCharInfo& C) { C.Attr = Attr; }); break;
    // Foreground mode keeps the cell's high nibble and takes Attr's low one. Cell 0x1E with Attr
    // 0x4C gives 0x1C here, and 0x4E with fmBackground.
    case fmForeground:
      ForEachCell(Image, Sel, [Attr](TCharInfo& C) {
        C.Attr = static_cast<uint8_t>((C.Attr & 0xF0) | (Attr & 0x0F));
      });
      break;
    case fmBackground:
      ForEachCell(Image, Sel, [Attr](TCharInfo& C) {
        C.Attr = static_cast<uint8_t>((Attr & 0xF0) | (C.Attr & 0x0F));
      });
      break;
    case fmCharacter: ForEachCell(Image, Sel, [Ch](TCharInfo& C) { C.Ch = Ch; }); break;
    case fmCharAndAttr:
      ForEachCell(Image, Sel, [Attr, Ch](TCharInfo& C) { C = {Attr, Ch}; });
      break;
    default: break;
  }
}

void BlockFlipX(TConsoleImageRec& Image, const TBlock& Sel) {
  TBlock R;
  if (!BlockOnScreen(Sel, R)) return;
  // Reads come from the copy Old, so a cell already swapped is never read back. With columns 3..7,
  // column 3 takes column 7 and column 4 takes column 6.
  const TConsoleImageRec Old = Image;
  for (int Y = R.Y1; Y <= R.Y2; ++Y)
    for (int X = R.X1; X <= R.X2; ++X)
      Cell(Image, X, Y) = m_Types::CellAt(Old.Data, R.X2 - X + R.X1, Y);
}

void BlockFlipY(TConsoleImageRec& Image, const TBlock& Sel) {
  TBlock R;
  if (!BlockOnScreen(Sel, R)) return;
  const TConsoleImageRec Old = Image;
  for (int Y = R.Y1; Y <= R.Y2; ++Y)
    for (int X = R.X1; X <= R.X2; ++X)
      Cell(Image, X, Y) = m_Types::CellAt(Old.Data, X, R.Y2 - Y + R.Y1);
}

void DrawImageLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Attr,
                   TConsoleImageRec& Image, char Ch) {
  // This is Bresenham's line: the longer axis steps once per cell, and D decides when the shorter
  // axis moves too.
  const int64_t Dx = std::llabs(int64_t{X2} - X1);
  const int64_t Dy = std::llabs(int64_t{Y2} - Y1);
  int64_t Count, D, Inc1, Inc2;
  int StraightX, StraightY;
  int DiagonalX = 1, DiagonalY = 1;
  if (Dx >= Dy) {
    Count = Dx + 1;
    D = 2 * Dy - Dx;
    Inc1 = 2 * Dy;
    Inc2 = 2 * (Dy - Dx);
    StraightX = 1;
    StraightY = 0;
  } else {
    Count = Dy + 1;
    D = 2 * Dx - Dy;
    Inc1 = 2 * Dx;
    Inc2 = 2 * (Dx - Dy);
    StraightX = 0;
    StraightY = 1;
  }
  if (X1 > X2) {
    StraightX = -StraightX;
    DiagonalX = -DiagonalX;
  }
  if (Y1 > Y2) {
    StraightY = -StraightY;
    DiagonalY = -DiagonalY;
  }
  // Trace from (1,1) to (5,3): Dx 4, Dy 2, Count 5, D starts at 0, Inc1 4, Inc2 -4. The cells are
  // (1,1), (2,2), (3,2), (4,3), (5,3).
  int64_t X = X1, Y = Y1;
  for (int64_t Step = 0; Step < Count; ++Step) {
    PutCell(Image, X, Y, Attr, Ch);
    if (D < 0) {
      D += Inc1;
      X += StraightX;
      Y += StraightY;
    } else {
      D += Inc2;
      X += DiagonalX;
      Y += DiagonalY;
    }
  }
}

void BlockCircle(int32_t X1, int32_t Y1, int32_t X2, int32_t /*Y2*/, uint8_t Attr,
                 TConsoleImageRec& Image, char Ch) {
  // Cells are about twice as tall as wide: the width is stretched.
  constexpr long double WidthFactor = 2.2L;
  constexpr long double HeightFactor = 1.02L;
  constexpr int Steps = 628;  // the integer part of 200 x pi
  // The radius is half the width, by integer division. The centre's row is also Y1 + R, since Y2
  // is not used. X1 10 and X2 20 give R 5 and centre (15, Y1 + 5), reaching about 11 columns
  // either side.
  const int64_t R = (int64_t{X2} - X1) / 2;
  const int64_t CentreX = X1 + R;
  const int64_t CentreY = Y1 + R;
  bool HasPrevious = false;
  int64_t PreviousX = 0, PreviousY = 0;
  for (int I = 0; I <= Steps; ++I) {
    // Samples run every 0.01 radian, from 0 to 6.28, so they stop just short of a full turn.
    const long double Angle = I / 100.0L;
    const auto X = static_cast<int64_t>(std::trunc(std::sin(Angle) * R * WidthFactor + CentreX));
    const auto Y = static_cast<int64_t>(std::trunc(std::cos(Angle) * R * HeightFactor + CentreY));
    const bool Stayed = HasPrevious && X == PreviousX && Y == PreviousY;
    PutCell(Image, X, Y, Attr, Stayed ? Ch : '.');
    HasPrevious = true;
    PreviousX = X;
    PreviousY = Y;
  }
}

void BlockMidpointCircle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Attr,
                         TConsoleImageRec& Image, char Ch) {
  const int64_t R = (int64_t{X2} - X1) / 2;
  const int64_t CentreX = X1 + R;
  // Only the width sets the radius. The height moves only the centre, and nothing corrects for
  // tall cells.
  const int64_t CentreY = Y1 + (int64_t{Y2} - Y1) / 2;
  int64_t X = 0, Y = R, D = 0;
  do {
    // Each point of one octant is mirrored into all eight, so the loop stops once Y falls below X.
    const int64_t Points[8][2] = {{CentreX + X, CentreY + Y}, {CentreX - X, CentreY + Y},
                                  {CentreX + X, CentreY - Y}, {CentreX - X, CentreY - Y},
                                  {CentreX + Y, CentreY + X}, {CentreX - Y, CentreY + X},
                                  {CentreX + Y, CentreY - X}, {CentreX - Y, CentreY - X}};
    for (const auto& P : Points) PutCell(Image, P[0], P[1], Attr, Ch);
    ++X;
    D += 2 * X + 1;
    // Example R = 0: the centre is put eight times, X becomes 1, D becomes 3, and Y drops to -1,
    // which ends the loop.
    if (2 * (D - Y) + 1 > 0) {
      --Y;
      D += 1 - 2 * Y;
    }
  } while (Y >= X);
}

void BlockCircleDraft(int32_t X1, int32_t Y1, int32_t X2, TConsoleImageRec& Image) {
  // Only the character changes; the cell keeps its attribute.
  auto PutStar = [&Image](int64_t X, int64_t Y) {
    if (OnScreen(X, Y)) Cell(Image, X, Y).Ch = '*';
  };
  const int64_t R = (int64_t{X2} - X1) / 2;
  PutStar(X1 + R, Y1);
  // Ten times R / sqrt 2, truncated: R = 10 gives 70.
  const auto Last = static_cast<int64_t>(std::trunc(R / std::sqrt(2.0L) * 10));
  int64_t Y = R, D = -R;
  for (int64_t I = 10; I <= Last; ++I) {
    D += 2 * I - 1;
    if (D >= 0) {
      --Y;
      D -= 2 * Y;
    }
    PutStar(X1 + I, Y1 + Y);
    // Every later point lies further right.
    if (X1 + I >= ScreenRight) break;
  }
}

TConsoleImageRec BlockPreview(const TConsoleImageRec& Shown, const TConsoleImageRec& Source,
                              const TBlock& Sel, const TBlock& Orig, bool Pasting, bool Under) {
  // The preview is built on a copy, so Shown stays as it is.
  TConsoleImageRec Copy = Shown;
  if (!Pasting) {
    ForEachCell(Copy, Sel, [](TCharInfo& C) { C.Attr = HighlightAttr; });
    return Copy;
  }
  const TBlock To = OrderedBlock(Sel);
  const TBlock From = OrderedBlock(Orig);
  for (int J = 0; J <= To.Y2 - To.Y1; ++J) {
    for (int I = 0; I <= To.X2 - To.X1; ++I) {
      const int X = To.X1 + I, Y = To.Y1 + J;
      if (!OnScreen(X, Y)) continue;
      TCharInfo& C = Cell(Copy, X, Y);
      const int SourceX = From.X1 + I, SourceY = From.Y1 + J;
      // Only the character is taken from Source. Every on-screen cell of the block gets
      // HighlightAttr, whether or not its character was replaced.
      if (OnScreen(SourceX, SourceY) && (!Under || IsEmptyCell(C)))
        C.Ch = m_Types::CellAt(Source.Data, SourceX, SourceY).Ch;
      C.Attr = HighlightAttr;
    }
  }
  return Copy;
}

void DropBlock(TConsoleImageRec& Result, const TConsoleImageRec& Source, const TBlock& From,
               const TBlock& To, bool Under) {
  const TBlock F = OrderedBlock(From);
  const TBlock T = OrderedBlock(To);
  // The loop runs over From's size and copies whole cells. Because Result and Source are separate
  // images, a move onto its own source still reads the cells as they were.
  for (int J = 0; J <= F.Y2 - F.Y1; ++J) {
    for (int I = 0; I <= F.X2 - F.X1; ++I) {
      const int X = T.X1 + I, Y = T.Y1 + J;
      const int SourceX = F.X1 + I, SourceY = F.Y1 + J;
      if (!OnScreen(X, Y) || !OnScreen(SourceX, SourceY)) continue;
      TCharInfo& C = Cell(Result, X, Y);
      // In Under mode, only the blank and #0 cells of Result are filled.
      if (Under && !IsEmptyCell(C)) continue;
      C = m_Types::CellAt(Source.Data, SourceX, SourceY);
    }
  }
}

}  // namespace zBlock
