// The message box and the one-line input box.
#include <algorithm>

#include "m_Input.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zDialogs_Screen.h"
#include "zFieldInput.h"
#include "zMenuBox.h"
#include "zStrings.h"

namespace zDialogs {

using namespace zConsole;
using zMenuBox::TMenuBox;

namespace {

constexpr uint8_t BoxTop = 10;
constexpr uint8_t TextRow = 12;
constexpr uint8_t ButtonRow = 14;
constexpr uint8_t TextAttr = 7;
constexpr uint8_t ButtonAttr = 0x70;  // " OK ", and " NO " chosen
constexpr uint8_t YesChosenAttr = 0x7F;
constexpr uint8_t ButtonIdleAttr = 8;  // the button not chosen

// The left column of a box whose inside holds Width columns and a blank on
// each side: centred in 80 columns.
uint8_t BoxLeft(int Width) { return static_cast<uint8_t>((80 - (Width + 2)) / 2); }

void WaitForOk(uint8_t Left, int Len) {
  WriteXY(static_cast<uint8_t>(Left + 2 + (Len - 4) / 2), ButtonRow, ButtonAttr, " OK ");
  ReadKey();
  // Keys typed ahead go too (and an ended input does not keep the loop going).
  Keyboard->DrainKeys();
}

bool AskYes(uint8_t Left, int Len, bool Yes) {
  const auto Column = static_cast<uint8_t>(Left + 2 + (Len - 9) / 2);
  while (true) {
    WriteXY(Column, ButtonRow, ButtonIdleAttr, " YES ");
    WriteXY(static_cast<uint8_t>(Column + 5), ButtonRow, ButtonIdleAttr, " NO ");
    if (Yes)
      WriteXY(Column, ButtonRow, YesChosenAttr, " YES ");
    else
      WriteXY(static_cast<uint8_t>(Column + 5), ButtonRow, ButtonAttr, " NO ");
    const TWholeKey Key = ReadWholeKey();
    if (Key.Extended) {
      if (Key.Key == ScanLeft) Yes = true;
      if (Key.Key == ScanRight) Yes = false;
      continue;
    }
    switch (zStrings::UpperStr(std::string(1, Key.Key))[0]) {
      case ' ':
        Yes = !Yes;
        break;
      case KeyEnter:
        return Yes;
      case 'Y':
        return true;
      case 'N':
        return false;
      default:  // Esc too: a question must be answered
        break;
    }
  }
}

bool ShowInfoBox(uint8_t Mode, const std::string& Text, const std::string& Title, bool StartOnYes) {
  const TCursorKeeper Keep;
  const std::string Shown = ShowableName(Text.substr(0, MaxBoxText));
  const int Len = static_cast<int>(Shown.size());
  const uint8_t Left = BoxLeft(Len);
  const bool Asks = Mode == ibNotice || Mode == ibQuestion;

  TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = Title;
  Box.Open(Left, BoxTop, static_cast<uint8_t>(Left + Len + 3), Asks ? 15 : 14);
  WriteXY(static_cast<uint8_t>(Left + 2), TextRow, TextAttr, Shown);

  bool Result = true;
  if (Mode == ibNotice) WaitForOk(Left, Len);
  if (Mode == ibQuestion) Result = AskYes(Left, Len, StartOnYes);
  if (Mode != ibDrawOnly) Box.Close();
  return Result;
}

}  // namespace

bool InfoBox(uint8_t Mode, const std::string& Text, const std::string& Title) {
  return ShowInfoBox(Mode, Text, Title, true);
}

bool InfoBoxNo(const std::string& Text, const std::string& Title) {
  return ShowInfoBox(ibQuestion, Text, Title, false);
}

std::string InputBox(const std::string& Title, const std::string& Prompt, uint8_t Width,
                     uint8_t MaxLen, const std::string& Default) {
  const TCursorKeeper Keep;
  Width = std::min(Width, MaxBoxText);
  const uint8_t Left = BoxLeft(Width);

  TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = Title;
  Box.Open(Left, BoxTop, static_cast<uint8_t>(Left + Width + 3), 13);
  WriteXY(static_cast<uint8_t>(Left + 2), 11, TextAttr, Prompt);
  // The box is left on the screen: the caller repaints. A default left as
  // it was comes back as it was, control bytes and all.
  const std::string Typed = zFieldInput::InputFieldColors(static_cast<uint8_t>(Left + 2), 12, Width,
                                                          MaxLen, zFieldInput::emText, TextAttr, 15,
                                                          '\xB0', ShowableName(Default));
  return zFieldInput::FieldChanged ? Typed : Default;
}

}  // namespace zDialogs
