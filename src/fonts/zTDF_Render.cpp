// Finding and reading a glyph of the selected font.
#include "zTDF_Render.h"

#include "zTDF_Disk.h"
#include "zTDF_Internal.h"

namespace zTDF {

bool ReadSelectedGlyph(char Ch, bool Color, uint8_t Attr, TGlyph& Glyph, int RowLimit) {
  if (!SignatureValid(CurrentHeader)) return false;
  const uint8_t Code = static_cast<uint8_t>(Ch);
  // A space has no glyph; the file is not opened for it.
  if (Code < FirstGlyphChar || Code > LastGlyphChar) return false;
  int32_t FontOffset = 0;
  if (!SelectedFontOffset(FontOffset) || !GlyphDefined(CurrentHeader, Code)) return false;
  const uint16_t BlockSize = BlockSizeOf(CurrentHeader);
  const uint16_t GlyphOffset = GlyphOffsetOf(CurrentHeader, Code);
  if (GlyphOffset >= BlockSize) return false;

  TFontFile File;
  if (File.OpenRead(FontFileName) != TOpenResult::Opened) return false;
  // From the glyph to the end of the block, or of the file when it ends first.
  const uint64_t At = static_cast<uint64_t>(FontOffset) + FontHeaderSize + GlyphOffset;
  std::vector<uint8_t> Bytes;
  if (!File.ReadAt(At, BlockSize - GlyphOffset, Bytes)) return false;
  if (!DecodeGlyph(Bytes, Color, Attr, Glyph, RowLimit)) return false;
  LastGlyphSize = Glyph.Size;
  return true;
}

}  // namespace zTDF
