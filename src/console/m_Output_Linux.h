// The terminal writer: raw mode, a 1024-byte output buffer, SGR and cursor
// sequences, and a shadow copy of the screen that can be read back, saved as
// an image and painted back. Nothing else in the program writes to the terminal.
//
// Drawing goes into the shadow; a flush (which the key reader's every wait
// calls) sends the terminal only the cells of the shadow it does not show
// yet: the cursor is moved only to the next cell that changes, and the
// rendition is changed only before a cell that needs another. CursorX,
// CursorY and TextAttr are where the program writes next and in which
// attribute; the flush ends with the terminal's cursor there.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "m_Output_Linux_Shown.h"
#include "m_Types.h"
#include "zCodePage437.h"

namespace m_Output_Linux {

// How characters (text and painted cells) reach the terminal. Sequences
// always pass unchanged, and the shadow always keeps the code page 437 byte.
using zCodePage437::LocaleEncodingMode;
using zCodePage437::TEncodingMode;

// The write(2) every writer calls. Tests put a recording or failing one in
// its place; nullptr puts write(2) back.
using TWriteCall = ssize_t (*)(int Fd, const void* Buf, std::size_t Count);
void SetWriteCall(TWriteCall Call);

// The SGR sequence that sets attribute Attr from any rendition: a reset,
// blink (5), then both colours by their palette numbers, bright
// foregrounds as 90-97 and never as bold, so that no cell is left in the
// terminal's own colours: 7 is "\e[0;37;40m", $9E "\e[0;5;93;44m".
std::string FullSgr(uint8_t Attr);

class TOutputLinux {
 public:
  // Raw mode on Fd, then written at once: into the alternate screen, mouse
  // reports off, the IBM PC character set and attribute 7
  // ("\e[?1049h\e[?9l\e[?1000l\e[?1002l\e[?1003l\e(U\e[0;37;40m");
  // then a screen clear. With Active false buffered output is dropped
  // instead of written.
  explicit TOutputLinux(bool Active, int Fd = 1, TEncodingMode Mode = LocaleEncodingMode());
  // HandBackTerminal.
  virtual ~TOutputLinux();

  TOutputLinux(const TOutputLinux&) = delete;
  TOutputLinux& operator=(const TOutputLinux&) = delete;

  void SetRawMode(bool On);
  // The terminal as it was before: flushes, then at once the terminal's own
  // rendition, the ASCII character set, the cursor shape undone when one
  // was set, out of the alternate screen ("\e[0m\e(B...\e[?1049l"); then
  // the saved settings back. Nothing happens while the terminal is handed back.
  void HandBackTerminal();
  // Raw mode and the alternate screen again, and the cursor shape sent
  // before; the screen is then to be painted again (RepaintScreen).
  void TakeTerminal();
  // Sequence sent at once (after what is buffered) as the cursor shape,
  // which HandBackTerminal undoes and TakeTerminal sends again.
  void WriteCursorShape(const std::string& Sequence);
  // The descriptor written to (for queries of the same terminal, such as its size).
  int Descriptor() const { return Fd; }
  TEncodingMode EncodingMode() const { return Encoding; }

  // Attributes. AttrToSgr is the sequence that puts the terminal in Attr
  // (empty when it is in Attr already); SetTextAttr sends nothing itself.
  std::string AttrToSgr(uint8_t Attr) const;
  void SetTextAttr(uint8_t Attr);
  // At once: the IBM PC character set and attribute 7.
  void ResetCharsetAndAttr();

  // Output.
  // Sequence bytes as they are, at the cursor and in TextAttr; since the
  // writer cannot follow them, it sends every cell again afterwards.
  void BufferText(const std::string& S);
  // The cells that changed, the cursor put where CursorX and CursorY say,
  // then what is buffered written out.
  void Flush();
  // At once, past the buffer. For sequences that leave the screen, the
  // cursor and the rendition as they are (a bell, a cursor shape).
  void WriteDirect(const std::string& S);
  // Text: 8, 10 and 13 move the cursor (nothing scrolls), every other
  // character is a cell at the cursor in TextAttr.
  void WriteChar(char Ch);
  void WriteStr(const std::string& S);
  void WriteLine(const std::string& S);
  void WriteXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);
  void WriteCoded(const std::string& S);
  void WriteCodedXY(uint8_t X, uint8_t Y, uint8_t Attr, int32_t Width, const std::string& S);

  // Cursor and screen.
  void GotoXY(uint8_t X, uint8_t Y);
  void GotoX(uint8_t X);
  void GotoY(uint8_t Y);
  void ClearScreen();
  void ClearEOL();
  void SetScrollRegion(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, bool Home);
  void SetScreenSize(uint8_t Rows);
  void SetWindowTitle(const std::string& Title);
  // Erases the whole terminal and paints every cell of the shadow's 25 rows
  // again, at its top left, and flushes; the cursor and the attribute end
  // as they were. For a terminal whose screen is lost, as after a change of size.
  void RepaintScreen();
  // Erases the whole terminal, Cols x Rows, and shows Text alone, centred on
  // its middle row. The shadow keeps the screen for RepaintScreen, which is
  // the next thing to be sent: until then the terminal's cursor is not
  // where CursorX and CursorY say.
  void ShowNotice(const std::string& Text, uint16_t Cols, uint16_t Rows);

  // The shadow screen. Outside columns 1-80 and rows 1-50 the answers are 0 and a blank.
  uint8_t GetAttrAt(uint8_t X, uint8_t Y) const;
  char GetCharAt(uint8_t X, uint8_t Y) const;
  void CaptureImage(m_Types::TConsoleImageRec& Image) const;
  void CaptureRect(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2,
                   m_Types::TConsoleImageRec& Image) const;
  void PaintImage(const m_Types::TConsoleImageRec& Image);
  // S as painted cells from (X, Y) in Attr: every byte shows as its glyph,
  // the shadow follows, nothing passes column 80 or row 25. The cursor ends
  // after the last cell.
  void PaintCells(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);
  void PaintPacked(const uint8_t* Data, int32_t Len, uint8_t Width, uint8_t X, uint8_t Y);
  // These two change only the shadow: the terminal shows it from the next flush.
  void ClearImage(m_Types::TConsoleImageRec& Image);
  void ImageLineToShadow(const m_Types::TConsoleImageRec& Image, uint16_t Row);

  // Image writers: they touch only the image they are given.
  static void WriteCharToImage(m_Types::TConsoleImageRec& Image, int32_t X, int32_t Y,
                               uint8_t Attr, char Ch);
  static void WriteStrToImage(m_Types::TConsoleImageRec& Image, int32_t X, int32_t Y,
                              uint8_t Attr, const std::string& S);
  static void ImageWriteChar(m_Types::TConsoleImageRec& Image, uint8_t Attr, char Ch);
  static void ImageWriteStr(m_Types::TConsoleImageRec& Image, uint8_t Attr, const std::string& S);
  static void ImageGotoXY(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y);
  static void ImageTextAttr(m_Types::TConsoleImageRec& Image, uint8_t Attr);
  static void CopyImage(const m_Types::TConsoleImageRec& Source, m_Types::TConsoleImageRec& Dest);
  static void SetImageLine(const m_Types::TConsoleLineRec& Line, m_Types::TConsoleImageRec& Image,
                           uint16_t Row);

  static constexpr uint16_t OutBufferSize = 1024;

  termios SavedSettings{};
  char OutBuffer[OutBufferSize];
  uint16_t OutCount = 0;
  uint8_t TextAttr = 7;  // the attribute the next character is written in
  uint8_t WinTop = 1;
  uint8_t WinBottom = 25;
  uint8_t CursorX = 1;
  uint8_t CursorY = 1;
  char PipeChar = '|';
  uint8_t ScreenRows = 25;
  m_Types::TConsoleScreenRec Shadow;
  bool Active;

 private:
  void EnterTerminal();
  void BufferByte(char B);
  void BufferSequence(const std::string& S);
  void BufferGlyph(uint8_t Ch);
  void SendChangedCells();
  // Cell at (X, Y), unless the terminal shows it there already.
  void SendCell(int X, int Y, m_Types::TCharInfo Cell);
  void MoveTerminalCursor(int X, int Y);
  bool ResendBefore(int X, int Y, std::size_t MoveBytes);
  std::size_t GlyphBytes(uint8_t Ch, char (&Bytes)[4]) const;
  void SendRendition(uint8_t Attr);
  void ApplyColourCode(int32_t N);
  void WriteBuffered();
  void WriteOut(const char* Data, std::size_t Len);
  bool WaitWritable() const;

  int Fd;
  TEncodingMode Encoding;
  bool SettingsSaved = false;
  bool RawMode = false;
  bool OutputGone = false;
  bool Holding = false;     // raw mode and the alternate screen are in force
  std::string CursorShape;  // the sequence of the shape set, or none
  TShownScreen Shown;       // what the terminal shows
};

}  // namespace m_Output_Linux
