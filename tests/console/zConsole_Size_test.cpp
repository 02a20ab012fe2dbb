/*
 * Checks how the console layer sizes itself to the terminal it writes to. SizedTerminal opens a
 * pseudo-terminal with a chosen window size, puts a writer on the slave side and initialises the
 * console with no input. Its Resize changes the size through the master, and Sent drains what
 * reached the master. The tests cover the size taken at start, with missing or oversized values,
 * the response to a resize, centring on the terminal width, and the fallback when the writer is
 * not on a terminal.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "m_Output.h"
#include "zConsole.h"

using namespace zConsole;

namespace {

// A pseudo-terminal of a given size, the console layer's writer on its slave.
class SizedTerminal {
 public:
  SizedTerminal(unsigned short Cols, unsigned short Rows) {
    winsize Size{};
    Size.ws_col = Cols;
    Size.ws_row = Rows;
    // The size given here is the window size the slave reports from the start, before InitConsole
    // runs.
    if (openpty(&Master, &Slave, nullptr, nullptr, &Size) != 0) {
      ADD_FAILURE() << "openpty failed";
      return;
    }
    Writer = std::make_unique<m_Output::TOutput>(true, Slave,
                                                 m_Output_Linux::TEncodingMode::CodePage437);
    InitConsole(Writer.get(), nullptr);
  }
  ~SizedTerminal() {
    // The console is reset while its writer still exists.
    ResetConsole();
    Writer.reset();
    if (Slave >= 0) close(Slave);
    if (Master >= 0) close(Master);
  }

  void Resize(unsigned short Cols, unsigned short Rows) {
    winsize Size{};
    Size.ws_col = Cols;
    Size.ws_row = Rows;
    ASSERT_EQ(ioctl(Master, TIOCSWINSZ, &Size), 0);
  }

  // What the writer has sent since the last call.
  std::string Sent() {
    // With the master non-blocking, the read loop ends once everything sent has been read, instead
    // of waiting for more.
    fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
    std::string Out;
    char Buffer[4096];
    ssize_t Got;
    while ((Got = read(Master, Buffer, sizeof Buffer)) > 0) Out.append(Buffer, static_cast<std::size_t>(Got));
    return Out;
  }

 private:
  int Master = -1;
  int Slave = -1;
  std::unique_ptr<m_Output::TOutput> Writer;
};

TEST(ConsoleSize, ShouldTakeTheTerminalSizeAtStart) {
  struct {
    unsigned short Cols, Rows;
    int ConsoleCols, ConsoleRows;
  } const Cases[] = {
      {132, 43, 132, 43},
      {80, 25, 80, 25},
      {0, 0, 80, 25},     // a terminal that reports no size
      {100, 0, 80, 25},
      {0, 30, 80, 25},
      {300, 256, 255, 255},  // kept at the largest a byte holds, not wrapped
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Cols << " x " << Case.Rows);
    SizedTerminal Terminal(Case.Cols, Case.Rows);
    EXPECT_EQ(ConsoleCols, Case.ConsoleCols);
    EXPECT_EQ(ConsoleRows, Case.ConsoleRows);
    EXPECT_EQ(ConsoleMaxX, Case.ConsoleCols - 1);
    EXPECT_EQ(ConsoleMinX, 0);
  }
}

TEST(ConsoleSize, ShouldShowTheNoticeOrTheScreenForTheSizeNow) {
  struct {
    unsigned short Cols, Rows;
    bool Usable;
    const char* Notice;  // "" when the screen is painted
  } const Cases[] = {
      {60, 20, false, "Quiltrix needs 80 x 25 (now 60 x 20)"},
      {79, 25, false, "Quiltrix needs 80 x 25 (now 79 x 25)"},
      {80, 24, false, "Quiltrix needs 80 x 25 (now 80 x 24)"},
      {80, 25, true, ""},
      {300, 30, true, ""},
      {0, 0, true, ""},  // no size reported: taken as 80 x 25
  };
  // The screen starts at a usable size and holds one written cell, so each case can tell a
  // repaint, which sends "kept" again, from the notice, which does not.
  SizedTerminal Terminal(80, 25);
  WriteXY(1, 1, 0x1E, "kept");
  FlushOutput();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Cols << " x " << Case.Rows);
    (void)Terminal.Sent();
    Terminal.Resize(Case.Cols, Case.Rows);
    // The return value tells whether the new size is large enough to paint the screen.
    EXPECT_EQ(ScreenResized(), Case.Usable);
    const std::string Sent = Terminal.Sent();
    if (Case.Usable) {
      EXPECT_NE(Sent.find("kept"), std::string::npos) << "the screen painted again";
    } else {
      EXPECT_NE(Sent.find(Case.Notice), std::string::npos);
      EXPECT_EQ(Sent.find("kept"), std::string::npos);
    }
    EXPECT_EQ(GetCharAt(1, 1), 'k') << "the shadow keeps the screen";
    // A zero width counts as 80 and a width past 255 is held at 255, as in the start-up cases: 300
    // gives 255.
    EXPECT_EQ(ConsoleCols, Case.Cols == 0 ? 80 : std::min<int>(Case.Cols, 255));
  }
}

TEST(ConsoleSize, ShouldCentreOnTheTerminalWidth) {
  SizedTerminal Terminal(64, 25);
  WriteCodedXY(1, 1, 0x07, "|[CX");
  // Centred on 64 columns, the single character lands at column 32; on 80 columns it would be 40.
  EXPECT_EQ(GetCharAt(32, 1), 'X');
}

TEST(ConsoleSize, ShouldTakeEightyByTwentyFiveWhenNoTerminal) {
  int Fds[2];
  ASSERT_EQ(pipe(Fds), 0);
  {
    // The writer is on a pipe, which has no window size to report.
    m_Output::TOutput Writer(false, Fds[1], m_Output_Linux::TEncodingMode::CodePage437);
    // Starting from 1 x 1 shows that InitConsole writes the 80 x 25 fallback rather than leaving
    // an older value.
    ConsoleCols = 1;
    ConsoleRows = 1;
    InitConsole(&Writer, nullptr);
    EXPECT_EQ(ConsoleCols, 80);
    EXPECT_EQ(ConsoleRows, 25);
    EXPECT_EQ(ConsoleMaxX, 79);
    ResetConsole();
  }
  close(Fds[0]);
  close(Fds[1]);
}

}  // namespace
