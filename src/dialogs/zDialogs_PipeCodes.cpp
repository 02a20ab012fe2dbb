// The pipe-code reference: its lists and the picker that runs them.
#include "zDialogs_PipeCodes.h"

#include <array>

#include "zDialogs_Screen.h"
#include "zMenuBox.h"
#include "zStrings.h"

namespace zDialogs {

namespace {

// Items whose returned text is the pipe character and the two characters
// that open the shown text.
std::vector<TPipeCodeItem> CodedByTheirStart(const std::vector<std::string>& Shown) {
  // The code is a pipe followed by the first two characters: 'UN - User's real name' returns
  // '|UN'; a text shorter than two characters gives a shorter code.
  std::vector<TPipeCodeItem> Items;
  for (const std::string& Text : Shown) Items.push_back({Text, "|" + Text.substr(0, 2)});
  return Items;
}

// One counter is shared across the three loops, so the order of the loops sets the numbers:
// foregrounds take 0-15, backgrounds 16-23 and the iCE backgrounds 24-31.
std::vector<TPipeCodeItem> ColorItems() {
  static const std::array<const char*, 16> Foregrounds = {
      "Black",     "Dark Blue",     "Dark Green", "Dark Cyan",  "Dark Red",    "Dark Magenta",
      "Brown",     "Grey",          "Dark Grey",  "Light Blue", "Light Green", "Light Cyan",
      "Light Red", "Light Magenta", "Yellow",     "White"};
  static const std::array<const char*, 8> Backgrounds = {"Black", "Blue",    "Green", "Cyan",
                                                         "Red",   "Magenta", "Brown", "Grey"};
  static const std::array<const char*, 8> IceBackgrounds = {
      "Dark Grey", "Light Blue",    "Light Green",  "Light Cyan",
      "Light Red", "Light Magenta", "light Yellow", "light White"};
  // Pads each iCE name to 14 columns so the '[iCE]' marks line up; the longest name, 13
  // characters, still gets one space.
  constexpr uint8_t IceNameWidth = 14;

  std::vector<TPipeCodeItem> Items;
  int Code = 0;
  for (const char* Name : Foregrounds) {
    // The counter is read before it is incremented, so the first foreground is 0 and each later
    // name takes the next number.
    const std::string Digits = zStrings::TwoDigits(Code++);
    Items.push_back({Digits + " : Sets the current foreground to " + Name, "|" + Digits});
  }
  for (const char* Name : Backgrounds) {
    const std::string Digits = zStrings::TwoDigits(Code++);
    Items.push_back({Digits + " : Sets the current background to " + Name, "|" + Digits});
  }
  for (const char* Name : IceBackgrounds) {
    const std::string Digits = zStrings::TwoDigits(Code++);
    Items.push_back(
        {Digits + " : Sets the current background to " + zStrings::PadRight(Name, IceNameWidth, ' ') + "[iCE]",
         "|" + Digits});
  }
  // The theme colours run 1 to 9, then 0.
  for (const char Digit : std::string("1234567890")) {
    // Theme digit 0 comes last, after 9, and returns '|T0'.
    const std::string Theme = std::string("T") + Digit;
    Items.push_back({Theme + " : Sets current color to theme's color #" + Digit, "|" + Theme});
  }
  return Items;
}

// Each box code returns its template as shown, except that the first two drop the note after '~'.
std::vector<TPipeCodeItem> BoxItems() {
  return {
      {"|#B#<style>#<Y position>#<header>#<text># ~ OK Box/Restore",
       "|#B#<style>#<Y position>#<header>#<text>#"},
      {"|#I<header>#<notification># ~ PopUp/No Restore", "|#I<header>#<notification>#"},
      {"|#V#<style#>#<X position>#<Y pos>#<header>#<commands>#",
       "|#V#<style#>#<X position>#<Y pos>#<header>#<commands>#"},
      {"|#X#<style>#<header>#<x1>#<y1>#<x2>#<y2>#", "|#X#<style>#<header>#<x1>#<y1>#<x2>#<y2>#"},
      {"|#Y#<style #>#<Y position>#<header>#<text>#",
       "|#Y#<style #>#<Y position>#<header>#<text>#"},
  };
}

// Every code here is its text's first two characters, so each text must start with its code; 'U#'
// returns '|U#'.
std::vector<TPipeCodeItem> UserItems() {
  return CodedByTheirStart({
      "AG - User's age in years",
      "AS - User's auto-signature setting (On or Off)",
      "AV - User's chat availability setting (Yes or No)",
      "BD - User's baud rate (returns TELNET or LOCAL) (may be removed)",
      "BI - User's birth date in their date format",
      "CM - User's full screen node chat setting (On or Off)",
      "CS - User's total number of calls to the BBS",
      "CT - User's number of calls today",
      "DA - User's current date in their date format",
      "DK - User's total downloads in kilobytes",
      "DL - User's total number of downloaded files",
      "DT - User's number of files downloaded today",
      "FB - User's current file base name",
      "FG - User's current file group name",
      "FK - User's total uploads in kilobytes ",
      "FO - User's first call date in their date format",
      "FU - User's total number of uploaded files",
      "HK - User's hot key setting (On or Off)",
      "IL - User's node list invisibility setting (On or Off)",
      "KT - User's downloads today in kilobytes",
      "LO - User's last call date in their date format",
      "MB - User's current message base name",
      "ME - User's total number of e-mail messages sent",
      "MG - User's current message group name",
      "ML - User's lightbar message reader setting (On or Off)",
      "MP - User's total number of message posts",
      "PC - User's post call ratio",
      "QA - User's QWK archive type",
      "QE - User's QWK extended format setting (On or Off)",
      "QL - User's QWK local messages setting (On or Off)",
      "RD - User's download to upload ratio in files",
      "RK - User's download to upload ratio in kilobytes",
      "SB - User's max allowed minutes in time bank for current security level",
      "SC - User's max allowed calls per day for current security level",
      "SD - User's current security level description",
      "SK - User's max allowed downloaded KB per day for current security level",
      "SL - User's current security level",
      "SX - User's max allowed downloaded files per day for current security level",
      "TB - User's minutes in the time bank",
      "TE - User's terminal emulation (ANSI or ASCII)",
      "TL - User's time left this call in minutes",
      "TO - User's time online this call in minutes",
      "U# - User's permanent user number",
      "U1 - User's optional data answer for question #1",
      "U2 - User's optional data answer for question #1",
      "U3 - User's optional data answer for question #1",
      "UA - User's street address",
      "UB - User's file list type (Normal or Lightbar)",
      "UC - User's city and state",
      "UD - User's data phone number  ",
      "UE - User's message editor type (Line, Full, or Ask)End;",
      "UF - User's Date input format (MM/DD/YY, DD/MM/YY, YY/DD/MM)  ",
      "UG - User's gender (Male or Female)Begin",
      "UH - User's handle (alias)",
      "UI - User's User information fieldEnd.",
      "UJ - User's message reader type (Normal or Lightbar)",
      "UK - User's e-mail address",
      "UL - User's current language",
      "UM - User's lightbar message index setting (On or Off)",
      "UN - User's real name",
      "UP - User's home phone number",
      "UQ - User's full screen quote setting (On or Off)",
      "US - User's screen length in lines",
      "UX - User's computer type",
      "UY - User's year of birth",
      "UZ - User's zip code",
  });
}

// As in the user list, each text's first two characters make its code, so 'ND - Current node
// number' returns '|ND'.
std::vector<TPipeCodeItem> BBSItems() {
  return CodedByTheirStart({
      "BN - BBS name from System configuration",
      "FT - Total number of files in current file base (dynamic)",
      "MD - Menu description of the current menu (from menu flags)",
      "MN - Network address of current message base",
      "MT - Total number of messages in current message base (dynamic)",
      "ND - Current node number",
      "NE - Minutes until next BBS-type event",
      "OS - Operating system (Windows, Linux, Raspberry Pi, etc)",
      "PW - Configured number of days before required password change",
      "SN - Configured Sysop name",
      "SP - Configured post call ratio for the current security level",
      "ST - Configured allowed minutes per day for current security level",
      "TC - Total number of calls to the BBS system",
      "TI - Current time of day in 12 hour format",
      "VR - Mystic BBS version number",
      "XD - Days left before the user's account expires (or 0 if none)",
      "XS - Security level in which the user's account will expire to",
  });
}

std::vector<TPipeCodeItem> VariousItems() {
  return {
      {"AO   - Used in display files to disable aborting of the display file", "|AO"},
      {"BE   - Sends a ^G character to the terminal (beep code on some terms)", "|BE"},
      {"DE   - Delay for half a second", "|DE"},
      {"PA   - Send the pause prompt and wait for a key to be pressed", "|PA"},
      {"PB   - Purge the current input buffer", "|PB"},
      {"PI   - Display a pipe symbol (|)", "|PI"},
      {"PN   - Wait for a key to be pressed without prompting", "|PN"},
      {"PO   - Used in display files to disable pausing for that display file", "|PO"},
      {"QO   - Replaced with a randomly generated Quote of the Day", "|QO"},
      {"RP## - Sets the internal screen pause line counter to ##", "|RP##"},
      {"XX   - Returns no value", "|XX"},
      {"DF<file>| - Send display file <file> Example: |DFmyansi|", "|DF<file>|"},
      {"DI## - Sets the baud rate of the current display file", "|DI##"},
  };
}

// The box of each code list: its title and rectangle.
struct TCodeListBox {
  // Title of the list box and its corners in screen columns and rows.
  const char* Title;
  uint8_t X1, Y1, X2, Y2;
};

// Indexed by category minus one, so its order must match PipeCodeCategories and the lists in
// PipeCodeItems; a category outside 1-5 must be rejected before indexing.
constexpr std::array<TCodeListBox, PipeCodeCategoryCount> CodeListBoxes = {{
    {" Mystic Colors ", 10, 3, 70, 23},
    {" Mystic Boxes ", 5, 3, 75, 9},
    {" Mystic User Commands ", 5, 3, 75, 23},
    {" Mystic BBS Commands ", 5, 3, 75, 23},
    {" Mystic Various Commands ", 5, 3, 75, 23},
}};

// Where every code list shows its type-ahead text.
constexpr uint8_t CodeSearchCol = 12;
// Row 23 is the bottom row of every list box except the boxes list, which ends on row 9.
constexpr uint8_t CodeSearchRow = 23;
constexpr uint8_t CodeSearchAttr = 8;

// Categories are 1-based: 1 to 5 pass, while 0 and 6 or above fail.
bool IsCategory(uint8_t Category) { return Category >= 1 && Category <= PipeCodeCategoryCount; }

}  // namespace

// Built once, on the first call; the reference stays valid for the rest of the program.
const std::vector<std::string>& PipeCodeCategories() {
  static const std::vector<std::string> Categories = {"Colors", "Boxes", "User Related",
                                                      "BBS Related", "Various"};
  return Categories;
}

// All five lists are built together on the first call. Any category outside 1-5 gets the shared
// empty list, so a caller can loop over the result without checking.
const std::vector<TPipeCodeItem>& PipeCodeItems(uint8_t Category) {
  // The lists are built in this order, which must follow pcColors to pcVarious.
  static const std::array<std::vector<TPipeCodeItem>, PipeCodeCategoryCount> Lists = {
      ColorItems(), BoxItems(), UserItems(), BBSItems(), VariousItems()};
  static const std::vector<TPipeCodeItem> None;
  return IsCategory(Category) ? Lists[Category - 1] : None;
}

// One TMenuList serves both steps: it first lists the categories, then is cleared and refilled
// with the chosen category's codes in that category's box.
std::string SelectPipeCode() {
  zMenuBox::TMenuList List;
  zMenuBox::ApplyBoxStyle(List.Box);
  // The scroll bar is on for both lists, since the colour list, at 42 lines, is taller than its
  // box.
  List.ScrollBar = true;
  List.BarAttr = 0x70;
  List.ListAttr = 7;

  List.Box.Title = " Mystic Codes ";
  for (const std::string& Category : PipeCodeCategories()) List.Add(Category, zMenuBox::TagNone);
  List.Open(30, 11, 49, 17);
  List.Close();
  // Esc in the category list ends with an empty text before any code list is shown.
  if (List.ExitKey == KeyEsc) return "";
  // Current counts items from 1, so it is the category number itself; IsCategory guards the array
  // index below.
  const auto Category = static_cast<uint8_t>(List.Current);
  if (!IsCategory(Category)) return "";

  const TCodeListBox& Shape = CodeListBoxes[Category - 1];
  const std::vector<TPipeCodeItem>& Codes = PipeCodeItems(Category);
  // Clear empties the categories; Current and TopItem go back to 1 so the code list opens on its
  // first line, not at the category's position.
  List.Clear();
  List.Box.Title = Shape.Title;
  // The type-ahead text goes to the same place for every category.
  List.SearchCol = CodeSearchCol;
  List.SearchRow = CodeSearchRow;
  List.SearchAttr = CodeSearchAttr;
  List.Current = 1;
  List.TopItem = 1;
  // Only the shown text enters the list; the code is taken back from Codes by position after the
  // list closes.
  for (const TPipeCodeItem& Code : Codes) List.Add(Code.Shown, zMenuBox::TagNone);
  List.Open(Shape.X1, Shape.Y1, Shape.X2, Shape.Y2);
  List.Close();
  // Esc in the code list also returns an empty text.
  if (List.ExitKey == KeyEsc) return "";
  const int32_t Chosen = List.Current;
  // Checked against the list's size so an out-of-range Current never indexes Codes; choosing line
  // N returns the code of element N - 1.
  if (Chosen < 1 || Chosen > static_cast<int32_t>(Codes.size())) return "";
  return Codes[static_cast<std::size_t>(Chosen - 1)].Code;
}

}  // namespace zDialogs
