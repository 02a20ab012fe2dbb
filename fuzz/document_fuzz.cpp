// Arbitrary files opened as a QLX document, with the comment block of their
// SAUCE record: the layers stay within the limit and safe to paint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "quiltrix_files.h"
#include "quiltrix_state.h"
#include "zBlock_LayerRec.h"

namespace {

bool SafeToPaint(const m_Types::TConsoleImageRec& Image, const zBlock::TLayerRec& Layer) {
  return Image.X1 == 1 && Image.X2 == 80 && Image.Y1 == 1 && Image.Y2 == 25 &&
         Image.CursorX >= 1 && Image.CursorX <= 81 && Image.CursorY >= 1 && Image.CursorY <= 25 &&
         Layer.Name[0] <= zBlock::LayerNameMax;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string& Name = fuzz_file::WriteInput(Data, Size);
  quiltrix::ResetEditorState();
  zANSI::RecSauceInfo Sauce{};
  if (quiltrix::LoadQLX(Name, 1, Sauce) == quiltrix::TLoadResult::NotOpened) return 0;
  if (quiltrix::LayerCount < 1 || quiltrix::LayerCount > quiltrix::MaxLayers) std::abort();
  for (int K = 1; K <= quiltrix::LayerCount; ++K)
    if (!SafeToPaint(quiltrix::LayerImages[K], quiltrix::LayerRecs[K])) std::abort();
  for (const std::string& Line : quiltrix::ReadSauceComments(Name, Sauce))
    if (Line.size() > 64) std::abort();
  return 0;
}
