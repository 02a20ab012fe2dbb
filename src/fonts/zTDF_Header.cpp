// Changing the selected font's header in the file.
#include <algorithm>
#include <cstring>
#include <vector>

#include "zTDF.h"
#include "zTDF_Disk.h"
#include "zTDF_Internal.h"
#include "zStrings.h"

namespace zTDF {

namespace {

constexpr uint8_t LastFontType = 2;

// The font file with Apply made to the header at Offset as it is in the file
// now (it may have changed since the font was selected, and nothing else of
// it is undone), written through a new file that takes the file's place.
// Header is the header written. False, with the file as it was, when that
// header is no longer valid or the file cannot be read or written.
template <typename Change>
bool ChangeHeaderAt(int32_t Offset, Change Apply, TFontHeader& Header) {
  std::vector<uint8_t> Bytes;
  {
    TFontFile File;
    if (!OpenOrTell(File, FontFileName) || !ReadFontBytes(File, Bytes)) return false;
  }
  const auto At = static_cast<std::size_t>(Offset);
  if (!ReadFontHeader(Bytes, At, Header) || !SignatureValid(Header)) return false;
  Apply(Header);
  std::memcpy(Bytes.data() + At, &Header, FontHeaderSize);
  return ReplaceFontFile(FontFileName, Bytes);
}

template <typename Change>
bool ChangeSelectedHeader(Change Apply) {
  int32_t Offset = 0;
  if (!SelectedFontOffset(Offset)) return false;
  TFontHeader Header{};
  if (!ChangeHeaderAt(Offset, Apply, Header)) return false;
  CurrentHeader = Header;
  GlyphList = BuildGlyphList();
  return true;
}

}  // namespace

bool SaveFontHeader() {
  int32_t Offset = 0;
  if (!SignatureValid(CurrentHeader) || !SelectedFontOffset(Offset)) return false;
  // Only a font header is ever changed, never glyph data.
  TFontHeader Written{};
  return ChangeHeaderAt(Offset, [](TFontHeader& H) { H = CurrentHeader; }, Written);
}

bool SetFontName(const std::string& Name) {
  std::size_t Taken = std::min(Name.size(), sizeof(TFontHeader::Name));
  return ChangeSelectedHeader([&](TFontHeader& H) {
    std::memset(H.Name, 0, sizeof H.Name);
    std::memcpy(H.Name, Name.data(), Taken);
    H.NameLength = static_cast<uint8_t>(Taken);
  });
}

bool SetFontSpacing(uint8_t Spacing) {
  return ChangeSelectedHeader([&](TFontHeader& H) { H.Spacing = Spacing; });
}

bool SetFontType(uint8_t FontType) {
  if (FontType > LastFontType) return false;
  return ChangeSelectedHeader([&](TFontHeader& H) { H.FontType = FontType; });
}

bool SetFontTypeByName(const std::string& Name) {
  const std::string Upper = zStrings::UpperStr(Name);
  if (Upper == "OUTLINE") return SetFontType(0);
  if (Upper == "BLOCK") return SetFontType(1);
  if (Upper == "COLOR") return SetFontType(2);
  return false;
}

}  // namespace zTDF
