/*
 * Renders ANSI art through libvterm and reads it back as code page 437 cells with PC colours, so
 * two renderings can be compared. RenderArt passes the bytes through AsUtf8, writes them to a
 * fresh 80-column libvterm screen, then maps each screen cell through CellOf. ArtDifference and
 * ArtRowsBlank only inspect grids that RenderArt returned.
 */
#include "ansi_render.h"

#include <vterm.h>

#include <memory>

#include "zCodePage437.h"

namespace e2e {

namespace {

constexpr int Columns = 80;

// The PC colour of each ANSI colour: the PC order swaps red and blue.
constexpr uint8_t PcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct TVTermFree {
  void operator()(VTerm* Term) const noexcept { vterm_free(Term); }
};

// Bytes 128-255 as the UTF-8 of their glyphs; the rest (ASCII and the
// controls of the sequences) as they are.
std::string AsUtf8(std::string_view Art) {
  std::string Out;
  for (const char C : Art) {
    const auto B = static_cast<uint8_t>(C);
    if (B == 26) break;  // end of file: the SAUCE data follows
    if (B < 128) {
      Out += C;
      continue;
    }
    // Four bytes hold the longest UTF-8 sequence, and EncodeUtf8's return value tells how many to
    // append.
    char Utf8[4];
    Out.append(Utf8, zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(B), Utf8));
  }
  return Out;
}

TArtCell CellOf(const VTermScreenCell& C) {
  TArtCell Out;
  // A cell nothing was written to has chars[0] zero and counts as a blank.
  const int Byte = zCodePage437::ByteOfGlyph(C.chars[0] == 0 ? U' ' : static_cast<char32_t>(C.chars[0]));
  Out.Ch = Byte < 0 ? '?' : static_cast<char>(Byte);
  // ANSI index 1 (red) becomes PC 4, and index 9 (bright red) becomes 4 | 8 = 12; default colours
  // keep Fore 7.
  if (VTERM_COLOR_IS_INDEXED(&C.fg) && !VTERM_COLOR_IS_DEFAULT_FG(&C.fg))
    Out.Fore = static_cast<uint8_t>(PcOfAnsi[C.fg.indexed.idx & 7] | (C.fg.indexed.idx & 8));
  // Bold adds the bright bit, so ANSI 31 with bold gives 12, the same as index 9.
  if (C.attrs.bold) Out.Fore |= 8;
  if (VTERM_COLOR_IS_INDEXED(&C.bg) && !VTERM_COLOR_IS_DEFAULT_BG(&C.bg))
    Out.Back = PcOfAnsi[C.bg.indexed.idx & 7];
  return Out;
}

std::string Describe(const TArtCell& C) {
  return "'" + std::string(1, C.Ch) + "' fore " + std::to_string(C.Fore) + " back " +
         std::to_string(C.Back);
}

}  // namespace

TArt RenderArt(std::string_view Art, int Rows) {
  std::unique_ptr<VTerm, TVTermFree> Term(vterm_new(Rows, Columns));
  vterm_set_utf8(Term.get(), 1);
  VTermScreen* Screen = vterm_obtain_screen(Term.get());
  vterm_screen_reset(Screen, 1);
  const std::string Bytes = AsUtf8(Art);
  vterm_input_write(Term.get(), Bytes.data(), Bytes.size());
  TArt Out(static_cast<std::size_t>(Rows), std::vector<TArtCell>(Columns));
  for (int Y = 0; Y < Rows; ++Y) {
    for (int X = 0; X < Columns; ++X) {
      VTermScreenCell C{};
      // If the cell cannot be read, it keeps the default blank, grey on black.
      if (vterm_screen_get_cell(Screen, VTermPos{Y, X}, &C)) Out[Y][X] = CellOf(C);
    }
  }
  return Out;
}

std::string ArtDifference(const TArt& Expected, const TArt& Actual, int Rows) {
  for (int Y = 0; Y < Rows; ++Y) {
    for (int X = 0; X < Columns; ++X) {
      const TArtCell& E = Expected.at(Y).at(X);
      const TArtCell& A = Actual.at(Y).at(X);
      const bool Shown = E.Ch != ' ';
      if (E.Ch != A.Ch || E.Back != A.Back || (Shown && E.Fore != A.Fore))
        return "row " + std::to_string(Y + 1) + ", column " + std::to_string(X + 1) + ": expected " +
               Describe(E) + ", got " + Describe(A);
    }
  }
  return "";
}

bool ArtRowsBlank(const TArt& Art, int From, int To) {
  // From and To are 1-based and inclusive, and at() throws on rows outside the art.
  for (int Y = From; Y <= To; ++Y)
    for (const TArtCell& C : Art.at(Y - 1))
      if (C.Ch != ' ' || C.Back != 0) return false;
  return true;
}

}  // namespace e2e
