// Keys as block mode reads them: whole, so that the scan code of an
// extended key (Right is 77, "M") can never be taken for a command letter.
#pragma once

namespace zBlock {

struct TBlockKey {
  bool Extended = false;  // Key is a scan code
  char Key = 0;
};

// The next key; for an extended key both of its halves.
TBlockKey ReadBlockKey();

// The plain key Letter, in either case (a digit or symbol as it is).
bool IsCommandKey(const TBlockKey& Key, char Letter);

constexpr char KeyEnter = 13;
constexpr char KeyEsc = 27;

constexpr char ScanHome = 71;
constexpr char ScanUp = 72;
constexpr char ScanPgUp = 73;
constexpr char ScanLeft = 75;
constexpr char ScanRight = 77;
constexpr char ScanEnd = 79;
constexpr char ScanDown = 80;
constexpr char ScanPgDn = 81;

}  // namespace zBlock
