#include "zBits.h"

#include <cstring>

namespace zBits {

namespace {

bool ValidBit(uint8_t Bit, uint8_t Size) noexcept {
  if (Size != 1 && Size != 2 && Size != 4) return false;
  return Bit >= 1 && Bit <= Size * 8;
}

uint32_t MaskOf(uint8_t Bit) noexcept { return uint32_t{1} << (Bit - 1); }

// Reads and writes the variable in its own width, so a 2-byte variable
// is a uint16_t of this machine, whatever its alignment.
uint32_t ReadValue(uint8_t Size, const void* Data) noexcept {
  switch (Size) {
    case 1: {
      uint8_t V;
      std::memcpy(&V, Data, 1);
      return V;
    }
    case 2: {
      uint16_t V;
      std::memcpy(&V, Data, 2);
      return V;
    }
    default: {
      uint32_t V;
      std::memcpy(&V, Data, 4);
      return V;
    }
  }
}

void WriteValue(uint8_t Size, void* Data, uint32_t Value) noexcept {
  switch (Size) {
    case 1: {
      uint8_t V = static_cast<uint8_t>(Value);
      std::memcpy(Data, &V, 1);
      break;
    }
    case 2: {
      uint16_t V = static_cast<uint16_t>(Value);
      std::memcpy(Data, &V, 2);
      break;
    }
    default:
      std::memcpy(Data, &Value, 4);
      break;
  }
}

}  // namespace

bool BitTest(uint8_t Bit, uint8_t Size, const void* Data) noexcept {
  if (!ValidBit(Bit, Size)) return false;
  return (ReadValue(Size, Data) & MaskOf(Bit)) != 0;
}

void BitFlip(uint8_t Bit, uint8_t Size, void* Data) noexcept {
  if (!ValidBit(Bit, Size)) return;
  WriteValue(Size, Data, ReadValue(Size, Data) ^ MaskOf(Bit));
}

void BitSet(uint8_t Bit, uint8_t Size, void* Data, bool Value) noexcept {
  if (!ValidBit(Bit, Size)) return;
  uint32_t V = ReadValue(Size, Data);
  if (Value) {
    V |= MaskOf(Bit);
  } else {
    V &= ~MaskOf(Bit);
  }
  WriteValue(Size, Data, V);
}

}  // namespace zBits
