// The platform's file layer: untyped record files over file descriptors,
// each operation leaving its I/O result.
#include "zFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

namespace zFileIO {

// Read only by OpenExisting, at each open; 2 means read and write, the value ResetFileIOState sets
// again. CreateFile ignores it.
uint8_t FileMode = 2;

namespace {

// Every public operation below sets this through Succeed or Fail, and IOResult returns it, so a
// successful call clears an earlier failure.
int32_t LastIOResult = IOSuccess;

bool Succeed() {
  LastIOResult = IOSuccess;
  return true;
}

bool Fail(int32_t Code) {
  LastIOResult = Code;
  return false;
}

// EISDIR joins ENOENT, so a directory given as a file name reads as a missing file.
int32_t ResultOfErrno(int Err) {
  switch (Err) {
    case EACCES:
    case EPERM:
      return IOAccessRefused;
    // A lease being broken (an O_NONBLOCK open) or a lock held for now.
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
      return IOFileBusy;
    case ENOENT:
    case EISDIR:
      return IOFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IOPathNotFound;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return IOWriteFailed;
    default:
      return IOOtherError;
  }
}

bool FailErrno() { return Fail(ResultOfErrno(errno)); }

// Byte count of Size records, or -1 for a negative Size.
int64_t BytesOf(const File& F, int32_t Size) { return Size < 0 ? -1 : int64_t{Size} * F.RecSize; }

// O_NONBLOCK: a FIFO or a device must never make the program wait; it has
// no effect on regular files.
constexpr int OpenFlags = O_CLOEXEC | O_NONBLOCK;

// The descriptor now belongs to F; CloseQuietly, CloseFile or the destructor closes it.
bool TakeDescriptor(File& F, int Fd, uint16_t RecSize) {
  F.Fd = Fd;
  F.RecSize = RecSize;
  return Succeed();
}

// Leaves LastIOResult untouched, so AssignFile and the destructor do not change IOResult.
void CloseQuietly(File& F) {
  if (F.Fd >= 0) close(F.Fd);
  F.Fd = -1;
}

}  // namespace

File::~File() { CloseQuietly(*this); }

int32_t IOResult() { return LastIOResult; }

void ResetFileIOState() {
  FileMode = 2;
  FileIOResult = IOSuccess;
  LastIOResult = IOSuccess;
}

void AssignFile(File& F, const std::string& Name) {
  CloseQuietly(F);
  F.Name = Name;
}

// Any earlier descriptor is closed first, so after a failure F is closed.
bool OpenExisting(File& F, uint16_t RecSize) {
  CloseQuietly(F);
  if (RecSize == 0) return Fail(IOOtherError);
  int Access;
  // Only the two lowest bits count: FileMode 66 opens for reading and writing, while 3 or 67 is
  // refused before open is called.
  switch (FileMode & 3) {
    case 0:
      Access = O_RDONLY;
      break;
    case 1:
      Access = O_WRONLY;
      break;
    case 2:
      Access = O_RDWR;
      break;
    default:
      return Fail(IOOtherError);
  }
  int Fd = open(F.Name.c_str(), Access | OpenFlags);
  if (Fd < 0) return FailErrno();
  struct stat St;
  // An opened directory, FIFO or device is closed again and reported as IOFileNotFound; a failing
  // fstat is reported the same way.
  if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
    close(Fd);
    return Fail(IOFileNotFound);
  }
  return TakeDescriptor(F, Fd, RecSize);
}

bool CreateFile(File& F, uint16_t RecSize) {
  CloseQuietly(F);
  if (RecSize == 0) return Fail(IOOtherError);
  // O_TRUNC empties an existing file; the process umask reduces 0666 for a new one.
  int Fd = open(F.Name.c_str(), O_RDWR | O_CREAT | O_TRUNC | OpenFlags, 0666);
  if (Fd < 0) return FailErrno();
  return TakeDescriptor(F, Fd, RecSize);
}

bool CloseFile(File& F) {
  if (F.Fd < 0) return Fail(IOFileNotOpen);
  int Rc = close(F.Fd);
  // F counts as closed afterwards whether close succeeded or not.
  F.Fd = -1;
  // After close(2) fails the descriptor is gone all the same (Linux).
  return Rc == 0 ? Succeed() : FailErrno();
}

bool MoveToRecord(File& F, int64_t Pos) {
  if (F.Fd < 0) return Fail(IOFileNotOpen);
  if (Pos < 0) return Fail(IOOtherError);
  // Pos times RecSize must fit in off_t: with RecSize 128, any Pos above the maximum divided by
  // 128 fails with IOOtherError.
  if (Pos > std::numeric_limits<off_t>::max() / F.RecSize) return Fail(IOOtherError);
  if (lseek(F.Fd, static_cast<off_t>(Pos * F.RecSize), SEEK_SET) < 0) return FailErrno();
  return Succeed();
}

bool ReadRecords(File& F, void* Buf, int32_t Size, int32_t& Count) {
  Count = 0;
  if (F.Fd < 0) return Fail(IOFileNotOpen);
  int64_t Wanted = BytesOf(F, Size);
  if (Wanted < 0) return Fail(IOOtherError);
  auto* Out = static_cast<uint8_t*>(Buf);
  int64_t Done = 0;
  while (Done < Wanted) {
    ssize_t N = read(F.Fd, Out + Done, static_cast<size_t>(Wanted - Done));
    // An interrupted read is simply repeated.
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) return FailErrno();
    // End of file ends the loop with fewer bytes; this is still a success.
    if (N == 0) break;
    Done += N;
  }
  // A partial record at the end is not taken: the position stays on a
  // record boundary.
  int64_t Partial = Done % F.RecSize;
  // With RecSize 128, 300 bytes read give Partial 44: the position moves back 44 bytes, Count is
  // 2, and the 44 bytes stay in Buf.
  if (Partial > 0) lseek(F.Fd, -Partial, SEEK_CUR);
  Count = static_cast<int32_t>(Done / F.RecSize);
  return Succeed();
}

bool ReadRecords(File& F, void* Buf, int32_t Size) {
  int32_t Count = 0;
  if (!ReadRecords(F, Buf, Size, Count)) return false;
  // Any count short of Size, 0 at the end of the file included, fails with IOShortRead.
  return Count == Size ? Succeed() : Fail(IOShortRead);
}

bool WriteRecords(File& F, const void* Buf, int32_t Size, int32_t& Count) {
  Count = 0;
  if (F.Fd < 0) return Fail(IOFileNotOpen);
  int64_t Wanted = BytesOf(F, Size);
  if (Wanted < 0) return Fail(IOOtherError);
  const auto* In = static_cast<const uint8_t*>(Buf);
  int64_t Done = 0;
  int32_t Result = IOSuccess;
  while (Done < Wanted) {
    ssize_t N = write(F.Fd, In + Done, static_cast<size_t>(Wanted - Done));
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) {
      Result = ResultOfErrno(errno);
      break;
    }
    // A write that moves no bytes ends the loop as a failure instead of repeating forever.
    if (N == 0) {
      Result = IOWriteFailed;
      break;
    }
    Done += N;
  }
  // Only whole records are counted; bytes of a trailing partial record stay in the file and the
  // position is not moved back.
  Count = static_cast<int32_t>(Done / F.RecSize);
  return Result == IOSuccess ? Succeed() : Fail(Result);
}

int64_t FileRecordPos(File& F) {
  if (F.Fd < 0) {
    Fail(IOFileNotOpen);
    return 0;
  }
  off_t Pos = lseek(F.Fd, 0, SEEK_CUR);
  if (Pos < 0) {
    FailErrno();
    return 0;
  }
  Succeed();
  // Integer division: a position inside a record reports that record.
  return Pos / F.RecSize;
}

int64_t FileRecordCount(File& F) {
  struct stat St;
  if (F.Fd < 0) {
    Fail(IOFileNotOpen);
    return 0;
  }
  if (fstat(F.Fd, &St) != 0) {
    FailErrno();
    return 0;
  }
  Succeed();
  // A trailing partial record is not counted.
  return St.st_size / F.RecSize;
}

bool FileAtEnd(File& F) {
  struct stat St;
  if (F.Fd < 0) {
    Fail(IOFileNotOpen);
    return true;
  }
  off_t Pos = lseek(F.Fd, 0, SEEK_CUR);
  if (Pos < 0 || fstat(F.Fd, &St) != 0) {
    FailErrno();
    return true;
  }
  Succeed();
  // The failure paths above also return true, so a loop that reads until the end stops.
  return Pos >= St.st_size;
}

}  // namespace zFileIO
