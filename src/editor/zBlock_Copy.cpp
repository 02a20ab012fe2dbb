/*
 * Runs the move, copy and place-from-file submodes of block mode. Each one loops: show a preview,
 * read a block key, steer Block, until a confirming or cancelling key. TSubmode keeps three
 * things: the source rectangle taken from Block when the submode starts, a Source copy of the
 * image that every drop reads, and a Result copy that the drops build. So Image changes only when
 * Result is assigned to it.
 */
#include "zBlock_Copy.h"

#include "zANSI_Sauce.h"
#include "zBlock_Glyph.h"
#include "zBlock_Image.h"
#include "zBlock_Keys.h"
#include "zBlock_Loaders.h"
#include "zBlock_Mode.h"
#include "zBlock_Selection.h"
#include "zConsole.h"

namespace zBlock {

using m_Types::TConsoleImageRec;

const std::string MovePrompt =
    "|08[|15O|08]|07ver |08[|15U|08]|07nder |08[|15ESC|08] |07Cancel |08[|15ENTER|08] |07Confirm";
const std::string CopyPrompt =
    "|08[|15O|08]|07ver |08[|15U|08]|07nder |08[|15C|08]|07lone |08[|15P|08]|07aste "
    "|08[|15S|08]|07ave |08[|15F|08]|07ont Char. |08[|15ESC|08] |07Cancel/Stop";

namespace {

const std::string PlacePrompt = "|08[|15ESC|08] |07Cancel/Stop |08[|15ENTER|08] |07Confirm";

constexpr int LastColumn = m_Types::ScreenColumns;
constexpr int LastRow = m_Types::ShownLines;

// What both submodes share: the source rectangle, how the block is
// dropped, the image being built and the image every drop reads.
struct TSubmode {
  // Result and Source both start as copies of Image. From is Block, corners in order, as it stands
  // at this moment.
  explicit TSubmode(const TConsoleImageRec& Image)
      : From(OrderedBlock(Block)), Result(Image), Source(Image) {}

  // The movement keys and Over / Under; false for any other key.
  bool Steer(const TBlockKey& Key) {
    // Any extended key counts as steering. One that is not a movement key leaves Block where it
    // is.
    if (Key.Extended) {
      Block = MoveFloatingBlock(Block, Key.Key);
    } else if (IsCommandKey(Key, 'O')) {
      Under = false;
    } else if (IsCommandKey(Key, 'U')) {
      Under = true;
    } else {
      return false;
    }
    return true;
  }

  void Drop() { DropBlock(Result, Source, From, Block, Under); }

  const TBlock From;
  bool Under = false;
  TConsoleImageRec Result;
  const TConsoleImageRec Source;
};

TBlock Shifted(const TBlock& Pos, int Dx, int Dy) {
  return {static_cast<uint8_t>(Pos.X1 + Dx), static_cast<uint8_t>(Pos.Y1 + Dy),
          static_cast<uint8_t>(Pos.X2 + Dx), static_cast<uint8_t>(Pos.Y2 + Dy)};
}

}  // namespace

TBlock MoveFloatingBlock(const TBlock& Pos, char Scan) {
  const TBlock P = OrderedBlock(Pos);
  switch (Scan) {
    // A one-cell step at the border is refused rather than clipped, so the block keeps its size.
    case ScanLeft: return P.X1 > 1 ? Shifted(P, -1, 0) : P;
    case ScanRight: return P.X2 < LastColumn ? Shifted(P, 1, 0) : P;
    case ScanUp: return P.Y1 > 1 ? Shifted(P, 0, -1) : P;
    case ScanDown: return P.Y2 < LastRow ? Shifted(P, 0, 1) : P;
    // Jumps shift the whole block. With X1 = 10 and X2 = 14, Home shifts it by -9 to columns 1..5,
    // and End shifts it by LastColumn - 14.
    case ScanHome: return Shifted(P, 1 - P.X1, 0);
    case ScanEnd: return Shifted(P, LastColumn - P.X2, 0);
    case ScanPgUp: return Shifted(P, 0, 1 - P.Y1);
    case ScanPgDn: return Shifted(P, 0, LastRow - P.Y2);
    default: return P;
  }
}

void BlockMove(TConsoleImageRec& Image) {
  TSubmode Move(Image);
  for (;;) {
    ShowBlockPreview(Image, Move.Source, MovePrompt, true, Move.Under);
    const TBlockKey Key = ReadBlockKey();
    if (Move.Steer(Key)) continue;
    if (IsCommandKey(Key, KeyEnter)) {
      // The source is blanked in Result before the drop, while the drop reads Source. So a block
      // moved onto its own source still copies the untouched cells.
      BlockErase(Move.Result, Move.From);
      Move.Drop();
      Image = Move.Result;
      return;
    }
    if (IsCommandKey(Key, KeyEsc)) return;
  }
}

void BlockCopy(TConsoleImageRec& Image) {
  TSubmode Copy(Image);
  for (;;) {
    ShowBlockPreview(Image, Copy.Source, CopyPrompt, true, Copy.Under);
    const TBlockKey Key = ReadBlockKey();
    if (Copy.Steer(Key)) continue;
    // Each C stamp lands in Result and is passed on to Image. Every later stamp still reads
    // Source, the picture from before the first stamp.
    if (IsCommandKey(Key, 'C')) {
      Copy.Drop();
      Image = Copy.Result;
    } else if (IsCommandKey(Key, 'P')) {
      Copy.Drop();
      Image = Copy.Result;
      return;
    } else if (IsCommandKey(Key, 'S')) {
      SaveSelection(Image);
    } else if (IsCommandKey(Key, 'F')) {
      BlockToGlyph(Image);
      ReloadBlockFont();
    } else if (IsCommandKey(Key, KeyEsc)) {
      return;
    }
  }
}

bool PlaceBlockFromFile(const std::string& FileName, TConsoleImageRec& Image) {
  zConsole::ClearScreen();
  TConsoleImageRec Loaded{};
  zConsole::BlankImage(Loaded);
  zANSI::RecSauceInfo Sauce{};
  if (!LoadAnsiWithSauce(FileName, Loaded, Sauce)) return false;
  zConsole::RestoreScreen(Loaded);
  // Target is where the pasted cells will go. Block then moves over the loaded picture to pick
  // which cells.
  const TBlock Target = OrderedBlock(Block);
  Block = Target;
  for (;;) {
    ShowBlockPreview(Loaded, PlacePrompt, false, false);
    const TBlockKey Key = ReadBlockKey();
    if (Key.Extended) {
      Block = MoveFloatingBlock(Block, Key.Key);
    } else if (Key.Key == KeyEnter) {
      // From is the block's place in the loaded picture, and To is the rectangle Block held when
      // placing began.
      DropBlock(Image, Loaded, Block, Target, false);
      return true;
    } else if (Key.Key == KeyEsc) {
      return false;
    }
  }
}

}  // namespace zBlock
