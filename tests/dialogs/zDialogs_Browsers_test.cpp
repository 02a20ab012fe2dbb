/*
 * Exercises BrowseOpenFile and BrowseSaveFile, a browser with two lists and two editable lines.
 * Files matching a mask are listed on the left and directories on the right; below them are a path
 * line and either a mask line (open) or a file-name line (save). Each case builds a TTempTree,
 * presses keys into a ScreenKeys rig, and checks the returned path, which is empty when the user
 * backs out, often along with the screen TScreenAtEnd kept when the keys ran out. Tab moves focus
 * through file list, directory list, bottom line and path line, and the browser must end in the
 * working directory it started in. Because the browser leaves its own zFieldInput settings behind,
 * cases reset them before running and at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DialogRig.h"
#include "ScreenKeys.h"
#include "TestFiles.h"
#include "zCodePage437.h"
#include "zDialogs.h"
#include "zFieldInput.h"
#include "zFileIO.h"

using namespace zDialogs;
using namespace TermKeys;

namespace {

const std::string CtrlY = "\x19";  // empties a field

// Cuts S to Width characters or pads it with blanks; for example, Pad("(3)", 8) gives "(3)" and
// five blanks, the 8 cells a count takes on screen.
std::string Pad(const std::string& S, std::size_t Width) {
  return S.size() >= Width ? S.substr(0, Width) : S + std::string(Width - S.size(), ' ');
}

// One row of a list as the browser draws it: a blank, the name (code page
// text), blanks to the 31 columns of the list, then the scroll bar's cell.
std::string ListRow(const std::string& Name, const std::string& Bar) {
  // Pads in code page text, one byte per cell, and only then converts, so a name like
  // 'caf\x82.ans' still takes 31 cells and compares with the UTF-8 the rig returns.
  return zCodePage437::CodePageToUtf8(Pad(" " + Name, 31)) + Bar;
}

// Drawn in the scroll bar cell of one row to mark the list position; the other rows show Track.
const std::string Thumb = "▓";
const std::string Track = "░";

// The tree most tests browse:
//   .hidden.ans  Alpha.ans  beta.ans  Zed.txt
//   .cfg/  Bdir/  sub/ (inner.ans, deep/)
void MakeStandardTree(const TTempTree& Tree) {
  // Mixed-case names and dot-names, so the byte-order sort and the listing of hidden entries can
  // both be checked.
  for (const char* Name : {".hidden.ans", "Alpha.ans", "beta.ans", "Zed.txt"}) Tree.MakeFile(Name);
  for (const char* Name : {".cfg", "Bdir", "sub", "sub/deep"}) Tree.MakeDir(Name);
  Tree.MakeFile("sub/inner.ans");
}

class BrowserTest : public ::testing::Test {
 protected:
  // StartDir is declared before Tree, so the working directory is read before the tree is made.
  BrowserTest() : StartDir(CurrentDirectory()) {
    zFieldInput::ResetFieldInput();
    MakeStandardTree(Tree);
  }
  // Runs before Tree is destroyed, so a browser that stayed inside the temporary tree is still
  // reported here.
  ~BrowserTest() override {
    EXPECT_EQ(CurrentDirectory(), StartDir)
        << "the browser changes back to the directory it started in";
    zFieldInput::ResetFieldInput();
  }

  // Tree.Path() ends with '/', so Root() + "sub" names a child and Expected can simply prepend it.
  const std::string& Root() const { return Tree.Path(); }

  const std::string StartDir;
  TTempTree Tree;
};

// ---- The screen

TEST_F(BrowserTest, ShouldListHiddenEntriesDotDotAndSortedNamesWithTheirCounts) {
  // With no keys, the browser waits at once in the file list. The mask hides Zed.txt but does not
  // filter directories, and '..' counts, so the directory list shows (4).
  ScreenKeys Rig;
  Rig.Press("");
  TScreenAtEnd Waiting;
  EXPECT_EQ(BrowseOpenFile(" Open File ", Root(), "*.ans"), "");
  Waiting.Show();
  // Byte order: "." before upper case before lower case; "." itself never.
  ExpectPicture(
      {
          ListRow(".hidden.ans", Thumb),
          ListRow("Alpha.ans", Track),
          ListRow("beta.ans", Track),
          ListRow("", Track),
          ListRow("", Track),
      },
      Rig.CharPicture(8, 10, 39, 14), "file list");
  ExpectPicture(
      {
          ListRow("..", Thumb),
          ListRow(".cfg", Track),
          ListRow("Bdir", Track),
          ListRow("sub", Track),
          ListRow("", Track),
      },
      Rig.CharPicture(41, 10, 72, 14), "directory list");
  // The counts sit in 8 cells starting at columns 14 and 53, right after each label.
  EXPECT_EQ(Rig.Chars(9, 8, 60),
            "Files " + Pad("(3)", 8) + std::string(19, ' ') + "Directories " + Pad("(4)", 8));
}

// The frame runs from column 6 to 74: '┌', the 11-character title, 56 dashes and '┐' make 69
// cells.
TEST_F(BrowserTest, ShouldFrameBothListsWithThePathAndMaskLines) {
  ScreenKeys Rig;
  Rig.Press("");
  TScreenAtEnd Waiting;
  BrowseOpenFile(" Open File ", Root(), "*.ans");
  Waiting.Show();
  std::string Top = "┌ Open File ";
  for (int I = 0; I < 56; ++I) Top += "─";
  std::string Bottom = "└";
  for (int I = 0; I < 67; ++I) Bottom += "─";
  ExpectPicture(
      {
          Top + "┐",
          "│ " + Pad("Directory", 66) + "│",
          "│ " + Pad(Root(), 65) + " │",
          "│" + std::string(67, ' ') + "│",
      },
      Rig.CharPicture(6, 5, 74, 8), "top of the browser");
  ExpectPicture(
      {
          "│" + std::string(67, ' ') + "│",
          "│ " + Pad("File Mask", 66) + "│",
          "│ " + Pad("*.ans", 65) + " │",
          Bottom + "┘",
      },
      Rig.CharPicture(6, 19, 74, 22), "bottom of the browser");
}

// The open browser draws both lines in 'y' and the save browser in 'b', with labels in 'h'. The
// file list, where keys start, draws its first row in 'b' while the directory list's keeps 7; each
// scroll cell is 's'.
TEST_F(BrowserTest, ShouldColourTheFocusTheLinesAndTheLabels) {
  const TLegend Colours = {{'f', 8}, {'.', 7}, {'h', 15}, {'b', 0x70}, {'y', 0x7F}, {'s', 0x78}};
  struct Case {
    const char* Name;
    bool Save;
    std::string LineColours;
  };
  for (const Case& C :
       {Case{"open", false, std::string(65, 'y')}, Case{"save", true, std::string(65, 'b')}}) {
    ScreenKeys Rig;
    Rig.Press("");
    TScreenAtEnd Waiting;
    if (C.Save)
      BrowseSaveFile(" Save ", "new.ans", Root(), "*.ans");
    else
      BrowseOpenFile(" Open ", Root(), "*.ans");
    Waiting.Show();
    EXPECT_EQ(Rig.Attrs(7, 7, 73, Colours), "f" + C.LineColours + "f") << C.Name << ": path line";
    EXPECT_EQ(Rig.Attrs(21, 7, 73, Colours), "f" + C.LineColours + "f")
        << C.Name << ": bottom line";
    EXPECT_EQ(Rig.Attrs(6, 8, 16, Colours), "hhhhhhhhh") << C.Name << ": label";
    EXPECT_EQ(Rig.Attrs(9, 8, 21, Colours), "hhhhhf" + std::string(8, 'f'))
        << C.Name << ": label and count";
    // The file list has the bar; the directory list's is shown as a plain row.
    EXPECT_EQ(Rig.Attrs(10, 7, 40, Colours), "f" + std::string(31, 'b') + "sf")
        << C.Name << ": file list";
    EXPECT_EQ(Rig.Attrs(10, 41, 73, Colours), std::string(31, '.') + "sf")
        << C.Name << ": directory list";
  }
}

// The save browser puts the offered name where the open browser shows the mask; the *.txt mask
// passed in still chooses the listed files.
TEST_F(BrowserTest, ShouldShowTheFileNameOnTheSaveBrowsersBottomLine) {
  ScreenKeys Rig;
  Rig.Press("");
  TScreenAtEnd Waiting;
  BrowseSaveFile(" Save ", "new.ans", Root(), "*.txt");
  Waiting.Show();
  EXPECT_EQ(Rig.Chars(20, 8, 16), "File Name");
  EXPECT_EQ(Rig.Chars(21, 8, 72), Pad("new.ans", 65));
  EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("Zed.txt", Thumb));
  EXPECT_EQ(Rig.Chars(9, 14, 21), Pad("(1)", 8));
}

// ---- Keys and results

struct BrowseCase {
  const char* Name;
  std::string Keys;
  std::string Result;  // relative to the tree unless it is '' or absolute
};

// Turns a case's Result into what the browser returns: empty and absolute results stay as they
// are, and others are joined to Root(). For example, "sub/inner.ans" becomes Root() +
// "sub/inner.ans".
std::string Expected(const std::string& Root, const std::string& Result) {
  if (Result.empty() || Result[0] == '/') return Result;
  return Root + Result;
}

// Tab cycles through the file list, directory list, mask line and path line; Right and Left move
// between the lists, and three Downs from '..' reach 'sub'. On the mask line, Enter applies a mask
// and keeps focus there, while Tab leaves without applying it. A path that cannot be entered, or
// an empty one, leaves the listing as it was, so Enter on the first file still gives
// '.hidden.ans'.
TEST_F(BrowserTest, ShouldOpenWhatTheKeysChoose) {
  const std::string Sub = Root() + "sub";
  const BrowseCase Cases[] = {
      {"Enter on the first file", Enter, ".hidden.ans"},
      {"Down, Enter", Down + Enter, "Alpha.ans"},
      {"End, Enter", End + Enter, "beta.ans"},
      {"Esc", Esc, ""},
      {"Esc in the directory list", Tab + Esc, ""},
      {"a directory entered from the list", Tab + Down + Down + Down + Enter + Left + Enter,
       "sub/inner.ans"},
      {"Right moves to the directories too", Right + Down + Down + Down + Enter + Left + Enter,
       "sub/inner.ans"},
      {"Tab through both lines and back", Tab + Tab + Tab + Tab + Enter, ".hidden.ans"},
      {"a mask typed and applied", Tab + Tab + CtrlY + "*.txt" + Enter + Tab + Tab + Enter,
       "Zed.txt"},
      {"Tab drops a typed mask", Tab + Tab + CtrlY + "*.txt" + Tab + Tab + Down + Enter,
       "Alpha.ans"},
      {"Esc on the mask line", Tab + Tab + Esc, ""},
      // A mask with a directory part lists that directory and opens from it.
      {"a mask in a directory", Tab + Tab + CtrlY + "sub/*.ans" + Enter + Tab + Tab + Enter,
       "sub/inner.ans"},
      {"a mask in an absolute directory",
       Tab + Tab + CtrlY + Sub + "/*.ans" + Enter + Tab + Tab + Enter, "sub/inner.ans"},
      {"a mask through ..", Tab + Tab + CtrlY + "sub/../*.txt" + Enter + Tab + Tab + Enter,
       "Zed.txt"},
      {"a mask in a directory, then one of its own",
       Tab + Tab + CtrlY + "sub/*.txt" + Enter + CtrlY + "*.ans" + Enter + Tab + Tab + Enter,
       "sub/inner.ans"},
      {"a directory alone keeps the mask", Tab + Tab + CtrlY + "sub/" + Enter + Tab + Tab + Enter,
       "sub/inner.ans"},
      {"a mask in a directory that cannot be entered changes nothing",
       Tab + Tab + CtrlY + "nope/*.txt" + Enter + Tab + Tab + Enter, ".hidden.ans"},
      {"Esc on the path line", Tab + Tab + Tab + Esc, ""},
      {"an absolute path typed", Tab + Tab + Tab + CtrlY + Sub + Enter + Tab + Enter,
       "sub/inner.ans"},
      {"a path typed relative to the directory shown",
       Tab + Tab + Tab + CtrlY + "sub" + Enter + Tab + Enter, "sub/inner.ans"},
      {"a path that cannot be entered changes nothing",
       Tab + Tab + Tab + CtrlY + "nope" + Enter + Tab + Enter, ".hidden.ans"},
      {"an empty path changes nothing", Tab + Tab + Tab + CtrlY + Enter + Tab + Enter,
       ".hidden.ans"},
      {"Enter on an empty file list does nothing",
       Tab + Tab + CtrlY + "*.none" + Enter + Tab + Tab + Enter + Esc, ""},
  };
  for (const BrowseCase& C : Cases) {
    ScreenKeys Rig;
    // Each case runs on fresh field settings, because the browser leaves its own behind.
    zFieldInput::ResetFieldInput();
    Rig.Press(C.Keys);
    EXPECT_EQ(BrowseOpenFile(" Open ", Root(), "*.ans"), Expected(Root(), C.Result)) << C.Name;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
    // Checked per case, not only by the fixture, so a failure names the case that left the
    // directory changed.
    EXPECT_EQ(CurrentDirectory(), StartDir) << C.Name;
  }
}

// Choosing an existing file asks the overwrite question starting on NO, so Enter alone refuses,
// and after NO the list position or typed name is kept. A typed directory is entered and the
// offered name stays on the line. Enter on an empty name does not end the browser, so those cases
// need Esc.
TEST_F(BrowserTest, ShouldSaveWhereTheKeysSay) {
  const std::string Other = Root() + "other/x.ans";
  const BrowseCase Cases[] = {
      {"a new name on the bottom line", Tab + Tab + Enter, "untitled.ans"},
      {"a typed name", Tab + Tab + CtrlY + "pic.ans" + Enter, "pic.ans"},
      {"an existing file from the list, YES", Enter + "y", ".hidden.ans"},
      {"an existing file from the list, NO, then Esc", Enter + "n" + Esc, ""},
      {"the question starts on NO: Enter alone keeps the file", Enter + Enter + Esc, ""},
      {"Left chooses YES", Enter + Left + Enter, ".hidden.ans"},
      {"Enter alone keeps a typed name's file", Tab + Tab + CtrlY + "Alpha.ans" + Enter + Enter + Esc,
       ""},
      {"NO keeps the list where it was", Down + Enter + "n" + Enter + "y", "Alpha.ans"},
      {"an existing typed name, YES", Tab + Tab + CtrlY + "Alpha.ans" + Enter + "y", "Alpha.ans"},
      {"an existing typed name, NO, then Esc", Tab + Tab + CtrlY + "Alpha.ans" + Enter + "n" + Esc,
       ""},
      {"NO keeps the typed name", Tab + Tab + CtrlY + "Alpha.ans" + Enter + "n" + Enter + "y",
       "Alpha.ans"},
      {"an empty name returns nothing", Tab + Tab + CtrlY + Enter + Esc, ""},
      {"an absolute name as it stands", Tab + Tab + CtrlY + Other + Enter, Other},
      {"a directory named is entered, the name kept", Tab + Tab + CtrlY + "sub" + Enter + Enter,
       "sub/untitled.ans"},
      {"the root named is entered", Tab + Tab + CtrlY + "/" + Enter + Enter, "/untitled.ans"},
      {"a directory from the list, then the name", Tab + Down + Down + Down + Enter + Tab + Enter,
       "sub/untitled.ans"},
      {"Esc", Esc, ""},
  };
  for (const BrowseCase& C : Cases) {
    ScreenKeys Rig;
    zFieldInput::ResetFieldInput();
    Rig.Press(C.Keys);
    EXPECT_EQ(BrowseSaveFile(" Save ", "untitled.ans", Root(), "*.ans"), Expected(Root(), C.Result))
        << C.Name;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
    EXPECT_EQ(CurrentDirectory(), StartDir) << C.Name;
  }
}

// A typed name without an extension gets the one of the mask before the
// overwrite question is asked, so that the file it names opens again.
TEST_F(BrowserTest, ShouldGiveATypedNameWithoutAnExtensionThatOfTheMask) {
  // The mask's extension is added only when the last part of the typed name has none: 'pic' and
  // 'pic.' both become pic.ans, 'pic.txt' is kept, and masks of * or *.* add nothing. my.dir
  // checks that a dot in a directory part is ignored.
  Tree.MakeDir("my.dir");
  // Each name goes to the bottom line: Tab twice, Ctrl-Y to clear it, the name, then Enter.
  const auto Typed = [](const std::string& Name) { return Tab + Tab + CtrlY + Name + Enter; };
  const struct {
    const char* Name;
    std::string Mask;
    std::string Keys;
    std::string Result;  // relative to the tree unless it is '' or absolute
  } Cases[] = {
      {"no extension", "*.ans", Typed("pic"), "pic.ans"},
      {"a name ending in a dot", "*.ans", Typed("pic."), "pic.ans"},
      {"another extension is kept", "*.ans", Typed("pic.txt"), "pic.txt"},
      {"the question is about the name with it", "*.ans", Typed("Alpha") + "y", "Alpha.ans"},
      {"NO to it keeps the file", "*.ans", Typed("Alpha") + "n" + Esc, ""},
      {"a dot in a directory's name is none", "*.ans", Typed("my.dir/pic"), "my.dir/pic.ans"},
      {"an absolute name", "*.ans", Typed(Root() + "abs"), "abs.ans"},
      {"a directory is entered as it is", "*.ans", Typed("sub") + Enter, "sub/untitled.ans"},
      {"a mask of every name adds none", "*", Typed("pic"), "pic"},
      {"nor does one of every extension", "*.*", Typed("pic"), "pic"},
  };
  for (const auto& C : Cases) {
    ScreenKeys Rig;
    zFieldInput::ResetFieldInput();
    Rig.Press(C.Keys);
    EXPECT_EQ(BrowseSaveFile(" Save ", "untitled.ans", Root(), C.Mask), Expected(Root(), C.Result))
        << C.Name;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
}

// The question is drawn over the browser: row 10 still shows .hidden.ans to the left of the box
// frame, which starts at column 27 as InfoBox centres 'File Exists. Overwrite?'.
TEST_F(BrowserTest, ShouldAskBeforeOverwritingOverTheBrowser) {
  ScreenKeys Rig;
  Rig.Press(Enter);
  TScreenAtEnd Asking("n" + Esc);
  EXPECT_EQ(BrowseSaveFile(" Save ", "untitled.ans", Root(), "*.ans"), "");
  Asking.Show();
  EXPECT_EQ(Rig.Chars(12, 29, 51), "File Exists. Overwrite?");
  EXPECT_EQ(Rig.Chars(14, 36, 44), " YES  NO ");
  EXPECT_EQ(Rig.Chars(10, 8, 20), " .hidden.ans ");
  EXPECT_EQ(Rig.Chars(10, 27, 36), "┌ Info ───");
}

// A fifth argument replaces ' Info ' as the title of the overwrite question.
TEST_F(BrowserTest, ShouldAskBeforeOverwritingInABoxOfTheTitleGiven) {
  ScreenKeys Rig;
  Rig.Press(Enter);
  TScreenAtEnd Asking("y");
  EXPECT_EQ(BrowseSaveFile(" Save ", "untitled.ans", Root(), "*.ans", " Error "),
            Root() + ".hidden.ans");
  Asking.Show();
  EXPECT_EQ(Rig.Chars(10, 27, 37), "┌ Error ───");
  EXPECT_EQ(Rig.Chars(12, 29, 51), "File Exists. Overwrite?");
}

// Enter on 'sub' only enters it and no key leaves, so the result is empty. The path line ends with
// '/', and '..' counts too, giving (2).
TEST_F(BrowserTest, ShouldShowTheDirectoryEnteredAndItsLists) {
  ScreenKeys Rig;
  Rig.Press(Tab + Down + Down + Down + Enter);
  TScreenAtEnd Inside;
  EXPECT_EQ(BrowseOpenFile(" Open ", Root(), "*.ans"), "");
  Inside.Show();
  EXPECT_EQ(Rig.Chars(7, 8, 72), Pad(Root() + "sub/", 65));
  EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("inner.ans", Thumb));
  EXPECT_EQ(Rig.Chars(10, 41, 72), ListRow("..", Thumb));
  EXPECT_EQ(Rig.Chars(11, 41, 72), ListRow("deep", Track));
  EXPECT_EQ(Rig.Chars(9, 14, 21), Pad("(1)", 8));
  EXPECT_EQ(Rig.Chars(9, 53, 60), Pad("(2)", 8));
}

// The second Enter lands on '..', the first row of sub's directory list, and leads back to the
// tree.
TEST_F(BrowserTest, ShouldListTheParentThroughDotDot) {
  ScreenKeys Rig;
  Rig.Press(Tab + Down + Down + Down + Enter + Enter);
  TScreenAtEnd Back;
  BrowseOpenFile(" Open ", Root(), "*.ans");
  Back.Show();
  // Into sub and out again by "..", the first directory.
  EXPECT_EQ(Rig.Chars(7, 8, 72), Pad(Root(), 65));
  EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow(".hidden.ans", Thumb));
}

// With *.txt applied, one file is listed, and the mask line, still in focus, shows the mask
// followed by 60 fill cells of its 65.
TEST_F(BrowserTest, ShouldApplyATypedMaskToTheFileList) {
  ScreenKeys Rig;
  Rig.Press(Tab + Tab + CtrlY + "*.txt" + Enter);
  TScreenAtEnd Applied;
  EXPECT_EQ(BrowseOpenFile(" Open ", Root(), "*.ans"), "");
  Applied.Show();
  EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("Zed.txt", Thumb));
  EXPECT_EQ(Rig.Chars(11, 8, 39), ListRow("", Track));
  EXPECT_EQ(Rig.Chars(9, 14, 21), Pad("(1)", 8));
  // Still editing the mask line after Enter.
  EXPECT_EQ(Rig.Chars(21, 8, 72), "*.txt" + Times(60, "░"));
}

// The browser is in the mask's directory: the path line shows it and the
// mask line keeps the names after its last "/".
TEST_F(BrowserTest, ShouldEnterTheDirectoryOfATypedMask) {
  ScreenKeys Rig;
  Rig.Press(Tab + Tab + CtrlY + "sub/*.ans" + Enter);
  TScreenAtEnd Applied;
  EXPECT_EQ(BrowseOpenFile(" Open ", Root(), "*.txt"), "");
  Applied.Show();
  EXPECT_EQ(Rig.Chars(7, 8, 72), Pad(Root() + "sub/", 65));
  EXPECT_EQ(Rig.Chars(21, 8, 72), "*.ans" + Times(60, "░"));
  EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("inner.ans", Thumb));
  EXPECT_EQ(Rig.Chars(11, 8, 39), ListRow("", Track));
  EXPECT_EQ(Rig.Chars(10, 41, 72), ListRow("..", Thumb));
  EXPECT_EQ(Rig.Chars(11, 41, 72), ListRow("deep", Track));
}

// '..' at the root leads back to the root, so the path line still shows '/', and the root's own
// directories are listed below '..'.
TEST_F(BrowserTest, ShouldListTheRootAndStayThereOnDotDot) {
  ScreenKeys Rig;
  Rig.Press(Tab + Enter);
  TScreenAtEnd AtRoot;
  BrowseOpenFile(" Open ", "/", "*");
  AtRoot.Show();
  EXPECT_EQ(Rig.Chars(7, 8, 72), Pad("/", 65));
  EXPECT_EQ(Rig.Chars(10, 41, 72), ListRow("..", Thumb));
  EXPECT_NE(Rig.Chars(11, 41, 72), ListRow("", Track)) << "the root's directories are listed";
}

// The working directory is moved into the tree so that 'sub' resolves from there. The browser
// returns the full path and restores this working directory, which is then undone so the fixture's
// check holds.
TEST_F(BrowserTest, ShouldListARelativeStartFromTheCurrentDirectory) {
  ASSERT_EQ(chdir(Root().c_str()), 0);
  {
    // A mask applied lists the same directory again.
    ScreenKeys Rig;
    Rig.Press(Tab + Tab + CtrlY + "*.ans" + Enter + Tab + Tab + Enter);
    EXPECT_EQ(BrowseOpenFile(" Open ", "sub", "*.ans"), Root() + "sub/inner.ans");
    EXPECT_FALSE(Rig.RanOutOfKeys());
  }
  EXPECT_EQ(CurrentDirectory() + "/", Root());
  ASSERT_EQ(chdir(StartDir.c_str()), 0);
}

// The start path goes through a regular file, so listing fails, yet the browser still draws: the
// path as given and (0) for both lists.
TEST_F(BrowserTest, ShouldKeepRunningWhenTheStartCannotBeListed) {
  // A path through a regular file: ENOTDIR, even for root.
  const std::string Start = Root() + "Zed.txt/";
  {
    ScreenKeys Rig;
    Rig.Press("");
    TScreenAtEnd Empty;
    EXPECT_EQ(BrowseOpenFile(" Open ", Start, "*.ans"), "");
    Empty.Show();
    EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("", Track));
    EXPECT_EQ(Rig.Chars(10, 41, 72), ListRow("", Track));
    EXPECT_EQ(Rig.Chars(7, 8, 72), Pad(Start, 65));
    EXPECT_EQ(Rig.Chars(9, 14, 21), Pad("(0)", 8));
    EXPECT_EQ(Rig.Chars(9, 53, 60), Pad("(0)", 8));
  }
  // Enter on the empty lists does nothing; the path line still takes a path.
  ScreenKeys Rig;
  // Enter on each empty list, then Tab twice to the path line, the tree root typed with Enter, Tab
  // back to the files, and Enter picks the first one.
  Rig.Press(Enter + Tab + Enter + Tab + Tab + CtrlY + Root() + Enter + Tab + Enter);
  EXPECT_EQ(BrowseOpenFile(" Open ", Start, "*.ans"), Root() + ".hidden.ans");
  EXPECT_FALSE(Rig.RanOutOfKeys());
}

// f0000.ans to f0999.ans are zero-padded, so byte order matches number order. End moves to the
// last, shown on row 18, the last list row, beside the thumb; the count uses a thousands comma.
TEST_F(BrowserTest, ShouldCountInThousands) {
  TTempTree Many;
  for (int I = 0; I < 1000; ++I) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "f%04d.ans", I);
    Many.MakeFile(Name);
  }
  ScreenKeys Rig;
  Rig.Press(End);
  TScreenAtEnd Waiting;
  BrowseOpenFile(" Open ", Many.Path(), "*.ans");
  Waiting.Show();
  EXPECT_EQ(Rig.Chars(9, 14, 21), "(1,000) ");
  EXPECT_EQ(Rig.Chars(18, 8, 39), ListRow("f0999.ans", Thumb));
}

// After Tab, Tab, Esc the browser returns with its field settings still in force: Tab, Enter and
// Esc as exit keys, fill attribute 0x0F, and a field attribute that depends on open or save.
TEST_F(BrowserTest, ShouldLeaveTheFieldSettingsOfTheBottomLines) {
  struct Case {
    const char* Name;
    bool Save;
    uint8_t FieldAttr;
  };
  for (const Case& C : {Case{"open", false, 0x70}, Case{"save", true, 0x7F}}) {
    ScreenKeys Rig;
    zFieldInput::ResetFieldInput();
    Rig.Press(Tab + Tab + Esc);
    if (C.Save)
      BrowseSaveFile(" Save ", "a.ans", Root(), "*.ans");
    else
      BrowseOpenFile(" Open ", Root(), "*.ans");
    EXPECT_EQ(zFieldInput::FieldExitKeys, "\t\r\x1B") << C.Name;
    EXPECT_EQ(zFieldInput::FieldFillAttr, 0x0F) << C.Name;
    EXPECT_EQ(zFieldInput::FieldAttr, C.FieldAttr) << C.Name;
  }
}

// ---- Names with control bytes

TEST(BrowserNames, ShouldShowControlBytesAsStandInsAndReturnTheRealNames) {
  // The directory name is split into two literals because a hex escape takes every hex digit after
  // it, so "c\x01d" would be a single character.
  const std::string StartDir = CurrentDirectory();
  TTempTree Tree;
  const std::string File = "a\x1B[2Jb.ans";
  const std::string Dir =
      "c\x01"
      "d";
  Tree.MakeFile(File);
  Tree.MakeDir(Dir);
  Tree.MakeFile(Dir + "/e\x07.ans");
  {
    ScreenKeys Rig;
    Rig.Press("");
    TScreenAtEnd Waiting;
    BrowseOpenFile(" Open ", Tree.Path(), "*");
    Waiting.Show();
    EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("a?[2Jb.ans", Thumb));
    EXPECT_EQ(Rig.Chars(11, 41, 72), ListRow("c?d", Track));
  }
  {
    ScreenKeys Rig;
    Rig.Press(Enter);
    // The name is shown as 'a?[2Jb.ans', but the returned path holds the real bytes.
    EXPECT_EQ(BrowseOpenFile(" Open ", Tree.Path(), "*"), Tree.Path() + File);
  }
  {
    ScreenKeys Rig;
    Rig.Press(Tab + Down + Enter);
    TScreenAtEnd Inside;
    BrowseOpenFile(" Open ", Tree.Path(), "*");
    Inside.Show();
    EXPECT_EQ(Rig.Chars(7, 8, 72), Pad(Tree.Path() + "c?d/", 65));
    EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("e?.ans", Thumb));
  }
  {
    // Lines left as they were give back the real names.
    ScreenKeys Rig;
    zFieldInput::ResetFieldInput();
    // Down from '..' enters the directory, and Tab reaches the name line holding the offered name;
    // that file exists there, so 'y' answers the overwrite question.
    Rig.Press(Tab + Down + Enter + Tab + Enter + "y");
    EXPECT_EQ(BrowseSaveFile(" Save ", "e\x07.ans", Tree.Path(), "*"),
              Tree.Path() + Dir + "/e\x07.ans");
    EXPECT_FALSE(Rig.RanOutOfKeys());
  }
  {
    ScreenKeys Rig;
    Rig.Press("");
    TScreenAtEnd Waiting;
    BrowseSaveFile(" Save ", "n\x1B.ans", Tree.Path(), "*");
    Waiting.Show();
    EXPECT_EQ(Rig.Chars(21, 8, 72), Pad("n?.ans", 65));
  }
  zFieldInput::ResetFieldInput();
  EXPECT_EQ(CurrentDirectory(), StartDir);
}

// ---- Names on a UTF-8 terminal

// On disk the names are UTF-8; on the screen and in the fields they are code
// page text, which the terminal's keys give too ("é" is 130).
TEST(BrowserNames, ShouldShowUtf8NamesAsTextAndGiveTypedNamesBackAsUtf8) {
  using zCodePage437::TEncodingMode;
  // The lists are sorted by the on-disk bytes, not the shown text, so the euro name, shown as
  // '?uro.ans', still comes last.
  const std::string StartDir = CurrentDirectory();
  TTempTree Tree;
  Tree.MakeFile("bad\xFF.ans");  // no UTF-8
  Tree.MakeFile("caf\u00E9.ans");
  Tree.MakeFile("\u20ACuro.ans");  // no code page glyph
  Tree.MakeDir("na\u00EFve");
  Tree.MakeFile("na\u00EFve/in.ans");
  Tree.MakeDir("na\u00EFve/deeper");
  Tree.MakeFile("na\u00EFve/deeper/x.ans");
  {
    ScreenKeys Rig(TEncodingMode::Utf8);
    Rig.Press("");
    TScreenAtEnd Waiting;
    BrowseOpenFile(" Open ", Tree.Path(), "*");
    Waiting.Show();
    EXPECT_EQ(Rig.Chars(10, 8, 39), ListRow("bad?.ans", Thumb));
    EXPECT_EQ(Rig.Chars(11, 8, 39), ListRow("caf\x82.ans", Track));
    EXPECT_EQ(Rig.Chars(12, 8, 39), ListRow("?uro.ans", Track));
    EXPECT_EQ(Rig.Chars(11, 41, 72), ListRow("na\x8Bve", Track));
  }
  // 'a path line shown and edited' enters naïve from the list, then End appends 'deeper' to the
  // shown path, which must turn back into the UTF-8 directory name. On a code page terminal, typed
  // bytes pass through unchanged.
  const struct {
    const char* Why;
    TEncodingMode Mode;
    std::string Keys;
    std::string Result;  // in the tree
  } Cases[] = {
      {"a listed name", TEncodingMode::Utf8, Down + Enter, "caf\u00E9.ans"},
      {"a name that is no UTF-8", TEncodingMode::Utf8, Enter, "bad\xFF.ans"},
      {"a name without a glyph", TEncodingMode::Utf8, End + Enter, "\u20ACuro.ans"},
      {"a path typed", TEncodingMode::Utf8,
       Tab + Tab + Tab + CtrlY + "na\u00EFve" + Enter + Tab + Enter, "na\u00EFve/in.ans"},
      {"a path line shown and edited", TEncodingMode::Utf8,
       Tab + Down + Enter + Tab + Tab + End + "deeper" + Enter + Tab + Enter,
       "na\u00EFve/deeper/x.ans"},
      {"on a code page terminal bytes stay bytes", TEncodingMode::CodePage437,
       Tab + Tab + Tab + CtrlY + "na\u00EFve" + Enter + Tab + Enter, "na\u00EFve/in.ans"},
  };
  for (const auto& C : Cases) {
    ScreenKeys Rig(C.Mode);
    zFieldInput::ResetFieldInput();
    Rig.Press(C.Keys);
    EXPECT_EQ(BrowseOpenFile(" Open ", Tree.Path(), "*"), Tree.Path() + C.Result) << C.Why;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Why;
  }
  // Typed names come back as UTF-8, including '░', which the code page has. Editing the offered
  // name puts 's' four places from the end, before '.qlx'.
  const struct {
    const char* Why;
    TEncodingMode Mode;
    std::string Offered, Keys, Result;
  } Saves[] = {
      {"a typed name", TEncodingMode::Utf8, "x.qlx", Tab + Tab + CtrlY + "h\u00E9 \u2591.qlx" + Enter,
       "h\u00E9 \u2591.qlx"},
      {"the name offered", TEncodingMode::Utf8, "caf\u00E9.qlx", Tab + Tab + Enter, "caf\u00E9.qlx"},
      {"the name offered, edited", TEncodingMode::Utf8, "caf\u00E9.qlx",
       Tab + Tab + End + Left + Left + Left + Left + "s" + Enter, "caf\u00E9s.qlx"},
      {"on a code page terminal", TEncodingMode::CodePage437, "x.qlx",
       Tab + Tab + CtrlY + "h\x82.qlx" + Enter, "h\x82.qlx"},
  };
  for (const auto& C : Saves) {
    ScreenKeys Rig(C.Mode);
    zFieldInput::ResetFieldInput();
    Rig.Press(C.Keys);
    EXPECT_EQ(BrowseSaveFile(" Save ", C.Offered, Tree.Path(), "*"), Tree.Path() + C.Result) << C.Why;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Why;
  }
  zFieldInput::ResetFieldInput();
  EXPECT_EQ(CurrentDirectory(), StartDir);
}

// ---- Directories an unprivileged user cannot enter or read

// Runs Browse in a child that has dropped to user 65534 (root may enter
// every directory); the child's exit status tells whether Check held.
void ExpectAsNobody(const std::function<bool()>& Check, const char* What) {
  // Status 2 is kept apart from 1, so a failed drop to user 65534 is reported as such rather than
  // as a failed Check.
  const int Status = TestFiles::RunInChild([&] {
    if (!TestFiles::DropToNobody()) return 2;
    return Check() ? 0 : 1;
  });
  // An ASSERT in this helper only leaves the helper; a timed-out child skips the remaining checks.
  ASSERT_NE(Status, TestFiles::ChildTimedOut) << What << ": the browser never ended";
  EXPECT_NE(Status, 2) << What << ": could not drop to user 65534";
  EXPECT_EQ(Status, 0) << What;
}

// Mode 0711 lets other users enter blind but not list it, and 0700 keeps them out of locked
// entirely, so only after the drop does the Enter on locked fail.
TEST(BrowserAccess, ShouldKeepThePathWhenADirectoryCannotBeEntered) {
  TTempTree Tree;
  Tree.MakeFile("a.ans");
  Tree.MakeDir("blind", 0711);
  Tree.MakeDir("locked", 0700);  // not entered
  ScreenKeys Rig;
  zFieldInput::ResetFieldInput();
  // "..", "blind", "locked": Enter on locked, then back to the files.
  Rig.Press(Tab + Down + Down + Enter + Left + Enter);
  ExpectAsNobody(
      [&] { return BrowseOpenFile(" Open ", Tree.Path(), "*.ans") == Tree.Path() + "a.ans"; },
      "locked directory");
}

// Inside blind both lists are empty, so Enter in the directory list, and then after Left in the
// file list, does nothing. Three Tabs from the file list reach the path line, where '..' resolves
// against blind/.
TEST(BrowserAccess, ShouldLeaveADirectoryThatCannotBeReadByThePathLine) {
  TTempTree Tree;
  Tree.MakeFile("a.ans");
  Tree.MakeDir("blind", 0711);  // entered, not read
  Tree.MakeFile("blind/b.ans");
  ScreenKeys Rig;
  zFieldInput::ResetFieldInput();
  // Into blind: nothing listed, Enter does nothing; the path line leads out.
  Rig.Press(Tab + Down + Enter + Enter + Left + Enter + Tab + Tab + Tab + CtrlY + ".." + Enter +
            Tab + Enter);
  ExpectAsNobody(
      [&] { return BrowseOpenFile(" Open ", Tree.Path(), "*.ans") == Tree.Path() + "a.ans"; },
      "unreadable directory");
}

// The rig is made outside the lambda, and the child checks the kept screen. Even the '..' row is
// empty, so a directory that cannot be read lists nothing at all.
TEST(BrowserAccess, ShouldShowTheUnreadableDirectoryWithNothingInIt) {
  TTempTree Tree;
  Tree.MakeDir("blind", 0711);
  Tree.MakeFile("blind/b.ans");
  ScreenKeys Shown;
  Shown.Press(Tab + Down + Enter);
  ExpectAsNobody(
      [&] {
        TScreenAtEnd Inside;
        BrowseOpenFile(" Open ", Tree.Path(), "*.ans");
        Inside.Show();
        return Shown.Chars(7, 8, 72) == Pad(Tree.Path() + "blind/", 65) &&
               Shown.Chars(9, 14, 21) == Pad("(0)", 8) && Shown.Chars(9, 53, 60) == Pad("(0)", 8) &&
               Shown.Chars(10, 41, 72) == ListRow("", Track);
      },
      "unreadable directory shown");
}

// The paths are never cut: a directory whose path is longer than 255 and
// than 512 characters is listed, and the names in it are returned whole.
TEST(BrowserPaths, ShouldSaveAndOpenInADirectoryOfAnyLength) {
  // Each length gets a fresh TestDir, and a file is written first so the open browser has
  // something to return. Save starts at Deep without a trailing '/' and open with one; both must
  // return Deep joined to the name.
  const std::string Before = CurrentDirectory();
  for (const std::size_t Length : {300u, 600u}) {
    TestFiles::TestDir Tmp;
    const std::string Deep = TestFiles::MakeDeepDir(Tmp.Dir(), Length);
    ASSERT_TRUE(zFileIO::WriteFileReplacing(Deep + "/there.ans", "there")) << Length;
    {
      ScreenKeys Rig;
      zFieldInput::ResetFieldInput();
      Rig.Press(Tab + Tab + Enter);
      EXPECT_EQ(BrowseSaveFile(" Save ", "pic.ans", Deep, "*.ans"), Deep + "/pic.ans") << Length;
    }
    {
      ScreenKeys Rig;
      zFieldInput::ResetFieldInput();
      Rig.Press(Enter);
      EXPECT_EQ(BrowseOpenFile(" Open ", Deep + "/", "*.ans"), Deep + "/there.ans") << Length;
    }
    EXPECT_EQ(CurrentDirectory(), Before) << Length;
  }
  zFieldInput::ResetFieldInput();
}

}  // namespace
