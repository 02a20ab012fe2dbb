// The writer's descriptor: raw mode on a pseudo-terminal, and what happens
// when writes are interrupted, cut short, refused or fail for good.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <memory>
#include <string>

#include "m_Output_Linux.h"

using namespace m_Output_Linux;

namespace {

// ---- Raw mode

class PseudoTerminal {
 public:
  // Opens the master without making it the controlling terminal; if opening, granting or unlocking
  // fails, Slave stays -1 and each test stops at its ASSERT_GE on Slave.
  PseudoTerminal() {
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0) return;
    Slave = open(ptsname(Master), O_RDWR | O_NOCTTY);
  }
  // Closes only the descriptors that were opened, so a constructor that failed part way leaves
  // nothing wrong to close.
  ~PseudoTerminal() {
    if (Slave >= 0) close(Slave);
    if (Master >= 0) close(Master);
  }
  // Everything the terminal has received so far.
  std::string Received() {
    std::string Bytes;
    pollfd Poll{Master, POLLIN, 0};
    char Chunk[4096];
    // The zero time-out makes each poll only ask what is already queued, so the loop drains the
    // buffer and returns at once instead of blocking; a read of zero or an error also ends it.
    while (poll(&Poll, 1, 0) > 0 && (Poll.revents & POLLIN)) {
      const ssize_t Len = read(Master, Chunk, sizeof Chunk);
      if (Len <= 0) break;
      Bytes.append(Chunk, static_cast<std::size_t>(Len));
    }
    return Bytes;
  }
  int Master = -1;
  int Slave = -1;
};

termios SettingsOf(int Fd) {
  termios T{};
  // EXPECT rather than ASSERT: a failed tcgetattr records a failure and the caller gets zeroed
  // settings, which the later comparisons then reject.
  EXPECT_EQ(tcgetattr(Fd, &T), 0);
  return T;
}

bool SameSettings(const termios& A, const termios& B) {
  // Compares the four flag words and the VMIN and VTIME slots only; speeds and the other control
  // characters are left out.
  return A.c_iflag == B.c_iflag && A.c_oflag == B.c_oflag && A.c_cflag == B.c_cflag &&
         A.c_lflag == B.c_lflag && A.c_cc[VMIN] == B.c_cc[VMIN] && A.c_cc[VTIME] == B.c_cc[VTIME];
}

// Raw means 8-bit characters without parity, no input translation, break handling or flow control,
// no output processing, no echo, line editing or signal keys, and reads that return after one byte
// with no timer.
void ExpectRaw(const termios& T) {
  EXPECT_EQ(T.c_iflag & (IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON), 0u);
  EXPECT_EQ(T.c_oflag & OPOST, 0u);
  EXPECT_EQ(T.c_lflag & (ECHO | ECHONL | ICANON | ISIG | IEXTEN), 0u);
  EXPECT_EQ(T.c_cflag & (CSIZE | PARENB), static_cast<tcflag_t>(CS8));
  EXPECT_EQ(T.c_cc[VMIN], 1);
  EXPECT_EQ(T.c_cc[VTIME], 0);
}

TEST(WriterDescriptor, ShouldMakeTheTerminalRawAndRestoreIt) {
  PseudoTerminal Pty;
  ASSERT_GE(Pty.Slave, 0);
  const termios Before = SettingsOf(Pty.Slave);
  ASSERT_NE(Before.c_lflag & ICANON, 0u) << "a fresh terminal starts cooked";
  // Constructing the writer is already enough to make the slave raw, before any other call.
  auto Out = std::make_unique<TOutputLinux>(true, Pty.Slave, TEncodingMode::Utf8);
  ExpectRaw(SettingsOf(Pty.Slave));
  Out->SetRawMode(true);  // again: the settings from before raw mode are still the ones kept
  Out->SetTextAttr(0x1F);
  Out->WriteStr("\xC9");
  Out->Flush();
  // Destroying the writer restores the settings and sends the closing sequences checked below.
  Out.reset();
  EXPECT_TRUE(SameSettings(SettingsOf(Pty.Slave), Before));
  // no output processing: the bytes arrive as written
  EXPECT_EQ(Pty.Received(), "\x1B[?1049h\x1B[?9l\x1B[?1000l\x1B[?1002l\x1B[?1003l\x1B(U\x1B[0;37;40m\x1B[2J\x1B[H\x1B[0;97;44m\u2554"
                            "\x1B[0m\x1B(B\x1B[?1049l");
}

// A stop hands the terminal back as it was, and going on takes it again
// as raw as before, whatever was done with it meanwhile.
TEST(WriterDescriptor, ShouldHandTheTerminalBackAndTakeItAgain) {
  PseudoTerminal Pty;
  ASSERT_GE(Pty.Slave, 0);
  const termios Before = SettingsOf(Pty.Slave);
  TOutputLinux Out(true, Pty.Slave, TEncodingMode::Utf8);
  Out.HandBackTerminal();
  EXPECT_TRUE(SameSettings(SettingsOf(Pty.Slave), Before));
  termios Changed = Before;
  Changed.c_lflag &= ~static_cast<tcflag_t>(ECHOE);  // the user ran stty while it was stopped
  ASSERT_EQ(tcsetattr(Pty.Slave, TCSANOW, &Changed), 0);
  // Taking the terminal again saves the settings found at that moment, so the next hand-back
  // restores Changed, not Before.
  Out.TakeTerminal();
  ExpectRaw(SettingsOf(Pty.Slave));
  Out.HandBackTerminal();
  EXPECT_TRUE(SameSettings(SettingsOf(Pty.Slave), Changed)) << "the settings found on going on";
}

TEST(WriterDescriptor, ShouldSwitchRawModeOffAndOnAgain) {
  PseudoTerminal Pty;
  ASSERT_GE(Pty.Slave, 0);
  const termios Before = SettingsOf(Pty.Slave);
  TOutputLinux Out(true, Pty.Slave, TEncodingMode::Utf8);
  // Leaving raw mode puts back the settings saved when the writer was made.
  Out.SetRawMode(false);
  EXPECT_TRUE(SameSettings(SettingsOf(Pty.Slave), Before));
  Out.SetRawMode(true);
  ExpectRaw(SettingsOf(Pty.Slave));
}

TEST(WriterDescriptor, ShouldStillWriteWhenTheDescriptorIsNoTerminal) {
  int Pipe[2];
  ASSERT_EQ(pipe(Pipe), 0);
  {
    // On a pipe tcgetattr fails, yet the writer still sends its opening sequences, the text and
    // its closing sequences.
    TOutputLinux Out(true, Pipe[1], TEncodingMode::CodePage437);
    Out.SetRawMode(false);
    Out.WriteStr("ok");
    Out.Flush();
  }
  close(Pipe[1]);
  char Bytes[128];
  // A single read takes everything: the whole output is far under 128 bytes and the write end is
  // already closed.
  const ssize_t Len = read(Pipe[0], Bytes, sizeof Bytes);
  close(Pipe[0]);
  EXPECT_EQ(std::string(Bytes, Len > 0 ? Len : 0),
            "\x1B[?1049h\x1B[?9l\x1B[?1000l\x1B[?1002l\x1B[?1003l\x1B(U\x1B[0;37;40m\x1B[2J\x1B[Hok\x1B[0m\x1B(B\x1B[?1049l");
}

// ---- Write failures, through a stand-in for write(2)

enum class Answer { Real, Interrupted, WouldBlock, ThreeBytes, Nothing, IoError };

struct ScriptedWrite {
  // Answers are taken from the front, one per call; once the script is empty every call is a real
  // write. Calls counts both kinds.
  std::deque<Answer> Script;  // one answer per call; then real writes
  int Calls = 0;
};
// Global because ScriptedWriteCall, installed through SetWriteCall, has no argument through which
// to reach its script.
ScriptedWrite* Scripted = nullptr;

ssize_t ScriptedWriteCall(int Fd, const void* Buf, std::size_t Count) {
  ++Scripted->Calls;
  Answer A = Answer::Real;
  if (!Scripted->Script.empty()) {
    A = Scripted->Script.front();
    Scripted->Script.pop_front();
  }
  switch (A) {
    case Answer::Real: return write(Fd, Buf, Count);
    case Answer::Interrupted: errno = EINTR; return -1;
    case Answer::WouldBlock: errno = EAGAIN; return -1;
    // A short write: for "hello world" this sends "hel" and returns 3, leaving the writer 8 bytes
    // to send.
    case Answer::ThreeBytes: return write(Fd, Buf, std::min<std::size_t>(Count, 3));
    case Answer::Nothing: return 0;
    case Answer::IoError: errno = EIO; return -1;
  }
  return -1;
}

// Everything waiting in a pipe.
std::string DrainPipe(int Fd) {
  std::string Bytes;
  pollfd Poll{Fd, POLLIN, 0};
  char Chunk[4096];
  while (poll(&Poll, 1, 0) > 0 && (Poll.revents & POLLIN)) {
    const ssize_t Len = read(Fd, Chunk, sizeof Chunk);
    if (Len <= 0) break;
    Bytes.append(Chunk, static_cast<std::size_t>(Len));
  }
  return Bytes;
}

// A writer on a pipe, created with write(2), then given the stand-in.
class ScriptedWriter {
 public:
  explicit ScriptedWriter(std::deque<Answer> Script) {
    if (pipe(Pipe) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    // The writer is made before the scripted call is installed, so its opening sequences go out
    // through write(2), and DrainPipe throws them away; each case sees and counts only its own
    // writes.
    Out = std::make_unique<TOutputLinux>(true, Pipe[1], TEncodingMode::CodePage437);
    DrainPipe(Pipe[0]);
    State.Script = std::move(Script);
    Scripted = &State;
    SetWriteCall(ScriptedWriteCall);
  }
  ~ScriptedWriter() {
    // The writer is destroyed first so its closing writes still find Scripted set; clearing it
    // first would make ScriptedWriteCall dereference null.
    Out.reset();
    SetWriteCall(nullptr);
    Scripted = nullptr;
    close(Pipe[0]);
    close(Pipe[1]);
  }
  std::string Arrived() { return DrainPipe(Pipe[0]); }

  int Pipe[2] = {-1, -1};
  ScriptedWrite State;
  std::unique_ptr<TOutputLinux> Out;
};

struct FailureCase {
  const char* Name;
  std::deque<Answer> Script;
  std::string Arrived;  // what reaches the pipe from WriteStr("hello world") and WriteStr("!"), each flushed
  int Calls;
};

TEST(WriterDescriptor, ShouldRetryOrGiveUpByTheKindOfFailure) {
  // Worked counts: two EINTR answers, then the real "hello world", then "!" make 4 calls; "hel"
  // and "lo " as short writes, then "world" and "!" make 4; one EAGAIN, then two real writes make
  // 3. After EIO or a zero return nothing else is tried, not even "!".
  const FailureCase Cases[] = {
      {"one write per flush", {}, "hello world!", 2},
      {"interrupted writes are retried", {Answer::Interrupted, Answer::Interrupted},
       "hello world!", 4},
      {"short writes go on with the rest", {Answer::ThreeBytes, Answer::ThreeBytes},
       "hello world!", 4},
      {"a terminal that takes nothing yet is waited for", {Answer::WouldBlock}, "hello world!", 3},
      {"a failed write drops the output for good", {Answer::IoError}, "", 1},
      {"a write that takes nothing drops the output for good", {Answer::Nothing}, "", 1},
      {"a failure after a short write keeps what went out", {Answer::ThreeBytes, Answer::IoError},
       "hel", 2},
  };
  for (const FailureCase& C : Cases) {
    ScriptedWriter W(C.Script);
    W.Out->WriteStr("hello world");
    W.Out->Flush();
    W.Out->WriteStr("!");
    W.Out->Flush();
    // Checked before W is destroyed, so the closing sequences are neither in Arrived nor in Calls.
    EXPECT_EQ(W.Arrived(), C.Arrived) << C.Name;
    EXPECT_EQ(W.State.Calls, C.Calls) << C.Name;
  }
}

TEST(WriterDescriptor, ShouldNotWriteAnythingOnceTheTerminalIsGone) {
  // After the first failure nothing reaches write: not the direct bytes, not 5000 buffered bytes
  // that would overflow a 1024-byte buffer, not the clear, and not the destructor's closing
  // sequences.
  ScriptedWriter W({Answer::IoError});
  W.Out->WriteStr("lost");
  W.Out->WriteDirect("\x1B[?2c\x07");
  W.Out->BufferText(std::string(5000, 'b'));
  W.Out->ClearScreen();
  W.Out.reset();
  EXPECT_EQ(W.State.Calls, 1);
  EXPECT_EQ(W.Arrived(), "");
}

// ---- Real failures

TEST(WriterDescriptor, ShouldGiveUpOnAFullDevice) {
  // Every write to /dev/full fails with ENOSPC; the constructor's opening sequences are the one
  // write tried.
  const int Full = open("/dev/full", O_WRONLY);
  ASSERT_GE(Full, 0);
  ScriptedWrite Counting;
  Scripted = &Counting;
  SetWriteCall(ScriptedWriteCall);
  {
    TOutputLinux Out(true, Full, TEncodingMode::Utf8);
    Out.WriteStr("more");
    Out.WriteDirect("more");
  }
  SetWriteCall(nullptr);
  Scripted = nullptr;
  close(Full);
  EXPECT_EQ(Counting.Calls, 1) << "only the first write is tried";
}

TEST(WriterDescriptor, ShouldGiveUpOnAClosedPipe) {
  struct sigaction Ignore {}, Saved{};
  Ignore.sa_handler = SIG_IGN;
  // With SIGPIPE ignored, writing to a pipe with no reader fails with EPIPE instead of killing the
  // test; the old action is put back at the end.
  sigaction(SIGPIPE, &Ignore, &Saved);
  int Pipe[2];
  ASSERT_EQ(pipe(Pipe), 0);
  close(Pipe[0]);
  ScriptedWrite Counting;
  Scripted = &Counting;
  SetWriteCall(ScriptedWriteCall);
  {
    TOutputLinux Out(true, Pipe[1], TEncodingMode::CodePage437);
    Out.WriteStr("more");
  }
  SetWriteCall(nullptr);
  Scripted = nullptr;
  close(Pipe[1]);
  sigaction(SIGPIPE, &Saved, nullptr);
  EXPECT_EQ(Counting.Calls, 1);
}

// A terminal that takes no bytes for a while: the flush waits, then gives
// up instead of hanging the program.
TEST(WriterDescriptor, ShouldGiveUpOnATerminalThatStaysBlocked) {
  int Pipe[2];
  ASSERT_EQ(pipe(Pipe), 0);
  TOutputLinux Out(true, Pipe[1], TEncodingMode::CodePage437);
  // Made non-blocking only after construction, so the opening sequences went out; the loop then
  // fills the pipe until write fails with EAGAIN.
  ASSERT_EQ(fcntl(Pipe[1], F_SETFL, O_NONBLOCK), 0);
  const std::string Filler(4096, 'f');
  while (write(Pipe[1], Filler.data(), Filler.size()) > 0) {
  }
  Out.WriteStr("blocked");
  Out.Flush();  // waits out the time-out, then drops the output
  // The pipe holds the filler, so only the absence of "blocked" is checked.
  EXPECT_EQ(DrainPipe(Pipe[0]).find("blocked"), std::string::npos);
  // Draining has made room, yet the writer has given up, so "later" is dropped as well.
  Out.WriteStr("later");
  Out.Flush();
  EXPECT_EQ(DrainPipe(Pipe[0]), "") << "nothing is written once given up";
  close(Pipe[0]);
  close(Pipe[1]);
}

}  // namespace
