// The loaders: QLX pairs into layers, ANSI pictures into one layer or
// spread over several, the layer limit, SAUCE records and comment blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "FilesRig.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_Loaders.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace filestest;

namespace {

using LoadTest = FilesTest;

// A QLX file of Pairs layers named "file 1", "file 2", ..., each with its
// name on row 1, then Extra bytes of a cut pair and the record when given.
std::string QlxFile(int Pairs, std::size_t Extra = 0, const zANSI::RecSauceInfo* Sauce = nullptr) {
  // Each layer is one pair from AppendLayerPair, with the pairs written in order. After them come
  // Extra filler bytes, then the record bytes if a record was passed. With Extra below
  // LayerPairSize, the file ends in a cut pair, which the loader has to drop.
  std::string Bytes;
  for (int K = 1; K <= Pairs; ++K) {
    zBlock::TLayerRec Rec{};
    zBlock::SetLayerName(Rec, "file " + std::to_string(K));
    Rec.Index = static_cast<uint8_t>(K);
    m_Types::TConsoleImageRec Image{};
    // The rest of the picture is blanked first, so that only row 1 differs from layer to layer.
    zConsole::BlankImage(Image);
    const std::string Text = "pair " + std::to_string(K);
    // Column I + 1 of row 1 takes the I-th character with attribute 0x1F, so "pair 3" fills
    // columns 1 to 6.
    for (std::size_t I = 0; I < Text.size(); ++I)
      m_Types::CellAt(Image.Data, static_cast<int>(I) + 1, 1) = {0x1F, Text[I]};
    zBlock::AppendLayerPair(Bytes, Rec, Image);
  }
  Bytes += std::string(Extra, 'x');
  // The record goes after every pair and after any cut bytes, so a loader reading pairs from the
  // start reaches it last.
  if (Sauce != nullptr) Bytes += RecordBytes(*Sauce);
  return Bytes;
}

// Layers 1..LayerCount, each as "name:row 1 text", a blank between them.
std::string LayerList() {
  std::string List;
  for (int K = 1; K <= LayerCount; ++K) {
    // Only the first 8 cells of row 1 are compared; that is enough for "file 30:pair 30" and "old
    // 27".
    std::string Row = LayerRow(K, 1, 8);
    // The two-character set needs the length argument, or the literal would end at its NUL. On an
    // all-blank row, find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
    // empty.
    Row.erase(Row.find_last_not_of(std::string(" \0", 2)) + 1);  // blanks and empty cells
    // A blank goes only between entries, giving "Layer #1:old 1 Layer #2:old 2".
    List += (K > 1 ? " " : "") + zBlock::GetLayerName(LayerRecs[K]) + ":" + Row;
  }
  return List;
}

// Layers 2 to Count are added as "Layer #K", then row 1 of each layer, the first included, gets
// "old K". Count 1 only writes the text.
void MakeLayers(int Count) {
  for (int K = 2; K <= Count; ++K) AddLayer("Layer #" + std::to_string(K));
  for (int K = 1; K <= Count; ++K) PutText(K, 1, "old " + std::to_string(K));
}

// Runs Body in a forked child as the user nobody: its exit code.
int RunAsNobody(const std::function<int()>& Body) {
  // The child drops its group before its user: once the user is no longer privileged, setgid could
  // no longer succeed. It exits with 99 when either call fails. _exit keeps the child from running
  // the parent's exit handlers.
  const pid_t Pid = fork();
  if (Pid == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? Body() : 99);
  int Status = 0;
  // -1 covers a failed fork, a failed wait and a child that ended without exiting, such as one
  // killed by a signal.
  if (Pid < 0 || waitpid(Pid, &Status, 0) != Pid) return -1;
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// The pairs overwrite layers from Current onward and add layers only past the last one. At layer 4
// of 5, two pairs land on layers 4 and 5. At layer 5 of 5, the second pair becomes a new layer 6.
TEST_F(LoadTest, ShouldReadQlxPairsIntoTheLayersFromTheCurrentOne) {
  const struct {
    const char* Name;
    int Layers, Current, Pairs;
    std::size_t Extra;
    TLoadResult Result;
    const char* After;
  } Cases[] = {
      {"three pairs into one layer", 1, 1, 3, 0, TLoadResult::Loaded,
       "file 1:pair 1 file 2:pair 2 file 3:pair 3"},
      {"two pairs at layer 4 of 5 add nothing", 5, 4, 2, 0, TLoadResult::Loaded,
       "Layer #1:old 1 Layer #2:old 2 Layer #3:old 3 file 1:pair 1 file 2:pair 2"},
      {"two pairs at layer 5 of 5 add one", 5, 5, 2, 0, TLoadResult::Loaded,
       "Layer #1:old 1 Layer #2:old 2 Layer #3:old 3 Layer #4:old 4 file 1:pair 1 file 2:pair 2"},
      {"a cut last pair is no layer", 1, 1, 2, 100, TLoadResult::Loaded, "file 1:pair 1 file 2:pair 2"},
      {"a pair cut one byte short", 1, 1, 1, zBlock::LayerPairSize - 1, TLoadResult::Loaded,
       "file 1:pair 1"},
      {"no whole pair changes nothing", 2, 1, 0, 100, TLoadResult::NotOpened,
       "Layer #1:old 1 Layer #2:old 2"},
      {"an empty file changes nothing", 1, 1, 0, 0, TLoadResult::NotOpened, "Layer #1:old 1"},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    MakeLayers(C.Layers);
    CurLayer = static_cast<int8_t>(C.Current);
    Put("doc.qlx", QlxFile(C.Pairs, C.Extra));
    // The record starts non-empty. A file that did not open must leave it unchanged, while a
    // loaded file without a record must leave a zeroed record.
    zANSI::RecSauceInfo Sauce = MakeSauce("untouched");
    EXPECT_EQ(LoadQLX(Path("doc.qlx"), static_cast<uint8_t>(C.Current), Sauce), C.Result) << C.Name;
    EXPECT_EQ(LayerList(), C.After) << C.Name;
    EXPECT_FALSE(HasSauce) << C.Name;
    if (C.Result == TLoadResult::NotOpened)
      EXPECT_EQ(RecordBytes(Sauce), RecordBytes(MakeSauce("untouched"))) << C.Name;
    else
      EXPECT_EQ(RecordBytes(Sauce), RecordBytes(zANSI::RecSauceInfo{})) << C.Name << ": no record";
  }
}

// Three layers and not four shows that the record's bytes were never taken as a pair.
TEST_F(LoadTest, ShouldTakeTheQlxRecordAndNeverReadItAsAPair) {
  const zANSI::RecSauceInfo Saved = MakeSauce("Three layers");
  Put("doc.qlx", QlxFile(3, 0, &Saved));
  zANSI::RecSauceInfo Sauce{};
  ASSERT_EQ(LoadQLX(Path("doc.qlx"), 1, Sauce), TLoadResult::Loaded);
  EXPECT_EQ(LayerCount, 3);
  EXPECT_TRUE(HasSauce);
  EXPECT_EQ(RecordBytes(Sauce), RecordBytes(Saved));
}

// Thirty layers is the limit. From layer 28, pairs 1 to 3 fill layers 28 to 30; five pairs leave
// pairs 4 and 5 out, while three pairs fit exactly.
TEST_F(LoadTest, ShouldStopQlxLayersAtTheLimit) {
  const struct {
    const char* Name;
    int Layers, Current, Pairs;
    TLoadResult Result;
    int Count;
    const char* Last;  // the name of layer 30, or of the last one
  } Cases[] = {
      {"thirty pairs fit", 1, 1, 30, TLoadResult::Loaded, 30, "file 30"},
      {"thirty-one pairs", 1, 1, 31, TLoadResult::LayersLeftOut, 30, "file 30"},
      {"five pairs from layer 28", 28, 28, 5, TLoadResult::LayersLeftOut, 30, "file 3"},
      {"three pairs from layer 28 fit", 28, 28, 3, TLoadResult::Loaded, 30, "file 3"},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    MakeLayers(C.Layers);
    CurLayer = static_cast<int8_t>(C.Current);
    Put("many.qlx", QlxFile(C.Pairs));
    zANSI::RecSauceInfo Sauce{};
    EXPECT_EQ(LoadQLX(Path("many.qlx"), static_cast<uint8_t>(C.Current), Sauce), C.Result) << C.Name;
    EXPECT_EQ(LayerCount, C.Count) << C.Name;
    // Layers are counted from 1, so LayerImages holds one entry more than LayerCount.
    EXPECT_EQ(LayerImages.size(), static_cast<std::size_t>(C.Count) + 1) << C.Name;
    EXPECT_EQ(zBlock::GetLayerName(LayerRecs[LayerCount]), C.Last) << C.Name;
  }
}

// A missing path, a named pipe and a directory each give NotOpened and leave the single layer.
TEST_F(LoadTest, ShouldRefuseWhatIsNoQlxFileToRead) {
  ASSERT_EQ(mkfifo(Path("pipe.qlx").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(Path("dir.qlx").c_str(), 0755), 0);
  for (const char* Name : {"missing.qlx", "pipe.qlx", "dir.qlx"}) {
    zANSI::RecSauceInfo Sauce{};
    EXPECT_EQ(LoadQLX(Path(Name), 1, Sauce), TLoadResult::NotOpened) << Name;
    EXPECT_EQ(LayerCount, 1) << Name;
  }
}

TEST_F(LoadTest, ShouldPutAPictureOfAScreenIntoTheCurrentLayerWithoutAsking) {
  MakeLayers(2);
  CurLayer = 2;
  Put("small.ans", NumberedLines(25));
  // No keys are queued, so any question would run out of keys; 25 lines fit one layer and must not
  // ask.
  Rig.Press("");  // a question would run out of keys
  zANSI::RecSauceInfo Sauce = MakeSauce("old");
  EXPECT_EQ(LoadAnsiFile(Path("small.ans"), Sauce), TLoadResult::Loaded);
  EXPECT_FALSE(Rig.RanOutOfKeys());
  EXPECT_EQ(LayerRow(2, 25, 7), "line 25");
  EXPECT_EQ(LayerRow(1, 1, 5), "old 1") << "the other layer keeps its picture";
  // Cells past the file's text stay empty, holding '\0' rather than a blank.
  EXPECT_EQ(m_Types::CellAt(LayerImages[2].Data, 9, 1).Ch, '\0') << "a cell the file never wrote";
  EXPECT_FALSE(HasSauce);
  EXPECT_EQ(RecordBytes(Sauce), RecordBytes(zANSI::RecSauceInfo{}));
}

TEST_F(LoadTest, ShouldSpreadATallPictureOverLayersWhenTheUserAgrees) {
  const struct {
    const char* Name;
    int Lines;
    const char* Answer;
    const char* Layers;
  } Cases[] = {
      {"50 lines, YES", 50, "y", "Layer #1:line 1 picture #2:line 26"},
      {"51 lines, YES", 51, "y", "Layer #1:line 1 picture #2:line 26 picture #3:line 51"},
      {"26 lines, NO", 26, "n", "Layer #1:line 1"},
      {"250 lines, YES",
       250, "y",
       "Layer #1:line 1 picture #2:line 26 picture #3:line 51 picture #4:line 76 picture #5:line 101 "
       "picture #6:line 126 picture #7:line 151 picture #8:line 176 picture #9:line 201 "
       "picture #10:line 226"},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Put("picture.ans", NumberedLines(C.Lines));
    Keys.Press(C.Answer);
    zANSI::RecSauceInfo Sauce{};
    EXPECT_EQ(LoadAnsiFile(Path("picture.ans"), Sauce), TLoadResult::Loaded) << C.Name;
    EXPECT_FALSE(Keys.RanOutOfKeys()) << C.Name;
    EXPECT_EQ(LayerList(), C.Layers) << C.Name;
  }
}

TEST_F(LoadTest, ShouldFillEachLayerOfATallPictureFromItsFirstRow) {
  Put("picture.ans", NumberedLines(51));
  Rig.Press("y");
  zANSI::RecSauceInfo Sauce{};
  ASSERT_EQ(LoadAnsiFile(Path("picture.ans"), Sauce), TLoadResult::Loaded);
  ASSERT_EQ(LayerCount, 3);
  EXPECT_EQ(LayerRow(1, 25, 7), "line 25");
  EXPECT_EQ(LayerRow(2, 25, 7), "line 50");
  EXPECT_EQ(LayerRow(3, 1, 7), "line 51");
  for (int Y = 2; Y <= 25; ++Y)
    EXPECT_EQ(LayerRow(3, Y, 80), std::string(80, '\0')) << "row " << Y << " of the last layer is empty";
  // The empty rows of the last layer have attribute 0 as well as no character.
  EXPECT_EQ(m_Types::CellAt(LayerImages[3].Data, 1, 2).Attr, 0);
}

// The cut is made on the whole name: "averylongname #2" cut to 12 characters is "averylongnam", so
// the suffix is lost too.
TEST_F(LoadTest, ShouldNameTheLayersAfterTheFileCutTo12Characters) {
  Put("averylongname.ans", NumberedLines(30));
  Rig.Press("y");
  zANSI::RecSauceInfo Sauce{};
  ASSERT_EQ(LoadAnsiFile(Path("averylongname.ans"), Sauce), TLoadResult::Loaded);
  ASSERT_EQ(LayerCount, 2);
  EXPECT_EQ(zBlock::GetLayerName(LayerRecs[2]), "averylongnam");
}

TEST_F(LoadTest, ShouldChangeNothingForAPictureTallerThan250Lines) {
  MakeLayers(2);
  // At 251 lines, one over the limit, the picture is refused before any question is asked, and its
  // record is not taken.
  Put("tall.ans", NumberedLines(251) + "\x1A" + RecordBytes(MakeSauce("Tall")));
  HasSauce = true;
  SauceRec = MakeSauce("Mine");
  Rig.Press("");
  // SauceRec is passed as the out-record itself, so the refusal must leave both it and HasSauce as
  // they were.
  EXPECT_EQ(LoadAnsiFile(Path("tall.ans"), SauceRec), TLoadResult::TooTall);
  EXPECT_FALSE(Rig.RanOutOfKeys()) << "no question";
  EXPECT_EQ(LayerList(), "Layer #1:old 1 Layer #2:old 2");
  EXPECT_TRUE(HasSauce);
  EXPECT_EQ(RecordBytes(SauceRec), RecordBytes(MakeSauce("Mine")));
}

TEST_F(LoadTest, ShouldStopATallPictureAtTheLayerLimit) {
  MakeLayers(27);
  Put("picture.ans", NumberedLines(200));  // 8 layers: 1 and 7 appended
  Rig.Press("y");
  zANSI::RecSauceInfo Sauce{};
  EXPECT_EQ(LoadAnsiFile(Path("picture.ans"), Sauce), TLoadResult::LayersLeftOut);
  EXPECT_EQ(LayerCount, 30);
  EXPECT_EQ(LayerRow(1, 1, 6), "line 1");
  EXPECT_EQ(zBlock::GetLayerName(LayerRecs[30]), "picture #4");
  EXPECT_EQ(LayerRow(30, 1, 7), "line 76");
}

// The program writes no ".tmp" file, so one beside the picture is the user's.
TEST_F(LoadTest, ShouldTakeTheAnsiRecordAndLeaveAFileNamedAfterItAlone) {
  // The escape sequence colours the text; the comment block and the record follow it.
  Put("art.ans", ArtWithComments("\x1B[1;33mart", {"a comment"}, "Art"));
  Put("art.ans.tmp", "left over");
  zANSI::RecSauceInfo Sauce{};
  ASSERT_EQ(LoadAnsiFile(Path("art.ans"), Sauce), TLoadResult::Loaded);
  EXPECT_TRUE(HasSauce);
  EXPECT_EQ(RecordBytes(Sauce), RecordBytes(MakeSauce("Art", 1)));
  // A fourth cell holding '\0' shows that nothing after the text was drawn.
  EXPECT_EQ(LayerRow(1, 1, 4), std::string("art\0", 4)) << "the record and comments are no text";
  EXPECT_EQ(m_Types::CellAt(LayerImages[1].Data, 1, 1).Attr, 0x0E);
  // The loader must neither overwrite nor remove a file named after the picture with ".tmp" added.
  EXPECT_EQ(Read("art.ans.tmp"), "left over");
}

TEST_F(LoadTest, ShouldRefuseWhatIsNoAnsiFileToRead) {
  ASSERT_EQ(mkfifo(Path("pipe.ans").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(Path("dir.ans").c_str(), 0755), 0);
  PutText(1, 1, "mine");
  for (const char* Name : {"missing.ans", "pipe.ans", "dir.ans"}) {
    zANSI::RecSauceInfo Sauce{};
    EXPECT_EQ(LoadAnsiFile(Path(Name), Sauce), TLoadResult::NotOpened) << Name;
    EXPECT_EQ(LayerRow(1, 1, 4), "mine") << Name;
  }
}

// Open for reading only: a picture its user may not write still loads.
TEST_F(LoadTest, ShouldOpenAReadOnlyPicture) {
  Put("locked.ans", "locked");
  Put("locked.qlx", QlxFile(1));
  // Both files are read-only for everyone, and the child reads them as an unprivileged user.
  for (const char* Name : {"locked.ans", "locked.qlx"}) ASSERT_EQ(chmod(Path(Name).c_str(), 0444), 0);
  const int Code = RunAsNobody([&] {
    zANSI::RecSauceInfo Sauce{};
    const bool Ansi = LoadAnsiFile(Path("locked.ans"), Sauce) == TLoadResult::Loaded;
    const bool Qlx = LoadQLX(Path("locked.qlx"), 1, Sauce) == TLoadResult::Loaded;
    // The bits add up, so 3 means neither file loaded.
    return (Ansi ? 0 : 1) + (Qlx ? 0 : 2);
  });
  EXPECT_EQ(Code, 0) << "1: the ANSI file did not load, 2: the QLX file did not";
}

// Lines come back exactly as stored, so a line of 64 characters stays whole. A zero comment count,
// a missing COMNT marker before the record, or a count whose block would start before the file
// each give no lines.
TEST_F(LoadTest, ShouldReadTheCommentBlockBeforeTheRecord) {
  const struct {
    const char* Name;
    std::string File;
    zANSI::RecSauceInfo Sauce;
    std::vector<std::string> Comments;
  } Cases[] = {
      {"two lines", ArtWithComments("art", {"first line", std::string(64, 'w')}, "T"),
       MakeSauce("T", 2), {"first line", std::string(64, 'w')}},
      {"no comment count", "art\x1A" + RecordBytes(MakeSauce("T")), MakeSauce("T"), {}},
      {"no COMNT before the record", "art\x1A" + std::string(64, 'c') + RecordBytes(MakeSauce("T", 1)),
       MakeSauce("T", 1), {}},
      // The block would begin before the file does.
      {"a count too big for the file", "art\x1A" + RecordBytes(MakeSauce("T", 200)),
       MakeSauce("T", 200), {}},
  };
  for (const auto& C : Cases) {
    Put("c.ans", C.File);
    EXPECT_EQ(ReadSauceComments(Path("c.ans"), C.Sauce), C.Comments) << C.Name;
  }
}

}  // namespace
