// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TTempDir {
 public:
  TTempDir() {
    std::string Pattern = (std::filesystem::temp_directory_path() / "quiltrix-XXXXXX").string();
    if (mkdtemp(Pattern.data()) != nullptr) Dir = Pattern;
  }
  ~TTempDir() {
    std::error_code Ignored;
    if (!Dir.empty()) std::filesystem::remove_all(Dir, Ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  bool Ok() const { return !Dir.empty(); }
  std::string Path(const std::string& Name) const { return Dir + "/" + Name; }
  const std::string& Name() const { return Dir; }

 private:
  std::string Dir;
};

// The current directory changed for the life of the object.
class TChangeDir {
 public:
  explicit TChangeDir(const std::string& Dir) : Old(std::filesystem::current_path()) {
    std::filesystem::current_path(Dir);
  }
  ~TChangeDir() {
    std::error_code Ignored;
    std::filesystem::current_path(Old, Ignored);
  }
  TChangeDir(const TChangeDir&) = delete;
  TChangeDir& operator=(const TChangeDir&) = delete;

 private:
  std::filesystem::path Old;
};

// An environment variable set (or, for nullptr, unset) for the life of the
// object.
class TEnvVariable {
 public:
  TEnvVariable(const char* Name, const char* Value) : Name(Name) {
    const char* Old = std::getenv(Name);
    if (Old != nullptr) Before = Old;
    Had = Old != nullptr;
    if (Value != nullptr)
      setenv(Name, Value, 1);
    else
      unsetenv(Name);
  }
  ~TEnvVariable() {
    if (Had)
      setenv(Name.c_str(), Before.c_str(), 1);
    else
      unsetenv(Name.c_str());
  }
  TEnvVariable(const TEnvVariable&) = delete;
  TEnvVariable& operator=(const TEnvVariable&) = delete;

 private:
  std::string Name;
  std::string Before;
  bool Had = false;
};

inline void PutFile(const std::string& Name, const std::string& Text) {
  std::ofstream Out(Name, std::ios::binary | std::ios::trunc);
  Out << Text;
}

// The file's bytes, or "<missing>" when it cannot be opened.
inline std::string FileText(const std::string& Name) {
  std::ifstream In(Name, std::ios::binary);
  if (!In) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}
