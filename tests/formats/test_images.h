// Small screen images for the writer and loader tests.
#pragma once

#include <cstring>
#include <string>

#include "m_Types.h"
#include "zConsole.h"
#include "zScreenImage.h"

namespace test_images {

// Every cell empty (attribute 0, #0), cursor (1, 1), window 1-80 by 1-25.
inline m_Types::TConsoleImageRec Empty() {
  m_Types::TConsoleImageRec Image;
  std::memset(&Image, 0, sizeof Image);
  Image.CursorX = 1;
  Image.CursorY = 1;
  Image.X1 = 1;
  Image.X2 = 80;
  Image.Y1 = 1;
  Image.Y2 = 25;
  return Image;
}

// Rows 1-25 blanks in attribute 7, as the editor makes them.
inline m_Types::TConsoleImageRec Blank() {
  m_Types::TConsoleImageRec Image = Empty();
  zConsole::BlankImage(Image);
  return Image;
}

inline void Put(m_Types::TConsoleImageRec& Image, int X, int Y, uint8_t Attr, const std::string& S) {
  zScreenImage::PutImageStr(Image, static_cast<uint8_t>(X), static_cast<uint8_t>(Y), Attr, S);
}

inline bool SameImage(const m_Types::TConsoleImageRec& A, const m_Types::TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

}  // namespace test_images
