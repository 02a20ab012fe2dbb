#include "zScreenImage.h"

#include <cstring>

#include "zStrings.h"

using namespace m_Types;

namespace zScreenImage {

namespace {

constexpr char PipeChar = '|';

}  // namespace

void PutImageCell(TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr, char Ch) {
  if (X < 1 || X > ScreenColumns || Y < 1 || Y > ShownLines) return;
  CellAt(Image.Data, X, Y) = {Attr, Ch};
}

void PutImageStr(TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  for (std::size_t I = 0; I < S.size(); ++I) {
    const std::size_t Column = X + I;
    if (Column > ScreenColumns) break;
    PutImageCell(Image, static_cast<uint8_t>(Column), Y, Attr, S[I]);
  }
}

void ZeroImage(TConsoleImageRec& Image) { std::memset(&Image, 0, sizeof Image); }

void HomeImage(TConsoleImageRec& Image) {
  Image.CursorX = 1;
  Image.CursorY = 1;
  Image.CursorA = 7;
  Image.X1 = 1;
  Image.X2 = ScreenColumns;
  Image.Y1 = 1;
  Image.Y2 = ShownLines;
}

void EmptyImage(TConsoleImageRec& Image) {
  ZeroImage(Image);
  HomeImage(Image);
}

void FillImageRect(TConsoleImageRec& Image, uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2,
                   uint8_t Attr, char Ch) {
  if (X2 <= X1) return;
  const std::string Run(X2 - X1, Ch);
  for (int Y = Y1; Y <= Y2; ++Y) PutImageStr(Image, X1, static_cast<uint8_t>(Y), Attr, Run);
}

void PutImageCodedStr(TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr,
                      const std::string& S) {
  uint8_t A = Attr;
  std::size_t Column = X;
  std::size_t I = 0;
  while (I < S.size()) {
    if (S[I] == PipeChar) {
      const std::string Code = S.substr(I + 1, 2);
      const uint8_t N = static_cast<uint8_t>(zStrings::StrToLong(Code));
      if (Code == "00" || N > 0) {
        if (N < 16)
          A = static_cast<uint8_t>((A & 0x70) + N);
        else
          A = static_cast<uint8_t>((A & 0x0F) + (N - 16) * 16);
        I += 1 + Code.size();
      } else {
        ++I;  // a pipe that starts no colour code is dropped alone
      }
      continue;
    }
    if (Column <= ScreenColumns) PutImageCell(Image, static_cast<uint8_t>(Column), Y, A, S[I]);
    ++Column;
    ++I;
  }
}

}  // namespace zScreenImage
