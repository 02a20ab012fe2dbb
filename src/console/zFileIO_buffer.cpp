// The buffered random-access file. The buffer holds BufCount valid bytes
// of the file from BufStart on (BufEnd = BufStart + BufCount), with the
// current position BufPos inside them or just past them.
#include "zFileIO.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zFileIO {

TFileBuffer::TFileBuffer(int32_t BufSize) : BufSize(std::clamp(BufSize, 1, MaxFileBufferSize)) {}

TFileBuffer::~TFileBuffer() {
  if (Opened) Close();
}

bool TFileBuffer::Open(const std::string& FileName, int32_t RecSize, TFileBufferOpenType OpenType,
                       uint8_t FileMode) {
  // Bytes of an earlier file that cannot be written back are reported here.
  if (Opened && !Close()) return false;
  // Positions and counts are divided by the record size.
  if (RecSize < 1) return false;
  this->RecSize = RecSize;
  AssignFile(DataFile, FileName);
  bool Ready = false;
  switch (OpenType) {
    case fmOpen:
      Ready = ResetFile(DataFile, 1, FileMode);
      break;
    case fmOpenCreate:
    case fmOpenAppend:
      Ready = ResetFile(DataFile, 1, FileMode);
      if (!Ready && !FileExists(FileName)) Ready = RewriteFile(DataFile, 1, FileMode);
      break;
    case fmCreate:
      Ready = RewriteFile(DataFile, 1, FileMode);
      break;
  }
  if (Ready && OpenType == fmOpenAppend) Ready = SeekFile(DataFile, FileRecordCount(DataFile));
  if (!Ready) {
    // Closes a file whose seek to its end failed, leaving IOResult as it is.
    AssignFile(DataFile, FileName);
    return false;
  }
  Buffer.reset(new uint8_t[static_cast<std::size_t>(BufSize)]);
  FillBuffer();
  Dirty = false;
  WriteBackFailed = false;
  Opened = true;
  return true;
}

bool TFileBuffer::Close() {
  if (!Opened) return true;
  if (Dirty) FlushBuffer();
  bool Closed = CloseFile(DataFile);
  bool Sound = Closed && !WriteBackFailed;
  Buffer.reset();
  BufCount = 0;
  BufStart = 0;
  BufEnd = 0;
  BufPos = 0;
  IsEof = false;
  Dirty = false;
  WriteBackFailed = false;
  Opened = false;
  return Sound;
}

void TFileBuffer::FillBuffer() {
  if (!Buffer) return;
  BufStart = FileRecordPos(DataFile);
  int32_t Got = 0;
  ReadRecords(DataFile, Buffer.get(), BufSize, Got);
  BufCount = Got;
  BufEnd = BufStart + BufCount;
  BufPos = 0;
  IsEof = FileAtEnd(DataFile);
}

void TFileBuffer::FlushBuffer() {
  if (!Buffer) return;
  int32_t Put = 0;
  if (!MoveToRecord(DataFile, BufStart) || !WriteRecords(DataFile, Buffer.get(), BufCount, Put)) {
    WriteBackFailed = true;
  }
  Dirty = false;
}

void TFileBuffer::RefillAt(int64_t Pos) {
  if (Dirty) FlushBuffer();
  MoveToRecord(DataFile, Pos);
  FillBuffer();
}

char TFileBuffer::ReadChar() {
  if (!Opened) return 0;
  // Past the valid bytes the buffer may hold anything: read the file.
  if (BufPos >= BufCount) RefillAt(BufStart + BufPos);
  if (BufPos >= BufCount) return 0;
  return static_cast<char>(Buffer[static_cast<std::size_t>(BufPos++)]);
}

void TFileBuffer::ReadBlockCount(void* Buf, int32_t Count, int32_t& Got) {
  Got = 0;
  if (!Opened || Count < 0) return;
  if (Count >= BufCount - BufPos) {
    Count = std::min(Count, BufSize);
    RefillAt(BufStart + BufPos);
    Count = std::min(Count, BufCount);
  }
  std::memcpy(Buf, Buffer.get() + BufPos, static_cast<std::size_t>(Count));
  BufPos += Count;
  Got = Count;
}

void TFileBuffer::ReadBlock(void* Buf, int32_t Count) {
  int32_t Got = 0;
  ReadBlockCount(Buf, Count, Got);
}

void TFileBuffer::ReadRecord(void* Buf) { ReadBlock(Buf, RecSize); }

void TFileBuffer::WriteBlock(const void* Buf, int32_t Count) {
  if (!Opened || Count < 0) return;
  // No piece larger than the buffer.
  const auto* Bytes = static_cast<const uint8_t*>(Buf);
  while (Count > 0) {
    int32_t Piece = std::min(Count, BufSize);
    WriteChunk(Bytes, Piece);
    Bytes += Piece;
    Count -= Piece;
  }
}

void TFileBuffer::WriteChunk(const uint8_t* Buf, int32_t Count) {
  if (BufPos + Count > BufSize) {
    // Fill the buffer up, write it back, and start it anew after it with
    // the rest; the file's bytes beyond are read in when reading gets there.
    int32_t Part = BufSize - BufPos;
    std::memcpy(Buffer.get() + BufPos, Buf, static_cast<std::size_t>(Part));
    BufCount = BufSize;
    FlushBuffer();
    std::memcpy(Buffer.get(), Buf + Part, static_cast<std::size_t>(Count - Part));
    BufStart += BufSize;
    BufPos = Count - Part;
    BufCount = BufPos;
    BufEnd = BufStart + BufPos;
    IsEof = FileAtEnd(DataFile);
  } else {
    std::memcpy(Buffer.get() + BufPos, Buf, static_cast<std::size_t>(Count));
    BufPos += Count;
  }
  BufEnd = std::max(BufEnd, BufStart + BufPos);
  BufCount = std::max(BufCount, BufPos);
  Dirty = true;
}

void TFileBuffer::WriteRecord(const void* Buf) { WriteBlock(Buf, RecSize); }

void TFileBuffer::Seek(int64_t Pos) {
  if (!Opened || Pos < 0) return;
  if (BufStart <= Pos && Pos < BufEnd) {
    BufPos = static_cast<int32_t>(Pos - BufStart);
  } else {
    RefillAt(Pos);
  }
}

void TFileBuffer::SeekRecord(int64_t N) {
  if (N > std::numeric_limits<int64_t>::max() / RecSize) return;
  Seek(N * RecSize);
}

int64_t TFileBuffer::FilePos() const { return BufStart + BufPos; }

int64_t TFileBuffer::RecordPos() const { return (BufStart + BufPos) / RecSize; }

bool TFileBuffer::Eof() const { return BufStart + BufPos >= BufEnd && IsEof; }

int64_t TFileBuffer::FileSize() {
  if (!Opened) return 0;
  if (Dirty) FlushBuffer();
  return FileRecordCount(DataFile);
}

int64_t TFileBuffer::RecordCount() { return FileSize() / RecSize; }

}  // namespace zFileIO
