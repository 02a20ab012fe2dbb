// Length limit, case mapping and case-blind search of zStrings.
#include "zStrings.h"

#include <utility>

namespace zStrings {

namespace {

// Index of the first Sub in S ignoring case, npos when absent or empty.
std::size_t FindNoCase(const std::string& Sub, const std::string& S) {
  if (Sub.empty()) return std::string::npos;
  return UpperStr(S).find(UpperStr(Sub));
}

}  // namespace

std::string Cut255(std::string S) {
  if (S.size() > MaxStrLen) S.resize(MaxStrLen);
  return S;
}

char UpperChar(char Ch) { return Ch >= 'a' && Ch <= 'z' ? static_cast<char>(Ch - 'a' + 'A') : Ch; }
char LowerChar(char Ch) { return Ch >= 'A' && Ch <= 'Z' ? static_cast<char>(Ch - 'A' + 'a') : Ch; }

std::string UpperStr(const std::string& S) {
  std::string Result = S;
  for (char& Ch : Result) Ch = UpperChar(Ch);
  return Result;
}

std::string LowerStr(const std::string& S) {
  std::string Result = S;
  for (char& Ch : Result) Ch = LowerChar(Ch);
  return Result;
}

int32_t PosNoCase(const std::string& Sub, const std::string& S) {
  const std::size_t Index = FindNoCase(Sub, S);
  return Index == std::string::npos ? 0 : static_cast<int32_t>(Index + 1);
}

bool ContainsNoCase(const std::string& Sub, const std::string& S) { return PosNoCase(Sub, S) > 0; }

std::string ReplaceAll(const std::string& S, const std::string& Find, const std::string& Repl) {
  // Replacing would never end if Repl brought Find back.
  if (FindNoCase(Find, Repl) != std::string::npos) return S;
  std::string Result = S;
  for (std::size_t Index = FindNoCase(Find, Result); Index != std::string::npos;
       Index = FindNoCase(Find, Result)) {
    Result = Cut255(Result.replace(Index, Find.size(), Repl));
  }
  return Result;
}

}  // namespace zStrings
