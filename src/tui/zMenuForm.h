// Data-entry forms: up to 50 items, each a label with a hot-key letter and,
// for most kinds, a value edited in place. The editor's menu bar and
// pull-downs are forms of ItemNone items. A form draws no frame: the caller
// opens a box first.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace zMenuForm {

// A set of the numbers 1 to 26, number n standing for the letter chr(64 + n)
// ("A" to "Z"); position 0 is not used.
using TMenuFormFlagsRec = std::bitset<27>;

// The kind of an item: what it edits and how it shows it.
enum FormItemType : uint8_t {
  ItemNone,     // a menu choice: the label only
  ItemString,   // a string
  ItemBoolean,  // "No" or "Yes"
  ItemByte,     // a byte in [MinValue, MaxValue]
  ItemWord,     // a 16-bit number in [MinValue, MaxValue]
  ItemLong,     // a 32-bit signed number in [MinValue, MaxValue]
  ItemToggle,   // a byte cycling from MinValue to MaxLen, shown as a word
  ItemPath,     // a directory that always ends with "/"
  ItemChar,     // one character
  ItemAttr,     // a colour attribute, shown as " Sample " in it
  ItemFlags,    // a TMenuFormFlagsRec, shown as 26 letters or "-"
  ItemDate,     // a date text of 8 characters
  ItemPass,     // a string shown as one "*" per character
  ItemPipe,     // a string with its colour codes rendered
  ItemCaps,     // a string typed in upper case
  ItemBits,     // the bits of MaxValue in a 32-bit number: "Yes" when any is set
};

// One item. The data pointers refer to the caller's variable, which outlives
// the form's use of it; only the one that belongs to Kind is set.
struct FormItemRec {
  char HotKey = 0;        // upper case: the typed key is upper-cased
  std::string LabelText;  // up to 60 characters
  std::string HelpText;   // up to 120 characters; may hold colour codes
  uint8_t LabelX = 0;
  uint8_t LabelY = 0;
  uint8_t LabelWidth = 0;  // the label is padded or cut to this
  uint8_t FieldX = 0;
  uint8_t FieldY = 0;
  uint8_t FieldWidth = 0;
  FormItemType Kind = ItemNone;
  uint8_t MaxLen = 0;                      // longest input; for ItemToggle the highest value
  int32_t MinValue = 0;                    // lowest number; first toggle value
  int32_t MaxValue = 0;                    // highest number; for ItemBits the mask
  std::string* StrData = nullptr;          // String, Path, Date, Pass, Pipe, Caps
  bool* BoolData = nullptr;                // Boolean
  uint8_t* ByteData = nullptr;             // Byte, Toggle, Attr
  uint16_t* WordData = nullptr;            // Word
  int32_t* LongData = nullptr;             // Long, Bits
  char* CharData = nullptr;                // Char
  TMenuFormFlagsRec* FlagsData = nullptr;  // Flags
  std::string ToggleWords;  // up to 68 characters: the toggle's words, separated by blanks
};
using FormItemPTR = FormItemRec*;

// The variable an item edits, as AddItem takes it.
using FormItemData = std::variant<std::monostate, std::string*, bool*, uint8_t*, uint16_t*,
                                  int32_t*, char*, TMenuFormFlagsRec*>;

// Called instead of drawing the current item's help text.
using TMenuFormHelpProc = std::function<void()>;
// Declared for callers; the form never calls them.
using TMenuFormDrawProc = std::function<void(bool Hi)>;
using TMenuFormDataProc = std::function<void()>;

// The letters of the numbers in Flags, "-" for the others: 26 characters.
std::string FlagsToText(const TMenuFormFlagsRec& Flags);

class TMenuForm {
 public:
  static constexpr uint16_t MaxItems = 50;

  TMenuForm();
  virtual ~TMenuForm();
  TMenuForm(const TMenuForm&) = delete;
  TMenuForm& operator=(const TMenuForm&) = delete;

  // Frees every item; ItemCount 0, Current 1, Changed False.
  void Clear();

  // Builders: each appends one item, and does nothing when the form already
  // holds MaxItems. The label is cut to 60 characters, the help text to 120.
  // The item keeps the address of Data.
  void AddNone(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t LabelWidth, const std::string& HelpText);
  void AddString(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                 uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                 uint8_t MaxLen, std::string& Data, const std::string& HelpText);
  void AddPipe(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
               uint8_t MaxLen, std::string& Data, const std::string& HelpText);
  void AddCaps(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
               uint8_t MaxLen, std::string& Data, const std::string& HelpText);
  void AddPass(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
               uint8_t MaxLen, std::string& Data, const std::string& HelpText);
  void AddPath(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
               uint8_t MaxLen, std::string& Data, const std::string& HelpText);
  void AddDate(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, std::string& Data,
               const std::string& HelpText);
  void AddChar(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t Min, uint8_t Max,
               char& Data, const std::string& HelpText);
  void AddBoolean(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                  uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                  bool& Data, const std::string& HelpText);
  void AddBits(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, int32_t Mask, int32_t& Data,
               const std::string& HelpText);
  void AddByte(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth, uint8_t Min,
               uint8_t Max, uint8_t& Data, const std::string& HelpText);
  void AddWord(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth, uint16_t Min,
               uint16_t Max, uint16_t& Data, const std::string& HelpText);
  void AddLong(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth, int32_t Min,
               int32_t Max, int32_t& Data, const std::string& HelpText);
  void AddToggle(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                 uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                 uint8_t Min, uint8_t Max, const std::string& Words, uint8_t& Data,
                 const std::string& HelpText);
  void AddAttr(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t& Data,
               const std::string& HelpText);
  void AddFlags(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, TMenuFormFlagsRec& Data,
                const std::string& HelpText);
  // The common builder: Data goes into the pointer that belongs to Kind (a
  // pointer of another type is not kept). Returns the new item, or nullptr
  // when the form is full.
  FormItemPTR AddItem(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
                      uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
                      uint8_t MaxLen, FormItemType Kind, FormItemData Data,
                      const std::string& HelpText);

  // Drawing. Index counts from 1; an index that names no item draws nothing.
  void DrawLabel(uint16_t Index);
  void DrawValue(uint16_t Index);
  // The current item's label highlighted, then the help line.
  void DrawCurrent();

  // Edits the current item in place, redraws its value and sets Changed.
  void EditItem();
  // Toggles letters A-Z in a small box until Esc.
  void EditFlags(TMenuFormFlagsRec& Flags);
  // A colour chosen on a grid: Enter takes it, Esc gives Attr back.
  uint8_t PickColor(uint8_t Attr);

  // Runs the form. Returns the hot key of the ItemNone item chosen, #27 for
  // Esc, a key of ExitKeys, or a bare scan code: one of ExitScanKeys
  // (LeftByScanKey), Up 72 on the first item (LeftAtTop) or Down 80 on the
  // last (LeftAtBottom). Test the three flags before reading the result as
  // a hot key.
  char Execute();

  TMenuFormHelpProc OnHelp;
  TMenuFormDrawProc DrawProc;
  TMenuFormDataProc DataProc;
  // Items[1] to Items[ItemCount], in order of adding; Items[0] is not used.
  std::array<std::unique_ptr<FormItemRec>, MaxItems + 1> Items;
  uint16_t ItemCount = 0;
  uint16_t Current = 1;
  bool Changed = false;        // some item was edited since the last Clear
  bool LeaveAtTop = false;     // Up on the first item ends Execute
  bool LeaveAtBottom = false;  // Down on the last item ends Execute
  bool LeftByScanKey = false;
  bool LeftAtTop = false;
  bool LeftAtBottom = false;
  std::string ExitKeys;      // up to 30 plain keys that end Execute
  std::string ExitScanKeys;  // up to 30 scan codes of extended keys that end Execute
  uint8_t HelpX = 5;
  uint8_t HelpY = 25;
  uint8_t HelpWidth = 75;  // 0: no help line at all
  uint8_t HelpAttr = 15;
  uint8_t LabelAttr = 0x70;
  uint8_t LabelHiAttr = 0x1B;
  uint8_t ValueAttr = 0x71;
  uint8_t HotKeyAttr = 0x7F;
  uint8_t HotKeyHiAttr = 0x1F;
  uint8_t EditAttr = 0x1F;      // becomes the fields' FieldAttr while the form runs
  uint8_t EditFillAttr = 0x17;  // becomes the fields' FieldFillAttr

 private:
  FormItemRec* Item(uint16_t Index) const;
  void DrawLabelIn(uint16_t Index, uint8_t Attr, uint8_t HotAttr);
  void DrawHelp();
  // Makes item Index current: the old label plain, the new one highlighted.
  void MoveTo(uint16_t Index);
  // The item on the current label's row with the nearest label to the left
  // (ToRight False) or right; 0 when there is none.
  uint16_t NeighbourOnRow(bool ToRight) const;
  void AddText(char HotKey, const std::string& LabelText, uint8_t LabelX, uint8_t LabelY,
               uint8_t FieldX, uint8_t FieldY, uint8_t LabelWidth, uint8_t FieldWidth,
               uint8_t MaxLen, FormItemType Kind, std::string& Data, const std::string& HelpText);
};

// The colours of the dialog forms: a help line of 79 columns in light grey,
// labels light grey (black on light grey when highlighted), white hot keys
// and edit text on a dark grey fill.
void ApplyFormStyle(TMenuForm& Form);

}  // namespace zMenuForm
