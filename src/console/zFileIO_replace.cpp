// Writing whole files: a new file beside the old one, renamed over it, or a
// file made under a name nobody has taken.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "zFileIO.h"

namespace zFileIO {

namespace {

// As many symbolic links as the kernel follows in one path.
constexpr int MaxLinkHops = 40;

// The temporary name is "." + the name + TempSuffix.
constexpr char TempSuffix[] = ".XXXXXX";
constexpr std::size_t TempNameExtra = 1 + sizeof TempSuffix - 1;

// The permission bits kept from the old file: setuid, setgid and sticky are
// not carried over to new content.
constexpr mode_t KeptModeBits = 0777;

std::string DirPart(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? "" : Path.substr(0, Slash + 1);
}

// The path that FileName leads to once every symbolic link is followed,
// also a last link whose target does not exist yet.
bool FollowLinks(const std::string& FileName, std::string& Target) {
  Target = FileName;
  for (int Hop = 0; Hop < MaxLinkHops; ++Hop) {
    struct stat St;
    if (lstat(Target.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return true;
    char Buf[PATH_MAX];
    const ssize_t N = readlink(Target.c_str(), Buf, sizeof Buf);
    if (N <= 0 || static_cast<std::size_t>(N) == sizeof Buf) return false;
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

// A hidden name in Target's directory, cut so that it stays a valid name
// however long Target's own name is.
std::string TempPattern(const std::string& Target) {
  const std::string Dir = DirPart(Target);
  const std::string Name = Target.substr(Dir.size()).substr(0, NAME_MAX - TempNameExtra);
  return Dir + "." + Name + TempSuffix;
}

// The new file gets the old one's owner and group where the process may:
// root may give a file away, a user may choose any group of their own.
// False when the group could not be kept.
bool KeepOwnerAndGroup(int Fd, const struct stat& Old) {
  if (fchown(Fd, Old.st_uid, Old.st_gid) == 0) return true;
  return fchown(Fd, static_cast<uid_t>(-1), Old.st_gid) == 0;
}

bool WriteAll(int Fd, std::span<const uint8_t> Bytes) {
  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t N = write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Done += static_cast<std::size_t>(N);
  }
  return true;
}

// Only where the directory takes no new file: a failure here damages the
// old content. The bytes go over the old ones before the rest is cut, so
// no more room is needed than the longer of the two takes.
TReplaceResult WriteInPlace(const std::string& Target, std::span<const uint8_t> Bytes) {
  // O_NONBLOCK: a FIFO put in the file's place must not make it wait.
  const int Fd = open(Target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (Fd < 0) return TReplaceResult::NotCreated;
  struct stat St;
  if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
    close(Fd);
    return TReplaceResult::NotCreated;
  }
  bool Ok = WriteAll(Fd, Bytes) && ftruncate(Fd, static_cast<off_t>(Bytes.size())) == 0 &&
            fsync(Fd) == 0;
  Ok = close(Fd) == 0 && Ok;
  return Ok ? TReplaceResult::Replaced : TReplaceResult::NotWritten;
}

}  // namespace

TReplaceResult ReplaceFile(const std::string& FileName, std::span<const uint8_t> Bytes) {
  std::string Target;
  if (!FollowLinks(FileName, Target)) return TReplaceResult::NotCreated;
  // An empty name, or one ending in "/", names no file.
  if (Target.empty() || Target.back() == '/') return TReplaceResult::NotCreated;
  struct stat Old;
  const bool Exists = stat(Target.c_str(), &Old) == 0;
  if (!Exists && errno != ENOENT) return TReplaceResult::NotCreated;
  // Renaming over a device or a directory must never be tried: as root it
  // would put a regular file in the place of /dev/null.
  if (Exists && !S_ISREG(Old.st_mode)) return TReplaceResult::NotCreated;
  // Writing in place would not open a file the process may not write; the
  // rename must not get round that.
  if (Exists && faccessat(AT_FDCWD, Target.c_str(), W_OK, AT_EACCESS) != 0)
    return TReplaceResult::NotCreated;

  // In the target's own directory, so the rename stays on one file system
  // and replaces the old file in one step.
  std::string Temp = TempPattern(Target);
  const int Fd = mkostemp(Temp.data(), O_CLOEXEC);
  if (Fd < 0) {
    // A directory closed to new files may still hold a writable file; on any
    // other failure (no room, no inodes) truncating the old file would lose it.
    if (Exists && (errno == EACCES || errno == EPERM)) return WriteInPlace(Target, Bytes);
    return TReplaceResult::NotCreated;
  }
  mode_t Mode = NewFileMode();
  if (Exists) {
    Mode = Old.st_mode & KeptModeBits;
    // The writer's own group must not get the rights the old file gave its
    // group.
    if (!KeepOwnerAndGroup(Fd, Old)) Mode &= ~S_IRWXG;
  }
  bool Ok = fchmod(Fd, Mode) == 0 && WriteAll(Fd, Bytes) && fsync(Fd) == 0;
  Ok = close(Fd) == 0 && Ok;
  Ok = Ok && rename(Temp.c_str(), Target.c_str()) == 0;
  if (!Ok) unlink(Temp.c_str());
  return Ok ? TReplaceResult::Replaced : TReplaceResult::NotWritten;
}

bool WriteFileReplacing(const std::string& FileName, const std::string& Bytes) {
  const std::span<const uint8_t> Raw(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  return ReplaceFile(FileName, Raw) == TReplaceResult::Replaced;
}

TCreateResult CreateNewFile(const std::string& FileName, const std::string& Bytes) {
  // O_EXCL: the name must be free, and a symbolic link there is not followed.
  const int Fd = open(FileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (Fd < 0) return errno == EEXIST ? TCreateResult::Exists : TCreateResult::Failed;
  const std::span<const uint8_t> Raw(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  bool Ok = WriteAll(Fd, Raw) && fsync(Fd) == 0;
  Ok = close(Fd) == 0 && Ok;
  if (!Ok) unlink(FileName.c_str());
  return Ok ? TCreateResult::Created : TCreateResult::Failed;
}

}  // namespace zFileIO
