// Writing fonts to other files: export, append, and a new file.
#include <algorithm>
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

// Appends to Out the header and whole glyph block of the first Most fonts
// in the scan of Bytes, leaving out a font whose block runs past the end;
// gives how many were appended.
std::size_t AppendCompleteFonts(std::span<const uint8_t> Bytes, const TFontScan& Scan,
                                std::size_t Most, std::vector<uint8_t>& Out) {
  std::size_t Taken = 0;
  for (const TFontRecord& Font : Scan.Fonts) {
    if (Taken == Most) break;
    std::size_t Start = static_cast<std::size_t>(Font.Offset);
    TFontHeader Header{};
    ReadFontHeader(Bytes, Start, Header);
    std::size_t Length = FontHeaderSize + BlockSizeOf(Header);
    if (Length > Bytes.size() - Start) continue;
    Out.insert(Out.end(), Bytes.begin() + Start, Bytes.begin() + Start + Length);
    ++Taken;
  }
  return Taken;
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

TAppendOutcome AppendFontsOf(const std::string& FileName) {
  TFontFile Source;
  if (!OpenOrTell(Source, FileName)) return {TAppendResult::NotRead};
  TFontFile Target;
  if (!OpenOrTell(Target, FontFileName)) return {TAppendResult::NotRead};
  // Appending a file to itself would take its own fonts twice.
  if (Source.IsSameFile(Target)) return {TAppendResult::NotRead};

  // Everything is read before anything is written.
  std::vector<uint8_t> Bytes;
  TFontScan Scan;
  if (!ReadFontBytes(Source, Bytes) || !ScanFontFile(Bytes, Scan) || Scan.WholeFonts == 0) {
    return {TAppendResult::NotRead};
  }
  std::vector<uint8_t> Whole;
  if (!ReadFontBytes(Target, Whole)) return {TAppendResult::NotRead};
  // Fonts after a cut block or a short stretch would be out of the next
  // scan's reach, and so would fonts past the first MaxFonts.
  TFontScan TargetScan;
  if (!ScanFontFile(Whole, TargetScan) || !TargetScan.EndsWhole) return {TAppendResult::Damaged};
  const std::size_t Most = MaxFonts;
  const std::size_t Room = Most - std::min(TargetScan.WholeFonts, Most);
  if (Room == 0) return {TAppendResult::Full, Scan.WholeFonts};

  const std::size_t Taken = AppendCompleteFonts(Bytes, Scan, Room, Whole);
  const std::size_t NotAdded = Scan.WholeFonts - Taken;
  if (!ReplaceFontFile(FontFileName, Whole)) return {TAppendResult::NotWritten};
  return {TAppendResult::Appended, NotAdded};
}

}  // namespace

TAppendOutcome AppendFontsFrom(const std::string& FileName) {
  // Memory runs out before anything is written: the fonts were not read.
  TAppendOutcome Outcome;
  WithoutMemoryFailure([&] {
    Outcome = AppendFontsOf(FileName);
    return true;
  });
  return Outcome;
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
