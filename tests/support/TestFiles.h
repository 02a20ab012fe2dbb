// Helpers for the file tests: a fresh temporary directory per test, reading
// a file back, and a forked child with a time-out (for code that could
// block, and for an unprivileged user, since the tests run as root).
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace TestFiles {

class TestDir {
 public:
  TestDir() {
    std::string Pattern = std::filesystem::temp_directory_path().string() + "/quiltrix-test-XXXXXX";
    Root = mkdtemp(Pattern.data()) ? Pattern : "";
    // The unprivileged child must be able to look inside.
    chmod(Root.c_str(), 0755);
  }
  ~TestDir() { std::filesystem::remove_all(Root); }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  // The directory with a trailing "/".
  std::string Dir() const { return Root + "/"; }
  std::string operator/(const std::string& Name) const { return Root + "/" + Name; }

  // Writes Bytes as the file Name and gives its path.
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    std::ofstream(*this / Name, std::ios::binary) << Bytes;
    return *this / Name;
  }

  // The names in the directory, sorted, each followed by a blank.
  std::string Listing() const {
    std::string Names;
    std::vector<std::string> All;
    for (const auto& Entry : std::filesystem::directory_iterator(Root)) All.push_back(Entry.path().filename());
    std::sort(All.begin(), All.end());
    for (const std::string& Name : All) Names += Name + " ";
    return Names;
  }

 private:
  std::string Root;
};

inline std::string ReadAll(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& Path) {
  struct stat St;
  return lstat(Path.c_str(), &St) == 0;
}

// Makes directories under Base, one inside the other, each name 100
// characters long, until the path is longer than Length characters: a
// working directory no 255-character cut may touch. The path, without a
// trailing "/"; each directory has mode 0755.
inline std::string MakeDeepDir(const std::string& Base, std::size_t Length) {
  std::string Path = !Base.empty() && Base.back() == '/' ? Base.substr(0, Base.size() - 1) : Base;
  for (char Letter = 'a'; Path.size() <= Length; ++Letter) {
    Path += "/" + std::string(100, Letter);
    mkdir(Path.c_str(), 0755);
  }
  return Path;
}

constexpr int ChildTimedOut = -1;

// Runs Body in a forked child that exits with its result.
inline pid_t StartChild(const std::function<int()>& Body) {
  pid_t Pid = fork();
  if (Pid == 0) _exit(Body());
  return Pid;
}

// The child's exit code, or ChildTimedOut when it has not ended within
// TimeoutMS (it is killed then).
inline int WaitForChild(pid_t Pid, int TimeoutMS = 20000) {
  if (Pid < 0) return ChildTimedOut;
  for (int Waited = 0; Waited <= TimeoutMS; Waited += 10) {
    int Status = 0;
    if (waitpid(Pid, &Status, WNOHANG) == Pid) return WIFEXITED(Status) ? WEXITSTATUS(Status) : 255;
    usleep(10000);
  }
  kill(Pid, SIGKILL);
  waitpid(Pid, nullptr, 0);
  return ChildTimedOut;
}

inline int RunInChild(const std::function<int()>& Body, int TimeoutMS = 20000) {
  return WaitForChild(StartChild(Body), TimeoutMS);
}

// The user "nobody": permission bits refuse it what they say.
constexpr uid_t Nobody = 65534;

inline bool DropToNobody() { return setgid(Nobody) == 0 && setuid(Nobody) == 0; }

}  // namespace TestFiles
