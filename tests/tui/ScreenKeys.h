// Screen + keys for widget tests: a terminal writer whose shadow screen the
// test reads back, and a key reader on a pipe that the test fills before
// the widget runs. Both are handed to the console layer. Running out of
// keys fails the test; the reader then answers Esc, so the widget unwinds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace m_Output {
class TOutput;
}
namespace m_Input {
class TInput;
}

// Keys as a terminal sends them.
namespace TermKeys {
inline const std::string Up = "\x1B[A";
inline const std::string Down = "\x1B[B";
inline const std::string Right = "\x1B[C";
inline const std::string Left = "\x1B[D";
inline const std::string Home = "\x1B[1~";
inline const std::string End = "\x1B[4~";
inline const std::string PgUp = "\x1B[5~";
inline const std::string PgDn = "\x1B[6~";
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1B";  // last, or before a byte that is no letter or digit
inline const std::string Tab = "\t";
inline const std::string Backspace = "\x7F";

// Count copies of Key.
std::string Times(int Count, const std::string& Key);
}  // namespace TermKeys

// Colour letters for attribute pictures: a cell whose attribute has no
// letter shows as '?'.
using TLegend = std::vector<std::pair<char, uint8_t>>;

class ScreenKeys {
 public:
  // A blank screen in attribute 7, the cursor at (1, 1).
  ScreenKeys();
  ~ScreenKeys();
  ScreenKeys(const ScreenKeys&) = delete;
  ScreenKeys& operator=(const ScreenKeys&) = delete;

  // Queues the bytes as the terminal's input and ends the input after them:
  // call it once, before the widget runs.
  void Press(const std::string& Bytes);
  // The end of input was reached: some widget wanted more keys.
  bool RanOutOfKeys() const { return EndsReported > 0; }

  // Every cell of rows 1-25 set to Ch in Attr; the cursor back at (1, 1).
  void Fill(char Ch, uint8_t Attr);

  // Row Y from column X1 to X2: the characters as UTF-8 glyphs of code page
  // 437, and the attributes as letters of Legend.
  std::string Chars(int Y, int X1, int X2) const;
  std::string Attrs(int Y, int X1, int X2, const TLegend& Legend) const;
  // Rows Y1 to Y2 of the same.
  std::vector<std::string> CharPicture(int X1, int Y1, int X2, int Y2) const;
  std::vector<std::string> AttrPicture(int X1, int Y1, int X2, int Y2, const TLegend& Legend) const;

 private:
  std::unique_ptr<m_Output::TOutput> Writer;
  std::unique_ptr<m_Input::TInput> Reader;
  int DevNull = -1;
  int ReadEnd = -1;
  int WriteEnd = -1;
  int EndsReported = 0;
};

// Compares two pictures row by row; a failure names the first row of each
// that differs, with both rows in full.
void ExpectPicture(const std::vector<std::string>& Expected, const std::vector<std::string>& Actual,
                   const char* What);
