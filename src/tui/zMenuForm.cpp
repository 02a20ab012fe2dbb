// The form's life and its builders.
#include "zMenuForm.h"

#include "zStrings.h"

namespace zMenuForm {

namespace {

// These cap stored text: labels, help and toggle word lists longer than these are cut by AddItem
// and AddToggle.
constexpr std::size_t MaxLabelLen = 60;
constexpr std::size_t MaxHelpLen = 120;
constexpr std::size_t MaxToggleWordsLen = 68;

// The length of N in decimal, sign included.
uint8_t DecimalLength(int32_t N) { return static_cast<uint8_t>(zStrings::LongToStr(N).size()); }

// The pointer of type T in Data, or nullptr when Data holds another.
template <typename T>
T* DataOf(const FormItemData& Data) {
  // std::get_if yields null when the variant holds another alternative. So a Kind that does not
  // match the pointer passed in leaves that item's data pointer null, with no error.
  T* const* Pointer = std::get_if<T*>(&Data);
  return Pointer != nullptr ? *Pointer : nullptr;
}

}  // namespace

TMenuForm::TMenuForm() = default;

TMenuForm::~TMenuForm() = default;

// Destroys every slot's item and rewinds the count, so items returned earlier by AddItem no longer
// exist. Current goes back to the first item and Changed is cleared.
void TMenuForm::Clear() {
  for (std::unique_ptr<FormItemRec>& Entry : Items) Entry.reset();
  ItemCount = 0;
  Current = 1;
  Changed = false;
}

FormItemPTR TMenuForm::AddItem(char HotKey, const std::string& LabelText, uint8_t LabelX,
                               uint8_t LabelY, uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth,
                               uint8_t FieldWidth, uint8_t MaxLen, FormItemType Kind,
                               FormItemData Data, const std::string& HelpText) {
  // A full form returns nullptr. The adders that set extra fields afterwards check for it; the
  // others simply add nothing.
  if (ItemCount >= MaxItems) return nullptr;
  auto NewItem = std::make_unique<FormItemRec>();
  NewItem->HotKey = HotKey;
  // Shorter text is kept whole; longer text is cut to the cap.
  NewItem->LabelText = LabelText.substr(0, MaxLabelLen);
  NewItem->HelpText = HelpText.substr(0, MaxHelpLen);
  NewItem->LabelX = LabelX;
  NewItem->LabelY = LabelY;
  NewItem->LabelWidth = LabelWidth;
  NewItem->FieldX = FieldX;
  NewItem->FieldY = FieldY;
  NewItem->FieldWidth = FieldWidth;
  NewItem->Kind = Kind;
  NewItem->MaxLen = MaxLen;
  // Each kind other than ItemNone fills one pointer. The six text kinds share StrData; Byte,
  // Toggle and Attr share ByteData; Long and Bits share LongData.
  switch (Kind) {
    case ItemString:
    case ItemPath:
    case ItemDate:
    case ItemPass:
    case ItemPipe:
    case ItemCaps:
      NewItem->StrData = DataOf<std::string>(Data);
      break;
    case ItemBoolean:
      NewItem->BoolData = DataOf<bool>(Data);
      break;
    case ItemByte:
    case ItemToggle:
    case ItemAttr:
      NewItem->ByteData = DataOf<uint8_t>(Data);
      break;
    case ItemWord:
      NewItem->WordData = DataOf<uint16_t>(Data);
      break;
    case ItemLong:
    case ItemBits:
      NewItem->LongData = DataOf<int32_t>(Data);
      break;
    case ItemChar:
      NewItem->CharData = DataOf<char>(Data);
      break;
    case ItemFlags:
      NewItem->FlagsData = DataOf<TMenuFormFlagsRec>(Data);
      break;
    case ItemNone:
      break;
  }
  // Slots are 1-based: the count is raised first, so the first item lands in Items[1], and
  // Item(Index) reads the same slot.
  ++ItemCount;
  Items[ItemCount] = std::move(NewItem);
  // The returned pointer stays owned by the form and lives until Clear or the form's destruction.
  return Items[ItemCount].get();
}

void TMenuForm::AddNone(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t LabelWidth, const std::string& HelpText) {
  // A label-only line: field position, width and length are all zero, and the empty data is
  // ignored for ItemNone.
  AddItem(HotKey, LabelText, LabelX, LabelY, 0, 0, LabelWidth, 0, 0, ItemNone, {}, HelpText);
}

void TMenuForm::AddText(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint8_t MaxLen, FormItemType Kind, std::string& Data,
                        const std::string& HelpText) {
  // The shared path for every string kind; the wrappers below differ only in the Kind they pass.
  AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, MaxLen, Kind,
          &Data, HelpText);
}

void TMenuForm::AddString(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                          uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                          uint8_t MaxLen, std::string& Data, const std::string& HelpText) {
  AddText(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, MaxLen,
          ItemString, Data, HelpText);
}

void TMenuForm::AddPipe(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint8_t MaxLen, std::string& Data, const std::string& HelpText) {
  AddText(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, MaxLen,
          ItemPipe, Data, HelpText);
}

void TMenuForm::AddCaps(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint8_t MaxLen, std::string& Data, const std::string& HelpText) {
  AddText(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, MaxLen,
          ItemCaps, Data, HelpText);
}

void TMenuForm::AddPass(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint8_t MaxLen, std::string& Data, const std::string& HelpText) {
  AddText(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, MaxLen,
          ItemPass, Data, HelpText);
}

void TMenuForm::AddPath(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint8_t MaxLen, std::string& Data, const std::string& HelpText) {
  AddText(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, MaxLen,
          ItemPath, Data, HelpText);
}

void TMenuForm::AddDate(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, std::string& Data,
                        const std::string& HelpText) {
  // Dates get a fixed field of 8 columns and 8 characters, whatever the caller's other arguments.
  AddText(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, 8, 8, ItemDate, Data,
          HelpText);
}

void TMenuForm::AddChar(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t Min,
                        uint8_t Max, char& Data, const std::string& HelpText) {
  // A single character: width and length are both 1.
  FormItemPTR NewItem = AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, 1, 1,
                                ItemChar, &Data, HelpText);
  if (NewItem == nullptr) return;
  NewItem->MinValue = Min;  // kept for callers; not enforced
  NewItem->MaxValue = Max;
}

void TMenuForm::AddBoolean(char HotKey, const std::string& LabelText, uint8_t LabelX,
                           uint8_t LabelY, uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth,
                           uint8_t FieldWidth, bool& Data, const std::string& HelpText) {
  // MaxLen is fixed at 3, whatever FieldWidth is.
  AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, FieldWidth, 3, ItemBoolean,
          &Data, HelpText);
}

void TMenuForm::AddBits(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, int32_t Mask,
                        int32_t& Data, const std::string& HelpText) {
  // Bits use a fixed 3-wide field and carry Mask in MaxValue.
  FormItemPTR NewItem = AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, 3, 3,
                                ItemBits, &Data, HelpText);
  if (NewItem != nullptr) NewItem->MaxValue = Mask;
}

void TMenuForm::AddByte(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint8_t Min, uint8_t Max, uint8_t& Data, const std::string& HelpText) {
  FormItemPTR NewItem = AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth,
                                FieldWidth, DecimalLength(Max), ItemByte, &Data, HelpText);
  if (NewItem == nullptr) return;
  NewItem->MinValue = Min;
  NewItem->MaxValue = Max;
}

void TMenuForm::AddWord(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        uint16_t Min, uint16_t Max, uint16_t& Data, const std::string& HelpText) {
  FormItemPTR NewItem = AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth,
                                FieldWidth, DecimalLength(Max), ItemWord, &Data, HelpText);
  if (NewItem == nullptr) return;
  NewItem->MinValue = Min;
  NewItem->MaxValue = Max;
}

void TMenuForm::AddLong(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                        int32_t Min, int32_t Max, int32_t& Data, const std::string& HelpText) {
  FormItemPTR NewItem = AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth,
                                FieldWidth, DecimalLength(Max), ItemLong, &Data, HelpText);
  if (NewItem == nullptr) return;
  NewItem->MinValue = Min;
  NewItem->MaxValue = Max;
}

void TMenuForm::AddToggle(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                          uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                          uint8_t Min, uint8_t Max, const std::string& Words, uint8_t& Data,
                          const std::string& HelpText) {
  // Max travels as MaxLen, not MaxValue, while Min goes to MinValue; Words is cut to 68
  // characters.
  FormItemPTR NewItem = AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth,
                                FieldWidth, Max, ItemToggle, &Data, HelpText);
  if (NewItem == nullptr) return;
  NewItem->MinValue = Min;
  NewItem->ToggleWords = Words.substr(0, MaxToggleWordsLen);
}

void TMenuForm::AddAttr(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                        uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t& Data,
                        const std::string& HelpText) {
  // Attributes use a fixed field width and length of 8.
  AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, 8, 8, ItemAttr, &Data,
          HelpText);
}

void TMenuForm::AddFlags(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                         uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth,
                         TMenuFormFlagsRec& Data, const std::string& HelpText) {
  // Flags use a fixed field width and length of 26.
  AddItem(HotKey, LabelText, LabelX, LabelY, FieldX, FieldY, LabelWidth, 26, 26, ItemFlags, &Data,
          HelpText);
}

FormItemRec* TMenuForm::Item(uint16_t Index) const {
  // Any index outside 1..ItemCount, including 0, gives null.
  if (Index < 1 || Index > ItemCount) return nullptr;
  return Items[Index].get();
}

// Sets the display attributes in the text-mode byte layout, with background in the high nibble and
// foreground in the low one. Labels, values and help are grey on black (7) and highlighted labels
// black on grey (0x70). Hot keys and edits are bright white (15, or 0x7F on grey), and edit filler
// is dark grey (8).
void ApplyFormStyle(TMenuForm& Form) {
  Form.HelpWidth = 79;
  Form.HelpAttr = 7;
  Form.LabelAttr = 7;
  Form.LabelHiAttr = 0x70;
  Form.ValueAttr = 7;
  Form.HotKeyAttr = 15;
  Form.HotKeyHiAttr = 0x7F;
  Form.EditAttr = 15;
  Form.EditFillAttr = 8;
}

}  // namespace zMenuForm
