/*
 * Draws the key help screen and the start-up splash around a logo that LogoLines builds once from
 * a character picture and keeps. The help writes Alt-key shortcuts in two columns from a table,
 * then waits for one whole key. The splash shows the logo between two rules, pauses, then wipes
 * the screen from both edges inwards.
 */
#include "quiltrix_help.h"

#include <cstdint>
#include <string>
#include <vector>

#include "m_Types.h"
#include "zConsole.h"

namespace quiltrix {

using namespace zConsole;

namespace {

constexpr uint8_t TextAttr = 7;
constexpr uint8_t LabelAttr = 15;  // bold on the grey text

// The logo as a picture: '#' full block, '^' upper half, '_' lower half,
// '%' dark shade, '.' light shade.
const char* const LogoPicture[LogoRows] = {
    ".... _####_  ##  ## ## ##     ###### #####_ ## ##  ##",
    "...  ##  ##  ##  ## ## ##       ##   ##  ## ## ^#__#^",
    "..   ## _##  ##  ## ## ##       ##   #####^ ## _#^^#_",
    ".    ^%%%%^_ ^%%%%^ %% %%%%%%   %%   %%  %% %% %%  %%",
};

// Maps each picture mark to its block character; any other mark, a space included, becomes a
// space.
char LogoChar(char Mark) {
  switch (Mark) {
    case '#': return '\xDB';
    case '^': return '\xDF';
    case '_': return '\xDC';
    case '%': return '\xB2';
    case '.': return '\xB0';
    default: return ' ';
  }
}

// ---- The help screen

constexpr uint8_t HelpLogoRow = 2;
constexpr uint8_t LeftLabelX = 4;
constexpr uint8_t LeftTextX = 10;
constexpr uint8_t RightLabelX = 44;
constexpr uint8_t RightTextX = 50;
constexpr uint8_t FKeyTextX = 51;  // after the longer label "F1-F10"
constexpr uint8_t PromptX = 28;
constexpr uint8_t PromptY = 24;

// One help row: an Alt letter and its text on the left and, when Right is not 0, on the right.
struct THelpRow {
  uint8_t Y;
  char Left;  // the Alt letter, 0 for none
  const char* LeftText;
  char Right;
  const char* RightText;
};

// A right letter of 0 on row 20 stands for the F-key label.
const THelpRow HelpRows[] = {
    {7, 'A', "Change text color attr.", 0, ""},
    {8, 'B', "Block action commands", 'O', "Open File"},
    {9, 'C', "Change character set", 'P', ""},
    {10, 'D', "Change draw mode", 'Q', "Cycle FG Color"},
    {11, 'E', "", 'R', "Show/Hide Ruler"},
    {12, 'F', "Select & Use TDF Font", 'S', "Save"},
    {13, 'G', "Global commands", 'T', "Line Tools"},
    {14, 'H', "Help", 'U', "Use color under cursor"},
    {15, 'I', "Inverse color", 'V', ""},
    {16, 'J', "Select Layer", 'W', "Cycle BG Color"},
    {17, 'K', "Remove Column", 'X', "Exit Quiltrix"},
    {18, 'L', "Insert Column", 'Y', ""},
    {19, 'M', "Remove Line", 'Z', "Show/Hide StatusBar"},
    {20, 'N', "Insert Line", 0, ""},
};
constexpr uint8_t FKeyRow = 20;

// "Alt", a separator character, then the letter.
std::string AltLabel(char Letter) { return std::string("Alt\xFA") + Letter; }

void WriteKeyHelp(uint8_t LabelX, uint8_t TextX, const std::string& Label, const std::string& Text,
                  uint8_t Y) {
  WriteXY(LabelX, Y, LabelAttr, Label);
  WriteXY(TextX, Y, TextAttr, Text);
}

// ---- The splash

constexpr uint8_t TopRuleRow = 7;
constexpr uint8_t SplashLogoRow = 8;
constexpr uint8_t BottomRuleRow = 12;
constexpr uint16_t SplashMs = 1000;
constexpr uint16_t WipeStepMs = 30;
constexpr uint8_t WipeSteps = 40;  // half of the 80 columns

}  // namespace

const std::vector<std::string>& LogoLines() {
  // Built on the first call only; every later call, one per DrawLogo row, returns the same lines.
  static const std::vector<std::string> Lines = [] {
    std::vector<std::string> Built;
    for (const char* Row : LogoPicture) {
      std::string Line;
      for (const char* P = Row; *P != 0; ++P) Line += LogoChar(*P);
      Built.push_back(Line);
    }
    return Built;
  }();
  return Lines;
}

void DrawLogo(uint8_t Y) {
  for (uint8_t Row = 0; Row < LogoRows; ++Row)
    WriteXY(LogoColumn, static_cast<uint8_t>(Y + Row), LogoAttr, LogoLines()[Row]);
}

void WaitForWholeKey() {
  // An extended key reads as 0 first and then its code, so a 0 calls for a second read.
  if (ReadKey() == 0) ReadKey();
}

void DrawHelpScreen() {
  SetTextAttr(TextAttr);
  ClearScreen();
  DrawLogo(HelpLogoRow);
  for (const THelpRow& Row : HelpRows) {
    WriteKeyHelp(LeftLabelX, LeftTextX, AltLabel(Row.Left), Row.LeftText, Row.Y);
    // Rows 7 and 20 have no right key; row 20's right side takes the F-key line written below.
    if (Row.Right != 0)
      WriteKeyHelp(RightLabelX, RightTextX, AltLabel(Row.Right), Row.RightText, Row.Y);
  }
  WriteKeyHelp(RightLabelX, FKeyTextX, "F1-F10", "Use Character from Set", FKeyRow);
  WriteXY(PromptX, PromptY, LogoAttr, "Press A key to continue...");
  // The cursor goes to the row below the prompt, clear of the help text.
  GotoXY(1, PromptY + 1);
}

void ShowHelp() {
  DrawHelpScreen();
  WaitForWholeKey();
}

void DrawSplash() {
  SetTextAttr(TextAttr);
  // 75 upper halves from column 3 end at column 77; the lower rule starts one column later with 74
  // and ends at 77 too.
  WriteXY(3, TopRuleRow, TextAttr, std::string(75, '\xDF'));
  DrawLogo(SplashLogoRow);
  WriteXY(4, BottomRuleRow, TextAttr, std::string(74, '\xDC'));
  GotoXY(1, 24);
}

void WipeScreen() {
  // Each step blanks column X and its mirror 81 - X in every row: step 1 clears columns 1 and 80,
  // step 40 clears 40 and 41, where both sides meet.
  for (uint8_t X = 1; X <= WipeSteps; ++X) {
    for (uint8_t Y = 1; Y <= m_Types::ShownLines; ++Y) {
      WriteXY(X, Y, TextAttr, " ");
      WriteXY(static_cast<uint8_t>(81 - X), Y, TextAttr, " ");
    }
    // 40 steps of 30 ms make the wipe last about 1.2 seconds.
    Delay(WipeStepMs);
  }
}

void DrawDesktop() {
  DrawSplash();
  Delay(SplashMs);
  WipeScreen();
}

}  // namespace quiltrix
