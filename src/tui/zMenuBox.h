// Framed boxes, lightbar lists and decorative panels: the face of every
// dialog, menu and pick list. Coordinates are 1-based screen positions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "m_Types.h"

namespace zMenuBox {

// ---- Framed boxes

// Frame characters by style (1-8), eight per style: 1 top-left corner,
// 2 top edge, 3 top-right corner, 4 left edge, 5 right edge, 6 bottom-left
// corner, 7 bottom edge, 8 bottom-right corner.
constexpr int FrameStyleCount = 8;
extern const char FrameChars[FrameStyleCount][9];

// Position 1-8 of style 1-8; a style outside 1-8 gives a blank.
char FrameChar(uint8_t Style, int Position);

class TMenuBox {
 public:
  TMenuBox();
  virtual ~TMenuBox() = default;

  TMenuBox(const TMenuBox&) = delete;
  TMenuBox& operator=(const TMenuBox&) = delete;

  // The frame on columns X1, X2 and rows Y1, Y2. The first call saves the
  // whole screen for Close.
  void Open(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2);
  // Paints back the screen saved by the first Open; nothing before that.
  void Close();
  // Keeps the screen with the box for Show, then paints back the covered
  // screen when one was saved.
  void Hide();
  // Paints the screen the last Hide kept; nothing before any Hide.
  void Show();

  m_Types::TConsoleImageRec CoveredScreen;
  m_Types::TConsoleImageRec BoxScreen;
  uint8_t FrameStyle = 6;
  uint8_t FrameAttr = 0x7F;
  bool TwoTone = true;  // when false, Open gives the three colours below FrameAttr
  uint8_t EdgeAttr = 0x78;
  uint8_t LowCornerAttr = 0x7F;
  uint8_t HighCornerAttr = 0x78;
  bool DropShadow = true;
  uint8_t ShadowAttr = 0;
  uint8_t TitleAttr = 0x1F;
  // 0 centred, 1 left, 2 right, 4/5/6 the whole top row centred/left/right
  // on blanks; other values draw no title.
  uint8_t TitleAlign = 0;
  std::string Title;
  bool ScreenSaved = false;  // CoveredScreen holds the screen from before the first Open
  bool Sunken = false;
  bool BoxSaved = false;  // BoxScreen holds a screen kept by Hide
};

// The standard dialog look: a dark grey single-line frame with a white
// top-right and a light grey bottom-left corner, a dark grey shadow and a
// light cyan title one column right of the top-left corner.
void ApplyBoxStyle(TMenuBox& Box);

// ---- Lightbar lists

constexpr int32_t MaxListItems = 10000;

// TagState values.
constexpr uint8_t TagNone = 0;
constexpr uint8_t TagOn = 1;
constexpr uint8_t TagFixed = 2;  // cannot be tagged

struct TMenuListBoxRec {
  std::string ItemText;
  uint8_t TagState = TagNone;
};

class TMenuList;

// Called before every key with the current item's number and text.
using TMenuListStatusProc = void (*)(uint16_t Num, const std::string& Str);
// Shows the type-ahead text of Owner; an empty Str erases the display.
using TMenuListSearchProc = void (*)(TMenuList& Owner, const std::string& Str);

// The default search display: 17 columns at (SearchCol, SearchRow).
void DrawSearchText(TMenuList& Owner, const std::string& Str);

class TMenuList {
 public:
  TMenuList() = default;
  // Frees the box without closing it: the screen is not restored.
  virtual ~TMenuList() = default;

  TMenuList(const TMenuList&) = delete;
  TMenuList& operator=(const TMenuList&) = delete;

  int32_t Count() const { return static_cast<int32_t>(Items.size()); }
  // Item N, 1 <= N <= Count().
  TMenuListBoxRec& Item(int32_t N) { return Items[static_cast<std::size_t>(N - 1)]; }
  const TMenuListBoxRec& Item(int32_t N) const { return Items[static_cast<std::size_t>(N - 1)]; }

  void Clear();
  // Nothing on a list that holds MaxListItems items.
  void Add(const std::string& S, uint8_t TagState);
  // Nothing unless 1 <= Index <= Count().
  void Delete(uint16_t Index);
  // '' and false unless 1 <= Index <= Count().
  void GetItem(uint16_t Index, std::string& S, bool& Tagged) const;
  void SetSearchProc(TMenuListSearchProc Proc) { OnSearch = Proc; }
  void SetStatusProc(TMenuListStatusProc Proc) { OnStatus = Proc; }

  void DrawItem(uint8_t X, uint8_t Y, bool Highlight, uint16_t Index);
  void DrawPage();
  void DrawScrollBar();

  // Draws the box and the items inside columns X1-X2 and rows Y1-Y2, then
  // runs the keys until one of ExitKeys or ExitScanKeys (or returns after
  // the layout with PrepareOnly). The box stays on the screen.
  void Open(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2);
  // Box.Close unless NoBox.
  void Close();

  std::vector<TMenuListBoxRec> Items;  // item N is Items[N - 1]
  TMenuBox Box;
  uint8_t BarAttr = 0x1F;
  uint8_t ListAttr = 0x71;
  bool ScrollBar = true;
  uint8_t ItemAlign = 0;  // 0 left, 1 right, 2 centred
  std::string ExitKeys = "\r\x1B";
  std::string ExitScanKeys;
  char ExitKey = 0;  // a plain key, or an extended key's scan code alone
  int32_t Current = 1;
  int32_t TopItem = 1;
  bool NoBox = false;
  bool Tagging = false;
  char TagMark = '*';
  char TagKey = '\t';
  uint8_t TagColumn = 0;
  uint8_t TagAttr = 0x7F;
  uint16_t TaggedCount = 0;
  TMenuListStatusProc OnStatus = nullptr;
  int32_t InnerWidth = 0;
  int32_t VisibleRows = 0;
  uint8_t BoxX = 0;
  uint8_t BoxY = 0;
  bool PrepareOnly = false;
  uint8_t ThumbRow = 0;  // 0: no thumb drawn
  TMenuListSearchProc OnSearch = DrawSearchText;
  uint8_t SearchCol = 0;  // 0: chosen by Open
  uint8_t SearchRow = 0;
  uint8_t SearchAttr = 0;

 private:
  int32_t LastVisible() const { return TopItem + VisibleRows - 1; }
  void DrawRow(int32_t N, bool Highlight);
  void MoveBar(int32_t OldCurrent);
  void StepUp();
  void StepDown();
  void PageUp();
  void PageDown();
  void ToggleTag();
  void Search(const std::string& Text);
};

// ---- Decorative panels

// A 3-D window of half blocks on background Back with a blue title row.
void DrawBlockWindow(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Back);
// DrawBlockWindow with a sunken single-line frame inside it.
void DrawBlockDialog(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Back);
// A raised grey panel of block characters; Spare is not used.
void DrawBlockButton(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Spare);
// A block frame with a sunken single-line frame inside it.
void DrawDoubleFrame(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, bool Shadow);
// Columns X2 + 1 and X2 + 2 of rows Y1 + 3 to Y2, then row Y2 + 3 from
// column X1 + 5 to X2, take Attr and keep their characters.
void DrawPanelShadow(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2, uint8_t Attr);
// A grey window, 14 rows of 24-25 columns.
void DrawPipeArtPanel(uint8_t X, uint8_t Y);
// A grey bar framed with half blocks and shades, 5 rows of 55 columns.
void DrawAnsiArtBar(uint8_t X, uint8_t Y);
// A grey panel with shaded side edges, 9 rows of 25-28 columns.
void DrawAnsiArtPanel(uint8_t X, uint8_t Y);
// A menu bar on row 2 with a highlighted tab at column X holding Title.
void DrawMenuBarPicture(uint8_t X, const std::string& Title);

}  // namespace zMenuBox
