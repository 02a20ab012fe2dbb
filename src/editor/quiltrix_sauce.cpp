#include "quiltrix_sauce.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "m_Types.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "zANSI_Sauce.h"
#include "zBlock_Rows.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zMenuBox.h"
#include "zMenuForm.h"

namespace quiltrix {

namespace {

constexpr std::array<const char*, 5> DataTypeNames = {"Unknown", "Character", "Graphics", "Vector",
                                                      "Sound"};
constexpr std::array<const char*, 6> FileTypeNames = {"ASCII", "ANSI",    "ANSIMATION",
                                                      "RIP",   "PCBOARD", "Avatar"};
constexpr uint8_t DataTypeCharacter = 1;
constexpr uint8_t FileTypeAnsi = 1;

// The name of N in Names, '' past their end.
template <std::size_t Count>
std::string NameOf(const std::array<const char*, Count>& Names, uint8_t N) {
  return N < Count ? Names[N] : "";
}

// SAUCE 00 pads the title, author and group with blanks; the other text
// fields take zero bytes.
constexpr char BlankPad = ' ';
constexpr char ZeroPad = '\0';

template <std::size_t Size>
void SetText(char (&Field)[Size], const std::string& Text, char Pad) {
  std::memset(Field, Pad, Size);
  std::memcpy(Field, Text.data(), std::min(Size, Text.size()));
}

// The rows of the picture as the whole-picture export writes them: every
// layer but the last in full, then the used rows of the last.
uint16_t PictureRows() {
  return static_cast<uint16_t>((LayerCount - 1) * m_Types::ShownLines +
                               zBlock::LastUsedRow(LayerImages[LayerCount]));
}

// The record a document without one starts from: character art in ANSI,
// as wide as the screen and as high as the picture.
zANSI::RecSauceInfo NewSauceRecord() {
  zANSI::RecSauceInfo Rec{};
  std::memcpy(Rec.ID, "SAUCE", sizeof Rec.ID);
  std::memcpy(Rec.Version, "00", sizeof Rec.Version);
  SetText(Rec.Title, "", BlankPad);
  SetText(Rec.Author, "", BlankPad);
  SetText(Rec.Group, "", BlankPad);
  Rec.DataType = DataTypeCharacter;
  Rec.FileType = FileTypeAnsi;
  Rec.TInfo1 = m_Types::ScreenColumns;
  Rec.TInfo2 = PictureRows();
  return Rec;
}

// A text field of the record and its text in the form. A field read from
// a file may be padded with blanks or zero bytes: the form shows neither.
template <std::size_t Size>
class TSauceText {
 public:
  TSauceText(char (&Field)[Size], char Pad) : Field(Field), Pad(Pad) {
    zANSI::FilterPrintable(std::string(Field, Size), Shown);
    if (Pad == BlankPad) Shown.erase(Shown.find_last_not_of(BlankPad) + 1);
    Edited = Shown;
  }
  // The field takes the edited text, unless it is the text that was shown:
  // then the field keeps its bytes, those the form could not show too.
  void Store() const {
    if (Edited != Shown) SetText(Field, Edited, Pad);
  }

  std::string Edited;

 private:
  char (&Field)[Size];
  char Pad;
  std::string Shown;
};

}  // namespace

void EditSauceData() {
  zConsole::SetTextAttr(7);
  zANSI::RecSauceInfo Rec = HasSauce ? SauceRec : NewSauceRecord();
  TSauceText Title(Rec.Title, BlankPad);
  TSauceText Author(Rec.Author, BlankPad);
  TSauceText Group(Rec.Group, BlankPad);
  TSauceText Date(Rec.Date, ZeroPad);
  TSauceText Filler(Rec.Filler, ZeroPad);
  uint16_t Width = Rec.TInfo1;
  uint16_t Height = Rec.TInfo2;
  uint16_t Info3 = Rec.TInfo3;
  uint16_t Info4 = Rec.TInfo4;

  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = " Sauce Data ";
  zMenuForm::TMenuForm Form;
  zMenuForm::ApplyFormStyle(Form);
  Box.Open(10, 4, 68, 16);

  Form.AddString('T', " Title ", 12, 5, 24, 5, 11, 35, 35, Title.Edited, "");
  Form.AddString('A', " Author ", 12, 6, 24, 6, 11, 20, 20, Author.Edited, "");
  Form.AddString('G', " Group ", 12, 7, 24, 7, 11, 20, 20, Group.Edited, "");
  zConsole::WriteXY(33, 8, 8, "[YYYYMMDD]");
  Form.AddString('D', " Date ", 12, 8, 24, 8, 11, 8, 8, Date.Edited, "");
  zConsole::WriteXY(12, 9, 7, " DataType");
  zConsole::WriteXY(24, 9, 8, NameOf(DataTypeNames, Rec.DataType));
  if (Rec.DataType == DataTypeCharacter) {
    zConsole::WriteXY(36, 9, 7, "FileType");
    zConsole::WriteXY(48, 9, 8, NameOf(FileTypeNames, Rec.FileType));
  }
  // Numbers of 16 bits: a picture of more than 255 rows keeps its height.
  Form.AddWord('W', " Width", 12, 10, 24, 10, 11, 5, 0, 65535, Width, "");
  Form.AddWord('H', " Height", 12, 11, 24, 11, 11, 5, 0, 65535, Height, "");
  Form.AddWord('3', " Info3", 12, 12, 24, 12, 11, 5, 0, 65535, Info3, "");
  Form.AddWord('4', " Info4", 12, 13, 24, 13, 11, 5, 0, 65535, Info4, "");
  Form.AddString('F', " Filler ", 12, 14, 24, 14, 11, 22, 22, Filler.Edited, "");
  zConsole::WriteXY(12, 15, 7, " Comments");
  if (Rec.Comments > 0)
    zConsole::WriteXY(24, 15, 15, "Yes");
  else
    zConsole::WriteXY(24, 15, 8, "No");

  Form.Execute();
  Box.Close();
  if (!Form.Changed || !zDialogs::InfoBox(zDialogs::ibQuestion, "Save changes?")) return;

  // The record is kept even when the settings cannot be written.
  if (!SaveSettings()) zDialogs::InfoBox(zDialogs::ibNotice, "Error Writing File!");
  Title.Store();
  Author.Store();
  Group.Store();
  Date.Store();
  Filler.Store();
  Rec.TInfo1 = Width;
  Rec.TInfo2 = Height;
  Rec.TInfo3 = Info3;
  Rec.TInfo4 = Info4;
  SauceRec = Rec;
  HasSauce = true;
  MarkModified();
}

void ShowSauceComments() {
  constexpr std::size_t RowsInBox = 10;
  constexpr std::size_t LineLength = 64;
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = " Sauce Comments ";
  Box.Open(5, 4, 75, 16);
  const std::size_t Lines =
      std::min({static_cast<std::size_t>(SauceRec.Comments), SauceComments.size(), RowsInBox});
  for (std::size_t I = 1; I <= Lines; ++I) {
    const std::string& Line = SauceComments[I - 1];
    zConsole::WriteXY(7, static_cast<uint8_t>(5 + I), 7,
                      zDialogs::ShowableName(Line.substr(0, LineLength)));
  }
  if (zConsole::ReadKey() == 0) zConsole::ReadKey();  // both halves of an extended key
  Box.Close();
}

}  // namespace quiltrix
