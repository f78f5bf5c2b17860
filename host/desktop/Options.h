// The command line of the desktop game.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace desktop {

/// The game cannot start. The message is one line for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string dataFolder;    // Empty for the usual one.
    std::string settingsFile;  // Empty for none.
    engine::Size windowSize{1136, 640};
    bool help = false;
};

/// Takes the arguments after the program's name; throws `StartupError` for any it does not understand.
Options parseOptions(std::span<const std::string_view> arguments);

std::string_view usage();

}  // namespace desktop
