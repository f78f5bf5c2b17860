// Samples as the bytes of a sound file.
#pragma once

#include <string>

#include "baker/sound/Synthesizer.h"

namespace baker {

std::string toWav(const Samples& samples);
std::string toMp3(const Samples& samples);

}  // namespace baker
