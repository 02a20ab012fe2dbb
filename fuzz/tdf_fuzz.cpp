// Arbitrary bytes as a font file: the scan of the bytes and every glyph of
// every listed font decoded from them; then a load from a file holding the
// bytes, and for its last font and its first three the selection, the glyph
// list and every glyph looked up and drawn into an image and on a console
// whose output is dropped. Every font the scan lists must have its whole header there, and
// a font appended to bytes the scan says end whole must be listed next.
#include <fcntl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "fuzz_file.h"
#include "m_Output.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zTDF.h"
#include "zTDF_Internal.h"

namespace {

// Each glyph of the font at Offset, read within its glyph block as far as
// the bytes go.
void DecodeEveryGlyph(std::span<const uint8_t> Bytes, std::size_t Offset) {
  zTDF::TFontHeader Header;
  if (!zTDF::ReadFontHeader(Bytes, Offset, Header)) abort();
  std::size_t BlockStart = Offset + zTDF::FontHeaderSize;
  std::size_t BlockSize = zTDF::WordFromBytes(Header.BlockSize[1], Header.BlockSize[0]);
  std::span<const uint8_t> Block =
      Bytes.subspan(BlockStart, std::min(BlockSize, Bytes.size() - BlockStart));
  for (int Slot = 0; Slot < zTDF::GlyphCount; ++Slot) {
    std::size_t At = zTDF::WordFromBytes(Header.Offsets[2 * Slot + 1], Header.Offsets[2 * Slot]);
    if (At >= Block.size()) continue;
    zTDF::TGlyph Glyph;
    zTDF::DecodeGlyph(Block.subspan(At), Header.FontType == 2, 7, Glyph, 26);
  }
}

// Bytes that end whole, with fewer than MaxFonts fonts, and an empty font
// appended: the next scan lists it where it was put.
void FindAppendedFont(const std::vector<uint8_t>& Bytes, const zTDF::TFontScan& Scan) {
  if (!Scan.EndsWhole || Scan.WholeFonts >= zTDF::MaxFonts) return;
  zTDF::TFontHeader Empty{};
  std::memcpy(Empty.Signature, zTDF::FontSignature, sizeof Empty.Signature);
  std::vector<uint8_t> More = Bytes;
  const auto* Header = reinterpret_cast<const uint8_t*>(&Empty);
  More.insert(More.end(), Header, Header + zTDF::FontHeaderSize);
  zTDF::TFontScan Next;
  if (!zTDF::ScanFontFile(More, Next) || Next.Fonts.size() != Scan.Fonts.size() + 1 ||
      static_cast<std::size_t>(Next.Fonts.back().Offset) != Bytes.size() ||
      Next.WholeFonts != Scan.WholeFonts + 1 || !Next.EndsWhole) {
    abort();
  }
}

// A console for the renderers; its writer drops what it is given.
struct TDroppedConsole {
  m_Output::TOutput Writer{false, open("/dev/null", O_WRONLY),
                           m_Output_Linux::TEncodingMode::CodePage437};
  TDroppedConsole() { zConsole::InitConsole(&Writer, nullptr); }
};

void DrawEveryGlyph() {
  static m_Types::TConsoleImageRec Image;
  zTDF::BuildGlyphList();
  for (int Code = 0; Code < 256; ++Code) {
    const char Ch = static_cast<char>(Code);
    zTDF::SelectedGlyphState(Ch);
    zTDF::DrawColorGlyphToImage(Image, 1, 1, Ch);
    zTDF::DrawBlockGlyphToImage(Image, 75, 24, 7, Ch);
    zTDF::DrawColorGlyph(1, 1, Ch);
    zTDF::DrawBlockGlyph(75, 24, Ch);
  }
  zTDF::DrawFontString(40, 20, "!0Aa~ ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  // An exact-size copy, so a read past the end is caught.
  const std::vector<uint8_t> Bytes(Data, Data + Size);
  zTDF::TFontScan Scan;
  if (!zTDF::ScanFontFile(Bytes, Scan)) return 0;
  for (const zTDF::TFontRecord& Font : Scan.Fonts) {
    DecodeEveryGlyph(Bytes, static_cast<std::size_t>(Font.Offset));
  }
  FindAppendedFont(Bytes, Scan);

  static TDroppedConsole Console;
  const std::string& Name = fuzz_file::WriteInput(Data, Size);
  zTDF::ResetFontState();
  if (!zTDF::LoadFontFile(Name) || zTDF::FontCount != Scan.Fonts.size()) abort();
  DrawEveryGlyph();
  for (int Index = 1; Index <= zTDF::FontCount && Index <= 3; ++Index) {
    if (zTDF::SelectFont(static_cast<uint8_t>(Index))) DrawEveryGlyph();
  }
  return 0;
}
