// What the promotion and the transcendence screens draw alike.
#pragma once

#include "engine/scene/Node.h"

namespace growth {

/// The hero's figure scale by its class: golems are large already, warlords ride.
inline float figureScale(int unitClass) {
    if (unitClass == 6) return 1.0f;
    if (unitClass == 7) return 1.3f;
    return 1.7f;
}

/// Tints a picture with its children and their children.
inline void tintTree(engine::Node* picture, engine::Color3 tint) {
    if (!picture) return;
    picture->setColor(tint);
    for (engine::Node* child : picture->getChildren()) {
        child->setColor(tint);
        for (engine::Node* grandchild : child->getChildren()) grandchild->setColor(tint);
    }
}

}  // namespace growth
