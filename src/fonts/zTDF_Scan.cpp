// The font list of a font file, read from its bytes.
#include <cstring>
#include <limits>

#include "zTDF.h"
#include "zTDF_Cursor.h"
#include "zTDF_Internal.h"
#include "zStrings.h"

namespace zTDF {

namespace {

constexpr std::size_t TextLength = sizeof(TTDFont::Text);
static_assert(sizeof FileHeaderText - 1 == TextLength);

// A font's file position is kept in an int32_t.
constexpr std::size_t MaxOffset = std::numeric_limits<int32_t>::max();

// The text field in any letter case; the sign and stop bytes are not looked at.
bool IsFileHeaderText(const TTDFont& Header) {
  return zStrings::UpperStr(std::string(Header.Text, TextLength)) ==
         zStrings::UpperStr(FileHeaderText);
}

}  // namespace

bool ReadFontHeader(std::span<const uint8_t> Bytes, std::size_t Offset, TFontHeader& Header) {
  TByteCursor Cursor(Bytes);
  return Cursor.Seek(Offset) && Cursor.Read(&Header, FontHeaderSize);
}

bool ScanFontFile(std::span<const uint8_t> Bytes, TFontScan& Result) {
  Result = TFontScan{};
  TByteCursor Cursor(Bytes);
  TTDFont FileHead{};
  if (!Cursor.Read(&FileHead, FileHeaderSize) || !IsFileHeaderText(FileHead)) return false;

  std::vector<TFontRecord> Found;
  std::size_t WholeFonts = 0;
  bool BlockCut = false;
  // A stretch shorter than a header at the end is not a header. Fonts past
  // the first MaxFonts are not listed, only counted.
  while (Cursor.Left() >= FontHeaderSize) {
    std::size_t HeaderPos = Cursor.Pos();
    if (HeaderPos > MaxOffset) break;
    TFontHeader Header{};
    Cursor.Read(&Header, FontHeaderSize);
    // Without a valid signature the 213 bytes are dropped and the next 213
    // are tried; there is no search for the next signature.
    if (!SignatureValid(Header)) continue;
    if (Found.size() < MaxFonts) {
      Found.push_back({FontNameOf(Header), static_cast<int32_t>(HeaderPos), Header.FontType});
    }
    // A glyph block running past the end ends the scan.
    if (!Cursor.Skip(BlockSizeOf(Header))) {
      BlockCut = true;
      break;
    }
    ++WholeFonts;
  }
  if (Found.empty()) return false;

  Result.FileHeader = FileHead;
  Result.Fonts = std::move(Found);
  Result.WholeFonts = WholeFonts;
  Result.EndsWhole = !BlockCut && Cursor.AtEnd();
  return true;
}

}  // namespace zTDF
