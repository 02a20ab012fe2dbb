// Files and directories by name: existence, erasing, renaming, copying,
// creating directories, and the program's own file.
#include "zFileIO.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

#include "zStrings.h"

namespace zFileIO {

namespace {

constexpr int32_t CopyBlockSize = 4096;
constexpr uint16_t EmptyFileRecSize = 128;

bool IsDirectory(const std::string& Path) {
  struct stat St;
  return stat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

// Whether Name is the very file open in F, whatever either is called.
bool IsSameFile(const File& F, const std::string& Name) {
  struct stat Open;
  struct stat Named;
  return fstat(F.Fd, &Open) == 0 && stat(Name.c_str(), &Named) == 0 &&
         Open.st_dev == Named.st_dev && Open.st_ino == Named.st_ino;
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

bool CopyFile(const std::string& Source, const std::string& Dest) {
  File In;
  File Out;
  AssignFile(In, Source);
  AssignFile(Out, Dest);
  FileMode = 66;
  if (!OpenExisting(In, 1)) return false;
  // Creating Dest would empty Source before it is read.
  if (IsSameFile(In, Dest)) return false;
  if (!CreateFile(Out, 1)) return false;
  uint8_t Block[CopyBlockSize];
  int32_t Got = 0;
  int32_t Put = 0;
  do {
    if (!ReadRecords(In, Block, CopyBlockSize, Got)) return false;
    if (!WriteRecords(Out, Block, Got, Put)) return false;
  } while (Got > 0 && Put == Got);
  bool InClosed = CloseFile(In);
  bool OutClosed = CloseFile(Out);
  return InClosed && OutClosed && Put == Got;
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

std::string ProgramDir() { return zStrings::AddSlash(PathPart(ProgramPath())); }

std::string ProgramName() { return StripExt(ProgramPath()); }

}  // namespace zFileIO
