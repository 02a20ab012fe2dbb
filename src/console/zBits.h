// Single bits of a 1-, 2- or 4-byte variable. Bits are numbered 1-32,
// bit 1 being the least significant; the variable is read and written in
// the width its size gives, in the machine's byte order.
#pragma once

#include <cstdint>

namespace zBits {

// True when the bit is set. False for a Size other than 1, 2 or 4, and
// for a bit outside 1-32 or beyond the variable's width.
bool BitTest(uint8_t Bit, uint8_t Size, const void* Data) noexcept;

// Inverts the bit; an invalid Size or bit changes nothing.
void BitFlip(uint8_t Bit, uint8_t Size, void* Data) noexcept;

// Sets the bit when Value is true, clears it otherwise; an invalid Size
// or bit changes nothing.
void BitSet(uint8_t Bit, uint8_t Size, void* Data, bool Value) noexcept;

}  // namespace zBits
