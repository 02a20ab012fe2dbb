#include <algorithm>
#include <cstring>

#include "zConsole.h"
#include "zMenuBox.h"
#include "zMenuBox_Write.h"
#include "zStrings.h"

using namespace m_Types;
using namespace zStrings;

namespace zMenuBox {

const char FrameChars[FrameStyleCount][9] = {
    "\xDA\xC4\xBF\xB3\xB3\xC0\xC4\xD9",  // single line
    "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC",  // double line
    "\xD6\xC4\xB7\xBA\xBA\xD3\xC4\xBD",  // double sides, single top and bottom
    "\xD5\xCD\xB8\xB3\xB3\xD4\xCD\xBE",  // single sides, double top and bottom
    "\xDB\xDF\xDB\xDB\xDB\xDB\xDC\xDB",  // full blocks, half blocks top and bottom
    "\xDB\xDF\xDC\xDB\xDB\xDF\xDC\xDB",  // the same with half-block corners
    "        ",                          // blanks only
    ".-.||`-'",                          // plain ASCII
};

char FrameChar(uint8_t Style, int Position) {
  if (Style < 1 || Style > FrameStyleCount || Position < 1 || Position > 8) return ' ';
  return FrameChars[Style - 1][Position - 1];
}

namespace {

// Frame character positions.
constexpr int TopLeft = 1, Top = 2, TopRight = 3, Left = 4, Right = 5, BottomLeft = 6, Bottom = 7,
              BottomRight = 8;

std::string Run(char Ch, int32_t Count) {
  return RepeatChar(Ch, static_cast<uint8_t>(std::clamp<int32_t>(Count, 0, MaxStrLen)));
}

// The title's text and first column on the top row, by TitleAlign; an
// empty text draws nothing. Columns are signed: a long title may start
// left of the screen.
struct TTitlePlace {
  int32_t X;
  std::string Text;
};

TTitlePlace PlaceTitle(const std::string& Title, uint8_t Align, int32_t X1, int32_t X2) {
  const auto Len = static_cast<int32_t>(Title.size());
  const int32_t W = X2 - X1 - 1;
  const auto RowLen = static_cast<uint8_t>(std::clamp<int32_t>(X2 - X1 + 1, 0, MaxStrLen));
  switch (Align) {
    case 0: return {X1 + 1 + (W - Len) / 2, Title};  // C++ division truncates, as wanted
    case 1: return {X1 + 1, Title};
    case 2: return {X2 - Len, Title};
    case 4: return {X1, PadCenter(Title, RowLen, ' ')};
    case 5: return {X1, PadRight(Title, RowLen, ' ')};
    case 6: return {X1, PadLeft(Title, RowLen, ' ')};
    default: return {X1, std::string()};
  }
}

}  // namespace

TMenuBox::TMenuBox() {
  std::memset(&CoveredScreen, 0, sizeof CoveredScreen);
  std::memset(&BoxScreen, 0, sizeof BoxScreen);
}

void TMenuBox::Open(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2) {
  if (!ScreenSaved) {
    zConsole::SaveScreen(CoveredScreen);
    ScreenSaved = true;
  }
  const int32_t W = X2 - X1 - 1;
  if (!TwoTone) {
    EdgeAttr = FrameAttr;
    LowCornerAttr = FrameAttr;
    HighCornerAttr = FrameAttr;
  }
  auto Ch = [this](int Position) { return FrameChar(FrameStyle, Position); };

  // Raised: light top and left, dark right and bottom; Sunken swaps them.
  const uint8_t TopAttr = Sunken ? HighCornerAttr : FrameAttr;
  const uint8_t TopRightAttr = Sunken ? FrameAttr : HighCornerAttr;
  const uint8_t LeftAttr = Sunken ? EdgeAttr : FrameAttr;
  const uint8_t RightAttr = Sunken ? FrameAttr : EdgeAttr;
  const uint8_t BottomLeftAttr = Sunken ? EdgeAttr : LowCornerAttr;
  const uint8_t BottomAttr = Sunken ? LowCornerAttr : EdgeAttr;

  WriteOnScreen(X1, Y1, TopAttr, Ch(TopLeft) + Run(Ch(Top), W));
  WriteOnScreen(X2, Y1, TopRightAttr, std::string(1, Ch(TopRight)));
  for (int32_t Y = Y1 + 1; Y <= Y2 - 1; ++Y) {
    WriteOnScreen(X1, Y, LeftAttr, Ch(Left) + Run(' ', W));
    WriteOnScreen(X2, Y, RightAttr, std::string(1, Ch(Right)));
  }
  WriteOnScreen(X1, Y2, BottomLeftAttr, std::string(1, Ch(BottomLeft)));
  WriteOnScreen(X1 + 1, Y2, BottomAttr, Run(Ch(Bottom), W) + Ch(BottomRight));

  const std::string Text = Cut255(Title);
  if (!Text.empty()) {
    const TTitlePlace Place = PlaceTitle(Text, TitleAlign, X1, X2);
    WriteOnScreen(Place.X, Y1, TitleAttr, Place.Text);
  }

  if (DropShadow) {
    for (int32_t Y = Y1 + 1; Y <= Y2 + 1; ++Y) {
      ShadeCell(X2 + 1, Y, ShadowAttr);
      ShadeCell(X2 + 2, Y, ShadowAttr);
    }
    for (int32_t X = X1 + 2; X <= X2 + 2; ++X) ShadeCell(X, Y2 + 1, ShadowAttr);
  }
}

void TMenuBox::Close() {
  if (ScreenSaved) zConsole::RestoreScreen(CoveredScreen);
}

void TMenuBox::Hide() {
  zConsole::SaveScreen(BoxScreen);
  BoxSaved = true;
  if (ScreenSaved) zConsole::RestoreScreen(CoveredScreen);
}

void TMenuBox::Show() {
  if (BoxSaved) zConsole::RestoreScreen(BoxScreen);
}

void ApplyBoxStyle(TMenuBox& Box) {
  Box.FrameStyle = 1;
  Box.FrameAttr = 8;
  Box.TwoTone = true;
  Box.EdgeAttr = 8;
  Box.LowCornerAttr = 7;
  Box.HighCornerAttr = 15;
  Box.DropShadow = true;
  Box.ShadowAttr = 8;
  Box.TitleAttr = 11;
  Box.TitleAlign = 1;
}

}  // namespace zMenuBox
