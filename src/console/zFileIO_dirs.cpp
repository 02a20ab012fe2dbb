// Files and directories by name: existence, erasing, renaming, creating
// directories, and the program's own file.
#include "zFileIO.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

#include "zStrings.h"

namespace zFileIO {

namespace {

constexpr uint16_t EmptyFileRecSize = 128;

bool IsDirectory(const std::string& Path) {
  struct stat St;
  return stat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

std::string ProgramPath() {
  char Path[PATH_MAX];
  ssize_t Len = readlink("/proc/self/exe", Path, sizeof Path);
  if (Len < 0 || static_cast<std::size_t>(Len) == sizeof Path) return "";
  return std::string(Path, static_cast<std::size_t>(Len));
}

}  // namespace

bool FileExists(const std::string& Name) {
  struct stat St;
  return stat(Name.c_str(), &St) == 0 && !S_ISDIR(St.st_mode);
}

bool EraseFile(const std::string& Name) { return unlink(Name.c_str()) == 0; }

bool DirExists(const std::string& Path) {
  if (Path.empty()) return false;
  return IsDirectory(zStrings::StripRight(Path, '/') + "/.");
}

// Every prefix of Path that ends a part is made a directory unless it is
// one; Path need not end in "/", so a long path is never cut.
bool MakeDirPath(const std::string& Path) {
  if (DirExists(Path)) return true;
  std::size_t Start = 0;
  while (Start < Path.size()) {
    std::size_t Slash = Path.find('/', Start);
    if (Slash == std::string::npos) Slash = Path.size();
    // An empty part: the leading "/" of an absolute path, or "//".
    if (Slash > Start) {
      std::string Prefix = Path.substr(0, Slash);
      if (!DirExists(Prefix) && mkdir(Prefix.c_str(), 0777) != 0) return false;
    }
    Start = Slash + 1;
  }
  return true;
}

bool ChangeDir(const std::string& Path) {
  return chdir((zStrings::StripRight(Path, '/') + "/").c_str()) == 0;
}

std::string CurrentDir() {
  char Buf[PATH_MAX];
  return getcwd(Buf, sizeof Buf) ? std::string(Buf) : std::string();
}

bool RenameFileOver(const std::string& OldName, const std::string& NewName) {
  return std::rename(OldName.c_str(), NewName.c_str()) == 0;
}

bool MakeEmptyFile(const std::string& Name) {
  File F;
  AssignFile(F, Name);
  if (!CreateFile(F, EmptyFileRecSize)) return false;
  return CloseFile(F);
}

std::string ProgramDir() { return EnsureTrailingSlash(PathPart(ProgramPath())); }

std::string ProgramName() { return StripExt(ProgramPath()); }

}  // namespace zFileIO
