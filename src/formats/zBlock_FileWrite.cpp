#include "zBlock_FileWrite.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

#include "zFileIO.h"

namespace zBlock {

namespace {

constexpr uint8_t ReadWriteMode = 2;  // FileMode

// ".name.<pid>.new" in FileName's directory, so the rename stays on one
// file system.
std::string TemporaryName(const std::string& FileName) {
  const std::size_t Slash = FileName.rfind('/');
  const std::size_t NameStart = Slash == std::string::npos ? 0 : Slash + 1;
  return FileName.substr(0, NameStart) + "." + FileName.substr(NameStart) + "." +
         std::to_string(getpid()) + ".new";
}

// Renaming over a device or a directory must never be tried: as root it
// would replace /dev/null with a regular file.
bool IsReplaceable(const std::string& FileName) {
  struct stat St;
  return stat(FileName.c_str(), &St) != 0 || S_ISREG(St.st_mode);
}

bool WriteNewFile(const std::string& Name, const std::string& Bytes) {
  if (Bytes.size() > std::size_t(std::numeric_limits<int32_t>::max())) return false;
  zFileIO::File F;
  zFileIO::AssignFile(F, Name);
  if (!zFileIO::RewriteFile(F, 1, ReadWriteMode)) return false;
  int32_t Count = 0;
  const bool Written = zFileIO::BlockWriteFile(F, Bytes.data(), int32_t(Bytes.size()), Count);
  const bool Closed = zFileIO::CloseFile(F);
  return Written && Closed && Count == int32_t(Bytes.size());
}

}  // namespace

bool WriteFileReplacing(const std::string& FileName, const std::string& Bytes) {
  if (FileName.empty() || FileName.back() == '/' || !IsReplaceable(FileName)) return false;
  const std::string Temporary = TemporaryName(FileName);
  if (WriteNewFile(Temporary, Bytes) && zFileIO::RenameFileOver(Temporary, FileName)) return true;
  zFileIO::EraseFile(Temporary);
  return false;
}

}  // namespace zBlock
