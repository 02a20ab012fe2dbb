// Directory scans with a wildcard mask and search attributes, and the
// lookups built on them.
#include "zFileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <memory>

#include "zStrings.h"

namespace zFileIO {

namespace {

// "*" any run of characters, "?" any one; every other character itself.
bool MaskMatches(const std::string& Mask, const std::string& Name) {
  std::size_t M = 0;
  std::size_t N = 0;
  std::size_t StarAt = std::string::npos;  // mask index after the last "*"
  std::size_t StarName = 0;                // name index that "*" took up to
  while (N < Name.size()) {
    if (M < Mask.size() && Mask[M] == '*') {
      StarAt = ++M;
      StarName = N;
    } else if (M < Mask.size() && (Mask[M] == '?' || Mask[M] == Name[N])) {
      ++M;
      ++N;
    } else if (StarAt != std::string::npos) {
      M = StarAt;
      N = ++StarName;
    } else {
      return false;
    }
  }
  while (M < Mask.size() && Mask[M] == '*') ++M;
  return M == Mask.size();
}

uint8_t AttrOf(const std::string& Name, const struct stat& St) {
  uint8_t Attr;
  if (S_ISDIR(St.st_mode)) {
    Attr = faDirectory;
  } else if (S_ISREG(St.st_mode)) {
    Attr = faArchive;
  } else {
    Attr = faSysFile;
  }
  if (!Name.empty() && Name[0] == '.') Attr |= faHidden;
  return Attr;
}

// Ordinary files are always found; the special kinds only when asked for.
bool Wanted(uint8_t EntryAttr, uint8_t Attr) {
  constexpr uint8_t Special = faHidden | faSysFile | faDirectory;
  return (EntryAttr & Special & ~Attr) == 0;
}

struct DirCloser {
  void operator()(DIR* D) const { closedir(D); }
};

bool SameIgnoringCase(const std::string& A, const std::string& B) {
  return A.size() == B.size() && zStrings::UpperStr(A) == zStrings::UpperStr(B);
}

}  // namespace

std::vector<TSearchRec> FindFiles(const std::string& PathMask, uint8_t Attr) {
  std::vector<TSearchRec> Found;
  const TPathMask Parts = SplitPathMask(PathMask);
  const std::string Dir = Parts.Dir.empty() ? "." : Parts.Dir;
  std::unique_ptr<DIR, DirCloser> D(opendir(Dir.c_str()));
  if (!D) return Found;
  while (const dirent* Entry = readdir(D.get())) {
    std::string Name = Entry->d_name;
    if (!MaskMatches(Parts.Mask, Name)) continue;
    struct stat St;
    // A link that leads nowhere is listed as itself.
    if (fstatat(dirfd(D.get()), Entry->d_name, &St, 0) != 0 &&
        fstatat(dirfd(D.get()), Entry->d_name, &St, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;
    }
    uint8_t EntryAttr = AttrOf(Name, St);
    if (!Wanted(EntryAttr, Attr)) continue;
    Found.push_back({Name, static_cast<int64_t>(St.st_size), EntryAttr});
  }
  return Found;
}

void EraseNoCase(const std::string& Dir, const std::string& Name) {
  for (const TSearchRec& Entry : FindFiles(Dir + "*", faArchive)) {
    if (SameIgnoringCase(Entry.Name, Name)) EraseFile(Dir + Entry.Name);
  }
}

std::string FindNameNoCase(const std::string& Path) {
  std::string Dir = PathPart(Path);
  std::string Name = FileNamePart(Path);
  for (const TSearchRec& Entry : FindFiles(Dir + "*", faAnyFile)) {
    if (SameIgnoringCase(Entry.Name, Name)) return Dir + Entry.Name;
  }
  return Path;
}

int64_t FileSizeByName(const std::string& Name) {
  std::vector<TSearchRec> Found = FindFiles(Name, faAnyFile);
  return Found.empty() ? 0 : Found.front().Size;
}

int32_t CountFiles(const std::string& Dir) {
  int32_t Count = 0;
  for (const TSearchRec& Entry : FindFiles(Dir + "*", faAnyFile)) {
    if ((Entry.Attr & faDirectory) == 0) ++Count;
  }
  return Count;
}

}  // namespace zFileIO
