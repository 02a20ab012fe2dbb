#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <memory>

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
    if (openpty(&Master, &Slave, nullptr, nullptr, &Size) != 0) {
      ADD_FAILURE() << "openpty failed";
      return;
    }
    Writer = std::make_unique<m_Output::TOutput>(true, Slave,
                                                 m_Output_Linux::TEncodingMode::CodePage437);
    InitConsole(Writer.get(), nullptr);
  }
  ~SizedTerminal() {
    ResetConsole();
    Writer.reset();
    if (Slave >= 0) close(Slave);
    if (Master >= 0) close(Master);
  }

 private:
  int Master = -1;
  int Slave = -1;
  std::unique_ptr<m_Output::TOutput> Writer;
};

TEST(ConsoleSize, ShouldTakeTheTerminalSizeOnceAtStart) {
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

TEST(ConsoleSize, ShouldCentreOnTheTerminalWidth) {
  SizedTerminal Terminal(64, 25);
  WriteCodedXY(1, 1, 0x07, "|[CX");
  EXPECT_EQ(GetCharAt(32, 1), 'X');
}

TEST(ConsoleSize, ShouldTakeEightyByTwentyFiveWhenNoTerminal) {
  int Fds[2];
  ASSERT_EQ(pipe(Fds), 0);
  {
    m_Output::TOutput Writer(false, Fds[1], m_Output_Linux::TEncodingMode::CodePage437);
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
