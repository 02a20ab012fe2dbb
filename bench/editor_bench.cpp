// How fast the editor answers a key, what it sends the terminal for it,
// and what it costs while it waits.
//
// The key benchmarks run the key loop in-process: the key's bytes go into
// the reader's pipe, one pass of the loop reads, decodes and runs the key,
// and the time ends when its screen update has been written to the
// writer's pipe (and read back from it). bytes_out is what one key sent.
// The idle benchmark starts the real program on a pseudo-terminal and reads
// its CPU time from /proc.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "m_Input.h"
#include "m_Output.h"
#include "quiltrix_keyloop.h"
#include "quiltrix_layers.h"
#include "quiltrix_startup.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zMenuForm.h"

namespace {

using zCodePage437::TEncodingMode;

// The editor between two pipes, as the program runs it on a terminal, in
// a directory of its own for the undo files that typing writes.
class TPipedEditor {
 public:
  TPipedEditor() {
    char Made[] = "/tmp/quiltrix-bench-XXXXXX";
    if (pipe(Keys) != 0 || pipe(Output) != 0 || !mkdtemp(Made)) return;
    Dir = Made;
    fcntl(Output[0], F_SETFL, O_NONBLOCK);
    quiltrix::ResetEditorState();
    quiltrix::Settings.Path = Dir + "/";
    quiltrix::Screen = std::make_unique<m_Output::TOutput>(true, Output[1], TEncodingMode::Utf8);
    quiltrix::Keyboard = std::make_unique<m_Input::TInput>(Keys[0], TEncodingMode::Utf8);
    quiltrix::MenuForm = std::make_unique<zMenuForm::TMenuForm>();
    quiltrix::SetMenuFormLook(*quiltrix::MenuForm);
    zConsole::InitConsole(quiltrix::Screen.get(), quiltrix::Keyboard.get());
    Drain();
  }
  ~TPipedEditor() {
    zConsole::ResetConsole();
    quiltrix::MenuForm.reset();
    quiltrix::Keyboard.reset();
    quiltrix::Screen.reset();
    quiltrix::FreeLayers();
    for (int Fd : {Keys[0], Keys[1], Output[0], Output[1]}) close(Fd);
    if (!Dir.empty()) std::filesystem::remove_all(Dir);
  }

  // The key in, one pass of the loop, and the bytes it wrote out: their
  // count. The program's next wait for a key would flush what is left.
  std::size_t Run(const std::string& Key) {
    if (!Type(Key)) return 0;
    quiltrix::KeyLoopPass();
    zConsole::FlushOutput();
    return Drain();
  }

  // The first key starts a pass of the loop that waits for the second (a
  // menu opened and closed): the bytes sent before the second key came,
  // and those sent after it.
  std::pair<std::size_t, std::size_t> RunTwo(const std::string& First, const std::string& Second) {
    if (!Type(First)) return {0, 0};
    std::thread Pass([] {
      quiltrix::KeyLoopPass();
      zConsole::FlushOutput();
    });
    const std::size_t Before = DrainUntilQuiet();
    Type(Second);
    Pass.join();
    return {Before, Drain()};
  }

 private:
  bool Type(const std::string& Key) {
    return write(Keys[1], Key.data(), Key.size()) == static_cast<ssize_t>(Key.size());
  }

  // What the writer sends until it has been quiet for a while.
  std::size_t DrainUntilQuiet() {
    constexpr int QuietMs = 50;
    std::size_t Total = 0;
    pollfd Poll{Output[0], POLLIN, 0};
    while (poll(&Poll, 1, QuietMs) > 0) Total += Drain();
    return Total;
  }

  std::size_t Drain() {
    std::size_t Total = 0;
    char Buffer[4096];
    ssize_t Got;
    while ((Got = read(Output[0], Buffer, sizeof Buffer)) > 0) Total += static_cast<std::size_t>(Got);
    return Total;
  }

  int Keys[2] = {-1, -1};
  int Output[2] = {-1, -1};
  std::string Dir;
};

// Bytes sent, as the average for one key.
void ReportPerKey(benchmark::State& State, const char* Name, std::size_t Bytes) {
  State.counters[Name] = benchmark::Counter(static_cast<double>(Bytes), benchmark::Counter::kAvgIterations);
}

// Letters typed along a row, one after the other, as an artist types them.
void BM_TypedCharacter(benchmark::State& State) {
  TPipedEditor Editor;
  std::size_t Bytes = 0;
  uint8_t Column = 1;
  char Letter = 'a';
  for (auto _ : State) {
    if (Column == 1) zConsole::GotoXY(1, 12);
    Bytes += Editor.Run(std::string(1, Letter));
    Column = Column == 79 ? 1 : Column + 1;
    if (Column == 1) Letter = Letter == 'z' ? 'a' : Letter + 1;
  }
  benchmark::DoNotOptimize(Bytes);
  ReportPerKey(State, "bytes_out", Bytes);
}
BENCHMARK(BM_TypedCharacter);

void BM_ArrowKey(benchmark::State& State) {
  TPipedEditor Editor;
  zConsole::GotoXY(40, 12);
  std::size_t Bytes = 0;
  bool Right = true;
  for (auto _ : State) {
    Bytes += Editor.Run(Right ? "\x1B[C" : "\x1B[D");
    Right = !Right;
  }
  benchmark::DoNotOptimize(Bytes);
  ReportPerKey(State, "bytes_out", Bytes);
}
BENCHMARK(BM_ArrowKey);

// Typing at the start of a full row in insert mode: the whole row shifts,
// and every cell of it changes.
void BM_InsertModeCharacter(benchmark::State& State) {
  TPipedEditor Editor;
  quiltrix::GrChar.Insert = true;
  std::size_t Bytes = 0;
  bool A = true;
  for (auto _ : State) {
    zConsole::GotoXY(1, 12);
    Bytes += Editor.Run(A ? "a" : "b");
    A = !A;
  }
  benchmark::DoNotOptimize(Bytes);
  ReportPerKey(State, "bytes_out", Bytes);
}
BENCHMARK(BM_InsertModeCharacter);

// Esc opens the menu bar and a second Esc closes it again.
void BM_MenuBarOpenAndClose(benchmark::State& State) {
  TPipedEditor Editor;
  zConsole::GotoXY(40, 12);
  std::size_t Opening = 0;
  std::size_t Closing = 0;
  for (auto _ : State) {
    const auto [Open, Close] = Editor.RunTwo("\x1B", "\x1B");
    Opening += Open;
    Closing += Close;
  }
  ReportPerKey(State, "open_bytes_out", Opening);
  ReportPerKey(State, "close_bytes_out", Closing);
}
BENCHMARK(BM_MenuBarOpenAndClose)->Unit(benchmark::kMillisecond);

// PgUp with the PGKeys option steps between a blank layer and one with a
// line of text.
void BM_LayerSwitch(benchmark::State& State) {
  TPipedEditor Editor;
  quiltrix::Settings.PgKeys = true;
  quiltrix::AddLayer("Layer #2");
  zConsole::GotoXY(40, 12);
  for (uint8_t X = 1; X <= 40; ++X)
    m_Output::TOutput::WriteCharToImage(quiltrix::LayerImages[2], X, 5, 0x1E, 'x');
  std::size_t Bytes = 0;
  for (auto _ : State) Bytes += Editor.Run("\x1B[5~");
  benchmark::DoNotOptimize(Bytes);
  ReportPerKey(State, "bytes_out", Bytes);
}
BENCHMARK(BM_LayerSwitch);

// User plus system CPU time of Pid, in clock ticks; -1 when unreadable.
long CpuTicks(pid_t Pid) {
  std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
  std::string Line;
  if (!std::getline(Stat, Line)) return -1;
  // The name in brackets may hold blanks: count the fields after it.
  std::istringstream Fields(Line.substr(Line.rfind(')') + 2));
  std::string Field;
  long UTime = 0, STime = 0;
  for (int N = 3; Fields >> Field; ++N) {
    if (N == 14) UTime = std::stol(Field);
    if (N == 15) {
      STime = std::stol(Field);
      return UTime + STime;
    }
  }
  return -1;
}

// The real program started on a pseudo-terminal, left alone for a few
// seconds: the CPU time it used meanwhile.
void BM_IdleCpu(benchmark::State& State) {
  constexpr auto IdleTime = std::chrono::seconds(3);
  for (auto _ : State) {
    int Master = -1;
    winsize Size{25, 80, 0, 0};
    const pid_t Pid = forkpty(&Master, nullptr, nullptr, &Size);
    if (Pid == 0) {
      setenv("LANG", "C.UTF-8", 1);
      execl(QUILTRIX_BINARY, "quiltrix", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (Pid < 0) {
      State.SkipWithError("forkpty failed");
      return;
    }
    fcntl(Master, F_SETFL, O_NONBLOCK);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // start-up
    char Buffer[4096];
    while (read(Master, Buffer, sizeof Buffer) > 0) {
    }
    const long Before = CpuTicks(Pid);
    std::this_thread::sleep_for(IdleTime);
    const long After = CpuTicks(Pid);
    kill(Pid, SIGTERM);
    close(Master);
    waitpid(Pid, nullptr, 0);
    const double MsPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    State.counters["idle_cpu_ms"] = static_cast<double>(After - Before) * MsPerTick;
    State.counters["idle_s"] = static_cast<double>(IdleTime.count());
  }
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
