// Pipe-coded text, for zConsole: "|" and two characters are a colour code
// or a console command.
#include <algorithm>
#include <string_view>

#include "m_Output.h"
#include "zConsole.h"
#include "zConsole_Internal.h"
#include "zDateTime.h"
#include "zStrings.h"

namespace zConsole {

namespace {

constexpr char PipeChar = '|';
constexpr char Bell[] = "\x07";

// The first characters of the command groups.
constexpr char CommandLeads[] = "BCDOPRSTX[";

std::string DateTimeText(const char* Mask) {
  zDateTime::TDateStamp Now{};
  zDateTime::GetDateStamp(Now);
  return zDateTime::FormatDateMask(Now, Mask);
}

// 0-15 set the foreground (background kept, blink cleared); 16 and above
// the background, blink included, wrapping at 256.
uint8_t ApplyColourCode(uint8_t Attr, uint8_t N) {
  if (N < 16) return static_cast<uint8_t>((Attr & 0x70) + N);
  return static_cast<uint8_t>((Attr & 0x0F) + (N - 16) * 16);
}

void RunCommand(char Lead, char Kind) {
  switch (Lead) {
    case 'B':
      if (Kind == 'E') Screen->WriteDirect(Bell);  // past the buffer
      break;
    case 'C':
      if (Kind == 'L') ClearScreen();
      if (Kind == 'P') ClearEOL();
      if (Kind == 'R') NewLine();
      break;
    case 'D':
      if (Kind == 'E') Delay(500);
      if (Kind == 'M') Delay(70);
      if (Kind == 'S') Delay(1000);
      break;
    case 'O':
      if (Kind == 'S') WriteStr("Unix");
      break;
    case 'P':
      if (Kind == 'A') SkipKey();  // a pause without prompt
      if (Kind == 'I') WriteStr(std::string(1, PipeChar));
      if (Kind == 'M') {
        Screen->WriteCoded(PausePrompt);
        SkipKey();
      }
      break;
    case 'R':
      if (Kind == 'S') RestoreScreen(SavedScreen);
      break;
    case 'S':
      if (Kind == 'S') SaveScreen(SavedScreen);
      break;
    case 'T':
      if (Kind == 'D') WriteStr(DateTimeText("dd/mm/yyyy"));
      if (Kind == 'T') WriteStr(DateTimeText("hh:II"));
      break;
    case 'X':
      if (Kind == 'X') WriteStr(" ");
      break;
    case '[':
      // GotoXY keeps every step on the screen.
      if (Kind == 'C') GotoX(ConsoleCols / 2);
      if (Kind == 'D') GotoY(static_cast<uint8_t>(WhereY() + 1));
      if (Kind == 'U') GotoY(static_cast<uint8_t>(WhereY() - 1));
      if (Kind == 'L') GotoX(static_cast<uint8_t>(WhereX() - 1));
      if (Kind == 'R') GotoX(static_cast<uint8_t>(WhereX() + 1));
      if (Kind == 'S') GotoX(1);
      break;
  }
}

}  // namespace

bool RunPipeCommand(const std::string& Code) {
  if (Code.empty() || std::string_view(CommandLeads).find(Code[0]) == std::string_view::npos)
    return false;
  // A code cut short by the end of the text runs nothing.
  if (Code.size() >= 2) RunCommand(Code[0], Code[1]);
  return true;
}

void WriteCodedXY(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  const uint8_t OldAttr = GetTextAttr();
  const uint8_t OldX = WhereX();
  const uint8_t OldY = WhereY();
  GotoXY(X, Y);
  SetTextAttr(Attr);
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == PipeChar) {
      const std::string Code = S.substr(I + 1, 2);  // fewer at the end of S
      const uint8_t N = static_cast<uint8_t>(zStrings::StrToLong(Code));
      if (Code == "00" || N > 0) {
        SetTextAttr(ApplyColourCode(GetTextAttr(), N));
        I += 2;
        continue;
      }
      if (RunPipeCommand(Code)) {
        I += 2;
        continue;
      }
    }
    // One character per write: each goes to the terminal on its own.
    WriteStr(std::string(1, S[I]));
  }
  SetTextAttr(OldAttr);
  GotoXY(OldX, OldY);
}

void WriteCoded(const std::string& S) { WriteCodedXY(WhereX(), WhereY(), 7, S); }

void WriteCodedXYPad(uint8_t X, uint8_t Y, uint8_t Attr, uint8_t Width, const std::string& S) {
  const std::size_t Len = std::min<std::size_t>(S.size() + Width - CodedLength(S), 255);
  WriteCodedXY(X, Y, Attr, zStrings::PadRight(S, static_cast<uint8_t>(Len), ' '));
}

// A text wider than the screen starts at column 1.
void WriteCenteredCoded(const std::string& S, uint8_t Y) {
  const int Width = CodedLength(S);
  const int X = std::max(40 - Width / 2, 1);
  Screen->WriteCodedXY(static_cast<uint8_t>(X), Y, 7, Width, S);
}

uint8_t CodedLength(const std::string& S) { return zStrings::VisibleLength(S); }

}  // namespace zConsole
