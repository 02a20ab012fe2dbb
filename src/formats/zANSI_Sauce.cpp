#include "zANSI_Sauce.h"

#include <cstring>
#include <utility>

#include "zFileIO.h"

namespace zANSI {

namespace {

constexpr uint8_t ReadOnlyMode = 0;  // FileMode: read access only
constexpr char SauceID[] = "SAUCE";
constexpr char CommentID[] = "COMNT";
constexpr char EndOfFile = 26;

// The record of the last 128 bytes of the open file F of Size bytes.
bool ReadTail(zFileIO::File& F, int64_t Size, RecSauceInfo& Rec) {
  // A record needs all its 128 bytes; a shorter file has none.
  if (Size < int64_t{SauceRecordSize}) return false;
  if (!zFileIO::SeekFile(F, Size - int64_t{SauceRecordSize})) return false;
  return zFileIO::ReadRecords(F, &Rec, int32_t{SauceRecordSize});
}

}  // namespace

bool ReadSauce(const std::string& FileName, RecSauceInfo& Rec) {
  if (!zFileIO::FileExists(FileName)) return false;
  Rec = RecSauceInfo{};
  zFileIO::File F;
  zFileIO::AssignFile(F, FileName);
  if (!zFileIO::ResetFile(F, 1, ReadOnlyMode)) return false;
  RecSauceInfo Tail;
  if (!ReadTail(F, zFileIO::FileRecordCount(F), Tail)) return false;
  Rec = Tail;
  return IsSauceRecord(Rec);
}

int64_t FindCommentBlock(zFileIO::File& F, int64_t Size, const RecSauceInfo& Rec) {
  if (Rec.Comments == 0) return -1;
  const int64_t Start = Size - int64_t{SauceRecordSize} - CommentIDSize -
                        int64_t{CommentLineSize} * Rec.Comments;
  // A block that would begin before the file does is no block.
  if (Start < 0) return -1;
  char ID[CommentIDSize];
  if (!zFileIO::SeekFile(F, Start) || !zFileIO::ReadRecords(F, ID, CommentIDSize)) return -1;
  return std::memcmp(ID, CommentID, CommentIDSize) == 0 ? Start : -1;
}

int64_t ArtSize(zFileIO::File& F, int64_t Size) {
  RecSauceInfo Tail;
  if (!ReadTail(F, Size, Tail) || !IsSauceRecord(Tail)) return Size;
  const int64_t Block = FindCommentBlock(F, Size, Tail);
  const int64_t Data = Block >= 0 ? Block : Size - int64_t{SauceRecordSize};
  // The end-of-file byte that stands before the data belongs to it.
  char Last = 0;
  if (Data > 0 && zFileIO::SeekFile(F, Data - 1) && zFileIO::ReadRecords(F, &Last, 1) &&
      Last == EndOfFile) {
    return Data - 1;
  }
  return Data;
}

bool OpenArt(zFileIO::File& F, const std::string& FileName, int64_t& Art) {
  zFileIO::AssignFile(F, FileName);
  if (!zFileIO::ResetFile(F, 1, ReadOnlyMode)) return false;
  Art = ArtSize(F, zFileIO::FileRecordCount(F));
  return zFileIO::SeekFile(F, 0);
}

void AppendSauceRecord(std::string& Out, const RecSauceInfo& Rec) {
  Out += EndOfFile;
  Out.append(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

void FilterPrintable(const std::string& S, std::string& R) {
  std::string Kept;  // S and R may be the same string
  Kept.reserve(S.size());
  for (char Ch : S) {
    const auto B = static_cast<unsigned char>(Ch);
    if (B >= 32 && B != 127) Kept += Ch;
  }
  R = std::move(Kept);
}

bool IsSauceRecord(const RecSauceInfo& Rec) {
  return std::memcmp(Rec.ID, SauceID, sizeof Rec.ID) == 0;
}

}  // namespace zANSI
