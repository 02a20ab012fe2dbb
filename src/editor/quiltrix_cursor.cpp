#include "quiltrix_cursor.h"

#include <algorithm>

#include "quiltrix_charsets.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_Junctions.h"
#include "zConsole.h"

namespace quiltrix {

using namespace zConsole;

namespace {

constexpr int LastColumn = m_Types::ScreenColumns;  // 80
constexpr int LastRow = m_Types::ShownLines;        // 25

// Line characters of a set: corners, then the two straight pieces.
constexpr uint8_t lcTopLeft = 1;
constexpr uint8_t lcTopRight = 2;
constexpr uint8_t lcBottomLeft = 3;
constexpr uint8_t lcBottomRight = 4;
constexpr uint8_t lcHorizontal = 5;
constexpr uint8_t lcVertical = 6;

// Row: the new move (Left, Right, Down, Up); column: the previous LineDir
// (none, Left, Right, Down, Up).
constexpr uint8_t LineTable[4][5] = {
    /* Left  */ {0, lcHorizontal, lcHorizontal, lcBottomRight, lcTopRight},
    /* Right */ {0, lcHorizontal, lcHorizontal, lcBottomLeft, lcTopLeft},
    /* Down  */ {0, lcTopLeft, lcTopRight, lcVertical, lcVertical},
    /* Up    */ {0, lcBottomLeft, lcBottomRight, lcVertical, lcVertical},
};

// The cell keeps its character and takes GrChar.Attr.
void Recolour(uint8_t X, uint8_t Y) { DrawCell(X, Y, GrChar.Attr, LayerCellAt(X, Y).Ch); }

// The side of the cell reached through which a move in Direction enters it.
zBlock::TSide EnteredSide(uint8_t Direction) {
  switch (Direction) {
    case dirLeft: return zBlock::TSide::Right;
    case dirRight: return zBlock::TSide::Left;
    case dirDown: return zBlock::TSide::Up;
    default: return zBlock::TSide::Down;
  }
}

// A line moved on from line character Index into (X, Y): a line already
// there takes the arm it entered by at once, so a line closed onto another
// shows its junction before the cursor leaves the cell. A blank cell waits
// for the move that leaves it, which decides its corner.
void JoinEnteredCell(uint8_t X, uint8_t Y, uint8_t Index, uint8_t Direction) {
  const char Old = LayerCellAt(X, Y).Ch;
  const char Joined =
      zBlock::JoinEnteringLine(Old, CharSetChar(GrChar.CharSet, Index), EnteredSide(Direction));
  if (Joined != Old) DrawCell(X, Y, GrChar.Attr, Joined);
}

// One cell from the cursor by (DX, DY), or none at the edge, with the draw
// mode's effect.
void MoveOne(int DX, int DY, uint8_t Direction) {
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  const int NewX = std::clamp(X + DX, 1, LastColumn);
  const int NewY = std::clamp(Y + DY, 1, LastRow);
  GotoXY(static_cast<uint8_t>(NewX), static_cast<uint8_t>(NewY));
  if (DrawMode == dmColor) {
    MarkModified();
    Recolour(WhereX(), WhereY());
  } else if (DrawMode == dmLine) {
    MarkModified();
    const uint8_t Index = LineCharIndex(LineDir, Direction);
    if (Index != 0) {
      DrawLineChar(X, Y, Index);
      if (NewX != X || NewY != Y) JoinEnteredCell(WhereX(), WhereY(), Index, Direction);
    }
  }
  LineDir = Direction;
}

// Columns First..Last of the cursor row recoloured in Color mode.
void RecolourRow(int First, int Last) {
  if (DrawMode != dmColor) return;
  MarkModified();
  const uint8_t Y = WhereY();
  for (int X = First; X <= Last; ++X) Recolour(static_cast<uint8_t>(X), Y);
}

bool IsStop(const std::string& Ruler, int Column) {
  return Column <= static_cast<int>(Ruler.size()) && Ruler[Column - 1] == 'X';
}

}  // namespace

uint8_t LineCharIndex(uint8_t Previous, uint8_t Move) {
  if (Move < dirLeft || Move > dirUp || Previous > dirUp) return 0;
  return LineTable[Move - dirLeft][Previous];
}

void CursorLeft() { MoveOne(-1, 0, dirLeft); }
void CursorRight() { MoveOne(1, 0, dirRight); }
void CursorUp() { MoveOne(0, -1, dirUp); }
void CursorDown() { MoveOne(0, 1, dirDown); }

void CursorHome() {
  const uint8_t X = WhereX();
  GotoX(1);
  RecolourRow(1, X);
}

void CursorEnd() {
  const uint8_t X = WhereX();
  GotoX(LastColumn);
  RecolourRow(X, LastColumn);
}

void CursorTop() { GotoY(1); }
void CursorBottom() { GotoY(LastRow); }

void CursorEnter() {
  CursorDown();
  CursorHome();
}

void Backspace() {
  CursorLeft();
  DrawCell(WhereX(), WhereY(), GrChar.Attr, ' ');
}

void ToggleInsert() { GrChar.Insert = !GrChar.Insert; }

void DrawLineChar(uint8_t X, uint8_t Y, uint8_t Index) {
  const char New = CharSetChar(GrChar.CharSet, Index);
  DrawCell(X, Y, GrChar.Attr, zBlock::JoinLineChar(X, Y, LayerCellAt(X, Y).Ch, New));
}

void ClearRect(int X1, int Y1, int X2, int Y2) {
  const int Left = std::max(X1, 1);
  const int Right = std::min(X2, LastColumn);
  const int Top = std::max(Y1, 1);
  const int Bottom = std::min(Y2, LastRow);
  for (int Y = Top; Y <= Bottom; ++Y)
    for (int X = Left; X <= Right; ++X)
      DrawCell(static_cast<uint8_t>(X), static_cast<uint8_t>(Y), GrChar.Attr, ' ');
}

uint8_t NextTabStop(const std::string& Ruler, uint8_t X, uint8_t LastTab) {
  if (Ruler.find('X') == std::string::npos) return 0;
  auto Next = [](int Column) { return Column >= LastColumn ? 1 : Column + 1; };
  int Column = std::clamp<int>(X, 1, LastColumn);
  if (Column == LastTab) Column = Next(Column);
  // The ruler holds a stop, but perhaps only beyond column 80: look at
  // each column once.
  for (int Looked = 0; !IsStop(Ruler, Column); ++Looked) {
    if (Looked == LastColumn) return 0;
    Column = Next(Column);
  }
  return static_cast<uint8_t>(Column);
}

void CursorTab() {
  const uint8_t Column = NextTabStop(Settings.TabRuler, WhereX(), LastTabCol);
  if (Column == 0) return;
  LastTabCol = Column;
  GotoX(Column);
}

}  // namespace quiltrix
