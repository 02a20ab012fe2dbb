// Arbitrary files into the layer file reader; what it gives back must be safe to paint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "fuzz_layers.h"
#include "zBlock_Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  m_Types::TConsoleImageRec Image{};
  zBlock::TLayerRec Layer{};
  if (!zBlock::ReadLayerFile(fuzz_file::WriteInput(Data, Size), Image, Layer)) return 0;
  if (!fuzz_layers::SafeToPaint(Image, Layer)) std::abort();
  return 0;
}
