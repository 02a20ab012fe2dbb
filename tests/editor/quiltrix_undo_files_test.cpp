// The undo files on disk: written only to a free name or over the run's own
// file, and only the run's own files erased.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "EditorRig.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"

using namespace quiltrix;

namespace {

class UndoFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ok());
    Settings.Path = Dir.Name();
    ForgetUndoFiles();
  }
  void TearDown() override {
    ForgetUndoFiles();
    Settings.Path.clear();
  }

  std::string Slot(int K) const { return Dir.Path("undo" + std::to_string(K) + ".ans"); }

  // The names in the directory, sorted, each followed by a blank.
  std::string Listing() const {
    std::string Names;
    std::vector<std::string> All;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Name()))
      All.push_back(Entry.path().filename());
    std::sort(All.begin(), All.end());
    for (const std::string& Name : All) Names += Name + " ";
    return Names;
  }

  EditorRig Rig;
  TTempDir Dir;
};

TEST_F(UndoFiles, ShouldWriteAndEraseOnlyTheFilesOfThisRun) {
  const struct {
    const char* Why;
    std::function<void(const std::string& Name)> Before;  // before the first snapshot
    std::function<void(const std::string& Name)> Between;  // between the two
    bool First, Second;  // whether each snapshot is written
    std::string Left;    // what the name holds after Exit; "<missing>" for nothing
  } Cases[] = {
      {"a free name", nullptr, nullptr, true, true, "<missing>"},
      {"a picture of the user's there before the run",
       [](const std::string& Name) { PutFile(Name, "the user's picture"); }, nullptr, false, false,
       "the user's picture"},
      {"a link that leads nowhere",
       [](const std::string& Name) { symlink("elsewhere.ans", Name.c_str()); }, nullptr, false,
       false, "<missing>"},
      {"the user's file put in the place of the run's",
       nullptr,
       [](const std::string& Name) {
         std::filesystem::remove(Name);
         PutFile(Name, "saved over it");
       },
       true, false, "saved over it"},
      {"the run's file removed by the user", nullptr,
       [](const std::string& Name) { std::filesystem::remove(Name); }, true, true, "<missing>"},
  };
  int K = 0;
  for (const auto& C : Cases) {
    const std::string Name = Slot(++K);
    if (C.Before) C.Before(Name);
    EXPECT_EQ(WriteUndoFile(static_cast<uint8_t>(K), "first"), C.First) << C.Why;
    if (C.First) {
      EXPECT_EQ(FileText(Name), "first") << C.Why;
    }
    if (C.Between) C.Between(Name);
    EXPECT_EQ(WriteUndoFile(static_cast<uint8_t>(K), "second"), C.Second) << C.Why;
    if (C.Second) {
      EXPECT_EQ(FileText(Name), "second") << C.Why;
    }
  }
  DeleteUndoFiles();
  K = 0;
  for (const auto& C : Cases) EXPECT_EQ(FileText(Slot(++K)), C.Left) << C.Why;
  EXPECT_EQ(Listing(), "undo2.ans undo3.ans undo4.ans ");
  EXPECT_FALSE(TestFiles::Exists(Dir.Path("elsewhere.ans"))) << "the link is not followed";
}

// Through the snapshots of the editor: the user's undo2.ans survives three
// snapshots and Exit, and undo still puts back the one kept in memory.
TEST_F(UndoFiles, ShouldSkipTheFileOfTheUsersOwnAndStillUndo) {
  PutFile(Slot(2), "the user's picture");
  PutFile(Slot(21), "no undo file");
  for (const char Mark : {'a', 'b', 'c'}) {
    m_Types::CellAt(LayerImages[CurLayer].Data, 1, 1) = m_Types::TCharInfo{7, Mark};
    UndoTick(20, LayerImages[CurLayer]);
  }
  EXPECT_NE(FileText(Slot(1)).find('a'), std::string::npos);
  EXPECT_NE(FileText(Slot(3)).find('c'), std::string::npos);
  EXPECT_EQ(FileText(Slot(2)), "the user's picture");
  Rig.Keys("\x1A\x1A");
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, 'b');
  DeleteUndoFiles();
  EXPECT_EQ(Listing(), "undo2.ans undo21.ans ");
  EXPECT_EQ(FileText(Slot(2)), "the user's picture");
}

TEST_F(UndoFiles, ShouldWriteInAWorkingDirectoryOfAnyLength) {
  for (const std::size_t Length : {300u, 600u}) {
    const std::string Deep = TestFiles::MakeDeepDir(Dir.Name(), Length);
    Settings.Path = Deep;
    EXPECT_EQ(UndoFileName(1), Deep + "/undo1.ans") << Length;
    EXPECT_TRUE(WriteUndoFile(1, "snapshot")) << Length;
    EXPECT_EQ(FileText(Deep + "/undo1.ans"), "snapshot") << Length;
    DeleteUndoFiles();
    EXPECT_TRUE(std::filesystem::is_empty(Deep)) << Length;
    std::filesystem::remove_all(Dir.Path(std::string(100, 'a')));
  }
}

}  // namespace
