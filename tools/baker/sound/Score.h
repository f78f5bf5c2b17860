// Reads the notation of effects and music into voices.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baker/sound/Synthesizer.h"

namespace baker {

struct Score {
    std::vector<Voice> voices;
    double length = 0;  // seconds, without what rings on

    static Score ofEffect(std::string_view recipe);
    static Score ofMusic(const std::vector<std::string>& tracks, double beatsPerMinute);
};

}  // namespace baker
