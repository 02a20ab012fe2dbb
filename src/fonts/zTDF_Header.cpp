// Changing the selected font's header in the file.
#include <algorithm>
#include <cstring>

#include "zTDF.h"
#include "zTDF_Disk.h"
#include "zTDF_Internal.h"
#include "zStrings.h"

namespace zTDF {

namespace {

constexpr uint8_t LastFontType = 2;

bool WriteHeaderAt(const TFontFile& File, int32_t Offset, const TFontHeader& Header) {
  auto Bytes = reinterpret_cast<const uint8_t*>(&Header);
  return File.WriteAt(static_cast<uint64_t>(Offset), {Bytes, FontHeaderSize});
}

// The header in the file may have changed since the font was selected: the
// change is made to the header as it is there now, so nothing else of it is
// undone.
template <typename Change>
bool ChangeSelectedHeader(Change Apply) {
  int32_t Offset = 0;
  if (!SelectedFontOffset(Offset)) return false;
  TFontFile File;
  if (!OpenOrTell(File, FontFileName, true)) return false;
  TFontHeader Header{};
  if (!ReadValidHeader(File, Offset, Header)) return false;
  Apply(Header);
  if (!WriteHeaderAt(File, Offset, Header)) return false;
  CurrentHeader = Header;
  GlyphList = BuildGlyphList();
  return true;
}

}  // namespace

bool SaveFontHeader() {
  int32_t Offset = 0;
  if (!SignatureValid(CurrentHeader) || !SelectedFontOffset(Offset)) return false;
  TFontFile File;
  if (!OpenOrTell(File, FontFileName, true)) return false;
  // Only a font header is ever overwritten, never glyph data.
  TFontHeader InFile{};
  return ReadValidHeader(File, Offset, InFile) && WriteHeaderAt(File, Offset, CurrentHeader);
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
