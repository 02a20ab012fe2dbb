// The editors of the Flags and Attr kinds.
#include <memory>

#include "zFieldInput_Console.h"
#include "zMenuBox.h"
#include "zMenuForm.h"
#include "zStrings.h"

using namespace zFieldInput;
using zMenuBox::TMenuBox;

namespace zMenuForm {

namespace {

// This single character is drawn in each cell of the colour grid and as the chosen cell.
const std::string Square(1, static_cast<char>(254));

}  // namespace

std::string FlagsToText(const TMenuFormFlagsRec& Flags) {
  std::string Text;
  // Number N becomes character 64 + N, so N = 1 gives 'A' and N = 26 gives 'Z'.
  for (int N = 1; N <= 26; ++N) Text += Flags.test(N) ? static_cast<char>(64 + N) : '-';
  return Text;
}

// The letters are redrawn after every key. Extended keys are ignored, and only Esc leaves. Each
// flip sets Changed on its own.
void TMenuForm::EditFlags(TMenuFormFlagsRec& Flags) {
  auto Box = std::make_unique<TMenuBox>();
  Box->Open(25, 11, 56, 14);
  WriteOnScreen(28, 13, 0x71, "A-Z to toggle, ESC to Quit");
  for (;;) {
    WriteOnScreen(28, 12, 0x70, FlagsToText(Flags));
    const TKey Key = ReadKeyPair();
    if (Key.Extended) continue;
    if (Key.Code == KeyEsc) break;
    const char Letter = zStrings::UpperChar(static_cast<char>(Key.Code));
    if (Letter >= 'A' && Letter <= 'Z') {
      // Letter - 64 maps 'A' to number 1, matching FlagsToText.
      Flags.flip(Letter - 64);
      Changed = true;
    }
  }
  Box->Close();
}

// Fg ranges over 0 to 15 and Bg over 0 to 7, and the arrows move them within those bounds. Enter
// returns Bg * 16 + Fg. Attr 0x9E starts at Fg 14 and Bg 1, so Enter without moving returns 0x1E;
// Esc returns the untouched Attr.
uint8_t TMenuForm::PickColor(uint8_t Attr) {
  int Fg = Attr & 15;
  int Bg = (Attr >> 4) & 7;  // the blink bit is dropped
  auto Box = std::make_unique<TMenuBox>();
  Box->Title = " Select color ";
  Box->Open(30, 7, 51, 18);
  uint8_t Result = Attr;
  for (bool Done = false; !Done;) {
    // The inside of the box is blanked before each redraw, so the selector from the last position
    // disappears.
    for (int Y = 8; Y <= 17; ++Y) WriteOnScreen(31, Y, Box->FrameAttr, std::string(20, ' '));
    for (int B = 0; B <= 7; ++B)
      for (int F = 0; F <= 15; ++F)
        WriteOnScreen(33 + F, 9 + B, static_cast<uint8_t>(B * 16 + F), Square);
    WriteOnScreen(37, 18, static_cast<uint8_t>(Bg * 16 + Fg), " Sample ");
    // The selector: a 5 x 3 frame of blocks around the chosen square.
    const std::string Upper(1, static_cast<char>(223));
    const std::string Lower(1, static_cast<char>(220));
    const std::string Full(1, static_cast<char>(219));
    // The selector starts two columns left of and one row above the square at 33 + Fg, 9 + Bg, so
    // its 5 x 3 cells are centred on that square.
    WriteColorCoded(Fg + 31, Bg + 8, 15, 5, Full + "|23" + Upper + Upper + Upper + "|08" + Lower);
    WriteColorCoded(Fg + 31, Bg + 9, 15, 5, Full + "|23   |08" + Full);
    WriteColorCoded(Fg + 31, Bg + 10, 15, 5,
                    "|23" + Upper + "|08" + Lower + Lower + Lower + "|08" + Full);
    // The chosen square is drawn last because the selector's middle row writes blanks over its
    // cell.
    WriteOnScreen(33 + Fg, 9 + Bg, static_cast<uint8_t>(Bg * 16 + Fg), Square);

    const TKey Key = ReadKeyPair();
    if (Key.Extended) {
      if (Key.Code == ScanUp && Bg > 0) --Bg;
      if (Key.Code == ScanDown && Bg < 7) ++Bg;
      if (Key.Code == ScanLeft && Fg > 0) --Fg;
      if (Key.Code == ScanRight && Fg < 15) ++Fg;
    } else if (Key.Code == KeyEnter) {
      Result = static_cast<uint8_t>(Bg * 16 + Fg);
      Done = true;
    } else if (Key.Code == KeyEsc) {
      Done = true;
    }
  }
  Box->Close();
  return Result;
}

}  // namespace zMenuForm
