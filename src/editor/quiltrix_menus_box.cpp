// The menus' box, help line, about box, cursor shapes and QuickMenu.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quiltrix_help.h"
#include "quiltrix_menus.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zMenuBox.h"
#include "zMenuForm.h"
#include "zStrings.h"

namespace quiltrix {

// Held only between OpenMenuBox and CloseBox; CloseBox relies on it being null otherwise.
std::unique_ptr<zMenuBox::TMenuBox> EditorBox;

using zStrings::PadCenter;
using zStrings::PadRight;

namespace {

constexpr uint8_t TitleAttr = 0x70;
constexpr uint8_t ShadesAttr = 8;

// ---- The about box

constexpr uint8_t AboutX1 = 19;
constexpr uint8_t AboutY1 = 7;
constexpr uint8_t AboutX2 = 62;
constexpr uint8_t AboutY2 = 19;
constexpr uint8_t AboutTextX = 21;
constexpr uint8_t AboutWidth = 40;

// Each line is centred in AboutWidth columns from AboutTextX, inside the box's frame from column
// 19 to 62.
void WriteAboutLine(uint8_t Y, uint8_t Attr, const std::string& S) {
  zConsole::WriteXY(AboutTextX, Y, Attr, PadCenter(S, AboutWidth, ' '));
}

// ---- QuickMenu

constexpr std::size_t QuickMenuMaxEntries = 10;
// Entry text is cut to this many characters.
constexpr std::size_t QuickMenuTextMax = 18;
constexpr uint8_t QuickMenuX1 = 30;
constexpr uint8_t QuickMenuX2 = 51;
constexpr uint8_t QuickMenuItemX = 31;
constexpr uint8_t QuickMenuItemWidth = 20;

struct TQuickEntry {
  char HotKey;
  std::string Text;
};

// Entries end with "|"; text after the last "|" is no entry.
std::vector<TQuickEntry> QuickEntries(const std::string& Items) {
  std::vector<TQuickEntry> Entries;
  // At most ten entries are read; any after the tenth are ignored.
  for (std::size_t Start = 0; Entries.size() < QuickMenuMaxEntries;) {
    const std::size_t End = Items.find('|', Start);
    if (End == std::string::npos) break;
    const std::string Entry = Items.substr(Start, End - Start);
    Start = End + 1;
    // Two '|' in a row make an empty entry, skipped without counting towards the ten.
    if (Entry.empty()) continue;
    // Entry[0] is the hot key, and Entry[1] is skipped whatever it holds. "Q-Quit" gives key 'Q'
    // and text "Quit"; a one- or two-character entry gets empty text.
    Entries.push_back({Entry[0], Entry.size() > 2 ? Entry.substr(2, QuickMenuTextMax) : ""});
  }
  return Entries;
}

}  // namespace

void OpenMenuBox(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2) {
  EditorBox = std::make_unique<zMenuBox::TMenuBox>();
  zMenuBox::ApplyBoxStyle(*EditorBox);
  EditorBox->Open(X1, Y1, X2, Y2);
}

void CloseBox() {
  // A second call finds the pointer null and does nothing.
  if (!EditorBox) return;
  EditorBox->Close();
  EditorBox.reset();
}

void OpenDialogBox(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2) {
  // Nothing keeps Box, so no Close can follow; the frame stays drawn until the caller repaints.
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Open(X1, Y1, X2, Y2);
}

void WriteMenuTitle(uint8_t X, const std::string& Title) {
  zConsole::WriteXY(X, 1, TitleAttr, Title);
}

void MenuHelpLine() {
  const zMenuForm::TMenuForm& Form = *MenuForm;
  const std::string Help =
      Form.Current >= 1 && Form.Current <= Form.ItemCount ? Form.Items[Form.Current]->HelpText : "";
  zConsole::WriteXY(Form.HelpX, Form.HelpY, ShadesAttr, "\xB2\xB1\xB0");
  // The shades and a gap take the first four columns, so the text gets HelpWidth - 4; a width of 4
  // or less gives 0.
  const uint8_t Width = Form.HelpWidth > 4 ? static_cast<uint8_t>(Form.HelpWidth - 4) : 0;
  zConsole::WriteXY(static_cast<uint8_t>(Form.HelpX + 4), Form.HelpY, Form.HelpAttr,
                    PadRight(Help, Width, ' '));
}

void ShowAbout() {
  OpenMenuBox(AboutX1, AboutY1, AboutX2, AboutY2);
  WriteAboutLine(8, 15, "Quiltrix ANSI Editor");
  WriteAboutLine(9, 8, std::string(AboutWidth, '-'));
  WriteAboutLine(13, 7, "Version 0.8 Beta");
  WriteAboutLine(17, 8, std::string(AboutWidth, '-'));
  WriteAboutLine(18, 7, "Press A Key");
  // The box stays up until a key is read, then is closed to restore the screen.
  WaitForWholeKey();
  CloseBox();
}

void SetBlockCursor() { zConsole::BlockCursor(); }
void SetUnderlineCursor() { zConsole::UnderlineCursor(); }

char QuickMenu(uint8_t Y, const std::string& Items) {
  const std::vector<TQuickEntry> Entries = QuickEntries(Items);
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  zMenuForm::TMenuForm Form;
  Form.HelpWidth = 0;
  // The box is one row taller than the entries at each end: three entries from Y = 10 give the
  // frame rows 10 to 14 and items on rows 11 to 13.
  Box.Open(QuickMenuX1, Y, QuickMenuX2, static_cast<uint8_t>(Y + Entries.size() + 1));
  for (std::size_t I = 0; I < Entries.size(); ++I) {
    const TQuickEntry& Entry = Entries[I];
    Form.AddNone(Entry.HotKey, std::string(" ") + Entry.HotKey + " " + Entry.Text, QuickMenuItemX,
                 static_cast<uint8_t>(Y + I + 1), QuickMenuItemWidth, "");
  }
  const char Result = Form.Execute();
  // The box is closed before the key is returned, so the caller sees the screen as it was.
  Box.Close();
  return Result;
}

}  // namespace quiltrix
