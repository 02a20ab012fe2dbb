#include "m_Output_Linux.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "zCodePage437.h"
#include "zScreenImage.h"
#include "zStrings.h"

using namespace m_Types;

namespace m_Output_Linux {

namespace {

// Into the alternate screen (xterm mode 1049: the shell's screen is kept
// and comes back on leaving); mouse reports off (X10 mode 9, then 1000,
// 1002 and 1003), since a program before may have left them on and their
// bytes would read as keys; then G0 := the IBM PC set (Linux console).
constexpr char EnterSequence[] = "\x1B[?1049h\x1B[?9l\x1B[?1000l\x1B[?1002l\x1B[?1003l\x1B(U";
// The terminal's own rendition, G0 := US ASCII, out of the alternate screen.
constexpr char ResetRendition[] = "\x1B[0m";
constexpr char AsciiCharset[] = "\x1B(B";
constexpr char LeaveAlternateScreen[] = "\x1B[?1049l";
// The terminal's own cursor shape: Linux console CSI ? 0 c, then DECSCUSR 0.
constexpr char DefaultCursorShape[] = "\x1B[?0c\x1B[0 q";
constexpr char Csi[] = "\x1B[";
constexpr char EraseDisplay[] = "\x1B[2J";  // ED 2: the whole screen
constexpr char EraseToEol[] = "\x1B[K";     // EL 0: cursor to end of line

// How long a flush waits for a terminal that does not take bytes (EAGAIN)
// before it counts the terminal as gone.
constexpr int WriteWaitMs = 2000;

ssize_t SystemWrite(int Fd, const void* Buf, std::size_t Count) { return write(Fd, Buf, Count); }
TWriteCall WriteCall = SystemWrite;

// The attribute of a blank terminal, and of the erases that stand outside
// the picture.
constexpr uint8_t DefaultAttr = 7;

// A blank in attribute Attr.
constexpr TCharInfo BlankCell(uint8_t Attr) { return {Attr, ' '}; }

// The cell number of (X, Y): (Y - 1) * 80 + X.
int64_t CellNumber(int64_t X, int64_t Y) { return (Y - 1) * ScreenColumns + X; }

// The cell with 1-based number N (1-4000) in row-major order, so column
// 80 + k of a row is column k of the next.
TCharInfo& CellByNumber(TConsoleScreenRec& Screen, int64_t N) {
  return CellAt(Screen, static_cast<int>((N - 1) % ScreenColumns) + 1,
                static_cast<int>((N - 1) / ScreenColumns) + 1);
}

// The screen cells of an image window X1..X2 by Y1..Y2 that lie on a screen
// of 80 columns and Rows rows and have a place in the image's Data (row
// Y - Y1 + 1, column X - X1 + 1). Clipping never shifts the picture.
struct TWindowClip {
  int Left, Right, Top, Bottom;
  bool Empty() const { return Left > Right || Top > Bottom; }
};

TWindowClip ClipWindow(int X1, int X2, int Y1, int Y2, int Rows) {
  return {std::max(X1, 1), std::min({X2, ScreenColumns, X1 + ScreenColumns - 1}), std::max(Y1, 1),
          std::min({Y2, Rows, Y1 + ScreenLines - 1})};
}

// The Data cell of an image that stands for screen cell (X, Y).
const TCharInfo& WindowCell(const TConsoleImageRec& Image, int X, int Y) {
  return CellAt(Image.Data, X - Image.X1 + 1, Y - Image.Y1 + 1);
}
TCharInfo& WindowCell(TConsoleImageRec& Image, int X, int Y) {
  return CellAt(Image.Data, X - Image.X1 + 1, Y - Image.Y1 + 1);
}

// G0 := the IBM PC set (Linux console).
constexpr char PcCharset[] = "\x1B(U";

// The digit of the ANSI colour for PC colour 0-7.
constexpr char AnsiDigit[] = "04261537";

// What a code page terminal may take as a control: C0, DEL and C1 (155 is
// CSI and 157 OSC to a terminal that takes 8-bit controls).
bool IsControlByte(uint8_t Ch) { return Ch < 32 || Ch == 127 || (Ch >= 128 && Ch < 160); }

}  // namespace

void SetWriteCall(TWriteCall Call) { WriteCall = Call ? Call : SystemWrite; }

std::string FullSgr(uint8_t Attr) {
  const int Fg = Attr & 15;
  std::string Codes = "0;";
  if ((Attr & 0x80) != 0) Codes += "5;";
  Codes += {Fg > 7 ? '9' : '3', AnsiDigit[Fg & 7], ';', '4', AnsiDigit[(Attr >> 4) & 7]};
  return Csi + Codes + "m";
}

// ---- Life cycle

TOutputLinux::TOutputLinux(bool Active, int Fd, TEncodingMode Mode)
    : Active(Active), Fd(Fd), Encoding(Mode) {
  for (TConsoleLineRec& Line : Shadow.Line)
    for (TCharInfo& Cell : Line.Cell) Cell = BlankCell(7);
  EnterTerminal();
  ClearScreen();
  Flush();
}

TOutputLinux::~TOutputLinux() { HandBackTerminal(); }

// Nothing is known of the screen the terminal shows until it is erased.
void TOutputLinux::EnterTerminal() {
  SetRawMode(true);
  WriteDirect(EnterSequence + FullSgr(TextAttr));
  Shown.Forget();
  Shown.RenditionKnown = true;
  Shown.Rendition = TextAttr;
  Holding = true;
}

// What is drawn on the alternate screen and not yet sent, and where the
// cursor stands there, no longer matter.
void TOutputLinux::HandBackTerminal() {
  if (!Holding) return;
  WriteBuffered();
  std::string Leave = ResetRendition;
  Leave += AsciiCharset;
  if (!CursorShape.empty()) Leave += DefaultCursorShape;
  WriteDirect(Leave + LeaveAlternateScreen);
  SetRawMode(false);
  Shown.Forget();
  Holding = false;
}

// Also while the terminal is held: whoever stopped the program may have
// changed the settings and the screen. What is still buffered was meant for
// the screen that the repaint draws again.
void TOutputLinux::TakeTerminal() {
  OutCount = 0;
  EnterTerminal();
  if (!CursorShape.empty()) WriteDirect(CursorShape);
}

void TOutputLinux::WriteCursorShape(const std::string& Sequence) {
  Flush();
  WriteDirect(Sequence);
  CursorShape = Sequence;
}

// When the descriptor is no terminal the attribute calls fail and nothing changes.
void TOutputLinux::SetRawMode(bool On) {
  if (On) {
    // Only the settings from before raw mode are kept, so a second call
    // cannot make the restore leave the terminal raw.
    if (!RawMode) {
      SettingsSaved = tcgetattr(Fd, &SavedSettings) == 0;
      if (!SettingsSaved) return;
    }
    termios Raw = SavedSettings;
    cfmakeraw(&Raw);
    Raw.c_cc[VMIN] = 1;
    Raw.c_cc[VTIME] = 0;
    tcsetattr(Fd, TCSANOW, &Raw);
    RawMode = true;
  } else {
    if (SettingsSaved) tcsetattr(Fd, TCSANOW, &SavedSettings);
    RawMode = false;
  }
}

// ---- Attributes

std::string TOutputLinux::AttrToSgr(uint8_t Attr) const {
  return Shown.RenditionKnown && Attr == Shown.Rendition ? std::string() : FullSgr(Attr);
}

void TOutputLinux::SetTextAttr(uint8_t Attr) { TextAttr = Attr; }

void TOutputLinux::SendRendition(uint8_t Attr) {
  BufferSequence(AttrToSgr(Attr));
  Shown.RenditionKnown = true;
  Shown.Rendition = Attr;
}

void TOutputLinux::ResetCharsetAndAttr() {
  Flush();
  WriteDirect(PcCharset + FullSgr(DefaultAttr));
  TextAttr = DefaultAttr;
  Shown.RenditionKnown = true;
  Shown.Rendition = DefaultAttr;
}

// ---- Buffer and writes

void TOutputLinux::BufferByte(char B) {
  OutBuffer[OutCount++] = B;
  if (OutCount == OutBufferSize) WriteBuffered();
}

void TOutputLinux::BufferSequence(const std::string& S) {
  for (char B : S) BufferByte(B);
}

void TOutputLinux::BufferText(const std::string& S) {
  MoveTerminalCursor(CursorX, CursorY);
  SendRendition(TextAttr);
  BufferSequence(S);
  Shown.Forget();
}

// A painted cell is always a character: a glyph in UTF-8, never a control.
std::size_t TOutputLinux::GlyphBytes(uint8_t Ch, char (&Bytes)[4]) const {
  if (Encoding == TEncodingMode::Utf8) return zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(Ch), Bytes);
  Bytes[0] = IsControlByte(Ch) ? ' ' : static_cast<char>(Ch);
  return 1;
}

void TOutputLinux::BufferGlyph(uint8_t Ch) {
  char Bytes[4];
  const std::size_t Len = GlyphBytes(Ch, Bytes);
  for (std::size_t I = 0; I < Len; ++I) BufferByte(Bytes[I]);
}

void TOutputLinux::SendCell(int X, int Y, TCharInfo Cell) {
  if (Shown.Shows(X, Y, Cell)) return;
  MoveTerminalCursor(X, Y);
  SendRendition(Cell.Attr);
  BufferGlyph(static_cast<uint8_t>(Cell.Ch));
  Shown.Put(X, Y, Cell);
}

void TOutputLinux::MoveTerminalCursor(int X, int Y) {
  if (Shown.CursorAt(X, Y)) return;
  const std::string Move = CursorMove(Shown.CursorX, Shown.CursorY, X, Y);
  if (!ResendBefore(X, Y, Move.size())) BufferSequence(Move);
  Shown.CursorX = static_cast<uint8_t>(X);
  Shown.CursorY = static_cast<uint8_t>(Y);
}

// A few cells the terminal shows already, in the rendition it is in, cost
// fewer bytes sent again than a cursor move over them.
bool TOutputLinux::ResendBefore(int X, int Y, std::size_t MoveBytes) {
  const int From = Shown.CursorX;
  if (Shown.CursorY != Y || From == 0 || X <= From || !Shown.RenditionKnown) return false;
  std::size_t Bytes = 0;
  for (int Column = From; Column < X; ++Column) {
    if (!Shown.IsKnown(Column, Y) || Shown.At(Column, Y).Attr != Shown.Rendition) return false;
    char Glyph[4];
    Bytes += GlyphBytes(static_cast<uint8_t>(Shown.At(Column, Y).Ch), Glyph);
    if (Bytes >= MoveBytes) return false;
  }
  for (int Column = From; Column < X; ++Column) BufferGlyph(static_cast<uint8_t>(Shown.At(Column, Y).Ch));
  return true;
}

void TOutputLinux::Flush() {
  SendChangedCells();
  MoveTerminalCursor(CursorX, CursorY);
  WriteBuffered();
}

// Row by row, so the moves between the cells sent are short; the rows of
// the screen and of a window reaching below it.
void TOutputLinux::SendChangedCells() {
  const int LastRow = std::min<int>(std::max(ScreenRows, WinBottom), ScreenLines);
  for (int Y = 1; Y <= LastRow; ++Y)
    for (int X = 1; X <= ScreenColumns; ++X) SendCell(X, Y, CellAt(Shadow, X, Y));
}

void TOutputLinux::WriteBuffered() {
  if (OutCount > 0 && Active) WriteOut(OutBuffer, OutCount);
  OutCount = 0;
}

void TOutputLinux::WriteDirect(const std::string& S) { WriteOut(S.data(), S.size()); }

// One write normally. Interrupted and short writes go on with the rest; a
// terminal that takes nothing (EAGAIN) is waited for a while. Any other
// failure means the terminal is gone: from then on output is dropped, so
// the program can still save its work and end.
void TOutputLinux::WriteOut(const char* Data, std::size_t Len) {
  while (Len > 0 && !OutputGone) {
    const ssize_t Written = WriteCall(Fd, Data, Len);
    if (Written > 0) {
      const std::size_t Done = std::min(static_cast<std::size_t>(Written), Len);
      Data += Done;
      Len -= Done;
    } else if (Written < 0 && errno == EINTR) {
      continue;
    } else if (Written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitWritable()) {
      continue;
    } else {
      OutputGone = true;
    }
  }
}

bool TOutputLinux::WaitWritable() const {
  pollfd Poll{Fd, POLLOUT, 0};
  for (;;) {
    const int Ready = poll(&Poll, 1, WriteWaitMs);
    if (Ready > 0) return true;  // writable, or an error the next write reports
    if (Ready < 0 && errno == EINTR) continue;
    return false;
  }
}

void TOutputLinux::WriteChar(char Ch) {
  switch (static_cast<uint8_t>(Ch)) {
    case 8:  // backspace
      if (CursorX > 1) --CursorX;
      break;
    case 10:  // line feed
      if (CursorY < WinBottom) ++CursorY;
      break;
    case 13:  // carriage return
      CursorX = 1;
      break;
    default:
      if (IsScreenCell(CursorX, CursorY)) CellAt(Shadow, CursorX, CursorY) = {TextAttr, Ch};
      if (CursorX < ScreenColumns) {
        ++CursorX;
      } else {
        CursorX = 1;
        if (CursorY < WinBottom) ++CursorY;
      }
  }
}

void TOutputLinux::WriteStr(const std::string& S) {
  for (char Ch : S) WriteChar(Ch);
}

void TOutputLinux::WriteLine(const std::string& S) {
  for (char Ch : zStrings::Cut255(S + "\r\n")) WriteChar(Ch);
}

void TOutputLinux::WriteXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  const uint8_t OldAttr = TextAttr;
  const uint8_t OldX = CursorX;
  const uint8_t OldY = CursorY;
  GotoXY(X, Y);
  SetTextAttr(Attr);
  WriteStr(S);
  SetTextAttr(OldAttr);
  GotoXY(OldX, OldY);
}

void TOutputLinux::ApplyColourCode(int32_t N) {
  if (N < 16)
    SetTextAttr(static_cast<uint8_t>((TextAttr & 0x70) + N));
  else
    SetTextAttr(static_cast<uint8_t>((TextAttr & 0x0F) + (N - 16) * 16));
}

void TOutputLinux::WriteCoded(const std::string& S) {
  std::size_t I = 0;
  while (I < S.size()) {
    if (S[I] == PipeChar) {
      const std::string Code = S.substr(I + 1, 2);  // fewer at the end of S
      const uint8_t N = static_cast<uint8_t>(zStrings::StrToLong(Code));
      if (Code == "00" || (N > 0 && N < 24 && Code[0] != '&' && Code[0] != '$')) {
        ApplyColourCode(N);
        I += 1 + Code.size();
        continue;
      }
    }
    WriteChar(S[I]);
    ++I;
  }
}

// The text goes into the shadow as a terminal would take it, without
// cursor tracking: 8, 10 and 13 move where the next character goes, and a
// character past column 80 goes to the next row.
void TOutputLinux::WriteCodedXY(uint8_t X, uint8_t Y, uint8_t Attr, int32_t Width,
                                const std::string& S) {
  const uint8_t OldAttr = TextAttr;
  const uint8_t OldX = CursorX;
  const uint8_t OldY = CursorY;
  GotoXY(X, Y);
  SetTextAttr(Attr);
  int Column = CursorX;
  int Row = CursorY;
  auto Put = [&](char Ch) {
    switch (static_cast<uint8_t>(Ch)) {
      case 8:
        if (Column > 1) --Column;
        return;
      case 10:
        if (Row < ShownLines) ++Row;
        return;
      case 13:
        Column = 1;
        return;
      default:
        if (Column > ScreenColumns && Row < ShownLines) {
          Column = 1;
          ++Row;
        }
        if (Column <= ScreenColumns) CellAt(Shadow, Column, Row) = {TextAttr, Ch};
        ++Column;
    }
  };
  int64_t Count = Width;
  std::size_t I = 0;
  while (I < S.size()) {
    const std::string Code = S[I] == PipeChar ? S.substr(I + 1, 2) : std::string();
    const int32_t N = S[I] == PipeChar ? zStrings::StrToLong(Code) : 0;
    if (S[I] == PipeChar && (Code == "00" || N > 0)) {
      ApplyColourCode(N);
      I += 1 + Code.size();
    } else {
      Put(S[I]);
      --Count;
      ++I;
    }
    if (Count == 0) break;
  }
  for (; Count > 0; --Count) Put(' ');
  SetTextAttr(OldAttr);
  GotoXY(OldX, OldY);
}

// ---- Cursor and screen

// Nothing is sent: the terminal's cursor follows when the batch is flushed.
void TOutputLinux::GotoXY(uint8_t X, uint8_t Y) {
  CursorX = std::clamp<uint8_t>(X, 1, ScreenColumns);
  CursorY = std::clamp<uint8_t>(Y, 1, ShownLines);
}

void TOutputLinux::GotoX(uint8_t X) { GotoXY(X, CursorY); }

void TOutputLinux::GotoY(uint8_t Y) { GotoXY(CursorX, Y); }

// The terminal erases in the rendition in force, which is made TextAttr.
void TOutputLinux::ClearScreen() {
  const TCharInfo Blank = BlankCell(TextAttr);
  SendRendition(TextAttr);
  if (WinTop == 1 && WinBottom == ShownLines) {
    BufferSequence(EraseDisplay);
    Shown.EraseAll(TextAttr);
    for (TConsoleLineRec& Line : Shadow.Line)
      for (TCharInfo& Cell : Line.Cell) Cell = Blank;
  } else {
    for (int Row = WinTop; Row <= WinBottom; ++Row) {
      MoveTerminalCursor(1, Row);
      BufferSequence(EraseToEol);
      if (!IsScreenCell(1, Row)) continue;
      Shown.EraseRow(1, Row, TextAttr);
      for (TCharInfo& Cell : Shadow.Line[Row - 1].Cell) Cell = Blank;
    }
  }
  GotoXY(1, WinTop);
}

// The erased cells become blanks in the shadow too, so a saved screen
// cannot bring the erased text back.
void TOutputLinux::ClearEOL() {
  MoveTerminalCursor(CursorX, CursorY);
  SendRendition(TextAttr);
  BufferSequence(EraseToEol);
  Shown.EraseRow(CursorX, CursorY, TextAttr);
  for (int X = CursorX; X <= ScreenColumns; ++X)
    if (IsScreenCell(X, CursorY)) CellAt(Shadow, X, CursorY) = BlankCell(TextAttr);
}

// The rows are kept within the shadow's 50. The margins put the terminal's
// cursor home.
void TOutputLinux::SetScrollRegion(uint8_t /*X1*/, uint8_t Y1, uint8_t /*X2*/, uint8_t Y2,
                                   bool Home) {
  WinTop = std::clamp<uint8_t>(Y1, 1, ScreenLines);
  WinBottom = std::clamp<uint8_t>(Y2, 1, ScreenLines);
  // DECSTBM: top and bottom margins
  BufferSequence(Csi + std::to_string(WinTop) + ";" + std::to_string(WinBottom) + "r");
  Shown.ForgetCursor();
  if (Home || CursorY < WinTop || CursorY > WinBottom) GotoXY(1, WinTop);
}

// The terminal may lose its screen in the resize.
void TOutputLinux::SetScreenSize(uint8_t Rows) {
  Flush();
  WinBottom = Rows;
  ScreenRows = Rows;
  // xterm window operation 8: resize the text area to Rows x 80
  WriteDirect(Csi + std::string("8;") + std::to_string(Rows) + ";80t");
  Shown.Forget();
  SetScrollRegion(1, 1, ScreenColumns, Rows, false);
}

void TOutputLinux::SetWindowTitle(const std::string& /*Title*/) {}

// The erase goes out in attribute 7, so a larger terminal shows the default
// blank beside and below the picture. After a change of size the terminal
// may have moved its cursor, so nothing of it is relied on; the flush then
// sends every cell of the shadow that is not such a blank.
void TOutputLinux::RepaintScreen() {
  Shown.Forget();
  SendRendition(DefaultAttr);
  BufferSequence(EraseDisplay);
  Shown.EraseAll(DefaultAttr);
  Flush();
}

// Nothing of the terminal's screen is known afterwards: the repaint that
// follows erases it.
void TOutputLinux::ShowNotice(const std::string& Text, uint16_t Cols, uint16_t Rows) {
  const std::string Notice = Text.substr(0, Cols);
  const std::size_t Column = (Cols - Notice.size()) / 2 + 1;
  const std::size_t Row = Rows / 2 + Rows % 2;
  SendRendition(DefaultAttr);
  BufferSequence(EraseDisplay);
  // CUP to the terminal's own middle, past the 80 x 25 that GotoXY keeps to.
  BufferSequence(Csi + std::to_string(std::max<std::size_t>(Row, 1)) + ";" + std::to_string(Column) + "H");
  for (char Ch : Notice) BufferGlyph(static_cast<uint8_t>(Ch));
  WriteBuffered();
  Shown.Forget();
}

// ---- The shadow screen and images

uint8_t TOutputLinux::GetAttrAt(uint8_t X, uint8_t Y) const {
  return IsScreenCell(X, Y) ? CellAt(Shadow, X, Y).Attr : 0;
}

char TOutputLinux::GetCharAt(uint8_t X, uint8_t Y) const {
  return IsScreenCell(X, Y) ? CellAt(Shadow, X, Y).Ch : ' ';
}

void TOutputLinux::CaptureImage(TConsoleImageRec& Image) const {
  std::memset(&Image, 0, sizeof Image);
  for (int Row = 1; Row <= ShownLines; ++Row) Image.Data.Line[Row - 1] = Shadow.Line[Row - 1];
  Image.CursorX = CursorX;
  Image.CursorY = CursorY;
  Image.CursorA = TextAttr;
  Image.X1 = 1;
  Image.X2 = ScreenColumns;
  Image.Y1 = 1;
  Image.Y2 = ShownLines;
}

void TOutputLinux::CaptureRect(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2,
                               TConsoleImageRec& Image) const {
  std::memset(&Image, 0, sizeof Image);
  Image.X1 = X1;
  Image.X2 = X2;
  Image.Y1 = Y1;
  Image.Y2 = Y2;
  const TWindowClip Clip = ClipWindow(X1, X2, Y1, Y2, ScreenLines);
  for (int Y = Clip.Top; Y <= Clip.Bottom; ++Y)
    for (int X = Clip.Left; X <= Clip.Right; ++X) WindowCell(Image, X, Y) = CellAt(Shadow, X, Y);
  Image.CursorX = CursorX;
  Image.CursorY = CursorY;
  Image.CursorA = TextAttr;
}

// The window is clipped to the 80 x 25 screen; an empty window paints
// nothing and leaves the cursor and the attribute alone.
void TOutputLinux::PaintImage(const TConsoleImageRec& Image) {
  const TWindowClip Clip = ClipWindow(Image.X1, Image.X2, Image.Y1, Image.Y2, ShownLines);
  if (Clip.Empty()) return;
  for (int Y = Clip.Top; Y <= Clip.Bottom; ++Y)
    for (int X = Clip.Left; X <= Clip.Right; ++X) CellAt(Shadow, X, Y) = WindowCell(Image, X, Y);
  SetTextAttr(Image.CursorA);
  GotoXY(Image.CursorX, Image.CursorY);
}

// The cursor ends after the last cell, or on column 80 for a row painted
// to its end.
void TOutputLinux::PaintCells(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  if (X < 1 || X > ScreenColumns || Y < 1 || Y > ShownLines) return;
  SetTextAttr(Attr);
  int Column = X;
  for (char Ch : S) {
    if (Column > ScreenColumns) break;
    CellAt(Shadow, Column, Y) = {Attr, Ch};
    ++Column;
  }
  GotoXY(static_cast<uint8_t>(std::min(Column, ScreenColumns)), Y);
}

// Packed bytes: 0-15 foreground, 16-23 background, 24 next row, 25 n blanks
// (n + 1), 26 n Ch (n + 1 copies), 27-31 nothing, 32-255 the character.
void TOutputLinux::PaintPacked(const uint8_t* Data, int32_t Len, uint8_t Width, uint8_t X,
                               uint8_t Y) {
  TConsoleImageRec Work;
  std::memset(&Work, 0, sizeof Work);
  int64_t Column = 1;
  int64_t Row = 1;
  uint8_t A = 7;
  auto Put = [&](uint8_t Ch, int Count) {
    for (int K = 0; K < Count; ++K) {
      const int64_t N = CellNumber(Column, Row);
      if (N >= 1 && N <= ScreenCells) CellByNumber(Work.Data, N) = {A, static_cast<char>(Ch)};
      ++Column;
    }
  };
  for (int32_t I = 0; I < Len; ++I) {
    const uint8_t B = Data[I];
    if (B < 16) {
      A = static_cast<uint8_t>((A & 0x70) + B);
    } else if (B < 24) {
      A = static_cast<uint8_t>((B - 16) * 16 + (A & 15));
    } else if (B == 24) {
      ++Row;
      Column = 1;
    } else if (B == 25) {
      if (Len - I < 2) break;  // the count is missing
      Put(' ', Data[++I] + 1);
    } else if (B == 26) {
      if (Len - I < 3) break;  // the count or the character is missing
      const int Count = Data[++I] + 1;
      Put(Data[++I], Count);
    } else if (B >= 32) {
      Put(B, 1);
    }
  }
  if (Row > ScreenRows) Row = ScreenRows;
  Work.CursorX = static_cast<uint8_t>(Column);
  Work.CursorY = static_cast<uint8_t>(Row);
  Work.CursorA = A;
  Work.X1 = X;
  Work.X2 = Width;
  Work.Y1 = Y;
  Work.Y2 = static_cast<uint8_t>(Row);
  PaintImage(Work);
}

void TOutputLinux::ClearImage(TConsoleImageRec& Image) {
  for (TConsoleLineRec& Line : Shadow.Line)
    for (TCharInfo& Cell : Line.Cell) Cell = BlankCell(TextAttr);
  std::memset(&Image, 0, sizeof Image);
  zScreenImage::HomeImage(Image);
}

void TOutputLinux::ImageLineToShadow(const TConsoleImageRec& Image, uint16_t Row) {
  if (Row < 1 || Row > ScreenLines) return;
  Shadow.Line[Row - 1] = Image.Data.Line[Row - 1];
}

// ---- Image writers

namespace {

// WriteCharToImage at any column; false when the cell number lies outside 1-4000.
bool PutCharInImage(TConsoleImageRec& Image, int64_t X, int64_t Y, uint8_t Attr, char Ch) {
  const int64_t N = CellNumber(X, Y);
  if (N < 1 || N > ScreenCells) return false;
  CellByNumber(Image.Data, N) = {Attr, Ch};
  Image.CursorX = static_cast<uint8_t>(X + 1);
  Image.CursorY = static_cast<uint8_t>(Y);
  Image.CursorA = Attr;
  return true;
}

}  // namespace

// A cell number outside 1-4000 leaves the image unchanged.
void TOutputLinux::WriteCharToImage(TConsoleImageRec& Image, int32_t X, int32_t Y, uint8_t Attr,
                                    char Ch) {
  PutCharInImage(Image, X, Y, Attr, Ch);
}

void TOutputLinux::WriteStrToImage(TConsoleImageRec& Image, int32_t X, int32_t Y, uint8_t Attr,
                                   const std::string& S) {
  for (std::size_t I = 0; I < S.size(); ++I) {
    const int64_t Column = static_cast<int64_t>(X) + static_cast<int64_t>(I);
    if (CellNumber(Column, Y) > ScreenCells) break;  // no cell from here on
    PutCharInImage(Image, Column, Y, Attr, S[I]);
  }
}

void TOutputLinux::ImageWriteChar(TConsoleImageRec& Image, uint8_t Attr, char Ch) {
  WriteCharToImage(Image, Image.CursorX, Image.CursorY, Attr, Ch);
}

void TOutputLinux::ImageWriteStr(TConsoleImageRec& Image, uint8_t Attr, const std::string& S) {
  for (char Ch : S) ImageWriteChar(Image, Attr, Ch);
}

void TOutputLinux::ImageGotoXY(TConsoleImageRec& Image, uint8_t X, uint8_t Y) {
  Image.CursorX = X;
  Image.CursorY = Y;
}

void TOutputLinux::ImageTextAttr(TConsoleImageRec& Image, uint8_t Attr) { Image.CursorA = Attr; }

void TOutputLinux::CopyImage(const TConsoleImageRec& Source, TConsoleImageRec& Dest) {
  Dest = Source;
}

void TOutputLinux::SetImageLine(const TConsoleLineRec& Line, TConsoleImageRec& Image, uint16_t Row) {
  if (Row < 1 || Row > ScreenLines) return;
  Image.Data.Line[Row - 1] = Line;
}

}  // namespace m_Output_Linux
