// Path strings and the wildcard matcher; no file-system access.
#include "zFileIO.h"

#include <cstddef>

#include "zStrings.h"

namespace zFileIO {

namespace {

constexpr std::size_t None = std::string::npos;

// The "." that starts Name's extension: the last one, when no "/" follows it.
std::size_t ExtensionDot(const std::string& Name) {
  std::size_t Dot = Name.rfind('.');
  std::size_t Slash = Name.rfind('/');
  if (Dot == None || (Slash != None && Dot < Slash)) return None;
  return Dot;
}

}  // namespace

// AddSlash's rule without its cut: a path keeps every character.
std::string EnsureTrailingSlash(const std::string& Path) {
  return !Path.empty() && Path.back() == '/' ? Path : Path + '/';
}

std::string PathPart(const std::string& Path) {
  // A "\" ends the directory part only once the path holds a "/".
  if (Path.find('/') == None) return "";
  return Path.substr(0, Path.find_last_of("/\\") + 1);
}

std::string FileNamePart(const std::string& Path) {
  std::size_t Sep = Path.find_last_of("/\\");
  return Sep == None ? Path : Path.substr(Sep + 1);
}

std::string StripExt(const std::string& Name) {
  std::size_t Dot = ExtensionDot(Name);
  return Dot == None ? Name : Name.substr(0, Dot);
}

std::string FileExt(const std::string& Name) {
  std::size_t Dot = ExtensionDot(Name);
  return Dot == None ? "" : Name.substr(Dot + 1);
}

std::string ChangeExt(const std::string& Name, const std::string& Ext) {
  std::size_t Dot = ExtensionDot(Name);
  return Dot == None ? Name + "." + Ext : Name.substr(0, Dot + 1) + Ext;
}

std::string ParentDir(const std::string& Path) {
  std::string P = zStrings::RemoveSlash(Path);
  std::size_t Slash = P.rfind('/');
  return EnsureTrailingSlash(Slash == None ? "" : P.substr(0, Slash + 1));
}

TPathMask SplitPathMask(const std::string& PathMask) {
  std::size_t Slash = PathMask.rfind('/');
  if (Slash == None) return {"", PathMask};
  return {PathMask.substr(0, Slash + 1), PathMask.substr(Slash + 1)};
}

bool WildMatch(const std::string& Mask, const std::string& Name, bool IgnoreCase) {
  const std::string M = IgnoreCase ? zStrings::UpperStr(Mask) : Mask;
  const std::string N = IgnoreCase ? zStrings::UpperStr(Name) : Name;
  std::size_t AtM = 0;
  std::size_t AtN = 0;
  // Each step matches the first character of the mask's rest against the
  // name's rest; an empty rest on either side matches nothing.
  while (AtM < M.size() && AtN < N.size()) {
    bool LastOfMask = AtM + 1 == M.size();
    switch (M[AtM]) {
      case '*': {
        if (N[AtN] == '.') return false;
        if (LastOfMask) return true;
        if (M[AtM + 1] != '.') return false;
        // "*.R": R against what follows the name's first ".".
        std::size_t Dot = N.find('.', AtN);
        if (Dot != None) AtN = Dot + 1;
        AtM += 2;
        break;
      }
      case '?':
        if (LastOfMask) return true;
        ++AtM;
        ++AtN;
        break;
      default:
        if (M[AtM] != N[AtN]) return false;
        if (LastOfMask) return AtN + 1 == N.size();
        ++AtM;
        ++AtN;
        break;
    }
  }
  return false;
}

}  // namespace zFileIO
