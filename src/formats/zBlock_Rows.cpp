/*
 * Scans and fills single rows of a screen image cell by cell, using 1-based column and row. A row
 * outside the image is answered as empty or ignored rather than indexed, so callers may pass any
 * row number. A row's length counts only characters, but whether a row is empty also depends on
 * its attributes.
 */
#include "zBlock_Rows.h"

#include <algorithm>

namespace zBlock {

using m_Types::CellAt;
using m_Types::ScreenColumns;
using m_Types::ShownLines;
using m_Types::TConsoleImageRec;

namespace {

// The bound is ScreenLines, not ShownLines, so the row functions reach every stored row, not only
// the 25 shown.
bool IsImageRow(int32_t Row) { return Row >= 1 && Row <= m_Types::ScreenLines; }

char CharAt(const TConsoleImageRec& Image, int X, int32_t Row) {
  return CellAt(Image.Data, X, static_cast<int>(Row)).Ch;
}

}  // namespace

uint8_t RowLength(const TConsoleImageRec& Image, uint8_t Row) {
  if (!IsImageRow(Row)) return 0;
  int X = ScreenColumns;
  while (X >= 1 && CharAt(Image, X, Row) == 0) --X;
  return static_cast<uint8_t>(X);
}

std::string RowText(const TConsoleImageRec& Image, uint8_t Row) {
  const uint8_t Length = RowLength(Image, Row);
  std::string Text;
  Text.reserve(Length);
  for (int X = 1; X <= Length; ++X) {
    const char Ch = CharAt(Image, X, Row);
    // A #0 inside the length becomes a space, so the string holds no zero bytes: 'A', #0, 'B'
    // gives "A B".
    Text += Ch == 0 ? ' ' : Ch;
  }
  return Text;
}

bool RowIsEmpty(const TConsoleImageRec& Image, uint8_t Row) {
  if (!IsImageRow(Row)) return true;
  for (int X = 1; X <= ScreenColumns; ++X) {
    const m_Types::TCharInfo& Cell = CellAt(Image.Data, X, Row);
    if (Cell.Ch != 0 || Cell.Attr != 0) return false;
  }
  return true;
}

uint8_t LastUsedRow(const TConsoleImageRec& Image) {
  uint8_t Row = ShownLines;
  while (Row >= 2 && RowIsEmpty(Image, Row)) --Row;
  return Row;
}

void WriteRowText(TConsoleImageRec& Image, int32_t X, int32_t Row, const std::string& S, uint8_t Attr) {
  if (!IsImageRow(Row)) return;
  // The whole row is cleared first, so cells the new text does not reach end up empty.
  for (int Col = 1; Col <= ScreenColumns; ++Col) CellAt(Image.Data, Col, Row) = {0, 0};
  // The line tools centre a text of 79 or 80 characters from column 0.
  const int64_t First = std::max<int64_t>(int64_t{X} + 1, 1);
  // X = 0 puts S[0] at column 1, and X = -5 also starts at column 1. X = 78 places two characters
  // at columns 79 and 80 and drops the rest. The 64-bit sums keep a large X from overflowing.
  for (std::size_t I = 0; I < S.size() && First + int64_t(I) <= ScreenColumns; ++I) {
    CellAt(Image.Data, static_cast<int>(First + int64_t(I)), Row) = {Attr, S[I]};
  }
}

bool ImageIsBlank(const TConsoleImageRec& Image) {
  for (int Y = 1; Y <= ShownLines; ++Y) {
    for (int X = 1; X <= ScreenColumns; ++X) {
      const m_Types::TCharInfo& Cell = CellAt(Image.Data, X, Y);
      // A #0 in attribute 7 also counts as not blank.
      if (Cell.Attr != 7 || Cell.Ch != ' ') return false;
    }
  }
  return true;
}

bool RowHasSpecialChar(const TConsoleImageRec& Image, int32_t Row) {
  if (!IsImageRow(Row)) return false;
  for (int X = 1; X <= ScreenColumns; ++X) {
    const auto Ch = static_cast<unsigned char>(CharAt(Image, X, Row));
    // The byte is compared as unsigned, so 128 itself is ordinary and 129..255 are special.
    if (Ch < 32 || Ch > 128) return true;
  }
  return false;
}

}  // namespace zBlock
