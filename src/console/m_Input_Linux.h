// The key reader: reads the terminal's bytes from a file descriptor and
// hands them out as keys. A plain key is its byte (Enter 13, Esc 27, Tab 9,
// Backspace 8, Ctrl-C 3); a cursor, function or Alt key is two keys:
// 0, then its PC scan code.
#pragma once

#include <signal.h>

#include <cstdint>
#include <functional>
#include <string>

#include "m_Input_Linux_Charset.h"
#include "m_Input_Linux_Decoder.h"

namespace m_Input_Linux {

// Waits MS milliseconds, reading nothing; signals do not cut the wait short.
void Sleep(uint16_t MS);

// Forgets the signals that have been caught, for tests.
void ResetStopRequest();
// Forgets a SIGWINCH that has been caught, for tests.
void ResetResizeRequest();

// While a reader exists, SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGTSTP, SIGCONT
// and SIGWINCH only set flags, which the reader acts on whenever it would
// wait or read the descriptor. The first four are the end of input; keys
// already read are handed out first. SIGTSTP hands the terminal back (the
// handler set with SetSuspendHandlers), stops the program, and takes the
// terminal again once it goes on; SIGCONT alone (after a stop from
// outside) takes the terminal again; after either the resize handler
// paints the screen again, as after SIGWINCH (below).
//
// The end of input (the descriptor reports its end or fails, or one of
// those signals came) is reported once, to the handler set with
// SetEndOfInputHandler. Without a handler the program ends with exit code 1.
// When the handler returns, ReadKey answers Esc (27) from then on, so that
// menus and dialogs unwind, and KeyPressed, InputPending and WaitForKey
// answer True; a handler that returns must let the program end soon, as a
// loop that ignores Esc would never stop.
//
// SIGWINCH too only sets a flag. The next wait for input runs the resize
// handler (set with SetResizeHandler), which paints the screen again for
// the terminal's new size. While the handler answers that the terminal is
// too small, every wait holds until a later SIGWINCH makes it usable again
// (or the input ends). Meanwhile typed keys are read and decoded as they
// come, pauses and all, and held; once the terminal is usable they are
// handed out in order, before anything read later. Once MaxHeldKeys are
// held, every further key is dropped (no key is held again before the hold
// has been handed out, so none comes out after a dropped one); at the end
// of input, held keys are dropped like bytes not yet decoded. A sequence
// begun while too small ends at its pause like any other, whatever wait
// follows the hold. Delay holds the keys typed while it waits the same way.
class TInputLinux {
 public:
  // Reads Fd, which stays open; Encoding says how the terminal sends
  // characters.
  explicit TInputLinux(int Fd = 0, TEncodingMode Encoding = LocaleEncodingMode());
  virtual ~TInputLinux();
  TInputLinux(const TInputLinux&) = delete;
  TInputLinux& operator=(const TInputLinux&) = delete;

  // The next key; waits for one when none is there.
  char ReadKey();
  // A key is waiting, so ReadKey returns at once. Never waits: the bytes
  // already there are decoded, and a lone Esc counts once its pause is over.
  bool KeyPressed();
  // Unread bytes are buffered, keys are held, or the descriptor is readable now.
  bool InputPending();
  // The Alt scan code of Ch, or 0 when Alt-Ch has none.
  char AltKey(char Ch) const;
  // Reads and drops the keys that are waiting.
  void DrainKeys();
  // True when a key is waiting or comes within MS milliseconds.
  bool WaitForKey(int32_t MS);
  // Waits MS milliseconds. What is typed meanwhile is read and decoded as it
  // comes, so a pause between two keys keeps its meaning (Esc, a pause and
  // "m" stay two keys), and held: the keys come out afterwards, in order.
  // Signals are acted on as in every wait; a stop signal ends the wait.
  void Delay(int32_t MS);

  void SetEndOfInputHandler(std::function<void()> Handler);
  // HandBack runs before the program stops, TakeBack once it goes on
  // (the resize handler then paints the screen again).
  void SetSuspendHandlers(std::function<void()> HandBack, std::function<void()> TakeBack);
  // Handler paints the screen for the terminal's size now; false when the
  // terminal is too small to be used.
  void SetResizeHandler(std::function<bool()> Handler);
  // Handler runs before every wait for input.
  void SetBeforeWaitHandler(std::function<void()> Handler);
  // The next wait runs the resize handler, as after SIGWINCH.
  void RequestResizeCheck();
  // Runs the resize handler when it is due, then holds while the terminal
  // is too small, as every wait does; returns at once otherwise, or when a
  // stop signal comes.
  void AwaitUsableScreen();

 protected:
  // The next byte of InBuffer, reading the descriptor when InBuffer is
  // empty; 0 when there is none. Pre: the descriptor is readable or
  // InBuffer holds a byte, so the read does not block.
  char ReadRawChar();
  // Queues Ch, or drops it when the ring is full.
  void QueueKey(char Ch);
  // Queues 0 and Scan, or drops both when the ring has no room for two.
  void QueueExtKey(char Scan);
  // The next queued key, or 0 when none is queued.
  char TakeKey();

 private:
  static constexpr int32_t InSize = 256;
  static constexpr int32_t RingSize = 20;  // one slot stays empty: 19 keys
  // Held keys of any kind, as many as a Linux terminal's input buffer
  // holds bytes.
  static constexpr std::size_t MaxHeldKeys = 4096;

  bool RingEmpty() const { return RingHead == RingTail; }
  int32_t RingFree() const;
  void FillInBuffer();
  void Decode(char B);
  void QueueDecoded();
  // Queues the key at Key: its byte, or 0 and the scan code after it.
  void QueueWholeKey(const char* Key);
  // Moves held keys into the ring as far as it has room; true when it moved any.
  bool TakeHeldKeys();
  // Decodes what is already there, reading the descriptor at most once.
  void DecodeWaitingInput();
  // Waits for a byte; within a sequence only while it may still go on.
  bool AwaitInput();
  // How long an unfinished sequence may still wait for its next byte.
  int64_t PauseLeftMs() const;
  void EndSequenceIfPaused();
  // Waits up to TimeoutMs (no limit when negative) for the descriptor to
  // become readable. A stop signal or a failing wait is the end of input.
  bool WaitReadable(int64_t TimeoutMs);
  // The signals first, then the resize handler when it is due, then the
  // hold while the terminal is too small. False when a stop signal came or
  // the input ended. Pre: the handled signals are blocked; Open lets them in.
  bool HoldWhileTooSmall(const sigset_t& Open);
  // One step of a hold: decodes the bytes already read, then waits up to
  // LimitMs (no limit when negative) for more (and reads them), for a
  // signal, or for the pause that ends a begun sequence. False once the
  // input has ended. Pre: the handled signals are blocked; Open lets them in.
  bool HoldTypedKeys(const sigset_t& Open, int64_t LimitMs);
  // Decodes every byte read and not yet decoded.
  void DecodeReadBytes();
  // Fd can be waited for with select.
  bool Watchable() const;
  // Acts on the signals caught since the last look; true once one of the
  // end-of-input signals came. Pre: the handled signals are blocked.
  bool TakeSignals();
  void TakeBackTerminal();
  void MarkEnded();
  void ReportEndOfInput();

  char InBuffer[InSize] = {};  // bytes read and not yet decoded, as code page bytes
  int32_t InCount = 0;
  int32_t InWrite = 0;
  int32_t InRead = 0;
  char KeyRing[RingSize] = {};
  int32_t RingTail = 0;
  int32_t RingHead = 0;

  int Fd;
  TCharsetDecoder Charset;
  TKeyDecoder Decoder;
  std::string Decoded;           // keys the decoder gave for the last byte
  std::string Held;              // keys decoded while the terminal was too small, not yet in the ring
  std::size_t HeldCount = 0;     // the keys in Held
  int64_t LastByteMs = 0;        // when the decoder got its last byte
  bool Ended = false;            // the input has ended
  bool EndReported = false;
  std::function<void()> EndOfInputHandler;
  std::function<void()> BeforeStop;
  std::function<void()> AfterContinue;
  std::function<bool()> ResizeHandler;
  std::function<void()> BeforeWait;
  bool ResizeDue = false;        // RequestResizeCheck was called
  bool ScreenUsable = true;      // the resize handler's last answer
  bool Delaying = false;         // within Delay: decoded keys are held
};

}  // namespace m_Input_Linux
