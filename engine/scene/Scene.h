// The root of what the director runs and draws.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
