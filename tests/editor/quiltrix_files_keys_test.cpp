// The file commands from the keys and the menus, through the key loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EditorRig.h"
#include "FilesRig.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_Writers.h"

using namespace quiltrix;
using namespace filestest;

namespace {

const std::string Esc = "\x1B";
// Esc before Enter opens the menus on File, from the bar; Right goes on to
// Layer. Each case starts on the bar again (a command's pull-down is the
// one the next Esc opens).
const std::string FileMenu = Esc + keys::Enter;
const std::string LayerMenu = FileMenu + keys::Right;

class FilesKeyLoop : public ::testing::Test {
 protected:
  FilesKeyLoop() {
    MakeMenuForm();
    Settings.Path = Dir.Name();
    zBlock::ResetWriters();
    zBlock::SetPrepareQuestion(AskPreparation);
    AddLayer("Second");
    PutText(1, 1, "mine 1");
    ShowImage(LayerImages[1]);
    FileName = Dir.Path("mine.qlx");
    MarkModified();
  }
  ~FilesKeyLoop() override {
    zBlock::ResetWriters();
    FreeMenuForm();
  }

  std::string Path(const std::string& Name) const { return Dir.Path(Name); }
  bool Has(const std::string& Name) const { return std::filesystem::exists(Path(Name)); }

  EditorRig Rig;
  TTempDir Dir;
};

TEST_F(FilesKeyLoop, ShouldSaveFromTheKeysAndTheMenus) {
  const struct {
    const char* Name;
    std::string Keys;
    const char* Written;  // '' for none
    bool Modified;
  } Cases[] = {
      {"Alt-S", keys::Alt('s') + Pick(3) + SaveKeys("a.asc"), "a.asc", true},
      {"Alt-S, then Esc", keys::Alt('s') + Esc, "", true},
      {"Layer > Save Layer", LayerMenu + "s" + Pick(3) + SaveKeys("l.asc"), "l.asc", true},
      {"File > Save File", FileMenu + "s" + SaveKeys("d.qlx"), "d.qlx", false},
      {"File > Export", FileMenu + "e" + Pick(3) + SaveKeys("e.asc"), "e.asc", true},
  };
  for (const auto& C : Cases) {
    FileName = Path("mine.qlx");
    MarkModified();
    OpenMenu = 0;
    Rig.Keys(C.Keys);
    EXPECT_EQ(Modified, C.Modified) << C.Name;
    EXPECT_EQ(FileName, Path(*C.Written ? C.Written : "mine.qlx")) << C.Name;
    if (*C.Written) {
      EXPECT_TRUE(Has(C.Written)) << C.Name;
    }
    EXPECT_EQ(EditorRig::ScreenText(1, 1, 6), "mine 1") << C.Name << ": the picture is shown again";
  }
}

// Open replaces the two layers with the file's one; Open Layer loads into
// the current layer and keeps the other.
TEST_F(FilesKeyLoop, ShouldOpenFromTheKeysAndTheMenus) {
  PutFile(Path("pic.ans"), "picture");
  const struct {
    const char* Name;
    std::string Keys;
    int Layers;
    bool Modified;
    const char* Shown;
  } Cases[] = {
      {"Alt-O", keys::Alt('o') + "n" + OpenKeys("pic.ans"), 1, false, "pictur"},
      {"File > Open", FileMenu + "o" + "n" + OpenKeys("pic.ans"), 1, false, "pictur"},
      {"Layer > Open Layer", LayerMenu + "o" + OpenKeys("pic.ans"), 2, true, "pictur"},
      {"File > New", FileMenu + "n" + "n", 1, false, "      "},
  };
  for (const auto& C : Cases) {
    if (LayerCount == 1) AddLayer("Second");
    PutText(1, 1, "mine 1");
    ShowImage(LayerImages[1]);
    MarkModified();
    OpenMenu = 0;
    Rig.Keys(C.Keys);
    EXPECT_EQ(LayerCount, C.Layers) << C.Name;
    EXPECT_EQ(Modified, C.Modified) << C.Name;
    EXPECT_EQ(EditorRig::LayerText(1, 1, 6), C.Shown) << C.Name;
    EXPECT_EQ(EditorRig::ScreenText(1, 1, 6), C.Shown) << C.Name << ": and shown, without the menu bar";
  }
}

TEST_F(FilesKeyLoop, ShouldTakeAnUndoSnapshotBeforeAltO) {
  Rig.Keys(keys::Alt('o') + "n" + Esc);
  EXPECT_TRUE(Has("undo1.ans"));
}

// The user wanted the work saved: when that did not happen, nothing is
// replaced and the picture is shown as it was.
TEST_F(FilesKeyLoop, ShouldStopNewAndOpenWhenTheSaveDidNotHappen) {
  PutFile(Path("plain"), "not a directory");
  const std::string Bad = SaveKeys(Path("plain") + "/saved.qlx") + keys::Enter;  // Enter: OK
  const struct {
    const char* Name;
    std::string Keys;
  } Cases[] = {
      {"Alt-O, the save fails", keys::Alt('o') + "y" + Bad},
      {"File > Open, the save fails", FileMenu + "o" + "y" + Bad},
      {"File > New, the save fails", FileMenu + "n" + "y" + Bad},
      {"File > New, the save cancelled", FileMenu + "n" + "y" + Esc},
  };
  for (const auto& C : Cases) {
    OpenMenu = 0;
    Rig.Keys(C.Keys);
    EXPECT_EQ(LayerCount, 2) << C.Name;
    EXPECT_EQ(EditorRig::LayerText(1, 1, 6), "mine 1") << C.Name;
    EXPECT_TRUE(Modified) << C.Name;
    EXPECT_EQ(FileName, Path("mine.qlx")) << C.Name;
    EXPECT_EQ(EditorRig::ScreenText(1, 1, 6), "mine 1") << C.Name << ": no menu bar is left";
  }
}

}  // namespace
