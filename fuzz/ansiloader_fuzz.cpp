// Arbitrary bytes into the ANSI interpreter. The first byte picks the block
// size, so sequences and pipe codes are also cut between blocks.
#include "quiltrix_ansiloader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::size_t Block = std::size_t(Data[0]) + 1;
  static auto Ansi = std::make_unique<quiltrix_ansiloader::TMsgBaseAnsi>(nullptr, 0);
  Ansi->Clear();
  Ansi->SavedCol = 0;  // Clear keeps the saved cursor; no input may see another's
  Ansi->SavedLine = 0;
  for (std::size_t At = 1; At < Size; At += Block) {
    if (Ansi->FeedBuffer(Data + At, static_cast<uint16_t>(std::min(Block, Size - At)))) return 0;
  }
  Ansi->FinishInput();
  return 0;
}
