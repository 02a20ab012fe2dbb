/*
 * Builds a TMenuList from Items and runs it inside its titled box. Closes the box so the covered
 * screen returns, then maps how the list was left to an item number.
 */
#include "quiltrix_linetools_list.h"

#include "zMenuBox.h"

namespace quiltrix {

namespace {

constexpr char KeyEsc = 27;
constexpr uint8_t BarAttr = 0x70;
constexpr uint8_t ItemAttr = 7;

}  // namespace

uint8_t ChooseToolItem(const std::string& Title, std::span<const char* const> Items, uint8_t X1,
                       uint8_t Y1, uint8_t X2, uint8_t Y2) {
  zMenuBox::TMenuList List;
  List.Box.Title = Title;
  zMenuBox::ApplyBoxStyle(List.Box);
  List.ScrollBar = false;
  List.BarAttr = BarAttr;
  List.ListAttr = ItemAttr;
  for (const char* Item : Items) List.Add(Item, zMenuBox::TagNone);
  List.Open(X1, Y1, X2, Y2);
  List.Box.Close();
  // ExitKey is tested before Current, so Esc gives 0 whichever item was highlighted.
  if (List.ExitKey == KeyEsc) return 0;
  return static_cast<uint8_t>(List.Current);
}

}  // namespace quiltrix
