// Screen cells, rows, screens and screen images. The image is stored in
// files byte for byte, so every record here is packed and its layout fixed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace m_Types {

constexpr int ScreenColumns = 80;
constexpr int ScreenLines = 50;                            // rows a screen record holds
constexpr int ScreenCells = ScreenColumns * ScreenLines;  // 4000
constexpr int ShownLines = 25;                             // rows the program uses

#pragma pack(push, 1)

// One cell: the attribute byte first, then the code page 437 character.
struct TCharInfo {
  uint8_t Attr;
  char Ch;
};

// One row, column 1 first.
struct TConsoleLineRec {
  TCharInfo Cell[ScreenColumns];
};

// 50 rows, row 1 first.
struct TConsoleScreenRec {
  TConsoleLineRec Line[ScreenLines];
};

// A screen with the cursor, the attribute in force and the window it covers.
// Row n of Data holds screen row Y1 + n - 1, column c screen column X1 + c - 1.
struct TConsoleImageRec {
  TConsoleScreenRec Data;
  uint8_t CursorX;
  uint8_t CursorY;
  uint8_t CursorA;
  uint8_t X1;  // columns first,
  uint8_t X2;
  uint8_t Y1;  // then rows
  uint8_t Y2;
};

#pragma pack(pop)

static_assert(sizeof(TCharInfo) == 2);
static_assert(offsetof(TCharInfo, Attr) == 0);
static_assert(offsetof(TCharInfo, Ch) == 1);
static_assert(sizeof(TConsoleLineRec) == 160);                    // 80 * 2
static_assert(sizeof(TConsoleScreenRec) == 8000);                 // 50 * 160
static_assert(offsetof(TConsoleScreenRec, Line[1]) == 160);
static_assert(offsetof(TConsoleScreenRec, Line[24].Cell[79]) == 24 * 160 + 79 * 2);
static_assert(sizeof(TConsoleImageRec) == 8007);                  // 8000 + 7
static_assert(offsetof(TConsoleImageRec, Data) == 0);
static_assert(offsetof(TConsoleImageRec, CursorX) == 8000);
static_assert(offsetof(TConsoleImageRec, CursorY) == 8001);
static_assert(offsetof(TConsoleImageRec, CursorA) == 8002);
static_assert(offsetof(TConsoleImageRec, X1) == 8003);
static_assert(offsetof(TConsoleImageRec, X2) == 8004);
static_assert(offsetof(TConsoleImageRec, Y1) == 8005);
static_assert(offsetof(TConsoleImageRec, Y2) == 8006);

// True when (X, Y) names a cell of a screen record: column 1-80, row 1-50.
constexpr bool IsScreenCell(int X, int Y) {
  return X >= 1 && X <= ScreenColumns && Y >= 1 && Y <= ScreenLines;
}

// The cell at 1-based (X, Y); the caller keeps (X, Y) a screen cell.
inline TCharInfo& CellAt(TConsoleScreenRec& Screen, int X, int Y) {
  return Screen.Line[Y - 1].Cell[X - 1];
}
inline const TCharInfo& CellAt(const TConsoleScreenRec& Screen, int X, int Y) {
  return Screen.Line[Y - 1].Cell[X - 1];
}

}  // namespace m_Types
