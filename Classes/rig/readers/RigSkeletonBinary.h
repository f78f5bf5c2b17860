// Reads binary skeleton files ("rig/<name>.skel"). The sheet with a skeleton's pictures must be loaded first.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "rig/data/RigUnits.h"

class RigSkeletonData;

class RigSkeletonBinary {
public:
    /// Null, and logged, when the file is missing, cut short or inconsistent.
    engine::RefPtr<RigSkeletonData> readSkeletonData(std::string_view path) const;
    /// From a file's bytes. Throws `std::runtime_error` with what is wrong with them.
    engine::RefPtr<RigSkeletonData> parse(std::string_view bytes) const;

private:
    float m_scale = rig::positionScale();
};
