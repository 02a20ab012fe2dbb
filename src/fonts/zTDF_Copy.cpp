// Writing fonts to other files: export, append, and a new file.
#include <cstring>

#include "zTDF.h"
#include "zTDF_Disk.h"
#include "zTDF_Internal.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace zTDF {

namespace {

void AppendBytes(std::vector<uint8_t>& To, const void* From, std::size_t Count) {
  auto Bytes = static_cast<const uint8_t*>(From);
  To.insert(To.end(), Bytes, Bytes + Count);
}

// The header and whole glyph block of each font in the scan of Bytes; fonts
// whose block runs past the end are left out.
std::vector<uint8_t> CompleteFonts(std::span<const uint8_t> Bytes, const TFontScan& Scan) {
  std::vector<uint8_t> Out;
  for (const TFontRecord& Font : Scan.Fonts) {
    std::size_t Start = static_cast<std::size_t>(Font.Offset);
    TFontHeader Header{};
    ReadFontHeader(Bytes, Start, Header);
    std::size_t Length = FontHeaderSize + BlockSizeOf(Header);
    if (Length > Bytes.size() - Start) continue;
    Out.insert(Out.end(), Bytes.begin() + Start, Bytes.begin() + Start + Length);
  }
  return Out;
}

}  // namespace

bool ExportCurrentFont(const std::string& FileName) {
  int32_t Offset = 0;
  if (!SelectedFontOffset(Offset)) return false;
  TFontFile Source;
  if (!OpenOrTell(Source, FontFileName)) return false;
  // Writing over the source would destroy the font before it is read.
  if (Source.IsSameFile(FileName)) return false;

  // The whole font is read before anything is written.
  TFontHeader Header{};
  if (!ReadValidHeader(Source, Offset, Header)) return false;
  std::vector<uint8_t> Block;
  uint16_t BlockSize = BlockSizeOf(Header);
  if (!Source.ReadAt(static_cast<uint64_t>(Offset) + FontHeaderSize, BlockSize, Block) ||
      Block.size() < BlockSize) {
    return false;
  }

  std::vector<uint8_t> Out;
  AppendBytes(Out, &FileHeader, FileHeaderSize);
  AppendBytes(Out, &Header, FontHeaderSize);
  Out.insert(Out.end(), Block.begin(), Block.end());
  return ReplaceFontFile(FileName, Out);
}

namespace {

TAppendResult AppendCompleteFonts(const std::string& FileName) {
  TFontFile Source;
  if (!OpenOrTell(Source, FileName)) return TAppendResult::NotRead;
  TFontFile Target;
  if (!OpenOrTell(Target, FontFileName)) return TAppendResult::NotRead;
  // Appending a file to itself would take its own fonts twice.
  if (Source.IsSameFile(Target)) return TAppendResult::NotRead;

  // Everything is read before anything is written.
  std::vector<uint8_t> Bytes;
  TFontScan Scan;
  if (!ReadFontBytes(Source, Bytes) || !ScanFontFile(Bytes, Scan)) return TAppendResult::NotRead;
  const std::vector<uint8_t> Fonts = CompleteFonts(Bytes, Scan);
  if (Fonts.empty()) return TAppendResult::NotRead;
  std::vector<uint8_t> Whole;
  if (!ReadFontBytes(Target, Whole)) return TAppendResult::NotRead;
  Whole.insert(Whole.end(), Fonts.begin(), Fonts.end());
  return ReplaceFontFile(FontFileName, Whole) ? TAppendResult::Appended : TAppendResult::NotWritten;
}

}  // namespace

TAppendResult AppendFontsFrom(const std::string& FileName) {
  // Memory runs out before anything is written: the fonts were not read.
  TAppendResult Result = TAppendResult::NotRead;
  WithoutMemoryFailure([&] {
    Result = AppendCompleteFonts(FileName);
    return true;
  });
  return Result;
}

bool CreateFontFile(const std::string& FileName, const std::string& FontName, uint8_t FontType) {
  TTDFont File{};
  File.Sign = FileHeaderSign;
  std::memcpy(File.Text, FileHeaderText, sizeof File.Text);
  File.Stop = FileHeaderStop;

  TFontHeader Header{};
  std::memcpy(Header.Signature, FontSignature, sizeof Header.Signature);
  Header.NameLength = sizeof Header.Name;
  const std::string Name = zStrings::PadRight(FontName, sizeof Header.Name, ' ');
  std::memcpy(Header.Name, Name.data(), sizeof Header.Name);
  Header.FontType = FontType;
  Header.Spacing = 1;
  std::memset(Header.Offsets, 0xFF, sizeof Header.Offsets);

  std::vector<uint8_t> Out;
  AppendBytes(Out, &File, FileHeaderSize);
  AppendBytes(Out, &Header, FontHeaderSize);
  return zFileIO::ReplaceFile(FileName, Out) == zFileIO::TReplaceResult::Replaced;
}

}  // namespace zTDF
