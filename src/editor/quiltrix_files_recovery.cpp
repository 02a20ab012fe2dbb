// The document saved under a free name when the input ends with unsaved work.
#include <string>

#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

namespace {

// Names tried before giving up: quiltrix-recovery.qlx, then -2 .. -999.
constexpr int MostRecoveryNames = 999;

std::string RecoveryName(int N) {
  const std::string Dir = Settings.Path.empty() ? "" : zFileIO::EnsureTrailingSlash(Settings.Path);
  const std::string Number = N == 1 ? "" : "-" + zStrings::LongToStr(N);
  return Dir + "quiltrix-recovery" + Number + ".qlx";
}

}  // namespace

std::string SaveRecoveryFile() {
  // The input may end while a file is being opened: the user's document is
  // the one put aside.
  PutLayersBack();
  const std::string Bytes = DocumentQLX();
  for (int N = 1; N <= MostRecoveryNames; ++N) {
    const std::string Name = RecoveryName(N);
    const zFileIO::TCreateResult Result = zFileIO::CreateNewFile(Name, Bytes);
    if (Result == zFileIO::TCreateResult::Created) return Name;
    if (Result == zFileIO::TCreateResult::Failed) return "";
  }
  return "";
}

}  // namespace quiltrix
