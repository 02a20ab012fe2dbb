#include "quiltrix_glyphs.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "quiltrix_beep.h"
#include "quiltrix_cursor.h"
#include "quiltrix_files.h"
#include "quiltrix_state.h"
#include "quiltrix_typing.h"
#include "quiltrix_undo.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zTDF.h"

namespace quiltrix {

using namespace zConsole;

namespace {

constexpr int LastColumn = m_Types::ScreenColumns;  // 80
constexpr int LastRow = m_Types::ShownLines;        // 25

// Font types that are drawn; an outline font (0) is not.
constexpr uint8_t ftBlock = 1;
constexpr uint8_t ftColor = 2;

void Tick(uint8_t Weight) { UndoTick(Weight, LayerImages[CurLayer]); }

bool HasGlyph(char K) { return zTDF::GlyphList.find(K) != std::string::npos; }

}  // namespace

bool TypeGlyph() {
  const char K = LastKey;
  const uint8_t FontType = zTDF::CurrentHeader.FontType;
  if (!HasGlyph(K) || (FontType != ftBlock && FontType != ftColor)) {
    Beep();
    return false;
  }
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  // No room for a cell: the glyph last drawn stays the one Backspace rubs
  // out, and the cursor stays too.
  if (X > zTDF::LastGlyphStartColumn) return false;
  // Nothing drawn leaves the glyph Backspace rubs out as it was.
  switch (zTDF::SelectedGlyphState(K)) {
    case zTDF::TGlyphState::Readable:
      break;
    case zTDF::TGlyphState::NoGlyph:  // as a glyph the font lacks
      Beep();
      return false;
    case zTDF::TGlyphState::FontGone:
      zDialogs::InfoBox(zDialogs::ibNotice, ErrorOpeningText);
      return false;
  }
  Tick(GlyphWeight);
  uint8_t Width;
  if (FontType == ftBlock) {
    // The screen renderer draws in the console's attribute.
    SetTextAttr(GrChar.Attr);
    Width = zTDF::DrawBlockGlyph(X, Y, K);
    zTDF::DrawBlockGlyphToImage(LayerImages[CurLayer], X, Y, GrChar.Attr, K);
  } else {
    Width = zTDF::DrawColorGlyph(X, Y, K);
    zTDF::DrawColorGlyphToImage(LayerImages[CurLayer], X, Y, K);
  }
  const int Advance = Width + zTDF::CurrentHeader.Spacing;
  GotoXY(static_cast<uint8_t>(std::min(X + Advance, LastColumn)), Y);
  GrChar.GlyphW = static_cast<uint8_t>(WhereX() - X);
  GrChar.GlyphH = static_cast<uint8_t>(WhereY() - Y);
  return true;
}

void FontBackspace() {
  Tick(GlyphWeight);
  const int X = WhereX();
  const int Y = WhereY();
  const int Width = GrChar.GlyphW;
  const int Left = std::max(X - Width, 1);
  // A glyph cut at the edge stopped the cursor at column 80, short of its
  // own width, and its cells reach column 80 itself.
  const bool CutAtEdge = Width > 0 && X == LastColumn && Width < zTDF::LastGlyphSize.Width;
  const int Right = CutAtEdge ? LastColumn : X - 1;
  ClearRect(Left, Y, Right, std::min(Y + zTDF::LastGlyphSize.Height - 1, LastRow));
  GotoX(static_cast<uint8_t>(Left));
  MarkModified();
}

}  // namespace quiltrix
