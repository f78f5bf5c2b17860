/*
 * Turns the command line into an Options value, or throws a StartupError whose text names what was
 * wrong. parseOptions() walks the arguments once, and a flag that takes a value uses up the
 * argument after it. Nothing is opened or created here.
 */
#include "host/desktop/Options.h"

#include <fmt/core.h>

#include <charconv>

namespace desktop {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 320;
constexpr int kLargestSide = 8192;

/// 0 unless the whole text is a number.
int toNumber(std::string_view text) {
    // A number too large for an int leaves this at 0, so it is refused like any other bad text.
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

engine::Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = toNumber(text.substr(0, cross));
    // "1136x640" splits into 1136 and 640. "1136" alone gets height 0, and so does "800x600x2",
    // whose second part is not wholly a number; the smallest height then refuses both.
    const int height = cross == std::string_view::npos ? 0 : toNumber(text.substr(cross + 1));
    if (width < kSmallestWidth || height < kSmallestHeight || width > kLargestSide || height > kLargestSide) {
        throw StartupError(fmt::format("--size takes WxH from {0}x{1} to {2}x{2}, not \"{3}\"", kSmallestWidth,
                                       kSmallestHeight, kLargestSide, text));
    }
    return {width, height};
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view flag = *next++;
        // Moves the loop's own iterator on, which is why the loop header has no step. An empty
        // value is refused because an empty string in Options means that the flag was not given.
        const auto value = [&] {
            if (next == arguments.end() || next->empty()) throw StartupError(fmt::format("{} needs a value", flag));
            return *next++;
        };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a wrong flag further along still throws.
            options.help = true;
        } else if (flag == "--data") {
            options.dataFolder = value();
        } else if (flag == "--settings") {
            options.settingsFile = value();
        } else if (flag == "--size") {
            options.windowSize = parseSize(value());
        } else {
            throw StartupError(fmt::format("unknown flag \"{}\" (--help lists the flags)", flag));
        }
    }
    return options;
}

// The defaults are written out by hand: the size has to match Options::windowSize, and the folder
// usualDataFolder().
std::string_view usage() {
    return R"(Usage: vornhale [flags]

  --data DIR        keep the player's data in DIR (default: $XDG_DATA_HOME/vornhale)
  --size WxH        the window's size (default: 1136x640)
  --settings FILE   a JSON object with the addresses of the services
  --help            show this text

The mouse is your finger and Escape is the back key.
)";
}

}  // namespace desktop
