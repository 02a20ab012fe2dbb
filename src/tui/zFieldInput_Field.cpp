// The one-line text field with horizontal scrolling.
#include <algorithm>
#include <cstddef>

#include "zConsole.h"
#include "zFieldInput.h"
#include "zFieldInput_Console.h"
#include "zStrings.h"

namespace zFieldInput {

namespace {

bool IsDigit(uint8_t Ch) { return Ch >= '0' && Ch <= '9'; }

// The text and three positions, all 1-based and signed:
//   Pos    where the next character goes, 1 to Length + 1;
//   First  the text position shown in the field's first column;
//   Col    the cursor's column in the field, Pos - First + 1. It reaches
//          Width + 1 only after the last character, one column right of
//          the field.
class TTextField {
 public:
  TTextField(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, uint8_t Mode, uint8_t Attr,
             uint8_t FillAttr, char FillCh, const std::string& Default)
      : X(X),
        Y(Y),
        Width(std::max<int>(FieldWidth, 1)),
        MaxLen(MaxLen),
        Mode(Mode),
        Attr(Attr),
        FillAttr(FillAttr),
        FillCh(FillCh),
        Default(Default.substr(0, FieldCapacity)),
        Text(this->Default) {}

  MyString Run();

 private:
  int Length() const { return static_cast<int>(Text.size()); }
  bool BlankAt(int P) const { return P >= 1 && P <= Length() && Text[P - 1] == ' '; }

  // Screen
  void PutInField(int Column, const std::string& S, uint8_t InAttr) const;
  void ShowCursor() const { PlaceCursor(X + Col - 1, Y); }
  void RedrawField() const;
  void RedrawTail() const;

  // Positions (no drawing)
  void ScrollLeft();
  void ScrollRight();
  bool FollowCursor();
  void StepLeft();
  void StepRight();
  void ShowEnd();

  // Keys
  void Home();
  void Left();
  void Right();
  void Delete();
  void Backspace();
  void WordLeft();
  void WordRight();
  void Insert(char Ch);
  void InsertByMode(uint8_t Ch);
  MyString Finish(uint8_t Key);

  const int X;
  const int Y;
  const int Width;
  const int MaxLen;
  const uint8_t Mode;
  const uint8_t Attr;
  const uint8_t FillAttr;
  const char FillCh;
  const std::string Default;
  std::string Text;
  int Pos = 1;
  int First = 1;
  int Col = 1;
};

// S from the field's column Column on, cut at the field's end.
void TTextField::PutInField(int Column, const std::string& S, uint8_t InAttr) const {
  if (Column < 1 || Column > Width) return;
  WriteOnScreen(X + Column - 1, Y, InAttr,
                S.substr(0, static_cast<std::size_t>(Width - Column + 1)));
}

void TTextField::RedrawField() const {
  const std::size_t From = static_cast<std::size_t>(First - 1);
  const std::string Shown = From < Text.size() ? Text.substr(From, Width) : std::string();
  const int Used = static_cast<int>(Shown.size());
  PutInField(1, Shown, Attr);
  PutInField(Used + 1, std::string(static_cast<std::size_t>(Width - Used), FillCh), FillAttr);
  ShowCursor();
}

// From the cursor's column to the end of the field.
void TTextField::RedrawTail() const {
  const int Room = Width - Col + 1;
  if (Room > 0) {
    const std::size_t From = static_cast<std::size_t>(Pos - 1);
    const std::string Shown = From < Text.size() ? Text.substr(From, Room) : std::string();
    const int Used = static_cast<int>(Shown.size());
    PutInField(Col, Shown, Attr);
    PutInField(Col + Used, std::string(static_cast<std::size_t>(Room - Used), FillCh), FillAttr);
  }
  ShowCursor();
}

void TTextField::ScrollLeft() {
  if (First > 1) --First;
  Col = Pos - First + 1;
}

void TTextField::ScrollRight() {
  First = std::min({First + 1, Length(), MaxLen});
  // Never right of the cursor (a one-column field), never before the text.
  First = std::clamp(First, 1, Pos);
  Col = Pos - First + 1;
}

// After a move right: when the cursor has left the field, the view follows
// it. A default longer than MaxLen holds ScrollRight back, and a one-column
// field has no column to scroll from; elsewhere this never acts.
bool TTextField::FollowCursor() {
  const int LastCol = Pos <= Length() ? Width : Width + 1;
  if (Col <= LastCol) return false;
  First = Pos - LastCol + 1;
  Col = LastCol;
  return true;
}

// Pre: Pos > 1.
void TTextField::StepLeft() {
  if (Col == 1) ScrollLeft();
  --Pos;
  --Col;
}

// Pre: Pos <= Length.
void TTextField::StepRight() {
  if (Col == Width && Pos < Length()) ScrollRight();
  ++Pos;
  ++Col;
  FollowCursor();
}

// The cursor after the last character, the view showing the text's end.
void TTextField::ShowEnd() {
  Pos = Length() + 1;
  First = std::max(Length() - Width + 1, 1);
  Col = Pos - First + 1;
}

void TTextField::Home() {
  if (Pos <= 1) return;
  Pos = First = Col = 1;
  RedrawField();
}

void TTextField::Left() {
  if (Pos <= 1) return;
  if (Col == 1) {
    ScrollLeft();
    RedrawField();
  }
  --Pos;
  --Col;
  ShowCursor();
}

void TTextField::Right() {
  if (Pos > Length()) return;
  const int OldFirst = First;
  StepRight();
  if (First != OldFirst)
    RedrawField();
  else
    ShowCursor();
}

void TTextField::Delete() {
  if (Pos > Length()) return;
  Text.erase(static_cast<std::size_t>(Pos - 1), 1);
  RedrawTail();
}

void TTextField::Backspace() {
  if (Pos <= 1) return;
  --Pos;
  Text.erase(static_cast<std::size_t>(Pos - 1), 1);
  if (Col == 1) {
    ScrollLeft();
    RedrawField();
  } else {
    --Col;
    RedrawTail();
  }
}

// To the first character of the word left of the cursor, or of the word it
// is in. The position after the last character counts as not blank.
void TTextField::WordLeft() {
  if (Pos <= 1) return;
  if (BlankAt(Pos) || BlankAt(Pos - 1)) {
    StepLeft();
    while (Pos > 1 && BlankAt(Pos)) StepLeft();
  }
  while (Pos > 1 && !BlankAt(Pos)) StepLeft();
  if (BlankAt(Pos) && Pos > 1) StepRight();
  RedrawField();
}

// Just after the next blank (only one is skipped), or to the end of the text.
void TTextField::WordRight() {
  const int OldFirst = First;
  while (Pos <= Length()) {
    StepRight();
    if (BlankAt(Pos)) {
      StepRight();
      break;
    }
  }
  if (First != OldFirst)
    RedrawField();
  else
    ShowCursor();
}

// A refused character is neither stored nor shown, and the cursor stays.
void TTextField::Insert(char Ch) {
  if (Length() >= MaxLen) return;  // MaxLen never exceeds FieldCapacity
  if (Col >= Width && Width != MaxLen) {
    ScrollRight();
    RedrawField();
  }
  Text.insert(static_cast<std::size_t>(Pos - 1), 1, Ch);
  if (Length() > Pos) RedrawTail();
  ++Pos;
  ++Col;
  if (FollowCursor()) {
    RedrawField();
  } else {
    PutInField(Col - 1, std::string(1, Ch), Attr);
    ShowCursor();
  }
}

void TTextField::InsertByMode(uint8_t Ch) {
  switch (Mode) {
    case emNumber:
      if (IsDigit(Ch) || Ch == '-') Insert(static_cast<char>(Ch));
      break;
    case emText:
      Insert(static_cast<char>(Ch));
      break;
    case emUpper:
      Insert(zStrings::UpperChar(static_cast<char>(Ch)));
      break;
    case emDate:
      // Month, day and year of two digits each: mm/dd/yy.
      if (!IsDigit(Ch)) break;
      if (Pos == 2 || Pos == 5) {
        Insert(static_cast<char>(Ch));
        Insert('/');
      } else if (Pos == 3 || Pos == 6) {
        Insert('/');
        Insert(static_cast<char>(Ch));
      } else {
        Insert(static_cast<char>(Ch));
      }
      break;
    default:  // no character is accepted
      break;
  }
}

// The field ends on Key: the text as edited is the result.
MyString TTextField::Finish(uint8_t Key) {
  FieldLastKey = static_cast<char>(Key);
  FieldChanged = Text != Default;
  return Text;
}

MyString TTextField::Run() {
  FieldChanged = false;
  ShowEnd();
  PlaceCursor(X, Y);
  zConsole::SetTextAttr(Attr);
  RedrawField();
  for (;;) {
    const TKey Key = ReadKeyPair();
    if (Key.Extended) {
      switch (Key.Code) {
        case ScanHome:
          Home();
          break;
        case ScanEnd:
          ShowEnd();
          RedrawField();
          break;
        case ScanLeft:
          Left();
          break;
        case ScanRight:
          Right();
          break;
        case ScanDel:
          Delete();
          break;
        case ScanCtrlLeft:
          WordLeft();
          break;
        case ScanCtrlRight:
          WordRight();
          break;
        default:
          if (KeyIn(FieldExitScanKeys, Key.Code)) return Finish(Key.Code);
      }
    } else if (Key.Code == KeyBackspace) {
      Backspace();
    } else if (Key.Code == KeyCtrlY) {
      Text.clear();
      Pos = First = Col = 1;
      RedrawField();
    } else if (Key.Code >= 32 && Key.Code <= 254) {
      InsertByMode(Key.Code);  // never ends the field
    } else if (KeyIn(FieldExitKeys, Key.Code)) {
      return Finish(Key.Code);
    }
  }
}

}  // namespace

MyString InputFieldColors(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, uint8_t Mode,
                          uint8_t Attr, uint8_t FillAttr, char FillCh, const std::string& Default) {
  TTextField Field(X, Y, FieldWidth, MaxLen, Mode, Attr, FillAttr, FillCh, Default);
  return Field.Run();
}

MyString InputField(uint8_t X, uint8_t Y, uint8_t FieldWidth, uint8_t MaxLen, uint8_t Mode,
                    const std::string& Default) {
  return InputFieldColors(X, Y, FieldWidth, MaxLen, Mode, FieldAttr, FieldFillAttr, FieldFillChar,
                          Default);
}

}  // namespace zFieldInput
