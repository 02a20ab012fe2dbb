#include "zANSI_Sauce.h"

#include <cstring>
#include <utility>

#include "zFileIO.h"

namespace zANSI {

namespace {

constexpr uint8_t ReadOnlyMode = 0;  // FileMode: read access only
constexpr char SauceID[] = "SAUCE";
constexpr char EndOfFile = 26;

}  // namespace

bool ReadSauce(const std::string& FileName, RecSauceInfo& Rec) {
  if (!zFileIO::FileExists(FileName)) return false;
  Rec = RecSauceInfo{};
  zFileIO::File F;
  zFileIO::AssignFile(F, FileName);
  if (!zFileIO::ResetFile(F, 1, ReadOnlyMode)) return false;
  // A record needs all its 128 bytes; a shorter file has none.
  const int64_t Size = zFileIO::FileRecordCount(F);
  if (Size < int64_t{SauceRecordSize}) return false;
  RecSauceInfo Tail;
  if (!zFileIO::SeekFile(F, Size - int64_t{SauceRecordSize})) return false;
  if (!zFileIO::ReadRecords(F, &Tail, int32_t{SauceRecordSize})) return false;
  Rec = Tail;
  return IsSauceRecord(Rec);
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
