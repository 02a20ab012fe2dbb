// The screen as a real terminal shows it: libvterm interprets the bytes, and
// each cell is read back as a code page 437 character and a PC attribute.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct VTerm;

namespace e2e {

constexpr int ScreenWidth = 80;
constexpr int ScreenHeight = 25;

struct TCell {
  char Ch = ' ';        // the code page 437 byte whose glyph is shown, '?' when none
  uint8_t Attr = 7;     // PC attribute: foreground 0-15, background 0-7 in bits 4-6, blink bit 7
  char32_t Glyph = U' ';  // the character libvterm holds
  // False when the cell shows something a code page 437 character in a PC
  // attribute cannot: a glyph outside the code page, a wide or combined
  // character, a 256-colour or RGB colour, a bright background, reverse,
  // underline, italic, strike-through or another font.
  bool Exact = true;
  // The foreground or the background is the terminal's own default colour
  // (which Attr reads as light grey on black) rather than one of the palette.
  bool DefaultColour = false;
  // Drawn bold, which Attr reads as the bright half of the foreground.
  bool Bold = false;
};

// A copy of the screen at one moment. Coordinates are 1-based, X the column
// (1-80), Y the row (1-25).
class TScreen {
 public:
  // Row Y as 80 code page 437 bytes, trailing blanks included.
  std::string Row(int Y) const;
  // Rows From to To, each without its trailing blanks, joined by "\n": a
  // picture of part of the screen.
  std::string Rows(int From, int To) const;
  const TCell& Cell(int X, int Y) const;
  char CharAt(int X, int Y) const { return Cell(X, Y).Ch; }
  uint8_t AttrAt(int X, int Y) const { return Cell(X, Y).Attr; }

  int CursorX() const { return CurX; }
  int CursorY() const { return CurY; }
  bool CursorVisible() const { return CurVisible; }

  // Whether Text (code page 437 bytes) stands anywhere within one row.
  bool Contains(std::string_view Text) const;

  // The screen as readable UTF-8 lines with row numbers, for failure messages.
  std::string Text() const;

 private:
  friend class TVirtualTerminal;
  static int IndexOf(int X, int Y) { return (Y - 1) * ScreenWidth + (X - 1); }

  std::array<TCell, ScreenWidth * ScreenHeight> Cells{};
  int CurX = 1;
  int CurY = 1;
  bool CurVisible = true;
};

// An 80 x 25 UTF-8 xterm-like terminal emulator with the alternate screen.
class TVirtualTerminal {
 public:
  // Reply receives what the terminal answers to queries (cursor position
  // reports, device attributes), which a real terminal sends as input.
  explicit TVirtualTerminal(std::function<void(std::string_view)> Reply = {});
  ~TVirtualTerminal();
  TVirtualTerminal(const TVirtualTerminal&) = delete;
  TVirtualTerminal& operator=(const TVirtualTerminal&) = delete;

  // Bytes from the program, split anywhere.
  void Write(std::string_view Bytes);
  // UTF-8 (the default), or bytes taken one by one, 128-159 as C1 controls.
  void SetUtf8(bool On);
  TScreen Screen() const;

 private:
  struct TVTermDeleter {
    void operator()(VTerm* Term) const noexcept;
  };
  static void OnOutput(const char* Bytes, std::size_t Len, void* User);

  std::unique_ptr<VTerm, TVTermDeleter> Term;
  std::function<void(std::string_view)> Reply;
  bool CursorVisible = true;
  bool Utf8 = true;
  // The start of a UTF-8 character whose last bytes have not come yet:
  // libvterm would show a split character as a replacement glyph.
  std::string HeldBack;

  friend struct TScreenCallbacks;
};

}  // namespace e2e
