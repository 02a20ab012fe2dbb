/*
 * Turns a block of the image into a glyph record and appends it to a TheDraw font file read whole
 * into memory. BlockToGlyph reads the file and has CheckGlyphFont accept it. It shows
 * HeaderGlyphList while a character is chosen. AppendGlyph then adds GlyphRecord's bytes at the
 * file's end and patches that character's offset and the block size in the header, and ReplaceFile
 * writes the whole file back. The header fields sit at fixed byte positions, which holds only for
 * the single font directly after the file header that CheckGlyphFont requires.
 */
#include "zBlock_Glyph.h"

#include <cstddef>
#include <limits>

#include "zBlock_Image.h"
#include "zBlock_Keys.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zTDF_Disk.h"

namespace zBlock {

using m_Types::TConsoleImageRec;
using zTDF::FileHeaderSize;
using zTDF::FontHeaderSize;
using zTDF::TFontHeader;

namespace {

constexpr uint8_t BlockFontType = 1;
constexpr uint8_t ColorFontType = 2;
constexpr char RowBreak = 13;
constexpr char GlyphEnd = 0;

// Where the only font's glyph block starts: glyph offsets count from here.
constexpr std::size_t BlockStart = FileHeaderSize + FontHeaderSize;  // 233
// Offsets and the block size are stored in two bytes each, so the glyph block may not grow past
// this.
constexpr std::size_t MaxBlockSize = std::numeric_limits<uint16_t>::max();

// File positions of the header fields AppendGlyph writes.
constexpr std::size_t BlockSizePos = FileHeaderSize + offsetof(TFontHeader, BlockSize);  // 43
constexpr std::size_t OffsetsPos = FileHeaderSize + offsetof(TFontHeader, Offsets);      // 45

// Where the glyph list stands while the character is picked: under the
// columns of the font character picker's grid.
constexpr uint8_t ListColumn = 16;
constexpr uint8_t ListRow = 20;
constexpr uint8_t ListAttr = 3;
// Half of the 94-character list, so the list fills two rows of 47.
constexpr std::size_t ListRowLength = 47;

const std::string NoFontText = "No Font Selected!";
const std::string ExistsQuestion = "Character exists. Proceed?";
const std::string OpenErrorText = "Error Opening File!";
const std::string WriteErrorText = "Error Writing File!";

std::string RefusalText(TGlyphFontCheck Check) {
  switch (Check) {
    case TGlyphFontCheck::NotFontFile: return "Not A TheDraw Font File!";
    case TGlyphFontCheck::NotOneFont: return "Font File Holds More Than One Font!";
    case TGlyphFontCheck::NoGlyphFont: return "Only Block And Color Fonts Take Glyphs!";
    case TGlyphFontCheck::TooLarge: return "No Room In The Font For This Glyph!";
    case TGlyphFontCheck::Fits: break;
  }
  return "";
}

// Characters a glyph reader would take for an end.
char GlyphChar(char Ch) { return Ch == GlyphEnd || Ch == RowBreak ? ' ' : Ch; }

std::size_t GlyphRecordSize(const TBlock& Cut, bool Color) {
  // Example: a 3 x 2 colour cut takes sizeof(TFontChar) plus 2 x (3 x 2 + 1) = 14 bytes. That is
  // one byte for each character and attribute, plus one closing byte per row.
  const std::size_t Width = Cut.X2 - Cut.X1 + 1u;
  const std::size_t Height = Cut.Y2 - Cut.Y1 + 1u;
  return sizeof(zTDF::TFontChar) + Height * (Width * (Color ? 2 : 1) + 1);
}

bool IsGlyphChar(char Ch) {
  const auto Code = static_cast<unsigned char>(Ch);
  return Code >= zTDF::FirstGlyphChar && Code <= zTDF::LastGlyphChar;
}

std::size_t SlotOf(char Ch) {
  // Each character owns two offset bytes, low then high. So '!' is slot 0, the next character is
  // slot 2, and so on.
  return 2 * static_cast<std::size_t>(static_cast<unsigned char>(Ch) - zTDF::FirstGlyphChar);
}

bool HasGlyph(const TFontHeader& Header, char Ch) {
  const std::size_t Slot = SlotOf(Ch);
  // Both offset bytes 0xFF mark a character that has no glyph.
  return !(Header.Offsets[Slot] == 0xFF && Header.Offsets[Slot + 1] == 0xFF);
}

}  // namespace

std::string GlyphRecord(const TConsoleImageRec& Image, const TBlock& Sel, bool Color) {
  TBlock Cut;
  if (!BlockOnScreen(Sel, Cut)) return "";
  std::string Record;
  Record += static_cast<char>(Cut.X2 - Cut.X1 + 1);
  Record += static_cast<char>(Cut.Y2 - Cut.Y1 + 1);
  for (int Y = Cut.Y1; Y <= Cut.Y2; ++Y) {
    for (int X = Cut.X1; X <= Cut.X2; ++X) {
      const m_Types::TCharInfo& C = m_Types::CellAt(Image.Data, X, Y);
      Record += GlyphChar(C.Ch);
      if (Color) Record += static_cast<char>(C.Attr);
    }
    Record += RowBreak;
  }
  // The cut always has at least one row, so the record ends in a row break, which becomes the
  // glyph end. A 2 x 1 mono cut gives 2, 1, its two characters, then 0.
  Record.back() = GlyphEnd;
  return Record;
}

TGlyphFontCheck CheckGlyphFont(std::span<const uint8_t> Bytes, const TBlock& Sel,
                               TFontHeader& Header) {
  zTDF::TFontScan Scan;
  if (!zTDF::ScanFontFile(Bytes, Scan)) return TGlyphFontCheck::NotFontFile;
  if (Scan.Fonts.size() != 1) return TGlyphFontCheck::NotOneFont;
  // Past a damaged header the scan may find a font further on; the glyph
  // block written to is the one right after the file header.
  if (Scan.Fonts[0].Offset != static_cast<int32_t>(FileHeaderSize) ||
      !zTDF::ReadFontHeader(Bytes, FileHeaderSize, Header))
    return TGlyphFontCheck::NotFontFile;
  if (Header.FontType != BlockFontType && Header.FontType != ColorFontType)
    return TGlyphFontCheck::NoGlyphFont;
  TBlock Cut;
  if (!BlockOnScreen(Sel, Cut)) return TGlyphFontCheck::TooLarge;
  // The glyph block is taken to run from BlockStart to the file's end. Its new size is therefore
  // the file size plus the record, less BlockStart.
  const std::size_t NewSize =
      Bytes.size() + GlyphRecordSize(Cut, Header.FontType == ColorFontType) - BlockStart;
  if (NewSize > MaxBlockSize) return TGlyphFontCheck::TooLarge;
  return TGlyphFontCheck::Fits;
}

void AppendGlyph(std::vector<uint8_t>& Bytes, char Ch, const std::string& Record) {
  if (!IsGlyphChar(Ch) || Bytes.size() < BlockStart) return;
  // The new record starts at the current end of the file. For example, a 1233-byte file gives
  // offset 1000, written as 0xE8 then 0x03.
  const std::size_t Offset = Bytes.size() - BlockStart;
  Bytes[OffsetsPos + SlotOf(Ch)] = static_cast<uint8_t>(Offset & 0xFF);
  Bytes[OffsetsPos + SlotOf(Ch) + 1] = static_cast<uint8_t>(Offset >> 8);
  Bytes.insert(Bytes.end(), Record.begin(), Record.end());
  // The block size is patched after the insert, so it counts the new record.
  const std::size_t BlockSize = Bytes.size() - BlockStart;
  Bytes[BlockSizePos] = static_cast<uint8_t>(BlockSize & 0xFF);
  Bytes[BlockSizePos + 1] = static_cast<uint8_t>(BlockSize >> 8);
}

std::string HeaderGlyphList(const TFontHeader& Header) {
  std::string List;
  for (int Code = zTDF::FirstGlyphChar; Code <= zTDF::LastGlyphChar; ++Code) {
    const auto Ch = static_cast<char>(Code);
    List += HasGlyph(Header, Ch) ? Ch : zTDF::NoGlyphMark;
  }
  return List;
}

bool BlockToGlyph(const TConsoleImageRec& Image) {
  if (BlockFontFile.empty()) {
    zDialogs::InfoBox(zDialogs::ibNotice, NoFontText);
    return false;
  }
  TBlock Cut;
  if (!BlockOnScreen(Block, Cut)) return false;

  std::vector<uint8_t> Bytes;
  {
    zTDF::TFontFile File;
    if (File.OpenRead(BlockFontFile) != zTDF::TOpenResult::Opened) return false;
    switch (File.ReadAll(Bytes)) {
      case zTDF::TReadResult::Read:
        break;
      case zTDF::TReadResult::TooLarge:
        // A file too large to read is reported as not being a font file.
        zDialogs::InfoBox(zDialogs::ibNotice, RefusalText(TGlyphFontCheck::NotFontFile));
        return false;
      case zTDF::TReadResult::Failed:
        zDialogs::InfoBox(zDialogs::ibNotice, OpenErrorText);
        return false;
    }
  }
  TFontHeader Header{};
  const TGlyphFontCheck Check = CheckGlyphFont(Bytes, Cut, Header);
  if (Check != TGlyphFontCheck::Fits) {
    zDialogs::InfoBox(zDialogs::ibNotice, RefusalText(Check));
    return false;
  }

  const std::string List = HeaderGlyphList(Header);
  zConsole::WriteXY(ListColumn, ListRow, ListAttr, List.substr(0, ListRowLength));
  zConsole::WriteXY(ListColumn, ListRow + 1, ListAttr, List.substr(ListRowLength));
  const char Ch = zDialogs::SelectTdfChar('!');
  // Any pick outside '!' .. '~' ends without writing.
  if (!IsGlyphChar(Ch)) return false;
  if (HasGlyph(Header, Ch) && !zDialogs::InfoBox(zDialogs::ibQuestion, ExistsQuestion))
    return false;
  // One key press, unseen, before the file is written.
  ReadBlockKey();

  // A colour font's record carries an attribute byte after each character.
  AppendGlyph(Bytes, Ch, GlyphRecord(Image, Cut, Header.FontType == ColorFontType));
  if (zFileIO::ReplaceFile(BlockFontFile, Bytes) != zFileIO::TReplaceResult::Replaced) {
    zDialogs::InfoBox(zDialogs::ibNotice, WriteErrorText);
    return false;
  }
  return true;
}

void ReloadBlockFont() {
  // '' names no file; loading it would only print the font unit's notice.
  if (BlockFontFile.empty()) return;
  // Both values are read before the load, so they describe the font state as it was. The old
  // selection comes back only when this same file was loaded already.
  const bool SameFile = zTDF::FontFileName == BlockFontFile;
  const uint8_t Selected = zTDF::CurrentFont;
  if (zTDF::LoadFontFile(BlockFontFile) && SameFile) zTDF::SelectFont(Selected);
}

}  // namespace zBlock
