// Arbitrary files into the console ANSI player, played at once, animated
// without a pause, or fed to WriteAnsi in pieces whose size the first byte
// picks, so sequences are also cut between calls. The cursor stays on the
// screen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_console.h"
#include "fuzz_file.h"
#include "zANSI_Player.h"
#include "zANSI_Unit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  fuzz_console::Console();
  fuzz_console::Start();
  zANSI::InitializeAnsi();
  const uint8_t Mode = Data[0] % 3;
  const std::size_t Piece = Data[0] / 3 + 1;
  ++Data;
  --Size;
  if (Mode == 0) {
    zANSI::ShowAnsiFile(fuzz_file::WriteInput(Data, Size));
  } else if (Mode == 1) {
    zANSI::AnimateAnsiFile(fuzz_file::WriteInput(Data, Size), 0);
  } else {
    const char* Text = reinterpret_cast<const char*>(Data);
    for (std::size_t At = 0; At < Size; At += Piece)
      zANSI::WriteAnsi(std::string(Text + At, std::min(Piece, Size - At)));
  }
  if (!fuzz_console::CursorOnScreen()) std::abort();
  return 0;
}
