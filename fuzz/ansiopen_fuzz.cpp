// Arbitrary files opened as an ANSI picture into the editor's layers, the
// question "Use other Layers too?" answered yes or no by the first byte:
// the layers stay within the limit and safe to paint, and a picture too tall
// to load changes none of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_console.h"
#include "fuzz_file.h"
#include "fuzz_layers.h"
#include "quiltrix_files.h"
#include "quiltrix_state.h"

using namespace quiltrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  fuzz_console::Console();
  fuzz_console::Start();
  ResetEditorState();
  const char Answer = Data[0] & 1 ? 'y' : 'n';
  const std::string& Name = fuzz_file::WriteInput(Data + 1, Size - 1);
  const m_Types::TConsoleImageRec Before = LayerImages[1];

  // The answer stays unread unless the picture is taller than a layer.
  fuzz_console::Keys(std::string(1, Answer));
  zANSI::RecSauceInfo Sauce{};
  const TLoadResult Result = LoadAnsiFile(Name, Sauce);
  if (LayerCount < 1 || LayerCount > MaxLayers || CurLayer < 1 || CurLayer > LayerCount) std::abort();
  for (int K = 1; K <= LayerCount; ++K)
    if (!fuzz_layers::SafeToPaint(LayerImages[K], LayerRecs[K])) std::abort();
  if (Result == TLoadResult::TooTall &&
      (LayerCount != 1 || std::memcmp(&LayerImages[1], &Before, sizeof Before) != 0))
    std::abort();
  if (Answer == 'n' && LayerCount != 1) std::abort();
  return 0;
}
