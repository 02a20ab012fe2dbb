/*
 * Implements the dialog-test helpers declared in DialogRig.h. TScreenAtEnd takes over the
 * end-of-input handler of zConsole::Keyboard. When the dialog asks for one key too many, it saves
 * the screen and can then switch the keyboard to a second reader fed from a pipe. TTempTree
 * creates a unique temporary directory with mkdtemp and removes it recursively when destroyed.
 * CurrentDirectory wraps getcwd.
 */
#include "DialogRig.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "m_Input.h"
#include "m_Output.h"
#include "zCodePage437.h"
#include "zConsole.h"

// All of More is written into the pipe and the write end is closed at once. The second reader
// therefore reaches end of input right after More, and its handler then fails the test.
TScreenAtEnd::TScreenAtEnd(const std::string& More) {
  if (!More.empty()) {
    int Ends[2] = {-1, -1};
    EXPECT_EQ(pipe(Ends), 0);
    EXPECT_EQ(write(Ends[1], More.data(), More.size()), static_cast<ssize_t>(More.size()));
    close(Ends[1]);
    MoreRead = Ends[0];
    MoreReader =
        std::make_unique<m_Input::TInput>(MoreRead, zCodePage437::TEncodingMode::CodePage437);
    MoreReader->SetEndOfInputHandler([] { ADD_FAILURE() << "the dialog ran out of keys"; });
  }
  // The handler captures this and is set on the keyboard current at construction, so the object
  // must be built once the fixture's keys are in place.
  zConsole::Keyboard->SetEndOfInputHandler([this] { Keep(); });
}

TScreenAtEnd::~TScreenAtEnd() {
  if (MoreReader) {
    // The console layer must not keep a reader that is going.
    if (zConsole::Keyboard == MoreReader.get()) zConsole::Keyboard = nullptr;
    MoreReader.reset();
    // The reader is destroyed before the descriptor it reads from is closed.
    close(MoreRead);
  }
}

// The screen is saved before the keyboard is switched, so Kept shows the dialog as it waited.
// Later keys then come from More.
void TScreenAtEnd::Keep() {
  zConsole::SaveScreen(Kept);
  WasSeen = true;
  if (MoreReader) zConsole::Keyboard = MoreReader.get();
}

void TScreenAtEnd::Show() const {
  // A failed ASSERT returns from Show, so an unseen screen is never painted.
  ASSERT_TRUE(WasSeen) << "the dialog never asked for another key";
  zConsole::RestoreScreen(Kept);
}

TTempTree::TTempTree() {
  std::string Pattern = (std::filesystem::temp_directory_path() / "dialogs-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in Pattern in place, so Pattern then names the directory it made.
  const char* Made = mkdtemp(Pattern.data());
  EXPECT_NE(Made, nullptr);
  // Open to every user, for the tests that drop to an unprivileged one.
  chmod(Pattern.c_str(), 0755);
  // As the browsers read it back from the system.
  std::error_code Ignored;
  Root = std::filesystem::canonical(Pattern, Ignored).string() + "/";
}

TTempTree::~TTempTree() {
  std::error_code Ignored;
  std::filesystem::remove_all(Root, Ignored);
}

void TTempTree::MakeDir(const std::string& Name, unsigned Mode) const {
  const std::string Full = Root + Name;
  // mkdir's mode is reduced by the umask, so chmod then sets Mode exactly.
  ASSERT_EQ(mkdir(Full.c_str(), 0755), 0) << Full;
  ASSERT_EQ(chmod(Full.c_str(), Mode), 0) << Full;
}

void TTempTree::MakeFile(const std::string& Name) const {
  const std::string Full = Root + Name;
  // O_TRUNC empties an existing file, so the file is always left empty.
  const int Fd = open(Full.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(Fd, 0) << Full;
  close(Fd);
}

std::string CurrentDirectory() {
  char Buf[PATH_MAX];
  // getcwd returns null when the path does not fit in PATH_MAX or cannot be read.
  return getcwd(Buf, sizeof Buf) ? std::string(Buf) : std::string();
}
