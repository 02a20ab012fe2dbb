// Turns the bytes read from the terminal into code page 437 bytes, before
// escape sequences are decoded.
#pragma once

#include <cstddef>

#include "zCodePage437.h"

namespace m_Input_Linux {

using zCodePage437::LocaleEncodingMode;
using zCodePage437::TEncodingMode;

class TCharsetDecoder {
 public:
  explicit TCharsetDecoder(TEncodingMode Encoding) noexcept;

  // Decodes Count bytes of In into Out, which has room for Count bytes, and
  // returns how many bytes it stored. NUL bytes are dropped. In UTF-8 mode a
  // character is stored as its code page byte when that lies in 128-255 and
  // dropped otherwise (so a pasted arrow never becomes a control byte); a
  // character cut off at the end of In is completed by the next call.
  std::size_t Decode(const char* In, std::size_t Count, char* Out) noexcept;

 private:
  // Stores the byte of the finished character Partial, when it has one.
  void FinishCharacter(char* Out, std::size_t& Stored) const noexcept;

  TEncodingMode Encoding;
  char32_t Partial = 0;   // code point bits gathered so far
  char32_t Least = 0;     // smallest code point of this length (no overlong forms)
  int Missing = 0;        // continuation bytes still to come
};

}  // namespace m_Input_Linux
