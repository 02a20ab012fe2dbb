#include "m_Input_Linux_Decoder.h"

#include <cstring>
#include <string_view>

namespace m_Input_Linux {

namespace {

// PC scan codes.
enum : uint8_t {
  ScanF1 = 0x3B, ScanF2, ScanF3, ScanF4, ScanF5, ScanF6, ScanF7, ScanF8, ScanF9, ScanF10,
  ScanHome = 0x47, ScanUp = 0x48, ScanPgUp = 0x49,
  ScanLeft = 0x4B, ScanRight = 0x4D,
  ScanEnd = 0x4F, ScanDown = 0x50, ScanPgDn = 0x51,
  ScanIns = 0x52, ScanDel = 0x53,
  ScanShiftF3 = 0x56, ScanShiftF4, ScanShiftF5, ScanShiftF6,
  ScanShiftF7, ScanShiftF8, ScanShiftF9, ScanShiftF10,
  ScanCtrlLeft = 0x73, ScanCtrlRight = 0x74,
  ScanF11 = 0x85, ScanF12 = 0x86,
};

constexpr char Esc = '\x1B';

// How a row's text is matched.
enum class TMatch {
  Whole,    // the text is the whole sequence, final byte included
  AnyByte,  // the text is followed by one byte, whatever it is, or by nothing
};

struct TSequenceKey {
  std::string_view Text;  // the bytes after Esc
  TMatch Match;
  uint8_t Scan;           // the extended key; 0 for the plain key Plain
  char Plain;
};

constexpr TMatch Whole = TMatch::Whole;
constexpr TMatch AnyByte = TMatch::AnyByte;

const TSequenceKey SequenceKeys[] = {
    {"[A", Whole, ScanUp, 0},                // xterm, VT100, Linux console
    {"[B", Whole, ScanDown, 0},              // xterm, VT100, Linux console
    {"[C", Whole, ScanRight, 0},             // xterm, VT100, Linux console
    {"[D", Whole, ScanLeft, 0},              // xterm, VT100, Linux console
    {"OA", Whole, ScanUp, 0},                // xterm, VT100 application cursor keys
    {"OB", Whole, ScanDown, 0},              // xterm, VT100 application cursor keys
    {"OC", Whole, ScanRight, 0},             // xterm, VT100 application cursor keys
    {"OD", Whole, ScanLeft, 0},              // xterm, VT100 application cursor keys
    {"[H", Whole, ScanHome, 0},              // xterm
    {"OH", Whole, ScanHome, 0},              // xterm application mode
    {"[1~", Whole, ScanHome, 0},             // Linux console, VT220
    {"[7~", Whole, ScanHome, 0},             // rxvt
    {"[F", Whole, ScanEnd, 0},               // xterm
    {"OF", Whole, ScanEnd, 0},               // xterm application mode
    {"[K", Whole, ScanEnd, 0},               // ANSI-BBS terminals
    {"[4", AnyByte, ScanEnd, 0},             // Linux console, VT220: "[4~"
    {"[8~", Whole, ScanEnd, 0},              // rxvt
    {"[V", Whole, ScanPgUp, 0},              // ANSI-BBS terminals
    {"[5", AnyByte, ScanPgUp, 0},            // VT220, xterm, Linux console: "[5~"
    {"[U", Whole, ScanPgDn, 0},              // ANSI-BBS terminals
    {"[6", AnyByte, ScanPgDn, 0},            // VT220, xterm, Linux console: "[6~"
    {"[2~", Whole, ScanIns, 0},              // VT220, xterm, Linux console
    {"[3~", Whole, ScanDel, 0},              // VT220, xterm, Linux console
    {"[G", Whole, 0, '5'},                   // Linux console, PuTTY: keypad 5
    {"[[A", Whole, ScanF1, 0},               // Linux console
    {"[[B", Whole, ScanF2, 0},               // Linux console
    {"[[C", Whole, ScanF3, 0},               // Linux console
    {"[[D", Whole, ScanF4, 0},               // Linux console
    {"[[E", Whole, ScanF5, 0},               // Linux console
    {"OP", Whole, ScanF1, 0},                // xterm, VT100
    {"OQ", Whole, ScanF2, 0},                // xterm, VT100
    {"OR", Whole, ScanF3, 0},                // xterm, VT100
    {"OS", Whole, ScanF4, 0},                // xterm, VT100
    {"[11~", Whole, ScanF1, 0},              // rxvt, PuTTY
    {"[12~", Whole, ScanF2, 0},              // rxvt, PuTTY
    {"[13~", Whole, ScanF3, 0},              // rxvt, PuTTY
    {"[14~", Whole, ScanF4, 0},              // rxvt, PuTTY
    {"[15~", Whole, ScanF5, 0},              // xterm, rxvt
    {"[17", AnyByte, ScanF6, 0},             // VT220, xterm, Linux console: "[17~"
    {"[18", AnyByte, ScanF7, 0},             // VT220, xterm, Linux console
    {"[19", AnyByte, ScanF8, 0},             // VT220, xterm, Linux console
    {"[20", AnyByte, ScanF9, 0},             // VT220, xterm, Linux console
    {"[21", AnyByte, ScanF10, 0},            // VT220, xterm, Linux console
    {"[23", AnyByte, ScanF11, 0},            // VT220, xterm, Linux console
    {"[24", AnyByte, ScanF12, 0},            // VT220, xterm, Linux console
    {"[25", AnyByte, ScanShiftF3, 0},        // Linux console, rxvt: F13
    {"[26", AnyByte, ScanShiftF4, 0},        // Linux console, rxvt: F14
    {"[28", AnyByte, ScanShiftF5, 0},        // Linux console, rxvt: F15
    {"[29", AnyByte, ScanShiftF6, 0},        // Linux console, rxvt: F16
    {"[31", AnyByte, ScanShiftF7, 0},        // Linux console, rxvt: F17
    {"[32", AnyByte, ScanShiftF8, 0},        // Linux console, rxvt: F18
    {"[33", AnyByte, ScanShiftF9, 0},        // Linux console, rxvt: F19
    {"[34", AnyByte, ScanShiftF10, 0},       // Linux console, rxvt: F20
    {"[1;5D", Whole, ScanCtrlLeft, 0},       // xterm
    {"[1;5C", Whole, ScanCtrlRight, 0},      // xterm
};

// Alt-Ch for the characters of AltChars: the scan code at the same place.
constexpr std::string_view AltChars = "qwertyuiopasdfghjklzxcvbnm1234567890-=";
constexpr uint8_t AltScans[] = {
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,  // q-p
    0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26,        // a-l
    0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32,                    // z-m
    0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x80, 0x81,  // 1-0
    0x82, 0x83,                                                  // - =
};
static_assert(sizeof(AltScans) == AltChars.size());

const TSequenceKey* FindSequence(std::string_view Text, TMatch Match) {
  for (const TSequenceKey& Row : SequenceKeys) {
    if (Row.Match == Match && Row.Text == Text) return &Row;
  }
  return nullptr;
}

void AppendKey(const TSequenceKey& Row, std::string& Keys) {
  if (Row.Scan == 0) {
    Keys += Row.Plain;
  } else {
    Keys += '\0';
    Keys += static_cast<char>(Row.Scan);
  }
}

// Control bytes end any sequence they arrive in and are read as keys.
bool IsControl(unsigned char B) { return B < 32 || B == 127; }

// rxvt and urxvt end their Shift keys with "$" (Shift-Home Esc "[7$"),
// as they end their Ctrl keys with "^", though "$" is an intermediate byte
// to ECMA-48. The replies that hold one come only when asked for, and the
// editor asks for none.
constexpr unsigned char RxvtShiftFinal = '$';

// Parameter and intermediate bytes of a control sequence.
bool IsParameter(unsigned char B) { return B >= 0x20 && B <= 0x3F && B != RxvtShiftFinal; }

}  // namespace

char AltKey(char Ch) noexcept {
  const std::size_t P = AltChars.find(Ch);
  if (P == std::string_view::npos) return 0;
  return static_cast<char>(AltScans[P]);
}

void TKeyDecoder::Feed(char Ch, std::string& Keys) {
  const unsigned char B = static_cast<unsigned char>(Ch);
  if (B == 0) return;
  // Esc line feed is read as the line feed alone.
  if (State != TState::Ground && IsControl(B) && !(State == TState::Escape && B == '\n')) {
    CutShort(Keys);
  }
  switch (State) {
    case TState::Ground:
      FeedGround(B, Keys);
      break;
    case TState::Escape:
      FeedEscape(B, Keys);
      break;
    case TState::Csi:
      FeedCsi(B, Keys);
      break;
    case TState::CsiBracket:
    case TState::Ss3:
      Complete(B, Keys);
      break;
  }
}

void TKeyDecoder::Idle(int32_t ElapsedMs, std::string& Keys) {
  if (State != TState::Ground && ElapsedMs >= PauseMs()) CutShort(Keys);
}

int32_t TKeyDecoder::PauseMs() const noexcept {
  return State == TState::Escape ? EscapeWaitMs : SequenceWaitMs;
}

void TKeyDecoder::FeedGround(unsigned char B, std::string& Keys) {
  if (B == Esc) {
    Begin(TState::Escape, 0);
  } else if (B == 127) {
    Keys += '\b';  // DEL is the Backspace key
  } else {
    Keys += static_cast<char>(B);
  }
}

void TKeyDecoder::FeedEscape(unsigned char B, std::string& Keys) {
  State = TState::Ground;
  const char Alt = AltKey(static_cast<char>(B));
  if (B == '[') {
    Begin(TState::Csi, '[');
  } else if (B == 'O') {
    Begin(TState::Ss3, 'O');
  } else if (B == '\n') {
    Keys += '\n';
  } else if (Alt != 0) {
    Keys += '\0';
    Keys += Alt;
  } else {
    Keys += Esc;
    Keys += static_cast<char>(B);
  }
}

// Pre: Esc "[" has been read, perhaps with parameters. Esc "[M" ends at its
// "M" like any other: the editor turns mouse reports, which begin so, off,
// and PuTTY's SCO function keys send it for F1.
void TKeyDecoder::FeedCsi(unsigned char B, std::string& Keys) {
  if (SequenceLength == 1 && B == '[') {
    State = TState::CsiBracket;
    Sequence[SequenceLength++] = '[';
  } else if (IsParameter(B)) {
    if (SequenceLength < MaxSequence) {
      Sequence[SequenceLength++] = static_cast<char>(B);
    } else {
      SequenceTooLong = true;
    }
  } else {
    Complete(B, Keys);
  }
}

void TKeyDecoder::Begin(TState NewState, char Introducer) {
  State = NewState;
  SequenceLength = 0;
  SequenceTooLong = false;
  if (Introducer != 0) Sequence[SequenceLength++] = Introducer;
}

void TKeyDecoder::Complete(unsigned char Final, std::string& Keys) {
  const TState Ended = State;
  State = TState::Ground;
  if (SequenceTooLong) return;
  const std::string_view Text(Sequence, SequenceLength);
  char WholeText[MaxSequence + 1];
  std::memcpy(WholeText, Sequence, SequenceLength);
  WholeText[SequenceLength] = static_cast<char>(Final);
  if (const TSequenceKey* Row = FindSequence({WholeText, Text.size() + 1}, TMatch::Whole)) {
    AppendKey(*Row, Keys);
  } else if (const TSequenceKey* Prefix = FindSequence(Text, TMatch::AnyByte)) {
    AppendKey(*Prefix, Keys);
  } else if (Ended == TState::Csi && SequenceLength == 1 && Final >= 0x80) {
    // Esc "[" and a character that no sequence holds: all three are keys.
    Keys += Esc;
    Keys += '[';
    Keys += static_cast<char>(Final);
  }
}

void TKeyDecoder::CutShort(std::string& Keys) {
  const TState Ended = State;
  State = TState::Ground;
  if (Ended == TState::Escape) {
    Keys += Esc;
  } else if (!SequenceTooLong) {
    const TSequenceKey* Prefix = FindSequence(std::string_view(Sequence, SequenceLength), TMatch::AnyByte);
    if (Prefix != nullptr) AppendKey(*Prefix, Keys);
  }
}

}  // namespace m_Input_Linux
