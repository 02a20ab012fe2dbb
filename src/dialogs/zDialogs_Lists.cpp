// The list pickers: a box of a few lines, the number of the line chosen.
#include <string>
#include <vector>

#include "quiltrix_charsets.h"
#include "zDialogs.h"
#include "zDialogs_Screen.h"
#include "zMenuBox.h"

namespace zDialogs {

namespace {

struct TCorners {
  uint8_t X1, Y1, X2, Y2;
};

constexpr TCorners ThreeLines = {30, 11, 49, 15};
constexpr TCorners FiveLines = {30, 11, 49, 17};
constexpr TCorners CharsetLines = {30, 8, 43, 19};

// Items in a box titled Title, starting on item Start (the first when it
// is none of them); the item number, or EscResult on Esc.
uint8_t PickFromList(const std::string& Title, const std::vector<std::string>& Items, TCorners Box,
                     uint8_t Start, uint8_t EscResult) {
  zMenuBox::TMenuList List;
  List.Box.Title = Title;
  zMenuBox::ApplyBoxStyle(List.Box);
  List.ScrollBar = false;
  List.BarAttr = 0x70;
  List.ListAttr = 7;
  for (const std::string& Item : Items) List.Add(Item, zMenuBox::TagNone);
  List.Current = Start;
  List.Open(Box.X1, Box.Y1, Box.X2, Box.Y2);
  List.Box.Close();
  if (List.ExitKey == KeyEsc) return EscResult;
  return static_cast<uint8_t>(List.Current);
}

// Each set shown as its ten characters.
std::vector<std::string> CharsetTexts() {
  std::vector<std::string> Texts;
  for (const auto& Set : quiltrix::DefaultCharSets) Texts.emplace_back(Set.begin(), Set.end());
  return Texts;
}

}  // namespace

uint8_t SelectSaveFormat() {
  return PickFromList(" Save Format ", {"ANSI", "Mystic", "Text Only"}, ThreeLines, 1, 0);
}

uint8_t SelectLoadFormat() {
  return PickFromList(" Load Format ", {"ANSI", "Text Only", "Quiltrix"}, ThreeLines, 1, 0);
}

uint8_t SelectPreparation() {
  return PickFromList(" Preparation ", {"None", "Clear Screen", "Home"}, ThreeLines, 1, 0);
}

uint8_t SelectPipePreparation() {
  return PickFromList(" Preparation ",
                      {"Clear Screen", "No Pause", "Clear & No Pause", "Home", "None"}, FiveLines,
                      1, 0);
}

uint8_t SelectFontType() {
  return PickFromList(" Font Type ", {"Outline", "Block", "Color"}, ThreeLines, 1, 0);
}

uint8_t SelectDrawMode(uint8_t Current) {
  return PickFromList(" Draw Mode ", {"Normal", "Color", "Line"}, ThreeLines, Current,
                      PickerCancelled);
}

uint8_t SelectCharset(uint8_t Current) {
  const TCursorKeeper Keep;
  return PickFromList(" Charset ", CharsetTexts(), CharsetLines, Current, PickerCancelled);
}

}  // namespace zDialogs
