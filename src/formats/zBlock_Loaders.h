// The layered QLX file and the loaders of one screen image.
//
// A QLX file has no header, no magic number and no layer count: it is the
// layers in order, each a pair of its TLayerRec and its TConsoleImageRec,
// byte for byte, optionally followed by the document's SAUCE record.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "zANSI_Sauce.h"
#include "zBlock_LayerRec.h"

namespace quiltrix_ansiloader {
class TMsgBaseAnsi;
}

namespace zBlock {

constexpr int32_t LayerPairSize = sizeof(TLayerRec) + sizeof(m_Types::TConsoleImageRec);
static_assert(LayerPairSize == 8135);  // 128 + 8007

// The whole pairs in a QLX file of FileSize bytes, with or without the
// SAUCE tail; a pair cut short at the end is no layer. A file of more
// pairs than a LongInt holds counts as that many.
int32_t LayerPairCount(int64_t FileSize, bool HasSauceTail);

// Appends one pair as it is stored.
void AppendLayerPair(std::string& Out, const TLayerRec& Layer, const m_Types::TConsoleImageRec& Image);

// Takes one pair from its LayerPairSize stored bytes and makes it safe to
// use: a window other than columns 1-80 by rows 1-25 becomes the full
// screen, a cursor outside columns 1-81 and rows 1-25 goes to (1, 1), and
// a name length above 12 is cut to 12.
void DecodeLayerPair(const uint8_t* Bytes, TLayerRec& Layer, m_Types::TConsoleImageRec& Image);

// Writes a one-layer QLX file without SAUCE record, replacing the file in
// one step. False when it could not be written; an empty FileName writes
// nothing and is no failure.
bool WriteLayerFile(const std::string& FileName, const m_Types::TConsoleImageRec& Image,
                    const TLayerRec& Layer);

// Reads the first layer of a QLX file. False, with Image and Layer as they
// were, when the file is missing, cannot be read or is shorter than a pair.
bool ReadLayerFile(const std::string& FileName, m_Types::TConsoleImageRec& Image, TLayerRec& Layer);

// Feeds the file's art (the bytes before its SAUCE data) through Ansi in
// blocks until the interpreter stops or the art ends (then the input is
// finished). False when the file cannot be
// opened for reading (no regular file) or a read fails.
bool InterpretAnsiFile(const std::string& FileName, quiltrix_ansiloader::TMsgBaseAnsi& Ansi);

// Image rows 1..Rows := buffer lines FirstLine.., each cell's two bytes
// swapped into the image's order. Rows is kept to 1-25 and the lines to
// the buffer.
void CopyBufferLines(const quiltrix_ansiloader::TMsgBaseAnsi& Ansi, uint16_t FirstLine, uint8_t Rows,
                     m_Types::TConsoleImageRec& Image);

// Sets the console's attribute to 7, then interprets an ANSI or pipe-code
// file and puts its first 25 lines into Image; rows past its last line are
// empty cells (attribute 0, #0), like the cells it left unwritten inside
// its lines. The cursor and window are those of a fresh screen. False,
// with Image as it was, when the file is missing or cannot be read.
bool LoadAnsiToImage(const std::string& FileName, m_Types::TConsoleImageRec& Image);

// Sets the console's attribute to 7, then reads the file's SAUCE record
// into Sauce (zeros when it has none) and its first 25 lines into Image,
// all 25 rows whatever the file's length and without blanking; the cursor
// and window bytes keep their values. False, with Image and Sauce as they
// were, when the file is missing or cannot be read. A file beside it named
// FileName + ".tmp" is the user's and stays.
bool LoadAnsiWithSauce(const std::string& FileName, m_Types::TConsoleImageRec& Image,
                       zANSI::RecSauceInfo& Sauce);

}  // namespace zBlock
