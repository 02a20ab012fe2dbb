/*
 * Packs and unpacks the layer-record and image pairs of the layered file, and loads ANSI or
 * pipe-code files into a screen image. An ANSI load first runs the whole file through an
 * interpreter held on the heap, then copies the interpreter's buffer lines into the image. A
 * decoded pair is checked after it is copied, so its window, cursor and name length always come
 * out in range. Every loader checks that the file exists before it builds an interpreter or opens
 * a handle.
 */
#include "zBlock_Loaders.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>

#include "quiltrix_ansiloader.h"
#include "zConsole.h"
#include "zFileIO.h"
#include "zScreenImage.h"

namespace zBlock {

using m_Types::TConsoleImageRec;
using quiltrix_ansiloader::TMsgBaseAnsi;

namespace {

constexpr uint8_t ReadOnlyMode = 0;  // FileMode: read access only
// At most this many bytes go to the interpreter per call; 4096 also fits the uint16_t count that
// FeedBuffer takes.
constexpr int32_t ReadBlockSize = 4096;
constexpr uint8_t LoadAttr = 7;
// Writing at column 80 leaves the cursor at 81.
constexpr uint8_t MostCursorX = m_Types::ScreenColumns + 1;

// Any window other than exactly 1..80 by 1..25 is replaced as a whole, not clamped edge by edge:
// X1=1, X2=40 becomes 1..80 with rows 1..25.
void CheckWindow(TConsoleImageRec& Image) {
  const bool FullScreen = Image.X1 == 1 && Image.X2 == m_Types::ScreenColumns && Image.Y1 == 1 &&
                          Image.Y2 == m_Types::ShownLines;
  if (FullScreen) return;
  Image.X1 = 1;
  Image.X2 = m_Types::ScreenColumns;
  Image.Y1 = 1;
  Image.Y2 = m_Types::ShownLines;
}

// If either coordinate is out of range, both go to (1, 1): (81, 25) stays as it is, but (82, 3)
// becomes (1, 1).
void CheckCursor(TConsoleImageRec& Image) {
  if (Image.CursorX >= 1 && Image.CursorX <= MostCursorX && Image.CursorY >= 1 &&
      Image.CursorY <= m_Types::ShownLines)
    return;
  Image.CursorX = 1;
  Image.CursorY = 1;
}

// A new interpreter on the heap: it holds an 800,000-byte buffer, which
// its constructor clears.
std::unique_ptr<TMsgBaseAnsi> NewInterpreter() { return std::make_unique<TMsgBaseAnsi>(nullptr, 0); }

}  // namespace

// Example without a tail: 16,300 bytes / 8135 gives 2 pairs, and the 30 bytes left over are
// dropped. A tail at least as large as the file gives 0.
int32_t LayerPairCount(int64_t FileSize, bool HasSauceTail) {
  const int64_t LayerPart = FileSize - (HasSauceTail ? int64_t{zANSI::SauceRecordSize} : 0);
  if (LayerPart <= 0) return 0;
  const int64_t Pairs = LayerPart / LayerPairSize;
  return static_cast<int32_t>(std::min<int64_t>(Pairs, std::numeric_limits<int32_t>::max()));
}

// Both records are appended in memory order; the packed layout and the little-endian check make
// that order the stored one.
void AppendLayerPair(std::string& Out, const TLayerRec& Layer, const TConsoleImageRec& Image) {
  Out.append(reinterpret_cast<const char*>(&Layer), sizeof Layer);
  Out.append(reinterpret_cast<const char*>(&Image), sizeof Image);
}

// Bytes must hold at least LayerPairSize bytes. The checks run after the copies, so they fix the
// caller's records; name bytes past the length are kept as they were read.
void DecodeLayerPair(const uint8_t* Bytes, TLayerRec& Layer, TConsoleImageRec& Image) {
  std::memcpy(&Layer, Bytes, sizeof Layer);
  std::memcpy(&Image, Bytes + sizeof Layer, sizeof Image);
  Layer.Name[0] = static_cast<uint8_t>(std::min<std::size_t>(Layer.Name[0], LayerNameMax));
  CheckWindow(Image);
  CheckCursor(Image);
}

bool WriteLayerFile(const std::string& FileName, const TConsoleImageRec& Image, const TLayerRec& Layer) {
  if (FileName.empty()) return true;
  std::string Out;
  Out.reserve(LayerPairSize);
  AppendLayerPair(Out, Layer, Image);
  return zFileIO::WriteFileReplacing(FileName, Out);
}

bool ReadLayerFile(const std::string& FileName, TConsoleImageRec& Image, TLayerRec& Layer) {
  if (!zFileIO::FileExists(FileName)) return false;
  zFileIO::File F;
  zFileIO::AssignFile(F, FileName);
  if (!zFileIO::ResetFile(F, 1, ReadOnlyMode)) return false;
  std::array<uint8_t, LayerPairSize> Pair;
  // Decoding into Layer and Image only happens once a whole pair is in Pair, so a short file
  // leaves both untouched.
  if (!zFileIO::ReadRecords(F, Pair.data(), LayerPairSize)) return false;  // no whole pair
  DecodeLayerPair(Pair.data(), Layer, Image);
  return true;
}

bool InterpretAnsiFile(const std::string& FileName, TMsgBaseAnsi& Ansi) {
  zFileIO::File F;
  int64_t Left = 0;
  if (!zANSI::OpenArt(F, FileName, Left)) return false;
  std::array<uint8_t, ReadBlockSize> Block;
  for (;;) {
    int32_t Count = 0;
    // Left is the count of art bytes still unread. When it reaches 0, Wanted is 0, no read is made
    // and Count stays 0, which finishes the input. A short read that returns 0 ends the loop the
    // same way.
    const auto Wanted = static_cast<int32_t>(std::min<int64_t>(Left, ReadBlockSize));
    if (Wanted > 0 && !zFileIO::BlockReadFile(F, Block.data(), Wanted, Count)) return false;
    if (Count == 0) {
      Ansi.FinishInput();
      return true;
    }
    Left -= Count;
    // True from FeedBuffer means the interpreter stopped on its own; the loop then returns without
    // calling FinishInput.
    if (Ansi.FeedBuffer(Block.data(), static_cast<uint16_t>(Count))) return true;
  }
}

void CopyBufferLines(const TMsgBaseAnsi& Ansi, uint16_t FirstLine, uint8_t Rows, TConsoleImageRec& Image) {
  const int Last = std::min<int>(Rows, m_Types::ShownLines);
  for (int Row = 1; Row <= Last; ++Row) {
    const int Line = FirstLine + Row - 1;
    if (Line < 1 || Line > quiltrix_ansiloader::AnsiBufferLines) break;
    for (int Col = 1; Col <= m_Types::ScreenColumns; ++Col) {
      const quiltrix_ansiloader::RecAnsiBufferChar& Cell =
          Ansi.CellAt(static_cast<uint16_t>(Line), static_cast<uint8_t>(Col));
      m_Types::CellAt(Image.Data, Col, Row) = {Cell.Attr, Cell.Ch};
    }
  }
}

bool LoadAnsiToImage(const std::string& FileName, TConsoleImageRec& Image) {
  zConsole::SetTextAttr(LoadAttr);
  if (!zFileIO::FileExists(FileName)) return false;
  const auto Ansi = NewInterpreter();
  if (!InterpretAnsiFile(FileName, *Ansi)) return false;
  // The interpreter's line count, kept to 25: a file of 10 lines fills rows 1..10. The image is
  // only emptied after interpretation succeeds, so a failed load leaves it as it was.
  const auto Rows = static_cast<uint8_t>(std::min<int>(Ansi->Lines, m_Types::ShownLines));
  // Rows past the file's last line stay empty: an export then writes the
  // file's own lines and no more.
  zScreenImage::EmptyImage(Image);
  CopyBufferLines(*Ansi, 1, Rows, Image);
  return true;
}

bool LoadAnsiWithSauce(const std::string& FileName, TConsoleImageRec& Image, zANSI::RecSauceInfo& Sauce) {
  zConsole::SetTextAttr(LoadAttr);
  if (!zFileIO::FileExists(FileName)) return false;
  zANSI::RecSauceInfo Found{};
  // A missing or unreadable SAUCE record is not a failure: Found is zeroed and the load goes on.
  if (!zANSI::ReadSauce(FileName, Found)) Found = zANSI::RecSauceInfo{};
  const auto Ansi = NewInterpreter();
  if (!InterpretAnsiFile(FileName, *Ansi)) return false;
  // Sauce is only assigned after the art was read, so a failed load leaves it as it was.
  Sauce = Found;
  // All 25 rows are copied over the image without emptying it first; cells come straight from the
  // buffer whatever the file's length.
  CopyBufferLines(*Ansi, 1, m_Types::ShownLines, Image);
  return true;
}

}  // namespace zBlock
