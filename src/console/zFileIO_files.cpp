// Opening, reading and writing record files; opening, seeking and reading
// one record are retried while the file is busy.
#include "zFileIO.h"

#include <sys/select.h>

#include <cerrno>

namespace zFileIO {

int32_t FileIOResult = IOSuccess;

namespace {

constexpr int MaxAttempts = 20;
constexpr uint16_t RetryPauseMS = 100;

// Another process may hold the file for a moment: try again while the
// result is busy, pausing after every such attempt, the last too.
template <typename Operation>
bool Retried(Operation Attempt) {
  FileIOResult = IOFileBusy;
  for (int Attempts = 0; Attempts < MaxAttempts && FileIOResult == IOFileBusy; ++Attempts) {
    Attempt();
    FileIOResult = IOResult();
    if (FileIOResult == IOFileBusy) FileIOSleep(RetryPauseMS);
  }
  return FileIOResult == IOSuccess;
}

}  // namespace

bool ResetFile(File& F, uint16_t RecSize, uint8_t Mode) {
  FileMode = Mode;
  return Retried([&] { OpenExisting(F, RecSize); });
}

bool SeekFile(File& F, int64_t Pos) {
  return Retried([&] { MoveToRecord(F, Pos); });
}

bool ReadOneRecord(File& F, void* Buf) {
  return Retried([&] { ReadRecords(F, Buf, 1); });
}

bool RewriteFile(File& F, uint16_t RecSize, uint8_t Mode) {
  FileMode = Mode;
  return CreateFile(F, RecSize);
}

bool BlockReadFile(File& F, void* Buf, int32_t Size, int32_t& Count) {
  return ReadRecords(F, Buf, Size, Count);
}

bool BlockWriteFile(File& F, const void* Buf, int32_t Size, int32_t& Count) {
  return WriteRecords(F, Buf, Size, Count);
}

bool WriteOneRecord(File& F, const void* Buf) {
  int32_t Count = 0;
  return WriteRecords(F, Buf, 1, Count);
}

void FileIOSleep(uint16_t MS) {
  struct timeval Left;
  Left.tv_sec = MS / 1000;
  Left.tv_usec = (MS % 1000) * 1000;
  // Linux leaves the time not yet slept in Left when a signal interrupts.
  while (select(0, nullptr, nullptr, nullptr, &Left) < 0 && errno == EINTR) {
  }
}

}  // namespace zFileIO
