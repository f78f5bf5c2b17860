// Numbers and times as display texts, UTF-8 texts by code point and display width, and a few icon file names.
// In a display width, an ASCII character counts 1 and any other 2.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "foundation/vocabulary/ResourceType.h"

namespace engine {
class Label;
}

namespace UtilString {

// `forCharMap` picks the glyphs of the digit sheets, which keep their comma at "/" and their "x" at ".".

/// "1,234,567"
std::string getNumberString(int number, bool forCharMap = false);
std::string getLongNumberString(unsigned number, bool forCharMap = false);
std::string getLongLongNumberString(long long number, bool forCharMap = false);
/// A place in a ranking, grouped as above: "1st", "22nd", "113th", "1,001st".
std::string getOrdinalString(int number);
/// "x1,500"
std::string getXNumberString(int number, bool forCharMap, bool grouped);
/// With at most `maxDecimals` decimals and no trailing zeros.
std::string getFloatString(float number, int maxDecimals);
std::string getDoubleString(double number, int maxDecimals);
/// The number of digits, from 1 to 9.
int getNumberCount(int number);
std::string getBoolString(bool value);

/// The two largest units of a remaining time.
std::string getRestTime(double milliseconds, bool noSuffix = false);
/// Empty for less than a day.
std::string getRemainDay(double milliseconds);

// A byte that begins no valid UTF-8 sequence counts as one code point.

int numberOfCodePoints(std::string_view text);
/// -1 past the end.
int codePointAt(std::string_view text, int index);
std::string codePointAtByString(std::string_view text, int index);
/// The byte offset of a code point; 0 past the end.
int indexOfCodePoint(std::string_view text, int index);

/// The code points that begin within `width`; a wide last one may overhang by 1.
std::string_view cutToWidth(std::string_view text, int width);
/// `cutToWidth`, with "..." where something was cut.
std::string getStringLimit(std::string_view text, int width);
/// Checks a name being typed. One that is too wide and has wide characters is shortened by a step, and passes.
bool checkStringLenth(std::string& text, int minWidth, int maxWidth);
/// A name is made of Hangul syllables and visible ASCII characters.
bool checkNameFilter(std::string_view text);
/// False when the text contains an emoji.
bool isValidString(std::string_view text);

std::string ToLower(std::string_view text);
/// Splits at each of the `separators` and drops empty pieces; an empty text is one empty piece.
std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separators);

/// Lowers `fontSize` until the text fits the box.
void getAutoFontSize(const std::string& text, engine::Size box, int& fontSize);
/// Shows the text at the largest size up to `fontSize` that fits the box.
void setAutoSizeString_notGlobal(engine::Label* label, const std::string& text, engine::Size box, int fontSize);

std::string getUnitIconFilename(std::string_view name);
std::string getBerserkerUnitIconFilename(std::string_view name);
std::string getTankIngameIconFilename(int number);
std::string getGuildIconName(int type);
std::string getBuyTypeSpriteName_Button(ResourceType buyType);
/// The path up to and including its last full stop.
std::string getFilenameAtFullname(std::string_view path);

/// The log's name for the number of a request or reply; the number itself when it has none.
std::string getCMDString(int number);

/// Logs as much of a long text as one line holds.
void log(std::string_view text);
void log(std::string_view label, std::string_view text);

}  // namespace UtilString

/// Turns ASCII letters into capitals in place.
char* StrUpr(char* text);
/// The hexadecimal number at the start of the text, with or without "0x"; 0 when there is none.
int xtoi(std::string_view text);
