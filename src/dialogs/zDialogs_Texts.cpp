// Small text helpers of the dialogs.
#include "zConsole.h"
#include "zDialogs.h"
#include "zStrings.h"

namespace zDialogs {

// Column 40 is the centre: a text of visible length 20 starts at column 30.
void WriteCentered(const std::string& S, uint8_t Row) {
  // A text wider than the screen starts at column 1.
  const int Column = 40 - zStrings::VisibleLength(S) / 2;
  zConsole::WriteCodedXY(static_cast<uint8_t>(Column < 1 ? 1 : Column), Row, 7, S);
}

// Only the listed mode numbers have a name; any other, such as 4, gives an empty string.
std::string DrawModeName(uint8_t Mode) {
  switch (Mode) {
    case 1:
      return "Normal Mode";
    case 2:
      return "Color Mode";
    case 3:
      return "Line Mode";
    case 5:
      return "Elite Write Mode";
    case 6:
      return "TheDraw Font Mode";
    case 11:
      return "Normal + FadeFx Mode";
    case 12:
      return "Normal + CaseFx Mode";
    case 15:
      return "Elite + FadeFx Mode";
    default:
      return "";
  }
}

// Bytes below 32 become ShownForControl; the test reads each byte unsigned, so codes 128 and above
// stay as they are.
std::string ShowableName(const std::string& Name) {
  std::string Shown = Name;
  for (char& Ch : Shown)
    if (static_cast<unsigned char>(Ch) < 32) Ch = ShownForControl;
  return Shown;
}

std::string ShowableFileName(const std::string& Name) {
  return ShowableName(zConsole::FileNameToText(Name));
}

}  // namespace zDialogs
