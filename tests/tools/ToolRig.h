// Helpers for the side-tool tests, beside the screen + keys fixture: keys
// typed in stages (a notice box drops the keys typed ahead of it), every
// extended key a terminal sends, and a fresh working directory.
#pragma once

#include "ExtendedKeys.h"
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

// ---- Keys in stages

// A notice box drops the keys typed ahead of it once it has its key: the
// keys after it go in a later stage. A stage ends with the key that closes
// the notice, so the notice finds the end of that stage's keys, and the
// keys of the next stage are read from then on. When the last stage runs
// out, the test fails, or, with KeepScreen, the screen is kept for Show and
// the program unwinds on the Esc it then reads. Make it after the
// fixture's first keys are pressed.
class TKeyStages {
 public:
  enum class TAtEnd { Fail, KeepScreen };

  explicit TKeyStages(std::vector<std::string> Later = {}, TAtEnd AtEnd = TAtEnd::Fail)
      : First(zConsole::Keyboard), AtEnd(AtEnd) {
    for (const std::string& Keys : Later) {
      int Ends[2] = {-1, -1};
      EXPECT_EQ(pipe(Ends), 0);
      EXPECT_EQ(write(Ends[1], Keys.data(), Keys.size()), static_cast<ssize_t>(Keys.size()));
      close(Ends[1]);
      Fds.push_back(Ends[0]);
      Readers.push_back(
          std::make_unique<m_Input::TInput>(Ends[0], zCodePage437::TEncodingMode::CodePage437));
    }
    First->SetEndOfInputHandler([this] { NextStage(); });
    for (auto& Reader : Readers) Reader->SetEndOfInputHandler([this] { NextStage(); });
  }
  ~TKeyStages() {
    EXPECT_EQ(Used, Readers.size()) << "keys of a later stage were never read";
    zConsole::Keyboard = First;
    Readers.clear();
    for (int Fd : Fds) close(Fd);
  }
  TKeyStages(const TKeyStages&) = delete;
  TKeyStages& operator=(const TKeyStages&) = delete;

  // The last stage ran out.
  bool Ended() const { return EndSeen; }
  // Paints the screen kept when the last stage ran out.
  void Show() const {
    ASSERT_TRUE(EndSeen) << "the program never waited for a key after the last one";
    zConsole::RestoreScreen(Kept);
  }

 private:
  void NextStage() {
    if (Used < Readers.size()) {
      zConsole::Keyboard = Readers[Used++].get();
      return;
    }
    if (EndSeen) return;
    EndSeen = true;
    zConsole::SaveScreen(Kept);
    if (AtEnd == TAtEnd::Fail) ADD_FAILURE() << "the program ran out of keys";
  }

  m_Input::TInput* First;
  TAtEnd AtEnd;
  std::vector<std::unique_ptr<m_Input::TInput>> Readers;
  std::vector<int> Fds;
  std::size_t Used = 0;
  bool EndSeen = false;
  m_Types::TConsoleImageRec Kept{};
};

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
