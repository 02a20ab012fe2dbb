// The pipe-code file viewer: a file of ANSI art and pipe colour codes
// played on the console byte by byte, at an optional pace. Its own small
// terminal emulator carries out the control sequences with calls of the
// console layer, so the file's escape bytes never reach the terminal; the
// colour codes "|00".."|23" become SGR text that goes through it too.
#pragma once

#include <cstdint>
#include <string>

namespace zANSI {

// The emulator of one playing.
class TPipeEmulator {
 public:
  static constexpr uint8_t StatePlain = 0;
  static constexpr uint8_t StateEscape = 1;    // after ESC
  static constexpr uint8_t StateSequence = 2;  // inside ESC [

  // Carries out one byte. A byte of the file becomes the previous
  // character; one of a colour code's SGR text does not.
  void Emulate(char C, bool FromFile = true);
  void EmulateText(const std::string& S, bool FromFile);

  uint8_t State = StatePlain;
  std::string ParamText;  // digits, ";" and "?", at most MaxAnsiParamText
  char Previous = 0;      // the previous character; 0 before the first
  uint8_t SavedX = 1;     // stored by "s"; "u" before any "s" goes to (1, 1)
  uint8_t SavedY = 1;

 private:
  void Plain(char C);
  void SequenceByte(char C);
  void Final(char C);
  void SelectGraphicRendition();
};

// Plays FileName; Pace is the number of bytes between two short pauses
// (0 or less: none), changed by the keys of PipePaceKey. A file that
// cannot be opened gives the line "File <name> not found.".
void PlayPipeFile(const std::string& FileName, int32_t Pace);
// PlayPipeFile(FileName, 0).
void ShowPipeFile(const std::string& FileName);
// What a key read during the playing does to the pace: Esc stops the
// playing (False), "*" 20, "+" and "-" 3 more or less, "/" the Given pace
// again; other keys change nothing.
bool PipePaceKey(char Key, int32_t Given, int32_t& Pace);

// S := the shortest SGR text that takes the console's current attribute
// to pipe colour Color (0..15 foreground, 16..23 background); '' when
// nothing changes and for any other Color.
void PipeColorToSgr(uint8_t Color, std::string& S);

}  // namespace zANSI
