/*
 * Defines block mode's shared variables; they keep their values between BlockMode calls until
 * ResetBlockState zeroes them.
 */
#include "zBlock_State.h"

namespace zBlock {

TBlock Block;
TBlock OrigBlock;
std::string BoxCharSet;
uint8_t BoxSetNumber = 0;
uint8_t BlockAttr = 0;
std::string BlockFontFile;

void ResetBlockState() {
  Block = TBlock{};
  OrigBlock = TBlock{};
  BoxCharSet.clear();
  BoxSetNumber = 0;
  BlockAttr = 0;
  BlockFontFile.clear();
}

}  // namespace zBlock
