/*
 * Formats numbers for display and measures, cuts and checks UTF-8 text. The text functions rest on
 * one decoder that turns bytes into code points with their byte offsets, so a cut lands between
 * characters and malformed input is still counted. Upper and lower case are handled for ASCII
 * alone, byte by byte, which leaves multi-byte characters intact.
 */
#include "foundation/UtilString.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/EmojiSourceData.h"

namespace {

// Compared with a strict "greater than", so 128 itself still counts as narrow.
constexpr int kLastNarrowCodePoint = 128;
constexpr std::size_t kLongestLogLine = 16374;

/// One code point and where its bytes lie in the text.
struct CodePoint {
    int value;
    std::size_t offset;
    std::size_t size;

    bool isWide() const { return value > kLastNarrowCodePoint; }
    int width() const { return isWide() ? 2 : 1; }
};

// Valid stretches are found first and then read with the unchecked decoder, which relies on that
// check. A byte that fits no sequence becomes U+FFFD with size 1, so the loop always moves on and
// the sizes add up to the length of the text: "a", 0xFF, "b" gives three code points at offsets 0,
// 1 and 2.
std::vector<CodePoint> decode(std::string_view text) {
    constexpr int kReplacementCharacter = 0xFFFD;
    std::vector<CodePoint> codePoints;
    auto next = text.begin();
    while (next != text.end()) {
        const auto validEnd = utf8::find_invalid(next, text.end());
        while (next != validEnd) {
            const auto start = next;
            const auto value = static_cast<int>(utf8::unchecked::next(next));
            codePoints.push_back({value, std::size_t(start - text.begin()), std::size_t(next - start)});
        }
        if (next != text.end()) codePoints.push_back({kReplacementCharacter, std::size_t(next++ - text.begin()), 1});
    }
    return codePoints;
}

// Decodes the whole text at each call, so a loop over all indexes takes quadratic time; such a
// loop is better run over decode itself.
std::optional<CodePoint> findCodePoint(std::string_view text, int index) {
    const auto codePoints = decode(text);
    if (index < 0 || index >= std::ssize(codePoints)) return std::nullopt;
    return codePoints[index];
}

// The space lies just below '!' and is refused, as are single Hangul letters outside the syllable
// block and the U+FFFD that stands for a malformed byte.
bool isNameCharacter(const CodePoint& codePoint) {
    const bool hangulSyllable = codePoint.value >= 0xAC00 && codePoint.value <= 0xD7A3;
    const bool visibleAscii = codePoint.value >= '!' && codePoint.value <= '~';
    return hangulSyllable || visibleAscii;
}

char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

namespace UtilString {

std::string getNumberString(int number, bool forCharMap) {
    return getLongLongNumberString(number, forCharMap);
}

std::string getLongNumberString(unsigned number, bool forCharMap) {
    return getLongLongNumberString(number, forCharMap);
}

std::string getLongLongNumberString(long long number, bool forCharMap) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come. Stopping at
    // firstDigit keeps a separator from following the sign: -123 stays whole, and -1234567 becomes
    // -1,234,567.
    for (auto at = std::ssize(text) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, 1, forCharMap ? '/' : ',');
    return text;
}

std::string getOrdinalString(int number) {
    // The remainder is taken before abs, which keeps even the smallest int in range. 113 leaves 13
    // and takes "th", 122 leaves 22 and takes "nd".
    const int lastTwo = std::abs(number % 100);
    const int last = lastTwo % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 13;
    const char* suffix = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    return getNumberString(number) + suffix;
}

std::string getXNumberString(int number, bool forCharMap, bool grouped) {
    return (forCharMap ? "." : "x") + (grouped ? getNumberString(number, forCharMap) : std::to_string(number));
}

namespace {

/// Drops trailing decimals while the last one kept would read 0; `lastDigit` gives the scaled value.
template <typename LastDigit>
std::string keepSignificantDecimals(double number, int maxDecimals, LastDigit lastDigit) {
    // A negative maximum counts as 0. With 2 decimals, 1.5 scales to 150, whose last digit is 0,
    // then to 15, so one decimal stays.
    int decimals = std::max(maxDecimals, 0);
    while (decimals > 0 && lastDigit(number * std::pow(10.0, decimals)) == 0) --decimals;
    return fmt::format("{:.{}f}", number, decimals);
}

}  // namespace

std::string getFloatString(float number, int maxDecimals) {
    // The float form truncates, so 0.7f (0.69999...) keeps both decimals.
    return keepSignificantDecimals(number, maxDecimals,
                                   [](double scaled) { return std::fmod(std::abs(std::trunc(scaled)), 10.0); });
}

// Rounds the scaled value, so 0.7 with two decimals reads as 70, drops one and gives "0.7".
std::string getDoubleString(double number, int maxDecimals) {
    return keepSignificantDecimals(number, maxDecimals,
                                   [](double scaled) { return std::fmod(std::abs(std::floor(scaled + 0.5)), 10.0); });
}

// Negative numbers are counted as 0 and give 1; ten-digit numbers give 9.
int getNumberCount(int number) {
    constexpr int kMostDigits = 9;
    return std::min(static_cast<int>(std::to_string(std::max(number, 0)).size()), kMostDigits);
}

std::string getBoolString(bool value) {
    return value ? "true" : "false";
}

int numberOfCodePoints(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

int codePointAt(std::string_view text, int index) {
    const auto codePoint = findCodePoint(text, index);
    return codePoint ? codePoint->value : -1;
}

std::string codePointAtByString(std::string_view text, int index) {
    const auto codePoint = findCodePoint(text, index);
    return codePoint ? std::string(text.substr(codePoint->offset, codePoint->size)) : "";
}

int indexOfCodePoint(std::string_view text, int index) {
    const auto codePoint = findCodePoint(text, index);
    return codePoint ? static_cast<int>(codePoint->offset) : 0;
}

// The result is a view into the caller's text and must not outlive it. The width is tested before
// a character is added, so with width 3 "ab가c" keeps "ab가", which is 4 wide, and a width of 0
// keeps nothing.
std::string_view cutToWidth(std::string_view text, int width) {
    int used = 0;
    for (const CodePoint& codePoint : decode(text)) {
        if (used >= width) return text.substr(0, codePoint.offset);
        used += codePoint.width();
    }
    return text;
}

std::string getStringLimit(std::string_view text, int width) {
    const std::string_view kept = cutToWidth(text, width);
    // The dots come on top of the width and are not counted in it.
    return std::string(kept) + (kept.size() < text.size() ? "..." : "");
}

bool checkStringLenth(std::string& text, int minWidth, int maxWidth) {
    const auto codePoints = decode(text);
    if (codePoints.empty()) return false;

    const auto wideCount = std::ranges::count_if(codePoints, &CodePoint::isWide);
    const auto width = std::ssize(codePoints) + wideCount;
    // Text without wide characters is only judged, never shortened. Past this line the text has a
    // wide character and exceeds the maximum; it loses one step and is not measured again.
    if (wideCount == 0 || width <= maxWidth) return width >= minWidth && width <= maxWidth;

    // A step is a width of 2, or the last character alone where that would split a wide one.
    auto cut = codePoints.end() - 1;
    // With a maximum of 6, "가나다ab" loses "ab" but "가나다a" only "a". Looking at the character before
    // the last is possible because a narrow last one means a wide one stands earlier.
    if (!cut->isWide() && !(cut - 1)->isWide()) --cut;
    text.resize(cut->offset);
    return true;
}

bool checkNameFilter(std::string_view text) {
    return !text.empty() && std::ranges::all_of(decode(text), isNameCharacter);
}

bool isValidString(std::string_view text) {
    const auto codePoints = decode(text);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        // The lookup gets each code point together with its successor, or 0 after the last. The
        // first lookup that returns false ends the scan, and an empty text passes.
        const int next = i + 1 < codePoints.size() ? codePoints[i + 1].value : 0;
        if (!EmojiSourceData::sharedEmojiSourceData()->findEmojiSourceData(codePoints[i].value, next)) return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), toLower);
    return lower;
}

// The separators are a set of characters, not one delimiter: ", " splits at commas and at spaces.
// "a,,b" gives two pieces, and a text of separators alone gives none, unlike the empty text.
std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separators) {
    if (text.empty()) return {""};

    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string getUnitIconFilename(std::string_view name) {
    return fmt::format("ui_nonpack/{}.png", name);
}

std::string getBerserkerUnitIconFilename(std::string_view name) {
    return fmt::format("ui_nonpack/{}_b.png", name);
}

std::string getTankIngameIconFilename(int number) {
    return fmt::format("ui_nonpack/ingame_icon_hp_me_{:04}.png", number);
}

std::string getGuildIconName(int type) {
    return type == 2 ? "i_guild_002_normal.png" : "i_guild_001_normal.png";
}

std::string getBuyTypeSpriteName_Button(ResourceType buyType) {
    return buyType == ResourceType::Diamond ? "ui_nonpack/b_big_256px_dia_normal.png"
                                            : "ui_nonpack/b_big_256px_positive_normal.png";
}

std::string getFilenameAtFullname(std::string_view path) {
    const auto stop = path.rfind('.');
    return stop == path.npos ? "" : std::string(path.substr(0, stop + 1));
}

void log(std::string_view text) {
    // The limit counts bytes, so the cut may fall inside a character. Passing the text as an
    // argument keeps braces in it from being read as format fields.
    engine::log("{}", text.substr(0, kLongestLogLine));
}

void log(std::string_view label, std::string_view text) {
    log(fmt::format("{}:{}", label, text));
}

}  // namespace UtilString

// Needs a writable, null-terminated text.
char* StrUpr(char* text) {
    for (char* c = text; *c; ++c) *c = toUpper(*c);
    return text;
}

int xtoi(std::string_view text) {
    // For a text of spaces alone the search returns npos, which min brings down to the size.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    unsigned value = 0;
    // from_chars takes no "0x" itself, and leaves the 0 in place when it finds no digits or the
    // number exceeds 32 bits. Reading as unsigned lets "FFFFFFFF" through, which the cast turns
    // into -1.
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return static_cast<int>(value);
}
