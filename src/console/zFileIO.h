// Files and directories over POSIX: binary files of fixed-size records that
// report the I/O result of their last operation, opening with a retry while
// access is refused, path strings, a wildcard matcher, directory scans,
// replacing a whole file in one step or making a new one, and a buffered
// random-access file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zFileIO {

// The platform's file layer

// I/O results. Only 0, 32 and 100 are told apart by the routines below;
// the others name the common failures.
constexpr int32_t IOSuccess = 0;
constexpr int32_t IOOtherError = 1;      // any failure not named here
constexpr int32_t IOFileNotFound = 2;    // ENOENT, or the path is no regular file
constexpr int32_t IOPathNotFound = 3;    // ENOTDIR, ENAMETOOLONG, ELOOP
constexpr int32_t IOAccessRefused = 5;   // EACCES, EPERM: the permission is not there
constexpr int32_t IOFileBusy = 32;       // EAGAIN, EBUSY, ETXTBSY: the retried result
constexpr int32_t IOShortRead = 100;     // fewer records read than asked for
constexpr int32_t IOWriteFailed = 101;   // ENOSPC, EFBIG, EDQUOT, a short write
constexpr int32_t IOFileNotOpen = 103;   // the File is not open

// An untyped binary file: given its name by AssignFile, then opened with a
// record size; counts and positions are in records. It closes itself when
// it goes out of scope.
struct File {
  std::string Name;
  int Fd = -1;
  uint16_t RecSize = 128;

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();
};

// The access mode for opening an existing file: its two lowest bits choose
// read-only (0), write-only (1) or read and write (2), and 3 is refused;
// higher bits (the MS-DOS sharing flags such as 64) have no effect.
// Creating a file always opens it for reading and writing.
extern uint8_t FileMode;

// The I/O result of the last file operation of this layer.
int32_t IOResult();

// Gives F its name; an open F is closed first.
void AssignFile(File& F, const std::string& Name);
// One attempt at opening the existing regular file F with FileMode.
bool OpenExisting(File& F, uint16_t RecSize);
// Creates F, emptying an existing file, for reading and writing.
bool CreateFile(File& F, uint16_t RecSize);
bool CloseFile(File& F);
bool MoveToRecord(File& F, int64_t Pos);
// Reads up to Size records; a short read is no failure (Count tells).
bool ReadRecords(File& F, void* Buf, int32_t Size, int32_t& Count);
// Reads exactly Size records; fewer fail with IOShortRead.
bool ReadRecords(File& F, void* Buf, int32_t Size);
// Writes Size records; False unless all of them were written.
bool WriteRecords(File& F, const void* Buf, int32_t Size, int32_t& Count);
// The current record, the size in records, and whether the position has
// reached the end; 0 (or True) when F is not open. Positions and sizes are
// 64-bit: a file may be larger than 2 GiB.
int64_t FileRecordPos(File& F);
int64_t FileRecordCount(File& F);
bool FileAtEnd(File& F);

// Opening, reading and writing

// The I/O result of the last attempt of a retried operation.
extern int32_t FileIOResult;

// FileMode 2 and both results 0, as at start-up.
void ResetFileIOState();

// Retried: up to 20 attempts while the result is IOFileBusy (another
// process holds a lease or a lock on the file for now), each such attempt
// followed by a 100 ms pause. A refused permission does not pass within
// seconds: it ends the first attempt.
bool ResetFile(File& F, uint16_t RecSize, uint8_t Mode);
bool SeekFile(File& F, int64_t Pos);
// False at the end of the file (IOResult 100) or on any other failure.
bool ReadOneRecord(File& F, void* Buf);

// Not retried; a failure returns False and leaves IOResult for the caller.
bool RewriteFile(File& F, uint16_t RecSize, uint8_t Mode);
bool BlockReadFile(File& F, void* Buf, int32_t Size, int32_t& Count);
bool BlockWriteFile(File& F, const void* Buf, int32_t Size, int32_t& Count);
bool WriteOneRecord(File& F, const void* Buf);

void FileIOSleep(uint16_t MS);

// Path strings (no file-system access)

// Path with "/" appended unless it ends in one ('' gives "/"); never cut,
// however long the path.
std::string EnsureTrailingSlash(const std::string& Path);
// Up to and including the last "/" or "\"; '' when Path holds no "/".
std::string PathPart(const std::string& Path);
// The text after the last "/" or "\".
std::string FileNamePart(const std::string& Path);
// Only a "." after the last "/" starts an extension.
std::string StripExt(const std::string& Name);
std::string FileExt(const std::string& Name);
std::string ChangeExt(const std::string& Name, const std::string& Ext);
std::string ParentDir(const std::string& Path);
// A mask for a directory scan split at its last "/": the directory up to
// and including it ('' when there is none) and the mask of names in it.
struct TPathMask {
  std::string Dir;
  std::string Mask;
};
TPathMask SplitPathMask(const std::string& PathMask);
// "*" matches only all of a name or the part before its first "."
// ("*.ext"), never a name that begins with "."; "?" matches one character,
// or the whole rest when it ends the mask.
bool WildMatch(const std::string& Mask, const std::string& Name, bool IgnoreCase);

// Directory scans

// Search attributes, MS-DOS convention. A scan always finds ordinary files;
// directories, hidden entries (names beginning with ".") and system
// entries (neither a directory nor a regular file) only when asked for.
constexpr uint8_t faHidden = 2;
constexpr uint8_t faSysFile = 4;
constexpr uint8_t faDirectory = 16;
constexpr uint8_t faArchive = 32;
constexpr uint8_t faAnyFile = 63;

struct TSearchRec {
  std::string Name;
  int64_t Size = 0;
  uint8_t Attr = 0;
};

// The entries of the directory part of PathMask whose names match its last
// part, in directory order. The mask holds "*" and "?" anywhere and is
// case-sensitive; "*" matches a leading "." too, so PathMask "dir/*" with
// faAnyFile lists "." and "..".
std::vector<TSearchRec> FindFiles(const std::string& PathMask, uint8_t Attr);

// Files and directories

bool FileExists(const std::string& Name);
bool EraseFile(const std::string& Name);
bool DirExists(const std::string& Path);
// Creates every missing directory of Path; on a failure the ones made so
// far stay.
bool MakeDirPath(const std::string& Path);
bool ChangeDir(const std::string& Path);
// The working directory, '' when it cannot be read.
std::string CurrentDir();
// Source, opened for reading only, becomes Dest's whole content the way
// ReplaceFile makes it: a copy that fails leaves Dest as it was. Refuses a
// Dest that is the same file as Source.
bool CopyFile(const std::string& Source, const std::string& Dest);
// Replaces NewName in one step: on failure it is still there.
bool RenameFileOver(const std::string& OldName, const std::string& NewName);
bool MakeEmptyFile(const std::string& Name);
// Dir ends in "/".
void EraseNoCase(const std::string& Dir, const std::string& Name);
std::string FindNameNoCase(const std::string& Path);
int64_t FileSizeByName(const std::string& Name);
int32_t CountFiles(const std::string& Dir);

// Replacing a whole file

enum class TReplaceResult : uint8_t {
  Replaced,
  NotCreated,  // no new file can be made there, or the name is no regular file
  NotWritten,  // the bytes could not all be written; the old file stays
};

// Makes Bytes the whole content of the regular file FileName, creating it
// when missing. The bytes go to a new file in the same directory, which then
// takes the old one's place in one step, with its permission bits (setuid,
// setgid and sticky dropped) and, where the process may, its owner and group
// (where the group cannot be kept, the group gets no rights); so a failure
// leaves the old file as it was and no new file behind. A symbolic
// link is followed, also to a file that does not exist yet, and stays a
// link. A name that exists and is no regular file (a directory, a device,
// a FIFO), or a file the process may not write, is refused, and so is every
// name in a directory that takes no new file: the old file is never written
// over in its place. IOResult is left as it was.
TReplaceResult ReplaceFile(const std::string& FileName, std::span<const uint8_t> Bytes);
// The same, true when the file was replaced.
bool WriteFileReplacing(const std::string& FileName, const std::string& Bytes);

enum class TCreateResult : uint8_t {
  Created,
  Exists,  // the name is taken: nothing was written
  Failed,  // no file can be made there, or the bytes could not all be written
};

// Makes FileName a new file holding Bytes, never in the place of anything
// that has the name already (a symbolic link, even one that names nothing,
// takes it too). A file that could not be written whole is removed again.
TCreateResult CreateNewFile(const std::string& FileName, const std::string& Bytes);

// The program's own file

std::string ProgramDir();
std::string ProgramName();

// The buffered record file

// The largest buffer.
constexpr int32_t MaxFileBufferSize = 65536;

enum TFileBufferOpenType : uint8_t { fmOpen, fmOpenCreate, fmOpenAppend, fmCreate };

// A random-access file read and written by byte or by record through one
// buffer. Written bytes go to the file before the buffer moves elsewhere,
// before the size is taken and on Close.
class TFileBuffer {
 public:
  // BufSize is kept to 1..MaxFileBufferSize. No file is touched.
  explicit TFileBuffer(int32_t BufSize);
  ~TFileBuffer();
  TFileBuffer(const TFileBuffer&) = delete;
  TFileBuffer& operator=(const TFileBuffer&) = delete;

  // False for a RecSize below 1, an existing file that cannot be opened,
  // a file that cannot be created, or an open file whose Close failed.
  bool Open(const std::string& FileName, int32_t RecSize, TFileBufferOpenType OpenType,
            uint8_t FileMode);
  // False when written bytes could not be written back at any time since
  // Open, or closing failed.
  bool Close();
  void FillBuffer();
  void FlushBuffer();
  // 0, without moving, where the file holds no byte.
  char ReadChar();
  // At most BufSize bytes a call; fewer at the end of the file.
  void ReadBlockCount(void* Buf, int32_t Count, int32_t& Got);
  void ReadBlock(void* Buf, int32_t Count);
  void ReadRecord(void* Buf);
  void WriteBlock(const void* Buf, int32_t Count);
  void WriteRecord(const void* Buf);
  // A negative position is ignored. Positions and sizes are 64-bit.
  void Seek(int64_t Pos);
  void SeekRecord(int64_t N);
  int64_t FilePos() const;
  int64_t RecordPos() const;
  bool Eof() const;
  int64_t FileSize();
  int64_t RecordCount();

 private:
  // Writes back if Dirty, then fills the buffer from Pos.
  void RefillAt(int64_t Pos);
  // One piece of WriteBlock, Count at most BufSize.
  void WriteChunk(const uint8_t* Buf, int32_t Count);

  int32_t RecSize = 1;
  int32_t BufSize;
  std::unique_ptr<uint8_t[]> Buffer;
  int32_t BufCount = 0;
  int64_t BufStart = 0;
  int64_t BufEnd = 0;
  int32_t BufPos = 0;
  File DataFile;
  bool IsEof = false;
  bool Dirty = false;
  bool Opened = false;
  bool WriteBackFailed = false;
};

}  // namespace zFileIO
