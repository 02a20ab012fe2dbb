/*
 * Drives EditSauceData and ShowSauceComments with scripted key presses on a ScreenKeys rig, then
 * checks what they paint and what they leave in SauceRec, HasSauce, Modified and the settings
 * file. Each test sets SauceRec and HasSauce, queues keys, runs the dialog, and then reads screen
 * cells, colours or the record's raw bytes. RunAndShowWaiting captures the screen at the moment a
 * dialog reads past the queued keys, which is how a form that is still open gets seen. The
 * SauceForm fixture moves into a fresh temporary directory and resets editor and field-input
 * state, because saving the form writes the settings file and the editor state is global. NewSauce
 * builds layered pictures for a document with no record, and CommentBox only fills SauceRec.
 */
#include "quiltrix_sauce.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "TempDir.h"
#include "m_Input.h"
#include "quiltrix_layers.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "zANSI_Sauce.h"
#include "zBlock_Rows.h"
#include "zConsole.h"
#include "zFieldInput.h"

using namespace quiltrix;
using namespace TermKeys;
using zANSI::RecSauceInfo;

namespace {

const std::string CtrlY = "\x19";  // empties a field

// Each hot key of Keys, then Enter, which leaves its field as it was.
std::string Visits(const std::string& Keys) {
  // Visits("TA") gives "T", Enter, "A", Enter: each hot key jumps to its field and Enter leaves
  // it, so a field is visited without a byte being typed into it.
  std::string Typed;
  for (const char Key : Keys) Typed += std::string(1, Key) + Enter;
  return Typed;
}

template <std::size_t Size>
void Put(char (&Field)[Size], const std::string& Bytes, char Pad = '\0') {
  // The whole field is set to Pad first and at most Size bytes are copied, so a text as long as
  // the field gets no terminator and a shorter one is followed by Pad bytes; Put(Date, "2024")
  // leaves every byte after the four digits zero, as the short-date case expects.
  std::memset(Field, Pad, Size);
  std::memcpy(Field, Bytes.data(), std::min(Size, Bytes.size()));
}

// Title, author and group as the form stores them: padded with blanks.
template <std::size_t Size>
void Padded(char (&Field)[Size], const std::string& Text) {
  Put(Field, Text, ' ');
}

// A record as a file with SAUCE gives it, each field holding something.
RecSauceInfo LoadedRecord() {
  // Every field holds something, so a form that clears a field it did not edit shows up in
  // Differences; in the form, DataType 1 and FileType 1 read "Character" and "ANSI", TInfo1 and
  // TInfo2 give width 80 and height 25, and a Comments count of 2 reads "Yes".
  RecSauceInfo Rec{};
  Put(Rec.ID, "SAUCE");
  Put(Rec.Version, "00");
  Put(Rec.Title, "Sunrise");
  Put(Rec.Author, "Ann");
  Put(Rec.Group, "Blocktronics");
  Put(Rec.Date, "19960412");
  Rec.FileSize = 4321;
  Rec.DataType = 1;
  Rec.FileType = 1;
  Rec.TInfo1 = 80;
  Rec.TInfo2 = 25;
  Rec.TInfo3 = 16;
  Rec.TInfo4 = 3;
  Rec.Comments = 2;
  Rec.Flags = 1;
  Put(Rec.Filler, "IBM VGA");
  return Rec;
}

std::string Bytes(const RecSauceInfo& Rec) {
  // These are the record's raw bytes, sizeof Rec of them, so an equality check also covers fields
  // the form has no control for, such as FileSize and Flags.
  return std::string(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

// The offsets at which the records differ, with both bytes.
std::string Differences(const RecSauceInfo& Want, const RecSauceInfo& Got) {
  // A blank in Got where Want holds a zero byte would be reported as " @N: want 0 got 32", where N
  // is the byte's offset in the record.
  const std::string A = Bytes(Want);
  const std::string B = Bytes(Got);
  std::ostringstream Out;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (A[I] != B[I])
      Out << " @" << I << ": want " << int{static_cast<unsigned char>(A[I])} << " got "
          << int{static_cast<unsigned char>(B[I])};
  return Out.str();
}

// The colours of the characters from X1 to X2 of row Y: "l" 7, "d" 8, "?"
// any other; "." for a blank.
std::string TextColours(const ScreenKeys& Rig, int Y, int X1, int X2) {
  // Attrs maps each cell's attribute through the legend: 7 becomes 'l', 8 becomes 'd' and anything
  // else '?'. Blanks are then overwritten with '.', so the padding between words matches whatever
  // colour the form left under it.
  std::string Colours = Rig.Attrs(Y, X1, X2, {{'l', 7}, {'d', 8}});
  const std::string Text = Rig.Chars(Y, X1, X2);
  for (std::size_t I = 0; I < Colours.size(); ++I)
    if (Text[I] == ' ') Colours[I] = '.';
  return Colours;
}

// Runs Dialog with Keys; when it asks for the key after them, keeps the
// screen (the dialog then gets Esc), and paints it back once the dialog is
// done. False when the dialog never asked.
bool RunAndShowWaiting(ScreenKeys& Rig, const std::string& Keys,
                       const std::function<void()>& Dialog) {
  // The keys go in before the handler is set, and the handler runs when the dialog reads past
  // them.
  Rig.Press(Keys);
  m_Types::TConsoleImageRec Kept{};
  bool Waited = false;
  // Only the first end of input saves the screen; a later one, such as a question asked after the
  // Esc, would otherwise replace the picture with a later screen.
  zConsole::Keyboard->SetEndOfInputHandler([&] {
    if (!Waited) zConsole::SaveScreen(Kept);
    Waited = true;
  });
  Dialog();
  // The dialogs paint back what was under them when they close, so the kept screen is put back for
  // the caller to read the picture as it stood while waiting.
  if (Waited) zConsole::RestoreScreen(Kept);
  return Waited;
}

// The form as it waits for a key, with nothing typed.
void ShowForm(ScreenKeys& Rig) {
  // ASSERT_TRUE in a void helper returns only from the helper, so a caller goes on with its own
  // checks after a failure here.
  ASSERT_TRUE(RunAndShowWaiting(Rig, "", EditSauceData)) << "the form waits for a key";
}

// The form run with Keys, which must end it.
void RunForm(const std::string& Keys) {
  ScreenKeys Rig;
  Rig.Press(Keys);
  EditSauceData();
  // This passes when the form ended without wanting more keys than were pressed; keys left unread,
  // like the Y after an Esc that asks nothing, do not fail it.
  EXPECT_FALSE(Rig.RanOutOfKeys());
}

// Each test starts in an empty temporary directory, and the loop tests remove the file per case,
// so its presence means the code under test saved the settings.
bool SettingsWritten() { return std::filesystem::exists(SettingsFileName); }

// This is what Fill('.', 7) leaves on an 80 by 25 screen; comparing against it shows that a dialog
// restored everything under it.
const std::vector<std::string> DottedScreen(25, std::string(80, '.'));

// In a directory of its own, for the settings file.
class SauceForm : public ::testing::Test {
 protected:
  void SetUp() override {
    // Changing into the temporary directory before anything else keeps the settings file that each
    // test writes or checks inside it.
    ASSERT_TRUE(Tmp.Ok());
    Here = std::make_unique<TChangeDir>(Tmp.Name());
    // Editor state and field-input state are globals shared by every test, so each test starts
    // from a reset.
    ResetEditorState();
    zFieldInput::ResetFieldInput();
  }
  void TearDown() override {
    // The working directory goes back before the temporary directory is removed, and FreeLayers
    // drops layers a test added, such as those of NewSauce.
    Here.reset();
    FreeLayers();
  }

  TTempDir Tmp;
  std::unique_ptr<TChangeDir> Here;
};

// ---- What the form shows

TEST_F(SauceForm, ShouldShowTheRecordInItsBox) {
  // The box spans columns 10 to 68 and rows 4 to 16, a 59 by 13 picture.
  SauceRec = LoadedRecord();
  HasSauce = true;
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  ShowForm(Rig);
  ExpectPicture(
      {
          "┌ Sauce Data ─────────────────────────────────────────────┐",
          "│  Title      Sunrise                                     │",
          "│  Author     Ann                                         │",
          "│  Group      Blocktronics                                │",
          "│  Date       19960412 [YYYYMMDD]                         │",
          "│  DataType   Character   FileType    ANSI                │",
          "│  Width      80                                          │",
          "│  Height     25                                          │",
          "│  Info3      16                                          │",
          "│  Info4      3                                           │",
          "│  Filler     IBM VGA                                     │",
          "│  Comments   Yes                                         │",
          "└─────────────────────────────────────────────────────────┘",
      },
      Rig.CharPicture(10, 4, 68, 16), "the form");
}

TEST_F(SauceForm, ShouldNameTheDataTypeTheFileTypeAndTheComments) {
  struct Case {
    const char* Name;
    uint8_t DataType;
    uint8_t FileType;
    uint8_t Comments;
    std::string Row9;  // columns 12-59
    std::string Row9Colours;
    std::string Comment;  // columns 24-26
    uint8_t CommentAttr;
  };
  const std::string Blank(48, ' ');
  // Row 9 from column 12: the label, the type's name at 24, for character
  // art "FileType" at 36 and the file type's name at 48.
  auto Row = [&](const std::string& Type, const std::string& File, bool Character) {
    // For Row("Sound", "", false): " DataType" and three blanks take 12 characters, "Sound"
    // follows at offset 12 (column 24), and the row is blanked out to 48. With Character, offset
    // 24 gets "FileType" and four blanks, which puts the file type's name at offset 36.
    std::string R = " DataType" + std::string(3, ' ') + Type;
    R.resize(24, ' ');
    if (Character) R += "FileType" + std::string(4, ' ') + File;
    R.resize(48, ' ');
    return R;
  };
  // Labels are drawn in colour 7 and values in 8. Only DataType 1 brings the FileType pair, and a
  // data type or file type past the known names shows no name. Any non-zero Comments count, 64
  // included, reads "Yes" in attribute 15, while zero reads "No " in 8.
  const Case Cases[] = {
      {"character art in ANSIMATION", 1, 2, 0, Row("Character", "ANSIMATION", true),
       ".llllllll...ddddddddd...llllllll....dddddddddd..", "No ", 8},
      {"character art in ASCII", 1, 0, 1, Row("Character", "ASCII", true),
       ".llllllll...ddddddddd...llllllll....ddddd.......", "Yes", 15},
      {"character art in Avatar", 1, 5, 64, Row("Character", "Avatar", true),
       ".llllllll...ddddddddd...llllllll....dddddd......", "Yes", 15},
      {"character art of an unknown file type", 1, 6, 0, Row("Character", "", true),
       ".llllllll...ddddddddd...llllllll................", "No ", 8},
      {"unknown data", 0, 1, 0, Row("Unknown", "", false),
       ".llllllll...ddddddd.............................", "No ", 8},
      {"graphics show no file type", 2, 1, 0, Row("Graphics", "", false),
       ".llllllll...dddddddd............................", "No ", 8},
      {"sound", 4, 0, 0, Row("Sound", "", false),
       ".llllllll...ddddd...............................", "No ", 8},
      {"a data type past the names", 9, 1, 0, Row("", "", false),
       ".llllllll.......................................", "No ", 8},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    RecSauceInfo Rec = LoadedRecord();
    Rec.DataType = C.DataType;
    Rec.FileType = C.FileType;
    Rec.Comments = C.Comments;
    SauceRec = Rec;
    HasSauce = true;
    ScreenKeys Rig;
    ShowForm(Rig);
    // Row 9 holds the DataType line, and row 15 the Comments value starting at column 24.
    EXPECT_EQ(Rig.Chars(9, 12, 59), C.Row9);
    EXPECT_EQ(TextColours(Rig, 9, 12, 59), C.Row9Colours);
    EXPECT_EQ(Rig.Chars(15, 24, 26), C.Comment);
    EXPECT_EQ(zConsole::GetAttrAt(24, 15), C.CommentAttr);
  }
}

TEST_F(SauceForm, ShouldShowTheRecordsOwnWidthAndHeightForEveryDataType) {
  struct Case {
    uint8_t DataType;
    uint16_t TInfo1, TInfo2;
    const char* Width;
    const char* Height;
  };
  // Width and height come from TInfo1 and TInfo2 whatever the data type, left-aligned in five
  // columns, so 65535 fills them all.
  for (const Case C : {Case{1, 300, 1000, "300  ", "1000 "}, Case{0, 160, 65535, "160  ", "65535"},
                       Case{2, 640, 480, "640  ", "480  "}}) {
    SCOPED_TRACE(int{C.DataType});
    RecSauceInfo Rec = LoadedRecord();
    Rec.DataType = C.DataType;
    Rec.TInfo1 = C.TInfo1;
    Rec.TInfo2 = C.TInfo2;
    SauceRec = Rec;
    HasSauce = true;
    ScreenKeys Rig;
    ShowForm(Rig);
    EXPECT_EQ(Rig.Chars(10, 24, 28), C.Width);
    EXPECT_EQ(Rig.Chars(11, 24, 28), C.Height);
  }
}

TEST_F(SauceForm, ShouldShowTheTextsWithoutTheBytesThatCannotBeShown) {
  RecSauceInfo Rec = LoadedRecord();
  // The title is eleven bytes: a zero after "Sun", then 0x01, "rise", 0x7F and "!". The form
  // leaves out the zero, the 0x01 and the 0x7F, and it goes on past the zero, giving "Sunrise!";
  // the 0x82 byte in the author is kept and shown.
  Put(Rec.Title, std::string("Sun\0\x01rise\x7F!", 11));
  Put(Rec.Author, "Caf\x82 ~");
  SauceRec = Rec;
  HasSauce = true;
  ScreenKeys Rig;
  ShowForm(Rig);
  EXPECT_EQ(Rig.Chars(5, 24, 32), "Sunrise! ");
  EXPECT_EQ(Rig.Chars(6, 24, 30), "Café ~ ");
}

// ---- Editing and saving

struct EditCase {
  const char* Name;
  std::string Keys;                           // in the form, before Esc ends it
  std::function<void(RecSauceInfo&)> Expect;  // the change to the loaded record
};

TEST_F(SauceForm, ShouldStoreEachEditedFieldOnYesAndKeepEveryOtherByte) {
  const EditCase Cases[] = {
      {"a new title", "T" + CtrlY + "Dusk" + Enter, [](RecSauceInfo& R) { Padded(R.Title, "Dusk"); }},
      {"a title of ten characters, then 25 blanks", "T" + CtrlY + "0123456789" + Enter,
       [](RecSauceInfo& R) { Padded(R.Title, "0123456789"); }},
      {"a title of 35 characters", "T" + CtrlY + std::string(40, 'x') + Enter,
       [](RecSauceInfo& R) { Padded(R.Title, std::string(35, 'x')); }},
      {"an emptied title", "T" + CtrlY + Enter, [](RecSauceInfo& R) { Padded(R.Title, ""); }},
      {"a longer author", "A" + std::string(" and Bo") + Enter,
       [](RecSauceInfo& R) { Padded(R.Author, "Ann and Bo"); }},
      {"a group", "G" + CtrlY + "ACiD" + Enter, [](RecSauceInfo& R) { Padded(R.Group, "ACiD"); }},
      {"a date", "D" + CtrlY + "20240131" + Enter,
       [](RecSauceInfo& R) { Put(R.Date, "20240131"); }},
      {"a short date keeps its zero bytes", "D" + CtrlY + "2024" + Enter,
       [](RecSauceInfo& R) { Put(R.Date, "2024"); }},
      {"the filler", "F" + CtrlY + "IBM EGA" + Enter,
       [](RecSauceInfo& R) { Put(R.Filler, "IBM EGA"); }},
      {"a width beyond a byte", "W" + CtrlY + "1000" + Enter,
       [](RecSauceInfo& R) { R.TInfo1 = 1000; }},
      {"a height beyond a byte", "H" + CtrlY + "4321" + Enter,
       [](RecSauceInfo& R) { R.TInfo2 = 4321; }},
      {"a height above 65535 is 65535", "H" + CtrlY + "99999" + Enter,
       [](RecSauceInfo& R) { R.TInfo2 = 65535; }},
      {"Info3", "3" + CtrlY + "700" + Enter, [](RecSauceInfo& R) { R.TInfo3 = 700; }},
      {"Info4", "4" + CtrlY + "0" + Enter, [](RecSauceInfo& R) { R.TInfo4 = 0; }},
      {"every field visited, none changed", Visits("TAGDWH34F"), [](RecSauceInfo&) {}},
      {"a field visited by Enter", Enter + Enter, [](RecSauceInfo&) {}},
      {"two fields", "T" + CtrlY + "A" + Enter + "W" + CtrlY + "132" + Enter,
       [](RecSauceInfo& R) {
         Padded(R.Title, "A");
         R.TInfo1 = 132;
       }},
  };
  for (const EditCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Every case starts over with the record, the flags and the settings file, so Modified and
    // SettingsWritten speak only of this case.
    ResetEditorState();
    std::filesystem::remove(SettingsFileName);
    SauceRec = LoadedRecord();
    HasSauce = true;
    {
      ScreenKeys Rig;
      Rig.Fill('.', 7);
      // Esc ends the form, and Y answers its question whether to store the record.
      Rig.Press(C.Keys + Esc + "Y");
      EditSauceData();
      EXPECT_FALSE(Rig.RanOutOfKeys());
      EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), DottedScreen) << "the screen comes back";
    }
    RecSauceInfo Want = LoadedRecord();
    // Want is the loaded record with just this case's change. Even the cases that change nothing
    // expect Modified and a written settings file, because a visited field counts as an edit that
    // brings the question.
    C.Expect(Want);
    EXPECT_EQ(Bytes(SauceRec), Bytes(Want)) << Differences(Want, SauceRec);
    EXPECT_TRUE(HasSauce);
    EXPECT_TRUE(Modified);
    EXPECT_TRUE(SettingsWritten());
  }
}

TEST_F(SauceForm, ShouldKeepTheRecordsNumbersWhenAnotherFieldIsEdited) {
  struct Case {
    uint8_t DataType;
    uint16_t TInfo1, TInfo2, TInfo3, TInfo4;
  };
  // Numbers beyond a byte, for every kind of data type.
  for (const Case C : {Case{1, 300, 1000, 16, 3}, Case{0, 300, 65535, 256, 9999},
                       Case{2, 640, 480, 4, 65535}, Case{5, 1, 0, 0, 0}}) {
    SCOPED_TRACE(int{C.DataType});
    ResetEditorState();
    RecSauceInfo Loaded = LoadedRecord();
    Loaded.DataType = C.DataType;
    Loaded.TInfo1 = C.TInfo1;
    Loaded.TInfo2 = C.TInfo2;
    Loaded.TInfo3 = C.TInfo3;
    Loaded.TInfo4 = C.TInfo4;
    SauceRec = Loaded;
    HasSauce = true;
    RunForm("T" + CtrlY + "Dusk" + Enter + Visits("WH34") + Esc + "Y");
    RecSauceInfo Want = Loaded;
    Padded(Want.Title, "Dusk");
    EXPECT_EQ(Bytes(SauceRec), Bytes(Want)) << Differences(Want, SauceRec);
  }
}

TEST_F(SauceForm, ShouldGiveBackByteForByteATextLeftAsItWasShown) {
  RecSauceInfo Loaded = LoadedRecord();
  // Bytes the form cannot show: after a zero, a control byte, blanks as
  // padding in place of zeros.
  Put(Loaded.Title, std::string("Sun\0rise\x01", 9));
  Put(Loaded.Author, "Ann" + std::string(17, ' '));
  Put(Loaded.Group, std::string("ACiD\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x1A", 20));
  Put(Loaded.Filler, std::string("IBM VGA\0\xFF", 9));
  SauceRec = Loaded;
  HasSauce = true;
  // Title, author, group and filler are visited with Enter and only the width is edited, so every
  // hidden byte must come back and Want differs from Loaded in TInfo1 alone.
  RunForm(Visits("TAGF") + "W" + CtrlY + "90" + Enter + Esc + "Y");
  RecSauceInfo Want = Loaded;
  Want.TInfo1 = 90;
  EXPECT_EQ(Bytes(SauceRec), Bytes(Want)) << Differences(Want, SauceRec);
}

// A field read from a file may be padded with zero bytes or with blanks:
// neither is part of its text, so a character typed at its end follows
// the text.
TEST_F(SauceForm, ShouldWriteAnEditedTextFromTheLeftPaddedWithBlanks) {
  RecSauceInfo Loaded = LoadedRecord();
  Put(Loaded.Title, std::string("Sun\0rise\x01", 9));
  Padded(Loaded.Author, "Ann");
  SauceRec = Loaded;
  HasSauce = true;
  // Typing "!" at the end of a title shown as "Sunrise" drops the hidden zero and 0x01 and stores
  // "Sunrise!" padded with blanks; "Ann" followed by blanks becomes "Ann!" followed by blanks.
  RunForm("T!" + Enter + "A!" + Enter + Esc + "Y");
  RecSauceInfo Want = Loaded;
  Padded(Want.Title, "Sunrise!");
  Padded(Want.Author, "Ann!");
  EXPECT_EQ(Bytes(SauceRec), Bytes(Want)) << Differences(Want, SauceRec);
}

TEST_F(SauceForm, ShouldLeaveTheRecordAndTheSettingsAloneOnNoOrWithoutAnEdit) {
  struct Case {
    const char* Name;
    std::string Keys;
  };
  // Without an edit no question is asked: the "Y" after Esc stays unread.
  const Case Cases[] = {
      {"NO", "T" + CtrlY + "Dusk" + Enter + "W" + CtrlY + "1" + Enter + Esc + "N"},
      {"NO after a visit", Enter + Enter + Esc + "N"},
      {"Esc at once", Esc + "Y"},
      {"moving about", Down + Down + Down + Up + Esc + "Y"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // With a loaded record, and with HasSauce false over a value-initialised record, Before must
    // come back byte for byte and HasSauce must stay unchanged.
    for (const bool Had : {true, false}) {
      SCOPED_TRACE(Had ? "a loaded record" : "no record");
      ResetEditorState();
      const RecSauceInfo Before = Had ? LoadedRecord() : RecSauceInfo{};
      SauceRec = Before;
      HasSauce = Had;
      RunForm(C.Keys);
      EXPECT_EQ(Bytes(SauceRec), Bytes(Before)) << Differences(Before, SauceRec);
      EXPECT_EQ(HasSauce, Had);
      EXPECT_FALSE(Modified);
      EXPECT_FALSE(SettingsWritten());
    }
  }
}

// ---- A document without a record

class NewSauce : public SauceForm {
 protected:
  // Three layers, the last one with rows 1-7 used.
  void MakePicture() {
    AddLayer("two");
    AddLayer("three");
    // Writing an empty text to rows 8 to 25 of the third layer leaves row 7 as its last used row.
    for (uint8_t Row = 8; Row <= 25; ++Row) zBlock::WriteRowText(LayerImages[3], 0, Row, "", 0);
    HasSauce = false;
  }
};

TEST_F(NewSauce, ShouldStartFromARecordForThePicture) {
  MakePicture();
  ScreenKeys Rig;
  ShowForm(Rig);
  // A record made for the picture is character art of file type ANSI with width 80, a height taken
  // from the layers, an empty title and no comments.
  EXPECT_EQ(Rig.Chars(9, 12, 51), " DataType   Character   FileType    ANSI");
  EXPECT_EQ(Rig.Chars(10, 24, 28), "80   ");
  EXPECT_EQ(Rig.Chars(11, 24, 28), "57   ");  // 25 + 25 + 7
  EXPECT_EQ(Rig.Chars(5, 24, 26), "   ");
  EXPECT_EQ(Rig.Chars(15, 24, 25), "No");
}

TEST_F(NewSauce, ShouldStoreTheNewRecordOnYesAndMarkTheDocument) {
  MakePicture();
  RunForm("TDusk" + Enter + Esc + "Y");
  // A new record leaves zero every byte the form does not set: Date, FileSize, TInfo3, TInfo4,
  // Comments, Flags and Filler. Author and group are written as blanks although they are empty.
  RecSauceInfo Want{};
  Put(Want.ID, "SAUCE");
  Put(Want.Version, "00");
  Padded(Want.Title, "Dusk");
  Padded(Want.Author, "");
  Padded(Want.Group, "");
  Want.DataType = 1;
  Want.FileType = 1;
  Want.TInfo1 = 80;
  Want.TInfo2 = 57;
  EXPECT_EQ(Bytes(SauceRec), Bytes(Want)) << Differences(Want, SauceRec);
  EXPECT_TRUE(HasSauce);
  EXPECT_TRUE(Modified);
  EXPECT_TRUE(SettingsWritten());
}

TEST_F(NewSauce, ShouldCountOneRowForAnEmptyLastLayer) {
  // The layer at index 1 is cleared on every row; an empty last layer still counts as one row, so
  // the height is 1.
  for (uint8_t Row = 1; Row <= 25; ++Row) zBlock::WriteRowText(LayerImages[1], 0, Row, "", 0);
  ScreenKeys Rig;
  ShowForm(Rig);
  EXPECT_EQ(Rig.Chars(11, 24, 28), "1    ");
}

// ---- The settings file

TEST_F(SauceForm, ShouldWriteTheSettingsOnYes) {
  SauceRec = LoadedRecord();
  HasSauce = true;
  // The Artist line shows that the saved file holds the Settings values current at the save.
  Settings.Artist = "Someone";
  RunForm(Enter + Enter + Esc + "Y");
  EXPECT_NE(FileText(SettingsFileName).find("Artist=Someone"), std::string::npos);
}

TEST_F(SauceForm, ShouldStoreTheRecordWhenTheSettingsCannotBeWritten) {
  // A directory where the settings file should be.
  std::filesystem::create_directory(SettingsFileName);
  SauceRec = LoadedRecord();
  HasSauce = true;
  ScreenKeys Rig;
  // The notice waits for a key after the last one.
  ASSERT_TRUE(RunAndShowWaiting(Rig, "T" + CtrlY + "Dusk" + Enter + Esc + "Y", EditSauceData));
  // The notice's text is looked for anywhere in row 12. The edited record is still stored and the
  // document marked Modified, although the settings could not be saved.
  EXPECT_NE(Rig.Chars(12, 1, 80).find("Error Writing File!"), std::string::npos);
  RecSauceInfo Want = LoadedRecord();
  Padded(Want.Title, "Dusk");
  EXPECT_EQ(Bytes(SauceRec), Bytes(Want)) << Differences(Want, SauceRec);
  EXPECT_TRUE(Modified);
}

// ---- The comment lines

class CommentBox : public ::testing::Test {
 protected:
  // This fixture needs no temporary directory, since its tests call only ShowSauceComments and
  // check the screen.
  void SetUp() override {
    ResetEditorState();
    SauceRec = LoadedRecord();
  }
  void TearDown() override { FreeLayers(); }
};

std::vector<std::string> Numbered(int N) {
  std::vector<std::string> L;
  for (int I = 1; I <= N; ++I) L.push_back("line " + std::to_string(I));
  return L;
}

// The inside of the box: Lines from its second row on, at column 7.
std::vector<std::string> BoxWith(const std::vector<std::string>& Lines) {
  // The box is 71 columns wide, with a border on each side of a 69-column inside, and 13 rows
  // tall: the title row, screen rows 5 to 15, and the bottom border. Row 5 stays blank and rows 6
  // to 15 take Lines[0] to Lines[9], each after one blank and padded to 69, so a 64-character line
  // gets 1 + 64 + 4.
  const std::string Inside(69, ' ');
  std::vector<std::string> Rows = {"┌ Sauce Comments " + Times(53, "─") + "┐"};
  for (int Row = 5; Row <= 15; ++Row) {
    std::string Text = Inside;
    const std::size_t I = static_cast<std::size_t>(Row - 6);
    if (Row >= 6 && I < Lines.size())
      Text = " " + Lines[I] + Inside.substr(0, 68 - Lines[I].size());
    Rows.push_back("│" + Text + "│");
  }
  Rows.push_back("└" + Times(69, "─") + "┘");
  return Rows;
}

TEST_F(CommentBox, ShouldShowTheLinesThereAreUpToTen) {
  struct Case {
    const char* Name;
    uint8_t Comments;
    std::vector<std::string> Held;
    std::vector<std::string> Shown;
  };
  // The box shows the smallest of the Comments count, the number of lines held, and ten. Each
  // control byte shows as '?', and a line is cut at 64 characters.
  const Case Cases[] = {
      {"one line", 1, Numbered(1), Numbered(1)},
      {"two lines", 2, Numbered(2), Numbered(2)},
      {"a count beyond the lines held", 5, Numbered(2), Numbered(2)},
      {"more lines held than counted", 2, Numbered(4), Numbered(2)},
      {"no count", 0, Numbered(3), {}},
      {"no lines", 3, {}, {}},
      {"ten", 10, Numbered(10), Numbered(10)},
      {"more than ten", 14, Numbered(14), Numbered(10)},
      {"control bytes as stand-ins",
       1,
       {std::string("a\x01"
                    "b\rc\x1B[2J\0d",
                    11)},
       {"a?b?c?[2J?d"}},
      {"a line longer than a comment line is cut",
       1,
       {std::string(100, 'w')},
       {std::string(64, 'w')}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    SauceRec.Comments = C.Comments;
    SauceComments = C.Held;
    ScreenKeys Rig;
    Rig.Fill('.', 7);
    // CharPicture(5, 4, 75, 16) reads the 71 by 13 area that BoxWith describes.
    ASSERT_TRUE(RunAndShowWaiting(Rig, "", ShowSauceComments)) << "it waits for a key";
    ExpectPicture(BoxWith(C.Shown), Rig.CharPicture(5, 4, 75, 16), C.Name);
  }
}

TEST_F(CommentBox, ShouldTakeOneWholeKey) {
  SauceRec.Comments = 1;
  SauceComments = Numbered(1);
  ScreenKeys Rig;
  Rig.Fill('.', 7);
  // Up is pressed as two bytes before "z"; the viewer must take both, which leaves "z" as the next
  // key read.
  Rig.Press(Up + "z");
  ShowSauceComments();
  EXPECT_EQ(Rig.CharPicture(1, 1, 80, 25), DottedScreen) << "the screen comes back";
  EXPECT_EQ(zConsole::ReadKey(), 'z') << "both halves of Up are taken";
}

}  // namespace
