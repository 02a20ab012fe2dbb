/*
 * Runs a program under test on a pseudo-terminal and feeds everything it writes into a virtual
 * terminal, so tests can type keys and read the screen. StartProgram builds the argument list and
 * environment, forks with forkpty and holds the child on a pipe until the terminal's start
 * settings are read. All reading goes through PumpFor, which appends to Written and the terminal,
 * and the waits (Settle, WaitUntil, WriteAll, WaitForExit) loop around it until a deadline set by
 * Timeout. Fail reports through gtest with the screen and sets Broken, so later waits return false
 * at once, and Reap records the exit code and drains the last output.
 */
#include "e2e_session.h"

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

// The parent's variables, which ChildEnvironment copies into the child's environment.
extern char** environ;

namespace e2e {

namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Variables that would change the program's locale or terminal; the
// session sets its own.
bool IsReplacedVariable(std::string_view Entry) {
  // Matched as prefixes: "LC_" catches every locale category, while the '=' in "TERM=" keeps names
  // such as TERMINFO.
  const std::string_view Names[] = {"LANG=", "LANGUAGE=", "LC_", "TERM=", "HOME=",
                                    "COLUMNS=", "LINES="};
  for (std::string_view Name : Names) {
    if (Entry.substr(0, Name.size()) == Name) return true;
  }
  return false;
}

// Builds the environment in three layers: the parent's variables without the replaced ones, then
// the fixed locale, terminal and home, then each Replacing entry, which first removes any entry of
// the same name. For example, Replacing {"TERM=vt100"} erases the "TERM=xterm" pushed just before
// and appends "TERM=vt100".
std::vector<std::string> ChildEnvironment(const std::string& Home,
                                          const std::vector<std::string>& Replacing) {
  std::vector<std::string> Env;
  for (char** E = environ; *E != nullptr; ++E) {
    if (!IsReplacedVariable(*E)) Env.emplace_back(*E);
  }
  Env.push_back("LANG=C.UTF-8");
  Env.push_back("TERM=xterm");
  Env.push_back("HOME=" + Home);
  for (const std::string& Entry : Replacing) {
    // Name keeps its '=', so "TERM=" removes TERM but not TERMINFO.
    const std::string Name = Entry.substr(0, Entry.find('=') + 1);
    std::erase_if(Env, [&](const std::string& Old) { return Old.compare(0, Name.size(), Name) == 0; });
    Env.push_back(Entry);
  }
  return Env;
}

// The user of TLaunch::AsNobody.
constexpr uid_t Nobody = 65534;

// The first directory on the way to Path that other users may not pass
// through (no search bit for others), '' when they can reach Path.
std::string BarredDirectory(const std::filesystem::path& Path) {
  // Starts at the directory holding Path and climbs one level at a time up to the root. A
  // directory that cannot be stat'ed counts as barred. For /tmp/d, it checks /tmp and then /; if
  // both have the search bit for others, the result is "".
  std::filesystem::path Dir = std::filesystem::absolute(Path).parent_path();
  for (;;) {
    struct stat Info {};
    if (stat(Dir.c_str(), &Info) != 0 || (Info.st_mode & S_IXOTH) == 0) return Dir.string();
    if (Dir == Dir.root_path()) return "";
    Dir = Dir.parent_path();
  }
}

// The forked terminal's session leader as a shell with job control: the
// program runs in a process group of its own in the foreground, and this
// process ends as the program did. Only async-signal-safe calls.
[[noreturn]] void RunAsJob(const char* Dir, const char* Path, char** Argv, char** Envp) {
  // The job blocks on Ready until this process has made its group the foreground one, so it never
  // runs or reads the terminal before tcsetpgrp.
  int Ready[2];
  if (pipe(Ready) != 0) _exit(127);
  const pid_t Job = fork();
  if (Job == 0) {
    // Both sides call setpgid, so the group exists whichever process runs first.
    setpgid(0, 0);
    close(Ready[1]);
    char Byte;
    while (read(Ready[0], &Byte, 1) < 0 && errno == EINTR) {
    }
    if (chdir(Dir) == 0) execve(Path, Argv, Envp);
    _exit(127);
  }
  if (Job < 0) _exit(127);
  setpgid(Job, Job);
  // Standard input here is the pty slave, and this process leads the session, so it may hand the
  // foreground to the job.
  tcsetpgrp(STDIN_FILENO, Job);
  // The hang-up when the terminal closes is the program's to answer.
  struct sigaction Ignore = {};
  Ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &Ignore, nullptr);
  if (write(Ready[1], "x", 1) != 1) _exit(127);
  int Status = 0;
  // waitpid has no WUNTRACED, so a stopped job does not end the wait. A job killed by SIGTERM (15)
  // makes this process exit with 143, the same as ExitCodeOf.
  while (waitpid(Job, &Status, 0) < 0) {
    if (errno != EINTR) _exit(127);
  }
  _exit(WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status));
}

// The pointers point into Strings' own buffers and end with the nullptr that execve needs. They
// hold only while Strings lives unchanged, so they are taken after the last edit to ArgStrings.
std::vector<char*> PointersOf(std::vector<std::string>& Strings) {
  std::vector<char*> Out;
  for (std::string& S : Strings) Out.push_back(S.data());
  Out.push_back(nullptr);
  return Out;
}

// Clamped to zero, so a deadline already past gives select a zero wait instead of a negative one.
milliseconds Until(TClock::time_point Deadline) {
  auto Left = std::chrono::duration_cast<milliseconds>(Deadline - TClock::now());
  return std::max(Left, milliseconds(0));
}

// Gives -1 for a status that is neither an exit nor a signal.
int ExitCodeOf(int Status) {
  if (WIFEXITED(Status)) return WEXITSTATUS(Status);
  if (WIFSIGNALED(Status)) return 128 + WTERMSIG(Status);
  return -1;
}

}  // namespace

// The terminal's answers to queries go through Answer to the program's input. If mkdtemp fails,
// WorkDir stays empty and StartProgram refuses to run.
TPtySession::TPtySession()
    : Terminal([this](std::string_view Reply) { Answer(Reply); }) {
  std::string Template = (std::filesystem::temp_directory_path() / "quiltrix-e2e-XXXXXX").string();
  if (mkdtemp(Template.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a working directory: " << std::strerror(errno);
    return;
  }
  WorkDir = Template;
}

// Kill comes first, so the program is killed and reaped before its terminal and pipe close.
TPtySession::~TPtySession() {
  Kill();
  if (Master >= 0) close(Master);
  if (KeysPipe >= 0) close(KeysPipe);
  std::error_code Ignored;
  if (!WorkDir.empty()) std::filesystem::remove_all(WorkDir, Ignored);
  if (!ProgramCopyDir.empty()) std::filesystem::remove_all(ProgramCopyDir, Ignored);
}

// ProgramCopyDir is set as soon as the directory exists, so the destructor removes it even when a
// later step fails. Mode 0755 on both the directory and the copy lets nobody enter and execute.
bool TPtySession::CopyProgramForNobody(const std::string& Path, std::string& Copy) {
  std::string Template = (std::filesystem::temp_directory_path() / "quiltrix-e2e-bin-XXXXXX").string();
  if (mkdtemp(Template.data()) == nullptr) return false;
  ProgramCopyDir = Template;
  if (chmod(ProgramCopyDir.c_str(), 0755) != 0) return false;
  const std::filesystem::path Target = std::filesystem::path(ProgramCopyDir) / std::filesystem::path(Path).filename();
  std::error_code Error;
  std::filesystem::copy_file(Path, Target, Error);
  if (Error || chmod(Target.c_str(), 0755) != 0) return false;
  Copy = Target.string();
  return true;
}

// The file is truncated and overwritten. The stream is checked after close, so an error on the
// final flush also fails.
bool TPtySession::WriteFile(std::string_view Name, std::string_view Bytes, TWhere Where) {
  std::ofstream Out(WorkDir + "/" + std::string(Name), std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  Out.close();
  if (!Out) {
    ADD_FAILURE_AT(Where.file_name(), Where.line()) << "cannot write " << Name;
    return false;
  }
  return true;
}

// A directory or a missing name gives nullopt.
std::optional<std::string> TPtySession::ReadFile(std::string_view Name) const {
  std::string Path = WorkDir + "/" + std::string(Name);
  if (!std::filesystem::is_regular_file(Path)) return std::nullopt;
  std::ifstream In(Path, std::ios::binary);
  if (!In) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// The error_code overload makes a missing WorkDir give an empty list instead of an exception.
std::vector<std::string> TPtySession::Files() const {
  std::vector<std::string> Names;
  std::error_code Ignored;
  for (const auto& Entry : std::filesystem::directory_iterator(WorkDir, Ignored)) {
    Names.push_back(Entry.path().filename().string());
  }
  std::sort(Names.begin(), Names.end());
  return Names;
}

bool TPtySession::StartProgram(const std::string& Path, const std::vector<std::string>& Args,
                               TWhere Where) {
  if (Pid >= 0) return Fail(Where, "a program is already running");
  if (WorkDir.empty()) return Fail(Where, "there is no working directory");

  // argv[0] starts as Path and is replaced below when nobody runs a copy.
  std::vector<std::string> ArgStrings{Path};
  ArgStrings.insert(ArgStrings.end(), Args.begin(), Args.end());
  std::vector<std::string> EnvStrings = ChildEnvironment(WorkDir, Launch.Environment);
  const std::string StartDir = Launch.SubDir.empty() ? WorkDir : WorkDir + "/" + Launch.SubDir;
  const bool AsNobody = Launch.AsNobody;
  std::string Binary = Path;
  if (AsNobody) {
    // 0755 lets nobody enter and read the working directory but not write to it.
    if (chmod(WorkDir.c_str(), 0755) != 0) return Fail(Where, "cannot open the working directory to nobody");
    const std::string Barred = BarredDirectory(WorkDir);
    if (!Barred.empty())
      return Fail(Where, "nobody cannot reach the working directory: " + Barred +
                             " is closed to other users (set TMPDIR to a directory open to all)");
    // The program's own directory may lie in a checkout only its owner may
    // enter: nobody runs a copy beside the working directory.
    if (!CopyProgramForNobody(Path, Binary)) return Fail(Where, "cannot copy the program where nobody reaches it");
  }
  ArgStrings[0] = Binary;
  if (Launch.KeysThroughPipe && Launch.JobControl) {
    return Fail(Where, "a job reads its keys from the terminal");
  }
  std::vector<char*> Argv = PointersOf(ArgStrings);
  std::vector<char*> Envp = PointersOf(EnvStrings);

  // The child waits on Go until the settings before its start are read.
  int Go[2];
  // O_CLOEXEC keeps these pipe ends out of the executed program; dup2 onto standard input makes a
  // copy without the flag.
  if (pipe2(Go, O_CLOEXEC) != 0) return Fail(Where, "pipe2 failed");
  int Keys[2] = {-1, -1};
  if (Launch.KeysThroughPipe) {
    if (pipe2(Keys, O_CLOEXEC) != 0) {
      close(Go[0]);
      close(Go[1]);
      return Fail(Where, "pipe2 failed");
    }
    // A write after the program has ended must fail, not end the test.
    signal(SIGPIPE, SIG_IGN);
  }
  winsize Size{};
  Size.ws_row = static_cast<unsigned short>(Rows);
  Size.ws_col = static_cast<unsigned short>(Cols);
  // Master receives the master side; the child becomes a session leader with the slave as standard
  // input, output and error.
  Pid = forkpty(&Master, nullptr, nullptr, &Size);
  if (Pid == 0) {
    // Child: only async-signal-safe calls from here on.
    close(Go[1]);
    char Byte;
    while (read(Go[0], &Byte, 1) < 0 && errno == EINTR) {
    }
    if (Keys[0] >= 0 && dup2(Keys[0], STDIN_FILENO) < 0) _exit(127);
    // setgroups and setgid need privileges that setuid gives up, so setuid must come last.
    const bool Dropped =
        !AsNobody || (setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0);
    // RunAsJob never returns, so the execve below runs only without JobControl.
    if (Dropped && Launch.JobControl)
      RunAsJob(StartDir.c_str(), Binary.c_str(), Argv.data(), Envp.data());
    if (Dropped && chdir(StartDir.c_str()) == 0) execve(Binary.c_str(), Argv.data(), Envp.data());
    // Written to the terminal, so the failure screen shows why the start failed.
    const char Message[] = "e2e: cannot start the program\r\n";
    if (write(STDOUT_FILENO, Message, sizeof Message - 1) < 0) _exit(127);
    _exit(127);
  }
  close(Go[0]);
  if (Keys[0] >= 0) close(Keys[0]);
  KeysPipe = Keys[1];
  // Non-blocking, so WriteAll can keep reading output while the program does not read its keys.
  if (KeysPipe >= 0) fcntl(KeysPipe, F_SETFL, fcntl(KeysPipe, F_GETFL) | O_NONBLOCK);
  if (Pid < 0) {
    close(Go[1]);
    Master = -1;
    return Fail(Where, std::string("forkpty failed: ") + std::strerror(errno));
  }
  // Read before the child is released, so these are the settings before the program can change
  // them.
  tcgetattr(Master, &StartSettings);
  fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
  bool Released = write(Go[1], "x", 1) == 1;
  close(Go[1]);
  if (!Released) return Fail(Where, "cannot release the program");
  // A program that ended without writing also passes here; Settle then returns true at once
  // because the output has ended.
  if (!WaitForOutput(Where)) return false;
  // The job has the terminal before it writes a byte.
  Program = Launch.JobControl ? tcgetpgrp(Master) : Pid;
  return Settle(Where);
}

bool TPtySession::Signal(int Sig, TWhere Where) {
  // Once ExitCode is set, the process has been reaped, so its pid no longer names the program.
  if (Program <= 0 || ExitCode) return Fail(Where, "no program runs to signal");
  if (kill(Program, Sig) != 0) return Fail(Where, std::string("kill failed: ") + std::strerror(errno));
  return true;
}

// The name in parentheses may hold spaces or ')', hence rfind. For "12 (a) b) S 1", the last ')'
// is followed by a space, and Close + 2 gives 'S'.
char TPtySession::ProgramState() const {
  if (Program <= 0) return ' ';
  // "pid (name) state ...": the state follows the last parenthesis.
  std::ifstream In("/proc/" + std::to_string(Program) + "/stat");
  const std::string Line((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  const std::size_t Close = Line.rfind(')');
  return Close != std::string::npos && Close + 2 < Line.size() ? Line[Close + 2] : ' ';
}

// Counts as busy when running ('R') or in uninterruptible disk wait ('D'); once ExitCode is set,
// it is never busy.
bool TPtySession::ProgramBusy() const {
  const char State = ProgramState();
  return !ExitCode && (State == 'R' || State == 'D');
}

bool TPtySession::WaitUntilStopped(TWhere Where) {
  if (Broken) return false;
  auto Deadline = TClock::now() + Timeout;
  for (;;) {
    if (ProgramState() == 'T') return true;
    if (TClock::now() >= Deadline) return Fail(Where, "the program never stopped");
    // PumpFor returns at once after the output ends, so the sleep keeps the loop from spinning.
    if (PumpFor(milliseconds(5)) == TPump::Ended) std::this_thread::sleep_for(milliseconds(5));
  }
}

bool TPtySession::Type(std::string_view Bytes, TWhere Where) {
  return WriteAll(Bytes, Where) && Settle(Where);
}

bool TPtySession::Key(TKeyName Name, TWhere Where) { return Type(KeyBytes(Name), Where); }

bool TPtySession::Alt(char C, TWhere Where) { return Type(AltBytes(C), Where); }

bool TPtySession::Ctrl(char Letter, TWhere Where) { return Type(CtrlBytes(Letter), Where); }

// Output is pumped only between pieces, never before the first one.
bool TPtySession::TypeSplit(const std::vector<std::string>& Pieces, milliseconds Gap,
                            TWhere Where) {
  bool First = true;
  for (const std::string& Piece : Pieces) {
    if (!First) PumpDuring(Gap);
    First = false;
    if (!WriteAll(Piece, Where)) return false;
  }
  return Settle(Where);
}

bool TPtySession::Resize(int NewCols, int NewRows, TWhere Where) {
  // Before the start, only the size is stored for forkpty, and there is nothing to settle.
  return SetSize(NewCols, NewRows, Where) && (Pid < 0 || Settle(Where));
}

bool TPtySession::TypeThenResize(std::string_view Bytes, milliseconds Gap, int NewCols, int NewRows,
                                 TWhere Where) {
  if (!WriteAll(Bytes, Where)) return false;
  PumpDuring(Gap);
  return SetSize(NewCols, NewRows, Where) && Settle(Where);
}

// Reading on meanwhile, so the program is never held up by its output.
void TPtySession::PumpDuring(milliseconds Gap) {
  const auto Due = TClock::now() + Gap;
  while (TClock::now() < Due && PumpFor(Until(Due)) != TPump::Ended) {
  }
}

// Cols and Rows are stored before the Pid check, so StartProgram's forkpty uses them.
bool TPtySession::SetSize(int NewCols, int NewRows, TWhere Where) {
  if (Broken) return false;
  Cols = NewCols;
  Rows = NewRows;
  Terminal.Resize(Cols, Rows);
  if (Pid < 0) return true;
  if (Master < 0 || OutputEnded) return Fail(Where, "the program's terminal is closed");
  winsize Size{};
  Size.ws_row = static_cast<unsigned short>(Rows);
  Size.ws_col = static_cast<unsigned short>(Cols);
  // The kernel sends SIGWINCH to the program.
  if (ioctl(Master, TIOCSWINSZ, &Size) != 0)
    return Fail(Where, std::string("cannot resize: ") + std::strerror(errno));
  return true;
}

// Returns once QuietTime has passed since the last data and the program is not busy. With
// QuietTime 100 ms: data at t=0 and t=30 pushes the quiet point to t=130; if the program is still
// busy then, it is checked again every 5 ms until the deadline. An output that has ended counts as
// settled.
bool TPtySession::Settle(TWhere Where) {
  if (Broken) return false;
  auto Deadline = TClock::now() + Timeout;
  auto LastOutput = TClock::now();
  // How often a busy program is looked at again once its output is quiet.
  constexpr milliseconds BusyLook{5};
  while (!OutputEnded) {
    auto Now = TClock::now();
    auto Quiet = std::chrono::duration_cast<milliseconds>(Now - LastOutput);
    if (Quiet >= QuietTime && !ProgramBusy()) return true;
    if (Now >= Deadline) return Fail(Where, "the output never went quiet");
    const milliseconds Wait = Quiet < QuietTime ? QuietTime - Quiet : BusyLook;
    if (PumpFor(std::min(Wait, Until(Deadline))) == TPump::Data) {
      LastOutput = TClock::now();
    }
  }
  return true;
}

// The text is quoted in the failure message.
bool TPtySession::WaitFor(std::string_view Text, TWhere Where) {
  return WaitUntil([Text](const TScreen& S) { return S.Contains(Text); },
                   "\"" + std::string(Text) + "\"", Where);
}

bool TPtySession::WaitUntil(const std::function<bool(const TScreen&)>& Done,
                            std::string_view What, TWhere Where) {
  if (Broken) return false;
  auto Deadline = TClock::now() + Timeout;
  // Done is checked before any pump, so a condition that already holds goes straight to Settle.
  while (!Done(Screen())) {
    if (OutputEnded) return Fail(Where, "the program ended before showing " + std::string(What));
    if (TClock::now() >= Deadline) return Fail(Where, "timed out waiting for " + std::string(What));
    // The result is not needed: the next pass checks Done and OutputEnded.
    PumpFor(Until(Deadline));
  }
  return Settle(Where);
}

std::optional<termios> TPtySession::TerminalSettings() const {
  termios Now{};
  if (Master < 0 || tcgetattr(Master, &Now) != 0) return std::nullopt;
  return Now;
}

// Polls with WNOHANG and keeps reading in between. With JobControl, Pid is the leader, whose exit
// code mirrors the job's.
int TPtySession::WaitForExit(TWhere Where) {
  if (ExitCode) return *ExitCode;
  if (Pid < 0) return -1;
  auto Deadline = TClock::now() + Timeout;
  while (true) {
    int Status = 0;
    if (waitpid(Pid, &Status, WNOHANG) == Pid) {
      Reap(Status);
      return *ExitCode;
    }
    if (TClock::now() >= Deadline) {
      Fail(Where, "the program did not end");
      Kill();
      return -1;
    }
    // Reading on lets the program write its last bytes into a full terminal.
    if (OutputEnded) {
      std::this_thread::sleep_for(milliseconds(5));
    } else {
      PumpFor(std::min(milliseconds(5), Until(Deadline)));
    }
  }
}

// OutputEnded is set, so PumpFor reads nothing more from the closed descriptor.
int TPtySession::Close(TWhere Where) {
  if (Master >= 0) {
    close(Master);
    Master = -1;
    OutputEnded = true;
  }
  return WaitForExit(Where);
}

// InputEnded makes WriteAll refuse later keys and makes Answer drop the terminal's replies.
bool TPtySession::EndInput(TWhere Where) {
  if (KeysPipe < 0) return Fail(Where, "the keys go through no pipe");
  close(KeysPipe);
  KeysPipe = -1;
  InputEnded = true;
  return true;
}

// A failed write of a reply is dropped without a failure.
void TPtySession::Answer(std::string_view Reply) {
  // The terminal's answer to a query arrives as input, like typed keys.
  if (!InputEnded && KeysInput() >= 0 && write(KeysInput(), Reply.data(), Reply.size()) < 0) return;
}

// One select and at most one read of up to 4096 bytes. A 1500 ms limit becomes tv_sec 1 and
// tv_usec 500000. A read of 0 or a read error other than EAGAIN or EINTR marks the output as
// ended.
TPtySession::TPump TPtySession::PumpFor(milliseconds Limit) {
  if (OutputEnded) return TPump::Ended;
  fd_set Readable;
  FD_ZERO(&Readable);
  FD_SET(Master, &Readable);
  timeval Wait{};
  Wait.tv_sec = static_cast<time_t>(Limit.count() / 1000);
  Wait.tv_usec = static_cast<suseconds_t>(Limit.count() % 1000 * 1000);
  int Ready = select(Master + 1, &Readable, nullptr, nullptr, &Wait);
  if (Ready < 0 && errno == EINTR) return TPump::Nothing;
  if (Ready == 0) return TPump::Nothing;
  char Buffer[4096];
  ssize_t Got = read(Master, Buffer, sizeof Buffer);
  if (Got > 0) {
    Written.append(Buffer, static_cast<std::size_t>(Got));
    Terminal.Write(std::string_view(Buffer, static_cast<std::size_t>(Got)));
    return TPump::Data;
  }
  if (Got < 0 && (errno == EAGAIN || errno == EINTR)) return TPump::Nothing;
  // EIO: every descriptor of the terminal's program side is closed.
  OutputEnded = true;
  return TPump::Ended;
}

// Ended also counts as output, so a program that exits silently moves on to Settle.
bool TPtySession::WaitForOutput(TWhere Where) {
  auto Deadline = TClock::now() + Timeout;
  while (true) {
    TPump Got = PumpFor(Until(Deadline));
    if (Got != TPump::Nothing) return true;
    if (TClock::now() >= Deadline) return Fail(Where, "the program wrote nothing");
  }
}

// Bytes go to the keys pipe or to the master. The deadline is checked only while writes are
// refused.
bool TPtySession::WriteAll(std::string_view Bytes, TWhere Where) {
  if (Broken) return false;
  if (Master < 0 || OutputEnded) return Fail(Where, "the program's terminal is closed");
  if (InputEnded) return Fail(Where, "the program's input has ended");
  auto Deadline = TClock::now() + Timeout;
  while (!Bytes.empty()) {
    ssize_t Put = write(KeysInput(), Bytes.data(), Bytes.size());
    if (Put > 0) {
      Bytes.remove_prefix(static_cast<std::size_t>(Put));
    } else if (Put < 0 && (errno == EAGAIN || errno == EINTR)) {
      // The program is not reading: keep reading its output meanwhile.
      if (TClock::now() >= Deadline) return Fail(Where, "the program takes no more input");
      PumpFor(milliseconds(5));
    } else {
      return Fail(Where, std::string("cannot type: ") + std::strerror(errno));
    }
  }
  return true;
}

// Leaving holds only when the program's side closed while Master is still open; after Close,
// Master is -1 and there is no grace. Broken is set on every failure.
bool TPtySession::Fail(TWhere Where, std::string_view Message) {
  // A program that closed its terminal is on its way out: give it a moment,
  // so that the message can tell how it ended.
  bool Leaving = OutputEnded && Master >= 0;
  auto Grace = TClock::now() + (Leaving ? milliseconds(1000) : milliseconds(0));
  while (Pid >= 0 && !ExitCode) {
    int Status = 0;
    if (waitpid(Pid, &Status, WNOHANG) == Pid) {
      Reap(Status);
    } else if (TClock::now() >= Grace) {
      break;
    } else {
      std::this_thread::sleep_for(milliseconds(5));
    }
  }
  std::string State;
  if (ExitCode) State = "the program has ended with " + std::to_string(*ExitCode) + "\n";
  ADD_FAILURE_AT(Where.file_name(), Where.line())
      << Message << "\n" << State << "screen:\n" << Screen().Text();
  Broken = true;
  return false;
}

// Reads with zero waits until no data is left.
void TPtySession::Reap(int Status) {
  ExitCode = ExitCodeOf(Status);
  // What the program wrote last is still in the terminal.
  while (PumpFor(milliseconds(0)) == TPump::Data) {
  }
}

// With JobControl, the job is killed before its leader. Reap then records 128 + SIGKILL.
void TPtySession::Kill() {
  if (Pid < 0 || ExitCode) return;
  if (Launch.JobControl && Program > 0) kill(Program, SIGKILL);
  kill(Pid, SIGKILL);
  int Status = 0;
  while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
  }
  Reap(Status);
}

// Flags are printed in octal, and each c_cc byte in decimal; snprintf cuts anything beyond 128
// bytes.
std::string DescribeSettings(const termios& S) {
  char Flags[128];
  std::snprintf(Flags, sizeof Flags, "iflag %#o oflag %#o cflag %#o lflag %#o ispeed %u ospeed %u",
                S.c_iflag, S.c_oflag, S.c_cflag, S.c_lflag, cfgetispeed(&S), cfgetospeed(&S));
  std::string Out = Flags;
  Out += " cc";
  for (cc_t C : S.c_cc) Out += " " + std::to_string(C);
  return Out;
}

}  // namespace e2e
