// Drawing into screen images in memory, clipped to the 80 x 25 screen.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace zScreenImage {

// Sets cell (X, Y) when it lies in columns 1-80 and rows 1-25; otherwise
// does nothing. The cursor and window bytes are not touched.
void PutImageCell(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr, char Ch);

// PutImageCell for each character from column X; characters past column 80 are dropped.
void PutImageStr(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr,
                 const std::string& S);

// All 8007 bytes zero.
void ZeroImage(m_Types::TConsoleImageRec& Image);

// The cursor and window of a fresh screen: the cursor at (1, 1) in
// attribute 7, the window all 80 x 25 shown cells. The cells stay.
void HomeImage(m_Types::TConsoleImageRec& Image);

// Every cell empty (attribute 0, #0), with the cursor and window of
// HomeImage: a picture that holds nothing yet, not even blanks.
void EmptyImage(m_Types::TConsoleImageRec& Image);

// X2 - X1 copies of Ch from column X1 on each row Y1..Y2; column X2 itself stays.
void FillImageRect(m_Types::TConsoleImageRec& Image, uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2,
                   uint8_t Attr, char Ch);

// Writes S from (X, Y), reading pipe colour codes: "|" and two characters
// that are "00" or a number above 0 change the attribute and take no column.
void PutImageCodedStr(m_Types::TConsoleImageRec& Image, uint8_t X, uint8_t Y, uint8_t Attr,
                      const std::string& S);

}  // namespace zScreenImage
