// Helpers for the block mode tests: screen images drawn and read as
// pictures, the keys of every extended key the reader makes, a key reader
// that takes over when the first one's keys are used up, and a TheDraw font
// file built byte by byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ExtendedKeys.h"
#include "ScreenKeys.h"
#include "m_Input.h"
#include "m_Types.h"
#include "zCodePage437.h"
#include "zConsole.h"

namespace BlockRig {

using m_Types::TConsoleImageRec;

// Every cell of rows 1-50 Ch in Attr; the cursor at (1, 1), the window the
// 80 x 25 screen.
inline TConsoleImageRec FilledImage(char Ch, uint8_t Attr) {
  TConsoleImageRec Image{};
  for (auto& Line : Image.Data.Line)
    for (auto& Cell : Line.Cell) Cell = {Attr, Ch};
  Image.CursorX = 1;
  Image.CursorY = 1;
  Image.CursorA = 7;
  Image.X1 = 1;
  Image.X2 = 80;
  Image.Y1 = 1;
  Image.Y2 = 25;
  return Image;
}

// Rows of text from (X, Y) down, in Attr.
inline void PutRows(TConsoleImageRec& Image, int X, int Y, const std::vector<std::string>& Rows,
                    uint8_t Attr) {
  for (std::size_t R = 0; R < Rows.size(); ++R)
    for (std::size_t C = 0; C < Rows[R].size(); ++C)
      m_Types::CellAt(Image.Data, X + static_cast<int>(C), Y + static_cast<int>(R)) = {Attr,
                                                                                       Rows[R][C]};
}

// One row of an image's characters as UTF-8 glyphs of code page 437 (#0
// shows as a blank).
inline std::string CharRow(const TConsoleImageRec& Image, int Y, int X1, int X2) {
  std::string Row;
  for (int X = X1; X <= X2; ++X) {
    const auto Ch = static_cast<uint8_t>(m_Types::CellAt(Image.Data, X, Y).Ch);
    char Utf8[4];
    Row.append(Utf8, zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(Ch), Utf8));
  }
  return Row;
}

inline std::vector<std::string> CharPicture(const TConsoleImageRec& Image, int X1, int Y1, int X2,
                                            int Y2) {
  std::vector<std::string> Rows;
  for (int Y = Y1; Y <= Y2; ++Y) Rows.push_back(CharRow(Image, Y, X1, X2));
  return Rows;
}

// Attributes as letters of Legend; one without a letter shows as '?'.
using TLegend = std::vector<std::pair<char, uint8_t>>;

inline std::vector<std::string> AttrPicture(const TConsoleImageRec& Image, int X1, int Y1, int X2,
                                            int Y2, const TLegend& Legend) {
  std::vector<std::string> Rows;
  for (int Y = Y1; Y <= Y2; ++Y) {
    std::string Row;
    for (int X = X1; X <= X2; ++X) {
      const uint8_t Attr = m_Types::CellAt(Image.Data, X, Y).Attr;
      char Letter = '?';
      for (const auto& [Key, Value] : Legend)
        if (Value == Attr) {
          Letter = Key;
          break;
        }
      Row += Letter;
    }
    Rows.push_back(Row);
  }
  return Rows;
}

// The cells where two images differ, as "(x,y)" texts, rows 1-50.
inline std::string Differences(const TConsoleImageRec& A, const TConsoleImageRec& B) {
  std::string Out;
  for (int Y = 1; Y <= m_Types::ScreenLines; ++Y)
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const auto& Ca = m_Types::CellAt(A.Data, X, Y);
      const auto& Cb = m_Types::CellAt(B.Data, X, Y);
      if (Ca.Attr != Cb.Attr || Ca.Ch != Cb.Ch)
        Out += "(" + std::to_string(X) + "," + std::to_string(Y) + ")";
    }
  return Out;
}

// A picture of letters at (2, 2)-(6, 5) on dots: two rows in cyan, two in
// blinking yellow on blue; and its legend.
constexpr uint8_t Grey = 0x07;
constexpr uint8_t Cyan = 0x03;
constexpr uint8_t Yellow = 0x9E;
inline const TLegend Colours = {{'.', Grey}, {'c', Cyan}, {'y', Yellow}, {'b', 0x70},
                                {'W', 0x7F}, {'D', 0x78}, {'g', 0x97}, {'e', 0x0E},
                                {'r', 0x4C}};

inline TConsoleImageRec Sample() {
  TConsoleImageRec Image = FilledImage('.', Grey);
  PutRows(Image, 2, 2, {"abcde", "fghij"}, Cyan);
  PutRows(Image, 2, 4, {"klmno", "pqrst"}, Yellow);
  return Image;
}

// Columns 1-7 and rows 1-6 of Sample.
inline const std::vector<std::string> SampleChars = {
    ".......", ".abcde.", ".fghij.", ".klmno.", ".pqrst.", ".......",
};
inline const std::vector<std::string> SampleAttrs = {
    ".......", ".ccccc.", ".ccccc.", ".yyyyy.", ".yyyyy.", ".......",
};

// Differences of the two images outside columns X1-X2 of rows Y1-Y2.
inline std::string DifferencesOutside(TConsoleImageRec A, TConsoleImageRec B, int X1, int Y1,
                                      int X2, int Y2) {
  for (int Y = Y1; Y <= Y2; ++Y)
    for (int X = X1; X <= X2; ++X) {
      m_Types::CellAt(A.Data, X, Y) = {0, 0};
      m_Types::CellAt(B.Data, X, Y) = {0, 0};
    }
  return Differences(A, B);
}

// ---- Keys

// Keys as a terminal sends them.
using namespace TermKeys;
inline const std::string CtrlY = "\x19";  // empties a field

// Keeps the screen as it stands when the keys of the fixture's reader are
// used up, then hands the keys of More to whatever reads on: for a dialog
// that drops the keys typed ahead of it (the " Info " notice), or to look
// at a dialog while it waits. Make it after the fixture's keys are pressed.
class TMoreKeys {
 public:
  explicit TMoreKeys(const std::string& More) {
    int Ends[2] = {-1, -1};
    EXPECT_EQ(pipe(Ends), 0);
    EXPECT_EQ(write(Ends[1], More.data(), More.size()), static_cast<ssize_t>(More.size()));
    close(Ends[1]);
    ReadEnd = Ends[0];
    Reader = std::make_unique<m_Input::TInput>(ReadEnd, zCodePage437::TEncodingMode::CodePage437);
    Reader->SetEndOfInputHandler([] { ADD_FAILURE() << "ran out of the further keys"; });
    zConsole::Keyboard->SetEndOfInputHandler([this] {
      zConsole::SaveScreen(Kept);
      Seen = true;
      zConsole::Keyboard = Reader.get();
    });
  }
  ~TMoreKeys() {
    if (zConsole::Keyboard == Reader.get()) zConsole::Keyboard = nullptr;
    Reader.reset();
    close(ReadEnd);
  }
  TMoreKeys(const TMoreKeys&) = delete;
  TMoreKeys& operator=(const TMoreKeys&) = delete;

  // The first keys were used up, and the screen at that moment.
  bool Reached() const { return Seen; }
  std::string KeptChars(int Y, int X1, int X2) const { return CharRow(Kept, Y, X1, X2); }

 private:
  std::unique_ptr<m_Input::TInput> Reader;
  int ReadEnd = -1;
  TConsoleImageRec Kept{};
  bool Seen = false;
};

// ---- A TheDraw font file

struct TTestGlyph {
  char Ch;            // "!" .. "~"
  std::string Bytes;  // the whole record: size prefix, cells, row breaks, end byte
};

constexpr uint8_t OutlineFont = 0;
constexpr uint8_t BlockFont = 1;
constexpr uint8_t ColorFont = 2;

// One font: its 213-byte header and its glyph block.
inline std::string FontBytes(uint8_t FontType, const std::vector<TTestGlyph>& Glyphs) {
  std::string Block;
  std::string Offsets(188, '\xFF');  // FF FF: no glyph
  for (const TTestGlyph& G : Glyphs) {
    const std::size_t Slot = static_cast<std::size_t>(static_cast<unsigned char>(G.Ch) - 33) * 2;
    Offsets[Slot] = static_cast<char>(Block.size() & 0xFF);
    Offsets[Slot + 1] = static_cast<char>(Block.size() >> 8);
    Block += G.Bytes;
  }
  std::string Font = std::string("\x55\xAA\x00\xFF", 4);
  Font += '\x04';
  Font += std::string("Test\0\0\0\0\0\0\0\0", 12);
  Font += std::string(4, '\0');
  Font += static_cast<char>(FontType);
  Font += '\x01';  // spacing
  Font += static_cast<char>(Block.size() & 0xFF);
  Font += static_cast<char>(Block.size() >> 8);
  Font += Offsets;
  return Font + Block;
}

inline std::string FontFileHeader() { return "\x13TheDraw FONTS file\x1A"; }

inline std::string FontFile(const std::vector<std::string>& Fonts) {
  std::string File = FontFileHeader();
  for (const std::string& Font : Fonts) File += Font;
  return File;
}

}  // namespace BlockRig
