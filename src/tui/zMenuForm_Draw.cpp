// Drawing the labels, the values and the help line.
#include <algorithm>

#include "m_Types.h"
#include "zFieldInput_Console.h"
#include "zMenuForm.h"
#include "zStrings.h"

using namespace zFieldInput;
using zStrings::PadRight;

namespace zMenuForm {

namespace {

// Word N of Words (separated by blanks); empty when there is no such word.
std::string ToggleWord(const std::string& Words, int32_t N) {
  // The range check comes first because GetWord takes a uint8_t: without it N = 256 would wrap to
  // 0 and N = 257 would wrongly give word 1.
  if (N < 1 || N > 255) return std::string();
  return zStrings::GetWord(static_cast<uint8_t>(N), Words, ' ');
}

}  // namespace

// Writes the whole label padded or cut to LabelWidth in Attr, then overwrites one cell with the
// hot-key letter in HotAttr. DrawLabel and DrawCurrent both use it, with the plain and highlighted
// colours.
void TMenuForm::DrawLabelIn(uint16_t Index, uint8_t Attr, uint8_t HotAttr) {
  const FormItemRec* Shown = Item(Index);
  if (Shown == nullptr) return;
  WriteOnScreen(Shown->LabelX, Shown->LabelY, Attr,
                PadRight(Shown->LabelText, Shown->LabelWidth, ' '));
  // The hot-key letter, in the case the label has it, when it is drawn.
  const std::size_t P = zStrings::UpperStr(Shown->LabelText).find(Shown->HotKey);
  // The search runs on the upper-cased label, so HotKey 'S' matches the 's' of "Use". A letter
  // past LabelWidth was cut off, so it is not redrawn: "Exit" with width 3 and HotKey 'T' gives P
  // = 3, and nothing more is written.
  if (P == std::string::npos || P >= Shown->LabelWidth) return;
  // The cell is redrawn with the label's own character, so the letter keeps its case.
  WriteOnScreen(Shown->LabelX + static_cast<int32_t>(P), Shown->LabelY, HotAttr,
                std::string(1, Shown->LabelText[P]));
}

void TMenuForm::DrawLabel(uint16_t Index) { DrawLabelIn(Index, LabelAttr, HotKeyAttr); }

// With HelpWidth 0 neither OnHelp nor the line is drawn. Otherwise OnHelp, when set, replaces the
// built-in line entirely.
void TMenuForm::DrawHelp() {
  if (HelpWidth == 0) return;
  if (OnHelp) {
    OnHelp();
    return;
  }
  // The width is clipped to the columns left from HelpX. With 80 screen columns and HelpX 10, a
  // HelpWidth of 75 becomes 71.
  const int32_t Visible = std::min<int32_t>(HelpWidth, m_Types::ScreenColumns - HelpX + 1);
  // Only DrawCurrent calls this, after it has checked that Current names an item.
  WriteColorCoded(HelpX, HelpY, HelpAttr, Visible, Item(Current)->HelpText);
}

// An empty form, or a Current past ItemCount, draws nothing here.
void TMenuForm::DrawCurrent() {
  if (Item(Current) == nullptr) return;
  DrawLabelIn(Current, LabelHiAttr, HotKeyHiAttr);
  DrawHelp();
}

// Each kind is drawn at FieldX, FieldY. A null data pointer draws nothing. Padded values fill
// FieldWidth, so a shorter new value blanks the rest of the old one.
void TMenuForm::DrawValue(uint16_t Index) {
  const FormItemRec* Shown = Item(Index);
  if (Shown == nullptr) return;
  const int32_t X = Shown->FieldX;
  const int32_t Y = Shown->FieldY;
  const uint8_t Width = Shown->FieldWidth;
  const auto Padded = [&](const std::string& Text) {
    WriteOnScreen(X, Y, ValueAttr, PadRight(Text, Width, ' '));
  };
  switch (Shown->Kind) {
    case ItemNone:
      break;
    case ItemString:
    case ItemPath:
    case ItemDate:
    case ItemCaps:
      if (Shown->StrData != nullptr) Padded(*Shown->StrData);
      break;
    case ItemPass:
      // Only the length of the password is shown, never its characters.
      if (Shown->StrData != nullptr) Padded(std::string(Shown->StrData->size(), '*'));
      break;
    case ItemPipe:
      if (Shown->StrData != nullptr) {
        const int32_t Visible = std::min<int32_t>(Width, m_Types::ScreenColumns - X + 1);
        // The colour codes are rendered over base attribute 7 rather than ValueAttr, and the width
        // is clipped the same way as the help line.
        WriteColorCoded(X, Y, 7, Visible, *Shown->StrData);
      }
      break;
    case ItemBoolean:
      if (Shown->BoolData != nullptr) Padded(*Shown->BoolData ? "Yes" : "No");
      break;
    case ItemBits:
      if (Shown->LongData != nullptr)
        Padded((*Shown->LongData & Shown->MaxValue) != 0 ? "Yes" : "No");
      break;
    case ItemByte:
      if (Shown->ByteData != nullptr) Padded(zStrings::LongToStr(*Shown->ByteData));
      break;
    case ItemWord:
      if (Shown->WordData != nullptr) Padded(zStrings::LongToStr(*Shown->WordData));
      break;
    case ItemLong:
      if (Shown->LongData != nullptr) Padded(zStrings::LongToStr(*Shown->LongData));
      break;
    case ItemToggle:
      if (Shown->ByteData != nullptr)
        Padded(ToggleWord(Shown->ToggleWords, *Shown->ByteData - Shown->MinValue + 1));
      break;
    case ItemChar:
      // Char, Attr and Flags are written without padding: one cell, the eight cells of " Sample "
      // in the item's own attribute, and 26 letters.
      if (Shown->CharData != nullptr)
        WriteOnScreen(X, Y, ValueAttr, std::string(1, *Shown->CharData));
      break;
    case ItemAttr:
      if (Shown->ByteData != nullptr) WriteOnScreen(X, Y, *Shown->ByteData, " Sample ");
      break;
    case ItemFlags:
      if (Shown->FlagsData != nullptr)
        WriteOnScreen(X, Y, ValueAttr, FlagsToText(*Shown->FlagsData));
      break;
  }
}

}  // namespace zMenuForm
