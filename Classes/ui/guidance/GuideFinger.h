// The animated hand that points at the next thing to tap. A screen or popup has one at most, and steps it.
#pragma once

#include "engine/scene/Node.h"

class GuideFinger {
public:
    /// Takes the place of the finger shown before. Does nothing without a layer.
    void show(engine::Node* layer, engine::Vec2 position, int z);
    void remove();
    void update(float dt);

    bool exists() const { return m_rig != nullptr; }
    void setVisible(bool visible);
    /// The origin when there is no finger.
    engine::Vec2 getPosition() const { return m_rig ? m_rig->getPosition() : engine::Vec2{}; }

private:
    engine::WeakPtr<engine::Node> m_rig;
};
