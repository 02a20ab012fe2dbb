/*
 * Tests TQuickSort, a list of records with a Name and a number Ptr, addressed by index 1 to
 * Total(). Fill adds each name with its 0-based input position as Ptr. After a sort,
 * ExpectNumbersFollowNames checks that records were moved whole and that no name was separated
 * from its number. Sorting uses raw byte order in both directions and can be limited to a range.
 * It is run on a thread with a small stack, on inputs of 10000 records, the limit Add accepts.
 * AddLimited is checked case by case against a fixed maximum.
 */
#include "zQuickSort.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace zQuickSort;

namespace {

using Names = std::vector<std::string>;

void Fill(TQuickSort& List, const Names& Input) {
  for (std::size_t I = 0; I < Input.size(); ++I) {
    // An ASSERT inside this void helper only leaves Fill; the calling test goes on.
    ASSERT_TRUE(List.Add(Input[I], static_cast<int32_t>(I)));
  }
}

Names NamesOf(const TQuickSort& List) {
  Names Result;
  for (uint16_t I = 1; I <= List.Total(); ++I) Result.push_back(List.Data(I)->Name);
  return Result;
}

std::string Show(const Names& List) {
  std::string Result;
  for (const std::string& Name : List) Result += "\"" + Name + "\" ";
  return Result;
}

// Each record still carries the number it was added with.
void ExpectNumbersFollowNames(const TQuickSort& List, const Names& Input) {
  // Seen checks that each Ptr appears exactly once, so the list is still a permutation of the
  // input.
  std::vector<bool> Seen(Input.size(), false);
  for (uint16_t I = 1; I <= List.Total(); ++I) {
    const TQuickSortRec& Rec = *List.Data(I);
    ASSERT_GE(Rec.Ptr, 0);
    ASSERT_LT(static_cast<std::size_t>(Rec.Ptr), Input.size());
    EXPECT_FALSE(Seen[Rec.Ptr]) << "number " << Rec.Ptr << " twice";
    Seen[Rec.Ptr] = true;
    EXPECT_EQ(Rec.Name, Input[Rec.Ptr]) << "record " << I;
  }
}

// Runs Work on a thread with a small stack: sorting 10000 records with
// one stack frame per record would overflow it.
void RunOnSmallStack(const std::function<void()>& Work) {
  pthread_attr_t Attr;
  ASSERT_EQ(pthread_attr_init(&Attr), 0);
  // 256 KiB is far below the usual default thread stack, so deep recursion shows up as a crash.
  ASSERT_EQ(pthread_attr_setstacksize(&Attr, 256 * 1024), 0);
  auto Entry = [](void* Arg) -> void* {
    (*static_cast<const std::function<void()>*>(Arg))();
    return nullptr;
  };
  pthread_t Thread;
  // Work is passed by address; it stays alive because pthread_join waits for the thread to end
  // before Work goes out of scope.
  ASSERT_EQ(pthread_create(&Thread, &Attr, Entry, const_cast<std::function<void()>*>(&Work)), 0);
  pthread_join(Thread, nullptr);
  pthread_attr_destroy(&Attr);
}

struct OrderCase {
  Names Input;
  TSortMethod Mode;
  Names Expected;
};

TEST(QuickSort, ShouldSortNamesInByteOrder) {
  // Uppercase sorts before lowercase, "file10" before "file2", and duplicates stay next to each
  // other.
  const OrderCase Cases[] = {
      {{"b", "B", "a", "A"}, qAscending, {"A", "B", "a", "b"}},
      {{"b", "B", "a", "A"}, qDescending, {"b", "a", "B", "A"}},
      {{"file10", "file2", "file", "file1"}, qAscending, {"file", "file1", "file10", "file2"}},
      {{"file10", "file2", "file", "file1"}, qDescending, {"file2", "file10", "file1", "file"}},
      {{"apple", "Zebra"}, qAscending, {"Zebra", "apple"}},
      // Bytes above 127 compare as unsigned: after "z", not before "A".
      {{"\xE9t\xE9", "zoo", "", "Zoo"}, qAscending, {"", "Zoo", "zoo", "\xE9t\xE9"}},
      {{"x", "a", "x", "a", "m"}, qAscending, {"a", "a", "m", "x", "x"}},
      {{"c", "b", "a"}, qAscending, {"a", "b", "c"}},
      {{"a", "b", "c"}, qDescending, {"c", "b", "a"}},
  };
  for (const OrderCase& C : Cases) {
    TQuickSort List;
    Fill(List, C.Input);
    List.Sort(1, List.Total(), C.Mode);
    EXPECT_EQ(NamesOf(List), C.Expected) << "input " << Show(C.Input) << "mode " << int(C.Mode);
    ExpectNumbersFollowNames(List, C.Input);
  }
}

TEST(QuickSort, ShouldLeaveEmptyAndSingleListsAlone) {
  TQuickSort Empty;
  // Sorting an empty list does nothing, even with a Right beyond Total.
  Empty.Sort(1, Empty.Total(), qAscending);
  Empty.Sort(1, 5, qDescending);
  EXPECT_EQ(Empty.Total(), 0);
  EXPECT_EQ(Empty.Data(1), nullptr);

  TQuickSort One;
  ASSERT_TRUE(One.Add("only", 42));
  PQuickSortRec Rec = One.Data(1);
  One.Sort(1, One.Total(), qAscending);
  ASSERT_EQ(One.Total(), 1);
  EXPECT_EQ(One.Data(1), Rec);
  EXPECT_EQ(Rec->Name, "only");
  EXPECT_EQ(Rec->Ptr, 42);
}

TEST(QuickSort, ShouldSortOnlyTheGivenRange) {
  struct RangeCase {
    uint16_t Left;
    uint16_t Right;
    Names Expected;
  };
  // The input is e d c b a. A Left greater than Right, or equal to it, changes nothing.
  const RangeCase Cases[] = {
      {2, 4, {"e", "b", "c", "d", "a"}},
      {1, 2, {"d", "e", "c", "b", "a"}},
      {4, 5, {"e", "d", "c", "a", "b"}},
      {3, 3, {"e", "d", "c", "b", "a"}},
      {4, 2, {"e", "d", "c", "b", "a"}},
      {0, 5, {"a", "b", "c", "d", "e"}},  // Left 0 counts as 1
      {3, 60000, {"e", "d", "a", "b", "c"}},  // a Right beyond Total counts as Total
  };
  for (const RangeCase& C : Cases) {
    TQuickSort List;
    Fill(List, {"e", "d", "c", "b", "a"});
    List.Sort(C.Left, C.Right, qAscending);
    EXPECT_EQ(NamesOf(List), C.Expected) << "range " << C.Left << ".." << C.Right;
  }
}

TEST(QuickSort, ShouldMoveOnlyPointers) {
  TQuickSort List;
  Fill(List, {"c", "a", "b"});
  PQuickSortRec A = List.Data(2);
  List.Sort(1, List.Total(), qAscending);
  // The record that held "a" is the same pointer afterwards, so only pointers are moved. Indices 0
  // and Total()+1 give nullptr.
  EXPECT_EQ(List.Data(1), A);
  EXPECT_EQ(A->Name, "a");
  EXPECT_EQ(List.Data(0), nullptr);
  EXPECT_EQ(List.Data(4), nullptr);
}

TEST(QuickSort, ShouldClearEveryRecord) {
  TQuickSort List;
  Fill(List, {"a", "b"});
  List.Clear();
  EXPECT_EQ(List.Total(), 0);
  EXPECT_EQ(List.Data(1), nullptr);
  ASSERT_TRUE(List.Add("c", 7));
  EXPECT_EQ(NamesOf(List), Names{"c"});
}

TEST(QuickSort, ShouldRefuseThe10001stRecord) {
  TQuickSort List;
  for (int I = 1; I <= 10000; ++I) {
    ASSERT_TRUE(List.Add("n" + std::to_string(I), I)) << "record " << I;
  }
  // A failed Add must leave the 10000 records as they were.
  EXPECT_FALSE(List.Add("one too many", 10001));
  ASSERT_EQ(List.Total(), 10000);
  EXPECT_EQ(List.Data(10000)->Name, "n10000");
  EXPECT_EQ(List.Data(10000)->Ptr, 10000);
}

// Every middle pivot is the smallest name of its range: each pass splits
// off one record, the worst case for this partition.
Names WorstCaseNames(int N) {
  // At simulates the slots during the sort. At each step the middle slot of the remaining range
  // gets the next smallest rank and is swapped to the front. For N=4: slot 2 gets rank 0, then
  // slot 3 gets 1, then At[3], which holds position 1, gets 2, and position 4 gets 3. That gives
  // "00002 00000 00001 00003".
  std::vector<int> At(N + 1);  // At[slot] = the position the record was added at
  std::iota(At.begin(), At.end(), 0);
  std::vector<int> Rank(N + 1);
  int Next = 0;
  for (int Lo = 1; Lo < N; ++Lo) {
    const int Mid = (Lo + N) / 2;
    Rank[At[Mid]] = Next++;
    std::swap(At[Lo], At[Mid]);
  }
  Rank[At[N]] = Next;
  Names Result;
  for (int P = 1; P <= N; ++P) {
    std::string Name = std::to_string(Rank[P]);
    // Padding to five digits makes byte order match numeric order for ranks up to 9999.
    Result.push_back(std::string(5 - Name.size(), '0') + Name);
  }
  return Result;
}

TEST(QuickSort, ShouldSortTenThousandRecords) {
  const int N = 10000;
  // A fixed seed makes the shuffled and few-kinds inputs the same on every run.
  std::mt19937 Random(1234);
  Names Shuffled;
  for (int I = 0; I < N; ++I) Shuffled.push_back("file" + std::to_string(Random() % 100000));
  Names Ascending = Shuffled;
  std::sort(Ascending.begin(), Ascending.end());
  Names Descending(Ascending.rbegin(), Ascending.rend());
  Names Equal(N, "same");
  Names FewKinds;
  for (int I = 0; I < N; ++I) FewKinds.push_back(std::string(1, "BaAb"[Random() % 4]));

  const std::pair<const char*, Names> Inputs[] = {
      {"shuffled", Shuffled},   {"ascending", Ascending}, {"descending", Descending},
      {"equal", Equal},         {"few kinds", FewKinds},  {"worst case", WorstCaseNames(N)},
  };
  for (const auto& [What, Input] : Inputs) {
    for (TSortMethod Mode : {qAscending, qDescending}) {
      TQuickSort List;
      Fill(List, Input);
      // Only Sort runs on the small stack; the checks after it run on the test's own thread.
      RunOnSmallStack([&] { List.Sort(1, List.Total(), Mode); });

      Names Expected = Input;
      std::sort(Expected.begin(), Expected.end());
      if (Mode == qDescending) std::reverse(Expected.begin(), Expected.end());
      // Comparing with == keeps gtest from printing 10000 names on failure.
      EXPECT_TRUE(NamesOf(List) == Expected) << What << " mode " << int(Mode);
      ExpectNumbersFollowNames(List, Input);
    }
  }
}

TEST(QuickSort, ShouldAddWithinALimit) {
  struct LimitCase {
    Names Before;
    std::string Name;
    uint16_t Max;
    TSortMethod Mode;
    Names After;
    int32_t PtrAt;  // where the new record's number 99 ends up, 0 for nowhere
  };
  // With room left, the new record is added at the end. When the list is full, counting from the
  // end: ascending replaces the first record below the name, so adding "e" to b d f replaces d.
  // Descending replaces the first record above it, so adding "c" replaces f. If no record
  // qualifies, nothing is added. Max 2 with three records counts as full, and Max 0 adds nothing.
  const LimitCase Cases[] = {
      {{"b", "d"}, "a", 3, qAscending, {"b", "d", "a"}, 3},
      // Full: the last record found from the end that sorts below the new name.
      {{"b", "d", "f"}, "e", 3, qAscending, {"b", "e", "f"}, 2},
      {{"d", "b", "f"}, "e", 3, qAscending, {"d", "e", "f"}, 2},
      {{"d", "b", "a"}, "c", 3, qAscending, {"d", "b", "c"}, 3},
      {{"b", "d", "f"}, "f", 3, qAscending, {"b", "f", "f"}, 2},
      {{"b", "d", "f"}, "a", 3, qAscending, {"b", "d", "f"}, 0},
      {{"b", "d", "f"}, "c", 3, qDescending, {"b", "d", "c"}, 3},
      {{"b", "d", "f"}, "g", 3, qDescending, {"b", "d", "f"}, 0},
      {{"b", "d", "f"}, "e", 2, qAscending, {"b", "e", "f"}, 2},
      {{}, "a", 0, qAscending, {}, 0},
  };
  for (const LimitCase& C : Cases) {
    TQuickSort List;
    Fill(List, C.Before);
    List.AddLimited(C.Name, 99, C.Max, C.Mode);
    const std::string Row = "before " + Show(C.Before) + "adding \"" + C.Name + "\" max " +
                            std::to_string(C.Max) + " mode " + std::to_string(C.Mode);
    EXPECT_EQ(NamesOf(List), C.After) << Row;
    for (uint16_t I = 1; I <= List.Total(); ++I) {
      // Only the record at PtrAt may carry 99. PtrAt 0 means no record carries it.
      EXPECT_EQ(List.Data(I)->Ptr == 99, I == C.PtrAt) << Row << " record " << I;
    }
  }
}

}  // namespace
