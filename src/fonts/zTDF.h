// TheDraw font files (*.tdf): the stored layouts, the list of fonts in the
// open file, the selected font, and the glyph decoder.
//
// A font file is a 20-byte file header followed by fonts back to back, each
// a 213-byte font header directly followed by its glyph block. The unit keeps
// the open file by name only: every operation opens it, does its work and
// closes it again before returning. Font numbers are 1-based everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace m_Types {
struct TConsoleImageRec;
}

namespace zTDF {

#pragma pack(push, 1)

// The file header, at offset 0 of every font file.
struct TTDFont {
  uint8_t Sign;   // 19
  char Text[18];  // "TheDraw FONTS file"
  uint8_t Stop;   // 26
};

// One font's header; its glyph block of BlockSize bytes follows it.
struct TFontHeader {
  uint8_t Signature[4];  // 55 AA 00 FF
  uint8_t NameLength;
  char Name[12];
  uint8_t Reserved[4];
  uint8_t FontType;      // 0 outline, 1 block, 2 colour
  uint8_t Spacing;       // columns between two glyphs of a text
  uint8_t BlockSize[2];  // low byte first
  // One word per character "!" .. "~", low byte first: the glyph's place
  // counted from the first byte of the glyph block; FF FF is no glyph.
  uint8_t Offsets[188];
};

// The size prefix of a glyph, in cells.
struct TFontChar {
  uint8_t Width;
  uint8_t Height;
};

#pragma pack(pop)

constexpr std::size_t FileHeaderSize = 20;   // 1 + 18 + 1
constexpr std::size_t FontHeaderSize = 213;  // 4 + 1 + 12 + 4 + 1 + 1 + 2 + 94 * 2

static_assert(sizeof(TTDFont) == FileHeaderSize);
static_assert(offsetof(TTDFont, Text) == 1);
static_assert(offsetof(TTDFont, Stop) == 19);

static_assert(sizeof(TFontHeader) == FontHeaderSize);
static_assert(offsetof(TFontHeader, NameLength) == 4);
static_assert(offsetof(TFontHeader, Name) == 5);
static_assert(offsetof(TFontHeader, Reserved) == 17);
static_assert(offsetof(TFontHeader, FontType) == 21);
static_assert(offsetof(TFontHeader, Spacing) == 22);
static_assert(offsetof(TFontHeader, BlockSize) == 23);
static_assert(offsetof(TFontHeader, Offsets) == 25);

static_assert(sizeof(TFontChar) == 2);
static_assert(offsetof(TFontChar, Height) == 1);

// Glyphs exist for the characters "!" .. "~".
constexpr uint8_t FirstGlyphChar = 33;
constexpr uint8_t LastGlyphChar = 126;
constexpr int GlyphCount = LastGlyphChar - FirstGlyphChar + 1;  // 94

// A file holding more fonts keeps its first 255: the counters are bytes.
constexpr int MaxFonts = 255;

// No font file is larger: 255 fonts, each a header and a glyph block of
// the largest size, come to less. A larger file is refused unread, and no
// merge makes one.
constexpr uint64_t MaxFontFileSize = uint64_t{16} << 20;  // 16 MiB
static_assert(FileHeaderSize + MaxFonts * (FontHeaderSize + 65535) <= MaxFontFileSize);

// Marks a character without a glyph in GlyphList.
constexpr char NoGlyphMark = static_cast<char>(249);

// One entry of the font list.
struct TFontRecord {
  std::string Name;      // the header's name, cut to its NameLength
  int32_t Offset = 0;    // file position of the font's header
  uint8_t FontType = 0;
};

// The state of the open font file, read directly by the editor and the font
// workshop.
extern uint8_t FontCount;                // number of fonts in Fonts
extern uint8_t CurrentFont;              // the selected font, 1-based
extern TFontHeader CurrentHeader;        // the selected font's header
extern TTDFont FileHeader;               // the open file's first 20 bytes
extern std::string FontFileName;         // the open font file
extern std::vector<TFontRecord> Fonts;   // font number i is element i - 1
extern TFontChar LastGlyphSize;          // size of the last glyph a renderer read
extern std::string GlyphList;            // per "!" .. "~": the character, or NoGlyphMark

// Puts the state back to its start-up values: no file, no fonts, font 1.
void ResetFontState();

// Hi * 256 + Lo.
uint16_t WordFromBytes(uint8_t Hi, uint8_t Lo);

// Two upper-case hexadecimal digits, high digit first.
std::string FontHexByte(uint8_t B);

// True when bytes 0, 2 and 3 of the signature are 55, 00 and FF (byte 1 is
// not tested).
bool SignatureValid(const TFontHeader& Header);

// "Outline", "Block" or "Color" for CurrentHeader.FontType 0, 1, 2;
// "Unknown" for any other type.
std::string FontTypeName();

// 94 characters, one per code 33 .. 126: the character when the selected
// font has its glyph (its slot is not FF FF), NoGlyphMark otherwise.
std::string BuildGlyphList();

// What ScanFontFile finds in the bytes of a font file.
struct TFontScan {
  TTDFont FileHeader{};
  std::vector<TFontRecord> Fonts;  // in file order, at most MaxFonts
  // The fonts with a valid signature and their whole glyph block, those
  // past the first MaxFonts too.
  std::size_t WholeFonts = 0;
  // True when the scan read the bytes up to their last one as whole
  // 213-byte stretches and glyph blocks: a font appended to them is found
  // by the next scan (unless MaxFonts are listed already).
  bool EndsWhole = false;
};

// Reads the font list from Bytes, the whole content of a font file. False,
// with Result emptied, when the bytes do not start with a TheDraw file header
// or hold no font with a valid signature. A font whose glyph block runs past
// the end of the bytes is listed and ends the scan.
bool ScanFontFile(std::span<const uint8_t> Bytes, TFontScan& Result);

// The font header at Offset of Bytes; false when fewer than 213 bytes are
// there.
bool ReadFontHeader(std::span<const uint8_t> Bytes, std::size_t Offset, TFontHeader& Header);

// Reads FileName's font list and selects its last font. The list, the
// selection, FileHeader and FontFileName change together, and only when the
// file is a TheDraw font file holding at least one font with a valid
// signature; otherwise nothing changes and the result is false.
bool LoadFontFile(const std::string& FileName);

// Selects font Index (1 .. FontCount) when the header in the file at its
// place has a valid signature: CurrentHeader, CurrentFont and GlyphList
// follow. Otherwise nothing changes and the result is false.
bool SelectFont(uint8_t Index);

// Writes CurrentHeader over the selected font's header in the file. Refused
// when either header lacks a valid signature. Like every writer below, it
// writes a whole new file that takes the old one's place: a failure leaves
// the old file as it was.
bool SaveFontHeader();

// Each re-reads the selected font's header from the file, changes its one
// field, writes it back and takes it as CurrentHeader (rebuilding
// GlyphList). False, with nothing changed, when the header in the file is no
// longer valid or the file cannot be written.
bool SetFontName(const std::string& Name);  // its first 12 characters
bool SetFontSpacing(uint8_t Spacing);
bool SetFontType(uint8_t FontType);         // 0 .. 2; a larger type changes nothing

// "OUTLINE", "BLOCK" or "COLOR" in any letter case: SetFontType with 0, 1
// or 2. Any other name changes nothing and gives false.
bool SetFontTypeByName(const std::string& Name);

// True when the open file starts with the exact file header, byte 0 19, the
// text "TheDraw FONTS file" and byte 19 26, followed by all four signature
// bytes 55 AA 00 FF.
bool IsFontFile();

// Writes the 188 bytes of Header's Offsets at the cursor, each as
// FontHexByte and one blank.
void WriteOffsetTable(const TFontHeader& Header);

enum class TExportResult : uint8_t {
  Exported,
  NotRead,     // no font is selected, or the open file could not be read
  SameFile,    // FileName is the open font file itself; nothing was written
  Damaged,     // the font's header or glyph block is no longer there whole
  NotWritten,  // FileName could not be written; a file there is as it was
};

// Writes the selected font, read afresh from the open file, as the one-font
// file FileName. Refused when FileName is the open font file itself (by any
// name) or the font's glyph block is not there whole.
TExportResult ExportCurrentFont(const std::string& FileName);

enum class TAppendResult : uint8_t {
  Appended,
  NotRead,      // a file could not be read
  SameFile,     // FileName is the open file itself; it is as it was
  NoWholeFont,  // FileName holds no font with its whole glyph block
  NotWritten,   // the open file could not be written; it is as it was
  Damaged,      // the open file does not end with a whole font; it is as it was
  Full,         // no font fits into the open file; it is as it was
};

// The limit of the open file that the first font not appended would have
// passed.
enum class TAppendLimit : uint8_t {
  FontCount,  // MaxFonts fonts
  FileSize,   // MaxFontFileSize bytes
};

struct TAppendOutcome {
  TAppendResult Result = TAppendResult::NotRead;
  // Fonts of FileName, with their whole glyph block, that were not
  // appended: the first of them would have passed Limit, and appending
  // stopped there.
  std::size_t NotAdded = 0;
  TAppendLimit Limit = TAppendLimit::FontCount;
};

// Appends to the open font file the fonts of the font file FileName that
// have a valid signature and their whole glyph block, in file order, up to
// the first that does not fit: one that would make more than MaxFonts fonts
// in all, or a file larger than MaxFontFileSize. Refused when FileName is
// no TheDraw font file, holds no such font, or is the open file itself;
// when the open file's scan does not end with a whole font (fonts appended
// there would never be found) or no font fits.
TAppendOutcome AppendFontsFrom(const std::string& FileName);

// Writes FileName as a new file holding one font with no glyphs: the name
// cut or padded with blanks to 12, the given type and spacing 1.
bool CreateFontFile(const std::string& FileName, const std::string& FontName, uint8_t FontType);

// A glyph starting further right than this column is not drawn at all, on
// the console or in an image.
constexpr int LastGlyphStartColumn = 79;  // the last of the 80 columns but one

// What the renderers below find in the font file for a character.
enum class TGlyphState : uint8_t {
  Readable,  // the glyph, read through the file's own header
  // No glyph to draw: a header without a valid signature, a space or a
  // character outside "!" .. "~", an undefined glyph, or one whose place
  // lies outside its font's glyph block or the file.
  NoGlyph,
  // The file no longer holds the selected font: it cannot be opened or
  // read, or the header at the font's place is not CurrentHeader.
  FontGone,
};

// What the renderers would find for Ch, read as they read it; nothing is
// drawn and LastGlyphSize stays.
TGlyphState SelectedGlyphState(char Ch);

// Glyph renderers into a screen image. Each draws the selected font's glyph
// for Ch with its top-left cell at (X, Y) and returns the glyph's Width, or 1
// when no glyph was read (SelectedGlyphState is not Readable). Cells are put
// up to column 80 and row 25 when X is at most 79, none when X is further
// right; the image's cursor and window bytes are not touched.
// DrawColorGlyphToImage draws every cell in its own attribute byte,
// DrawBlockGlyphToImage in Attr.
uint8_t DrawColorGlyphToImage(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y, char Ch);
uint8_t DrawBlockGlyphToImage(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y,
                              uint8_t Attr, char Ch);

// Glyph renderers on the console: as the image renderers, the same cells
// painted from the cursor placed at (X, Y) with GotoXY (nothing when Y is
// past 25). Every cell reaches the screen as a character, 8 and 10
// included; nothing wraps or scrolls. The cursor is left after the last
// cell painted (at column 80 at the most), or at the last row break.
// DrawColorGlyph makes each cell's attribute byte the current text
// attribute and leaves the last one in force; DrawBlockGlyph draws in the
// current text attribute.
uint8_t DrawColorGlyph(uint8_t X, uint8_t Y, char Ch);
uint8_t DrawBlockGlyph(uint8_t X, uint8_t Y, char Ch);

// Letter S from (X, Y) in the selected font, glyph after glyph, each
// starting Width + Spacing columns after the one before; a block font is
// drawn in the current text attribute, a colour font in its own colours,
// an outline font not at all. The wrapping routines start a new line at
// column 1, below the last glyph read, once the next glyph's column plus X
// passes 79. The console routines first put the cursor at (X, Y); the image
// routines leave the cursor alone.
void DrawFontString(uint8_t X, uint8_t Y, const std::string& S);
void DrawFontStringNoWrap(uint8_t X, uint8_t Y, const std::string& S);
void DrawFontStringToImage(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y,
                           const std::string& S);
void DrawFontStringToImageNoWrap(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y,
                                 const std::string& S);

// One cell of a decoded glyph: its place counted from the glyph's top-left
// cell (0, 0), its attribute and its character.
struct TGlyphCell {
  int Col = 0;
  int Row = 0;
  uint8_t Attr = 0;
  char Ch = 0;
};

// A decoded glyph: its declared size, the cells its data holds, and the
// number of rows its data began (1 + the row breaks read).
struct TGlyph {
  TFontChar Size{};
  std::vector<TGlyphCell> Cells;
  int Rows = 0;
};

// Decodes the glyph at the start of Bytes: the size prefix, then cells row
// by row up to the end byte 0, the end of Bytes, or the row break that
// would start row RowLimit (counted from 0). In a colour glyph every character is
// followed by its attribute byte; a block glyph's cells get Attr. False when
// Bytes is too short for the size prefix.
bool DecodeGlyph(std::span<const uint8_t> Bytes, bool Color, uint8_t Attr, TGlyph& Glyph,
                 int RowLimit = std::numeric_limits<int>::max());

}  // namespace zTDF
