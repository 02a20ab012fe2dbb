// The document saved under a free name when the input ends with unsaved work.
#include <cstdlib>
#include <string>
#include <vector>

#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

namespace {

// Names tried in a directory before the next: quiltrix-recovery.qlx, then
// -2 .. -999.
constexpr int MostRecoveryNames = 999;

std::string RecoveryName(int N) {
  const std::string Number = N == 1 ? "" : "-" + zStrings::LongToStr(N);
  return "quiltrix-recovery" + Number + ".qlx";
}

std::string Variable(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value == nullptr ? "" : Value;
}

// The working directory ('' for the current one), the home directory when
// one is set, and the temporary directory.
std::vector<std::string> RecoveryDirs() {
  std::vector<std::string> Dirs{Settings.Path.empty() ? "" : zFileIO::EnsureTrailingSlash(Settings.Path)};
  const std::string Home = Variable("HOME");
  if (!Home.empty()) Dirs.push_back(zFileIO::EnsureTrailingSlash(Home));
  const std::string Temp = Variable("TMPDIR");
  Dirs.push_back(zFileIO::EnsureTrailingSlash(Temp.empty() ? "/tmp" : Temp));
  return Dirs;
}

}  // namespace

std::string SaveRecoveryFile() {
  // The input may end while a file is being opened: the user's document is
  // the one put aside.
  PutLayersBack();
  const std::string Bytes = DocumentQLX();
  for (const std::string& Dir : RecoveryDirs()) {
    for (int N = 1; N <= MostRecoveryNames; ++N) {
      const std::string Name = Dir + RecoveryName(N);
      const zFileIO::TCreateResult Result = zFileIO::CreateNewFile(Name, Bytes);
      if (Result == zFileIO::TCreateResult::Created) return Name;
      // This directory takes no file: the next one may.
      if (Result == zFileIO::TCreateResult::Failed) break;
    }
  }
  return "";
}

}  // namespace quiltrix
