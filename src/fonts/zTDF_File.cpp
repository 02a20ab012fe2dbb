// Loading a font file's list and selecting one of its fonts.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "zTDF.h"
#include "zTDF_Disk.h"
#include "zTDF_Internal.h"

namespace zTDF {

namespace {

bool ReadFontList(const std::string& FileName) {
  TFontFile File;
  switch (File.OpenRead(FileName)) {
    case TOpenResult::Opened:
      break;
    case TOpenResult::Missing:
      return false;
    case TOpenResult::Failed:
      WriteOpenError();
      return false;
  }
  std::vector<uint8_t> Bytes;
  if (!ReadFontBytes(File, Bytes)) return false;

  // The file is read into a list of its own; the unit takes it over only
  // when it holds fonts, and only once nothing more needs memory.
  TFontScan Scan;
  if (!ScanFontFile(Bytes, Scan)) return false;
  TFontHeader Last{};
  ReadFontHeader(Bytes, static_cast<std::size_t>(Scan.Fonts.back().Offset), Last);
  std::string Name = FileName;
  std::string Glyphs = GlyphListOf(Last);

  FontFileName = std::move(Name);
  FileHeader = Scan.FileHeader;
  Fonts = std::move(Scan.Fonts);
  FontCount = static_cast<uint8_t>(Fonts.size());
  CurrentFont = FontCount;
  CurrentHeader = Last;
  GlyphList = std::move(Glyphs);
  return true;
}

}  // namespace

bool LoadFontFile(const std::string& FileName) {
  return WithoutMemoryFailure([&] { return ReadFontList(FileName); });
}

bool SelectFont(uint8_t Index) {
  if (Index < 1 || Index > FontCount || Index > Fonts.size()) return false;
  TFontFile File;
  if (!OpenOrTell(File, FontFileName)) return false;
  TFontHeader Header{};
  if (!ReadValidHeader(File, Fonts[Index - 1].Offset, Header)) return false;
  CurrentHeader = Header;
  CurrentFont = Index;
  GlyphList = BuildGlyphList();
  return true;
}

bool IsFontFile() {
  TFontFile File;
  if (!OpenOrTell(File, FontFileName)) return false;
  std::vector<uint8_t> Bytes;
  constexpr std::size_t Checked = FileHeaderSize + sizeof FontSignature;  // 24
  if (!File.ReadAt(0, Checked, Bytes) || Bytes.size() < Checked) return false;
  const std::size_t TextLength = sizeof(TTDFont::Text);
  return Bytes[0] == FileHeaderSign && std::memcmp(&Bytes[1], FileHeaderText, TextLength) == 0 &&
         Bytes[19] == FileHeaderStop &&
         std::memcmp(&Bytes[FileHeaderSize], FontSignature, sizeof FontSignature) == 0;
}

}  // namespace zTDF
