// The console layer's own end-of-input handler, in forked children that sit
// on a pseudo-terminal: the child must end with exit code 1 and leave its
// terminal settings as it found them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "m_Input.h"
#include "m_Output.h"
#include "zConsole.h"

using namespace zConsole;

namespace {

constexpr int WaitLimitMs = 10000;

// Exit codes of a child that went wrong.
constexpr int KeyCameExit = 2;
constexpr int NoTerminalExit = 3;

enum class TKeysFrom { Terminal, ControllingTerminal, Pipe };

// The console layer on the slave Terminal, keys from KeysFd; says it is
// ready on Ready, leaves a byte in the output buffer and waits for a key.
[[noreturn]] void RunWaitingChild(int Terminal, int KeysFd, bool Controlling, int Ready) {
  if (Controlling && (setsid() < 0 || ioctl(Terminal, TIOCSCTTY, 0) != 0)) _exit(NoTerminalExit);
  m_Output::TOutput Writer(true, Terminal, m_Output_Linux::TEncodingMode::CodePage437);
  m_Input::TInput Reader(KeysFd, m_Output_Linux::TEncodingMode::CodePage437);
  InitConsole(&Writer, &Reader);
  WriteRaw("buffered");
  const char Go = 'r';
  if (write(Ready, &Go, 1) != 1) _exit(NoTerminalExit);
  ReadKey();
  _exit(KeyCameExit);
}

bool SameSettings(const termios& A, const termios& B) {
  return A.c_iflag == B.c_iflag && A.c_oflag == B.c_oflag && A.c_cflag == B.c_cflag &&
         A.c_lflag == B.c_lflag && std::memcmp(A.c_cc, B.c_cc, sizeof A.c_cc) == 0;
}

bool ReadyWithin(int Fd, int Ms) {
  pollfd Poll{Fd, POLLIN, 0};
  char Byte;
  return poll(&Poll, 1, Ms) == 1 && read(Fd, &Byte, 1) == 1;
}

// The child's wait status, or -1 when it did not end in time (it is killed).
int WaitForEnd(pid_t Child) {
  for (int Ms = 0; Ms < WaitLimitMs; Ms += 5) {
    int Status = 0;
    if (waitpid(Child, &Status, WNOHANG) == Child) return Status;
    usleep(5000);
  }
  kill(Child, SIGKILL);
  waitpid(Child, nullptr, 0);
  return -1;
}

// Everything the master can read now.
std::string Drain(int Master) {
  std::string Bytes;
  char Chunk[4096];
  pollfd Poll{Master, POLLIN, 0};
  while (poll(&Poll, 1, 0) == 1) {
    const ssize_t Len = read(Master, Chunk, sizeof Chunk);
    if (Len <= 0) break;
    Bytes.append(Chunk, static_cast<std::size_t>(Len));
  }
  return Bytes;
}

void ExpectExitCodeOne(int Status) {
  ASSERT_NE(Status, -1) << "the child did not end";
  ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 1);
}

class ConsoleEndOfInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&Master, &Slave, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetattr(Slave, &Before), 0);
    ASSERT_EQ(pipe(Ready), 0);
    ASSERT_EQ(pipe(Keys), 0);
  }
  void TearDown() override {
    for (int Fd : {Master, Slave, Ready[0], Ready[1], Keys[0], Keys[1]})
      if (Fd >= 0) close(Fd);
  }

  // The child is started and waiting for a key, its terminal in raw mode.
  void StartChild(TKeysFrom From) {
    std::fflush(nullptr);
    Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
      close(Master);
      close(Ready[0]);
      close(Keys[1]);  // or the pipe's end would never come
      const int KeysFd = From == TKeysFrom::Pipe ? Keys[0] : Slave;
      RunWaitingChild(Slave, KeysFd, From == TKeysFrom::ControllingTerminal, Ready[1]);
    }
    close(Keys[0]);
    Keys[0] = -1;
    ASSERT_TRUE(ReadyWithin(Ready[0], WaitLimitMs)) << "the child did not start";
    termios Raw{};
    ASSERT_EQ(tcgetattr(Slave, &Raw), 0);
    EXPECT_FALSE(SameSettings(Raw, Before)) << "the child never set raw mode";
  }

  void CloseMaster() {
    close(Master);
    Master = -1;
  }

  int Master = -1;
  int Slave = -1;
  int Ready[2] = {-1, -1};
  int Keys[2] = {-1, -1};
  termios Before{};
  pid_t Child = -1;
};

// The settings of a terminal that has gone cannot be read back, so only the
// ending is seen: a failing read, or the hang-up signal that a controlling
// terminal sends.
TEST_F(ConsoleEndOfInput, ShouldEndWhenTheTerminalCloses) {
  StartChild(TKeysFrom::Terminal);
  CloseMaster();
  ExpectExitCodeOne(WaitForEnd(Child));
}

TEST_F(ConsoleEndOfInput, ShouldEndWhenTheControllingTerminalHangsUp) {
  StartChild(TKeysFrom::ControllingTerminal);
  CloseMaster();
  ExpectExitCodeOne(WaitForEnd(Child));
}

TEST_F(ConsoleEndOfInput, ShouldRestoreTheTerminalWhenTheKeysEnd) {
  StartChild(TKeysFrom::Pipe);
  close(Keys[1]);
  Keys[1] = -1;
  ExpectExitCodeOne(WaitForEnd(Child));
  termios After{};
  ASSERT_EQ(tcgetattr(Slave, &After), 0);
  EXPECT_TRUE(SameSettings(After, Before));
  const std::string Sent = Drain(Master);
  EXPECT_NE(Sent.find("buffered"), std::string::npos) << "the output buffer was not flushed";
  EXPECT_TRUE(Sent.ends_with("\x1B[0m\x1B(B\x1B[?1049l"))
      << "then the terminal's own rendition and character set, out of the alternate screen";
}

TEST_F(ConsoleEndOfInput, ShouldEndAnIdleProgramOnSigterm) {
  StartChild(TKeysFrom::Terminal);
  ASSERT_EQ(kill(Child, SIGTERM), 0);
  ExpectExitCodeOne(WaitForEnd(Child));
  termios After{};
  ASSERT_EQ(tcgetattr(Slave, &After), 0);
  EXPECT_TRUE(SameSettings(After, Before));
}

}  // namespace

namespace {

// A terminal whose reader has gone must show as a failing write, not kill
// the program with SIGPIPE before it can restore anything.
TEST(ConsoleStart, ShouldSurviveAnOutputWhoseReaderHasGone) {
  int Out[2];
  ASSERT_EQ(pipe(Out), 0);
  std::fflush(nullptr);
  const pid_t Child = fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    signal(SIGPIPE, SIG_DFL);
    m_Output::TOutput Writer(true, Out[1], m_Output_Linux::TEncodingMode::CodePage437);
    InitConsole(&Writer, nullptr);
    close(Out[0]);
    WriteStr("gone");
    _exit(0);
  }
  close(Out[0]);
  close(Out[1]);
  const int Status = WaitForEnd(Child);
  ASSERT_NE(Status, -1) << "the child did not end";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;
}

}  // namespace
