#include "zBlock_FileWrite.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zBlock {

namespace {

constexpr int MaxLinkHops = 40;

std::string DirPart(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? "" : Path.substr(0, Slash + 1);
}

// The file a name stands for: a symbolic link is followed, so that saving
// changes the file it points to and keeps the link.
bool FollowLinks(const std::string& FileName, std::string& Target) {
  Target = FileName;
  for (int Hop = 0; Hop < MaxLinkHops; ++Hop) {
    struct stat St;
    if (lstat(Target.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return true;
    char Buf[PATH_MAX];
    const ssize_t N = readlink(Target.c_str(), Buf, sizeof Buf);
    if (N < 0 || static_cast<std::size_t>(N) == sizeof Buf) return false;
    const std::string Link(Buf, static_cast<std::size_t>(N));
    Target = Link[0] == '/' ? Link : DirPart(Target) + Link;
  }
  return false;
}

// The permission bits a new file gets from the process's umask.
mode_t NewFileMode() {
  const mode_t Mask = umask(0);
  umask(Mask);
  return 0666 & ~Mask;
}

bool WriteAll(int Fd, const std::string& Bytes) {
  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t N = write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Done += static_cast<std::size_t>(N);
  }
  return true;
}

// Truncate, then write: only where the directory takes no new file, since
// a failure here loses the old content.
bool WriteInPlace(const std::string& Target, const std::string& Bytes) {
  const int Fd = open(Target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (Fd < 0) return false;
  const bool Written = WriteAll(Fd, Bytes);
  return close(Fd) == 0 && Written;
}

}  // namespace

bool WriteFileReplacing(const std::string& FileName, const std::string& Bytes) {
  if (FileName.empty()) return false;
  std::string Target;
  if (!FollowLinks(FileName, Target)) return false;
  struct stat St;
  mode_t Mode;
  if (stat(Target.c_str(), &St) == 0) {
    // Renaming over a device or a directory must never be tried: as root it
    // would put a regular file in the place of /dev/null.
    if (!S_ISREG(St.st_mode)) return false;
    Mode = St.st_mode & 0777;
  } else if (errno == ENOENT) {
    Mode = NewFileMode();
  } else {
    return false;
  }
  // The new file in the target's own directory, so the rename stays on one
  // file system and replaces the old file in one step.
  std::string Temporary = DirPart(Target) + "." + Target.substr(DirPart(Target).size()) + ".XXXXXX";
  const int Fd = mkostemp(Temporary.data(), O_CLOEXEC);
  if (Fd < 0) {
    // A directory closed to new files may still hold a writable file; on any
    // other failure (no room, no inodes) truncating the old file would lose it.
    if (errno == EACCES || errno == EPERM) return WriteInPlace(Target, Bytes);
    return false;
  }
  bool Ok = fchmod(Fd, Mode) == 0 && WriteAll(Fd, Bytes) && fsync(Fd) == 0;
  Ok = close(Fd) == 0 && Ok;
  Ok = Ok && std::rename(Temporary.c_str(), Target.c_str()) == 0;
  if (!Ok) unlink(Temporary.c_str());
  return Ok;
}

}  // namespace zBlock
