// The console layer: the procedural face of the terminal writer and the key
// reader, which the program hands over at start-up, and the pipe-code text
// language ("|" and two characters: a colour or a console command).
// No routine may be called before InitConsole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "m_Types.h"

namespace m_Output {
class TOutput;
}
namespace m_Input {
class TInput;
}

namespace zConsole {

// ---- Unit state

// Set by InitConsole; the console layer never owns them.
extern m_Output::TOutput* Screen;
extern m_Input::TInput* Keyboard;

// The terminal size read by InitConsole and after each change of size;
// 80 x 25 when it is no terminal.
extern uint8_t ConsoleMaxX;  // last column, counted from 0
extern uint8_t ConsoleMinX;  // first column, counted from 0
extern uint8_t ConsoleRows;
extern uint8_t ConsoleCols;  // read by "[C"

// The screen kept by the commands "SS" and "RS".
extern m_Types::TConsoleImageRec SavedScreen;
// The prompt of the command "PM".
extern std::string PausePrompt;

// Hands the writer and the key reader (either may be nullptr in tests) to
// the console layer, reads the terminal size through the writer's
// descriptor, ignores SIGPIPE (a vanished terminal must show as a write
// error) and, when there is a key reader, installs EndOfInput as its
// end-of-input handler, the writer's HandBackTerminal and TakeTerminal as
// its suspend handlers, ScreenResized as its resize handler, and the
// writer's Flush to run before every wait for keys. A terminal
// smaller than 80 x 25 gets the notice of ScreenResized at once, and the
// call returns only when it is large enough (or a stop signal came).
void InitConsole(m_Output::TOutput* Output, m_Input::TInput* Input);
// The key reader's resize handler: reads the terminal's size again, then
// paints the whole screen from the writer's shadow, so whatever was open
// shows as it was, at the top left of a larger terminal. A terminal smaller
// than 80 x 25 shows only "Quiltrix needs 80 x 25 (now W x H)", centred,
// and the answer is false.
bool ScreenResized();
// Back to the state before InitConsole (for tests): no writer, no reader,
// 80 x 25, SavedScreen zero, the default PausePrompt, no command line.
void ResetConsole();

// The default end-of-input handler: hands the terminal back as it was and
// ends the program with exit code 1.
void EndOfInput();

// The program's arguments, Args[0] being the program itself; none until set.
void SetCommandLine(std::vector<std::string> Args);

// ---- Screen and cursor

void ClearScreen();
void ClearEOL();
void GotoXY(uint8_t X, uint8_t Y);
void GotoX(uint8_t X);
void GotoY(uint8_t Y);
uint8_t WhereX();
uint8_t WhereY();
void SetScrollRegion(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, bool Home);
// For each row Y1..Y2, X2 - X1 copies of Ch from column X1 in TextAttr.
void FillRect(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, char Ch);

// ---- Text

void WriteStr(const std::string& S);
void WriteText(const std::string& S);  // WriteStr
void WriteLine(const std::string& S);
void NewLine();                        // "\r\n"
// S at (X, Y) in Attr; cursor and attribute put back.
void WriteXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);
// S as painted cells from (X, Y) in Attr, up to column 80: every byte shows
// as its glyph, 8, 10 and 13 too, which text takes as cursor moves. Cursor
// and attribute put back.
void PaintXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);
// Sequence bytes into the output buffer, at the cursor in the attribute in
// force; as the writer cannot follow them, it sends every cell again.
void WriteRaw(const std::string& S);
void FlushOutput();

// ---- Pipe codes

// S at (X, Y) starting in Attr, pipe codes interpreted; cursor and
// attribute come back afterwards, whatever the commands did.
void WriteCodedXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);
// WriteCodedXY at the cursor starting in attribute 7.
void WriteCoded(const std::string& S);
// WriteCodedXY of S padded with blanks (or cut) to a visible width of Width.
void WriteCodedXYPad(uint8_t X, uint8_t Y, uint8_t Attr, uint8_t Width, const std::string& S);
// S centred in row Y, written past the shadow screen.
void WriteCenteredCoded(const std::string& S, uint8_t Y);
// Runs the two-character command Code. True when its first character
// names a command group, also when the second matches no command.
bool RunPipeCommand(const std::string& Code);
// The length of S without its three-character pipe codes.
uint8_t CodedLength(const std::string& S);

// ---- Attributes

void SetTextAttr(uint8_t Attr);
uint8_t GetTextAttr();
void TextColor(uint8_t Color);
void TextBackground(uint8_t Color);
void HighVideo();
void LowVideo();
void NormVideo();
uint8_t GetTextColor();
uint8_t GetTextBackground();
uint8_t AttrForeground(uint8_t Attr);
uint8_t AttrBackground(uint8_t Attr);  // blink included
std::string AttrToSgr(uint8_t Attr);

// ---- The shadow screen

// No bounds: the caller keeps X in 1-80 and Y in 1-50.
uint8_t GetAttrAt(uint8_t X, uint8_t Y);
// A blank outside 80 x 25.
char GetCharAt(uint8_t X, uint8_t Y);
// Only the shadow cell changes (nothing outside 80 x 25); then a flush.
void SetAttrAt(uint8_t Attr, uint8_t X, uint8_t Y);
void SetCharAt(char Ch, uint8_t X, uint8_t Y);
void SaveScreen(m_Types::TConsoleImageRec& Image);
void RestoreScreen(const m_Types::TConsoleImageRec& Image);
// Rows 1-25 blank in attribute 7, cursor at (1, 1), window 1-80 by 1-25.
// Rows 26-50 are left as they were.
void BlankImage(m_Types::TConsoleImageRec& Image);

// ---- The terminal

// Sent at once, after what is buffered; undone when the terminal is handed back.
void BlockCursor();
void UnderlineCursor();
void ResetTerminal();  // also sets the writer's attribute to 7, as the terminal's now is

// ---- Keys and time

bool KeyPressed();
char ReadKey();
bool WaitForKey(int32_t MS);
char AltKey(char Ch);
// When a key is waiting it is read (an extended key whole); True when it
// was Ctrl-C, which is reported with "Ctrl-C pressed".
bool CheckCtrlC();
// Keys typed meanwhile are read as they come and handed out afterwards.
void Delay(uint16_t MS);

// ---- Files

// S and a line end appended to FileName, which is created when missing;
// false when the file cannot be opened or written.
bool AppendTextLine(const std::string& FileName, const std::string& S);
// The number of the first argument from First to the last that names a
// regular file that can be opened for reading; 0 when none does.
uint8_t FindFileParam(uint8_t First);

// ---- File names

// On a UTF-8 terminal names on disk are UTF-8, and the program's text is
// code page 437: these two cross between them, exactly both ways for every
// name of ASCII and code page glyphs. On any other terminal both pass
// names as they are.
constexpr char UnknownNameChar = '?';
// A name from the file system as text to show: a character without a code
// page glyph from 128 up, or a byte that is no character, is one
// UnknownNameChar.
std::string FileNameToText(const std::string& Name);
// Typed text as a name for the file system.
std::string TextToFileName(const std::string& Text);

}  // namespace zConsole
