// Writing whole files: a new file beside the old one, renamed over it (also
// for a copy), or a file made under a name nobody has taken.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "zFileIO.h"

namespace zFileIO {

namespace {

constexpr int32_t CopyBlockSize = 4096;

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

// The whole of ReplaceFile, with the new content written by Fill into the
// new file; Fill is false when it could not write all of it.
TReplaceResult ReplaceWith(const std::string& FileName, const std::function<bool(int Fd)>& Fill) {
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
  // The rename must not get round a file the process may not write.
  if (Exists && faccessat(AT_FDCWD, Target.c_str(), W_OK, AT_EACCESS) != 0)
    return TReplaceResult::NotCreated;

  // In the target's own directory, so the rename stays on one file system
  // and replaces the old file in one step.
  std::string Temp = TempPattern(Target);
  const int Fd = mkostemp(Temp.data(), O_CLOEXEC);
  // Where the directory takes no new file, the old one is never written
  // over in its place: a write that failed half way would lose it.
  if (Fd < 0) return TReplaceResult::NotCreated;
  mode_t Mode = NewFileMode();
  if (Exists) {
    Mode = Old.st_mode & KeptModeBits;
    // The writer's own group must not get the rights the old file gave its
    // group.
    if (!KeepOwnerAndGroup(Fd, Old)) Mode &= ~S_IRWXG;
  }
  bool Ok = fchmod(Fd, Mode) == 0 && Fill(Fd) && fsync(Fd) == 0;
  Ok = close(Fd) == 0 && Ok;
  Ok = Ok && rename(Temp.c_str(), Target.c_str()) == 0;
  if (!Ok) unlink(Temp.c_str());
  return Ok ? TReplaceResult::Replaced : TReplaceResult::NotWritten;
}

// Whether Name is the very file open in F, whatever either is called.
bool IsSameFile(const File& F, const std::string& Name) {
  struct stat Open;
  struct stat Named;
  return fstat(F.Fd, &Open) == 0 && stat(Name.c_str(), &Named) == 0 &&
         Open.st_dev == Named.st_dev && Open.st_ino == Named.st_ino;
}

}  // namespace

TReplaceResult ReplaceFile(const std::string& FileName, std::span<const uint8_t> Bytes) {
  return ReplaceWith(FileName, [&](int Fd) { return WriteAll(Fd, Bytes); });
}

bool WriteFileReplacing(const std::string& FileName, const std::string& Bytes) {
  const std::span<const uint8_t> Raw(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  return ReplaceFile(FileName, Raw) == TReplaceResult::Replaced;
}

bool CopyFile(const std::string& Source, const std::string& Dest) {
  File In;
  AssignFile(In, Source);
  FileMode = 0;  // reading is all a copy needs
  if (!OpenExisting(In, 1)) return false;
  if (IsSameFile(In, Dest)) return false;
  const auto CopyInto = [&In](int Fd) {
    uint8_t Block[CopyBlockSize];
    int32_t Got = 0;
    do {
      if (!ReadRecords(In, Block, CopyBlockSize, Got)) return false;
      if (!WriteAll(Fd, std::span<const uint8_t>(Block, static_cast<std::size_t>(Got)))) return false;
    } while (Got > 0);
    return true;
  };
  const bool Copied = ReplaceWith(Dest, CopyInto) == TReplaceResult::Replaced;
  return CloseFile(In) && Copied;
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
