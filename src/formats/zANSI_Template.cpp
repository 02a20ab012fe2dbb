/*
 * Scans the shown screen in reading order for field markers, records each field's start, attribute
 * and length in ScreenFields, and paints the marker cells with the fill character. WriteField
 * later draws text into a recorded field in that field's attribute. Each scan discards the fields
 * of the previous one and sets FieldFillChar, which pads every text written afterwards.
 */
#include "zANSI_Template.h"

#include "m_Types.h"
#include "zConsole.h"
#include "zStrings.h"

using namespace zConsole;

namespace zANSI {

std::vector<TCoord> ScreenFields;
char FieldFillChar = '\0';

namespace {

constexpr int LetterCount = 26;

// The cells of the screen in reading order, from 0.
int CellNumber(int X, int Y) { return (Y - 1) * m_Types::ScreenColumns + (X - 1); }

void Paint(int X, int Y, uint8_t Attr, char FillCh) {
  WriteXY(static_cast<uint8_t>(X), static_cast<uint8_t>(Y), Attr, std::string(1, FillCh));
}

// The entry "a".."z" names, or -1.
int LetterIndex(char Ch) {
  const char Lower = zStrings::LowerChar(Ch);
  return Lower >= 'a' && Lower <= 'z' ? Lower - 'a' : -1;
}

}  // namespace

void ScanFields(char FieldCh, char FillCh) {
  ScreenFields.clear();
  FieldFillChar = FillCh;
  bool InRun = false;  // the cell before, in reading order, was FieldCh
  for (int Y = 1; Y <= m_Types::ShownLines; ++Y) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const uint8_t Px = static_cast<uint8_t>(X);
      const uint8_t Py = static_cast<uint8_t>(Y);
      if (GetCharAt(Px, Py) != FieldCh) {
        InRun = false;
        continue;
      }
      // A run goes on only while the cell before matched; once a field holds 255 cells the next
      // match opens a new one, so a run of 300 cells gives fields of 255 and 45.
      if (InRun && ScreenFields.back().Len < MaxFieldLen)
        ++ScreenFields.back().Len;
      else
        ScreenFields.push_back({Px, Py, GetAttrAt(Px, Py), 1});
      InRun = true;
      Paint(X, Y, ScreenFields.back().Attr, FillCh);
    }
  }
}

void ScanLetterFields(char MarkCh, char EndCh, char FillCh) {
  ScreenFields.assign(LetterCount, TCoord{0, 0, 0, 0});
  FieldFillChar = FillCh;
  int Open = -1;  // the entry whose end marker is still to come
  for (int Y = 1; Y <= m_Types::ShownLines; ++Y) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const uint8_t Px = static_cast<uint8_t>(X);
      const uint8_t Py = static_cast<uint8_t>(Y);
      const char Ch = GetCharAt(Px, Py);
      // Column 80 is left out so that X + 1 stays on the same row.
      if (Ch == MarkCh && X < m_Types::ScreenColumns) {
        const int Letter = LetterIndex(GetCharAt(static_cast<uint8_t>(X + 1), Py));
        if (Letter >= 0) {
          const uint8_t Attr = GetAttrAt(Px, Py);
          ScreenFields[Letter] = {Px, Py, Attr, 1};
          Paint(X, Y, Attr, FillCh);
          Paint(X + 1, Y, Attr, FillCh);
          Open = Letter;
          // Skipping the letter cell keeps it from being read as a marker or an end character.
          ++X;  // on after the letter
          continue;
        }
      }
      if (Ch == EndCh && Open >= 0) {
        TCoord& Field = ScreenFields[Open];
        // Both ends are counted: a field opened at (70, 3) and ended at (5, 4) spans cells 229 to
        // 244, so its length is 16.
        const int Len = CellNumber(X, Y) - CellNumber(Field.X, Field.Y) + 1;
        Field.Len = static_cast<uint8_t>(Len < MaxFieldLen ? Len : MaxFieldLen);
        Open = -1;
      }
    }
  }
}

void ClearFields() { ScreenFields.clear(); }

void WriteField(uint8_t Index, const std::string& S) {
  if (Index >= ScreenFields.size()) return;
  const TCoord& F = ScreenFields[Index];
  if (F.Len == 0) return;
  // A field of length 1 is not cut, so a longer S runs on past it.
  const std::string Text = F.Len == 1 ? S : zStrings::PadRight(S, F.Len, FieldFillChar);
  WriteXY(F.X, F.Y, F.Attr, Text);
}

}  // namespace zANSI
