// Reading a QLX document or an ANSI picture into the layers.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "quiltrix_ansiloader.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_Loaders.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zScreenImage.h"
#include "zStrings.h"

namespace quiltrix {

using quiltrix_ansiloader::TMsgBaseAnsi;
using zANSI::RecSauceInfo;

namespace {

constexpr uint8_t ReadOnlyMode = 0;  // FileMode: read access only
constexpr uint8_t LoadAttr = 7;
constexpr int LinesPerLayer = m_Types::ShownLines;

// The file's SAUCE record, or zeros when it has none.
bool FindSauce(const std::string& Name, RecSauceInfo& Found) {
  const bool Has = zANSI::ReadSauce(Name, Found);
  if (!Has) Found = RecSauceInfo{};
  return Has;
}

// The buffer's lines from FirstLine, Lines of them but at most a screen,
// into rows 1.. of Image; the rows after them are empty cells, as a
// picture's unwritten cells are, so that an export writes the file's lines
// and no more.
void PutLines(const TMsgBaseAnsi& Ansi, int FirstLine, int Lines, m_Types::TConsoleImageRec& Image) {
  zScreenImage::EmptyImage(Image);
  zBlock::CopyBufferLines(Ansi, static_cast<uint16_t>(FirstLine),
                          static_cast<uint8_t>(std::min(Lines, LinesPerLayer)), Image);
}

// Lines in chunks of 25: the first into layer 1, each further one into a
// new layer named after the file ("picture #2" for picture.ans).
TLoadResult SpreadOverLayers(const TMsgBaseAnsi& Ansi, int Lines, const std::string& Name) {
  PutLines(Ansi, 1, Lines, LayerImages[1]);
  const std::string Base = zFileIO::StripExt(zFileIO::FileNamePart(Name));
  for (int K = 2; LinesPerLayer * (K - 1) < Lines; ++K) {
    if (!AddLayer(Base + " #" + zStrings::LongToStr(K))) return TLoadResult::LayersLeftOut;
    const int FirstLine = LinesPerLayer * (K - 1) + 1;
    PutLines(Ansi, FirstLine, Lines - FirstLine + 1, LayerImages[LayerCount]);
  }
  return TLoadResult::Loaded;
}

TLoadResult PlaceLines(const TMsgBaseAnsi& Ansi, const std::string& Name) {
  const int Lines = Ansi.Lines;
  if (Lines > MostPictureLines) return TLoadResult::TooTall;
  if (Lines > LinesPerLayer &&
      zDialogs::InfoBox(zDialogs::ibQuestion, "File is bigger than a Layer. Use other Layers too?"))
    return SpreadOverLayers(Ansi, Lines, Name);
  PutLines(Ansi, 1, Lines, LayerImages[CurLayer]);
  return TLoadResult::Loaded;
}

}  // namespace

TLoadResult LoadQLX(const std::string& Name, uint8_t First, RecSauceInfo& Sauce) {
  if (!zFileIO::FileExists(Name) || First < 1 || First > LayerCount) return TLoadResult::NotOpened;
  RecSauceInfo Found;
  const bool Tail = FindSauce(Name, Found);
  zFileIO::File F;
  zFileIO::AssignFile(F, Name);
  if (!zFileIO::ResetFile(F, 1, ReadOnlyMode)) return TLoadResult::NotOpened;
  const int32_t Pairs = zBlock::LayerPairCount(zFileIO::FileRecordCount(F), Tail);
  const int32_t Count = std::min(Pairs, MaxLayers - First + 1);
  if (Count <= 0) return TLoadResult::NotOpened;
  // Every pair is read before any layer changes, so a failed read changes none.
  std::vector<uint8_t> Bytes(static_cast<std::size_t>(Count) * zBlock::LayerPairSize);
  if (!zFileIO::ReadRecords(F, Bytes.data(), static_cast<int32_t>(Bytes.size())))
    return TLoadResult::NotOpened;
  for (int32_t I = 0; I < Count; ++I) {
    const int K = First + I;
    if (K > LayerCount) AddLayer("");
    zBlock::DecodeLayerPair(&Bytes[static_cast<std::size_t>(I) * zBlock::LayerPairSize],
                            LayerRecs[K], LayerImages[K]);
  }
  HasSauce = Tail;
  Sauce = Found;
  return Count < Pairs ? TLoadResult::LayersLeftOut : TLoadResult::Loaded;
}

TLoadResult LoadAnsiFile(const std::string& Name, RecSauceInfo& Sauce) {
  zConsole::SetTextAttr(LoadAttr);
  if (!zFileIO::FileExists(Name)) return TLoadResult::NotOpened;
  RecSauceInfo Found;
  const bool Tail = FindSauce(Name, Found);
  // On the heap: the interpreter holds an 800,000-byte buffer.
  const auto Ansi = std::make_unique<TMsgBaseAnsi>(nullptr, 0);
  if (!zBlock::InterpretAnsiFile(Name, *Ansi)) return TLoadResult::NotOpened;
  const TLoadResult Result = PlaceLines(*Ansi, Name);
  if (Result != TLoadResult::TooTall) {
    HasSauce = Tail;
    Sauce = Found;
  }
  return Result;
}

std::vector<std::string> ReadSauceComments(const std::string& Name, const RecSauceInfo& Sauce) {
  std::vector<std::string> Comments;
  const int32_t Count = Sauce.Comments;
  if (Count == 0) return Comments;
  zFileIO::File F;
  zFileIO::AssignFile(F, Name);
  if (!zFileIO::ResetFile(F, 1, ReadOnlyMode)) return Comments;
  const int64_t Start = zANSI::FindCommentBlock(F, zFileIO::FileRecordCount(F), Sauce);
  if (Start < 0) return Comments;
  const int32_t LinesSize = zANSI::CommentLineSize * Count;
  std::string Block(static_cast<std::size_t>(LinesSize), '\0');
  if (!zFileIO::SeekFile(F, Start + zANSI::CommentIDSize) ||
      !zFileIO::ReadRecords(F, Block.data(), LinesSize))
    return Comments;
  for (int32_t I = 0; I < Count; ++I) {
    std::string Line = Block.substr(zANSI::CommentLineSize * I, zANSI::CommentLineSize);
    Line.erase(std::min(Line.find('\0'), Line.size()));
    Comments.push_back(Line);
  }
  return Comments;
}

}  // namespace quiltrix
