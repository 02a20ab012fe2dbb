/*
 * Runs a scrolling pick list inside a menu box, optionally with tags. Open sizes the page from the
 * box corners, then reads keys until an exit key. Each key moves Current (the bar's item) and
 * TopItem (the page's first item), then redraws either the whole page or, through MoveBar, just
 * two rows. DrawScrollBar tracks the thumb in ThumbRow, and typed keys build an upper-case search
 * text that lasts only across consecutive search keys.
 */
#include <algorithm>

#include "zConsole.h"
#include "zMenuBox.h"
#include "zMenuBox_Write.h"
#include "zStrings.h"

using namespace zStrings;

namespace zMenuBox {

namespace {

constexpr char TrackChar = '\xB0';  // light shade
constexpr char ThumbChar = '\xB2';  // dark shade

// Keys.
constexpr char CtrlA = 1;  // search again
constexpr char Backspace = 8;
constexpr char CtrlY = 25;  // drop the search text
constexpr uint8_t ScanHome = 71, ScanUp = 72, ScanPgUp = 73, ScanLeft = 75, ScanRight = 77,
                  ScanEnd = 79, ScanDown = 80, ScanPgDn = 81;

constexpr std::size_t SearchShown = 15;  // characters of the search text shown
constexpr uint8_t SearchWidth = 17;      // the display, brackets included

// Clamps a width to 0..MaxStrLen, so a box under two columns wide gives an empty row rather than a
// wrapped uint8_t length.
uint8_t FieldLen(int32_t Len) {
  return static_cast<uint8_t>(std::clamp<int32_t>(Len, 0, MaxStrLen));
}

bool Contains(const std::string& Keys, char Key) { return Keys.find(Key) != std::string::npos; }

}  // namespace

// ---- Items

void TMenuList::Clear() {
  Items.clear();
  TaggedCount = 0;
}

void TMenuList::Add(const std::string& S, uint8_t TagState) {
  if (Count() >= MaxListItems) return;
  Items.push_back({Cut255(S), TagState});
  if (TagState == TagOn) ++TaggedCount;
}

void TMenuList::Delete(uint16_t Index) {
  // Index is 1-based and out-of-range values are ignored. Current and TopItem are left alone; Open
  // resets them when they no longer fit.
  if (Index < 1 || Index > Count()) return;
  if (Item(Index).TagState == TagOn) --TaggedCount;
  Items.erase(Items.begin() + (Index - 1));
}

void TMenuList::GetItem(uint16_t Index, std::string& S, bool& Tagged) const {
  if (Index >= 1 && Index <= Count()) {
    S = Item(Index).ItemText;
    Tagged = Item(Index).TagState == TagOn;
  } else {
    S.clear();
    Tagged = false;
  }
}

// ---- Drawing

void TMenuList::DrawItem(uint8_t X, uint8_t Y, bool Highlight, uint16_t Index) {
  const bool Exists = Index >= 1 && Index <= Count();
  std::string Row;
  if (Exists) {
    // Each item gets one space either side. ItemAlign 0, 1 and 2 pick PadRight, PadLeft or
    // PadCenter to fill the InnerWidth field; any other value leaves the text unpadded.
    const std::string Text = Cut255(" " + Item(Index).ItemText + " ");
    const uint8_t Width = FieldLen(InnerWidth);
    switch (ItemAlign) {
      case 0: Row = PadRight(Text, Width, ' '); break;
      case 1: Row = PadLeft(Text, Width, ' '); break;
      case 2: Row = PadCenter(Text, Width, ' '); break;
      default: Row = Text;
    }
  } else {
    Row = RepeatChar(' ', FieldLen(InnerWidth));
  }
  WriteOnScreen(X, Y, Highlight ? BarAttr : ListAttr, Row);
  // The mark goes after the row, so the row's paint cannot cover it; TagColumn is the first
  // interior column.
  if (Tagging) {
    const bool Tagged = Exists && Item(Index).TagState == TagOn;
    WriteOnScreen(TagColumn, Y, TagAttr, std::string(1, Tagged ? TagMark : ' '));
  }
}

// Item N on its row of the page; nothing for an item off the page.
void TMenuList::DrawRow(int32_t N, bool Highlight) {
  if (N < TopItem || N > LastVisible()) return;
  DrawItem(static_cast<uint8_t>(BoxX + 1), static_cast<uint8_t>(BoxY + 1 + (N - TopItem)),
           Highlight, static_cast<uint16_t>(N));
}

void TMenuList::DrawPage() {
  for (int32_t N = TopItem; N < TopItem + VisibleRows; ++N) DrawRow(N, N == Current);
  DrawScrollBar();
}

void TMenuList::DrawScrollBar() {
  if (!ScrollBar || Count() <= 0 || VisibleRows <= 0) return;
  // Current is scaled to VisibleRows, in 64 bits against overflow. With 100 items and 10 rows,
  // Current 37 gives offset 3; Current 100 gives 10, which is pulled back to 9, and item 1 is
  // pinned to 0.
  int32_t P = static_cast<int32_t>(int64_t{Current} * VisibleRows / Count());
  if (Current >= Count()) P = VisibleRows - 1;
  if (P < 0 || Current == 1) P = 0;
  const int32_t Row = BoxY + 1 + P;
  // An unchanged thumb row costs no write. ThumbRow 0 means no thumb is drawn yet, so no old cell
  // is restored.
  if (Row == ThumbRow) return;
  const int32_t Column = BoxX + InnerWidth + 1;
  if (ThumbRow > 0) WriteOnScreen(Column, ThumbRow, Box.EdgeAttr, std::string(1, TrackChar));
  ThumbRow = static_cast<uint8_t>(Row);
  WriteOnScreen(Column, Row, Box.EdgeAttr, std::string(1, ThumbChar));
}

void DrawSearchText(TMenuList& Owner, const std::string& Str) {
  const char Line = FrameChar(Owner.Box.FrameStyle, 7);  // the bottom edge
  std::string Text;
  if (!Str.empty()) {
    // Shows the last 15 characters, lower case and bracketed: 'ABC' becomes '[abc]' plus 12 edge
    // characters. Empty text restores all 17 edge cells.
    const std::size_t From = Str.size() > SearchShown ? Str.size() - SearchShown : 0;
    Text = "[" + LowerStr(Str.substr(From)) + "]";
  }
  Text += RepeatChar(Line, static_cast<uint8_t>(SearchWidth - Text.size()));
  WriteOnScreen(Owner.SearchCol, Owner.SearchRow, Owner.SearchAttr, Text);
}

// ---- Moving the bar

// The row of OldCurrent redrawn plain, the bar on Current, the thumb moved.
void TMenuList::MoveBar(int32_t OldCurrent) {
  DrawRow(OldCurrent, false);
  DrawRow(Current, true);
  DrawScrollBar();
}

void TMenuList::StepUp() {
  if (Current <= 1) return;
  // At the page's top, the view scrolls one item and the whole page is redrawn; otherwise only two
  // rows change.
  if (Current <= TopItem) {
    --Current;
    --TopItem;
    DrawPage();
  } else {
    --Current;
    MoveBar(Current + 1);
  }
}

void TMenuList::StepDown() {
  if (Current >= Count()) return;
  if (Current >= LastVisible()) {
    ++TopItem;
    ++Current;
    DrawPage();
  } else {
    ++Current;
    MoveBar(Current - 1);
  }
}

void TMenuList::PageUp() {
  if (TopItem <= 1 && Current <= 1) return;
  Current = std::max(Current - VisibleRows, 1);
  TopItem = std::max(TopItem - VisibleRows, 1);
  DrawPage();
}

void TMenuList::PageDown() {
  if (Count() == 0 || Current == Count()) return;
  if (Count() > VisibleRows) {
    Current = std::min(Current + VisibleRows, Count());
    // TopItem stops where the last page is full: 30 items, 8 rows and TopItem 20 give min(28, 23)
    // = 23.
    TopItem = std::min(TopItem + VisibleRows, Count() - VisibleRows + 1);
  } else {
    Current = Count();
  }
  DrawPage();
}

// Tagging walks down the list.
void TMenuList::ToggleTag() {
  // Needs a non-empty list with Current in range; Open checks Count() before calling.
  TMenuListBoxRec& Rec = Item(Current);
  if (Rec.TagState == TagOn) {
    Rec.TagState = TagNone;
    --TaggedCount;
  } else {
    Rec.TagState = TagOn;
    ++TaggedCount;
  }
  StepDown();
  // The Down step redraws nothing on the last item, so its mark shows here.
  if (Current == Count()) DrawRow(Current, true);
}

// ---- Type-ahead

// Moves the bar to the next item after the current one whose text holds
// Text (upper case), the current item last when it is the last item.
void TMenuList::Search(const std::string& Text) {
  const int32_t OldTop = TopItem;
  const int32_t OldCurrent = Current;
  if (OnSearch) OnSearch(*this, Text);
  if (Text.empty()) return;

  auto Matches = [&](int32_t N) {
    // Text must already be upper case; Open upper-cases each typed key before searching.
    return UpperStr(Item(N).ItemText).find(Text) != std::string::npos;
  };
  int32_t Found = 0;
  if (Current >= Count()) {
    for (int32_t N = 1; N <= Count() && Found == 0; ++N)
      if (Matches(N)) Found = N;
  } else {
    for (int32_t N = Current + 1; N <= Count() && Found == 0; ++N)
      if (Matches(N)) Found = N;
    for (int32_t N = 1; N <= Current - 1 && Found == 0; ++N)
      if (Matches(N)) Found = N;
  }
  if (Found == 0) return;

  // The view scrolls as little as possible.
  while (Current < Found) {
    ++Current;
    if (Current > LastVisible()) ++TopItem;
  }
  while (Current > Found) {
    --Current;
    if (Current < TopItem) --TopItem;
  }
  if (TopItem != OldTop)
    DrawPage();
  else if (Current != OldCurrent)
    MoveBar(OldCurrent);
}

// ---- Open and Close

void TMenuList::Open(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2) {
  if (!NoBox) Box.Open(X1, Y1, X2, Y2);
  if (SearchCol == 0) SearchCol = static_cast<uint8_t>(X1 + 2);
  if (SearchRow == 0) SearchRow = Y2;
  if (SearchAttr == 0) SearchAttr = Box.HighCornerAttr;
  BoxX = X1;
  BoxY = Y1;
  // Stale positions, as after Clear or Delete, restart at item 1.
  if (Current < TopItem || Current < 1 || Current > Count() || TopItem < 1 || TopItem > Count()) {
    Current = 1;
    TopItem = 1;
  }
  InnerWidth = X2 - X1 - 1;
  // A box without an interior row shows no item; the keys still move
  // within the items.
  VisibleRows = std::max(Y2 - Y1 - 1, 0);
  TagColumn = static_cast<uint8_t>(X1 + 1);
  // Raises TopItem until Current is on the page; this is skipped when there are no rows, since no
  // page can hold Current.
  if (VisibleRows > 0)
    while (LastVisible() < Current) ++TopItem;
  if (ScrollBar) {
    for (int32_t Y = Y1 + 1; Y <= Y1 + VisibleRows; ++Y)
      WriteOnScreen(X2, Y, Box.EdgeAttr, std::string(1, TrackChar));
    ThumbRow = 0;
  }
  // PrepareOnly sets up the geometry and the track, but draws no items and reads no keys.
  if (PrepareOnly) return;
  DrawPage();

  std::string Typed;  // the type-ahead text, upper case
  bool Searched = false;
  auto EraseSearch = [&] {
    if (OnSearch && !Typed.empty()) OnSearch(*this, "");
    Typed.clear();
  };
  for (;;) {
    // Typed survives only into the pass after a search key. Any other key leaves Searched false,
    // so the next pass drops the text, which is all Ctrl-Y needs.
    if (Searched)
      Searched = false;
    else
      EraseSearch();
    if (OnStatus)
      OnStatus(static_cast<uint16_t>(Current),
               Count() > 0 ? Item(Current).ItemText : std::string());

    // Zero announces an extended key; the next read is its scan code.
    const char Key = zConsole::ReadKey();
    if (Key == 0) {
      const char Scan = zConsole::ReadKey();
      // Exit scan codes are tested before navigation, so a caller can claim any of the keys below.
      if (Contains(ExitScanKeys, Scan)) {
        EraseSearch();
        ExitKey = Scan;
        return;
      }
      switch (static_cast<uint8_t>(Scan)) {
        case ScanHome:
          if (Current > 1) {
            Current = 1;
            TopItem = 1;
            DrawPage();
          }
          break;
        case ScanUp: StepUp(); break;
        case ScanPgUp:
        case ScanLeft: PageUp(); break;
        case ScanEnd:
          if (Current < Count()) {
            if (Count() > VisibleRows) TopItem = Count() - VisibleRows + 1;
            Current = Count();
            DrawPage();
          }
          break;
        case ScanDown: StepDown(); break;
        case ScanPgDn:
        case ScanRight: PageDown(); break;
        default: break;
      }
      continue;
    }

    // This is tested before ExitKeys, so while tagging is possible the tag key toggles even when
    // it is listed as an exit key. TagFixed items ignore it.
    if (Key == TagKey && Tagging && Count() > 0 && Item(Current).TagState != TagFixed) {
      ToggleTag();
    } else if (Contains(ExitKeys, Key)) {
      EraseSearch();
      ExitKey = Key;
      return;
    } else if (Key == CtrlA) {
      Searched = true;
      Search(Typed);
    } else if (Key == CtrlY) {
      // dropped at the start of the next pass
    } else if (Key == Backspace) {
      if (!Typed.empty()) {
        Typed.pop_back();
        Searched = true;
        Search(Typed);
      }
    } else if (static_cast<uint8_t>(Key) >= 32) {
      Typed = Cut255(Typed + UpperStr(std::string(1, Key)));
      Searched = true;
      Search(Typed);
    }
  }
}

void TMenuList::Close() {
  if (!NoBox) Box.Close();
}

}  // namespace zMenuBox
