// Arbitrary files into the SAUCE reader and the end of the art.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"
#include "zANSI.h"
#include "zFileIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string& Name = fuzz_file::WriteInput(Data, Size);
  zANSI::RecSauceInfo Rec;
  if (zANSI::ReadSauce(Name, Rec)) {
    std::string Title;
    zANSI::FilterPrintable(std::string(Rec.Title, sizeof Rec.Title), Title);
  }
  // Where the art ends lies within the file.
  zFileIO::File F;
  zFileIO::AssignFile(F, Name);
  if (!zFileIO::ResetFile(F, 1, 0)) std::abort();
  const int64_t Art = zANSI::ArtSize(F, zFileIO::FileRecordCount(F));
  if (Art < 0 || Art > static_cast<int64_t>(Size)) std::abort();
  return 0;
}
