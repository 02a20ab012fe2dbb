// The readers take a file name: each input is held in one memory file of
// this process (memfd), named through /proc, so nothing is left on disk;
// the few that look in the current directory get a directory of their own.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <set>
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

// For readers that look in the current directory: while one of these
// lives, the current directory is a directory of this process's own,
// emptied of the files named and removed when the process ends normally.
class TInWorkDir {
 public:
  TInWorkDir() : Back(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (Back < 0 || chdir(Dir().Name.c_str()) != 0) std::abort();
  }
  ~TInWorkDir() {
    if (fchdir(Back) != 0) std::abort();
    close(Back);
  }
  TInWorkDir(const TInWorkDir&) = delete;
  TInWorkDir& operator=(const TInWorkDir&) = delete;

  // Name, within the directory, as a file holding exactly Data.
  static void Put(const std::string& Name, const uint8_t* Data, std::size_t Size) {
    const int Fd = open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (Fd < 0) std::abort();
    for (std::size_t Done = 0; Done < Size;) {
      const ssize_t N = write(Fd, Data + Done, Size - Done);
      if (N <= 0) std::abort();
      Done += static_cast<std::size_t>(N);
    }
    close(Fd);
    Dir().Names.insert(Name);
  }

 private:
  struct TDir {
    TDir() {
      // In memory where the system offers it: saves rewrite their files.
      std::string Template = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
      Template += "/quiltrix-fuzz-XXXXXX";
      if (mkdtemp(Template.data()) == nullptr) std::abort();
      Name = Template;
    }
    ~TDir() {
      for (const std::string& File : Names) unlink((Name + "/" + File).c_str());
      rmdir(Name.c_str());
    }
    std::string Name;
    std::set<std::string> Names;
  };
  static TDir& Dir() {
    static TDir The;
    return The;
  }

  int Back;
};

}  // namespace fuzz_file
