// Throughput of the ANSI reader and writer on their worst case: a colour
// change before every cell.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "m_Types.h"
#include "quiltrix_ansiloader.h"
#include "zBlock_AnsiText.h"
#include "zBlock_Loaders.h"
#include "zBlock_Writers.h"

namespace {

constexpr int Lines = 5000;

std::string TempName(const char* Name) {
  return (std::filesystem::temp_directory_path() / (std::string("quiltrix-bench-") +
                                                    std::to_string(getpid()) + "-" + Name))
      .string();
}

// 5000 lines of 80 cells, every cell after its own SGR sequence; a full line
// wraps by itself, as the writers leave it.
std::string ColourfulAnsi() {
  std::string Text;
  for (int Line = 0; Line < Lines; ++Line) {
    for (int Col = 0; Col < 80; ++Col) {
      const int N = Line * 80 + Col;
      Text += "\x1B[" + std::string(N % 2 ? "1;" : "0;") + "3" + std::to_string(N % 8) + ";4" +
              std::to_string((N / 8) % 8) + "m" + static_cast<char>('A' + N % 26);
    }
  }
  return Text;
}

// Every cell in another attribute than the one before it.
m_Types::TConsoleImageRec ColourfulImage() {
  m_Types::TConsoleImageRec Image{};
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X)
      m_Types::CellAt(Image.Data, X, Y) = {static_cast<uint8_t>((Y * 80 + X) % 128),
                                           static_cast<char>('a' + X % 26)};
  Image.X1 = 1;
  Image.X2 = 80;
  Image.Y1 = 1;
  Image.Y2 = 25;
  return Image;
}

// The loaders' path: the file read in blocks into a cleared interpreter.
void BM_InterpretAnsiFileColourPerCell(benchmark::State& State) {
  const std::string Name = TempName("load.ans");
  const std::string Text = ColourfulAnsi();
  std::ofstream(Name, std::ios::binary) << Text;
  auto Ansi = std::make_unique<quiltrix_ansiloader::TMsgBaseAnsi>(nullptr, 0);
  for (auto _ : State) {
    Ansi->Clear();
    if (!zBlock::InterpretAnsiFile(Name, *Ansi)) State.SkipWithError("the file could not be read");
    benchmark::DoNotOptimize(Ansi->Lines);
  }
  if (Ansi->Lines != Lines) State.SkipWithError("not every line was read");
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
  std::remove(Name.c_str());
}
BENCHMARK(BM_InterpretAnsiFileColourPerCell)->Unit(benchmark::kMillisecond);

// The interpreter alone, on bytes already in memory.
void BM_FeedBufferColourPerCell(benchmark::State& State) {
  const std::string Text = ColourfulAnsi();
  auto Ansi = std::make_unique<quiltrix_ansiloader::TMsgBaseAnsi>(nullptr, 0);
  for (auto _ : State) {
    State.PauseTiming();
    Ansi->Clear();
    State.ResumeTiming();
    for (std::size_t At = 0; At < Text.size(); At += 4096) {
      const std::size_t Len = std::min<std::size_t>(4096, Text.size() - At);
      Ansi->FeedBuffer(Text.data() + At, static_cast<uint16_t>(Len));
    }
    benchmark::DoNotOptimize(Ansi->Buffer.data());
  }
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}
BENCHMARK(BM_FeedBufferColourPerCell)->Unit(benchmark::kMillisecond);

// The shared row loop building the ANSI text of one image.
void BM_AppendRowsColourPerCell(benchmark::State& State) {
  const m_Types::TConsoleImageRec Image = ColourfulImage();
  std::string Out;
  for (auto _ : State) {
    Out.clear();
    zBlock::TStreamColours Colours;
    zBlock::AppendRows(Out, Image, zBlock::TCellRange{}, zBlock::TColourCodes::Sgr, Colours);
    benchmark::DoNotOptimize(Out.data());
  }
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Out.size()));
}
BENCHMARK(BM_AppendRowsColourPerCell)->Unit(benchmark::kMicrosecond);

// The whole export: text, a new file beside the old one, the rename.
void BM_ExportAnsiColourPerCell(benchmark::State& State) {
  const std::string Name = TempName("save.ans");
  const m_Types::TConsoleImageRec Image = ColourfulImage();
  for (auto _ : State) {
    if (!zBlock::ExportAnsi(Name, Image, false)) State.SkipWithError("the file could not be written");
  }
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(std::filesystem::file_size(Name)));
  std::remove(Name.c_str());
}
BENCHMARK(BM_ExportAnsiColourPerCell)->Unit(benchmark::kMicrosecond);

}  // namespace
