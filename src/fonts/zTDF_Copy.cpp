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

// What AppendFontsThatFit appended, and what stopped it if anything did.
struct TTaken {
  std::size_t Count = 0;
  TAppendLimit Limit = TAppendLimit::FontCount;
};

// Appends to Out the header and whole glyph block of the fonts in the scan
// of Bytes, in file order, leaving out a font whose block runs past the
// end. Stops before the font that would be the (Most + 1)th appended or
// make Out larger than MaxFontFileSize.
TTaken AppendFontsThatFit(std::span<const uint8_t> Bytes, const TFontScan& Scan,
                          std::size_t Most, std::vector<uint8_t>& Out) {
  TTaken Taken;
  for (const TFontRecord& Font : Scan.Fonts) {
    const std::size_t Start = static_cast<std::size_t>(Font.Offset);
    TFontHeader Header{};
    ReadFontHeader(Bytes, Start, Header);
    const std::size_t Length = FontHeaderSize + BlockSizeOf(Header);
    if (Length > Bytes.size() - Start) continue;
    if (Taken.Count == Most) break;
    if (Out.size() + Length > MaxFontFileSize) {
      Taken.Limit = TAppendLimit::FileSize;
      break;
    }
    Out.insert(Out.end(), Bytes.begin() + Start, Bytes.begin() + Start + Length);
    ++Taken.Count;
  }
  return Taken;
}

}  // namespace

TExportResult ExportCurrentFont(const std::string& FileName) {
  int32_t Offset = 0;
  if (!SelectedFontOffset(Offset)) return TExportResult::NotRead;
  TFontFile Source;
  if (!OpenOrTell(Source, FontFileName)) return TExportResult::NotRead;
  // Writing over the source would destroy the font before it is read.
  if (Source.IsSameFile(FileName)) return TExportResult::SameFile;

  // The whole font is read before anything is written.
  TFontHeader Header{};
  if (!ReadValidHeader(Source, Offset, Header)) return TExportResult::Damaged;
  std::vector<uint8_t> Block;
  uint16_t BlockSize = BlockSizeOf(Header);
  if (!Source.ReadAt(static_cast<uint64_t>(Offset) + FontHeaderSize, BlockSize, Block)) {
    return TExportResult::NotRead;
  }
  if (Block.size() < BlockSize) return TExportResult::Damaged;

  std::vector<uint8_t> Out;
  AppendBytes(Out, &FileHeader, FileHeaderSize);
  AppendBytes(Out, &Header, FontHeaderSize);
  Out.insert(Out.end(), Block.begin(), Block.end());
  return ReplaceFontFile(FileName, Out) ? TExportResult::Exported : TExportResult::NotWritten;
}

namespace {

TAppendOutcome AppendFontsOf(const std::string& FileName) {
  TFontFile Source;
  if (!OpenOrTell(Source, FileName)) return {TAppendResult::NotRead};
  TFontFile Target;
  if (!OpenOrTell(Target, FontFileName)) return {TAppendResult::NotRead};
  // Appending a file to itself would take its own fonts twice.
  if (Source.IsSameFile(Target)) return {TAppendResult::SameFile};

  // Everything is read before anything is written.
  std::vector<uint8_t> Bytes;
  if (!ReadFontBytes(Source, Bytes)) return {TAppendResult::NotRead};
  TFontScan Scan;
  if (!ScanFontFile(Bytes, Scan) || Scan.WholeFonts == 0) return {TAppendResult::NoWholeFont};
  std::vector<uint8_t> Whole;
  if (!ReadFontBytes(Target, Whole)) return {TAppendResult::NotRead};
  // Fonts after a cut block or a short stretch would be out of the next
  // scan's reach, and so would fonts past the first MaxFonts; a file larger
  // than MaxFontFileSize would not be read at all.
  TFontScan TargetScan;
  if (!ScanFontFile(Whole, TargetScan) || !TargetScan.EndsWhole) return {TAppendResult::Damaged};
  const std::size_t Most = MaxFonts;
  const std::size_t Room = Most - std::min(TargetScan.WholeFonts, Most);

  const TTaken Taken = AppendFontsThatFit(Bytes, Scan, Room, Whole);
  const std::size_t NotAdded = Scan.WholeFonts - Taken.Count;
  if (Taken.Count == 0) return {TAppendResult::Full, NotAdded, Taken.Limit};
  if (!ReplaceFontFile(FontFileName, Whole)) return {TAppendResult::NotWritten};
  return {TAppendResult::Appended, NotAdded, Taken.Limit};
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
