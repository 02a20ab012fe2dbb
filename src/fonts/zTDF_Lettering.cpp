// Lettering a text glyph by glyph in the selected font.
#include <functional>

#include "zConsole.h"
#include "zTDF.h"

namespace zTDF {

namespace {

constexpr uint8_t BlockFont = 1;
constexpr uint8_t ColorFont = 2;

// The text wraps once the next glyph's column plus the start column passes
// 79, so a text that starts further right wraps earlier.
constexpr int WrapColumn = 79;

// Draws one glyph at (X, Y) and gives its width.
using TGlyphRenderer = std::function<uint8_t(uint8_t X, uint8_t Y, char Ch)>;

// Each glyph starts Width + Spacing columns after the one before. A glyph
// that does not fit is drawn cut off; the next one starts a new line below
// the last glyph read.
void Letter(uint8_t X, uint8_t Y, const std::string& S, bool Wrap, bool MoveCursor,
            const TGlyphRenderer& Draw) {
  uint8_t CX = X;
  uint8_t CY = Y;
  for (char Ch : S) {
    const uint8_t Width = Draw(CX, CY, Ch);
    CX = static_cast<uint8_t>(CX + Width + CurrentHeader.Spacing);
    if (Wrap && CX + X > WrapColumn) {
      CX = 1;
      CY = static_cast<uint8_t>(CY + LastGlyphSize.Height + 1);
      if (MoveCursor) zConsole::GotoXY(CX, CY);
    }
  }
}

void LetterOnConsole(uint8_t X, uint8_t Y, const std::string& S, bool Wrap) {
  zConsole::GotoXY(X, Y);
  switch (CurrentHeader.FontType) {
    case BlockFont:
      Letter(X, Y, S, Wrap, true, DrawBlockGlyph);
      break;
    case ColorFont:
      Letter(X, Y, S, Wrap, true, DrawColorGlyph);
      break;
    default:  // an outline font is never drawn
      break;
  }
}

void LetterInImage(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y, const std::string& S,
                   bool Wrap) {
  switch (CurrentHeader.FontType) {
    case BlockFont: {
      const uint8_t Attr = zConsole::GetTextAttr();
      Letter(X, Y, S, Wrap, false, [&](uint8_t GX, uint8_t GY, char Ch) {
        return DrawBlockGlyphToImage(Image, GX, GY, Attr, Ch);
      });
      break;
    }
    case ColorFont:
      Letter(X, Y, S, Wrap, false, [&](uint8_t GX, uint8_t GY, char Ch) {
        return DrawColorGlyphToImage(Image, GX, GY, Ch);
      });
      break;
    default:
      break;
  }
}

}  // namespace

void DrawFontString(uint8_t X, uint8_t Y, const std::string& S) { LetterOnConsole(X, Y, S, true); }

void DrawFontStringNoWrap(uint8_t X, uint8_t Y, const std::string& S) {
  LetterOnConsole(X, Y, S, false);
}

void DrawFontStringToImage(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y,
                           const std::string& S) {
  LetterInImage(Image, X, Y, S, true);
}

void DrawFontStringToImageNoWrap(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y,
                                 const std::string& S) {
  LetterInImage(Image, X, Y, S, false);
}

}  // namespace zTDF
