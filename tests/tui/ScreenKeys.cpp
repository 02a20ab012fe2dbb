/*
 * Builds the test console: output goes to /dev/null through a writer, and input comes from a pipe
 * that the test fills once with Press. Both are installed as the console's writer and keyboard.
 * Chars and Attrs read one row cell by cell through zConsole, and the picture methods stack such
 * rows for ExpectPicture to compare. The constructor arms a 60-second alarm. The destructor undoes
 * everything in reverse: console reset first, then reader and writer, then the descriptors, then
 * the alarm.
 */
#include "ScreenKeys.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "m_Input.h"
#include "m_Output.h"
#include "zCodePage437.h"
#include "zConsole.h"

namespace TermKeys {
// A Count of zero or below gives an empty string; Times(3, Left) is three Left sequences back to
// back.
std::string Times(int Count, const std::string& Key) {
  std::string Keys;
  for (int I = 0; I < Count; ++I) Keys += Key;
  return Keys;
}
}  // namespace TermKeys

ScreenKeys::ScreenKeys() {
  alarm(60);  // a widget that waits for ever dies of SIGALRM instead
  // The written terminal bytes are discarded, so checks go through what zConsole reports for each
  // cell.
  DevNull = open("/dev/null", O_WRONLY);
  int Ends[2] = {-1, -1};
  // On failure both ends stay -1, which Press's check and the destructor's close loop treat as
  // absent.
  EXPECT_EQ(pipe(Ends), 0);
  ReadEnd = Ends[0];
  WriteEnd = Ends[1];
  Writer =
      std::make_unique<m_Output::TOutput>(true, DevNull, zCodePage437::TEncodingMode::CodePage437);
  Reader = std::make_unique<m_Input::TInput>(ReadEnd, zCodePage437::TEncodingMode::CodePage437);
  // Must follow the creation of both objects, and the destructor must reset the console before
  // freeing them.
  zConsole::InitConsole(Writer.get(), Reader.get());
  // Counts each time the reader finds the pipe drained and closed; RanOutOfKeys reports this
  // count.
  Reader->SetEndOfInputHandler([this] {
    ++EndsReported;
    ADD_FAILURE() << "the widget ran out of keys";
  });
}

ScreenKeys::~ScreenKeys() {
  zConsole::ResetConsole();
  Reader.reset();
  Writer.reset();
  for (int Fd : {DevNull, ReadEnd, WriteEnd})
    if (Fd >= 0) close(Fd);
  alarm(0);
}

void ScreenKeys::Press(const std::string& Bytes) {
  // WriteEnd is -1 after the first call, so a second call stops here.
  ASSERT_GE(WriteEnd, 0) << "Press is called once";
  // A pipe holds 64 KiB, far more than a test types.
  ASSERT_EQ(write(WriteEnd, Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
  // Closing the write end gives the reader end of file once the bytes are used up, which fires the
  // end-of-input handler instead of a blocking read.
  close(WriteEnd);
  WriteEnd = -1;
}

void ScreenKeys::Fill(char Ch, uint8_t Attr) {
  // Rows 1 to 25 of 80 columns each, the screen size this fixture works with.
  for (uint8_t Y = 1; Y <= 25; ++Y) zConsole::WriteXY(1, Y, Attr, std::string(80, Ch));
  zConsole::GotoXY(1, 1);
}

std::string ScreenKeys::Chars(int Y, int X1, int X2) const {
  std::string Row;
  for (int X = X1; X <= X2; ++X) {
    const auto Ch =
        static_cast<uint8_t>(zConsole::GetCharAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y)));
    char Utf8[4];
    // EncodeUtf8 returns how many bytes it wrote, so a fill cell can compare equal to '░' in a
    // test's UTF-8 literal.
    Row.append(Utf8, zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(Ch), Utf8));
  }
  return Row;
}

std::string ScreenKeys::Attrs(int Y, int X1, int X2, const TLegend& Legend) const {
  std::string Row;
  for (int X = X1; X <= X2; ++X) {
    const uint8_t Attr = zConsole::GetAttrAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y));
    char Letter = '?';
    // The first pair with a matching attribute wins, so a second letter for the same attribute is
    // never shown.
    for (const auto& [Key, Value] : Legend)
      if (Value == Attr) {
        Letter = Key;
        break;
      }
    Row += Letter;
  }
  return Row;
}

std::vector<std::string> ScreenKeys::CharPicture(int X1, int Y1, int X2, int Y2) const {
  std::vector<std::string> Rows;
  for (int Y = Y1; Y <= Y2; ++Y) Rows.push_back(Chars(Y, X1, X2));
  return Rows;
}

std::vector<std::string> ScreenKeys::AttrPicture(int X1, int Y1, int X2, int Y2,
                                                 const TLegend& Legend) const {
  std::vector<std::string> Rows;
  for (int Y = Y1; Y <= Y2; ++Y) Rows.push_back(Attrs(Y, X1, X2, Legend));
  return Rows;
}

void ExpectPicture(const std::vector<std::string>& Expected, const std::vector<std::string>& Actual,
                   const char* What) {
  // ASSERT so that a size mismatch stops before Actual is indexed past its end.
  ASSERT_EQ(Expected.size(), Actual.size()) << What << ": rows";
  for (std::size_t R = 0; R < Expected.size(); ++R)
    EXPECT_EQ(Expected[R], Actual[R]) << What << ", picture row " << R + 1;
}
