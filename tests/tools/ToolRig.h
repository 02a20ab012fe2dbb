// Helpers for the side-tool tests, beside the screen + keys fixture: the
// keys of the browsers, keys typed in stages, every extended key a terminal
// sends, and a fresh working directory.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ExtendedKeys.h"
#include "KeyStages.h"
#include "m_Input.h"
#include "m_Types.h"
#include "zCodePage437.h"
#include "zConsole.h"

// ---- Keys

namespace ToolKeys {

inline const std::string Enter = "\r";
inline const std::string Esc = "\x1B";  // last, or before a byte that is no letter or digit
inline const std::string Tab = "\t";
inline const std::string Up = "\x1B[A";
inline const std::string Down = "\x1B[B";
inline const std::string CtrlY = "\x19";  // empties a field

// The open browser: the N-th file of its list (1 the first).
inline std::string PickFile(int N) {
  std::string Keys;
  for (int I = 1; I < N; ++I) Keys += Down;
  return Keys + Enter;
}
// The save browser: the name line reached by Tab, Tab; Name typed over the
// default one, or the default taken when Name is empty.
inline std::string SaveAs(const std::string& Name = "") {
  return Tab + Tab + (Name.empty() ? "" : CtrlY + Name) + Enter;
}


}  // namespace ToolKeys

// ---- Files

// A fresh directory, made the current one; removed with everything in it
// at the end, and the old current directory back. Its path ends in "/".
class TWorkDir {
 public:
  TWorkDir() {
    char Buf[PATH_MAX];
    Before = getcwd(Buf, sizeof Buf) ? Buf : "";
    std::string Pattern = (std::filesystem::temp_directory_path() / "tools-XXXXXX").string();
    EXPECT_NE(mkdtemp(Pattern.data()), nullptr);
    std::error_code Ignored;
    Root = std::filesystem::canonical(Pattern, Ignored).string() + "/";
    EXPECT_EQ(chdir(Root.c_str()), 0);
  }
  ~TWorkDir() {
    EXPECT_EQ(chdir(Before.c_str()), 0);
    std::error_code Ignored;
    std::filesystem::remove_all(Root, Ignored);
  }
  TWorkDir(const TWorkDir&) = delete;
  TWorkDir& operator=(const TWorkDir&) = delete;

  const std::string& Path() const { return Root; }
  std::string Path(const std::string& Name) const { return Root + Name; }

  std::string Write(const std::string& Name, const std::vector<uint8_t>& Bytes) const {
    const std::string Full = Path(Name);
    std::ofstream Out(Full, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Bytes.data()),
              static_cast<std::streamsize>(Bytes.size()));
    EXPECT_TRUE(Out.good()) << Full;
    return Full;
  }
  std::vector<uint8_t> Read(const std::string& Name) const {
    std::ifstream In(Path(Name), std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& Name) const { return std::filesystem::exists(Path(Name)); }
  // The names in the directory, sorted, as one line.
  std::string Listing() const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Root))
      Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    std::string Line;
    for (const std::string& Name : Names) Line += (Line.empty() ? "" : " ") + Name;
    return Line;
  }

 private:
  std::string Before;
  std::string Root;
};
