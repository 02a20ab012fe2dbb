// The quiltrix binary on a pseudo-terminal: File > Open replaces the whole
// document, and Exit offers unsaved work for saving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_session.h"

using namespace e2e;

namespace {

using Document = TEditorTest;

// A QLX layer pair: the record named Name with Index, then an image that
// holds Text at row 1 in yellow on blue, blanks elsewhere, as a save of
// the editor leaves them.
std::string LayerPair(const std::string& Name, int Index, const std::string& Text) {
  std::string Rec(128, '\0');
  Rec[0] = static_cast<char>(Name.size());
  Rec.replace(1, Name.size(), Name);
  Rec[13] = static_cast<char>(Index);
  std::string Image;
  for (int Y = 1; Y <= 50; ++Y) {
    for (int X = 1; X <= 80; ++X) {
      const bool Shown = Y <= 25;
      const bool InText = Y == 1 && X <= static_cast<int>(Text.size());
      Image += Shown ? (InText ? '\x1E' : '\x07') : '\0';
      Image += Shown ? (InText ? Text[X - 1] : ' ') : '\0';
    }
  }
  Image += std::string{'\x01', '\x01', '\x07', '\x01', '\x50', '\x01', '\x19'};  // cursor, attribute, window
  return Rec + Image;
}

// An ANSI picture of Lines lines, line i reading "page line i".
std::string PageLines(int Lines) {
  std::string Text;
  for (int I = 1; I <= Lines; ++I) Text += "page line " + std::to_string(I) + (I < Lines ? "\r\n" : "");
  return Text;
}

TEST_F(Document, ShouldReplaceTheDocumentWithTheFileOpened) {
  const std::string Qlx = LayerPair("first", 1, "qlx page 1") + LayerPair("second", 2, "qlx page 2");
  ASSERT_TRUE(WriteFile("doc.qlx", Qlx));
  ASSERT_TRUE(WriteFile("pages.ans", PageLines(50)));
  ASSERT_TRUE(Start());
  const struct {
    const char* File;
    std::string Answers;  // to the questions after the file is chosen
    const char* LayerOne;
    const char* LayerTwo;
    const char* LayerTwoName;
  } Cases[] = {
      {"doc.qlx", "", "qlx page 1", "qlx page 2", "second"},
      {"pages.ans", "y", "page line 1", "page line 26", "pages #2"},
  };
  int N = 0;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.File);
    // A document of three layers, the second one current.
    ASSERT_TRUE(Menu('m', "n"));
    ASSERT_TRUE(ShowsLayers("1/1"));
    ASSERT_TRUE(Type("old one"));
    ASSERT_TRUE(Menu('l', "a\r"));
    ASSERT_TRUE(Menu('l', "a\r"));
    ASSERT_TRUE(GoToLayer(3, 3));
    ASSERT_TRUE(Type("old three"));
    ASSERT_TRUE(GoToLayer(2, 3));
    ASSERT_TRUE(Type("old two"));

    ASSERT_TRUE(Menu('m', "o"));
    ASSERT_TRUE(WaitFor("Save File?"));
    ASSERT_TRUE(Type("n" + OpenName(C.File) + C.Answers));
    ASSERT_TRUE(ShowsLayers("1/2")) << "layer 1 of the file's two";
    TScreen S = Screen();
    EXPECT_EQ(S.Row(1).substr(0, 12), (C.LayerOne + std::string(12, ' ')).substr(0, 12)) << S.Text();
    EXPECT_TRUE(S.Contains(C.File)) << "the status bar names the file\n" << S.Text();
    EXPECT_FALSE(S.Contains("old")) << S.Text();
    ASSERT_TRUE(GoToLayer(2, 2));
    S = Screen();
    EXPECT_EQ(S.Row(1).substr(0, 12), (C.LayerTwo + std::string(12, ' ')).substr(0, 12)) << S.Text();
    EXPECT_FALSE(S.Contains("old")) << "nothing of the old layer 2\n" << S.Text();
    EXPECT_TRUE(S.Contains(C.LayerTwoName)) << S.Text();

    const std::string Saved = "saved-" + std::to_string(++N) + ".qlx";
    ASSERT_TRUE(SaveQlx(Saved));
    const std::string Bytes = ReadFile(Saved).value_or("");
    ASSERT_EQ(Bytes.size(), 2 * 8135u);
    if (std::string(C.File) == "doc.qlx") {
      EXPECT_TRUE(Bytes == Qlx) << "the file written back unchanged";
    }
  }
}

// While the question of a tall picture is open, the document being
// replaced is put aside: a terminal closed then must not lose it.
TEST_F(Document, ShouldRecoverTheDocumentBeingReplacedWhenTheTerminalClosesDuringOpen) {
  ASSERT_TRUE(WriteFile("pages.ans", PageLines(50)));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("unsaved work"));
  ASSERT_TRUE(Menu('l', "a\r"));
  ASSERT_TRUE(Menu('m', "o"));
  ASSERT_TRUE(WaitFor("Save File?"));
  ASSERT_TRUE(Type("n" + OpenName("pages.ans")));
  ASSERT_TRUE(WaitFor("File is bigger than a Layer. Use other Layers too?"));
  EXPECT_EQ(Close(), 1);
  const std::string Recovered = ReadFile("quiltrix-recovery.qlx").value_or("");
  ASSERT_EQ(Recovered.size(), 2 * 8135u) << "both layers of the document";
  EXPECT_EQ(Recovered.substr(128, 8), std::string("\x07u\x07n\x07s\x07" "a"));
}

TEST_F(Document, ShouldOfferUnsavedWorkForSavingOnExitAndEndOnceSaved) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("keep"));
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Left));  // to Yes
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Save File?"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(Type(SaveName("work.qlx")));
  EXPECT_EQ(WaitForExit(), 0);
  const std::string Saved = ReadFile("work.qlx").value_or("");
  ASSERT_EQ(Saved.size(), 8135u);
  EXPECT_EQ(Saved.substr(128, 8), std::string("\x07k\x07" "e\x07" "e\x07p")) << "the picture, cell by cell";
  EXPECT_EQ(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()));
}

// Root may write anything: a path through a regular file refuses the save.
TEST_F(Document, ShouldStayOpenWithThePictureWhenTheSaveOnExitDoesNotHappen) {
  ASSERT_TRUE(WriteFile("plain", "not a directory"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("keep"));
  const struct {
    const char* Name;
    std::string Keys;    // in the save browser
    const char* Told;    // '' for none
  } Cases[] = {
      {"the save browser left with Esc", KeyBytes(Esc), ""},
      {"a save that fails", SaveName(Dir() + "/plain/work.qlx"), "Error Writing File!"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ASSERT_TRUE(Alt('x'));
    ASSERT_TRUE(WaitFor("Are you sure?"));
    ASSERT_TRUE(Key(Left));
    ASSERT_TRUE(Key(Enter));
    ASSERT_TRUE(WaitFor("Save File?"));
    ASSERT_TRUE(Type("y"));
    ASSERT_TRUE(WaitFor("Save File"));
    ASSERT_TRUE(Type(C.Keys));
    if (*C.Told) {
      ASSERT_TRUE(WaitFor(C.Told));
      ASSERT_TRUE(Key(Enter));
    }
    const TScreen S = Screen();
    EXPECT_EQ(S.Row(1).substr(0, 5), "keep ") << S.Text();
    EXPECT_FALSE(S.Contains("Save File?")) << S.Text();
  }
  ASSERT_TRUE(Type(" on"));
  EXPECT_EQ(Screen().Row(1).substr(0, 7), "keep on") << "the editor still runs";
  EXPECT_EQ(Files(), (std::vector<std::string>{"plain", "undo1.ans"}))
      << "nothing saved, no recovery file: only the snapshot taken before the typing";
}

}  // namespace
