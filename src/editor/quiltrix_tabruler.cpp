/*
 * Edits the Tab key's stops using screen row 24 itself as the working copy. The saved ruler is
 * drawn there, keys change single cells or the whole row, and Q reads the 80 cells back into
 * Settings.TabRuler and writes the settings file. The screen is saved into ScratchImage on entry
 * and restored on exit. Row 25 alternates between the button line, with the cursor column at its
 * left, and the increment prompt.
 */
#include "quiltrix_tabruler.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "m_Types.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput.h"
#include "zStrings.h"

namespace quiltrix {

using namespace zConsole;
using m_Types::ScreenColumns;
using zStrings::MakeButton;

namespace {

constexpr uint8_t RulerRow = 24;
constexpr uint8_t ButtonRow = 25;
constexpr uint8_t ButtonsX = 7;
constexpr char Stop = 'X';
constexpr char NoStop = '-';
constexpr uint8_t StopAttr = 15;
constexpr uint8_t PlainAttr = 7;
constexpr uint8_t PositionAttr = 8;
constexpr uint8_t PromptAttr = 15;
// Reset puts a stop on every fourth column: 4, 8, ..., 80, the same as the ruler DefaultSettings
// builds.
constexpr uint8_t ResetEvery = 4;

// The second byte of an extended key, read after a zero byte.
constexpr char ScanLeft = 75;
constexpr char ScanRight = 77;

void SetCell(uint8_t X, char Ch, uint8_t Attr) { WriteXY(X, RulerRow, Attr, std::string(1, Ch)); }

void EraseRuler() { WriteXY(1, RulerRow, PlainAttr, std::string(ScreenColumns, NoStop)); }

void ResetRuler() {
  EraseRuler();
  // The loop stops once X reaches 84, well within uint8_t.
  for (uint8_t X = ResetEvery; X <= ScreenColumns; X += ResetEvery) SetCell(X, Stop, StopAttr);
}

void ClearButtonRow() {
  GotoXY(1, ButtonRow);
  SetTextAttr(PlainAttr);
  ClearEOL();
}

void DrawButtons() {
  ClearButtonRow();
  WriteCodedXY(ButtonsX, ButtonRow, PlainAttr,
               "Move Using <> Arrows. " + MakeButton("Set") + " " + MakeButton("Clear") + " " +
                   MakeButton("Reset") + " " + MakeButton("Erase") + " " +
                   MakeButton("Increment") + " " + MakeButton("Quit"));
}

// Written at column 1, left of the button text that starts at ButtonsX; it is redrawn before every
// key.
void DrawPosition() {
  WriteCodedXY(1, ButtonRow, PositionAttr,
               MakeButton("X" + zStrings::TwoDigits(WhereX()) + "\xB3"));
}

// Stops every Step columns after column From - 1; the last one, past the
// ruler's end, lands on column 80. Only the steps the prompt offers are
// taken: a step of 0 or below would never end.
void MarkEvery(uint8_t From, int32_t Step) {
  if (Step < MinTabStep || Step > MaxTabStep) return;
  int32_t P = From - 1;
  // With From 5 and Step 10, P starts at 4 and stops are set at 14, 24, ..., 74. The next step
  // reaches 84, which is clamped to column 80, and then the loop ends.
  while (P <= ScreenColumns) {
    P += Step;
    SetCell(static_cast<uint8_t>(std::min<int32_t>(P, ScreenColumns)), Stop, StopAttr);
  }
}

void Increment() {
  // Saved before the prompt moves the cursor, and restored on the ruler row at the end.
  const uint8_t From = WhereX();
  ClearButtonRow();
  WriteXY(1, ButtonRow, PromptAttr, "Set Increment [1-40]: ");
  // A two-character field prefilled with "4"; MarkEvery ignores any parsed value outside 1..40.
  const std::string Step = zFieldInput::InputFieldColors(23, ButtonRow, 2, 2, zFieldInput::emText,
                                                         PlainAttr, PromptAttr, '\xB0', "4");
  MarkEvery(From, zStrings::StrToLong(Step));
  DrawButtons();
  GotoXY(From, RulerRow);
}

void StoreRuler() {
  std::string Ruler;
  // Read back from the screen, so the stored ruler is exactly what was shown, including the dashes
  // that ShownTabRuler put in.
  for (uint8_t X = 1; X <= ScreenColumns; ++X) Ruler += GetCharAt(X, RulerRow);
  Settings.TabRuler = Ruler;
  // On a failed write the new ruler still stays in Settings for this run.
  if (!SaveSettings()) zDialogs::InfoBox(zDialogs::ibNotice, "Error Writing File!");
}

}  // namespace

std::string ShownTabRuler(const std::string& Ruler) {
  // Cut to 80 first, then padded, so "---X" becomes "---X" followed by 76 dashes.
  std::string Shown = Ruler.substr(0, TabRulerLength);
  // A control byte would move the cursor; it cannot be a stop anyway.
  for (char& Ch : Shown)
    if (static_cast<unsigned char>(Ch) < 32) Ch = NoStop;
  Shown.resize(TabRulerLength, NoStop);
  return Shown;
}

void EditTabRuler() {
  SaveScreen(ScratchImage);
  WriteXY(1, RulerRow, PlainAttr, ShownTabRuler(Settings.TabRuler));
  DrawButtons();
  GotoXY(1, RulerRow);
  for (;;) {
    DrawPosition();
    // Upper-casing lets lower-case letters work as commands; a zero byte means an extended key
    // whose scan code is read next.
    const char Key = zStrings::UpperStr(std::string(1, ReadKey()))[0];
    const uint8_t X = WhereX();
    if (Key == 0) {
      const char Scan = ReadKey();
      // The cursor stays within columns 1..80; other extended keys are read and ignored.
      if (Scan == ScanLeft && X > 1) GotoX(static_cast<uint8_t>(X - 1));
      if (Scan == ScanRight && X < ScreenColumns) GotoX(static_cast<uint8_t>(X + 1));
      continue;
    }
    switch (Key) {
      case 'S': SetCell(X, Stop, StopAttr); break;
      case 'C': SetCell(X, NoStop, PlainAttr); break;
      case 'R': ResetRuler(); break;
      case 'E': EraseRuler(); break;
      case 'I': Increment(); break;
      case 'Q':
        StoreRuler();
        // Runs after StoreRuler has read row 24, since the restore overwrites it.
        RestoreScreen(ScratchImage);
        return;
      default: break;
    }
  }
}

}  // namespace quiltrix
