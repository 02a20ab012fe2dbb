// The form's key loop and in-place editing.
#include <algorithm>
#include <limits>

#include "zFieldInput.h"
#include "zFieldInput_Console.h"
#include "zFileIO.h"
#include "zMenuForm.h"
#include "zStrings.h"

using namespace zFieldInput;

namespace zMenuForm {

namespace {

// Labels at this column or beyond are never reached by Right.
constexpr int32_t RightmostLabelX = 80;

// N kept within the range of T.
template <typename T>
T InRange(int32_t N) {
  // The clamp is done in int64_t so that N and the limits of T compare without overflow.
  // InRange<uint8_t>(300) gives 255, and InRange<uint8_t>(-5) gives 0.
  return static_cast<T>(
      std::clamp<int64_t>(N, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

// Text kinds go through InputField with a mode, and numbers through InputNumber bounded by
// MinValue and MaxValue. Boolean, Bits and Toggle change at once without input, and Attr and Flags
// open their pickers. Changed is set even for ItemNone or when the value ends up the same.
void TMenuForm::EditItem() {
  FormItemRec* Edited = Item(Current);
  if (Edited == nullptr) return;
  const auto Field = [&](uint8_t Mode, const std::string& Default) {
    return InputField(Edited->FieldX, Edited->FieldY, Edited->FieldWidth, Edited->MaxLen, Mode,
                      Default);
  };
  const auto Number = [&](int32_t Default) {
    return InputNumber(Edited->FieldX, Edited->FieldY, Edited->FieldWidth, Edited->MaxLen,
                       Edited->MinValue, Edited->MaxValue, Default);
  };
  switch (Edited->Kind) {
    case ItemString:
    case ItemPass:  // shows its text while it is edited
    case ItemPipe:
      // Whatever InputField returns replaces the caller's string.
      if (Edited->StrData != nullptr) *Edited->StrData = Field(emText, *Edited->StrData);
      break;
    case ItemCaps:
      if (Edited->StrData != nullptr) *Edited->StrData = Field(emUpper, *Edited->StrData);
      break;
    case ItemDate:
      if (Edited->StrData != nullptr) *Edited->StrData = Field(emDate, *Edited->StrData);
      break;
    case ItemPath:
      if (Edited->StrData != nullptr)
        *Edited->StrData = zFileIO::EnsureTrailingSlash(Field(emText, *Edited->StrData));
      break;
    case ItemChar:
      if (Edited->CharData != nullptr) {
        const std::string Typed = Field(emText, std::string(1, *Edited->CharData));
        // Empty input leaves the character as it was; otherwise only the first typed character is
        // kept.
        if (!Typed.empty()) *Edited->CharData = Typed[0];
      }
      break;
    case ItemByte:
      if (Edited->ByteData != nullptr)
        *Edited->ByteData = InRange<uint8_t>(Number(*Edited->ByteData));
      break;
    case ItemWord:
      if (Edited->WordData != nullptr)
        *Edited->WordData = InRange<uint16_t>(Number(*Edited->WordData));
      break;
    case ItemLong:
      if (Edited->LongData != nullptr) *Edited->LongData = Number(*Edited->LongData);
      break;
    case ItemBoolean:
      if (Edited->BoolData != nullptr) *Edited->BoolData = !*Edited->BoolData;
      break;
    case ItemBits:
      // Each press flips every bit of the mask together. With mask 0x6, value 0 becomes 0x6
      // ("Yes") and 0x6 becomes 0 ("No").
      if (Edited->LongData != nullptr) *Edited->LongData ^= Edited->MaxValue;
      break;
    case ItemToggle:
      if (Edited->ByteData != nullptr) {
        // The value steps up by one until it reaches MaxLen, then wraps to MinValue. MinValue 1
        // with MaxLen 3 cycles 1, 2, 3, 1.
        if (*Edited->ByteData < Edited->MaxLen)
          ++*Edited->ByteData;
        else
          *Edited->ByteData = InRange<uint8_t>(Edited->MinValue);
      }
      break;
    case ItemAttr:
      if (Edited->ByteData != nullptr) *Edited->ByteData = PickColor(*Edited->ByteData);
      break;
    case ItemFlags:
      if (Edited->FlagsData != nullptr) EditFlags(*Edited->FlagsData);
      break;
    case ItemNone:
      break;
  }
  DrawValue(Current);
  Changed = true;
}

// The old label is redrawn plain before Current changes; otherwise its highlight would stay on
// screen.
void TMenuForm::MoveTo(uint16_t Index) {
  DrawLabel(Current);
  Current = Index;
  DrawCurrent();
}

// Only labels on the current label's row count. Right also skips labels at RightmostLabelX or
// beyond. With labels at x 2, 20 and 40 and the current one at 20, Left gives the item at 2 and
// Right the one at 40.
uint16_t TMenuForm::NeighbourOnRow(bool ToRight) const {
  const FormItemRec* From = Item(Current);
  if (From == nullptr) return 0;
  uint16_t Best = 0;
  for (uint16_t I = 1; I <= ItemCount; ++I) {
    const FormItemRec& Other = *Items[I];
    if (Other.LabelY != From->LabelY) continue;
    // Strictly nearer only: the first in order wins among equals.
    if (ToRight) {
      if (Other.LabelX > From->LabelX && Other.LabelX < RightmostLabelX &&
          (Best == 0 || Other.LabelX < Items[Best]->LabelX))
        Best = I;
    } else {
      if (Other.LabelX < From->LabelX && (Best == 0 || Other.LabelX > Items[Best]->LabelX))
        Best = I;
    }
  }
  return Best;
}

// The three Left flags are cleared so they describe only this run. The edit colours are handed to
// the field input before any field is drawn.
char TMenuForm::Execute() {
  LeftByScanKey = false;
  LeftAtTop = false;
  LeftAtBottom = false;
  FieldAttr = EditAttr;
  FieldFillAttr = EditFillAttr;
  // Current is clamped into the range of items: Current 7 in a form of 4 items becomes 4. With no
  // items, Current is left as it is.
  if (ItemCount > 0) Current = std::clamp<uint16_t>(Current, 1, ItemCount);
  for (uint16_t I = 1; I <= ItemCount; ++I) {
    DrawLabel(I);
    DrawValue(I);
  }
  DrawCurrent();

  char Result = 0;
  for (bool Done = false; !Done;) {
    const TKey Key = ReadKeyPair();
    const bool Empty = ItemCount == 0;
    if (Key.Extended) {
      // ExitScanKeys is tested before the movement keys, so a listed scan code such as Up ends the
      // form instead of moving.
      if (KeyIn(ExitScanKeys, Key.Code)) {
        LeftByScanKey = true;
        Result = static_cast<char>(Key.Code);
        Done = true;
      } else if (Empty) {
        // nothing to move between
      } else if (Key.Code == ScanUp) {
        // On the first item, Up is ignored unless LeaveAtTop is set.
        if (Current > 1) {
          MoveTo(Current - 1);
        } else if (LeaveAtTop) {
          LeftAtTop = true;
          Result = static_cast<char>(ScanUp);
          Done = true;
        }
      } else if (Key.Code == ScanDown) {
        if (Current < ItemCount) {
          MoveTo(Current + 1);
        } else if (LeaveAtBottom) {
          LeftAtBottom = true;
          Result = static_cast<char>(ScanDown);
          Done = true;
        }
      } else if (Key.Code == ScanLeft || Key.Code == ScanRight) {
        const uint16_t Next = NeighbourOnRow(Key.Code == ScanRight);
        if (Next != 0) MoveTo(Next);
      }
      continue;
    }
    // Ch is upper-cased so that hot keys and ExitKeys match either case. Enter and Esc are
    // compared on the raw code.
    const char Ch = zStrings::UpperChar(static_cast<char>(Key.Code));
    if (Key.Code == KeyEnter) {
      if (Empty) continue;
      // Enter on a menu choice returns its hot key; on any other kind it edits the item.
      if (Items[Current]->Kind == ItemNone) {
        Result = Items[Current]->HotKey;
        Done = true;
      } else {
        EditItem();
      }
    } else if (Key.Code == KeyEsc) {
      Result = static_cast<char>(KeyEsc);
      Done = true;
    } else if (KeyIn(ExitKeys, static_cast<uint8_t>(Ch))) {
      Result = Ch;
      Done = true;
    } else {
      // Every editable item with this hot key is edited in turn, until an
      // ItemNone item with it ends the form.
      for (uint16_t I = 1; I <= ItemCount && !Done; ++I) {
        if (Items[I]->HotKey != Ch) continue;
        // The move comes before the edit, so the highlight and help line follow the item being
        // edited.
        MoveTo(I);
        if (Items[I]->Kind == ItemNone) {
          Result = Items[I]->HotKey;
          Done = true;
        } else {
          EditItem();
        }
      }
    }
  }
  // The current label is left unhighlighted. Current itself is kept, so the next Execute starts on
  // the same item.
  DrawLabel(Current);
  return Result;
}

}  // namespace zMenuForm
