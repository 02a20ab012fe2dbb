// The save and open file browsers: one outer box holding a file list, a
// directory list, the path line and a bottom line for the file name (save)
// or the mask (open).

#include <string>
#include <vector>

#include "zConsole.h"
#include "zDialogs.h"
#include "zDialogs_Screen.h"
#include "zFieldInput.h"
#include "zFileIO.h"
#include "zMenuBox.h"
#include "zQuickSort.h"
#include "zStrings.h"

namespace zDialogs {

using namespace zConsole;
using namespace zFieldInput;
using zMenuBox::TMenuBox;
using zMenuBox::TMenuList;

namespace {

// The outer box and what sits in it.
constexpr uint8_t BoxX1 = 6, BoxY1 = 5, BoxX2 = 74, BoxY2 = 22;
constexpr uint8_t LineColumn = 8;
constexpr uint8_t PathRow = 7;
constexpr uint8_t BottomRow = 21;
constexpr uint8_t LineWidth = 65;  // the path line and the bottom line
constexpr uint8_t LineMaxLen = 255;
constexpr uint8_t FileX1 = 7, FileX2 = 39;  // the file list's rectangle
constexpr uint8_t DirX1 = 40, DirX2 = 72;   // the directory list's rectangle
constexpr uint8_t ListY1 = 9, ListY2 = 19;
constexpr uint8_t FileCountColumn = 14;
constexpr uint8_t DirCountColumn = 53;
constexpr uint8_t CountWidth = 8;  // "(10,000)", the most a list holds

constexpr uint8_t LabelAttr = 15;
constexpr uint8_t CountAttr = 8;
constexpr uint8_t FocusAttr = 0x70;  // the bar of the list with the focus
constexpr uint8_t IdleAttr = 7;      // the bar of the other list, and every item

// Read-only, hidden, system, directory and archive.
constexpr uint8_t ScanAttr = 0x37;

const std::string ListExitKeys = "\t\r\x1B";
const std::string OverwriteQuestion = "File Exists. Overwrite?";

enum class TBrowserKind { Save, Open };

class TFileBrowser {
 public:
  // Bottom is the file name (save) or the mask (open); Mask is what the
  // save browser lists its files by.
  TFileBrowser(TBrowserKind Kind, const std::string& Title, const std::string& StartDir,
               const std::string& Bottom, const std::string& Mask,
               const std::string& QuestionTitle = " Info ");
  // Back to the directory current at the start; the screen under the box
  // comes back.
  ~TFileBrowser();
  TFileBrowser(const TFileBrowser&) = delete;
  TFileBrowser& operator=(const TFileBrowser&) = delete;

  // '' when the user left with Esc.
  std::string Run();

 private:
  bool Saving() const { return Kind == TBrowserKind::Save; }
  // The lists rebuilt from Path, which becomes the current directory.
  void RefreshLists();
  // The path line and the bottom line in their idle colour.
  void ShowPath();
  void DrawCounts();
  void RedrawPages();
  // Enters Dir and lists it; false, with nothing changed, when it cannot
  // be entered.
  bool EnterDirectory(const std::string& Dir);
  // Name as it stands when absolute, else in the directory shown.
  std::string InPath(const std::string& Name) const;
  // The open browser's mask typed on the bottom line, applied. One with a
  // directory part enters that directory and keeps the names after its
  // last "/" as the mask (the mask it had when none follow), so the list
  // always holds the names of the path shown.
  void ApplyMask(const std::string& Typed);
  // The file at Target chosen: taken as the result (by the save browser
  // after the question when it exists). The save browser never takes a
  // directory: it enters it and answers True.
  bool TakeFile(const std::string& Target);
  // A name typed without an extension gets the one of the save browser's
  // mask ("*.qlx" gives "name.qlx"), so that it opens again; a directory
  // and a mask without one keep the name as it is.
  std::string WithMaskExtension(const std::string& Name) const;
  void FocusDirectories();
  void EditBottomLines();
  // InputField on Raw, a name or a path as the file system has it, shown
  // as text without its control bytes; the text typed back as a name, or
  // Raw itself when nothing was changed.
  std::string EditLine(uint8_t Row, const std::string& Raw);

  TBrowserKind Kind;
  std::string Path;
  std::string Bottom;
  std::string Mask;
  std::string QuestionTitle;  // of the box asking before a file is overwritten
  std::string SavedDir;
  TMenuBox Box;
  TMenuList Files;
  TMenuList Dirs;
  // The names as the file system gives them; the lists show them readably.
  // Path and Bottom are in the file system's form too.
  std::vector<std::string> FileNames;
  std::vector<std::string> DirNames;
  bool Done = false;
  std::string Result;
};

TFileBrowser::TFileBrowser(TBrowserKind Kind, const std::string& Title, const std::string& StartDir,
                           const std::string& Bottom, const std::string& Mask,
                           const std::string& QuestionTitle)
    : Kind(Kind),
      Path(StartDir),
      Bottom(Bottom),
      Mask(Mask),
      QuestionTitle(QuestionTitle),
      SavedDir(zFileIO::CurrentDir()) {
  Box.Title = Title;
  zMenuBox::ApplyBoxStyle(Box);
  Files.NoBox = true;
  Files.ExitKeys = ListExitKeys;
  Files.ExitScanKeys = std::string(1, ScanRight);
  Files.BarAttr = FocusAttr;
  Files.ListAttr = IdleAttr;
  Dirs.NoBox = true;
  Dirs.PrepareOnly = true;
  Dirs.BarAttr = IdleAttr;
  Dirs.ListAttr = IdleAttr;

  Box.Open(BoxX1, BoxY1, BoxX2, BoxY2);
  WriteXY(8, 6, LabelAttr, "Directory");
  WriteXY(8, 9, LabelAttr, "Files");
  WriteXY(41, 9, LabelAttr, "Directories");
  WriteXY(8, 20, LabelAttr, Saving() ? "File Name" : "File Mask");
  WriteXY(LineColumn, BottomRow, 0x7F, std::string(LineWidth, ' '));
  RefreshLists();
  Dirs.Open(DirX1, ListY1, DirX2, ListY2);
  Dirs.DrawPage();
}

TFileBrowser::~TFileBrowser() {
  // An empty name would take chdir to the root.
  if (!SavedDir.empty()) zFileIO::ChangeDir(SavedDir);
  Box.Close();
}

void TFileBrowser::RefreshLists() {
  Files.Clear();
  Dirs.Clear();
  FileNames.clear();
  DirNames.clear();
  // An empty path names no directory (ChangeDir would take it as the root).
  const bool Entered = !Path.empty() && zFileIO::ChangeDir(Path);
  if (!Path.empty()) Path = zStrings::StripRight(Path, '/') + "/";
  // Read back, the path is absolute: a relative start would otherwise be
  // taken relative to itself once it is the current directory.
  if (Entered) {
    const std::string Now = zFileIO::CurrentDir();
    if (!Now.empty()) Path = zFileIO::EnsureTrailingSlash(Now);
  }
  Files.Current = Files.TopItem = 1;
  Dirs.Current = Dirs.TopItem = 1;
  ShowPath();

  if (Entered) {
    zQuickSort::TQuickSort DirSort;
    zQuickSort::TQuickSort FileSort;
    for (const zFileIO::TSearchRec& Entry : zFileIO::FindFiles(Path + "*", ScanAttr))
      if ((Entry.Attr & zFileIO::faDirectory) != 0 && Entry.Name != ".") DirSort.Add(Entry.Name, 0);
    const std::string& FileMask = Saving() ? Mask : Bottom;
    for (const zFileIO::TSearchRec& Entry : zFileIO::FindFiles(Path + FileMask, ScanAttr))
      if ((Entry.Attr & zFileIO::faDirectory) == 0) FileSort.Add(Entry.Name, 0);
    DirSort.Sort(1, DirSort.Total(), zQuickSort::qAscending);
    FileSort.Sort(1, FileSort.Total(), zQuickSort::qAscending);
    for (uint16_t I = 1; I <= DirSort.Total(); ++I) {
      DirNames.push_back(DirSort.Data(I)->Name);
      Dirs.Add(ShowableFileName(DirNames.back()), zMenuBox::TagNone);
    }
    for (uint16_t I = 1; I <= FileSort.Total(); ++I) {
      FileNames.push_back(FileSort.Data(I)->Name);
      Files.Add(ShowableFileName(FileNames.back()), zMenuBox::TagNone);
    }
  }
  // Also when the directory could not be listed, so no old count stays.
  DrawCounts();
}

void TFileBrowser::ShowPath() {
  const uint8_t Attr = Saving() ? 0x70 : 0x7F;
  WriteXY(LineColumn, PathRow, Attr, zStrings::PadRight(ShowableFileName(Path), LineWidth, ' '));
  WriteXY(LineColumn, BottomRow, Attr, zStrings::PadRight(ShowableFileName(Bottom), LineWidth, ' '));
}

void TFileBrowser::DrawCounts() {
  auto CountText = [](int32_t N) {
    return zStrings::PadRight("(" + zStrings::FormatThousands(N) + ")", CountWidth, ' ');
  };
  WriteXY(FileCountColumn, ListY1, CountAttr, CountText(Files.Count()));
  WriteXY(DirCountColumn, ListY1, CountAttr, CountText(Dirs.Count()));
}

void TFileBrowser::RedrawPages() {
  Files.DrawPage();
  Dirs.DrawPage();
}

bool TFileBrowser::EnterDirectory(const std::string& Dir) {
  if (Dir.empty() || !zFileIO::ChangeDir(Dir)) return false;
  const std::string Now = zFileIO::CurrentDir();
  Path = zFileIO::EnsureTrailingSlash(Now.empty() ? Dir : Now);
  RefreshLists();
  RedrawPages();
  return true;
}

std::string TFileBrowser::InPath(const std::string& Name) const {
  return !Name.empty() && Name[0] == '/' ? Name : Path + Name;
}

void TFileBrowser::ApplyMask(const std::string& Typed) {
  const zFileIO::TPathMask Parts = zFileIO::SplitPathMask(Typed);
  if (Parts.Dir.empty()) {
    Bottom = Typed;
    RefreshLists();
    RedrawPages();
    return;
  }
  const std::string Before = Bottom;
  if (!Parts.Mask.empty()) Bottom = Parts.Mask;
  // A directory that cannot be entered changes nothing.
  if (!EnterDirectory(InPath(Parts.Dir))) Bottom = Before;
}

bool TFileBrowser::TakeFile(const std::string& Target) {
  if (!Saving()) {
    Result = Target;
    return false;
  }
  if (zFileIO::DirExists(Target)) {
    EnterDirectory(Target);
    return true;
  }
  if (zFileIO::FileExists(Target) && !InfoBoxNo(OverwriteQuestion, QuestionTitle)) return false;
  Result = Target;
  return false;
}

std::string TFileBrowser::WithMaskExtension(const std::string& Name) const {
  const std::string MaskStart = "*.";
  if (Mask.compare(0, MaskStart.size(), MaskStart) != 0) return Name;
  const std::string Ext = Mask.substr(MaskStart.size());
  if (Ext.empty() || Ext.find_first_of("*?.") != std::string::npos) return Name;
  if (!zFileIO::FileExt(Name).empty() || zFileIO::DirExists(Name)) return Name;
  return zFileIO::ChangeExt(Name, Ext);
}

void TFileBrowser::FocusDirectories() {
  Files.BarAttr = IdleAttr;
  Files.DrawPage();
  Dirs.PrepareOnly = false;
  Dirs.ExitKeys = ListExitKeys;
  Dirs.ExitScanKeys = std::string(1, ScanLeft);
  Dirs.BarAttr = FocusAttr;
  bool Focused = true;
  while (Focused) {
    Dirs.Open(DirX1, ListY1, DirX2, ListY2);
    switch (Dirs.ExitKey) {
      case KeyEnter:
        if (Dirs.Count() > 0)
          EnterDirectory(Path + DirNames[static_cast<std::size_t>(Dirs.Current - 1)]);
        break;
      case ScanLeft:
        Focused = false;
        break;
      case KeyEsc:
        Done = true;
        Focused = false;
        break;
      case KeyTab:
        Dirs.BarAttr = IdleAttr;
        Dirs.DrawPage();
        EditBottomLines();
        Focused = false;
        break;
      default:
        break;
    }
  }
  Dirs.PrepareOnly = true;
  Dirs.BarAttr = IdleAttr;
  Files.BarAttr = FocusAttr;
  Dirs.DrawPage();
}

std::string TFileBrowser::EditLine(uint8_t Row, const std::string& Raw) {
  if (!Saving()) FieldAttr = 0x70;
  const std::string Typed =
      InputField(LineColumn, Row, LineWidth, LineMaxLen, emText, ShowableFileName(Raw));
  return FieldChanged ? TextToFileName(Typed) : Raw;
}

void TFileBrowser::EditBottomLines() {
  // These stay in force for every later field.
  FieldExitKeys = ListExitKeys;
  FieldFillAttr = 0x0F;
  FieldAttr = 0x7F;
  bool OnNameLine = true;
  bool Editing = true;
  while (Editing && Result.empty()) {
    if (OnNameLine) {
      const std::string Typed = EditLine(BottomRow, Bottom);
      if (FieldLastKey == KeyTab) {
        OnNameLine = false;
      } else if (FieldLastKey == KeyEnter) {
        if (!Saving()) {
          ApplyMask(Typed);
        } else if (!Typed.empty()) {
          const std::string Target = WithMaskExtension(InPath(Typed));
          // A directory entered keeps the name to save.
          if (!TakeFile(Target)) Bottom = Typed;
          ShowPath();
        }
      } else if (FieldLastKey == KeyEsc) {
        Done = true;
        Editing = false;
      }
    } else {
      ShowPath();
      const std::string Typed = EditLine(PathRow, Path);
      if (FieldLastKey == KeyTab) {
        Editing = false;
      } else if (FieldLastKey == KeyEnter) {
        EnterDirectory(Typed);
      } else if (FieldLastKey == KeyEsc) {
        Done = true;
        Editing = false;
      }
    }
  }
  ShowPath();
}

std::string TFileBrowser::Run() {
  while (!Done && Result.empty()) {
    Files.Open(FileX1, ListY1, FileX2, ListY2);
    switch (Files.ExitKey) {
      case KeyTab:
      case ScanRight:
        FocusDirectories();
        break;
      case KeyEnter:
        if (Files.Count() > 0)
          TakeFile(Path + FileNames[static_cast<std::size_t>(Files.Current - 1)]);
        break;
      case KeyEsc:
        Done = true;
        break;
      default:
        break;
    }
  }
  return Result;
}

}  // namespace

std::string BrowseSaveFile(const std::string& Title, const std::string& DefaultName,
                           const std::string& StartDir, const std::string& Mask,
                           const std::string& QuestionTitle) {
  TFileBrowser Browser(TBrowserKind::Save, Title, StartDir, DefaultName, Mask, QuestionTitle);
  return Browser.Run();
}

std::string BrowseOpenFile(const std::string& Title, const std::string& StartDir,
                           const std::string& Mask) {
  TFileBrowser Browser(TBrowserKind::Open, Title, StartDir, Mask, Mask);
  return Browser.Run();
}

}  // namespace zDialogs
