/*
 * Turns terminal bytes into code page 437 bytes: ASCII bytes, and every byte in code page mode,
 * are copied except NUL. In UTF-8 mode a lead byte sets Partial, Least and Missing, and each
 * continuation byte adds six bits, the last handing the code point to FinishCharacter. This state
 * outlives a call, so a character split between reads completes later.
 */
#include "m_Input_Linux_Charset.h"

#include "zCodePage437.h"

namespace m_Input_Linux {

TCharsetDecoder::TCharsetDecoder(TEncodingMode Encoding) noexcept : Encoding(Encoding) {}

std::size_t TCharsetDecoder::Decode(const char* In, std::size_t Count, char* Out) noexcept {
  std::size_t Stored = 0;
  for (std::size_t I = 0; I < Count; ++I) {
    const unsigned char B = static_cast<unsigned char>(In[I]);
    if (Encoding == TEncodingMode::CodePage437 || B < 0x80) {
      Missing = 0;  // an ASCII byte cuts short any unfinished character
      if (B != 0) Out[Stored++] = static_cast<char>(B);
    } else if (B < 0xC0) {
      if (Missing == 0) continue;  // continuation byte without a lead byte
      Partial = (Partial << 6) | (B & 0x3F);
      if (--Missing == 0) FinishCharacter(Out, Stored);
    } else if (B >= 0xC2 && B <= 0xDF) {
      Partial = B & 0x1F;
      Least = 0x80;
      Missing = 1;
    } else if (B >= 0xE0 && B <= 0xEF) {
      Partial = B & 0x0F;
      Least = 0x800;
      Missing = 2;
    } else if (B >= 0xF0 && B <= 0xF4) {
      Partial = B & 0x07;
      Least = 0x10000;
      Missing = 3;
    } else {
      Missing = 0;  // C0, C1 and F5-FF never begin a character
    }
  }
  return Stored;
}

void TCharsetDecoder::FinishCharacter(char* Out, std::size_t& Stored) const noexcept {
  const bool Surrogate = Partial >= 0xD800 && Partial <= 0xDFFF;
  // Overlong forms fail Least: E0 80 80 gathers 0, below 0x800, and is dropped.
  if (Partial < Least || Partial > 0x10FFFF || Surrogate) return;
  const int Byte = zCodePage437::ByteOfGlyph(Partial);
  // Results below 128 are dropped, so no character becomes a control byte.
  if (Byte >= 128) Out[Stored++] = static_cast<char>(Byte);
}

}  // namespace m_Input_Linux
