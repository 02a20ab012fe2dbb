/*
 * Runs the menu system as a loop driven by OpenMenu: mnBar runs the bar's form, and any other
 * value runs that pull-down's form. Each round reuses the shared MenuForm after clearing it. Down
 * on the bar opens the highlighted pull-down, while Left and Right in a pull-down move to the
 * neighbouring one with wrap-around. A chosen item's command says by its TMenuExit whether the
 * same pull-down comes back. OpenMenu is kept between calls: after a command leaves, the next call
 * reopens that pull-down.
 */
#include "quiltrix_menus.h"

#include <cstdint>
#include <memory>
#include <string>

#include "quiltrix_layers.h"
#include "quiltrix_menus_items.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zMenuBox.h"
#include "zMenuForm.h"
#include "zStrings.h"

namespace quiltrix {

namespace {

constexpr uint8_t BarAttr = 7;
constexpr char KeyEsc = 27;
constexpr char ScanLeft = 75;
constexpr char ScanRight = 77;
constexpr char ScanDown = 80;

void WriteBar() {
  zConsole::WriteXY(1, 1, BarAttr, zStrings::PadRight(BarText, m_Types::ScreenColumns, ' '));
}

// The bar's form; afterwards OpenMenu names the pull-down to show, or
// false tells that Esc ended the menu system.
bool RunBar(zMenuForm::TMenuForm& Form) {
  // Down is the only exit scan key, so LeftByScanKey below means Down on the highlighted bar item,
  // whose 1-based Current equals its mn value.
  Form.ExitScanKeys = std::string(1, ScanDown);
  Form.LeaveAtTop = false;
  for (const TBarItem& Item : BarItems)
    Form.AddNone(Item.HotKey, Item.Label, Item.X, 1, Item.Width, Item.Help);
  MenuKey = Form.Execute();
  if (Form.LeftByScanKey) {
    OpenMenu = static_cast<uint8_t>(Form.Current);
    return true;
  }
  if (MenuKey == KeyEsc) {
    OpenMenu = mnBar;
    return false;
  }
  // A hot key opens the pull-down whose bar item carries it, numbered N + 1 so BarItems[0] opens
  // mnFile; a key matching none leaves OpenMenu at mnBar and the bar runs again.
  for (std::size_t N = 0; N < BarItems.size(); ++N)
    if (BarItems[N].HotKey == MenuKey) OpenMenu = static_cast<uint8_t>(N + 1);
  return true;
}

// Wrap-around: Left from File gives Help, Right from Help gives File.
uint8_t PreviousMenu(uint8_t N) { return N == mnFile ? mnHelp : static_cast<uint8_t>(N - 1); }
uint8_t NextMenu(uint8_t N) { return N == mnHelp ? mnFile : static_cast<uint8_t>(N + 1); }

// Pull-down OpenMenu's form and its command; false when the menu system
// ends.
bool RunPullDown(zMenuForm::TMenuForm& Form) {
  const uint8_t N = OpenMenu;
  const TPullDown& Menu = PullDowns[N - 1];
  // Left and Right leave by scan key; LeaveAtTop lets the form exit at its top, which below
  // returns to the bar.
  Form.ExitScanKeys = std::string{ScanLeft, ScanRight};
  Form.LeaveAtTop = true;
  OpenMenuBox(Menu.X1, Menu.Y1, Menu.X2, Menu.Y2);
  WriteMenuTitle(Menu.TitleX, Menu.Title);
  if (N == mnFonts)
    zConsole::WriteXY(FontsSeparatorX, FontsSeparatorY, FontsSeparatorAttr, FontsSeparator);
  for (const TMenuItem& Item : Menu.Items)
    Form.AddNone(Item.HotKey, Item.Label, Menu.ItemX, Item.Row, Menu.Width, Item.Help);
  MenuKey = Form.Execute();
  // The box is closed before any command runs, so a command draws over the restored screen.
  CloseBox();
  if (Form.LeftByScanKey) {
    OpenMenu = MenuKey == ScanLeft ? PreviousMenu(N) : NextMenu(N);
    return true;
  }
  if (Form.LeftAtTop) {
    OpenMenu = mnBar;
    return true;
  }
  if (MenuKey == KeyEsc) {
    OpenMenu = mnBar;
    return false;
  }
  for (const TMenuItem& Item : Menu.Items)
    if (Item.HotKey == MenuKey) return Item.Command() == TMenuExit::Stay;
  OpenMenu = mnBar;
  return true;
}

}  // namespace

void MenuSystem() {
  RedrawAfterMenu = true;
  WriteBar();
  bool Running = true;
  while (Running) {
    MenuForm->Clear();
    // An OpenMenu past the last pull-down falls back to the bar before PullDowns is indexed with
    // it.
    if (OpenMenu > PullDownCount) OpenMenu = mnBar;
    Running = OpenMenu == mnBar ? RunBar(*MenuForm) : RunPullDown(*MenuForm);
  }
  // Commands that already drew their own document, such as New and Open, clear RedrawAfterMenu
  // before this point.
  if (RedrawAfterMenu) {
    ShowImage(LayerImages[CurLayer]);
    zConsole::GotoXY(GrChar.LoopX, GrChar.LoopY);
  }
}

}  // namespace quiltrix
