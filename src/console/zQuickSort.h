// A list of up to 10000 names, each with a number the caller keeps with
// it, sorted by name with a quicksort. Names compare byte by byte as
// unsigned values, a name that begins another sorting first, so upper
// case sorts before lower case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zQuickSort {

struct TQuickSortRec {
  std::string Name;  // the sort key
  int32_t Ptr = 0;   // the caller's number; the list never looks at it
};

using PQuickSortRec = TQuickSortRec*;

enum TSortMethod : uint8_t { qAscending = 0, qDescending = 1 };

class TQuickSort {
 public:
  TQuickSort() = default;   // Create: an empty list
  ~TQuickSort() = default;  // Destroy: frees every record

  // Frees every record; Total becomes 0.
  void Clear() noexcept;

  // Appends a record. False, the list unchanged, when it already holds
  // 10000 records or the record cannot be allocated.
  bool Add(const std::string& Name, int32_t Ptr);

  // Sorts records Left..Right (1-based) in place, moving only the
  // records' pointers. A Right beyond Total counts as Total. Not stable.
  void Sort(uint16_t Left, uint16_t Right, TSortMethod Mode);

  // Adds the record while Total is below Max. Otherwise the new name and
  // number overwrite the last record whose name sorts below the new one
  // (above it for qDescending); when there is none the record is dropped.
  // The list is not sorted again.
  void AddLimited(const std::string& Name, int32_t Ptr, uint16_t Max, TSortMethod Mode);

  // The number of records, 0-10000.
  uint16_t Total() const noexcept;

  // Record Index, 1..Total; nullptr outside. A record stays where it is in
  // memory while the list sorts.
  PQuickSortRec Data(uint16_t Index) const noexcept;

 private:
  void SortRange(int Left, int Right, TSortMethod Mode);

  std::vector<std::unique_ptr<TQuickSortRec>> Records;  // Records[0] is record 1
};

}  // namespace zQuickSort
