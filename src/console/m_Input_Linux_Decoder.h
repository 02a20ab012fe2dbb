// Turns code page bytes from the terminal into keys: a plain key is its
// byte, an extended key is 0 followed by its PC scan code. Pure: the bytes
// and the time that passes between them are its only inputs.
#pragma once

#include <cstdint>
#include <string>

namespace m_Input_Linux {

// The Alt scan code of Ch, or 0 when Alt-Ch has none.
char AltKey(char Ch) noexcept;

class TKeyDecoder {
 public:
  // An Esc that gets no further byte for this long is the Esc key.
  static constexpr int32_t EscapeWaitMs = 10;
  // Once Esc "[" or Esc "O" has begun, the rest of the sequence may come
  // this long after the byte before it (a line such as SSH splits
  // sequences); a longer pause ends the sequence where it stands.
  static constexpr int32_t SequenceWaitMs = 100;

  // Decodes byte B and appends the keys it completes to Keys. NUL is ignored.
  void Feed(char B, std::string& Keys);

  // ElapsedMs have passed since the last byte with none coming: a sequence
  // that has waited PauseMs() or longer ends, its keys appended to Keys.
  void Idle(int32_t ElapsedMs, std::string& Keys);

  // A sequence has begun and not ended: keys may still come of it.
  bool InSequence() const noexcept { return State != TState::Ground; }
  // How long the sequence begun may wait for its next byte.
  int32_t PauseMs() const noexcept;

 private:
  enum class TState {
    Ground,        // between keys
    Escape,        // after Esc
    Csi,           // after Esc "[", reading parameters up to the final byte
    CsiBracket,    // after Esc "[[": one more byte
    Ss3,           // after Esc "O": one more byte
  };

  void FeedGround(unsigned char B, std::string& Keys);
  void FeedEscape(unsigned char B, std::string& Keys);
  void FeedCsi(unsigned char B, std::string& Keys);
  void Begin(TState NewState, char Introducer);
  // The sequence ends with byte Final, which belongs to it.
  void Complete(unsigned char Final, std::string& Keys);
  // The sequence ends before its final byte: a pause or a control byte.
  void CutShort(std::string& Keys);

  static constexpr int MaxSequence = 16;

  TState State = TState::Ground;
  char Sequence[MaxSequence] = {};  // the bytes after Esc
  int SequenceLength = 0;
  bool SequenceTooLong = false;
};

}  // namespace m_Input_Linux
