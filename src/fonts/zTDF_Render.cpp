// Finding and reading a glyph of the selected font.
#include "zTDF_Render.h"

#include <cstring>

#include "zTDF_Disk.h"
#include "zTDF_Internal.h"

namespace zTDF {

namespace {

// True when File holds CurrentHeader at Offset. A header that changed on
// disk places its glyphs among other bytes.
bool HoldsSelectedHeader(const TFontFile& File, int32_t Offset) {
  TFontHeader Header{};
  return ReadValidHeader(File, Offset, Header) &&
         std::memcmp(&Header, &CurrentHeader, FontHeaderSize) == 0;
}

TGlyphState FindSelectedGlyph(char Ch, bool Color, uint8_t Attr, TGlyph& Glyph, int RowLimit) {
  if (!SignatureValid(CurrentHeader)) return TGlyphState::NoGlyph;
  const uint8_t Code = static_cast<uint8_t>(Ch);
  // A space has no glyph; the file is not opened for it.
  if (Code < FirstGlyphChar || Code > LastGlyphChar) return TGlyphState::NoGlyph;
  if (!GlyphDefined(CurrentHeader, Code)) return TGlyphState::NoGlyph;
  const uint16_t BlockSize = BlockSizeOf(CurrentHeader);
  const uint16_t GlyphOffset = GlyphOffsetOf(CurrentHeader, Code);
  if (GlyphOffset >= BlockSize) return TGlyphState::NoGlyph;
  int32_t FontOffset = 0;
  if (!SelectedFontOffset(FontOffset)) return TGlyphState::FontGone;

  TFontFile File;
  if (File.OpenRead(FontFileName) != TOpenResult::Opened) return TGlyphState::FontGone;
  if (!HoldsSelectedHeader(File, FontOffset)) return TGlyphState::FontGone;
  // From the glyph to the end of the block, or of the file when it ends first.
  const uint64_t At = static_cast<uint64_t>(FontOffset) + FontHeaderSize + GlyphOffset;
  std::vector<uint8_t> Bytes;
  if (!File.ReadAt(At, BlockSize - GlyphOffset, Bytes)) return TGlyphState::FontGone;
  if (!DecodeGlyph(Bytes, Color, Attr, Glyph, RowLimit)) return TGlyphState::NoGlyph;
  return TGlyphState::Readable;
}

}  // namespace

TGlyphState ReadSelectedGlyph(char Ch, bool Color, uint8_t Attr, TGlyph& Glyph, int RowLimit) {
  const TGlyphState State = FindSelectedGlyph(Ch, Color, Attr, Glyph, RowLimit);
  if (State == TGlyphState::Readable) LastGlyphSize = Glyph.Size;
  return State;
}

TGlyphState SelectedGlyphState(char Ch) {
  TGlyph Glyph;
  return FindSelectedGlyph(Ch, false, 0, Glyph, 1);
}

}  // namespace zTDF
