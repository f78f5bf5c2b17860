// What stands in a control's place while it cools down: an empty frame, over which its pictures sweep back in grey.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ProgressTimer.h"

class CooldownDial : public engine::Node {
public:
    using Pictures = std::vector<std::string_view>;

    /// The pictures go from back to front. It starts hidden.
    CooldownDial(std::string_view frame, const Pictures& pictures);

    /// How much of the wait is over, from 0 to 1.
    void setShare(float share);
    void setFrontPicture(std::string_view picture);

private:
    std::vector<engine::ProgressTimer*> m_timers;
};
