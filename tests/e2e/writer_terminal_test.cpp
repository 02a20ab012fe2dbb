// The terminal writer sends only the cells that change, with the shortest
// cursor moves it finds. Whatever is drawn and wherever the flushes fall, a
// real terminal emulator fed its stream shows exactly its shadow screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>

#include "e2e_screen.h"
#include "m_Output_Linux.h"

namespace {

using m_Output_Linux::TEncodingMode;
using m_Output_Linux::TOutputLinux;
using m_Types::TConsoleImageRec;

// A writer whose stream goes to a virtual terminal at every flush.
class TWriterOnTerminal {
 public:
  TWriterOnTerminal() {
    if (pipe(Pipe) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    fcntl(Pipe[0], F_SETFL, O_NONBLOCK);
    Out = std::make_unique<TOutputLinux>(true, Pipe[1], TEncodingMode::Utf8);
    Pump();
  }
  ~TWriterOnTerminal() {
    Out.reset();
    close(Pipe[0]);
    close(Pipe[1]);
  }

  void Flush() {
    Out->Flush();
    Pump();
  }

  // The first cell where the terminal differs from the shadow, or the
  // cursor when they differ; '' when none. A blank looks the same in every
  // foreground and with or without blink, so only its background counts.
  std::string Difference() const {
    const e2e::TScreen Screen = Terminal.Screen();
    for (int Y = 1; Y <= e2e::ScreenHeight; ++Y)
      for (int X = 1; X <= e2e::ScreenWidth; ++X) {
        const char Want = Out->GetCharAt(X, Y) == 0 ? ' ' : Out->GetCharAt(X, Y);
        const uint8_t WantAttr = Out->GetAttrAt(X, Y);
        const e2e::TCell& Got = Screen.Cell(X, Y);
        const bool Blank = Want == ' ' || Want == '\xFF';
        const uint8_t Mask = Blank ? 0x70 : 0xFF;
        if (Got.Ch != Want || (Got.Attr & Mask) != (WantAttr & Mask))
          return "cell " + std::to_string(X) + "," + std::to_string(Y) + ": shown " +
                 std::to_string(static_cast<unsigned char>(Got.Ch)) + "/" + std::to_string(Got.Attr) +
                 ", shadow " + std::to_string(static_cast<unsigned char>(Want)) + "/" +
                 std::to_string(WantAttr) + "\n" + Screen.Text();
      }
    if (Screen.CursorX() != Out->CursorX || Screen.CursorY() != Out->CursorY)
      return "cursor " + std::to_string(Screen.CursorX()) + "," + std::to_string(Screen.CursorY()) +
             ", writer " + std::to_string(Out->CursorX) + "," + std::to_string(Out->CursorY);
    return "";
  }

  std::unique_ptr<TOutputLinux> Out;

 private:
  void Pump() {
    char Chunk[65536];
    ssize_t Got;
    while ((Got = read(Pipe[0], Chunk, sizeof Chunk)) > 0)
      Terminal.Write(std::string_view(Chunk, static_cast<std::size_t>(Got)));
  }

  int Pipe[2] = {-1, -1};
  e2e::TVirtualTerminal Terminal;
};

// Drawing of every kind at random places: texts with cursor controls,
// painted cells, image windows, erases and coded texts. Few characters and
// colours, so that much of what is drawn is there already.
class TRandomDrawing {
 public:
  explicit TRandomDrawing(unsigned Seed) : Random(Seed) {}

  void Step(TOutputLinux& Out) {
    switch (Pick(8)) {
      case 0:
        Out.WriteXY(Column(), Row(), Attr(), Text(12));
        break;
      case 1:
        Out.GotoXY(Column(), Row());
        Out.SetTextAttr(Attr());
        Out.WriteStr(Text(100));  // may run on over the next rows
        break;
      case 2:
        Out.PaintCells(Column(), Row(), Attr(), Text(30));
        break;
      case 3:
        Out.PaintImage(Window());
        break;
      case 4:
        Out.GotoXY(Column(), Row());
        Out.SetTextAttr(Attr());
        Out.ClearEOL();
        break;
      case 5:
        if (Pick(10) == 0) {
          Out.SetTextAttr(Attr());
          Out.ClearScreen();
        }
        break;
      case 6:
        Out.WriteCodedXY(Column(), Row(), Attr(), static_cast<int32_t>(Pick(20)), "a|04b|17 c\rd");
        break;
      default:
        Out.GotoXY(Column(), Row());
    }
  }

  bool FlushNow() { return Pick(3) == 0; }

 private:
  unsigned Pick(unsigned N) { return std::uniform_int_distribution<unsigned>(0, N - 1)(Random); }
  uint8_t Column() { return static_cast<uint8_t>(1 + Pick(80)); }
  uint8_t Row() { return static_cast<uint8_t>(1 + Pick(25)); }
  uint8_t Attr() {
    static constexpr uint8_t Attrs[] = {0x07, 0x07, 0x1F, 0x4E, 0x70, 0x8A, 0x0F, 0x00};
    return Attrs[Pick(sizeof Attrs)];
  }
  std::string Text(unsigned Longest) {
    static const std::string Chars = std::string("  ab\xDB\xB0\xC4\x01\x7F\xFF\r\n\b", 13) + std::string(1, '\0');
    std::string S;
    for (unsigned N = Pick(Longest) + 1; N > 0; --N) S += Chars[Pick(static_cast<unsigned>(Chars.size()))];
    return S;
  }
  TConsoleImageRec Window() {
    TConsoleImageRec Image{};
    for (int Y = 1; Y <= 25; ++Y)
      for (int X = 1; X <= 80; ++X) {
        const std::string Cell = Text(1);
        m_Types::CellAt(Image.Data, X, Y) = {Attr(), Cell[0] == '\r' ? 'r' : Cell[0]};
      }
    Image.X1 = Column();
    Image.X2 = static_cast<uint8_t>(Image.X1 + Pick(40));
    Image.Y1 = Row();
    Image.Y2 = static_cast<uint8_t>(Image.Y1 + Pick(10));
    Image.CursorX = Column();
    Image.CursorY = Row();
    Image.CursorA = Attr();
    return Image;
  }

  std::mt19937 Random;
};

TEST(WriterOnTerminal, ShouldShowItsShadowAfterEveryFlush) {
  for (unsigned Seed = 1; Seed <= 20; ++Seed) {
    SCOPED_TRACE(testing::Message() << "seed " << Seed);
    TWriterOnTerminal Rig;
    TRandomDrawing Drawing(Seed);
    for (int Step = 0; Step < 300; ++Step) {
      Drawing.Step(*Rig.Out);
      if (!Drawing.FlushNow()) continue;
      Rig.Flush();
      const std::string Difference = Rig.Difference();
      ASSERT_EQ(Difference, "") << "after step " << Step;
    }
  }
}

// A repaint starts from a terminal whose screen is lost: it erases and
// sends the shadow again.
TEST(WriterOnTerminal, ShouldShowItsShadowAgainAfterARepaint) {
  TWriterOnTerminal Rig;
  TRandomDrawing Drawing(99);
  for (int Step = 0; Step < 200; ++Step) Drawing.Step(*Rig.Out);
  Rig.Flush();
  Rig.Out->WriteDirect("\x1B[2J\x1B[5;5H\x1B[0;33;41mlost");  // as a resize may leave it
  Rig.Out->RepaintScreen();
  Rig.Flush();
  EXPECT_EQ(Rig.Difference(), "");
}

}  // namespace
