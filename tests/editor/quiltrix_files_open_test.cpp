// Opening a document, a new document, and one screen into a layer: what
// changes, what a failure leaves, and when unsaved work is offered for saving.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FilesRig.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zBlock_Loaders.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace filestest;
using namespace TermKeys;

namespace {

using OpenTest = FilesTest;

// Builds the bytes of one layer pair: a layer record under Name, and a blank image with Text in
// row 1 from column 1 in attribute 7. Appending several results gives a file of several layers, as
// the tests with many pairs do.
std::string OneLayerQlx(const std::string& Name, const std::string& Text) {
  zBlock::TLayerRec Rec{};
  zBlock::SetLayerName(Rec, Name);
  m_Types::TConsoleImageRec Image{};
  zConsole::BlankImage(Image);
  for (std::size_t I = 0; I < Text.size(); ++I)
    m_Types::CellAt(Image.Data, static_cast<int>(I) + 1, 1) = {7, Text[I]};
  std::string Bytes;
  zBlock::AppendLayerPair(Bytes, Rec, Image);
  return Bytes;
}

// The document as the tests set it up: two layers, a record, a comment,
// a name, unsaved changes.
void MakeDocument() {
  // Adds a second layer, because ExpectMyDocument later checks for two layers.
  AddLayer("Second");
  PutText(1, 1, "mine 1");
  PutText(2, 1, "mine 2");
  HasSauce = true;
  SauceRec = MakeSauce("Mine", 1);
  SauceComments = {"my comment"};
  FileName = "/somewhere/mine.qlx";
  // Marked modified last. Tests that must reach the browser without a save question clear Modified
  // again after this call.
  MarkModified();
}

// The document is still the one MakeDocument made.
void ExpectMyDocument(const char* Why) {
  // Why names the case in every failure, since the helper runs inside case loops.
  EXPECT_EQ(LayerCount, 2) << Why;
  EXPECT_EQ(LayerRow(1, 1, 6), "mine 1") << Why;
  EXPECT_EQ(LayerRow(2, 1, 6), "mine 2") << Why;
  EXPECT_TRUE(HasSauce) << Why;
  EXPECT_EQ(RecordBytes(SauceRec), RecordBytes(MakeSauce("Mine", 1))) << Why;
  EXPECT_EQ(SauceComments, std::vector<std::string>{"my comment"}) << Why;
  EXPECT_EQ(FileName, "/somewhere/mine.qlx") << Why;
  // Callers that cleared Modified to skip the question set it back before calling this, so this
  // check only tells whether the command changed the flag.
  EXPECT_TRUE(Modified) << Why;
}

TEST_F(OpenTest, ShouldOpenAnAnsiFileWithItsRecordAndComments) {
  Put("first.ans", ArtWithComments("first", {"one", "two"}, "First"));
  Put("second.ans", ArtWithComments("second", {"three", "four"}, "Second"));
  // The cursor is moved away from the corner first, so the check on WhereX and WhereY shows that
  // opening homes it.
  zConsole::GotoXY(30, 12);
  // The keys for both browsers are queued together. The first open leaves the document unmodified,
  // so the second open asks no save question and goes straight to its browser.
  Rig.Press(OpenKeys("first.ans") + OpenKeys("second.ans"));
  ASSERT_TRUE(OpenDocument());
  EXPECT_EQ(SauceComments, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(zConsole::WhereX(), 1);
  EXPECT_EQ(zConsole::WhereY(), 1);
  EXPECT_EQ(zConsole::GetCharAt(1, 1), 'f') << "the layer is shown";
  // Opening a second file must replace the comments, not add to them.
  ASSERT_TRUE(OpenDocument());
  EXPECT_EQ(SauceComments, (std::vector<std::string>{"three", "four"})) << "the next file's replace them";
  EXPECT_TRUE(HasSauce);
  EXPECT_EQ(RecordBytes(SauceRec), RecordBytes(MakeSauce("Second", 2)));
  EXPECT_EQ(FileName, Path("second.ans"));
  EXPECT_FALSE(Modified);
  EXPECT_EQ(LayerRow(1, 1, 6), "second");
}

// The file replaces the document: nothing of the three layers before is
// left, whichever layer was current.
TEST_F(OpenTest, ShouldReplaceTheDocumentWithTheFileOpened) {
  Put("one.qlx", OneLayerQlx("Loaded", "from the file"));
  Put("pages.ans", NumberedLines(50));
  const struct {
    const char* Name;
    std::string Keys;
    int Layers;
    const char* Top;       // layer 1, row 1
    const char* LastName;  // the last layer's name
  } Cases[] = {
      {"a QLX file of one layer", OpenKeys("one.qlx"), 1, "from the file", "Loaded"},
      {"two pages of ANSI, spread", OpenKeys("pages.ans") + "y", 2, "line 1", "pages #2"},
      {"two pages of ANSI, one kept", OpenKeys("pages.ans") + "n", 1, "line 1", "Layer #1"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    MakeDocument();
    // A third layer with layer 2 current shows that opening drops every layer whatever CurLayer
    // was, and sets CurLayer back to 1.
    AddLayer("Third");
    PutText(3, 2, "mine 3");
    CurLayer = 2;
    // Unmodified, so OpenDocument asks nothing and the queued keys go to the browser.
    Modified = false;
    Keys.Press(C.Keys);
    ASSERT_TRUE(OpenDocument());
    EXPECT_EQ(LayerCount, C.Layers);
    // Layer images are indexed from 1, so the vector always holds one entry more than LayerCount.
    EXPECT_EQ(LayerImages.size(), C.Layers + 1u);
    EXPECT_EQ(CurLayer, 1);
    EXPECT_EQ(LayerRow(1, 1, static_cast<int>(std::strlen(C.Top))), C.Top);
    EXPECT_EQ(zConsole::GetCharAt(1, 1), C.Top[0]) << "layer 1 is shown";
    EXPECT_EQ(zBlock::GetLayerName(LayerRecs[LayerCount]), C.LastName);
    if (C.Layers == 2) {
      EXPECT_EQ(LayerRow(2, 1, 7), "line 26");
    }
    EXPECT_FALSE(HasSauce);
    // The record must go back to a zero-initialised one, not keep the earlier document's fields.
    EXPECT_EQ(RecordBytes(SauceRec), RecordBytes(zANSI::RecSauceInfo{}));
    EXPECT_TRUE(SauceComments.empty());
    EXPECT_FALSE(Modified);
  }
}

TEST_F(OpenTest, ShouldChangeNothingWhenAFileCannotBeOpened) {
  Put("notes.txt", "text");
  Put("tall.ans", NumberedLines(251));
  Put("short.qlx", "less than a layer");
  // A named pipe with an .ans extension passes the extension check, so the failure must come from
  // reading it.
  ASSERT_EQ(mkfifo(Path("pipe.ans").c_str(), 0644), 0);
  const struct {
    const char* Name;
    const char* Shown;
  } Cases[] = {
      {"notes.txt", UnknownTypeText},
      {"tall.ans", TooTallText},
      {"short.qlx", ErrorOpeningText},
      {"pipe.ans", ErrorOpeningText},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    MakeDocument();
    Modified = false;  // no question first
    Keys.Press(OpenKeys(C.Name));
    // The command stops at the error message and waits for a key. RunUntilWaiting returns there so
    // Shows can read the screen.
    RunUntilWaiting([] { OpenDocument(); });
    EXPECT_TRUE(Shows(C.Shown)) << C.Name;
    // Set back to true only so ExpectMyDocument can check everything else unchanged.
    Modified = true;
    ExpectMyDocument(C.Name);
  }
}

TEST_F(OpenTest, ShouldChangeNothingOnEsc) {
  MakeDocument();
  Modified = false;
  Rig.Press(Esc);
  // Esc in the browser makes OpenDocument return false before anything is replaced.
  EXPECT_FALSE(OpenDocument());
  Modified = true;
  ExpectMyDocument("Esc in the browser");
}

TEST_F(OpenTest, ShouldTellThatLayersWereLeftOutAfterOpening) {
  std::string Many;
  // Writes 31 pairs named L1 to L31. Only the first 30 are loaded, the message tells of the rest,
  // and the file still counts as opened and saved.
  for (int K = 1; K <= 31; ++K) Many += OneLayerQlx("L" + std::to_string(K), "layer " + std::to_string(K));
  Put("many.qlx", Many);
  Rig.Press(OpenKeys("many.qlx"));
  RunUntilWaiting([] { OpenDocument(); });
  EXPECT_TRUE(Shows(TooManyLayersText));
  EXPECT_EQ(LayerCount, 30);
  EXPECT_EQ(FileName, Path("many.qlx"));
  EXPECT_FALSE(Modified);
}

// Unsaved work is offered for saving first; a save that does not happen
// stops the command before anything is lost.
TEST_F(OpenTest, ShouldOfferUnsavedWorkForSavingBeforeNewOrOpen) {
  Put("other.ans", "other picture");
  Put("plain", "not a directory");
  const struct {
    const char* Name;
    bool (*Command)();
    std::string Keys;
    bool Done;
    // An empty string means no file may be written.
    const char* Saved;  // the file the document went to, '' for none
  } Cases[] = {
      {"Open, YES and saved", OpenDocument, "y" + SaveKeys("saved.qlx") + OpenKeys("other.ans"), true,
       "saved.qlx"},
      {"Open, NO", OpenDocument, "n" + OpenKeys("other.ans"), true, ""},
      {"Open, YES and Esc", OpenDocument, "y" + Esc, false, ""},
      {"New, YES and saved", NewDocument, "y" + SaveKeys("saved.qlx"), true, "saved.qlx"},
      {"New, NO", NewDocument, "n", true, ""},
      {"New, YES and Esc", NewDocument, "y" + Esc, false, ""},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    // Removed before each case, so the existence check at the end belongs to this case only.
    std::filesystem::remove(Path("saved.qlx"));
    MakeDocument();
    Keys.Press(C.Keys);
    EXPECT_EQ(C.Command(), C.Done) << C.Name;
    // No keys left over means the command asked exactly the questions the case expected, no fewer.
    EXPECT_FALSE(Keys.RanOutOfKeys()) << C.Name;
    if (C.Done) {
      EXPECT_FALSE(Modified) << C.Name;
      // A completed command renames the document: to the opened file for Open, and to the new
      // default name for New.
      EXPECT_NE(FileName, "/somewhere/mine.qlx") << C.Name;
    } else {
      ExpectMyDocument(C.Name);
    }
    EXPECT_EQ(std::filesystem::exists(Path("saved.qlx")), *C.Saved != '\0') << C.Name;
    if (*C.Saved) {
      // MakeDocument sets a record, so the save holds two 8135-byte layer pairs plus the 128-byte
      // record.
      EXPECT_EQ(Read(C.Saved).size(), 2 * 8135u + 128) << C.Name << ": two layers, the record";
    }
  }
}

TEST_F(OpenTest, ShouldMakeOneBlankLayerForANewDocument) {
  MakeDocument();
  AddLayer("Third");
  CurLayer = 3;
  // A stray byte in the old record shows that the new layer record is built fresh, with only the
  // name and the index set.
  LayerRecs[1].Reserved[5] = 9;
  Modified = false;
  // No keys are queued: unmodified work brings no question, and New asks nothing else.
  Rig.Press("");
  ASSERT_TRUE(NewDocument());
  EXPECT_EQ(LayerCount, 1);
  EXPECT_EQ(CurLayer, 1);
  EXPECT_EQ(LayerImages.size(), 2u);
  m_Types::TConsoleImageRec Blank{};
  zConsole::BlankImage(Blank);
  EXPECT_EQ(std::memcmp(&LayerImages[1].Data, &Blank.Data, sizeof Blank.Data), 0);
  zBlock::TLayerRec Rec{};
  zBlock::SetLayerName(Rec, "Layer #1");
  Rec.Index = 1;
  EXPECT_EQ(std::memcmp(&LayerRecs[1], &Rec, sizeof Rec), 0) << "zero bytes but the name and index";
  EXPECT_FALSE(HasSauce);
  EXPECT_EQ(RecordBytes(SauceRec), RecordBytes(zANSI::RecSauceInfo{}));
  EXPECT_TRUE(SauceComments.empty());
  EXPECT_EQ(FileName, "untitled.ans");
  EXPECT_FALSE(Modified);
  EXPECT_EQ(zConsole::GetCharAt(1, 1), ' ') << "the blank layer is shown";
}

// The snapshots were taken of the pictures before: undo must not put one
// of them into the document that replaced them.
TEST_F(OpenTest, ShouldForgetTheSnapshotsOfTheDocumentBefore) {
  PutText(1, 1, "before");
  // Stores a snapshot of layer 1 while it holds "before". An Undo after the open would bring that
  // text back if the ring were kept.
  UndoTick(UndoRing.Limit, LayerImages[1]);
  Put("after.ans", "after");
  Rig.Press(OpenKeys("after.ans"));
  ASSERT_TRUE(OpenDocument());
  Undo();
  EXPECT_EQ(LayerRow(1, 1, 5), "after");
  EXPECT_FALSE(Modified);
}

TEST_F(OpenTest, ShouldOpenOneScreenIntoTheCurrentLayer) {
  MakeDocument();
  Modified = false;
  // Two pairs in the file; only the first may go into the layer, and no layer is added.
  Put("one.qlx", OneLayerQlx("Loaded", "from the file") + OneLayerQlx("Next", "next"));
  Put("pic.ans", NumberedLines(30));
  Rig.Press(OpenKeys("one.qlx") + OpenKeys("pic.ans"));
  // Layer 2 is made current so the screen lands there and not in layer 1.
  CurLayer = 2;
  ASSERT_TRUE(OpenIntoLayer());
  EXPECT_EQ(LayerRow(2, 1, 13), "from the file");
  EXPECT_EQ(zBlock::GetLayerName(LayerRecs[2]), "Loaded") << "the stored name comes along";
  EXPECT_EQ(LayerCount, 2) << "the first pair only";
  // Changing one layer leaves the work unsaved, unlike a whole-document open.
  EXPECT_TRUE(Modified);
  CurLayer = 1;
  ASSERT_TRUE(OpenIntoLayer());
  EXPECT_EQ(LayerRow(1, 25, 7), "line 25");
  EXPECT_EQ(LayerRow(2, 1, 4), "from") << "the other layer stays";
  // The document's name and record stay, since only one layer changed.
  EXPECT_EQ(FileName, "/somewhere/mine.qlx");
  EXPECT_TRUE(HasSauce);
  EXPECT_EQ(RecordBytes(SauceRec), RecordBytes(MakeSauce("Mine", 1)));
}

TEST_F(OpenTest, ShouldChangeNothingWhenNoScreenIsOpenedIntoTheLayer) {
  Put("notes.txt", "text");
  Put("short.qlx", "less than a layer");
  const struct {
    const char* Name;
    std::string Keys;
    const char* Shown;  // '' for Esc
  } Cases[] = {
      {"Esc", Esc, ""},
      {"another extension", OpenKeys("notes.txt"), UnknownTypeText},
      {"no whole layer", OpenKeys("short.qlx"), ErrorOpeningText},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    MakeDocument();
    Modified = false;
    Keys.Press(C.Keys);
    // A case with a message stops at it, so it runs under RunUntilWaiting. Esc returns false at
    // once.
    if (*C.Shown) {
      RunUntilWaiting([] { OpenIntoLayer(); });
      EXPECT_TRUE(Shows(C.Shown)) << C.Name;
    } else {
      EXPECT_FALSE(OpenIntoLayer()) << C.Name;
    }
    // No screen was loaded, so the work must not become unsaved.
    EXPECT_FALSE(Modified) << C.Name;
    Modified = true;
    ExpectMyDocument(C.Name);
  }
}

}  // namespace
