// The quiltrix binary on a pseudo-terminal: Ctrl-Z after a command that
// changes the layers brings the whole document back as it was, which the
// QLX file saved before and after shows byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "editor_session.h"

using namespace e2e;

namespace {

using UndoCommands = TEditorTest;

TEST_F(UndoCommands, ShouldBringTheDocumentBackAsItWasBeforeEachLayerCommand) {
  ASSERT_TRUE(WriteFile("other.ans", "\x1B[1;33mother picture"));
  ASSERT_TRUE(Start());
  // Three layers with their own pictures, the second one current.
  ASSERT_TRUE(Type("one"));
  ASSERT_TRUE(Menu('l', "a\r"));
  ASSERT_TRUE(Menu('l', "a\r"));
  ASSERT_TRUE(GoToLayer(2, 3));
  ASSERT_TRUE(Alt('w'));  // on blue
  ASSERT_TRUE(Type("two\rsecond row"));
  ASSERT_TRUE(GoToLayer(3, 3));
  ASSERT_TRUE(Type("three"));
  ASSERT_TRUE(GoToLayer(2, 3));
  ASSERT_TRUE(SaveQlx("before.qlx"));
  const std::string Before = ReadFile("before.qlx").value_or("");
  ASSERT_EQ(Before.size(), 3 * 8135u);

  const std::string Down3 = KeyBytes(Down) + KeyBytes(Down) + KeyBytes(Down);
  const struct {
    const char* Name;
    char Bar;
    std::string Item;
    bool EscAfter;  // the command stays in its pull-down
  } Cases[] = {
      {"Layer > Clear", 'l', "cy", false},
      {"Layer > Merge Down", 'l', "m", false},
      {"Layer > Copy To layer 3", 'l', "y\x19" "3\r", true},
      {"Layer > Flatten Img.", 'l', "f", false},
      {"Layer > Delete Layer", 'l', "ty", false},
      {"Layer > Add Layer", 'l', "a\r", false},
      {"Layer > Rename Layer", 'l', "x\x19Renamed\r", false},
      {"Layer > Open Layer", 'l', "o" + OpenName("other.ans"), false},
      {"Screen > Insert Line", 's', "i", false},
      {"Screen > Delete Line", 's', "d", false},
      {"Screen > Insert Col.", 's', "n", false},
      {"Screen > Delete Col.", 's', "e", false},
      {"Screen > Move Left", 's', "l", false},
      {"Screen > Move Right", 's', "r", false},
      {"Screen > Move Up", 's', "p", false},
      {"Screen > Move Down", 's', "w", false},
      {"Tools > Global, Fill With Current Color", 't', "g" + Down3 + "\r", false},
  };
  int N = 0;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string Tag = std::to_string(++N);
    ASSERT_TRUE(Menu(C.Bar, C.Item));
    if (C.EscAfter) {
      ASSERT_TRUE(Key(Esc));
    }
    ASSERT_TRUE(SaveQlx("changed-" + Tag + ".qlx"));
    EXPECT_NE(ReadFile("changed-" + Tag + ".qlx").value_or(Before), Before) << "the command changed nothing";
    ASSERT_TRUE(Ctrl('z'));
    ASSERT_TRUE(ShowsLayers("2/3"));
    EXPECT_EQ(Screen().Row(1).substr(0, 3), "two") << Screen().Text();
    ASSERT_TRUE(SaveQlx("after-" + Tag + ".qlx"));
    EXPECT_TRUE(ReadFile("after-" + Tag + ".qlx").value_or("") == Before) << "every layer and record as before";
  }
}

// Both weights of a character typed in insert mode count before the row
// shifts: the snapshot holds the row as it was on the screen.
TEST_F(UndoCommands, ShouldUndoInsertModeTypingToTheRowAsItWasShown) {
  ASSERT_TRUE(Start());
  // The snapshot before the X covers weights 2 + 2 + 2, then 4 for each of
  // a, b and c; the d's first weight reaches the limit, its second takes the
  // next snapshot.
  ASSERT_TRUE(Type("XYZ"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Key(Ins));
  ASSERT_TRUE(Type("abcd"));
  EXPECT_EQ(Screen().Row(1).substr(0, 8), "abcdXYZ ");
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 8) == "abcXYZ  "; },
                        "row 1 as it was before the d"));
}

// Regression: Backspace and the moves that draw in Line mode took no
// snapshot, so Ctrl-Z could not bring back what they changed.
TEST_F(UndoCommands, ShouldTakeBackBackspaceInAnOpenedPicture) {
  ASSERT_TRUE(WriteFile("hello.ans", "Hello art"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Menu('m', "o" + OpenName("hello.ans")));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 9) == "Hello art"; }, "opened"));
  ASSERT_TRUE(Key(Home));
  for (int K = 0; K < 5; ++K) ASSERT_TRUE(Key(Right));
  for (int K = 0; K < 5; ++K) ASSERT_TRUE(Key(Backspace));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 9) == "      art"; }, "rubbed out"));
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 9) == "Hello art"; }, "back"));
}

TEST_F(UndoCommands, ShouldTakeBackALineDrawnInLineMode) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('d'));
  ASSERT_TRUE(WaitFor("Line"));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));
  for (int K = 0; K < 5; ++K) ASSERT_TRUE(Key(Right));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(1, 4) != "    "; }, "a line"));
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 8) == std::string(8, ' '); },
                        "the line gone"));
}

// Layer 1 rubbed out after typing on layer 2: Ctrl-Z brings back that
// document, byte for byte, not layer 2 without its typing.
TEST_F(UndoCommands, ShouldTakeBackABackspaceOnAnotherLayerOnItsOwn) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ab"));
  ASSERT_TRUE(Menu('l', "a\r"));
  ASSERT_TRUE(GoToLayer(2, 2));
  ASSERT_TRUE(Type("x"));
  ASSERT_TRUE(GoToLayer(1, 2));
  ASSERT_TRUE(Key(Right));
  ASSERT_TRUE(Key(Right));
  ASSERT_TRUE(SaveQlx("before.qlx"));
  ASSERT_TRUE(Key(Backspace));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 2) == "a "; }, "b rubbed out"));
  ASSERT_TRUE(Ctrl('z'));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 2) == "ab"; }, "b back"));
  ASSERT_TRUE(SaveQlx("after.qlx"));
  const std::string Before = ReadFile("before.qlx").value_or("");
  ASSERT_EQ(Before.size(), 2 * 8135u);
  EXPECT_TRUE(ReadFile("after.qlx") == Before) << "the document as it was before the Backspace";
}

}  // namespace

// New starts undo afresh: Ctrl-Z after it never brings back the document
// before it, with its layers.
TEST_F(UndoCommands, ShouldNotBringBackTheDocumentBeforeNew) {
  ASSERT_TRUE(Start());
  // Past ten characters a snapshot holds the typing so far.
  ASSERT_TRUE(Type("old picture, more"));
  ASSERT_TRUE(Menu('l', "a\r"));
  ASSERT_TRUE(ShowsLayers("1/2"));
  ASSERT_TRUE(Menu('m', "n"));
  ASSERT_TRUE(WaitFor("Save File?"));
  ASSERT_TRUE(Type("n"));
  ASSERT_TRUE(ShowsLayers("1/1"));
  for (int K = 0; K < 3; ++K) ASSERT_TRUE(Ctrl('z'));
  const TScreen S = Screen();
  EXPECT_FALSE(S.Contains("old")) << S.Text();
  EXPECT_NE(S.Row(25).find(" 1/1"), std::string::npos) << S.Text();
}
