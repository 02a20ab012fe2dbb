#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "zConsole.h"
#include "zConsole_Rig.h"
#include "zDateTime.h"

using namespace zConsole;

namespace {

constexpr uint8_t FillAttr = 0x02;
constexpr char FillChar = '.';
constexpr uint8_t CallerX = 5, CallerY = 3, CallerAttr = 0x3A;

zDateTime::TClockReading FixedClock() { return {{2026, 3, 7, 9, 5, 42}, 0}; }

// Every row full of dots in FillAttr, the caller's cursor and attribute set,
// the clock fixed.
class PipeCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    zDateTime::SetClock(FixedClock);
    Prepare();
  }
  void TearDown() override { zDateTime::ResetClock(); }

  void Prepare() {
    for (uint8_t Y = 1; Y <= 25; ++Y) WriteXY(1, Y, FillAttr, std::string(80, FillChar));
    GotoXY(CallerX, CallerY);
    SetTextAttr(CallerAttr);
    FlushOutput();
    Rig.Stream();
  }

  void ExpectCallerStateBack() {
    EXPECT_EQ(WhereX(), CallerX);
    EXPECT_EQ(WhereY(), CallerY);
    EXPECT_EQ(GetTextAttr(), CallerAttr);
  }

  ConsoleRig Rig;
};

struct CodedCase {
  const char* Text;
  uint8_t Attr;      // WriteCodedXY's starting attribute
  uint8_t X, Y;      // where the text starts
  uint8_t CheckX, CheckY;
  const char* Cells; // the characters from (CheckX, CheckY) afterwards
  uint8_t Written;   // the attribute of every cell there that is not a dot
};

const CodedCase CodedCases[] = {
    // colour codes
    {"|04Red", 0x07, 1, 1, 1, 1, "Red...", 0x04},
    {"|17X", 0x07, 1, 1, 1, 1, "X.", 0x17},
    {"|24X", 0x07, 1, 1, 1, 1, "X.", 0x87},
    {"|04X", 0x9F, 1, 1, 1, 1, "X.", 0x14},  // background kept, blink cleared
    {"|16X", 0x9E, 1, 1, 1, 1, "X.", 0x0E},
    {"|31X", 0x0E, 1, 1, 1, 1, "X.", 0xFE},
    {"|32X", 0x1E, 1, 1, 1, 1, "X.", 0x0E},  // beyond 31 wraps round
    {"|00X", 0x1F, 1, 1, 1, 1, "X.", 0x10},
    {"| 4X", 0x07, 1, 1, 1, 1, "X.", 0x04},  // read as a number: 4
    {"a|7", 0x07, 1, 1, 1, 1, "a..", 0x07},  // "7" at the end is a colour code
    // neither colour nor command: written as they stand
    {"|1A", 0x07, 1, 1, 1, 1, "|1A.", 0x07},
    {"|ZZ", 0x07, 1, 1, 1, 1, "|ZZ.", 0x07},
    {"|cl", 0x07, 1, 1, 1, 1, "|cl.", 0x07},  // commands are upper case only
    {"a|", 0x07, 1, 1, 1, 1, "a|.", 0x07},
    {"a|Z", 0x07, 1, 1, 1, 1, "a|Z.", 0x07},
    // a command group with no such command, whole or cut short: nothing
    {"a|BXb", 0x07, 1, 1, 1, 1, "ab..", 0x07},
    {"a|B", 0x07, 1, 1, 1, 1, "a...", 0x07},
    // commands that write
    {"|XX", 0x07, 1, 1, 1, 1, " ..", 0x07},
    {"|PI", 0x07, 1, 1, 1, 1, "|..", 0x07},
    {"|OS", 0x07, 1, 1, 1, 1, "Unix.", 0x07},
    {"|TD", 0x07, 1, 1, 1, 1, "07/03/2026.", 0x07},
    {"|TT", 0x07, 1, 1, 1, 1, "09:05.", 0x07},
    {"|DMx", 0x07, 1, 1, 1, 1, "x.", 0x07},
    {"a|CRb", 0x07, 3, 1, 1, 2, "b.", 0x07},
    {"|[R|CP", 0x1E, 1, 1, 1, 1, ".         ", 0x1E},
    {"|SSab|RSc", 0x07, 1, 1, 1, 1, "c...", 0x07},  // the screen comes back, "ab" goes
    // cursor steps
    {"ab|[LX", 0x07, 1, 1, 1, 1, "aX..", 0x07},
    {"ab|[SX", 0x07, 1, 1, 1, 1, "Xb..", 0x07},
    {"|[RX", 0x07, 1, 1, 1, 1, ".X..", 0x07},
    {"|[CX", 0x07, 1, 1, 39, 1, ".X.", 0x07},  // half of 80 columns
    {"|[DX", 0x07, 3, 1, 1, 2, "..X.", 0x07},  // keeps the column
    {"|[DX", 0x07, 3, 25, 1, 25, "..X.", 0x07},
    {"|[UX", 0x07, 3, 1, 1, 1, "..X.", 0x07},
    {"|[LX", 0x07, 1, 1, 1, 1, "X.", 0x07},
    {"|[RX", 0x07, 80, 1, 78, 1, "..X", 0x07},
};

TEST_F(PipeCodes, ShouldWriteCodedTextAndPutTheCallerStateBack) {
  for (const CodedCase& Case : CodedCases) {
    SCOPED_TRACE(testing::Message() << "\"" << Case.Text << "\" from (" << +Case.X << ", " << +Case.Y
                                    << ") in " << std::hex << +Case.Attr);
    Prepare();
    WriteCodedXY(Case.X, Case.Y, Case.Attr, Case.Text);
    const std::string Cells(Case.Cells);
    EXPECT_EQ(ConsoleRig::RowText(Case.CheckX, Case.CheckY, static_cast<int>(Cells.size())), Cells);
    for (std::size_t I = 0; I < Cells.size(); ++I) {
      const uint8_t Attr = Cells[I] == FillChar ? FillAttr : Case.Written;
      EXPECT_EQ(GetAttrAt(static_cast<uint8_t>(Case.CheckX + I), Case.CheckY), Attr) << "cell " << I;
    }
    ExpectCallerStateBack();
  }
}

TEST_F(PipeCodes, ShouldApplyEachColourCodeToTheAttributeBefore) {
  WriteCodedXY(1, 1, 0x07, "|04A|17B|00C");
  EXPECT_EQ(ConsoleRig::RowText(1, 1, 4), "ABC.");
  EXPECT_EQ(GetAttrAt(1, 1), 0x04);
  EXPECT_EQ(GetAttrAt(2, 1), 0x14);
  EXPECT_EQ(GetAttrAt(3, 1), 0x10);
}

TEST_F(PipeCodes, ShouldClearTheScreenAndWriteFromTheTopLeft) {
  WriteCodedXY(10, 5, 0x1E, "|CLHello");
  for (uint8_t Y = 1; Y <= 25; ++Y)
    for (uint8_t X = 1; X <= 80; ++X) {
      const char Expected = Y == 1 && X <= 5 ? "Hello"[X - 1] : ' ';
      ASSERT_EQ(GetCharAt(X, Y), Expected) << X << "," << +Y;
      ASSERT_EQ(GetAttrAt(X, Y), 0x1E) << X << "," << +Y;
    }
  ExpectCallerStateBack();
}

// The bell goes out at once and never reaches the shadow screen.
TEST_F(PipeCodes, ShouldRingTheBellPastTheScreen) {
  WriteCodedXY(1, 1, 0x07, "|BE");
  const std::string Sent = Rig.Stream();
  EXPECT_EQ(std::count(Sent.begin(), Sent.end(), '\x07'), 1) << Sent;
  EXPECT_EQ(ConsoleRig::RowText(1, 1, 3), "...");
}

TEST_F(PipeCodes, ShouldWriteCodedTextAtTheCursorInGrey) {
  GotoXY(3, 2);
  SetTextAttr(0x1E);
  WriteCoded("a|04b");
  EXPECT_EQ(ConsoleRig::RowText(3, 2, 3), "ab.");
  EXPECT_EQ(GetAttrAt(3, 2), 0x07);
  EXPECT_EQ(GetAttrAt(4, 2), 0x04);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(GetTextAttr(), 0x1E);
}

TEST_F(PipeCodes, ShouldPadOrCutToAVisibleWidth) {
  struct {
    const char* Text;
    uint8_t Width;
    const char* Cells;
  } const Cases[] = {
      {"|04Ab", 6, "Ab    ."},
      {"|04Abcdef", 3, "Abc."},
      {"Ab", 0, ".."},
      {"|04A|", 3, "A| ."},  // a lone pipe shows
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Text << " in " << +Case.Width);
    Prepare();
    WriteCodedXYPad(1, 1, 0x07, Case.Width, Case.Text);
    EXPECT_EQ(ConsoleRig::RowText(1, 1, static_cast<int>(std::string(Case.Cells).size())), Case.Cells);
    ExpectCallerStateBack();
  }
}

TEST_F(PipeCodes, ShouldCentreCodedTextOnItsVisibleWidth) {
  // The caller's cursor is on row 3, so the moves are along the row.
  WriteCenteredCoded("|04Hello", 3);
  FlushOutput();
  std::string Sent = Rig.Stream();
  EXPECT_EQ(Sent.rfind("\x1B[38G", 0), 0u) << Sent;  // 40 - 5 div 2
  EXPECT_NE(Sent.find("Hello"), std::string::npos) << Sent;
  EXPECT_EQ(ConsoleRig::RowText(37, 3, 7), ".Hello.");
  ExpectCallerStateBack();

  WriteCenteredCoded(std::string(200, 'x'), 3);  // wider than the screen
  FlushOutput();
  Sent = Rig.Stream();
  EXPECT_EQ(Sent.rfind("\r\x1B[0;37;40mx", 0), 0u) << Sent;
}

TEST(RunPipeCommand, ShouldAnswerByTheFirstCharacter) {
  ConsoleRig Rig;
  struct {
    const char* Code;
    bool Answer;
  } const Cases[] = {
      {"XX", true}, {"BX", true}, {"B", true},  {"[Q", true},  {"T", true},
      {"", false},  {"ZZ", false}, {"bx", false}, {"1A", false}, {"|B", false},
  };
  for (const auto& Case : Cases) EXPECT_EQ(RunPipeCommand(Case.Code), Case.Answer) << Case.Code;
}

TEST(CodedLength, ShouldCountWhatTheCodesLeave) {
  struct {
    const char* Text;
    int Length;
  } const Cases[] = {
      {"|07Hi|", 3}, {"", 0}, {"||07x", 2}, {"a|b", 3}, {"|ZZab", 2}, {"|XX|XX", 0},
  };
  for (const auto& Case : Cases) EXPECT_EQ(CodedLength(Case.Text), Case.Length) << Case.Text;
}

}  // namespace
