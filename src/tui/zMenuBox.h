// Framed boxes, lightbar lists and decorative panels: the face of every
// dialog, menu and pick list. Coordinates are 1-based screen positions.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace zMenuBox {

// ---- Framed boxes

// Frame characters by style (1-8), eight per style: 1 top-left corner,
// 2 top edge, 3 top-right corner, 4 left edge, 5 right edge, 6 bottom-left
// corner, 7 bottom edge, 8 bottom-right corner.
constexpr int FrameStyleCount = 8;
extern const char FrameChars[FrameStyleCount][9];

// Position 1-8 of style 1-8; a style outside 1-8 gives a blank.
char FrameChar(uint8_t Style, int Position);

class TMenuBox {
 public:
  TMenuBox();
  virtual ~TMenuBox() = default;

  TMenuBox(const TMenuBox&) = delete;
  TMenuBox& operator=(const TMenuBox&) = delete;

  // The frame on columns X1, X2 and rows Y1, Y2. The first call saves the
  // whole screen for Close.
  void Open(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2);
  // Paints back the screen saved by the first Open; nothing before that.
  void Close();
  // Keeps the screen with the box for Show, then paints back the covered
  // screen when one was saved.
  void Hide();
  // Paints the screen the last Hide kept; nothing before any Hide.
  void Show();

  m_Types::TConsoleImageRec CoveredScreen;
  m_Types::TConsoleImageRec BoxScreen;
  uint8_t FrameStyle = 6;
  uint8_t FrameAttr = 0x7F;
  bool TwoTone = true;  // when false, Open gives the three colours below FrameAttr
  uint8_t EdgeAttr = 0x78;
  uint8_t LowCornerAttr = 0x7F;
  uint8_t HighCornerAttr = 0x78;
  bool DropShadow = true;
  uint8_t ShadowAttr = 0;
  uint8_t TitleAttr = 0x1F;
  // 0 centred, 1 left, 2 right, 4/5/6 the whole top row centred/left/right
  // on blanks; other values draw no title.
  uint8_t TitleAlign = 0;
  std::string Title;
  bool ScreenSaved = false;  // CoveredScreen holds the screen from before the first Open
  bool Sunken = false;
  bool BoxSaved = false;  // BoxScreen holds a screen kept by Hide
};

// The standard dialog look: a dark grey single-line frame with a white
// top-right and a light grey bottom-left corner, a dark grey shadow and a
// light cyan title one column right of the top-left corner.
void ApplyBoxStyle(TMenuBox& Box);

}  // namespace zMenuBox
