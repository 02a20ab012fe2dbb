// Screen + keys for widget tests: a terminal writer whose shadow screen the
// test reads back, and a key reader on a pipe that the test fills before
// the widget runs. Both are handed to the console layer. Running out of
// keys fails the test; the reader then answers Esc, so the widget unwinds.
// Header only, so that every test folder can use it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "m_Input.h"
#include "m_Output.h"
#include "zCodePage437.h"
#include "zConsole.h"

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
  // A blank screen in attribute 7, the cursor at (1, 1); the writer and the
  // reader in the encoding Mode.
  explicit ScreenKeys(zCodePage437::TEncodingMode Mode = zCodePage437::TEncodingMode::CodePage437);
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

namespace TermKeys {
inline std::string Times(int Count, const std::string& Key) {
  std::string Keys;
  for (int I = 0; I < Count; ++I) Keys += Key;
  return Keys;
}
}  // namespace TermKeys

inline ScreenKeys::ScreenKeys(zCodePage437::TEncodingMode Mode) {
  alarm(60);  // a widget that waits for ever dies of SIGALRM instead
  DevNull = open("/dev/null", O_WRONLY);
  int Ends[2] = {-1, -1};
  EXPECT_EQ(pipe(Ends), 0);
  ReadEnd = Ends[0];
  WriteEnd = Ends[1];
  Writer = std::make_unique<m_Output::TOutput>(true, DevNull, Mode);
  Reader = std::make_unique<m_Input::TInput>(ReadEnd, Mode);
  zConsole::InitConsole(Writer.get(), Reader.get());
  Reader->SetEndOfInputHandler([this] {
    ++EndsReported;
    ADD_FAILURE() << "the widget ran out of keys";
  });
}

inline ScreenKeys::~ScreenKeys() {
  zConsole::ResetConsole();
  Reader.reset();
  Writer.reset();
  for (int Fd : {DevNull, ReadEnd, WriteEnd})
    if (Fd >= 0) close(Fd);
  alarm(0);
}

inline void ScreenKeys::Press(const std::string& Bytes) {
  ASSERT_GE(WriteEnd, 0) << "Press is called once";
  // A pipe holds 64 KiB, far more than a test types.
  ASSERT_EQ(write(WriteEnd, Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
  close(WriteEnd);
  WriteEnd = -1;
}

inline void ScreenKeys::Fill(char Ch, uint8_t Attr) {
  for (uint8_t Y = 1; Y <= 25; ++Y) zConsole::WriteXY(1, Y, Attr, std::string(80, Ch));
  zConsole::GotoXY(1, 1);
}

inline std::string ScreenKeys::Chars(int Y, int X1, int X2) const {
  std::string Row;
  for (int X = X1; X <= X2; ++X) {
    const auto Ch =
        static_cast<uint8_t>(zConsole::GetCharAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y)));
    char Utf8[4];
    Row.append(Utf8, zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(Ch), Utf8));
  }
  return Row;
}

inline std::string ScreenKeys::Attrs(int Y, int X1, int X2, const TLegend& Legend) const {
  std::string Row;
  for (int X = X1; X <= X2; ++X) {
    const uint8_t Attr = zConsole::GetAttrAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y));
    char Letter = '?';
    for (const auto& [Key, Value] : Legend)
      if (Value == Attr) {
        Letter = Key;
        break;
      }
    Row += Letter;
  }
  return Row;
}

inline std::vector<std::string> ScreenKeys::CharPicture(int X1, int Y1, int X2, int Y2) const {
  std::vector<std::string> Rows;
  for (int Y = Y1; Y <= Y2; ++Y) Rows.push_back(Chars(Y, X1, X2));
  return Rows;
}

inline std::vector<std::string> ScreenKeys::AttrPicture(int X1, int Y1, int X2, int Y2,
                                                        const TLegend& Legend) const {
  std::vector<std::string> Rows;
  for (int Y = Y1; Y <= Y2; ++Y) Rows.push_back(Attrs(Y, X1, X2, Legend));
  return Rows;
}

inline void ExpectPicture(const std::vector<std::string>& Expected,
                          const std::vector<std::string>& Actual, const char* What) {
  ASSERT_EQ(Expected.size(), Actual.size()) << What << ": rows";
  for (std::size_t R = 0; R < Expected.size(); ++R)
    EXPECT_EQ(Expected[R], Actual[R]) << What << ", picture row " << R + 1;
}
