/*
 * Runs block mode's loop. EnterBlockMode copies the layer into Work and anchors the selection at
 * the cursor. Each pass paints Work with Block highlighted and reads a key: cursor keys drag the
 * moving corner, Esc leaves, and the first letter naming a command runs it on Work and ends the
 * loop. LeaveBlockMode then clears Block and repaints, and Work goes back into Image. The commands
 * and submodes share Block, OrigBlock, BoxCharSet and BlockAttr through the state unit, so
 * BlockMode sets these before the loop starts.
 */
#include "zBlock_Mode.h"

#include <algorithm>

#include "quiltrix_charsets.h"
#include "zBlock_Copy.h"
#include "zBlock_Image.h"
#include "zBlock_Keys.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zMenuBox.h"

namespace zBlock {

using m_Types::TConsoleImageRec;
using namespace zConsole;

const std::string BlockPrompt =
    "|07[|15M|07]ove |07[|15C|07]opy |07[|15E|07]rase |07[|15F|07]ill |07[|15B|07]ox "
    "|07[|15X|07]Flip |07[|15Y|07]Flip |07[|15L|07]ine Ci|07[|15R|07]cle |07[|153|07]D "
    "|07[|15ESC|07]";
const std::string LinePrompt =
    "|07[|15T|07]op - Bottom  |07[|15B|07]ottom - Top |07[|15ESC|07] Cancel";

namespace {

// PromptRow and LastRow are both ShownLines, so the prompt line is also a row the moving corner
// can reach.
constexpr uint8_t PromptRow = m_Types::ShownLines;
constexpr uint8_t PromptAttr = 7;
constexpr uint8_t LastColumn = m_Types::ScreenColumns;
constexpr uint8_t LastRow = m_Types::ShownLines;

void WritePrompt(const std::string& Prompt) {
  WriteCodedXYPad(1, PromptRow, PromptAttr, m_Types::ScreenColumns, Prompt);
}

// The moving corner follows the cursor.
void FollowCursor() {
  // Only the moving corner changes here; the anchor X1, Y1 stays where EnterBlockMode or
  // StartSubmode put it.
  Block.X2 = WhereX();
  Block.Y2 = WhereY();
}

void MoveSelection(char Scan) {
  // An unknown scan code changes nothing, and the loop just repaints.
  switch (Scan) {
    case ScanLeft: BlockCursorLeft(); break;
    case ScanRight: BlockCursorRight(); break;
    case ScanUp: BlockCursorUp(); break;
    case ScanDown: BlockCursorDown(); break;
    case ScanHome: BlockCursorHome(); break;
    case ScanEnd: BlockCursorEnd(); break;
    case ScanPgUp: BlockCursorTop(); break;
    case ScanPgDn: BlockCursorBottom(); break;
    default: break;
  }
}

// The picked character, or false when the picker was left with Esc.
bool PickChar(char& Ch) {
  bool Cancelled = false;
  Ch = zDialogs::SelectChar(' ', &Cancelled);
  return !Cancelled;
}

// "T" draws from the anchor to the moving corner, "B" along the other
// diagonal; the corners are used as they are.
void BlockLine(TConsoleImageRec& Work) {
  WritePrompt(LinePrompt);
  char Ch = 0;
  if (!PickChar(Ch)) return;
  // Waits for T, B or Esc; any other key, extended ones included, is read again without a redraw.
  for (;;) {
    const TBlockKey Key = ReadBlockKey();
    if (IsCommandKey(Key, 'T')) {
      DrawImageLine(Block.X1, Block.Y1, Block.X2, Block.Y2, BlockAttr, Work, Ch);
      return;
    }
    if (IsCommandKey(Key, 'B')) {
      // Swapping Y1 and Y2 gives the other diagonal: with corners (2,3) and (10,8), B draws from
      // (2,8) to (10,3).
      DrawImageLine(Block.X1, Block.Y2, Block.X2, Block.Y1, BlockAttr, Work, Ch);
      return;
    }
    if (IsCommandKey(Key, KeyEsc)) return;
  }
}

void BlockCircleCommand(TConsoleImageRec& Work) {
  char Ch = 0;
  if (PickChar(Ch)) BlockCircle(Block.X1, Block.Y1, Block.X2, Block.Y2, BlockAttr, Work, Ch);
}

// The floating block starts exactly over the selection.
void StartSubmode() {
  // The corners are sorted first, so the submode gets X1 <= X2 and Y1 <= Y2: anchor (10,5) with
  // corner (3,2) becomes (3,2,10,5) in both OrigBlock and Block.
  OrigBlock = OrderedBlock(Block);
  Block = OrigBlock;
}

// Runs the command of Key on Work; false when Key names none.
bool RunCommand(const TBlockKey& Key, TConsoleImageRec& Work) {
  // The tests run in this order and match a letter in either case; '3' matches only itself.
  if (IsCommandKey(Key, '3')) {
    Block3D(Work, Block);
  } else if (IsCommandKey(Key, 'B')) {
    BlockBox(Work, Block, BoxCharSet, BoxSetNumber, BlockAttr);
  } else if (IsCommandKey(Key, 'C')) {
    StartSubmode();
    BlockCopy(Work);
  } else if (IsCommandKey(Key, 'E')) {
    BlockErase(Work, Block);
  } else if (IsCommandKey(Key, 'F')) {
    BlockFill(Work);
  } else if (IsCommandKey(Key, 'L')) {
    BlockLine(Work);
  } else if (IsCommandKey(Key, 'M')) {
    StartSubmode();
    BlockMove(Work);
  } else if (IsCommandKey(Key, 'R')) {
    BlockCircleCommand(Work);
  } else if (IsCommandKey(Key, 'X')) {
    BlockFlipX(Work, Block);
  } else if (IsCommandKey(Key, 'Y')) {
    BlockFlipY(Work, Block);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool BlockMode(TConsoleImageRec& Image, uint8_t Attr, uint8_t CharSetNo) {
  TConsoleImageRec Work;
  EnterBlockMode(Image, Work);
  LoadBoxCharset(CharSetNo);
  BoxSetNumber = CharSetNo;
  BlockAttr = Attr;
  bool Result = false;
  for (;;) {
    ShowBlockPreview(Work, BlockPrompt, false, false);
    const TBlockKey Key = ReadBlockKey();
    // Extended keys are handled before any letter test, so scan 77 (Right) can never start the M
    // command.
    if (Key.Extended) {
      MoveSelection(Key.Key);
      continue;
    }
    // Esc leaves with Result still false.
    if (Key.Key == KeyEsc) break;
    // One command per visit.
    if (RunCommand(Key, Work)) {
      Result = true;
      break;
    }
  }
  LeaveBlockMode(Work);
  // Image gets Work only after LeaveBlockMode has painted it, so the caller's layer and the screen
  // agree.
  Image = Work;
  return Result;
}

void EnterBlockMode(const TConsoleImageRec& Image, TConsoleImageRec& Work) {
  Work = Image;
  // The cursor is clamped before it becomes the anchor, so a column 0 becomes 1 and one past the
  // last column becomes LastColumn.
  const auto X = std::clamp<uint8_t>(WhereX(), 1, LastColumn);
  const auto Y = std::clamp<uint8_t>(WhereY(), 1, LastRow);
  GotoXY(X, Y);
  // Anchor and moving corner start on the same cell: a one-cell selection.
  Block = {X, Y, X, Y};
}

void LeaveBlockMode(const TConsoleImageRec& Work) {
  Block = TBlock{};
  // The cursor is read before painting and set again afterwards, so it stays at the moving corner.
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  RestoreScreen(Work);
  GotoXY(X, Y);
}

void ShowBlockPreview(const TConsoleImageRec& Image, const std::string& Prompt, bool Pasting,
                      bool Under) {
  // With no separate source, a pasted block shows characters from Image itself.
  ShowBlockPreview(Image, Image, Prompt, Pasting, Under);
}

void ShowBlockPreview(const TConsoleImageRec& Image, const TConsoleImageRec& Source,
                      const std::string& Prompt, bool Pasting, bool Under) {
  // BlockPreview returns a new image; Image is const here and stays unchanged.
  const TConsoleImageRec Shown = BlockPreview(Image, Source, Block, OrigBlock, Pasting, Under);
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  RestoreScreen(Shown);
  WritePrompt(Prompt);
  GotoXY(X, Y);
}

void BlockCursorLeft() {
  // At column 1 the cursor stays put, but FollowCursor still runs and sets the moving corner to
  // the cursor.
  if (WhereX() > 1) GotoXY(static_cast<uint8_t>(WhereX() - 1), WhereY());
  FollowCursor();
}

void BlockCursorRight() {
  if (WhereX() < LastColumn) GotoXY(static_cast<uint8_t>(WhereX() + 1), WhereY());
  FollowCursor();
}

void BlockCursorUp() {
  if (WhereY() > 1) GotoXY(WhereX(), static_cast<uint8_t>(WhereY() - 1));
  FollowCursor();
}

void BlockCursorDown() {
  if (WhereY() < LastRow) GotoXY(WhereX(), static_cast<uint8_t>(WhereY() + 1));
  FollowCursor();
}

void BlockCursorHome() {
  GotoXY(1, WhereY());
  FollowCursor();
}

void BlockCursorEnd() {
  GotoXY(LastColumn, WhereY());
  FollowCursor();
}

void BlockCursorTop() {
  GotoXY(WhereX(), 1);
  FollowCursor();
}

void BlockCursorBottom() {
  GotoXY(WhereX(), LastRow);
  FollowCursor();
}

void LoadBoxCharset(uint8_t CharSetNo) {
  // A number outside 1..CharSetCount leaves BoxCharSet as an earlier call left it, or empty,
  // though BlockMode still stores the number in BoxSetNumber.
  if (CharSetNo < 1 || CharSetNo > quiltrix::CharSetCount) return;
  // Set numbers count from 1, so set 1 is DefaultCharSets[0].
  const auto& Set = quiltrix::DefaultCharSets[CharSetNo - 1];
  BoxCharSet.assign(Set.begin(), Set.end());
}

uint8_t SelectFillMode() {
  zMenuBox::TMenuList List;
  List.Box.Title = " Fill Mode ";
  zMenuBox::ApplyBoxStyle(List.Box);
  List.BarAttr = 0x70;
  List.ListAttr = 7;
  List.ScrollBar = true;
  for (const char* Item : {"Attribute", "ForeGround", "BackGround", "Character", "Chr.And Atr."})
    List.Add(Item, zMenuBox::TagNone);
  List.Open(30, 11, 49, 17);
  List.Close();
  // Esc gives fmNone whatever item is current.
  if (List.ExitKey == KeyEsc) return fmNone;
  // Current is returned as the mode itself, so the items must stay in the order of the fm
  // constants, Attribute first.
  return static_cast<uint8_t>(List.Current);
}

void BlockFill(TConsoleImageRec& Image) {
  const uint8_t Mode = SelectFillMode();
  if (Mode == fmNone) return;
  char Ch = 0;
  // The picker is opened once, before any cell changes.
  if ((Mode == fmCharacter || Mode == fmCharAndAttr) && !PickChar(Ch)) return;
  // Ch stays 0 in the attribute-only modes, where FillBlock does not write a character.
  FillBlock(Image, Block, Mode, BlockAttr, Ch);
}

}  // namespace zBlock
