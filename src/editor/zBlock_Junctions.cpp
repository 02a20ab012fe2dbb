#include "zBlock_Junctions.h"

#include <cstddef>

namespace zBlock {

namespace {

constexpr unsigned char FirstBoxChar = 179;
constexpr unsigned char LastBoxChar = 218;

// Arm codes of FirstBoxChar..LastBoxChar, in order.
constexpr const char* BoxArms[LastBoxChar - FirstBoxChar + 1] = {
    "SNSN", "SNSS", "SNSD", "DNDS", "NNDS", "NNSD", "DNDD", "DNDN",  // 179-186
    "NNDD", "DNND", "DNNS", "SNND", "NNSS", "SSNN", "SSNS", "NSSS",  // 187-194
    "SSSN", "NSNS", "SSSS", "SDSN", "DSDN", "DDNN", "NDDN", "DDND",  // 195-202
    "NDDD", "DDDN", "NDND", "DDDD", "SDND", "DSNS", "NDSD", "NSDS",  // 203-210
    "DSNN", "SDNN", "NDSN", "NSDN", "DSDS", "SDSD", "SNNS", "NSSN",  // 211-218
};

// Horizontal lines missing one side still draw as a plain line.
struct ExtraArms {
  const char* Arms;
  unsigned char Ch;
};
constexpr ExtraArms HorizontalArms[] = {
    {"NSNN", 196}, {"NSND", 196}, {"NDNN", 205}, {"NDNS", 205}};

constexpr std::size_t Up = 0;
constexpr std::size_t Right = 1;
constexpr std::size_t Down = 2;
constexpr std::size_t Left = 3;

constexpr char NoArm = 'N';

bool IsArmCode(const std::string& Arms) {
  if (Arms.size() != 4) return false;
  for (char A : Arms) {
    if (A != 'N' && A != 'S' && A != 'D') return false;
  }
  return true;
}

bool HasArm(const std::string& Arms, std::size_t Dir) {
  return Arms[Dir] != NoArm;
}

// Code page 437 has no character with a single and a double arm on one
// axis. When A and B are both present and differ, the side New reaches
// takes New's style; otherwise the other side does.
void EvenOut(std::string& R, const std::string& New, std::size_t A,
             std::size_t B) {
  if (!HasArm(R, A) || !HasArm(R, B) || R[A] == R[B]) return;
  if (HasArm(New, A)) {
    R[B] = New[A];
  } else {
    R[A] = New[B];
  }
}

}  // namespace

std::string CharToArms(char Ch) {
  unsigned char C = static_cast<unsigned char>(Ch);
  if (C < FirstBoxChar || C > LastBoxChar) return "";
  return BoxArms[C - FirstBoxChar];
}

char ArmsToChar(const std::string& Arms) {
  for (unsigned C = FirstBoxChar; C <= LastBoxChar; ++C) {
    if (Arms == BoxArms[C - FirstBoxChar]) return static_cast<char>(C);
  }
  for (const ExtraArms& E : HorizontalArms) {
    if (Arms == E.Arms) return static_cast<char>(E.Ch);
  }
  return 0;
}

std::string MergeArms(const std::string& Old, const std::string& New) {
  if (!IsArmCode(New)) return "";
  if (!IsArmCode(Old)) return New;
  // New's arms win; Old's fill the directions New leaves empty.
  std::string R = New;
  for (std::size_t Dir = Up; Dir <= Left; ++Dir) {
    if (!HasArm(New, Dir)) R[Dir] = Old[Dir];
  }
  EvenOut(R, New, Right, Left);
  EvenOut(R, New, Up, Down);
  return R;
}

char JoinLineChar(uint8_t /*X*/, uint8_t /*Y*/, char Old, char New) {
  // A character set whose line characters are not box-drawing ones (the
  // block set, say) has nothing to join: its character is drawn as it is.
  std::string NewArms = CharToArms(New);
  if (NewArms.empty()) return New;
  return ArmsToChar(MergeArms(CharToArms(Old), NewArms));
}

char JoinEnteringLine(char Old, char Drawn, TSide Side) {
  const std::string OldArms = CharToArms(Old);
  const std::string DrawnArms = CharToArms(Drawn);
  if (OldArms.empty() || DrawnArms.empty()) return Old;
  const auto In = static_cast<std::size_t>(Side);
  const std::size_t Towards = (In + 2) % 4;  // the opposite side
  if (!HasArm(DrawnArms, Towards)) return Old;
  std::string Entering(4, NoArm);
  Entering[In] = DrawnArms[Towards];
  const char Joined = ArmsToChar(MergeArms(OldArms, Entering));
  return Joined != 0 ? Joined : Old;
}

}  // namespace zBlock
