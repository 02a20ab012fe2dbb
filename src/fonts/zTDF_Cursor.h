// A read position over bytes already in memory that refuses to read past
// their end: a read either gets all it asks for or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace zTDF {

class TByteCursor {
 public:
  explicit TByteCursor(std::span<const uint8_t> Bytes) noexcept : Bytes_(Bytes) {}

  std::size_t Pos() const noexcept { return Pos_; }
  std::size_t Left() const noexcept { return Bytes_.size() - Pos_; }
  bool AtEnd() const noexcept { return Pos_ == Bytes_.size(); }

  // Moves to Pos; false, staying put, when Pos lies past the end.
  bool Seek(std::size_t Pos) noexcept {
    if (Pos > Bytes_.size()) return false;
    Pos_ = Pos;
    return true;
  }

  // Moves Count bytes on; false, staying put, when fewer are left.
  bool Skip(std::size_t Count) noexcept {
    if (Count > Left()) return false;
    Pos_ += Count;
    return true;
  }

  bool ReadByte(uint8_t& B) noexcept {
    if (Left() < 1) return false;
    B = Bytes_[Pos_++];
    return true;
  }

  // Copies the next Count bytes to Out; false, copying nothing, when fewer
  // are left.
  bool Read(void* Out, std::size_t Count) noexcept {
    if (Count > Left()) return false;
    if (Count > 0) std::memcpy(Out, Bytes_.data() + Pos_, Count);
    Pos_ += Count;
    return true;
  }

 private:
  std::span<const uint8_t> Bytes_;
  std::size_t Pos_ = 0;
};

}  // namespace zTDF
