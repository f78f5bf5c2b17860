// A flip-book of sprite frames, played on a sprite by `act::animate`.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

struct Animation {
    std::vector<RefPtr<SpriteFrame>> frames;
    float delayPerFrame = 0.05f;

    float getDuration() const { return delayPerFrame * static_cast<float>(frames.size()); }
};

}  // namespace engine
