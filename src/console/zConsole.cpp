#include "zConsole.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "m_Input.h"
#include "m_Output.h"
#include "zScreenImage.h"
#include "zStrings.h"

using namespace m_Types;

namespace zConsole {

namespace {

constexpr uint8_t DefaultColumns = 80;
constexpr uint8_t DefaultRows = 25;
constexpr char DefaultPausePrompt[] = "Press a Key to continue...";

// Cursor shapes, each in two forms: the Linux console's CSI ? n c (112 a
// block, 2 an underline), then DECSCUSR, CSI n SP q (2 a steady block, 4 a
// steady underline), which xterm and the terminals following it take.
constexpr char BlockCursorSequence[] = "\x1B[?112c\x1B[2 q";
constexpr char UnderlineCursorSequence[] = "\x1B[?2c\x1B[4 q";

// A size beyond a byte is kept at 255 rather than wrapped.
uint8_t KeepToByte(unsigned short N) { return static_cast<uint8_t>(std::min<unsigned short>(N, 255)); }

struct TTerminalSize {
  unsigned short Cols = DefaultColumns;
  unsigned short Rows = DefaultRows;
};

// The window size of the terminal on Fd; 80 x 25 when it is no terminal or
// reports 0.
TTerminalSize TerminalSize(int Fd) {
  winsize Size{};
  if (ioctl(Fd, TIOCGWINSZ, &Size) == 0 && Size.ws_col > 0 && Size.ws_row > 0)
    return {Size.ws_col, Size.ws_row};
  return {};
}

// Reads the size of the writer's terminal into the unit's globals.
TTerminalSize ReadTerminalSize(int Fd) {
  const TTerminalSize Size = TerminalSize(Fd);
  ConsoleCols = KeepToByte(Size.Cols);
  ConsoleRows = KeepToByte(Size.Rows);
  ConsoleMaxX = static_cast<uint8_t>(ConsoleCols - 1);
  ConsoleMinX = 0;
  return Size;
}

bool TooSmall(TTerminalSize Size) { return Size.Cols < ScreenColumns || Size.Rows < ShownLines; }

std::string SizeNotice(TTerminalSize Size) {
  return "Quiltrix needs 80 x 25 (now " + std::to_string(Size.Cols) + " x " +
         std::to_string(Size.Rows) + ")";
}

// True when (X, Y) lies on the 80 x 25 screen the program uses.
bool IsShownCell(uint8_t X, uint8_t Y) {
  return X >= 1 && X <= ScreenColumns && Y >= 1 && Y <= ShownLines;
}

}  // namespace

m_Output::TOutput* Screen = nullptr;
m_Input::TInput* Keyboard = nullptr;
uint8_t ConsoleMaxX = DefaultColumns - 1;
uint8_t ConsoleMinX = 0;
uint8_t ConsoleRows = DefaultRows;
uint8_t ConsoleCols = DefaultColumns;
TConsoleImageRec SavedScreen{};
std::string PausePrompt = DefaultPausePrompt;

// ---- Start-up

void InitConsole(m_Output::TOutput* Output, m_Input::TInput* Input) {
  Screen = Output;
  Keyboard = Input;
  const TTerminalSize Size = Screen ? ReadTerminalSize(Screen->Descriptor()) : TTerminalSize{};
  if (Keyboard) {
    Keyboard->SetEndOfInputHandler(EndOfInput);
    Keyboard->SetSuspendHandlers([] { if (Screen) Screen->HandBackTerminal(); },
                                 [] { if (Screen) Screen->TakeTerminal(); });
    Keyboard->SetResizeHandler(ScreenResized);
    // What was drawn reaches the terminal before the program waits.
    Keyboard->SetBeforeWaitHandler([] { if (Screen) Screen->Flush(); });
    if (TooSmall(Size)) {
      Keyboard->RequestResizeCheck();
      Keyboard->AwaitUsableScreen();
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
}

bool ScreenResized() {
  if (!Screen) return true;
  const TTerminalSize Size = ReadTerminalSize(Screen->Descriptor());
  if (TooSmall(Size)) {
    Screen->ShowNotice(SizeNotice(Size), Size.Cols, Size.Rows);
    return false;
  }
  Screen->RepaintScreen();
  return true;
}

void ResetConsole() {
  Screen = nullptr;
  Keyboard = nullptr;
  ConsoleCols = DefaultColumns;
  ConsoleRows = DefaultRows;
  ConsoleMaxX = DefaultColumns - 1;
  ConsoleMinX = 0;
  std::memset(&SavedScreen, 0, sizeof SavedScreen);
  PausePrompt = DefaultPausePrompt;
  SetCommandLine({});
}

void EndOfInput() {
  if (Screen) Screen->HandBackTerminal();
  std::exit(1);
}

// ---- Screen and cursor

void ClearScreen() { Screen->ClearScreen(); }
void ClearEOL() { Screen->ClearEOL(); }
void GotoXY(uint8_t X, uint8_t Y) { Screen->GotoXY(X, Y); }
void GotoX(uint8_t X) { GotoXY(X, WhereY()); }
void GotoY(uint8_t Y) { GotoXY(WhereX(), Y); }
uint8_t WhereX() { return Screen->CursorX; }
uint8_t WhereY() { return Screen->CursorY; }

void SetScrollRegion(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, bool Home) {
  Screen->SetScrollRegion(X1, Y1, X2, Y2, Home);
}

void FillRect(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, char Ch) {
  const std::string Row(X2 > X1 ? X2 - X1 : 0, Ch);
  for (int Y = Y1; Y <= Y2; ++Y) WriteXY(X1, static_cast<uint8_t>(Y), GetTextAttr(), Row);
}

// ---- Text

void WriteStr(const std::string& S) { Screen->WriteStr(S); }
void WriteText(const std::string& S) { WriteStr(S); }
void WriteLine(const std::string& S) { Screen->WriteLine(S); }
void NewLine() { WriteLine(""); }

void WriteXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  Screen->WriteXY(X, Y, Attr, S);
}

void PaintXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  const uint8_t OldAttr = GetTextAttr();
  const uint8_t OldX = WhereX();
  const uint8_t OldY = WhereY();
  Screen->PaintCells(X, Y, Attr, S);
  SetTextAttr(OldAttr);
  GotoXY(OldX, OldY);
}

void WriteRaw(const std::string& S) { Screen->BufferText(S); }
void FlushOutput() { Screen->Flush(); }

// ---- Attributes

void SetTextAttr(uint8_t Attr) { Screen->SetTextAttr(Attr); }
uint8_t GetTextAttr() { return Screen->TextAttr; }

// Two steps, each sending its own sequence when it changes the attribute.
void TextColor(uint8_t Color) {
  SetTextAttr(GetTextAttr() & 0xF0);
  SetTextAttr(GetTextAttr() | (Color & 15));
}

void TextBackground(uint8_t Color) {
  SetTextAttr(GetTextAttr() & 0x0F);
  SetTextAttr(GetTextAttr() | static_cast<uint8_t>(Color * 16));
}

void HighVideo() { TextColor(GetTextAttr() | 8); }
void LowVideo() { TextColor(GetTextAttr() & 0x77); }

void NormVideo() {
  TextColor(7);
  TextBackground(0);
}

uint8_t GetTextColor() { return GetTextAttr() & 15; }
uint8_t GetTextBackground() { return GetTextAttr() >> 4; }
uint8_t AttrForeground(uint8_t Attr) { return Attr & 15; }
uint8_t AttrBackground(uint8_t Attr) { return Attr >> 4; }
std::string AttrToSgr(uint8_t Attr) { return Screen->AttrToSgr(Attr); }

// ---- The shadow screen

uint8_t GetAttrAt(uint8_t X, uint8_t Y) { return Screen->GetAttrAt(X, Y); }

char GetCharAt(uint8_t X, uint8_t Y) {
  return IsShownCell(X, Y) ? CellAt(Screen->Shadow, X, Y).Ch : ' ';
}

void SetAttrAt(uint8_t Attr, uint8_t X, uint8_t Y) {
  if (IsShownCell(X, Y)) CellAt(Screen->Shadow, X, Y).Attr = Attr;
  FlushOutput();
}

void SetCharAt(char Ch, uint8_t X, uint8_t Y) {
  if (IsShownCell(X, Y)) CellAt(Screen->Shadow, X, Y).Ch = Ch;
  FlushOutput();
}

void SaveScreen(TConsoleImageRec& Image) { Screen->CaptureImage(Image); }
void RestoreScreen(const TConsoleImageRec& Image) { Screen->PaintImage(Image); }

void BlankImage(TConsoleImageRec& Image) {
  for (int Y = 1; Y <= ShownLines; ++Y)
    for (int X = 1; X <= ScreenColumns; ++X) CellAt(Image.Data, X, Y) = {7, ' '};
  zScreenImage::HomeImage(Image);
}

// ---- The terminal

// The buffered bytes go first, so the sequence keeps its place in the output.
void BlockCursor() { Screen->WriteCursorShape(BlockCursorSequence); }

void UnderlineCursor() { Screen->WriteCursorShape(UnderlineCursorSequence); }

void ResetTerminal() { Screen->ResetCharsetAndAttr(); }

}  // namespace zConsole
