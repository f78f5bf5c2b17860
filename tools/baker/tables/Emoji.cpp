/*
 * Gathers the runs of all emoji entries into one list of JSON objects and plans it as a single
 * file. planEmoji() cuts an entry's text into words, and addRun() turns a word into one object per
 * code point.
 */
#include "baker/tables/Emoji.h"

#include <charconv>

#include "baker/source/Entry.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

unsigned toCodePoint(std::string_view word) {
    constexpr unsigned kLastCodePoint = 0x10FFFF;
    unsigned codePoint = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), codePoint, 16);
    // The whole word must be hexadecimal, without "0x". The upper limit also keeps the counter in
    // addRun() from wrapping round.
    if (error != std::errc() || end != word.data() + word.size() || codePoint > kLastCodePoint) {
        throw Mistake("\"{}\" is not a code point", word);
    }
    return codePoint;
}

// "first[-last][+second]"
void addRun(std::string_view run, std::vector<std::string>& entries) {
    // "0030-0039+20E3" gives ten entries, from "0030 20E3" to "0039 20E3". Without a dash both
    // bounds are the same piece, so the run has one entry.
    const auto pair = split(run, "+");
    const auto bounds = split(pair.front(), "-");
    const std::string second = pair.size() > 1 ? fmt::format(" {:04X}", toCodePoint(pair[1])) : "";
    for (unsigned first = toCodePoint(bounds.front()); first <= toCodePoint(bounds.back()); ++first) {
        entries.push_back(fmt::format(R"({{"unicode":"{:04X}{}"}})", first, second));
    }
}

}  // namespace

void planEmoji(const std::filesystem::path& content, Plan& plan, Problems& problems) {
    std::vector<std::string> entries;
    Origin origin;
    Entry::forEachIn(content, "emoji", problems, [&](const Entry& group) {
        // The file can name one origin, which ends up being that of the last group read.
        origin = group.origin();
        for (const std::string& run : words(group.text())) addRun(run, entries);
    });
    if (entries.empty()) return;
    plan.addFile(origin, "common/emoji/emojisources.json", fmt::format("[{}]", fmt::join(entries, ",\n")));
}

}  // namespace baker
