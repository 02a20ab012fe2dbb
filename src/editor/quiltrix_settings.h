// The settings file "quiltrix.ini" in the current directory, and the one
// beside the program that names the TheDraw font directory.
#pragma once

#include <string>

namespace quiltrix {

constexpr const char* SettingsFileName = "quiltrix.ini";

// Reads Settings (all but Path) and GrChar.Tabs and GrChar.CharSet from the
// settings file; every key the file lacks, or a file that is missing or
// unreadable, gives its default. A character set outside 1..10 gives 5.
void LoadSettings();

// Writes the same keys back, keeping the rest of the file. False when the
// file could not be written; the old file is then left as it was. Also
// false, with nothing written, when the last LoadSettings found the file
// there but could not read it: the values held are not the file's, and
// would replace what it holds.
bool SaveSettings();

// As before any LoadSettings, for tests.
void ResetSettingsFile();

// The font directory: the "path" of section "fonts" of the settings file in
// ProgramDir, or StartDir when that file is missing or names none.
std::string ReadFontDir(const std::string& ProgramDir, const std::string& StartDir);

}  // namespace quiltrix
