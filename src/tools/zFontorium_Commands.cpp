// The workshop's commands and the prompts on its bottom row.
#include <cstddef>
#include <cstdint>
#include <string>

#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput.h"
#include "zFontorium.h"
#include "zFontorium_Internal.h"
#include "zStrings.h"
#include "zTDF.h"

namespace zFontorium {

using namespace zConsole;
using zToolKeys::TWholeKey;

namespace {

constexpr uint8_t BlockFontType = 1;
constexpr uint8_t TypedAttr = 15;
constexpr uint8_t FreeAttr = 8;
constexpr char FreeChar = '\xB2';
const std::string WriteError = "Error Writing File!";
const std::string OpenError = "Error Opening File!";
const std::string LoadError = "Font Loading Error";
const std::string DamagedError = "Damaged Font File! Nothing Merged";
const std::string SameFileError = "That Is The Open Font File! Nothing Merged";
const std::string NoFontError = "No Whole Font In That File! Nothing Merged";
const std::string DamagedExportError = "Damaged Font File! Nothing Exported";
const std::string SameFileExportError = "That Is The Open Font File! Nothing Exported";

struct TPrompt {
  std::string Label;
  uint8_t LabelColumn;
  uint8_t FieldColumn;
  uint8_t Width;
  uint8_t MaxLen;
  uint8_t Mode;
};

const TPrompt AskY{"Y: ", 1, 4, 3, 3, zFieldInput::emNumber};
const TPrompt AskX{"X: ", 1, 4, 3, 3, zFieldInput::emNumber};
const TPrompt AskText{"Text: ", 1, 7, 69, 254, zFieldInput::emText};
const TPrompt AskName{
    "Font Name:                               Up to 12 chars.", 1, 12, 12, 12, zFieldInput::emText};
const TPrompt AskSpacing{"New Spacing: ", 1, 14, 3, 3, zFieldInput::emNumber};
const TPrompt AskRecolor{"Recolor: ", 2, 11, 3, 3, zFieldInput::emNumber};
const TPrompt AskCellX{"X: ", 2, 5, 3, 3, zFieldInput::emNumber};
const TPrompt AskCellY{"Y: ", 8, 11, 3, 3, zFieldInput::emNumber};
const TPrompt AskCellAttr{"Attr: ", 16, 22, 3, 3, zFieldInput::emNumber};

const std::string AttrHint = "Attr = FG + BG * 16";

// Enter and Esc end the prompts, besides the exit keys in force, which
// come back afterwards.
class TPromptKeys {
 public:
  TPromptKeys() : Saved(zFieldInput::FieldExitKeys) {
    for (char Key : {zToolKeys::KeyEnter, zToolKeys::KeyEsc})
      if (Saved.find(Key) == std::string::npos) zFieldInput::FieldExitKeys += Key;
  }
  ~TPromptKeys() { zFieldInput::FieldExitKeys = Saved; }
  TPromptKeys(const TPromptKeys&) = delete;
  TPromptKeys& operator=(const TPromptKeys&) = delete;

 private:
  std::string Saved;
};

void ClearPromptRow(uint8_t Attr) { WriteXY(1, PromptRow, Attr, std::string(80, ' ')); }

// The text typed at Prompt on the cleared bottom row, taken whatever key
// ended it; False when Esc cancelled it.
bool Ask(const TPrompt& Prompt, const std::string& Start, std::string& Answer) {
  WriteXY(Prompt.LabelColumn, PromptRow, PromptAttr, Prompt.Label);
  const TPromptKeys Keys;
  Answer = zFieldInput::InputFieldColors(Prompt.FieldColumn, PromptRow, Prompt.Width, Prompt.MaxLen,
                                         Prompt.Mode, TypedAttr, FreeAttr, FreeChar, Start);
  return zFieldInput::FieldLastKey != zToolKeys::KeyEsc;
}

// A number, taken mod 256 (-1 is 255); an empty answer is 0.
uint8_t ByteOf(const std::string& Answer) {
  return static_cast<uint8_t>(zStrings::StrToLong(Answer));
}

// The list read again, so that it shows a change, with the same font.
void Reload() {
  WorkIndex = zTDF::CurrentFont;
  zTDF::LoadFontFile(WorkFile);
  zTDF::SelectFont(static_cast<uint8_t>(WorkIndex));
}

void ChangeHeader(bool Written) {
  if (!Written) ShowError(WriteError);
  Reload();
}

// "y", "x" and "i": Enter on an empty answer leaves the workshop.
void AskNumber(const TPrompt& Prompt, uint8_t& Value) {
  ClearPromptRow(PromptAttr);
  std::string Answer;
  if (!Ask(Prompt, "", Answer)) return;
  if (Answer.empty())
    LeaveWorkshop = true;
  else
    Value = ByteOf(Answer);
}

void ChangeText() {
  ClearPromptRow(PromptAttr);
  std::string Answer;
  if (!Ask(AskText, SampleText, Answer)) return;
  SampleText = Answer.empty() ? "adf1" : Answer;
}

void ChangeName() {
  ClearPromptRow(PromptAttr);
  const std::string Shown = ListedName(WorkIndex);
  std::string Answer;
  if (!Ask(AskName, Shown, Answer) || Answer.empty() || Answer == Shown) return;
  ChangeHeader(zTDF::SetFontName(Answer));
}

void ChangeSpacing() {
  ClearPromptRow(PromptAttr);
  std::string Answer;
  if (!Ask(AskSpacing, "", Answer)) return;
  if (Answer.empty()) {
    LeaveWorkshop = true;
    return;
  }
  ChangeHeader(zTDF::SetFontSpacing(ByteOf(Answer)));
}

void ChangeType() {
  const uint8_t Choice = FontoriumFontType();
  if (Choice == 0) return;
  ChangeHeader(zTDF::SetFontType(static_cast<uint8_t>(Choice - 1)));
}

// WorkFile, the font shown and the list change only when File loads.
void TakeFile(const std::string& File) {
  if (!zTDF::LoadFontFile(File)) {
    ShowError(LoadError);
    return;
  }
  WorkFile = File;
  WorkIndex = zTDF::CurrentFont;
  zTDF::SelectFont(static_cast<uint8_t>(WorkIndex));
}

void LoadOther() {
  const std::string File = FontoriumOpenFile(" Load Font ", FontoriumDir, "*.tdf");
  if (!File.empty()) TakeFile(File);
}

// "7 Fonts Not Added: A File Holds 255 At Most", or "... 16 MiB At Most"
// when the file's size stopped the merge.
std::string NotAddedText(const zTDF::TAppendOutcome& Merged) {
  const std::string Fonts = Merged.NotAdded == 1 ? " Font" : " Fonts";
  const std::string Most = Merged.Limit == zTDF::TAppendLimit::FileSize
                               ? std::to_string(zTDF::MaxFontFileSize >> 20) + " MiB"
                               : std::to_string(zTDF::MaxFonts);
  return std::to_string(Merged.NotAdded) + Fonts + " Not Added: A File Holds " + Most + " At Most";
}

void Merge() {
  ClearPromptRow(HintAttr);
  const std::string File = FontoriumOpenFile(" Select Font ", FontoriumDir, "*.tdf");
  if (File.empty() || !FontoriumInfoBox(zDialogs::ibQuestion, " Caution ", "Are you sure")) return;
  // Refused for a file without fonts, the open file itself, an open file
  // that does not end with a whole font, and one that takes no more fonts.
  const zTDF::TAppendOutcome Merged = zTDF::AppendFontsFrom(File);
  switch (Merged.Result) {
    case zTDF::TAppendResult::Appended:
      // The last font is now one of those appended.
      TakeFile(WorkFile);
      break;
    case zTDF::TAppendResult::Full:  // the box below says none was added
      break;
    case zTDF::TAppendResult::NotRead:
      ShowError(LoadError);
      return;
    case zTDF::TAppendResult::SameFile:
      ShowError(SameFileError);
      return;
    case zTDF::TAppendResult::NoWholeFont:
      ShowError(NoFontError);
      return;
    case zTDF::TAppendResult::NotWritten:
      ShowError(WriteError);
      return;
    case zTDF::TAppendResult::Damaged:
      ShowError(DamagedError);
      return;
  }
  if (Merged.NotAdded > 0) ShowError(NotAddedText(Merged));
}

void Export() {
  const std::string File = FontoriumSaveFile(
      " Save Font As... ", NameForFile(StoredName(WorkIndex)) + ".tdf", SaveDir, "*.tdf");
  if (File.empty()) return;
  switch (zTDF::ExportCurrentFont(File)) {
    case zTDF::TExportResult::Exported:
      break;
    case zTDF::TExportResult::SameFile:
      ShowError(SameFileExportError);
      break;
    case zTDF::TExportResult::Damaged:
      ShowError(DamagedExportError);
      break;
    case zTDF::TExportResult::NotRead:  // nothing was tried
      ShowError(OpenError);
      break;
    case zTDF::TExportResult::NotWritten:
      ShowError(WriteError);
      break;
  }
}

void SaveScreenAs() {
  const std::string File = FontoriumSaveFile(
      " Save Screen ", NameForFile(StoredName(WorkIndex)) + ".ans", SaveDir, "*.ans");
  if (File.empty()) return;
  SaveScreen(WorkImage);
  if (!SaveWorkArea(File, WorkImage)) ShowError(WriteError);
}

// The bottom row of "r" and "c": the hint right-aligned to column 80.
void ClearColourRow() {
  ClearPromptRow(PromptAttr);
  WriteXY(1, PromptRow, PromptAttr, zStrings::PadLeft(AttrHint, 80, ' '));
}

void Recolor() {
  ClearColourRow();
  std::string Answer;
  if (!Ask(AskRecolor, "", Answer)) return;
  SetWorkAttr(ByteOf(Answer));
  KeepScreen = true;
}

void Substitute() {
  ClearColourRow();
  std::string X, Y, Attr;
  if (!Ask(AskCellX, "", X) || !Ask(AskCellY, "", Y) || !Ask(AskCellAttr, "", Attr)) return;
  const uint8_t CellX = ByteOf(X);
  const uint8_t CellY = ByteOf(Y);
  // Only a cell of the screen has an attribute to look for.
  if (CellX >= 1 && CellX <= m_Types::ScreenColumns && CellY >= 1 && CellY <= m_Types::ShownLines)
    ReplaceWorkAttr(GetAttrAt(CellX, CellY), ByteOf(Attr));
  KeepScreen = true;
}

void ShowPalette() {
  ClearUsedColors();
  SaveScreen(WorkImage);
  FontoriumBox(2, 21, 78, 23);
  WriteCodedXY(4, 22, 7, "Used Colors: " + UsedColorLegend());
  zToolKeys::ReadWholeKey();
  RestoreScreen(WorkImage);
}

void StepBlockColor(int Step) {
  if (zTDF::CurrentHeader.FontType == BlockFontType)
    BlockColor = static_cast<int16_t>(BlockColor + Step);
}

}  // namespace

void RunWorkshopKey(const TWholeKey& Key, bool& Chosen) {
  if (Key.Extended) {
    if (Key.Key == zToolKeys::ScanUp) ++WorkIndex;
    if (Key.Key == zToolKeys::ScanDown) --WorkIndex;
    return;
  }
  switch (zStrings::LowerChar(Key.Key)) {
    case zToolKeys::KeyEsc:
      LeaveWorkshop = true;
      break;
    case zToolKeys::KeyEnter:
      Chosen = true;
      LeaveWorkshop = true;
      break;
    case 'y':
      AskNumber(AskY, TextY);
      break;
    case 'x':
      AskNumber(AskX, TextX);
      break;
    case 't':
      ChangeText();
      break;
    case 'n':
      ChangeName();
      break;
    case 'i':
      ChangeSpacing();
      break;
    case 'f':
      ChangeType();
      break;
    case 'l':
      LoadOther();
      break;
    case 'm':
      Merge();
      break;
    case 'e':
      Export();
      break;
    case 's':
      SaveScreenAs();
      break;
    case 'r':
      Recolor();
      break;
    case 'c':
      Substitute();
      break;
    case 'p':
      ShowPalette();
      break;
    case 'h':
      ShowFontoriumHelp();
      break;
    case '-':
      StepBlockColor(-1);
      break;
    case '+':
      StepBlockColor(+1);
      break;
    default:  // the screen is drawn again
      break;
  }
}

}  // namespace zFontorium
