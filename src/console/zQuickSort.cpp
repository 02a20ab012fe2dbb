#include "zQuickSort.h"

#include <new>
#include <utility>

namespace zQuickSort {

namespace {

constexpr uint16_t MaxRecords = 10000;

// Records are numbered from 1; the vector from 0.
std::size_t Slot(int Index) { return static_cast<std::size_t>(Index - 1); }

// True when A sorts before B in Mode. std::string compares its bytes as
// unsigned char, and a prefix before the longer name.
bool SortsBefore(const TQuickSortRec& A, const TQuickSortRec& B, TSortMethod Mode) {
  if (Mode == qDescending) return B.Name.compare(A.Name) < 0;
  return A.Name.compare(B.Name) < 0;
}

}  // namespace

void TQuickSort::Clear() noexcept { Records.clear(); }

bool TQuickSort::Add(const std::string& Name, int32_t Ptr) {
  if (Records.size() >= MaxRecords) return false;
  try {
    auto Rec = std::make_unique<TQuickSortRec>(TQuickSortRec{Name, Ptr});
    Records.push_back(std::move(Rec));
  } catch (const std::bad_alloc&) {
    return false;  // push_back leaves the list as it was
  }
  return true;
}

void TQuickSort::Sort(uint16_t Left, uint16_t Right, TSortMethod Mode) {
  if (Records.empty()) return;
  if (Left < 1) Left = 1;
  if (Right > Total()) Right = Total();
  SortRange(Left, Right, Mode);
}

// Hoare partition around the middle record. The smaller part is sorted by
// recursion and the larger one by going round again, so the depth stays
// below log2 of the length; the two parts do not overlap, so the order
// in which they are sorted does not change the result.
void TQuickSort::SortRange(int Left, int Right, TSortMethod Mode) {
  while (Left < Right) {
    // Swaps move only the unique_ptrs, so the pivot record itself never
    // changes while this pass runs.
    const TQuickSortRec& Pivot = *Records[Slot((Left + Right) / 2)];
    int L = Left;
    int R = Right;
    do {
      while (SortsBefore(*Records[Slot(L)], Pivot, Mode)) ++L;
      while (SortsBefore(Pivot, *Records[Slot(R)], Mode)) --R;
      if (L <= R) {
        std::swap(Records[Slot(L)], Records[Slot(R)]);
        ++L;
        --R;
      }
    } while (L <= R);

    if (R - Left < Right - L) {
      if (Left < R) SortRange(Left, R, Mode);
      Left = L;
    } else {
      if (L < Right) SortRange(L, Right, Mode);
      Right = R;
    }
  }
}

void TQuickSort::AddLimited(const std::string& Name, int32_t Ptr, uint16_t Max, TSortMethod Mode) {
  if (Total() < Max) {
    Add(Name, Ptr);
    return;
  }
  const TQuickSortRec New{Name, Ptr};
  for (int I = Total(); I >= 1; --I) {
    TQuickSortRec& Old = *Records[Slot(I)];
    if (SortsBefore(Old, New, Mode)) {
      Old = New;
      return;
    }
  }
}

uint16_t TQuickSort::Total() const noexcept { return static_cast<uint16_t>(Records.size()); }

PQuickSortRec TQuickSort::Data(uint16_t Index) const noexcept {
  if (Index < 1 || Index > Total()) return nullptr;
  return Records[Slot(Index)].get();
}

}  // namespace zQuickSort
