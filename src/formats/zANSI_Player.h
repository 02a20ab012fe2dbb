// The console ANSI player: text with ANSI control sequences written to the
// screen, the sequences carried out with calls of the console layer (the
// text's own escape bytes never reach the terminal), whole files played at
// once or line by line, and a screen image saved as ANSI text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "m_Types.h"

namespace zANSI {

// The most characters the parameter text of a sequence keeps, in the
// player and in the pipe-code viewer alike; later ones are dropped. A
// number of so many digits is beyond a LongInt either way.
constexpr std::size_t MaxAnsiParamText = 255;

constexpr uint8_t AnsiParamCount = 10;
constexpr int32_t AnsiParamAbsent = -1;

// ---- The player's state, kept from one call of WriteAnsi to the next

extern bool AnsiEscSeen;            // an ESC was the last byte; "[" opens a sequence
extern bool AnsiInCsi;              // inside a control sequence
extern std::string AnsiParamText;   // digits of the parameter being read
extern uint8_t AnsiParamIndex;      // the parameter being filled, 1..10
// Parameter N (1..10) is AnsiParams[N - 1]; AnsiParamAbsent marks one
// the sequence did not give.
extern std::array<int32_t, AnsiParamCount> AnsiParams;
extern uint16_t AnsiSavedPos;       // stored by "s": column low byte, row high byte

// Writes S, carrying out its control sequences. A sequence may be split
// over several calls; text before a sequence is written before it acts.
void WriteAnsi(const std::string& S);
// Carries out one sequence whose parameters are in AnsiParams.
void ExecuteAnsiCommand(char Final);

// Plays a file: every line end becomes "\r\n", except the file's last.
// A missing file, or one that cannot be opened, shows nothing.
void ShowAnsiFile(const std::string& FileName);
// As ShowAnsiFile, with a pause of Pause milliseconds after each line and
// the keys of AnimatePauseKey read between lines.
void AnimateAnsiFile(const std::string& FileName, int32_t Pause);
// What a key read between the lines does to the pause: Esc stops the
// playing (False), "*" 1000, "+" and "-" 5 more or less, "/" the Given
// pause again; a pause below 0 becomes 0; other keys change nothing.
bool AnimatePauseKey(char Key, int32_t Given, int32_t& Pause);

// The SGR text of colour code Color in a cell of attribute Attr.
std::string ColorToAnsi(uint8_t Color, uint8_t Attr);
// Rows 2..21, columns 1..79 of Image as ANSI text in FileName, replacing
// the file in one step. False when it cannot be written (a file of that
// name is then as it was); an empty FileName writes nothing.
bool SaveScreenAnsi(const std::string& FileName, const m_Types::TConsoleImageRec& Image);

}  // namespace zANSI
