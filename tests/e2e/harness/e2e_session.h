// A program running in a pseudo-terminal (80 x 25 unless resized), in a fresh temporary
// working directory, with its output shown on a virtual terminal.
//
// Every wait has a time-out. A wait that runs out, or that finds the
// program ended, fails the test at the caller's line with the screen
// printed, and the program's exit code when it has ended. After such a
// failure the waits for the screen return false at once.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "e2e_keys.h"
#include "e2e_screen.h"

namespace e2e {

using TWhere = std::source_location;

class TPtySession {
 public:
  // Makes the working directory.
  TPtySession();
  // Kills the program if it still runs, closes the terminal and removes
  // the working directory with everything in it.
  ~TPtySession();
  TPtySession(const TPtySession&) = delete;
  TPtySession& operator=(const TPtySession&) = delete;

  // The working directory, and its files as bytes (names are relative to it).
  const std::string& Dir() const { return WorkDir; }
  bool WriteFile(std::string_view Name, std::string_view Bytes,
                 TWhere Where = TWhere::current());
  std::optional<std::string> ReadFile(std::string_view Name) const;
  // The names in the working directory, sorted.
  std::vector<std::string> Files() const;

  // Starts Path with Args in the working directory, LANG=C.UTF-8, no LC_*
  // variables, TERM=xterm and HOME set to the working directory, then waits
  // until its first output has gone quiet (or the program has ended). The
  // launch set beforehand changes the directory, the variables and the user.
  bool StartProgram(const std::string& Path, const std::vector<std::string>& Args = {},
                    TWhere Where = TWhere::current());

  // How StartProgram runs the program.
  struct TLaunch {
    // A directory below the working directory, which the test has made.
    std::string SubDir;
    // "NAME=value" entries, each in the place of the variable of that name.
    std::vector<std::string> Environment;
    // The unprivileged user 65534 (nobody): the permission bits refuse it
    // what they say. The working directory becomes readable to it, but not
    // writable, and it runs a copy of the program in a directory of its
    // own beside the working directory, so a checkout that only its owner
    // may enter does not keep it from its program.
    bool AsNobody = false;
    // As a shell's job: in a process group of its own that a parent in its
    // session waits for, so that SIGTSTP really stops it.
    bool JobControl = false;
    // Standard input is a pipe instead of the terminal: what is typed (and
    // what the terminal answers) goes into the pipe, and EndInput closes
    // it, so the input can end while the terminal stays. Not with JobControl.
    bool KeysThroughPipe = false;
  };
  void SetLaunch(TLaunch Settings) { Launch = std::move(Settings); }

  // The terminal takes bytes one by one, as a code page terminal, instead
  // of UTF-8.
  void UseCodePageTerminal() { Terminal.SetUtf8(false); }
  // Bytes shown on the terminal before the program starts, as a shell
  // would have left them.
  void ShowBeforeStart(std::string_view Bytes) { Terminal.Write(Bytes); }

  // Every byte the program has written to its terminal so far.
  const std::string& Output() const { return Written; }
  // Sends Sig to the program.
  bool Signal(int Sig, TWhere Where = TWhere::current());
  // Waits until the program is stopped (launched as a job).
  bool WaitUntilStopped(TWhere Where = TWhere::current());

  // Sends Bytes as typed (all at once), then waits until the output is quiet.
  // The quiet wait also gives a lone Esc at the end its pause.
  bool Type(std::string_view Bytes, TWhere Where = TWhere::current());
  bool Key(TKeyName Name, TWhere Where = TWhere::current());
  bool Alt(char C, TWhere Where = TWhere::current());
  bool Ctrl(char Letter, TWhere Where = TWhere::current());
  // Sends the pieces one by one, Gap apart, as a slow line delivers a key's
  // bytes, then waits until the output is quiet.
  bool TypeSplit(const std::vector<std::string>& Pieces, std::chrono::milliseconds Gap,
                 TWhere Where = TWhere::current());

  // Gives the terminal a new size, Cols x Rows: before StartProgram, the size
  // the program starts in; afterwards, a resize that the program learns of
  // by SIGWINCH, after which the output is waited for until it is quiet.
  bool Resize(int Cols, int Rows, TWhere Where = TWhere::current());
  // Sends Bytes as typed, gives the terminal a new size Gap later, then
  // waits until the output is quiet: a key typed at the edge of a resize.
  bool TypeThenResize(std::string_view Bytes, std::chrono::milliseconds Gap, int Cols, int Rows,
                      TWhere Where = TWhere::current());

  // Waits until nothing has been written for QuietTime and the program is
  // no longer busy (on a processor or waiting for the disk): the program
  // writes what a key changed only when it is done with the key.
  bool Settle(TWhere Where = TWhere::current());
  // Waits until Text (code page 437 bytes) stands on one row, then settles.
  bool WaitFor(std::string_view Text, TWhere Where = TWhere::current());
  // Waits until Done holds for the screen, then settles. What names the
  // condition in the failure message.
  bool WaitUntil(const std::function<bool(const TScreen&)>& Done, std::string_view What,
                 TWhere Where = TWhere::current());

  TScreen Screen() const { return Terminal.Screen(); }

  // The terminal settings now (empty once the terminal is closed), and as
  // they were before the program started.
  std::optional<termios> TerminalSettings() const;
  const termios& SettingsAtStart() const { return StartSettings; }

  // Waits for the program to end: its exit code, 128 + the signal that
  // killed it, or -1 when it did not end in time (it is then killed, and
  // later calls give 128 + SIGKILL).
  int WaitForExit(TWhere Where = TWhere::current());
  // Closes the terminal (the program gets SIGHUP) and waits for it to end.
  int Close(TWhere Where = TWhere::current());
  // Closes the pipe of TLaunch::KeysThroughPipe: the program reads the end
  // of its input, and the terminal stays open.
  bool EndInput(TWhere Where = TWhere::current());

  // The time-out of every wait; the default suits a loaded machine.
  void SetTimeout(std::chrono::milliseconds Limit) { Timeout = Limit; }

  static constexpr std::chrono::milliseconds QuietTime{100};

 private:
  enum class TPump { Data, Nothing, Ended };

  void Answer(std::string_view Reply);
  // Where typed keys and the terminal's answers go.
  int KeysInput() const { return KeysPipe >= 0 ? KeysPipe : Master; }
  TPump PumpFor(std::chrono::milliseconds Limit);
  bool WaitForOutput(TWhere Where);
  // The program's state letter in /proc ("R" running, "S" sleeping, "T"
  // stopped ...); ' ' when none can be read.
  char ProgramState() const;
  bool ProgramBusy() const;
  bool WriteAll(std::string_view Bytes, TWhere Where);
  // Reads the output until Gap has passed.
  void PumpDuring(std::chrono::milliseconds Gap);
  // The new size, which the program learns of by SIGWINCH once it runs.
  bool SetSize(int NewCols, int NewRows, TWhere Where);
  // Path copied into a new directory open to all (ProgramCopyDir); Copy
  // names the copy.
  bool CopyProgramForNobody(const std::string& Path, std::string& Copy);
  bool Fail(TWhere Where, std::string_view Message);
  void Reap(int Status);
  void Kill();

  std::string WorkDir;
  std::string ProgramCopyDir;  // with TLaunch::AsNobody, removed with the session
  TLaunch Launch;
  TVirtualTerminal Terminal;
  int Master = -1;
  int KeysPipe = -1;  // the pipe's end the keys go into, with KeysThroughPipe
  bool InputEnded = false;
  pid_t Pid = -1;      // what was started: the program, or the parent of its job
  pid_t Program = -1;  // the program itself
  std::string Written;
  std::optional<int> ExitCode;
  bool OutputEnded = false;
  bool Broken = false;
  termios StartSettings{};
  int Cols = ScreenWidth;
  int Rows = ScreenHeight;
  std::chrono::milliseconds Timeout{10000};
};

// Terminal settings as text, so that two of them compare with a readable
// difference.
std::string DescribeSettings(const termios& Settings);

}  // namespace e2e
