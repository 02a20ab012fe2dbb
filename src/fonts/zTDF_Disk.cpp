// Font files on disk, through the POSIX calls.
#include "zTDF_Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "zFileIO.h"

namespace zTDF {

namespace {

// Larger reads are split; read(2) moves at most this at once anyway.
constexpr std::size_t MaxChunk = 1 << 20;

// What is read at a time past the size a file had when it was measured.
constexpr std::size_t TailChunk = 4096;

// Device and inode together name one file, so two paths or descriptors match even when reached
// through different hard links or symlinks.
bool SameInode(const struct stat& A, const struct stat& B) {
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

}  // namespace

TFontFile::~TFontFile() {
  if (Fd_ >= 0) close(Fd_);
}

TOpenResult TFontFile::OpenRead(const std::string& Name) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for its other end.
  int Fd = open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // ENOENT or ENOTDIR (a path that runs through a regular file, for example) counts as Missing;
  // any other error, such as EACCES, is Failed.
  if (Fd < 0) return errno == ENOENT || errno == ENOTDIR ? TOpenResult::Missing : TOpenResult::Failed;
  struct stat St {};
  if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
    // When fstat itself fails, St stays zeroed, so S_ISDIR is false and the result is Failed
    // rather than Missing.
    bool Directory = S_ISDIR(St.st_mode);
    close(Fd);
    return Directory ? TOpenResult::Missing : TOpenResult::Failed;
  }
  // The old descriptor is closed only after the new one passed its checks, so a failed OpenRead
  // leaves this object on its previous file.
  if (Fd_ >= 0) close(Fd_);
  Fd_ = Fd;
  return TOpenResult::Opened;
}

bool TFontFile::ReadAt(uint64_t Pos, std::size_t Count, std::vector<uint8_t>& Out) const {
  // Out is sized to Count first and cut back to what was read; Count 300 asked for 100 bytes
  // before the end leaves Out with 100 bytes.
  Out.resize(Count);
  std::size_t Done = 0;
  while (Done < Count) {
    std::size_t Chunk = std::min(Count - Done, MaxChunk);
    // pread leaves the descriptor's offset alone, which lets ReadAt be const and calls at
    // different positions not disturb each other.
    ssize_t N = pread(Fd_, Out.data() + Done, Chunk, static_cast<off_t>(Pos + Done));
    // An interrupted call retries the same chunk with Done unchanged.
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) {
      Out.clear();
      return false;
    }
    if (N == 0) break;  // the end of the file
    Done += static_cast<std::size_t>(N);
  }
  Out.resize(Done);
  return true;
}

TReadResult TFontFile::ReadAll(std::vector<uint8_t>& Out) const {
  uint64_t Expected = 0;
  if (!Size(Expected)) return TReadResult::Failed;
  // The size limit is checked before any allocation, so a huge file never gets its buffer.
  if (Expected > MaxFontFileSize) return TReadResult::TooLarge;
  try {
    if (!ReadAt(0, static_cast<std::size_t>(Expected), Out)) return TReadResult::Failed;
    // The file may have grown since it was measured: read on to its end.
    std::vector<uint8_t> More;
    do {
      // Reads go on in 4096-byte steps from the current end until a read returns nothing, checking
      // the limit after each step.
      if (!ReadAt(Out.size(), TailChunk, More)) return TReadResult::Failed;
      Out.insert(Out.end(), More.begin(), More.end());
      if (Out.size() > MaxFontFileSize) return TReadResult::TooLarge;
    } while (!More.empty());
  } catch (const std::bad_alloc&) {
    // A failed resize or insert leaves Out empty.
    Out.clear();
    return TReadResult::Failed;
  }
  return TReadResult::Read;
}

bool TFontFile::Size(uint64_t& Out) const {
  struct stat St {};
  if (fstat(Fd_, &St) != 0) return false;
  Out = static_cast<uint64_t>(St.st_size);
  return true;
}

bool TFontFile::IsSameFile(const std::string& Name) const {
  struct stat Mine {}, Theirs {};
  // stat follows symlinks, so Name is compared by the file it finally points to; either call
  // failing gives false.
  return fstat(Fd_, &Mine) == 0 && stat(Name.c_str(), &Theirs) == 0 && SameInode(Mine, Theirs);
}

bool TFontFile::IsSameFile(const TFontFile& Other) const {
  struct stat Mine {}, Theirs {};
  return fstat(Fd_, &Mine) == 0 && fstat(Other.Fd_, &Theirs) == 0 && SameInode(Mine, Theirs);
}

bool OpenOrTell(TFontFile& File, const std::string& Name) {
  // Unlike a caller that switches on the result, this writes the notice for a missing file too.
  if (File.OpenRead(Name) == TOpenResult::Opened) return true;
  WriteOpenError();
  return false;
}

bool ReadFontBytes(const TFontFile& File, std::vector<uint8_t>& Bytes) {
  switch (File.ReadAll(Bytes)) {
    case TReadResult::Read:
      return true;
    case TReadResult::TooLarge:
      WriteNotFontFile();
      return false;
    case TReadResult::Failed:
      WriteOpenError();
      return false;
  }
  return false;
}

bool ReplaceFontFile(const std::string& Name, std::span<const uint8_t> Bytes) {
  switch (zFileIO::ReplaceFile(Name, Bytes)) {
    case zFileIO::TReplaceResult::Replaced:
      return true;
    case zFileIO::TReplaceResult::NotCreated:
      WriteOpenError();
      return false;
    case zFileIO::TReplaceResult::NotWritten:
      // No notice is written here for this result.
      return false;
  }
  return false;
}

bool ReadValidHeader(const TFontFile& File, int32_t Offset, TFontHeader& Header) {
  std::vector<uint8_t> Bytes;
  // The header is decoded from the start of the bytes just read, so a file ending inside the
  // header gives fewer bytes and the check fails.
  return File.ReadAt(static_cast<uint64_t>(Offset), FontHeaderSize, Bytes) &&
         ReadFontHeader(Bytes, 0, Header) && SignatureValid(Header);
}

}  // namespace zTDF
