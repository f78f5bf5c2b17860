#include "templates/AniTemplate.h"

#include "foundation/Util.h"

std::vector<float> AniTemplate::timesThatAreSet(const std::array<float, 5>& times) {
    std::vector<float> set;
    std::ranges::copy_if(times, std::back_inserter(set), [](float time) { return Util::isOver(time, 0.0f); });
    return set;
}
