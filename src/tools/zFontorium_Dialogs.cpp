// The workshop's own dialogs, over the editor's ones, and font names made
// safe to show and to name files by.
#include "zBlock_AnsiText.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFontorium.h"
#include "zFontorium_Internal.h"
#include "zStrings.h"

namespace zFontorium {

namespace {

// The title of every error notice; it is also handed to the save browser as its last argument.
const std::string ErrorTitle = " Error ";

// Everything before the first NUL, or the whole name when there is none, since find then gives
// npos: "ABC\0xy" becomes "ABC".
std::string CutAtZero(const std::string& Name) { return Name.substr(0, Name.find('\0')); }

}  // namespace

bool FontoriumInfoBox(uint8_t Mode, const std::string& Title, const std::string& Text) {
  // InfoBox takes the text before the title, the reverse of this wrapper's order.
  return zDialogs::InfoBox(Mode, Text, Title);
}

std::string FontoriumOpenFile(const std::string& Title, const std::string& StartDir,
                              const std::string& Mask) {
  return zDialogs::BrowseOpenFile(Title, StartDir, Mask);
}

std::string FontoriumSaveFile(const std::string& Title, const std::string& DefaultName,
                              const std::string& StartDir, const std::string& Mask) {
  return zDialogs::BrowseSaveFile(Title, DefaultName, StartDir, Mask, ErrorTitle);
}

uint8_t FontoriumFontType() { return zDialogs::SelectFontType(); }

std::string ColorToSgr(uint8_t Color, uint8_t Attr) { return zBlock::ColorToSgr(Color, Attr); }

void ShowError(const std::string& Text) { FontoriumInfoBox(zDialogs::ibNotice, ErrorTitle, Text); }

std::string ShownName(const std::string& Name) { return zDialogs::ShowableName(CutAtZero(Name)); }

// Trailing spaces go, then each '/' and each control character becomes '_', so "A/B  " gives "A_B"
// before TextToFileName; a name left empty becomes "font".
std::string NameForFile(const std::string& Name) {
  std::string File = zStrings::StripRight(CutAtZero(Name), ' ');
  for (char& Ch : File)
    if (Ch == '/' || static_cast<unsigned char>(Ch) < 32) Ch = '_';
  return File.empty() ? "font" : zConsole::TextToFileName(File);
}

}  // namespace zFontorium
