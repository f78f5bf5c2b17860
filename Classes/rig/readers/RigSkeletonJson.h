// Reads skeletons from JSON text, which is easier to write by hand than the binary files that the game ships. It has no
// events, draw-order keys or additive slots, and it does keep a slot's setup attachment.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "rig/data/RigUnits.h"

class RigSkeletonData;

class RigSkeletonJson {
public:
    /// Throws `std::runtime_error` with what is wrong with the text.
    engine::RefPtr<RigSkeletonData> readSkeletonData(std::string_view text) const;
    engine::RefPtr<RigSkeletonData> readSkeletonData(const char* begin, const char* end) const;

private:
    float m_scale = rig::positionScale();
};
