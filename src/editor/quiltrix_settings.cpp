/*
 * Loads and saves the editor's options through an INI file, mapping its "Sauce", "Various" and
 * "Transparent" sections onto Settings and onto GrChar's tab width and character set. LoadSettings
 * reads every key with a default, cuts strings to their lengths, keeps only the low byte of
 * numbers and records Ini.WasRead(). SaveSettings checks that record and writes nothing when the
 * last load did not know the file's contents. ResetSettingsFile clears the record, and ReadFontDir
 * reads a separate settings file beside the program.
 */
#include "quiltrix_settings.h"

#include "quiltrix_charsets.h"
#include "quiltrix_state.h"
#include "zFileIO.h"
#include "zIniFile.h"
#include "zStrings.h"

namespace quiltrix {

using namespace zIniFile;
using namespace zStrings;

namespace {

// Tab width for a file without a "Tabs" key; unlike the other defaults it does not come from
// DefaultSettings.
constexpr uint8_t DefaultTabs = 2;
// Serves both as the missing-key default and as the replacement for an out-of-range set number.
constexpr int32_t DefaultSelCharSet = 5;

constexpr std::size_t ArtistLength = 30;
constexpr std::size_t GroupLength = 30;
// A longer value from the file is cut, so a 50-character title keeps its first 40.
constexpr std::size_t TitleLength = 40;

// substr with a Length past the end returns the whole string, so shorter text passes unchanged.
std::string Cut(const std::string& S, std::size_t Length) { return S.substr(0, Length); }

// Keeps the low eight bits only: a file value of 260 becomes 4, and -1 becomes 255.
uint8_t LowByte(int32_t Value) { return static_cast<uint8_t>(Value); }

// The last LoadSettings knew what the file holds: it read it, or found none.
bool SettingsFromFile = true;

}  // namespace

void LoadSettings() {
  const TIniFile Ini(SettingsFileName);
  // Recorded before any key is read, so SaveSettings can refuse to overwrite a file whose values
  // never reached Settings.
  SettingsFromFile = Ini.WasRead();
  const TSettings Defaults = DefaultSettings();
  Settings.Title = Cut(Ini.ReadString("Sauce", "Title", Defaults.Title), TitleLength);
  Settings.Artist = Cut(Ini.ReadString("Sauce", "Artist", Defaults.Artist), ArtistLength);
  Settings.Group = Cut(Ini.ReadString("Sauce", "Group", Defaults.Group), GroupLength);
  Settings.UseSauce = Ini.ReadBool("Sauce", "Use", Defaults.UseSauce);
  Settings.PgKeys = Ini.ReadBool("Various", "PGKeys", Defaults.PgKeys);
  GrChar.Tabs = LowByte(Ini.ReadInteger("Various", "Tabs", DefaultTabs));
  Settings.CharSet = LowByte(Ini.ReadInteger("Various", "CharSet", Defaults.CharSet));
  // The character goes through unsigned char both ways, so a byte above 127 is stored and read as
  // 128..255 rather than a negative number.
  Settings.TransChar = static_cast<char>(
      LowByte(Ini.ReadInteger("Transparent", "Char", static_cast<unsigned char>(Defaults.TransChar))));
  Settings.TransAttr = LowByte(Ini.ReadInteger("Transparent", "Attribute", Defaults.TransAttr));
  // The number indexes the ten sets: anything else would read past them.
  int32_t CharSet = Ini.ReadInteger("Various", "SelCharSet", DefaultSelCharSet);
  // The range check runs on the full integer before LowByte; 257 would otherwise pass as 1. A 0 or
  // an 11 gives 5.
  GrChar.CharSet = LowByte(CharSet >= 1 && CharSet <= CharSetCount ? CharSet : DefaultSelCharSet);
  // Upper-cased after cutting, so a lower-case "x" in the file also marks a stop; a short ruler
  // stays short here.
  Settings.TabRuler = UpperStr(Cut(Ini.ReadString("Various", "Tab", Defaults.TabRuler), TabRulerLength));
}

bool SaveSettings() {
  // Returns false without opening the file at all.
  if (!SettingsFromFile) return false;
  TIniFile Ini(SettingsFileName);
  Ini.SetString("Sauce", "Title", Settings.Title);
  Ini.SetString("Sauce", "Artist", Settings.Artist);
  Ini.SetString("Sauce", "Group", Settings.Group);
  Ini.SetBool("Sauce", "Use", Settings.UseSauce);
  Ini.SetInteger("Various", "Tabs", GrChar.Tabs);
  Ini.SetInteger("Various", "CharSet", Settings.CharSet);
  Ini.SetBool("Various", "PGKeys", Settings.PgKeys);
  Ini.SetInteger("Transparent", "Char", static_cast<unsigned char>(Settings.TransChar));
  Ini.SetInteger("Transparent", "Attribute", Settings.TransAttr);
  Ini.SetInteger("Various", "SelCharSet", GrChar.CharSet);
  Ini.SetString("Various", "Tab", Settings.TabRuler);
  // Its result is the only failure signal the callers get.
  return Ini.UpdateFile();
}

void ResetSettingsFile() { SettingsFromFile = true; }

// EnsureTrailingSlash joins the directory and the file name whether or not ProgramDir ends in a
// separator.
std::string ReadFontDir(const std::string& ProgramDir, const std::string& StartDir) {
  const TIniFile Ini(zFileIO::EnsureTrailingSlash(ProgramDir) + SettingsFileName);
  std::string Dir = Ini.ReadString("fonts", "path", "");
  // An empty "path" value counts as none.
  return Dir.empty() ? StartDir : Dir;
}

}  // namespace quiltrix
