// Arbitrary files opened as a QLX document, with the comment block of their
// SAUCE record: the layers stay within the limit and safe to paint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "fuzz_layers.h"
#include "quiltrix_files.h"
#include "quiltrix_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string& Name = fuzz_file::WriteInput(Data, Size);
  quiltrix::ResetEditorState();
  zANSI::RecSauceInfo Sauce{};
  if (quiltrix::LoadQLX(Name, 1, Sauce) == quiltrix::TLoadResult::NotOpened) return 0;
  if (quiltrix::LayerCount < 1 || quiltrix::LayerCount > quiltrix::MaxLayers) std::abort();
  for (int K = 1; K <= quiltrix::LayerCount; ++K)
    if (!fuzz_layers::SafeToPaint(quiltrix::LayerImages[K], quiltrix::LayerRecs[K])) std::abort();
  for (const std::string& Line : quiltrix::ReadSauceComments(Name, Sauce))
    if (Line.size() > 64) std::abort();
  return 0;
}
