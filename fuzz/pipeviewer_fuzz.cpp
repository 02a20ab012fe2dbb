// Arbitrary files into the pipe-code file viewer, and the same bytes into
// one emulator directly, each byte as from the file or as colour-code text
// by the bits of the first byte. The cursor stays on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_console.h"
#include "fuzz_file.h"
#include "zANSI_PipeViewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  fuzz_console::Console();
  fuzz_console::Start();
  const uint8_t Mode = Data[0];
  ++Data;
  --Size;
  if (Mode & 1) {
    zANSI::ShowPipeFile(fuzz_file::WriteInput(Data, Size));
  } else {
    zANSI::TPipeEmulator Emulator;
    for (std::size_t I = 0; I < Size; ++I)
      Emulator.Emulate(static_cast<char>(Data[I]), ((Mode >> (1 + I % 7)) & 1) == 0);
  }
  if (!fuzz_console::CursorOnScreen()) std::abort();
  return 0;
}
