#include <algorithm>
#include <string>

#include "zConsole.h"
#include "zMenuBox.h"
#include "zMenuBox_Write.h"
#include "zStrings.h"

using namespace zStrings;

namespace zMenuBox {

namespace {

constexpr char LowerHalf = '\xDC';
constexpr char UpperHalf = '\xDF';
constexpr char LeftHalf = '\xDD';
constexpr char RightHalf = '\xDE';
constexpr char FullBlock = '\xDB';

std::string Run(char Ch, int32_t Count) {
  return RepeatChar(Ch, static_cast<uint8_t>(std::clamp<int32_t>(Count, 0, MaxStrLen)));
}

std::string One(char Ch) { return std::string(1, Ch); }

// The sunken single frame that panels draw inside their outer frame.
void OpenSunkenFrame(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  TMenuBox Inner;
  Inner.FrameStyle = 1;
  Inner.Sunken = true;
  Inner.DropShadow = false;
  Inner.Open(static_cast<uint8_t>(X1), static_cast<uint8_t>(Y1), static_cast<uint8_t>(X2),
             static_cast<uint8_t>(Y2));
}

// ---- Character art as cells
//
// A row of art is two strings of the same length: the glyphs and their
// colours, one letter per cell. A cell of colour Skip is left as the
// screen shows it.

constexpr char Skip = '-';

// Glyph letters.
char ArtGlyph(char Key) {
  switch (Key) {
    case '#': return FullBlock;
    case '^': return UpperHalf;
    case '_': return LowerHalf;
    case '[': return LeftHalf;
    case ']': return RightHalf;
    case ':': return '\xB0';  // light shade
    case '%': return '\xB1';  // medium shade
    case '@': return '\xB2';  // dark shade
    default: return Key;
  }
}

// Colour letters.
uint8_t ArtAttr(char Key) {
  switch (Key) {
    case 'A': return 0x77;  // grey on grey
    case 'B': return 0x70;  // black on grey
    case 'C': return 0x7F;  // white on grey
    case 'D': return 0x78;  // dark grey on grey
    case 'g': return 0x07;  // grey on black
    case 'd': return 0x08;  // dark grey on black
    case 'w': return 0x0F;  // white on black
    default: return 0x07;
  }
}

struct TArtRow {
  const char* Glyphs;
  const char* Colours;
};

// Row by row from (X, Y), each run of one colour in one write.
template <std::size_t N>
void DrawArt(int32_t X, int32_t Y, const TArtRow (&Rows)[N]) {
  for (std::size_t R = 0; R < N; ++R) {
    const std::string Glyphs = Rows[R].Glyphs;
    const std::string Colours = Rows[R].Colours;
    std::size_t I = 0;
    while (I < Glyphs.size()) {
      std::size_t End = I;
      std::string Text;
      while (End < Glyphs.size() && Colours[End] == Colours[I]) Text += ArtGlyph(Glyphs[End++]);
      if (Colours[I] != Skip)
        WriteOnScreen(X + static_cast<int32_t>(I), Y + static_cast<int32_t>(R), ArtAttr(Colours[I]),
                      Text);
      I = End;
    }
  }
}

// A grey window with half-block edges, shaded corners and a light grey
// interior; the shade column at its right is its shadow.
constexpr TArtRow PipeArtPanel[] = {
    {"________________________", "ABBBBBBBBBBBBBBBBBBBBBBB"},
    {"#%                    %[:", "gDBBBBBBBBBBBBBBBBBBBBDdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#                      [:", "gBBBBBBBBBBBBBBBBBBBBBBdd"},
    {"#%                    %[:", "gDBBBBBBBBBBBBBBBBBBBBDdd"},
    {"^^^^^^^^^^^^^^^^^^^^^^^^", "gddddddddddddddddddddddd"},
};

// A wide grey bar between detached half-block edges, shaded above and
// below its 50-column field.
constexpr TArtRow AnsiArtBar[] = {
    {"_ ___________________________________________________ _",
     "d-ggggggggggggggggggggggggggggggggggggggggggggggggggg-w"},
    {"# %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%# :",
     "d-DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDg-w"},
    {"#                                                   # ^",
     "d-BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg-C"},
    {"# ::::::::::::::::::::::::::::::::::::::::::::::::::# :",
     "d-DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDg-w"},
    {"^ ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^ ^",
     "d-ggggggggggggggggggggggggggggggggggggggggggggggggggg-w"},
};

// A grey panel: a field between shaded side edges, lit from the top left,
// with a detached shade at its right.
constexpr TArtRow AnsiArtPanel[] = {
    {"_________________________", "gggggggggggggdddddddddddd"},
    {"#%:                   :%# @:", "ggDBBBBBBBBBBBBBBBBBBBDdd-dd"},
    {"#%                     %# @:", "ggBBBBBBBBBBBBBBBBBBBBBdd-dd"},
    {"#%                     %# @:", "ggBBBBBBBBBBBBBBBBBBBBBdd-dd"},
    {"#%                     %# @:", "ggBBBBBBBBBBBBBBBBBBBBBdd-dd"},
    {"#%                     %# @:", "ggBBBBBBBBBBBBBBBBBBBBBdd-dd"},
    {"#%                     %# @:", "ggBBBBBBBBBBBBBBBBBBBBBdd-dd"},
    {"#%:                   :%# @:", "ggDBBBBBBBBBBBBBBBBBBBDdd-dd"},
    {"^^^^^^^^^^^^^^^^^^^^^^^^^", "ggggggggggggddddddddddddd"},
};

// The raised tab of a menu bar on row 2, lit from the top left.
constexpr TArtRow MenuTab[] = {
    {"_______________", "gwwwwwwwwwwwwwd"},
    {"[             ]", "CBBBBBBBBBBBBBD"},
    {"^^^^^^^^^^^^^^^", "wgggggggggggggd"},
};

// Every art row has one colour letter per glyph.
template <std::size_t N>
constexpr bool RowsMatch(const TArtRow (&Rows)[N]) {
  for (const TArtRow& Row : Rows)
    if (std::char_traits<char>::length(Row.Glyphs) != std::char_traits<char>::length(Row.Colours))
      return false;
  return true;
}
static_assert(RowsMatch(PipeArtPanel));
static_assert(RowsMatch(AnsiArtBar));
static_assert(RowsMatch(AnsiArtPanel));
static_assert(RowsMatch(MenuTab));

constexpr char MenuBarText[] =
    "    File       Tools      Other                                      Help ";
constexpr uint8_t MenuBarAttr = 0x78;
constexpr uint8_t MenuTitleAttr = 0x7F;
constexpr std::size_t MenuTitleWidth = 12;  // the least a tab title shows

}  // namespace

// ---- Block panels

void DrawBlockWindow(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Back) {
  const int32_t W = X2 - X1 + 1;
  WriteOnScreen(X1, Y1, static_cast<uint8_t>(Back * 16 + 15), Run(LowerHalf, W));
  for (int32_t Y = Y1 + 1; Y <= Y2 - 1; ++Y) WriteOnScreen(X1, Y, 0x7F, One(LeftHalf));
  WriteOnScreen(X1, Y2, static_cast<uint8_t>(Back * 16 + 8), Run(UpperHalf, W));
  for (int32_t Y = Y1 + 1; Y <= Y2 - 1; ++Y) WriteOnScreen(X2, Y, 0x78, One(RightHalf));
  for (int32_t Y = Y1 + 1; Y <= Y2 - 1; ++Y) WriteOnScreen(X1 + 1, Y, 0x70, Run(' ', W - 2));
  // the title row
  WriteOnScreen(X1, Y1 + 1, 0x1F, One(LeftHalf));
  WriteOnScreen(X2, Y1 + 1, 0x18, One(RightHalf));
  WriteOnScreen(X1 + 1, Y1 + 1, 0x18, Run(' ', W - 2));
  zConsole::SetTextAttr(7);
}

void DrawBlockDialog(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Back) {
  DrawBlockWindow(X1, Y1, X2, Y2, Back);
  OpenSunkenFrame(X1 + 1, Y1 + 2, X2 - 1, Y2 - 1);
}

void DrawBlockButton(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t /*Spare*/) {
  const int32_t W = X2 - X1;
  WriteOnScreen(X1, Y1, 0x7F, Run(UpperHalf, W));
  for (int32_t Y = Y1; Y <= Y2 - 1; ++Y) WriteOnScreen(X1, Y, 0x7F, One(FullBlock));
  WriteOnScreen(X1, Y2, 0x78, Run(LowerHalf, W + 1));
  for (int32_t Y = Y1 + 1; Y <= Y2; ++Y) WriteOnScreen(X2, Y, 0x78, One(FullBlock));
  for (int32_t Y = Y1 + 1; Y <= Y2 - 1; ++Y) WriteOnScreen(X1 + 1, Y, 0x70, Run(' ', W - 1));
  WriteOnScreen(X2, Y1, 0x78, One(LowerHalf));
  WriteOnScreen(X1, Y2, 0x7F, One(UpperHalf));
}

void DrawDoubleFrame(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, bool Shadow) {
  TMenuBox Outer;
  Outer.FrameStyle = 5;
  Outer.DropShadow = Shadow;
  Outer.Open(X1, Y1, X2, Y2);
  OpenSunkenFrame(X1 + 2, Y1 + 2, X2 - 2, Y2 - 1);
}

void DrawPanelShadow(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Attr) {
  for (int32_t Y = Y1 + 3; Y <= Y2; ++Y) {
    ShadeCell(X2 + 1, Y, Attr);
    ShadeCell(X2 + 2, Y, Attr);
  }
  for (int32_t X = X1 + 5; X <= X2; ++X) ShadeCell(X, Y2 + 3, Attr);
}

// ---- Character art

void DrawPipeArtPanel(uint8_t X, uint8_t Y) { DrawArt(X, Y, PipeArtPanel); }

void DrawAnsiArtBar(uint8_t X, uint8_t Y) { DrawArt(X, Y, AnsiArtBar); }

void DrawAnsiArtPanel(uint8_t X, uint8_t Y) { DrawArt(X, Y, AnsiArtPanel); }

void DrawMenuBarPicture(uint8_t X, const std::string& Title) {
  WriteOnScreen(1, 2, MenuBarAttr, MenuBarText);
  DrawArt(X, 1, MenuTab);
  std::string Text = Cut255(Title);
  while (Text.size() < MenuTitleWidth) Text = " " + Text + " ";
  WriteOnScreen(X + 2, 2, MenuTitleAttr, Text);
}

}  // namespace zMenuBox
