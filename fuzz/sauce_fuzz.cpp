// Arbitrary files into the SAUCE reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_file.h"
#include "zANSI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  zANSI::RecSauceInfo Rec;
  if (zANSI::ReadSauce(fuzz_file::WriteInput(Data, Size), Rec)) {
    std::string Title;
    zANSI::FilterPrintable(std::string(Rec.Title, sizeof Rec.Title), Title);
  }
  return 0;
}
