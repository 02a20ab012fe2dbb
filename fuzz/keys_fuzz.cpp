// Arbitrary terminal bytes into the key reader's two stages: the character
// decoder of the encoding the first byte picks (UTF-8 or code page 437),
// read in chunks whose sizes the second byte picks, then the sequence
// decoder, with a pause after each chunk when the third byte has its bit
// set: of the escape wait, or of the longer wait of a begun sequence when
// the chunk's number is odd. Every key handed out is whole: an extended key
// is 0 and its scan code, and a pause of the sequence wait ends any
// sequence.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "m_Input_Linux_Charset.h"
#include "m_Input_Linux_Decoder.h"

namespace {

using m_Input_Linux::TKeyDecoder;

// Keys holds whole keys from Checked on: each 0 has its scan code after it.
void CheckWholeKeys(const std::string& Keys, std::size_t& Checked) {
  for (; Checked < Keys.size(); ++Checked) {
    if (Keys[Checked] != 0) continue;
    if (++Checked == Keys.size()) std::abort();  // an extended key cut in two
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size < 3) return 0;
  const auto Encoding = Data[0] & 1 ? zCodePage437::TEncodingMode::Utf8
                                    : zCodePage437::TEncodingMode::CodePage437;
  const std::size_t Chunk = Data[1] % 16 + 1;
  const uint8_t Pauses = Data[2];
  Data += 3;
  Size -= 3;

  m_Input_Linux::TCharsetDecoder Charset(Encoding);
  TKeyDecoder Decoder;
  std::string Keys;
  std::size_t Checked = 0;
  std::vector<char> Decoded(Chunk);
  for (std::size_t At = 0, N = 0; At < Size; At += Chunk, ++N) {
    const std::size_t Count = Size - At < Chunk ? Size - At : Chunk;
    const std::size_t Got = Charset.Decode(reinterpret_cast<const char*>(Data + At), Count, Decoded.data());
    if (Got > Count) std::abort();
    for (std::size_t I = 0; I < Got; ++I) {
      if (Decoded[I] == 0) std::abort();  // NUL never leaves the character decoder
      Decoder.Feed(Decoded[I], Keys);
      CheckWholeKeys(Keys, Checked);
    }
    if ((Pauses >> (N % 8)) & 1) {
      const bool Long = N % 2 == 1;
      Decoder.Idle(Long ? TKeyDecoder::SequenceWaitMs : TKeyDecoder::EscapeWaitMs, Keys);
      CheckWholeKeys(Keys, Checked);
      if (Long && Decoder.InSequence()) std::abort();
    }
  }
  Decoder.Idle(TKeyDecoder::SequenceWaitMs, Keys);
  CheckWholeKeys(Keys, Checked);
  if (Decoder.InSequence()) std::abort();
  return 0;
}
