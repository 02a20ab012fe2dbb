// Single values edited in place on the screen: a one-line text field with
// horizontal scrolling, a number field, Yes/No choosers, and a few smaller
// key readers. Every field shares the settings below; a caller that changes
// one changes it for every later field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zFieldInput {

// The text a field edits and returns.
using MyString = std::string;

// The longest text a field holds: a longer default is cut to this. MaxLen
// limits what can be typed.
constexpr std::size_t FieldCapacity = 255;

// Input modes of InputField. A mode of 4 or above accepts no character;
// the editing keys still work.
constexpr uint8_t emNumber = 0;  // "0"-"9" and "-", anywhere
constexpr uint8_t emText = 1;    // every character 32-254
constexpr uint8_t emUpper = 2;   // every character 32-254, "a"-"z" as "A"-"Z"
constexpr uint8_t emDate = 3;    // digits, with "/" after the 2nd and 5th character

// Settings shared by every field.
extern std::string FieldExitScanKeys;  // scan codes of extended keys that end a field
extern std::string FieldExitKeys;      // plain keys that end a field
extern char FieldLastKey;              // the key that ended the last field: a plain
                                       // key's character, an extended key's scan code
extern uint8_t FieldAttr;              // text colour
extern char FieldFillChar;             // shown in the unused part of a text field
extern uint8_t FieldFillAttr;          // colour of the fill characters
extern bool FieldChanged;              // the last field's result differs from its default

// The settings as the program starts with them: no exit scan keys, Enter as
// the only exit key, text $1F, fill chr(176) in $17.
void ResetFieldInput();

// Edits Default in a field of FieldWidth columns (at least one) at (X, Y).
// Returns when a key of FieldExitKeys or FieldExitScanKeys ends it, with the
// text as edited whatever the key; FieldLastKey tells the key. The cursor
// stays where editing left it and the current colour is the text colour.
MyString InputField(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, uint8_t Mode,
                    const std::string& Default);
// The same field in the colours given instead of FieldAttr, FieldFillAttr
// and FieldFillChar.
MyString InputFieldColors(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, uint8_t Mode,
                          uint8_t Attr, uint8_t FillAttr, char FillCh, const std::string& Default);
// A field in emNumber holding Default; the text read as a number (0 when it
// is none), raised to Min, then lowered to Max.
int32_t InputNumber(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, int32_t Min,
                    int32_t Max, int32_t Default);
// " Yes " at (X, Y) and " No " at (X + 5, Y); Left, Right and Space choose,
// Enter returns the choice. Esc does not leave.
bool AskYesNo(uint8_t X, uint8_t Y, uint8_t YesAttr, uint8_t NoAttr, uint8_t BaseAttr,
              bool Default);

// "No " or "Yes" at (X, Y) in FieldAttr; Space, Left and Right flip it.
// Enter ends with FieldLastKey #0, another exit key with FieldLastKey set.
bool InputYesNo(uint8_t X, uint8_t Y, bool Default);
// One character at (X, Y) in FieldAttr. Esc puts Default back; an exit key
// ends; any other key of 32 or above becomes the value.
char InputChar(uint8_t X, uint8_t Y, char Default);
// Text padded to Width at (X, Y) in FieldAttr, waiting for Enter or an exit
// key. True (also left in FieldChanged) when Enter ended it.
bool InputButton(uint8_t X, uint8_t Y, uint8_t Width, const MyString& Text);
// Appends to Default (cut to MaxLen) at the cursor in Attr, taking only the
// keys in Allowed and showing MaskChar for each character unless it is #0.
// Esc returns Default, Enter a text that is not empty.
std::string InputMasked(const std::string& Default, const std::string& Allowed, char MaskChar,
                        uint8_t Width, uint8_t MaxLen, uint8_t Attr);
// " Yes ", " No " and " Cancel " at (X, Y); Enter returns 1, 2 or 3. A
// Default outside 1-3 starts on Yes. Spare is not used.
uint8_t AskYesNoCancel(uint8_t X, uint8_t Y, uint8_t HiAttr, uint8_t Spare, uint8_t BaseAttr,
                       uint8_t Default);
// Reads keys, "a"-"z" as upper case and extended keys dropped, until one is
// in Allowed; with Echo writes it and a line break at the cursor.
char ReadKeyFrom(const std::string& Allowed, bool Echo);

}  // namespace zFieldInput
