// Arbitrary files into the two loaders of one screen image.
#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "m_Output.h"
#include "zConsole.h"
#include "zBlock_Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  // The loaders set the console's attribute: a writer that sends nothing anywhere.
  static m_Output::TOutput Writer(false, open("/dev/null", O_WRONLY | O_CLOEXEC));
  static const bool Ready = (zConsole::InitConsole(&Writer, nullptr), true);
  (void)Ready;
  const std::string& Name = fuzz_file::WriteInput(Data, Size);
  m_Types::TConsoleImageRec Image{};
  if (!zBlock::LoadAnsiToImage(Name, Image)) std::abort();  // every regular file loads
  zANSI::RecSauceInfo Sauce;
  if (!zBlock::LoadAnsiWithSauce(Name, Image, Sauce)) std::abort();
  return 0;
}
