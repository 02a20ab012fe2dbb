// The readers take a file name: each input is held in one memory file of
// this process (memfd), named through /proc, so nothing is left on disk.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz_file {

// The name of a regular file that now holds exactly Data.
inline const std::string& WriteInput(const uint8_t* Data, std::size_t Size) {
  static const int Fd = memfd_create("quiltrix-fuzz", MFD_CLOEXEC);
  static const std::string Name = "/proc/self/fd/" + std::to_string(Fd);
  if (Fd < 0 || ftruncate(Fd, 0) != 0) std::abort();
  std::size_t Done = 0;
  while (Done < Size) {
    const ssize_t N = pwrite(Fd, Data + Done, Size - Done, static_cast<off_t>(Done));
    if (N <= 0) std::abort();
    Done += static_cast<std::size_t>(N);
  }
  return Name;
}

}  // namespace fuzz_file
