/*
 * Keeps a libvterm terminal of ScreenWidth by ScreenHeight cells and turns it into TScreen
 * snapshots for the tests to read. Write feeds it the program's output, holding back a UTF-8
 * character cut off at the end of one write until the rest arrives. libvterm's replies go to the
 * Reply callback, and its cursor-visibility changes land in CursorVisible. Screen converts every
 * cell to a code page 437 byte plus a PC attribute byte, and marks as inexact whatever that
 * conversion loses.
 */
#include "e2e_screen.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <cstdio>

#include "zCodePage437.h"

namespace e2e {

namespace {

// The PC colour of each of the eight ANSI colours (black, red, green,
// yellow, blue, magenta, cyan, white): the PC order swaps red and blue.
constexpr uint8_t PcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint8_t PcDefaultFg = 7;
constexpr uint8_t PcDefaultBg = 0;
// In the PC attribute byte, bit 3 brightens the foreground, bits 4-6 hold the background and bit 7
// blinks.
constexpr uint8_t PcBright = 0x08;
constexpr uint8_t PcBlink = 0x80;

// libvterm marks the right half of a wide character with this.
constexpr uint32_t WideCharRest = 0xFFFFFFFF;

// Cell returns this for off-screen coordinates, so the reference it hands back stays valid.
const TCell BlankCell{};

// ANSI indexes 8-15 are the bright colours: index 9 (bright red) gives PcOfAnsi[1] = 4, plus 8,
// which is 12. RGB and indexes of 16 or more keep 7 and clear Exact. Bold also sets the bright
// bit.
uint8_t ForegroundOf(const VTermScreenCell& C, bool& Exact) {
  uint8_t Fg = PcDefaultFg;
  if (VTERM_COLOR_IS_DEFAULT_FG(&C.fg)) {
    Fg = PcDefaultFg;
  } else if (VTERM_COLOR_IS_INDEXED(&C.fg) && C.fg.indexed.idx < 16) {
    Fg = PcOfAnsi[C.fg.indexed.idx & 7];
    if (C.fg.indexed.idx >= 8) Fg |= PcBright;
  } else {
    Exact = false;
  }
  if (C.attrs.bold) Fg |= PcBright;
  return Fg;
}

// A PC background has no bright bit, so index 12 becomes PcOfAnsi[4] = 1 with Exact cleared.
uint8_t BackgroundOf(const VTermScreenCell& C, bool& Exact) {
  if (VTERM_COLOR_IS_DEFAULT_BG(&C.bg)) return PcDefaultBg;
  if (VTERM_COLOR_IS_INDEXED(&C.bg) && C.bg.indexed.idx < 16) {
    if (C.bg.indexed.idx >= 8) Exact = false;
    return PcOfAnsi[C.bg.indexed.idx & 7];
  }
  Exact = false;
  return PcDefaultBg;
}

TCell CellOf(const VTermScreenCell& C) {
  TCell Out;
  Out.Glyph = C.chars[0] == 0 ? U' ' : static_cast<char32_t>(C.chars[0]);
  // A wide character, its right half, or a combining sequence cannot fill one code page 437 cell,
  // so such cells are inexact.
  if (C.chars[0] == WideCharRest || C.chars[1] != 0 || C.width != 1) {
    Out.Exact = false;
    if (C.chars[0] == WideCharRest) Out.Glyph = U' ';
  }
  int Byte = zCodePage437::ByteOfGlyph(Out.Glyph);
  // A glyph with no code page 437 byte reads as '?'.
  if (Byte < 0) {
    Out.Ch = '?';
    Out.Exact = false;
  } else {
    Out.Ch = static_cast<char>(Byte);
  }
  uint8_t Fg = ForegroundOf(C, Out.Exact);
  uint8_t Bg = BackgroundOf(C, Out.Exact);
  Out.DefaultColour = VTERM_COLOR_IS_DEFAULT_FG(&C.fg) || VTERM_COLOR_IS_DEFAULT_BG(&C.bg);
  Out.Bold = C.attrs.bold != 0;
  // For example, foreground 12, background 1 and blink give 0x80 | 0x1C = 0x9C.
  Out.Attr = static_cast<uint8_t>(Fg | (Bg << 4) | (C.attrs.blink ? PcBlink : 0));
  // These attributes have no place in a PC attribute byte.
  if (C.attrs.reverse || C.attrs.underline || C.attrs.italic || C.attrs.strike ||
      C.attrs.font != 0) {
    Out.Exact = false;
  }
  return Out;
}

// libvterm counts rows and columns from 0.
VTermPos VTermPosOf(int X, int Y) { return VTermPos{Y - 1, X - 1}; }
int ColumnOf(VTermPos Pos) { return Pos.col + 1; }
int RowOf(VTermPos Pos) { return Pos.row + 1; }

bool InScreen(int X, int Y) {
  return X >= 1 && X <= ScreenWidth && Y >= 1 && Y <= ScreenHeight;
}

}  // namespace

std::string TScreen::Row(int Y) const {
  std::string Out;
  // Reports a non-fatal failure and returns an empty row, so the test goes on and shows its own
  // message as well.
  if (Y < 1 || Y > ScreenHeight) {
    ADD_FAILURE() << "row " << Y << " is off the screen";
    return Out;
  }
  for (int X = 1; X <= ScreenWidth; ++X) Out += Cells[IndexOf(X, Y)].Ch;
  return Out;
}

std::string TScreen::Rows(int From, int To) const {
  std::string Out;
  for (int Y = From; Y <= To; ++Y) {
    std::string Line = Row(Y);
    // A row of blanks gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    Line.erase(Line.find_last_not_of(' ') + 1);
    if (Y > From) Out += '\n';
    Out += Line;
  }
  return Out;
}

const TCell& TScreen::Cell(int X, int Y) const {
  if (!InScreen(X, Y)) {
    ADD_FAILURE() << "cell (" << X << ", " << Y << ") is off the screen";
    return BlankCell;
  }
  return Cells[IndexOf(X, Y)];
}

bool TScreen::Contains(std::string_view Text) const {
  for (int Y = 1; Y <= ScreenHeight; ++Y) {
    if (Row(Y).find(Text) != std::string::npos) return true;
  }
  return false;
}

std::string TScreen::Text() const {
  std::string Out;
  for (int Y = 1; Y <= ScreenHeight; ++Y) {
    std::string Line;
    int End = ScreenWidth;
    while (End > 0 && Cells[IndexOf(End, Y)].Glyph == U' ') --End;
    for (int X = 1; X <= End; ++X) {
      char Utf8[4];
      Line.append(Utf8, zCodePage437::EncodeUtf8(Cells[IndexOf(X, Y)].Glyph, Utf8));
    }
    char Number[8];
    std::snprintf(Number, sizeof Number, "%2d |", Y);
    Out += Number + Line + "\n";
  }
  Out += "cursor at column " + std::to_string(CurX) + ", row " + std::to_string(CurY) +
         (CurVisible ? "" : " (hidden)") + "\n";
  return Out;
}

struct TScreenCallbacks {
  // User is the TVirtualTerminal registered in the constructor; only cursor visibility is
  // recorded.
  static int SetTermProp(VTermProp Prop, VTermValue* Val, void* User) {
    if (Prop == VTERM_PROP_CURSORVISIBLE) {
      static_cast<TVirtualTerminal*>(User)->CursorVisible = Val->boolean != 0;
    }
    return 1;
  }
};

namespace {

// Only settermprop is hooked; no other screen event is reported back.
const VTermScreenCallbacks ScreenCallbacks = {
    nullptr,                         // damage
    nullptr,                         // moverect
    nullptr,                         // movecursor
    TScreenCallbacks::SetTermProp,   // settermprop
    nullptr,                         // bell
    nullptr,                         // resize
    nullptr,                         // sb_pushline
    nullptr,                         // sb_popline
};

}  // namespace

void TVirtualTerminal::TVTermDeleter::operator()(VTerm* T) const noexcept { vterm_free(T); }

TVirtualTerminal::TVirtualTerminal(std::function<void(std::string_view)> OnReply)
    : Term(vterm_new(ScreenHeight, ScreenWidth)), Reply(std::move(OnReply)) {
  vterm_set_utf8(Term.get(), 1);
  vterm_output_set_callback(Term.get(), OnOutput, this);
  VTermScreen* Scr = vterm_obtain_screen(Term.get());
  vterm_screen_set_callbacks(Scr, &ScreenCallbacks, this);
  vterm_screen_enable_altscreen(Scr, 1);
  vterm_screen_reset(Scr, 1);
}

TVirtualTerminal::~TVirtualTerminal() = default;

// Forwards the bytes libvterm sends back to the program, such as answers to queries, when a Reply
// is set.
void TVirtualTerminal::OnOutput(const char* Bytes, std::size_t Len, void* User) {
  auto* Self = static_cast<TVirtualTerminal*>(User);
  if (Self->Reply) Self->Reply(std::string_view(Bytes, Len));
}

namespace {

// The bytes of a UTF-8 character that starts with Lead; 1 for any other byte.
std::size_t SequenceLength(unsigned char Lead) {
  if (Lead >= 0xF0 && Lead <= 0xF7) return 4;
  if (Lead >= 0xE0) return Lead <= 0xEF ? 3 : 1;
  if (Lead >= 0xC0) return 2;
  return 1;
}

// Where the incomplete UTF-8 character at the end of Text starts; its size
// when the text ends with a whole character.
std::size_t IncompleteTail(const std::string& Text) {
  // Walks back over at most three continuation bytes to the lead byte. If the text ends E2 82, the
  // lead E2 needs 3 bytes but only 2 are there, so the cut falls at size - 2. If it ends E2 82 AC,
  // the character is whole.
  for (std::size_t Back = 1; Back <= 3 && Back <= Text.size(); ++Back) {
    const unsigned char Byte = static_cast<unsigned char>(Text[Text.size() - Back]);
    if ((Byte & 0xC0) == 0x80) continue;  // a continuation byte
    return SequenceLength(Byte) > Back ? Text.size() - Back : Text.size();
  }
  return Text.size();
}

}  // namespace

void TVirtualTerminal::SetUtf8(bool On) {
  Utf8 = On;
  vterm_set_utf8(Term.get(), On ? 1 : 0);
}

void TVirtualTerminal::Write(std::string_view Bytes) {
  // With UTF-8 off, each byte is a character, so nothing needs holding back.
  if (!Utf8) {
    vterm_input_write(Term.get(), Bytes.data(), Bytes.size());
    return;
  }
  // Bytes held back from the previous write go first, so a character split across two writes
  // reaches libvterm whole.
  std::string Text = HeldBack;
  Text.append(Bytes);
  const std::size_t Whole = IncompleteTail(Text);
  HeldBack = Text.substr(Whole);
  vterm_input_write(Term.get(), Text.data(), Whole);
}

TScreen TVirtualTerminal::Screen() const {
  TScreen Out;
  VTermScreen* Scr = vterm_obtain_screen(Term.get());
  for (int Y = 1; Y <= ScreenHeight; ++Y) {
    for (int X = 1; X <= ScreenWidth; ++X) {
      VTermScreenCell C{};
      // If libvterm gives no cell, the default TCell stays in place.
      if (vterm_screen_get_cell(Scr, VTermPosOf(X, Y), &C)) Out.Cells[TScreen::IndexOf(X, Y)] = CellOf(C);
    }
  }
  VTermPos Cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(Term.get()), &Cursor);
  Out.CurX = ColumnOf(Cursor);
  Out.CurY = RowOf(Cursor);
  Out.CurVisible = CursorVisible;
  return Out;
}

}  // namespace e2e
