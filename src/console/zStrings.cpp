#include "zStrings.h"

namespace zStrings {

std::string Cut255(std::string S) {
  if (S.size() > MaxStrLen) S.resize(MaxStrLen);
  return S;
}

}  // namespace zStrings
