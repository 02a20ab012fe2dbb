// Screen template fields: a screen drawn with marker characters (an ANSI
// template shown with the player, say) is scanned for runs of a field
// character or for lettered field markers, the markers are painted over,
// and texts are later written into the fields in each field's colour,
// cut or padded to its length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zANSI {

#pragma pack(push, 1)
struct TCoord {
  uint8_t X;     // start column, 1..80
  uint8_t Y;     // row, 1..25
  uint8_t Attr;  // attribute of the screen cell where the field starts
  uint8_t Len;   // length in cells, counted in reading order
};
#pragma pack(pop)
static_assert(sizeof(TCoord) == 4);
static_assert(offsetof(TCoord, X) == 0);
static_assert(offsetof(TCoord, Y) == 1);
static_assert(offsetof(TCoord, Attr) == 2);
static_assert(offsetof(TCoord, Len) == 3);

// The longest field: its length is a byte.
constexpr int MaxFieldLen = 255;

// The fields of the last scan, numbered from 0.
extern std::vector<TCoord> ScreenFields;
// Pads the texts of WriteField; #0 until a scan sets it.
extern char FieldFillChar;

// Rebuilds ScreenFields from the runs of FieldCh on the screen, read row
// by row: a run goes on from column 80 to column 1 of the next row, and a
// run longer than MaxFieldLen goes on as a new field. Every FieldCh cell
// is painted with FillCh in its field's attribute; FieldFillChar := FillCh.
void ScanFields(char FieldCh, char FillCh);
// Rebuilds ScreenFields as 26 entries, 0..25 for "a".."z", zeroed. MarkCh
// followed by a letter (either case) names that letter's field, which
// starts on the marker and stays open; both cells are painted with FillCh
// in the marker's attribute. EndCh ends the open field, itself counted
// and left on the screen (at most MaxFieldLen cells). A marker with no
// letter after it, or in column 80, names no field. FieldFillChar := FillCh.
void ScanLetterFields(char MarkCh, char EndCh, char FillCh);
void ClearFields();
// Writes S into field Index in its attribute: a field of length 1 takes the
// whole of S, a longer one S cut or padded with FieldFillChar to its
// length. An Index with no field, or a letter no marker named, writes nothing.
void WriteField(uint8_t Index, const std::string& S);

}  // namespace zANSI
