// The field settings, the number field and the small choosers and key readers.
#include "zFieldInput.h"

#include <algorithm>

#include "zConsole.h"
#include "zFieldInput_Console.h"
#include "zStrings.h"

namespace zFieldInput {

// Scan codes of extended keys that end InputChar and InputButton; while it is empty, no extended
// key ends them.
std::string FieldExitScanKeys;
// Plain keys that end a field; the key that ended it is kept in FieldLastKey.
std::string FieldExitKeys = "\r";
char FieldLastKey = 0;
uint8_t FieldAttr = 0x1F;
char FieldFillChar = static_cast<char>(176);  // light shade
uint8_t FieldFillAttr = 0x17;
// InputYesNo sets it on a change, InputButton on a press, and InputChar clears it.
bool FieldChanged = false;

// Puts every setting back to the value its declaration starts with, so the two lists have to be
// kept alike.
void ResetFieldInput() {
  FieldExitScanKeys.clear();
  FieldExitKeys = "\r";
  FieldLastKey = 0;
  FieldAttr = 0x1F;
  FieldFillChar = static_cast<char>(176);
  FieldFillAttr = 0x17;
  FieldChanged = false;
}

// The typed text is parsed by StrToLong and then clamped: with Min 1 and Max 99, "150" gives 99.
int32_t InputNumber(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, int32_t Min,
                    int32_t Max, int32_t Default) {
  int32_t N = zStrings::StrToLong(
      InputField(X, Y, FieldWidth, MaxLen, emNumber, zStrings::LongToStr(Default)));
  if (N < Min) N = Min;
  if (N > Max) N = Max;  // Max wins when Min > Max
  return N;
}

// Only Enter returns: Left picks Yes, Right picks No and Space flips the choice; the exit-key
// settings play no part.
bool AskYesNo(uint8_t X, uint8_t Y, uint8_t YesAttr, uint8_t NoAttr, uint8_t BaseAttr,
              bool Default) {
  bool Value = Default;
  PlaceCursor(X, Y);
  for (;;) {
    // The whole bar is redrawn in BaseAttr before the choice is lit, so the earlier highlight
    // goes; No sits at X + 5.
    WriteOnScreen(X, Y, BaseAttr, " Yes  No ");
    if (Value)
      WriteOnScreen(X, Y, YesAttr, " Yes ");
    else
      WriteOnScreen(X + 5, Y, NoAttr, " No ");
    PlaceCursor(1, 25);
    const TKey Key = ReadKeyPair();
    if (Key.Extended) {
      if (Key.Code == ScanLeft) Value = true;
      if (Key.Code == ScanRight) Value = false;
    } else if (Key.Code == ' ') {
      Value = !Value;
    } else if (Key.Code == KeyEnter) {
      return Value;
    }
  }
}

bool InputYesNo(uint8_t X, uint8_t Y, bool Default) {
  bool Value = Default;
  FieldLastKey = 0;
  for (;;) {
    WriteOnScreen(X, Y, FieldAttr, zStrings::YesNo(Value));
    const TKey Key = ReadKeyPair();
    if (Key.Extended) {
      if (Key.Code == ScanLeft || Key.Code == ScanRight) Value = !Value;
    } else if (Key.Code == ' ') {
      Value = !Value;
    } else if (Key.Code == KeyEnter) {
      break;
    } else if (KeyIn(FieldExitKeys, Key.Code)) {
      FieldLastKey = static_cast<char>(Key.Code);
      break;
    }
  }
  FieldChanged = Value != Default;
  return Value;
}

char InputChar(uint8_t X, uint8_t Y, char Default) {
  char Value = Default;
  FieldLastKey = 0;
  FieldChanged = false;
  for (;;) {
    WriteOnScreen(X, Y, FieldAttr, std::string(1, Value));
    const TKey Key = ReadKeyPair();
    if (Key.Extended) {
      if (KeyIn(FieldExitScanKeys, Key.Code)) {
        FieldLastKey = static_cast<char>(Key.Code);
        return Value;
      }
      continue;
    }
    // Esc restores Default first, so when Esc is an exit key the field ends with Default, and
    // otherwise Esc only undoes the change.
    if (Key.Code == KeyEsc) Value = Default;
    if (KeyIn(FieldExitKeys, Key.Code)) {
      FieldLastKey = static_cast<char>(Key.Code);
      return Value;
    }
    if (Key.Code >= 32) Value = static_cast<char>(Key.Code);
  }
}

bool InputButton(uint8_t X, uint8_t Y, uint8_t Width, const MyString& Text) {
  WriteOnScreen(X, Y, FieldAttr, zStrings::PadRight(Text, Width, ' '));
  PlaceCursor(X, Y);
  bool Pressed = false;
  // Enter both presses and ends; any other exit key ends without a press; either way FieldLastKey
  // records the key.
  for (;;) {
    const TKey Key = ReadKeyPair();
    if (Key.Extended) {
      if (!KeyIn(FieldExitScanKeys, Key.Code)) continue;
    } else if (Key.Code == KeyEnter) {
      Pressed = true;
    } else if (!KeyIn(FieldExitKeys, Key.Code)) {
      continue;
    }
    FieldLastKey = static_cast<char>(Key.Code);
    break;
  }
  FieldChanged = Pressed;
  return Pressed;
}

std::string InputMasked(const std::string& Default, const std::string& Allowed, char MaskChar,
                        uint8_t Width, uint8_t MaxLen, uint8_t Attr) {
  const uint8_t OldAttr = zConsole::GetTextAttr();
  const int32_t StartX = zConsole::WhereX();
  const int32_t StartY = zConsole::WhereY();
  // Esc brings back this start, cut to MaxLen.
  const std::string Cut = Default.substr(0, MaxLen);
  std::string Text = Cut;
  // The text's last Width characters (or as many mask characters), then
  // Fill up to Width columns; the cursor after the text.
  const auto Show = [&](char Fill) {
    // With Width 5 and "abcdefg", this shows "cdefg" with the cursor at StartX + 5; a MaskChar
    // shows five of itself instead.
    const std::size_t Count = std::min<std::size_t>(Text.size(), Width);
    const std::string Shown =
        MaskChar != 0 ? std::string(Count, MaskChar) : Text.substr(Text.size() - Count);
    WriteOnScreen(StartX, StartY, Attr, Shown + std::string(Width - Count, Fill));
    PlaceCursor(StartX + static_cast<int32_t>(Count), StartY);
  };
  zConsole::SetTextAttr(Attr);
  Show(static_cast<char>(176));
  for (;;) {
    const TKey Key = ReadKeyPair();
    if (Key.Extended) continue;
    if (Key.Code == KeyEsc) {
      Text = Cut;
      break;
    }
    if (Key.Code == KeyEnter) {
      if (!Text.empty()) break;
    } else if (Key.Code == KeyBackspace || Key.Code == KeyCtrlY) {
      if (Text.empty()) continue;
      if (Key.Code == KeyBackspace)
        Text.pop_back();
      else
        Text.clear();
      Show(static_cast<char>(176));
    } else if (KeyIn(Allowed, Key.Code) && Text.size() < MaxLen) {
      Text += static_cast<char>(Key.Code);
      Show(static_cast<char>(176));
    }
  }
  // The final draw fills with blanks, so no shade character is left after the field.
  Show(' ');
  zConsole::SetTextAttr(OldAttr);
  return Text;
}

uint8_t AskYesNoCancel(uint8_t X, uint8_t Y, uint8_t HiAttr, uint8_t /*Spare*/, uint8_t BaseAttr,
                       uint8_t Default) {
  static const char* const Words[] = {" Yes ", " No ", " Cancel "};
  static const int32_t Offsets[] = {0, 5, 9};
  // A Default outside 1-3 starts on Yes; Offsets are where each word starts in " Yes  No  Cancel
  // ".
  int Choice = Default >= 1 && Default <= 3 ? Default : 1;
  for (;;) {
    WriteOnScreen(X, Y, BaseAttr, " Yes  No  Cancel ");
    WriteOnScreen(X + Offsets[Choice - 1], Y, HiAttr, Words[Choice - 1]);
    PlaceCursor(1, 25);
    const TKey Key = ReadKeyPair();
    // Right or Space steps 1, 2, 3, 1; Left, through (Choice + 1) % 3 + 1, steps 1, 3, 2, 1. Only
    // Enter returns.
    if ((Key.Extended && Key.Code == ScanRight) || (!Key.Extended && Key.Code == ' '))
      Choice = Choice % 3 + 1;
    else if (Key.Extended && Key.Code == ScanLeft)
      Choice = (Choice + 1) % 3 + 1;
    else if (!Key.Extended && Key.Code == KeyEnter)
      return static_cast<uint8_t>(Choice);
  }
}

char ReadKeyFrom(const std::string& Allowed, bool Echo) {
  for (;;) {
    const TKey Key = ReadKeyPair();
    if (Key.Extended) continue;
    // The key is uppercased before the test, so lowercase letters in Allowed never match: "y" with
    // Allowed "YN" returns 'Y'.
    const char Ch = zStrings::UpperChar(static_cast<char>(Key.Code));
    if (!KeyIn(Allowed, static_cast<uint8_t>(Ch))) continue;
    if (Echo) zConsole::WriteLine(std::string(1, Ch));
    return Ch;
  }
}

}  // namespace zFieldInput
