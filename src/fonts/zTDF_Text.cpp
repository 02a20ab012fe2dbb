// What the font unit writes as text on the console.
#include "zConsole.h"
#include "zTDF.h"
#include "zTDF_Disk.h"

namespace zTDF {

void WriteOpenError() { zConsole::WriteLine("Error Opening File!"); }

void WriteNotFontFile() { zConsole::WriteLine("Not A TheDraw Font File!"); }

void WriteOffsetTable(const TFontHeader& Header) {
  for (uint8_t B : Header.Offsets) zConsole::WriteStr(FontHexByte(B) + " ");
}

}  // namespace zTDF
