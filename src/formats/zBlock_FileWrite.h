// Writing a whole file so that a failure leaves the old one as it was.
#pragma once

#include <string>

namespace zBlock {

// Writes Bytes to a new file beside FileName, then puts it in FileName's
// place in one step, keeping the old file's permission bits; a symbolic
// link is followed and stays. False when anything fails: the new file is
// removed and the old one stays as it was. A FileName that exists and is no
// regular file (a directory, a device) is refused. Only where the directory
// refuses a new file is the old one overwritten in place.
bool WriteFileReplacing(const std::string& FileName, const std::string& Bytes);

}  // namespace zBlock
