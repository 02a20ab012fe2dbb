// Helpers on short texts: padding and cutting for fixed-width fields,
// ASCII case, separator lists, number conversions, pipe-coded text and
// word wrap. Texts are strings of code page 437 bytes of at most 255
// characters, as the stored records and screen fields hold them; a result
// that would grow longer keeps its first 255.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zStrings {

// The longest text a routine hands back.
constexpr std::size_t MaxStrLen = 255;

// The first 255 characters of S: every result that could grow longer is
// cut here.
std::string Cut255(std::string S);

// Case and search. Case mapping covers the ASCII letters only; the code
// page 437 letters above 127 stay as they are.

char UpperChar(char Ch);
char LowerChar(char Ch);
std::string UpperStr(const std::string& S);
std::string LowerStr(const std::string& S);
// 1-based position of the first Sub in S, ignoring case; 0 when absent or
// when Sub is empty.
int32_t PosNoCase(const std::string& Sub, const std::string& S);
bool ContainsNoCase(const std::string& Sub, const std::string& S);
// Every Find, matched ignoring case, replaced by Repl; the search starts
// again from the front after each replacement, so an occurrence formed by a
// replacement and its neighbours is replaced too. S comes back unchanged
// when Find is empty or Repl itself contains Find.
std::string ReplaceAll(const std::string& S, const std::string& Find, const std::string& Repl);

// Padding, cutting, repeating. The Pad routines cut a longer S to its
// first Len characters.

std::string RepeatChar(char Ch, uint8_t Count);
std::string PadRight(const std::string& S, uint8_t Len, char Ch);
std::string PadLeft(const std::string& S, uint8_t Len, char Ch);
// An odd extra character goes to the right.
std::string PadCenter(const std::string& S, uint8_t Len, char Ch);
// Ch put in front (FillLeft) or behind (FillRight) up to Len, then the first
// Len characters. Len of 0 or less gives ''; Len above 255 counts as 255.
std::string FillLeft(const std::string& S, char Ch, int32_t Len);
std::string FillRight(const std::string& S, char Ch, int32_t Len);
// Centred in 80 columns by blanks in front only; 80 characters or more stay.
std::string CenterLine(const std::string& S);
// Right-aligned in 80 columns; a longer S is cut to its first 80.
std::string RightLine(const std::string& S);
std::string IfStr(bool Cond, const std::string& A, const std::string& B);

// Stripping and deleting

std::string StripLeft(const std::string& S, char Ch);
std::string StripRight(const std::string& S, char Ch);
std::string StripBoth(const std::string& S, char Ch);
std::string RemoveChar(const std::string& S, char Ch);
// Every character below 32 removed.
std::string StripControls(const std::string& S);
// S up to and including its last blank; '' when it holds none.
std::string CutAtLastSpace(const std::string& S);
// "/" appended unless Path already ends in one.
std::string AddSlash(const std::string& Path);
// One trailing "/" removed.
std::string RemoveSlash(const std::string& Path);

// Words and markers. With Sep a blank, blanks at the start are skipped and
// a run of blanks is one separator. With any other Sep every Sep
// separates, so words may be empty ("a||b" has three, "|" two).

// At most 255.
uint8_t WordCount(const std::string& S, char Sep);
// Word N (0 counts as 1); '' beyond the last word.
std::string GetWord(uint8_t N, const std::string& S, char Sep);
// 1-based position where word N starts. Here a run of separators is one
// separator for every Sep, and separators at the start are not skipped.
// Beyond the last word: the start of the last word, or the position just
// past the end when S ends in separators (kept at most 255).
uint8_t WordPosition(uint8_t N, const std::string& S, char Sep);
// The text between the first StartMark and the first EndMark (case
// matters): "not found" when either is absent or empty, '' when EndMark
// begins before StartMark ends.
std::string TextBetween(const std::string& S, const std::string& StartMark, const std::string& EndMark);

// Numbers

// The integer that the whole of S spells, 0 when S is not one. Leading
// blanks and tabs are skipped; then an optional sign, an optional base
// prefix ("$", "x", "X", "0x", "0X" hex, "%" binary, "&" octal) and digits
// up to the end of the text or a #0 byte. Decimal values must fit a
// LongInt; other bases may reach $FFFFFFFF and are taken as the 32-bit
// pattern ("$FFFFFFFF" is -1).
int32_t StrToLong(const std::string& S);
// StrToLong(S): it never fails, so Default is never the result.
int32_t StrToLongDef(const std::string& S, int32_t Default);
std::string LongToStr(int32_t N);
// Two characters: "0" in front of a single one, a longer text cut
// (123 gives "12", -5 gives "-5").
std::string TwoDigits(int32_t N);
// "," between groups of three digits, the sign in front ("-1,234").
std::string FormatThousands(int32_t N);
// Two lower-case hex digits.
std::string ByteToHex(uint8_t B);
// The lowest Digits hex digits of Value, lower case, zero-filled.
std::string LongToHex(uint32_t Value, uint8_t Digits);
// Value rounded to Decimals places (halves away from zero), right-aligned
// in 10 columns; a longer text is not cut.
std::string RealToStr(double Value, uint8_t Decimals);
// A size in six columns: five for the number, then "b", "K", "M" or "G".
std::string SizeText(int32_t Size);
// "Yes" or "No ": both three characters long.
std::string YesNo(bool B);
// The first Len bytes at Buf, cut before the first #0.
std::string CharsToStr(const void* Buf, uint8_t Len);

// Text with pipe codes: "|" and the two characters after it.

// The length S shows: every "|" that has two characters after it is a code
// of three characters that shows nothing, colour or command alike.
uint8_t VisibleLength(const std::string& S);
// Width + Length(S) - VisibleLength(S), wrapping as a byte: the length to
// pad S to so that it fills Width visible columns.
uint8_t CodedWidth(const std::string& S, uint8_t Width);
// Every "|" removed with the (at most two) characters after it.
std::string RemovePipeCodes(const std::string& S);
// The colour codes ("00" and 1 to 23 as StrToLong reads them) removed;
// other "|" sequences kept.
std::string StripColorCodes(const std::string& S);
// "|" and Color in two digits; a Color above 15 gives "|07".
std::string ColorToPipe(uint8_t Color);
// The first character of S black on grey between two half blocks, the rest
// grey on black. An empty S gives the half blocks with nothing between.
std::string MakeButton(const std::string& S);

// Word wrap

// The next line of S, at most Width characters, broken after the last
// blank that fits (or cut at Width when none does); S keeps the rest.
// With Justify the line is padded to Width by JustifyLine. Width 0 takes
// nothing.
std::string TakeLine(std::string& S, uint8_t Width, bool Justify);
// Line without its leading blanks and one trailing blank, padded to Width
// by chr(255) after its blanks, starting at the first blank after the first
// full stop. A line that has no blank, is empty, or is already Width or
// longer comes back as it is.
std::string JustifyLine(const std::string& Line, uint8_t Width);
// When S holds a blank and is at least Width long: S is split at its last
// blank before column Width, the blank dropped, the words after it moved
// to Rest; the result is the blank's position. Otherwise S stays, Rest is
// '' and the result 0.
uint8_t SplitLastWord(std::string& S, std::string& Rest, uint8_t Width);

}  // namespace zStrings
