// How fast the editor answers a key, and what it costs while it waits.
//
// The key benchmarks run the key loop in-process: the key's bytes go into
// the reader's pipe, one pass of the loop reads, decodes and runs the key,
// and the time ends when its screen update has been written to the
// writer's pipe (and read back from it). The idle benchmark starts the real
// program on a pseudo-terminal and reads its CPU time from /proc.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "m_Input.h"
#include "m_Output.h"
#include "quiltrix_keyloop.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"

namespace {

using zCodePage437::TEncodingMode;

// The editor between two pipes, as the program runs it on a terminal.
class TPipedEditor {
 public:
  TPipedEditor() {
    if (pipe(Keys) != 0 || pipe(Output) != 0) return;
    fcntl(Output[0], F_SETFL, O_NONBLOCK);
    quiltrix::ResetEditorState();
    quiltrix::Screen = std::make_unique<m_Output::TOutput>(true, Output[1], TEncodingMode::Utf8);
    quiltrix::Keyboard = std::make_unique<m_Input::TInput>(Keys[0], TEncodingMode::Utf8);
    zConsole::InitConsole(quiltrix::Screen.get(), quiltrix::Keyboard.get());
    Drain();
  }
  ~TPipedEditor() {
    zConsole::ResetConsole();
    quiltrix::Keyboard.reset();
    quiltrix::Screen.reset();
    quiltrix::FreeLayers();
    for (int Fd : {Keys[0], Keys[1], Output[0], Output[1]}) close(Fd);
  }

  // The key in, one pass of the loop, and the bytes it wrote out: their count.
  std::size_t Run(const std::string& Key) {
    if (write(Keys[1], Key.data(), Key.size()) != static_cast<ssize_t>(Key.size())) return 0;
    quiltrix::KeyLoopPass();
    return Drain();
  }

 private:
  std::size_t Drain() {
    std::size_t Total = 0;
    char Buffer[4096];
    ssize_t Got;
    while ((Got = read(Output[0], Buffer, sizeof Buffer)) > 0) Total += static_cast<std::size_t>(Got);
    return Total;
  }

  int Keys[2] = {-1, -1};
  int Output[2] = {-1, -1};
};

void BM_TypedCharacter(benchmark::State& State) {
  TPipedEditor Editor;
  zConsole::GotoXY(80, 12);  // typing there leaves the cursor where it is
  std::size_t Bytes = 0;
  for (auto _ : State) Bytes += Editor.Run("a");
  benchmark::DoNotOptimize(Bytes);
  State.counters["bytes_out"] = benchmark::Counter(static_cast<double>(Bytes), benchmark::Counter::kAvgIterations);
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
  State.counters["bytes_out"] = benchmark::Counter(static_cast<double>(Bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArrowKey);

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
