// Arbitrary files into the layer file reader; what it gives back must be safe to paint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "zBlock_Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  m_Types::TConsoleImageRec Image{};
  zBlock::TLayerRec Layer{};
  if (!zBlock::ReadLayerFile(fuzz_file::WriteInput(Data, Size), Image, Layer)) return 0;
  const bool FullScreen = Image.X1 == 1 && Image.X2 == 80 && Image.Y1 == 1 && Image.Y2 == 25;
  const bool CursorOnScreen =
      Image.CursorX >= 1 && Image.CursorX <= 81 && Image.CursorY >= 1 && Image.CursorY <= 25;
  if (!FullScreen || !CursorOnScreen || Layer.Name[0] > zBlock::LayerNameMax) std::abort();
  return 0;
}
